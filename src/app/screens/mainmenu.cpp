/*
 * Builds the main menu at a fixed size and opens the other screens from it. Each button first
 * records its caption in pressed_, then calls its action, and open() hands that caption on with
 * the screen name. Several actions also set shared state before opening, so values from an earlier
 * choice are not carried into the next screen. Exit runs the shutdown routine and then closes the
 * menu.
 */
#include "app/screens/mainmenu.h"

#include <QLabel>
#include <QPushButton>

#include "app/screens/getout.h"
#include "app/screens/pictures.h"
#include "data/appstate.h"
#include "data/appvars.h"
#include "ui/look.h"
#include "ui/picbuttons.h"

namespace app {

namespace {

QLabel* textLabel(QWidget* parent, const QString& text, const QRect& geometry, int pointSize, bool bold,
                  const QColor& color)
{
    auto* l = new QLabel(text, parent);
    // The text doubles as the object name, so a label whose text varies needs a name set
    // afterwards, as the association label does.
    l->setObjectName(text);
    l->setGeometry(geometry);
    QFont f = l->font();
    f.setPointSize(pointSize);
    f.setBold(bold);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, color);
    l->setPalette(pal);
    return l;
}

const QColor kInk(40, 28, 12);

}  // namespace

MainMenu::MainMenu(const ui::AppContext& ctx, QWidget* parent) : ui::Screen(ctx, QStringLiteral("qvmain"), parent)
{
    setWindowTitle(caption());
    ui::WindowLook look;
    look.closeButton = true;
    setWindowLook(look);
    setHelpId(QStringLiteral("qvmain"), ui::HelpPolicy::OnActivate);
    setFixedSize(760, 500);

    pictureLabel(this, QStringLiteral("logo.jpg"), QRect(24, 14, 66, 66), QStringLiteral("logo"));
    pictureLabel(this, QStringLiteral("header2.png"), QRect(104, 12, 420, 50), QStringLiteral("header"));
    // Read once, during construction: a name changed later does not reach a menu that is already
    // built. Without a state the label stays empty.
    const QString assoc = ctx.state ? ctx.state->str(vars::xregname).trimmed() : QString();
    QLabel* a = textLabel(this, assoc, QRect(106, 66, 420, 24), 12, false, kInk);
    a->setObjectName(QStringLiteral("association"));

    // Created before the three key labels, because later siblings are stacked on top and the text
    // must lie over this picture.
    ui::markBackdrop(
        pictureLabel(this, QStringLiteral("whiteblur.png"), QRect(534, 4, 216, 86), QStringLiteral("hotkeysBack")));
    textLabel(this, QStringLiteral("F1 = HELP"), QRect(554, 14, 180, 22), 10, true, kInk);
    textLabel(this, QStringLiteral("F2 = Calculator"), QRect(554, 36, 180, 22), 10, true, kInk);
    textLabel(this, QStringLiteral("F3 = Calendar"), QRect(554, 58, 180, 22), 10, true, kInk);

    QLabel* scene =
        pictureLabel(this, QStringLiteral("horsemen1.png"), QRect(24, 96, 492, 323), QStringLiteral("scene"));
    scene->setFrameStyle(QFrame::Box | QFrame::Plain);
    scene->setLineWidth(2);

    textLabel(this, QStringLiteral("Ver. 15.0"), QRect(24, 434, 200, 22), 10, true, kInk);
    textLabel(this, QStringLiteral("08/01/2011"), QRect(24, 456, 200, 22), 10, false, kInk);

    auto* about = new QPushButton(QStringLiteral("About"), this);
    about->setObjectName(QStringLiteral("About"));
    about->setGeometry(416, 438, 100, 32);
    about->setAutoDefault(false);
    about->setIcon(QIcon(ui::loadPicture(QStringLiteral("about.png"))));
    about->setIconSize(QSize(20, 20));
    connect(about, &QPushButton::clicked, this, &MainMenu::about);

    // The second argument is the row from the top, starting at 0; two buttons with the same row
    // would cover each other.
    addButton(QStringLiteral("Scores"), 0, &MainMenu::scores);
    addButton(QStringLiteral("Members"), 1, &MainMenu::members);
    addButton(QStringLiteral("Rodeos"), 2, &MainMenu::rodeos);
    addButton(QStringLiteral("Reports"), 3, &MainMenu::reports);
    addButton(QStringLiteral("Draw"), 4, &MainMenu::draw);
    addButton(QStringLiteral("Utilities"), 5, &MainMenu::utilities);
    addButton(QStringLiteral("Stock Entry"), 6, &MainMenu::stockEntry);
    addButton(QStringLiteral("Exit"), 7, &MainMenu::exitProgram);
}

