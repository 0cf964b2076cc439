// The shipped screens on one 1024x768 display, as a new office user meets them.
#include <QAbstractButton>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "app/allscreens.h"
#include "app/screens/helpscreen.h"
#include "app/screens/registerscreens.h"
#include "app/startup.h"
#include "data/appstate.h"
#include "data/appvars.h"
#include "data/names.h"
#include "members/screens/register.h"
#include "members/screens/screencopy.h"
#include "support/screenfixture.h"
#include "ui/deskaccessories.h"
#include "ui/formbinder.h"
#include "ui/hotkeys.h"
#include "ui/listscreen.h"
#include "ui/picbuttons.h"

using namespace testsupport;

namespace {

// Records whether a given window was visible at each message.
class WatchingInteraction : public ScriptedInteraction {
public:
    // Asked afresh at each message, so a test can set it before the screen exists. Left empty, or
    // returning null, it makes note() record false.
    std::function<QWidget*()> watched;
    // One entry per message, timed or not, in the order they came. Tests assert the size first,
    // because first() must not be called on an empty list.
    QList<bool> visibleAtMessage;

    ui::Button message(const ui::MessageBox& box) override
    {
        // Noted before the base class handles the message, so the entry tells what the user saw as
        // the message came up and not what the answer led to.
        note();
        return ScriptedInteraction::message(box);
    }
    void timedMessage(const ui::TimedMessage& msg) override
    {
        note();
        ScriptedInteraction::timedMessage(msg);
    }

private:
    void note()
    {
        QWidget* w = watched ? watched() : nullptr;
        visibleAtMessage << (w && w->isVisible());
    }
};

// The size checks below take their display from the same primary screen, so a run on a larger one
// would let oversized screens through.
TEST(OneDisplay, TheTestsRunOnA1024By768Screen)
{
    const QScreen* s = QGuiApplication::primaryScreen();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->geometry().size(), QSize(1024, 768));
}

TEST(FirstActivation, TheDivisionMessageComesOverTheVisibleMembershipScreen)
{
    DataFolder folder;
    data::AppState state;
    data::TableUse tables(folder.db.folder());
    WatchingInteraction ia;
    ui::ScreenRegistry registry;
    data::ManualClock clock;
    ui::AppContext ctx;
    ctx.db = &folder.db;
    ctx.state = &state;
    ctx.tables = &tables;
    ctx.interaction = &ia;
    ctx.registry = &registry;
    ctx.clock = &clock;
    members::registerScreens(registry);

    // The screen is opened in add mode ("A") with rider number 0 and a blank screen copy, so no
    // stored member is involved. All of this must be in the state before open().
    state.set(vars::xropest, "MT");
    state.set(vars::add_upd, "A");
    state.set(vars::xrider, 0);
    members::blankScreenCopy(state);
    // current() is looked up when the message arrives. At this point in the test no screen is open
    // yet.
    ia.watched = [&registry]() -> QWidget* { return registry.current(); };
    // The handler only closes the screen and enters nothing, so the Division message has to come
    // from opening the screen and not from anything the test typed.
    ia.onScreen("rider4", [](ui::Screen& s) { s.closeScreen(); });
    ASSERT_TRUE(registry.open("rider4", ctx, nullptr));
    ASSERT_EQ(ia.timedTexts(), QStringList{"You MUST select a Division before you continue..."});
    // Exactly one message in all: a repeat at closing would make this 2 and fail.
    ASSERT_EQ(ia.visibleAtMessage.size(), 1);
    EXPECT_TRUE(ia.visibleAtMessage.first()) << "the message came before the screen was drawn";
}

TEST(FirstActivation, ARefusedScreenNeverShows)
{
    // The settings editor while another station holds the settings record.
    DataFolder folder;
    data::TableUse other(folder.db.folder());
    // A second TableUse on the same folder plays the other station. It lives to the end of the
    // test, so the hold is still in force when the settings editor tries to open.
    ASSERT_TRUE(other.useExclusive(tbl::sysinfo));
    Station st(folder.db);
    app::registerAllScreens(st.registry, nullptr);
    bool shown = false;
    st.registry.onOpen = [&shown](ui::Screen& s) {
        QObject::connect(&s, &QDialog::finished, [&shown, &s] { shown = shown || s.isVisible(); });
    };
    // The refusal is expected to bring up one message, answered with Ok. The check of allUsed() at
    // the end fails if that answer was never asked for.
    st.ia.answerMessage(ui::Button::Ok);
    st.ia.allowScreen("utfile");
    st.registry.open("utfile", st.ctx, nullptr);
    EXPECT_FALSE(shown);
    EXPECT_TRUE(st.ia.allUsed());
}

