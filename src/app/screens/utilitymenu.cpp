/*
 * Builds the utilities menu as a grid of buttons, each with its caption and an action. A press
 * stores the caption and runs the action, which usually opens another screen and in some cases
 * first resets shared state or closes this station's tables. The window size follows from the
 * number of buttons added. While the menu exists it can also hold an Alt+F1 hot key, which is
 * given back on closing. One action exports new members directly, without a screen of its own.
 */
#include "app/screens/utilitymenu.h"

#include <QPainter>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/fixed.h"
#include "data/tableuse.h"
#include "settings/newmembers.h"
#include "ui/interaction.h"
#include "ui/picbuttons.h"
#include "ui/registry.h"

namespace app {

namespace {

constexpr int kColumns = 3;
constexpr int kButtonWidth = 188;
constexpr int kButtonHeight = 40;
constexpr int kGapX = 24;
constexpr int kGapY = 8;
constexpr int kMargin = 24;

}  // namespace

void registerUtilityMenu(ui::ScreenRegistry& registry, ui::HotKeys* hotKeys)
{
    // A factory is used because this constructor takes the hot keys as an extra argument. The
    // pointer is kept in the registry, so the hot keys must still exist whenever the menu is
    // opened.
    registry.add(QStringLiteral("util1"), [hotKeys](const ui::AppContext& ctx, QWidget* parent) {
        return std::make_unique<UtilityMenu>(ctx, hotKeys, parent);
    });
}

UtilityMenu::UtilityMenu(const ui::AppContext& ctx, ui::HotKeys* hotKeys, QWidget* parent)
    : ui::Screen(ctx, QStringLiteral("util1"), parent), hotKeys_(hotKeys)
{
    setWindowTitle(caption());
    ui::WindowLook look;
    look.closeButton = true;
    setWindowLook(look);
    setHelpId(QStringLiteral("utility"), ui::HelpPolicy::OnActivate);

    // Buttons call this long after the constructor has returned, so it goes through the screen's
    // own ctx() and not through the constructor's parameter.
    auto set = [this](const QString& name, const QVariant& v) { this->ctx().state->set(name, v); };
    const QString blank(1, QLatin1Char(' '));

    addButton(QStringLiteral("Recalculate"), [this, set, blank] {
        set(vars::xrodeo, 0);
        set(vars::xrodnum, 0);
        set(vars::xrname, blank);
        set(vars::xevent, blank);
        // Table holds are given up before the recalculation screen opens; the rodeo and event
        // choices have been cleared by then.
        closeAllTables();
        open(QStringLiteral("rodcalc"));
    });
    addButton(QStringLiteral("Reindex"), [this] { open(QStringLiteral("rdx")); });
    addButton(QStringLiteral("Sales Items"), [this, set] {
        // The sales-items screen starts from this blank copy.
        set("saledesc", QString(50, QLatin1Char(' ')));
        set("mindoll", QVariant::fromValue(data::Fixed(0, 2)));
        open(QStringLiteral("sales1"));
    });
    addButton(QStringLiteral("Clear Data"), [this] { open(QStringLiteral("cldata")); });
    addButton(QStringLiteral("Association Info."), [this] { open(QStringLiteral("utfile")); });
    addButton(QStringLiteral("Event Listing"), [this] { open(QStringLiteral("evnt1")); });
    addButton(QStringLiteral("Backup"), [this] { open(QStringLiteral("copyfile")); });
    addButton(QStringLiteral("Restore"), [this] { open(QStringLiteral("restfile")); });
    addButton(QStringLiteral("Classes"), [this] { open(QStringLiteral("clss1")); });
    addButton(QStringLiteral("Financial"), [this] { open(QStringLiteral("finitems")); });
    addButton(QStringLiteral("Fee Breakdowns"), [this] { open(QStringLiteral("feebreak")); });
    addButton(QStringLiteral("Perf Names"), [this] { open(QStringLiteral("pnames")); });
    addButton(QStringLiteral("Query Designer"), [this] { open(queryScreen()); });
    addButton(QStringLiteral("Update Website"), [this] { open(QStringLiteral("webgen"), true); });
    addButton(QStringLiteral("New Members to State"), [this] { newMembersToState(); });
    addButton(QStringLiteral("Announcements"), [this] { open(QStringLiteral("ann")); });
    addButton(QStringLiteral("File to Magazine"), [this] { open(QStringLiteral("file2mag1")); });
    addButton(QStringLiteral("Members to Nationals"), [this] {
        // Tables are closed on both sides of the call: this station's earlier holds go before the
        // screen opens, and whatever is left goes once open() returns. Titles follows the same
        // pattern.
        closeAllTables();
        open(QStringLiteral("natdata"));
        closeAllTables();
    });
    addButton(QStringLiteral("Titles"), [this] {
        closeAllTables();
        open(QStringLiteral("sttitle"));
        closeAllTables();
    });
    addButton(QStringLiteral("Calc Season Points"), [this] { open(QStringLiteral("calcseason"), true); });
    addButton(QStringLiteral("Exit"), [this] {
        // Leaving by this button also closes the tables; closing() by itself just gives back the
        // hot key.
        closeAllTables();
        closeScreen();
    });

    // Rounds up to whole rows, so it must follow the last addButton. The 21 buttons give (21 + 2)
    // / 3 = 7 rows and a window of 660x376.
    const int rows = (static_cast<int>(order_.size()) + kColumns - 1) / kColumns;
    setFixedSize(2 * kMargin + kColumns * kButtonWidth + (kColumns - 1) * kGapX,
                 2 * kMargin + rows * kButtonHeight + (rows - 1) * kGapY);

    if (hotKeys_) {
        // The shortcut captures this local pointer and not the menu, so its action does not touch
        // the menu object.
        ui::HotKeys* keys = hotKeys_;
        altF1_ = keys->registerKey(QKeySequence(Qt::ALT | Qt::Key_F1), [keys] { keys->openOver(dictionaryScreen()); });
    }
}

UtilityMenu::~UtilityMenu()
{
    // Covers a menu that is destroyed without having been closed.
    releaseHotKey();
}

void UtilityMenu::addButton(const QString& caption, std::function<void()> action)
{
    // The number of buttons so far is the index of the new one, and the grid fills row by row.
    // Index 4 falls in column 1, row 1, which puts it at x 236, y 72.
    const int i = static_cast<int>(order_.size());
    auto* b = new ui::SmButt(this);
    b->setObjectName(caption);
    b->setGeometry(kMargin + (i % kColumns) * (kButtonWidth + kGapX),
                   kMargin + (i / kColumns) * (kButtonHeight + kGapY), kButtonWidth, kButtonHeight);
    b->setButtCaption(caption);
    b->setFontBold(false);
    b->init();
    // The caption is stored before the action runs because open() passes it on.
    connect(b, &ui::SmButt::clicked, this, [this, caption, action = std::move(action)] {
        pressed_ = caption;
        action();
    });
    buttons_.insert(caption, b);
    // This moves the next button one place along, so the order of the addButton calls is the order
    // on screen.
    order_ << caption;
}

void UtilityMenu::open(const QString& screen, bool hideSelf)
{
    openChild(screen, hideSelf, pressed_);
}

void UtilityMenu::closeAllTables()
{
    if (ctx().tables) ctx().tables->closeAll();
}

void UtilityMenu::releaseHotKey()
{
    // An id of 0 means that no key is held. Resetting it lets closing and the destructor both call
    // this while the key is given back once.
    if (hotKeys_ && altF1_) hotKeys_->unregisterKey(altF1_);
    altF1_ = 0;
}

void UtilityMenu::closing()
{
    releaseHotKey();
}

void UtilityMenu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    ui::paintTextBack(p, rect());
}

void UtilityMenu::newMembersToState()
{
    // The tables are closed before the question is put, so they stay closed even if the answer is
    // No.
    closeAllTables();
    const data::Outcome q = settings::newMembersQuestion();
    // Any answer other than Yes ends here, before anything is exported.
    if (ctx().interaction->ask(q.title, q.message, q.icon, ui::Button::No) != ui::Button::Yes) return;
    // The context's clock decides the date when there is one; otherwise the system date is used.
    const QDate today = ctx().clock ? ctx().clock->today() : QDate::currentDate();
    const settings::NewMembersResult r =
        settings::exportNewMembers(*ctx().db, *ctx().tables, ctx().state->integer(vars::xcurryear), today);
    if (!r.outcome.ok()) {
        // The result is constant, so a copy of the outcome is given the error title. A successful
        // outcome is presented as it came.
        ui::present(*ctx().interaction, data::Outcome(r.outcome).inBox(QStringLiteral("ERROR")));
        return;
    }
    ui::present(*ctx().interaction, r.outcome);
}

}  // namespace app