// Static, so that main can ask for the list before a menu exists. A picture added to the
// constructor belongs here too if it is to be prepared in advance.
QStringList MainMenu::pictures()
{
    return {QStringLiteral("textback.jpg"),  QStringLiteral("logo.jpg"),      QStringLiteral("header2.png"),
            QStringLiteral("whiteblur.png"), QStringLiteral("horsemen1.png"), QStringLiteral("about.png"),
            QStringLiteral("whitesup.gif")};
}

ui::SmButt* MainMenu::addButton(const QString& caption, int row, void (MainMenu::*action)())
{
    auto* b = new ui::SmButt(this);
    // Rows are 47 pixels apart and buttons 40 high, which leaves 7 between them. Row 0 starts at
    // 96 and row 7 at 425, ending at 465 in a window 500 high.
    b->setGeometry(548, 96 + row * 47, 188, 40);
    b->setButtCaption(caption);
    b->setFontBold(false);
    b->init();
    connect(b, &ui::SmButt::clicked, this, [this, caption, action] {
        // The caption must be stored before the action runs, since open() reads it from there.
        pressed_ = caption;
        (this->*action)();
    });
    return b;
}

void MainMenu::paintEvent(QPaintEvent*)
{
    paintBackground(this);
}

void MainMenu::scores()
{
    // The rodeo number goes back to 0 and the list of go-rounds to its three standard names before
    // the scores screen opens. This needs a state in the context, which main provides.
    ctx().state->set(vars::xrodnum, 0);
    ctx().state->set(vars::ground,
                     QStringList{QStringLiteral("1st Go"), QStringLiteral("2nd Go"), QStringLiteral("Short")});
    open(QStringLiteral("scores1"));
}

void MainMenu::members()
{
    open(QStringLiteral("rider1"));
}

void MainMenu::rodeos()
{
    open(QStringLiteral("rodeo1"));
}

void MainMenu::reports()
{
    // The second argument asks for the menu to be hidden; utilities does the same, while the other
    // actions leave it at false.
    open(QStringLiteral("reports"), true);
}

void MainMenu::draw()
{
    ctx().state->set(vars::xrodnum, 0);
    // These two are reset to a single blank, not to an empty string.
    ctx().state->set(vars::xperfname, QStringLiteral(" "));
    ctx().state->set(vars::xevent, QStringLiteral(" "));
    open(QStringLiteral("drchoice"));
}

void MainMenu::utilities()
{
    open(QStringLiteral("util1"), true);
}

void MainMenu::stockEntry()
{
    ctx().state->set(vars::xrodnum, 0);
    open(QStringLiteral("rentry"));
}

void MainMenu::about()
{
    // This button is a plain one not made by addButton, so the caption is recorded here; otherwise
    // the one from the previous press would be passed on.
    pressed_ = QStringLiteral("About");
    open(QStringLiteral("info"));
}

void MainMenu::open(const QString& screen, bool hideSelf)
{
    openChild(screen, hideSelf, pressed_);
}

void MainMenu::exitProgram()
{
    // getout closes the running screens when the context has a registry; the call after it closes
    // the menu without depending on one. Once the menu's run is over, main calls getout again.
    getout(ctx());
    closeScreen();
}

}  // namespace app