// ---- sizes

// Answers every prompt with No (or OK), opens no child screens, and measures
// each screen it brings up.
class MeasuringInteraction : public ui::Interaction {
public:
    std::function<void(ui::Screen&)> measure;
    // Names of screens that did not start, or that closed themselves while starting. They are
    // printed when too few screens were measured.
    QStringList refused;

    ui::Button message(const ui::MessageBox& b) override
    {
        // The buttons are a bit mask. A box that offers Yes and No gets No, which keeps screens
        // from carrying out what they ask about; a box without No gets Ok, even if Ok is not among
        // its buttons.
        return b.buttons & static_cast<int>(ui::Button::No) ? ui::Button::No : ui::Button::Ok;
    }
    void timedMessage(const ui::TimedMessage&) override {}
    void bell() override {}
    // The empty answers here and below stand for a user who picked nothing.
    ui::FileAnswer openFile(const ui::FileDialog&) override { return {}; }
    QString saveFile(const ui::FileDialog&) override { return {}; }
    QString pickPicture(const QString&) override { return {}; }
    QString pickFolder(const QString&) override { return {}; }
    bool choosePrinter(QPrinter&) override { return false; }
    // Takes one outermost screen through start, measuring and closing. What the measure callback
    // sees is a started screen that is still open.
    void runScreen(ui::Screen& s) override
    {
        // A screen opened from within another returns at once, neither started nor listed in
        // refused. Without this, a screen that opens a child while starting would lead into a
        // chain of screens, and the child would be measured in its place.
        if (depth_ > 0) return;
        ++depth_;
        bool closed = false;
        // Connected before start(), because a screen may close itself during start() and still
        // return true. Such a screen counts as refused and is not measured.
        QObject::connect(&s, &QDialog::finished, [&closed] { closed = true; });
        if (s.start() && !closed) {
            settle();
            if (measure) measure(s);
            s.closeScreen();
        } else {
            refused << s.screenName();
        }
        settle();
        --depth_;
    }

private:
    int depth_ = 0;
};

// Names a widget in a failure text: class, object name in quotes, caption in brackets. A
// QPushButton named ok with the caption OK gives QPushButton "ok" (OK). The caption stays empty
// for widgets that are not a QAbstractButton. All three values go into one arg() call, so a
// percent sign in a caption is not taken for a place marker.
QString describe(const QWidget* w)
{
    QString caption;
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) caption = b->text();
    return QStringLiteral("%1 \"%2\" (%3)").arg(w->metaObject()->className(), w->objectName(), caption);
}

