/*
 * Shows a grid of captioned buttons beside a picture and opens a report screen for most of them.
 * Before a screen opens, the menu either makes sure the sysinfo table is held or closes all
 * tables, depending on what that screen expects to find. Some buttons also reset shared state
 * variables first. Changing the report picture is done here as well, and it trades the shared hold
 * on sysinfo for an exclusive one while it writes.
 */
#include "reports/screens/reportsmenu.h"

#include <QPainter>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/database.h"
#include "data/names.h"
#include "data/tableuse.h"
#include "reports/picture.h"
#include "ui/interaction.h"
#include "ui/picbuttons.h"

namespace reports {

namespace {

constexpr int kColumns = 3;
constexpr int kButtonWidth = 188;
constexpr int kButtonHeight = 40;
constexpr int kGapX = 16;
constexpr int kGapY = 8;
constexpr int kMargin = 20;
constexpr int kPictureWidth = 200;

}  // namespace

ReportsMenu::ReportsMenu(const ui::AppContext& ctx, QWidget* parent)
    : ui::Screen(ctx, QStringLiteral("reports"), parent)
{
    setWindowTitle(caption());
    ui::WindowLook look;
    look.closeButton = true;
    setWindowLook(look);
    setHelpId(QStringLiteral("reports"), ui::HelpPolicy::OnActivate);
    ensureSysinfo();

    // The button actions copy this helper, because it is a local that is gone by the time a button
    // is clicked. It goes through this->ctx() since the constructor's own ctx parameter hides the
    // member function.
    auto set = [this](const char* name, const QVariant& v) { this->ctx().state->set(QString::fromLatin1(name), v); };

    addButton(QStringLiteral("Exit Reports"), [this] {
        closeAllTables();
        closeScreen();
    });
    addButton(QStringLiteral("Judge Sheets"), [this, set] {
        ensureSysinfo();
        set("xrodnum", 0);
        openChild(QStringLiteral("judgerpt"), true);
    });
    addButton(QStringLiteral("Team Roping Matchups"), [this] { openWithSysinfo(QStringLiteral("payrpt1")); });
    addButton(QStringLiteral("Scores by Rodeo"), [this] { openWithSysinfo(QStringLiteral("rodrpt1")); });
    addButton(QStringLiteral("Print Labels"), [this] { openWithSysinfo(QStringLiteral("labrpt1")); });
    // The rider number and name are reset before the child opens, so it does not start with values
    // left in the shared state; the name becomes 36 blanks, not an empty string.
    addButton(QStringLiteral("Individual Stats"), [this, set] {
        ensureSysinfo();
        set("xrider", 0);
        set("xfullname", QString(36, QLatin1Char(' ')));
        openChild(QStringLiteral("indstat"));
    });
    addButton(QStringLiteral("Print Programs"), [this, set] {
        ensureSysinfo();
        set("xrname", QStringLiteral(" "));
        set("xrodnum", 0);
        openChild(QStringLiteral("prgrpt1"));
    });
    addButton(QStringLiteral("Event Leaders"), [this] { openWithSysinfo(QStringLiteral("indevrpt1")); });
    addButton(QStringLiteral("Member List"), [this] { openWithSysinfo(QStringLiteral("memlist")); });
    addButton(QStringLiteral("Change Picture"), [this] { changePicture(); });
    addButton(QStringLiteral("Event Fees"), [this] { openWithSysinfo(QStringLiteral("feerpt")); });
    addButton(QStringLiteral("Check register"), [this] { openWithSysinfo(QStringLiteral("chkreg")); });
    addButton(QStringLiteral("Top Rodeos"), [this] { openWithSysinfo(QStringLiteral("top14")); });
    addButton(QStringLiteral("All Around   by Rodeo"), [this] { openWithSysinfo(QStringLiteral("mfrpt")); });
    addButton(QStringLiteral("Nationals Report"), [this] { openClosed(QStringLiteral("natrpt")); });
    addButton(QStringLiteral("\"Weekend\" AVG & AA"), [this] { openClosed(QStringLiteral("wkend")); });
    addButton(QStringLiteral("Side Pot"), [this] { openClosed(QStringLiteral("spot")); });
    addButton(QStringLiteral("Trailer Ticket Counts"), [this] { openClosed(QStringLiteral("tktrpt")); });

    // Rounds up so a partly filled last row still counts: 18 buttons give (18 + 2) / 3 = 6 rows,
    // and the window becomes 856 by 320.
    const int rows = (static_cast<int>(order_.size()) + kColumns - 1) / kColumns;
    setFixedSize(3 * kMargin + kPictureWidth + kColumns * kButtonWidth + (kColumns - 1) * kGapX,
                 2 * kMargin + rows * kButtonHeight + (rows - 1) * kGapY);
}

// Places a button by the number already added, filling rows from left to right. Index 4 is column
// 1 of row 1, so x = 40 + 200 + 204 = 444 and y = 20 + 48 = 68. Captions must be unique, as they
// are the keys for button(); a repeated one would replace the earlier entry while order_ still
// grew.
void ReportsMenu::addButton(const QString& caption, std::function<void()> action)
{
    const int i = static_cast<int>(order_.size());
    auto* b = new ui::SmButt(this);
    b->setObjectName(caption);
    b->setGeometry(2 * kMargin + kPictureWidth + (i % kColumns) * (kButtonWidth + kGapX),
                   kMargin + (i / kColumns) * (kButtonHeight + kGapY), kButtonWidth, kButtonHeight);
    b->setButtCaption(caption);
    b->setFontBold(false);
    b->init();
    connect(b, &ui::SmButt::clicked, this, std::move(action));
    buttons_.insert(caption, b);
    order_ << caption;
}

void ReportsMenu::ensureSysinfo()
{
    // Either kind of hold is enough, so repeated calls do not open the table again.
    if (ctx().tables && !ctx().tables->holdsShared(tbl::sysinfo) && !ctx().tables->holdsExclusive(tbl::sysinfo))
        ctx().tables->useShared(tbl::sysinfo);
}

void ReportsMenu::closeAllTables()
{
    if (ctx().tables) ctx().tables->closeAll();
}

void ReportsMenu::openWithSysinfo(const QString& screen, bool hideSelf)
{
    ensureSysinfo();
    openChild(screen, hideSelf);
}

void ReportsMenu::openClosed(const QString& screen)
{
    closeAllTables();
    openChild(screen);
}

void ReportsMenu::changePicture()
{
    ui::Interaction& ia = *ctx().interaction;
    const QString picked = ia.pickPicture(QStringLiteral("Please Select a picture"));
    ia.bell();
    if (picked.isEmpty()) {
        ia.timed(QStringLiteral("Process Aborted!"), 2);
        return;
    }
    const QString path = picked.trimmed();
    // Shared holds are released one at a time until none is left, since there may be several; an
    // exclusive hold already in place ends the loop at once.
    data::TableUse& use = *ctx().tables;
    // the one write needs the settings record to itself
    while (use.holdsShared(tbl::sysinfo) && !use.holdsExclusive(tbl::sysinfo)) use.release(tbl::sysinfo);
    // The shared hold is gone by now, so a refusal has to take it back before returning to the
    // menu.
    if (!use.useExclusive(tbl::sysinfo)) {
        ia.tell(QStringLiteral("Change Picture"), use.lastRefusalMessage(), ui::Icon::Stop);
        ensureSysinfo();
        return;
    }
    const data::Outcome stored = storeReportPicture(*ctx().db, path);
    // The shared state follows the stored setting, so it keeps the old picture path when the write
    // fails.
    if (stored.ok()) ctx().state->set(vars::xpicture, path);
    // This gives up the exclusive hold before the message box waits for the user. After a failure
    // sysinfo is reopened ahead of the message, and the last ensureSysinfo() then finds it held;
    // after a success it is reopened once the message has been shown.
    closeAllTables();
    if (!stored.ok()) ensureSysinfo();
    ui::present(ia, stored);
    ensureSysinfo();
}

void ReportsMenu::closing()
{
    closeAllTables();
}

void ReportsMenu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    ui::paintTextBack(p, rect());
    const QPixmap pic = ui::loadPicture(QStringLiteral("reports1.png"));
    if (!pic.isNull()) {
        const QRect box(kMargin, kMargin, kPictureWidth, height() - 2 * kMargin);
        // Fits the picture inside the box without distortion and centres it: in a box of 200 by
        // 280 a square picture becomes 200 by 200 and starts 40 pixels down.
        const QPixmap scaled = pic.scaled(box.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        p.drawPixmap(box.left() + (box.width() - scaled.width()) / 2, box.top() + (box.height() - scaled.height()) / 2,
                     scaled);
    }
}

}  // namespace reports