TEST(ScreenSizes, EveryScreenFitsTheDisplayWithEveryButtonOnIt)
{
    DataFolder folder;
    // A few rows in the main tables, so that screens which need a record have one to show. The
    // rider and rodeo both carry number 1, which the state set in the loop below refers to.
    folder.add("events", {{"event", "BAREBACK RIDING"}, {"porder", 1}, {"t_or_s", "S"}, {"lev", 1}, {"etype", "S"}});
    folder.add("events", {{"event", "TEAM ROPING"}, {"porder", 2}, {"t_or_s", "T"}, {"lev", 2}, {"tevent", true}});
    folder.add("rider", {{"ridnum", 1}, {"fname", "JOHN"}, {"lname", "CARTWRIGHT-WILLIAMS"}, {"clss", "HS"}});
    folder.add("rodeo", {{"rodnum", 1}, {"rname", "SPRING ROUNDUP"}, {"rcity", "AMARILLO"}, {"rdate", "2027-03-20"}});
    folder.add("pnames", {{"perfn", "SATURDAY AM"}});
    data::AppState state;
    data::TableUse tables(folder.db.folder());
    MeasuringInteraction ia;
    ui::ScreenRegistry registry;
    data::ManualClock clock;
    data::ScriptedRandom random;
    ui::AppContext ctx;
    ctx.db = &folder.db;
    ctx.state = &state;
    ctx.tables = &tables;
    ctx.interaction = &ia;
    ctx.registry = &registry;
    ctx.clock = &clock;
    ctx.random = &random;
    app::registerAllScreens(registry, nullptr);
    const QRect display = QGuiApplication::primaryScreen()->availableGeometry();

    QStringList measured;
    // Runs once for each screen that started. The add_upd value is read while the screen is open,
    // so the recorded name tells the mode as well, as in "rider4:A".
    ia.measure = [&](ui::Screen& s) {
        const QString name = s.screenName() + QLatin1Char(':') + state.str(vars::add_upd);
        measured << name;
        // The client area may take 1000 by 720 of the 1024 by 768 pixels, which leaves 24 across
        // and 48 down for the window frame. The frame itself and the window's position are covered
        // by the contains() check.
        EXPECT_LE(s.width(), 1000) << name.toStdString();
        EXPECT_LE(s.height(), 720) << name.toStdString();
        EXPECT_TRUE(display.contains(s.frameGeometry())) << name.toStdString() << " stands past the display's edge";
        for (QWidget* w : s.findChildren<QWidget*>()) {
            // Both kinds are tested for, so that picture buttons are measured as well as ordinary
            // push buttons.
            if (!qobject_cast<QPushButton*>(w) && !qobject_cast<ui::PressButton*>(w)) continue;
            // findChildren() goes through all levels, so it also finds buttons on hidden pages and
            // in windows owned by the screen. The first are not on show, and the second have a
            // place of their own on the display.
            if (!w->isVisibleTo(&s) || w->window() != &s) continue;
            // A button's own position is relative to its direct parent, so it is mapped to the
            // screen first. A button at 10,5 in a panel at 100,200 is checked at 110,205.
            const QRect at(w->mapTo(&s, QPoint(0, 0)), w->size());
            EXPECT_TRUE(s.rect().contains(at)) << name.toStdString() << ": " << describe(w).toStdString() << " at "
                                               << at.x() << "," << at.y() << " " << at.width() << "x" << at.height();
        }
    };
    for (const QString& name : registry.names()) {
        // "C" comes first and the loop ends after it for nearly all screens; just rider4 and
        // rodeo4 go on to "A".
        for (const char* mode : {"C", "A"}) {
            // Set again before every open, since a screen opened earlier may have changed these
            // values.
            state.set(vars::add_upd, QString::fromLatin1(mode));
            state.set(vars::xrodnum, 1);
            state.set(vars::xrodeo, 1);
            state.set(vars::xrider, 1);
            state.set(vars::xcid, "qvmain");
            // The result is not checked here: a screen may refuse to open with these few rows, and
            // the count at the end keeps refusals from emptying the test.
            registry.open(name, ctx, nullptr);
            // Drops any table still in use, so that one screen's hold cannot make a later one
            // refuse.
            tables.closeAll();
            if (name != "rider4" && name != "rodeo4") break;  // the two screens with an add layout
        }
    }
    EXPECT_TRUE(measured.contains("rider4:A"));
    EXPECT_TRUE(measured.contains("rodeo4:C"));
    // Guards against a pass in which hardly anything was measured. The list counts openings and
    // not screens, since rider4 and rodeo4 can each appear twice.
    EXPECT_GT(measured.size(), 40) << "refused: " << ia.refused.join(", ").toStdString();
}

// ---- screens not built yet

TEST(NotBuiltYet, ReportsNamesItsCaptionAndTheMainMenuStays)
{
    DataFolder folder;
    data::AppState state;
    data::TableUse tables(folder.db.folder());
    WatchingInteraction ia;
    ui::ScreenRegistry registry;
    data::ManualClock clock;
    ui::AppContext ctx;
    ctx.db = &folder.db;
    ctx.state = &state;
    ctx.tables = &tables;
    ctx.interaction = &ia;
    ctx.registry = &registry;
    ctx.clock = &clock;
    app::registerScreens(registry);  // the main menu alone
    // The message under test depends on this name being absent from the registry, so the test
    // stops here if it is ever registered by this call.
    ASSERT_FALSE(registry.has("reports"));

    // Null until the handler runs. The watcher holds it by reference, so a message that came
    // before the menu was running would be recorded as not visible.
    ui::Screen* menu = nullptr;
    ia.watched = [&menu]() -> QWidget* { return menu; };
    // The expected text includes the quotation marks, so the message has to quote the button's
    // caption.
    ia.answerMessage(ui::Button::Ok, "\"Reports\"");
    bool visibleAfter = false;
    ia.onScreen("qvmain", [&](ui::Screen& s) {
        menu = &s;
        QWidget* reports = nullptr;
        for (ui::SmButt* b : s.findChildren<ui::SmButt*>())
            if (b->buttCaption() == "Reports") reports = b;
        ASSERT_NE(reports, nullptr);
        click(reports);
        settle();
        // Taken before closeScreen(), since a closed screen is never visible.
        visibleAfter = s.isVisible();
        s.closeScreen();
    });
    ASSERT_TRUE(registry.open("qvmain", ctx, nullptr));
    ASSERT_EQ(ia.messageTexts().size(), 1);
    EXPECT_EQ(ia.messageTexts().first(), ui::ScreenRegistry::notAvailableText("Reports"));
    ASSERT_EQ(ia.visibleAtMessage.size(), 1);
    EXPECT_TRUE(ia.visibleAtMessage.first()) << "the main menu hid itself under the message";
    EXPECT_TRUE(visibleAfter);
}

// ---- delivered rows

TEST(DeliveredPositions, AFreshFolderHoldsTheThreeProtectedPositionsOnce)
{
    QTemporaryDir dir;
    QStringList seen;
    {
        // The database lives in its own block, so it is closed before the folder is opened again.
        // That makes each later open a real new start on existing files.
        data::Database db;
        ASSERT_TRUE(db.open(dir.path()));
        // Read in id order, so the expected list also fixes the order in which the rows were
        // added. The sign after each name tells the natsend flag.
        for (const data::Record& r : data::Table(db, tbl::titles).select({}, {}, "id"))
            seen << r.text(fields::titles::position) + (r.logical(fields::titles::natsend) ? "+" : "-");
    }
    EXPECT_EQ(seen, (QStringList{"PRESIDENT+", "SECRETARY+", "NATIONAL DIRECTOR+"}));
    {
        data::Database again;
        ASSERT_TRUE(again.open(dir.path()));
        EXPECT_EQ(data::Table(again, tbl::titles).count(), 3) << "a second start adds none";
        // The office's own list, emptied, stays as it is.
        ASSERT_TRUE(again.exec("DELETE FROM titles"));
    }
    data::Database third;
    ASSERT_TRUE(third.open(dir.path()));
    // Still 0 and not 3: an empty table in an existing folder does not bring the delivered rows
    // back.
    EXPECT_EQ(data::Table(third, tbl::titles).count(), 0);
}

// ---- help text

TEST(HelpText, AnAdditionToAShortTopicEndsIt)
{
    ScreenDesk desk;
    // Removes any delivered row of that topic first, so the single row checked at the end is the
    // one added here.
    ASSERT_TRUE(desk.db.exec("DELETE FROM volqhelp WHERE trim(topic)='short'"));
    desk.add("volqhelp", {{"topic", "short"}, {"hdr", "Short"}, {"details", "First line.\nSecond line."}});
    desk.registry.add<app::HelpScreen>("hlpform");
    desk.state.set(vars::xcid, "short");
    desk.ia.onScreen("hlpform", [](ui::Screen& s) {
        auto* text = s.findChild<QPlainTextEdit*>("details");
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(ui::isMarkedReadOnly(text));
        // The box takes typing only after this click. The caret is not moved by the test, so the
        // expected end result also shows that the click puts it behind "Second line." and not at
        // the start.
        click(s.findChild<QWidget*>("addHelpText"));
        settle();
        EXPECT_FALSE(ui::isMarkedReadOnly(text));
        QTest::keyClicks(text, " Added.");
        click(s.findChild<QWidget*>("exitHelp"));
    });
    ASSERT_TRUE(desk.registry.open("hlpform", desk.ctx, nullptr));
    const auto rows = desk.rows("volqhelp", "trim(topic)='short'");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].text(fields::volqhelp::details), "First line.\nSecond line. Added.");
}

// ---- list grids

TEST(ListGrids, TheMemberListShowsFifteenRowsWholeNamesAndFlatHeaders)
{
    ScreenDesk desk;
    members::registerScreens(desk.registry);
    const QString longMail = QStringLiteral("cartwright.williams.family@ranch-mail.example.com");
    // The last name is to fit its column while the mail address is not, so this one row gives both
    // tooltip cases.
    desk.add("rider", {{"ridnum", 1}, {"fname", "SAM"}, {"lname", "CARTWRIGHT-WILLIAMS"}, {"email", longMail}});
    desk.add("rider", {{"ridnum", 2}, {"fname", "AMY"}, {"lname", "ADAMS"}, {"email", "amy@example.com"}});
    desk.ia.onScreen("rider1", [&](ui::Screen& s) {
        auto* list = dynamic_cast<ui::ListScreen*>(&s);
        ASSERT_NE(list, nullptr);
        ui::RecordGrid* grid = list->grid();
        settle();
        // Whole-number division counts just the rows that fit completely. With rows 20 pixels
        // high, the viewport would need at least 300.
        EXPECT_GE(grid->viewport()->height() / grid->verticalHeader()->defaultSectionSize(), 15);
        EXPECT_EQ(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(grid->horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);

        const ui::RecordTableModel* model = grid->recordModel();
        // Columns are found by field name, so the test does not depend on their order. A value of
        // -1 means not found and stops the test before it is used as an index.
        int lname = -1, email = -1;
        for (int c = 0; c < model->columnCount(); ++c) {
            if (model->column(c).field == "lname") lname = c;
            if (model->column(c).field == "email") email = c;
        }
        ASSERT_GE(lname, 0);
        ASSERT_GE(email, 0);
        // The row is searched by name, because the list may order the two members differently from
        // the way they were added.
        int row = -1;
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->index(r, lname).data().toString() == "CARTWRIGHT-WILLIAMS") row = r;
        ASSERT_GE(row, 0);
        EXPECT_GE(grid->columnWidth(lname), grid->fontMetrics().horizontalAdvance("CARTWRIGHT-WILLIAMS") + 8);
        // Whole in its column: no tooltip; too long for its column: whole in the tooltip.
        EXPECT_FALSE(model->index(row, lname).data(Qt::ToolTipRole).isValid());
        EXPECT_EQ(model->index(row, email).data(Qt::ToolTipRole).toString(), longMail);

        // Clicked before the image is grabbed, so the picture shows lname as the chosen column and
        // email as an ordinary one.
        clickHeader(grid, lname);
        QHeaderView* header = grid->horizontalHeader();
        const QImage image = header->grab().toImage();
        // Reads one pixel at half height, 6 pixels left of the section's end. A section that
        // starts at 100 and is 80 wide is read at x 174. The colours are compared exactly, so a
        // gradient or a styled header would fail.
        auto colourIn = [&](int section) {
            // Right of the caption, inside the section's border.
            const int x = header->sectionViewportPosition(section) + header->sectionSize(section) - 6;
            return QColor(image.pixel(x, header->height() / 2));
        };
        EXPECT_EQ(colourIn(lname), QColor(0, 0, 160));
        EXPECT_EQ(colourIn(email), QColor(182, 10, 35));
        s.closeScreen();
    });
    ASSERT_TRUE(desk.registry.open("rider1", desk.ctx, nullptr));
}

// ---- desk accessories

TEST(DeskAccessories, CalculatorAndCalendarStandBesideEachOtherOverTheScreenInFront)
{
    ScreenDesk desk;
    QMainWindow host;
    host.resize(1000, 700);
    host.show();
    // Set before HotKeys is built from this context.
    desk.ctx.host = &host;
    ui::HotKeys keys(desk.ctx);
    desk.stub("front");
    desk.ia.onScreen("front", [&](ui::Screen& s) {
        // Small enough that two windows side by side can each cover only a part of it, yet both
        // must touch it in the check below.
        s.resize(400, 300);
        settle();
        keys.showCalculator();
        keys.showCalendar();
        settle();
        // Frame rectangles are used, so title bars and borders may not overlap or leave the
        // display either.
        const QRect calc = keys.calculator()->frameGeometry();
        const QRect cal = keys.calendar()->frameGeometry();
        EXPECT_FALSE(calc.intersects(cal)) << "one stands over the other";
        EXPECT_LT(calc.left(), cal.left());
        const QRect display = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(display.contains(calc));
        EXPECT_TRUE(display.contains(cal));
        EXPECT_TRUE(calc.intersects(s.frameGeometry()) && cal.intersects(s.frameGeometry()))
            << "they open over the screen in front";
        // The accessories are closed first, while the screen they stand over is still open.
        keys.closeAccessories();
        s.closeScreen();
    });
    ASSERT_TRUE(desk.registry.open("front", desk.ctx, &host));
}

}  // namespace
