// The program's screens walked together, the way the office walks them: from
// the main menu through the real menus, over one data folder made by the
// start-up, with the hot keys bound as the program binds them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <memory>

#include "app/allscreens.h"
#include "app/screens/hostwindow.h"
#include "app/startup.h"
#include "data/appvars.h"
#include "data/database.h"
#include "data/fixed.h"
#include "data/names.h"
#include "data/table.h"
#include "data/tableuse.h"
#include "rodeos/screens/feesscreen.h"
#include "rodeos/screens/payoutpage.h"
#include "rodeos/screens/rodcopyscreen.h"
#include "support/privatemount.h"
#include "support/screenfixture.h"
#include "ui/hotkeys.h"
#include "ui/listscreen.h"
#include "ui/maskededit.h"
#include "ui/optiongroup.h"
#include "ui/picbuttons.h"
#include "ui/registry.h"

using namespace testsupport;
using Handler = ScriptedInteraction::ScreenHandler;

namespace {

// GoogleTest messages are written to a std::ostream, which has no output operator for QString.
std::string s(const QString& q)
{
    return q.toStdString();
}

// Takes the list by value, so the caller's order is untouched. It is used to compare held tables
// without regard to the order they were taken in.
QStringList sorted(QStringList l)
{
    l.sort();
    return l;
}

// A data folder as the program's start-up leaves it, with the variables the
// start-up made.
struct StartedFolder {
    // The fatal ASSERT macros cannot be used in a constructor, so a failed start-up is recorded
    // and the test still runs on.
    StartedFolder()
    {
        EXPECT_TRUE(dir.isValid());
        started = app::startUp(dir.path(), db, state);
        EXPECT_TRUE(started.ok()) << s(started.outcome.message);
    }
    QString path() const { return dir.path(); }

    // Members are destroyed in reverse order, so db goes before dir removes the folder under it.
    QTemporaryDir dir;
    data::Database db;
    data::AppState state;
    app::StartupResult started;
};

// One station wired as main() wires it: the start-up's variables, the host
// window, every screen of the program and, at the keyboard, the hot keys.
struct Desk : Station {
    Desk(data::Database& db, const data::AppState& started, bool hotKeys) : Station(db)
    {
        // The context is completed before the screens are registered, and registration is given
        // the hot keys as well. With hotKeys false, keys stays empty and registerAllScreens
        // receives a null pointer.
        state = started;
        ctx.host = &host;
        if (hotKeys) {
            keys = std::make_unique<ui::HotKeys>(ctx);
            ctx.hotKeys = keys.get();
            keys->install();
        }
        app::registerAllScreens(registry, keys.get());
        host.show();
    }

    app::HostWindow host;
    std::unique_ptr<ui::HotKeys> keys;
};

// What a user clicks for `name` on the screen in front: a control with that
// caption or, when it has none, that name; visible, and of this screen rather
// than of one opened over it.
QWidget* control(ui::Screen& screen, const QString& name)
{
    // The first match wins. A widget belonging to a screen opened over this one has another
    // window() and is passed over, even when it is a child of this screen.
    for (QWidget* w : screen.findChildren<QWidget*>()) {
        if (w->window() != &screen || !w->isVisible()) continue;
        QString caption;
        if (auto* b = qobject_cast<ui::SmButt*>(w))
            caption = b->buttCaption();
        else if (auto* p = qobject_cast<ui::PicBtn*>(w))
            caption = p->caption();
        else if (auto* a = qobject_cast<QAbstractButton*>(w))
            caption = a->text();
        // Only blanks at the ends of a caption are ignored; those inside count, so "Copy  Entries
        // to Another Rodeo" needs its two blanks. The object name is tried solely for widgets
        // without a caption, so a captioned button is not found by its object name.
        if (caption.trimmed() == name || (caption.isEmpty() && w->objectName() == name)) return w;
    }
    // The failure is not fatal and null comes back, so callers test the pointer before they click.
    ADD_FAILURE() << "no control " << s(name) << " on " << s(screen.screenName());
    return nullptr;
}

void press(ui::Screen& screen, const QString& name)
{
    if (QWidget* c = control(screen, name)) click(c);
}

// How each screen is left: its exit button, or (empty) the close box of its
// title bar when it has no button.
QString exitOf(const QString& screen)
{
    // The values are captions as control() matches them. A screen added to a walk needs a line
    // here, or leaveScreen cannot close it properly.
    static const QHash<QString, QString> exits{
        {"qvmain", "Exit"},
        {"rider1", "Exit"},
        {"rider4", "Exit"},
        {"rodeo1", "Exit"},
        {"rodeo4", "Cancel"},
        {"fees", "Exit"},
        {"hlp1", ""},
        {"rodcopy", "Cancel"},
        {"entcopy", "Cancel"},
        {"info", "Close"},
        {"util1", "Exit"},
        {"utfile", "Exit (saved)"},
        {"fpoints", "Exit"},
        {"sales1", "Exit"},
        {"evnt1", "Exit"},
        {"clss1", "Exit"},
        {"finitems", "Exit"},
        {"feebreak", "Exit"},
        {"pnames", "Exit"},
        {"qdesign", "Exit"},
        {"sttitle", "Exit"},
        {"scores1", "Exit"},
        {"reports", "Exit Reports"},
        {"drchoice", "Exit"},
        {"rentry", "Exit"},
        {"rodcalc", "Cancel"},
        {"rdx", "Exit"},
        {"cldata", "Cancel"},
        {"copyfile", "Exit"},
        {"restfile", "Exit"},
        {"webgen", "Cancel"},
        {"ann", "Save"},
        {"file2mag1", "Exit"},
        {"natdata", "Cancel"},
        {"calcseason", "Cancel"},
        {"judgerpt", "Exit"},
        {"payrpt1", "Exit"},
        {"rodrpt1", "Exit"},
        {"labrpt1", "Exit"},
        {"indstat", "Exit"},
        {"prgrpt1", "Exit"},
        {"indevrpt1", "Exit"},
        {"memlist", "Exit"},
        {"feerpt", "Exit"},
        {"chkreg", "Exit"},
        {"top14", "Exit"},
        {"mfrpt", "Exit"},
        {"natrpt", "Exit"},
        {"wkend", "Exit"},
        {"spot", "Exit"},
        {"tktrpt", "Exit"},
    };
    // QHash::value gives an empty string for an unknown screen, which leaveScreen would take for
    // "use the close box"; the check keeps the two cases apart.
    EXPECT_TRUE(exits.contains(screen)) << "no way out of " << s(screen);
    return exits.value(screen);
}

// Without an exit button the screen must at least say it is closable before close() is called,
// since a call from code does not show that the user has a close box.
void leaveScreen(ui::Screen& screen)
{
    const QString how = exitOf(screen.screenName());
    if (how.isEmpty()) {
        EXPECT_TRUE(screen.closable()) << s(screen.screenName()) << " has no way out";
        screen.close();
    } else {
        press(screen, how);
    }
    EXPECT_FALSE(screen.isVisible()) << s(screen.screenName()) << " is still open after " << s(how);
}

// Clicks `button` on `from`, which must open `screen` modally; `drive` runs on
// it while it is in front and leaves it (or it leaves by itself).
void openFrom(Desk& d, ui::Screen& from, const QString& button, const QString& screen, Handler drive)
{
    // The local flag can be captured by reference because the handler runs inside the click below,
    // which returns after the modal screen has closed. For the same reason the handler has to be
    // queued before the click. The screen is activated ahead of drive, so that a help id stored on
    // activation is already in place.
    bool opened = false;
    d.ia.onScreen(screen, [&opened, drive](ui::Screen& sc) {
        opened = true;
        activate(sc);
        drive(sc);
    });
    // When the button is missing, control() records that and the flag stays false, so a second
    // failure names the screen that did not open.
    if (QWidget* c = control(from, button)) click(c);
    EXPECT_TRUE(opened) << s(button) << " on " << s(from.screenName()) << " did not open " << s(screen);
}

// Runs the main menu as the program opens it; `drive` works it, and the menu
// is then left with its "Exit", which runs the exit routine.
void runMainMenu(Desk& d, Handler drive)
{
    bool ran = false;
    d.ia.onScreen("qvmain", [&ran, drive](ui::Screen& menu) {
        ran = true;
        activate(menu);
        drive(menu);
        // drive may already have left the menu, so Exit is pressed only while it is visible. The
        // exit routine closes the database: checks that use the desk's own connection belong
        // inside drive, and later ones need a connection of their own.
        if (menu.isVisible()) press(menu, "Exit");
    });
    d.registry.open("qvmain", d.ctx, &d.host);
    EXPECT_TRUE(ran);
}

// The help screen's caption for a topic of the delivered help table.
QString helpCaption(data::Database& db, const QString& topic)
{
    // trim() lets a stored topic with blanks around it still match.
    const auto row = data::Table(db, "volqhelp").first("trim(topic)=?", {topic});
    EXPECT_TRUE(row) << "no help topic " << s(topic);
    // This has to equal the help screen's title letter for letter, with ten blanks after the
    // colon. For an unknown topic the heading is empty and the caption ends in four asterisks.
    return QStringLiteral("Context Senitive HELP for:") + QString(10, ' ') + "**" +
           (row ? row->text(fields::volqhelp::hdr).trimmed() : QString()) + "**";
}

// What F1 on a screen brought up.
struct HelpSeen {
    // Stays false when F1 brings up no help; the other fields are then empty and say nothing.
    bool opened = false;
    QString topic;  // xcid when the help screen opened
    QString caption;
    QStringList held;  // the station's tables while it was open
};

// F1 on the screen in front; the help screen is left with "Exit Help" after
// `leaveBehind` was stored in xcid, so that what the screen below stores again
// when it becomes active shows.
HelpSeen pressF1(Desk& d, ui::Screen& screen, const QString& leaveBehind)
{
    HelpSeen seen;
    // The handler fills seen while the help is in front, and the key click below returns after it
    // has closed. Topic and held tables are read before xcid is overwritten and before "Exit Help"
    // is pressed, as both would change them.
    d.ia.onScreen("hlpform", [&](ui::Screen& h) {
        seen.opened = true;
        seen.topic = d.state.str(vars::xcid);
        seen.caption = h.windowTitle();
        seen.held = d.tables.held();
        d.state.set(vars::xcid, leaveBehind);
        press(h, "Exit Help");
    });
    // The key goes to the focused widget, as at a real keyboard. With no focus, or with the focus
    // in another window, it goes to the screen itself so that F1 is not sent to the wrong one.
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != &screen) target = &screen;
    QTest::keyClick(target, Qt::Key_F1);
    return seen;
}

// Starts from the table's blank record, so fields not named keep their blank values. Callers
// choose the keys themselves and therefore also set the matching counters in sysinfo.
void addRow(data::Database& db, const char* table, Fields fields)
{
    data::Table t(db, QString::fromLatin1(table));
    data::Record r = t.blank();
    for (const auto& [name, value] : fields) r.set(QString::fromLatin1(name), value);
    EXPECT_TRUE(t.insert(r)) << table;
}

// A column name cannot be bound as a parameter, so it is put into the SQL text; pass only fixed
// names. No row gives -1, which no counter in use equals.
qint64 counter(data::Database& db, const char* name)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT %1 FROM sysinfo").arg(QString::fromLatin1(name)));
    return q.next() ? q.value(0).toLongLong() : -1;
}

// coalesce turns the null maximum of an empty table into 0, so a table without rows agrees with a
// counter still at 0. A query that yields no row gives -1.
qint64 highest(data::Database& db, const char* table, const char* key)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT coalesce(max(%1), 0) FROM %2")
                               .arg(QString::fromLatin1(key), QString::fromLatin1(table)));
    return q.next() ? q.value(0).toLongLong() : -1;
}

int count(data::Database& db, const char* table, const QString& where = {}, const QVariantList& binds = {})
{
    return data::Table(db, QString::fromLatin1(table)).count(where, binds);
}

// The rows a list screen shows, by one field.
QStringList listed(ui::Screen& screen, const char* field)
{
    // Keeps the order of the list's source, so callers can compare order as well as content. A
    // screen that is not a list records a failure and gives an empty result.
    QStringList l;
    auto* list = dynamic_cast<ui::ListScreen*>(&screen);
    EXPECT_NE(list, nullptr) << s(screen.screenName()) << " is no list";
    if (!list) return l;
    for (int i = 0; i < list->source().size(); ++i)
        l << list->source().row(i).text(QString::fromLatin1(field)).trimmed();
    return l;
}

// Gives -1 when the screen is no list or no row is highlighted. Callers store this key and look
// rows up by it later, so they also check that it is above 0.
qint64 currentKey(ui::Screen& screen, const char* key)
{
    auto* list = dynamic_cast<ui::ListScreen*>(&screen);
    const data::Record* r = list ? list->currentRecord() : nullptr;
    return r ? r->integer(QString::fromLatin1(key)) : -1;
}

// Clicks the tab as a user would instead of setting the index, then lets pending events run before
// checking. Pages count from 0, so page 3 is the fourth tab.
void showPage(ui::Screen& editor, int page)
{
    auto* tabs = child<QTabWidget>(editor, "pages");
    if (!tabs) return;
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
    settle();
    EXPECT_EQ(tabs->currentIndex(), page);
}

// The order of the members matters: desk is built from the database and variables of folder, so
// folder comes first and is destroyed last. This desk has the hot keys, which the F1 walk depends
// on.
class Office : public ::testing::Test {
protected:
    StartedFolder folder;
    Desk desk{folder.db, folder.state, true};
    data::Database& db = folder.db;
};

// ---------------------------------------------------------------------------
// 1. Every built screen through the real menus: F1, the help topic, the way out.

enum class Keeps {
    OnActivation,  // stores its id whenever it becomes active
    OnOpening,     // stores its id once, when it opens
    Nothing        // stores none: F1 shows its caller's topic
};

// One click of a route: the caption control() looks for on the screen in front and the registered
// name of the screen that must open.
struct Step {
    QString button;
    QString screen;
};

// The route must hold at least one step, as the walk reads its first and last without checking. A
// route has to pass through real menus, because a screen that stores no help id shows the topic of
// the screen before it.
struct Visit {
    QList<Step> route;  // from the main menu
    QString topic;      // what F1 shows on the last screen of the route
    Keeps keeps;
};

// Every screen the main and utilities menus lead to. Screens of other
// subsystems not built yet are passed over (listed in the test's property
// "not_built") and join the walk once they are registered.
QList<Visit> visits()
{
    // The topic depends on the way taken: rodeo1 stores none and shows the menu's "qvmain", while
    // hlp1, opened from rodeo4, shows "rodeo3-1" and fpoints, opened from utfile, shows
    // "notfound".
    QList<Visit> v{
        {{{"Scores", "scores1"}}, "scores1", Keeps::OnOpening},
        {{{"Members", "rider1"}}, "rider1", Keeps::OnActivation},
        {{{"Members", "rider1"}, {"Add", "rider4"}}, "rider1", Keeps::Nothing},
        {{{"Rodeos", "rodeo1"}}, "qvmain", Keeps::Nothing},
        {{{"Rodeos", "rodeo1"}, {"Add", "rodeo4"}}, "rodeo3-1", Keeps::OnActivation},
        {{{"Rodeos", "rodeo1"}, {"Edit", "rodeo4"}}, "rodeo3-1", Keeps::OnActivation},
        {{{"Rodeos", "rodeo1"}, {"Edit", "rodeo4"}, {"Fees/Payout", "fees"}}, "notfound", Keeps::OnActivation},
        {{{"Rodeos", "rodeo1"}, {"Edit", "rodeo4"}, {"pointsHelp", "hlp1"}}, "rodeo3-1", Keeps::Nothing},
        {{{"Rodeos", "rodeo1"}, {"Copy Rodeo", "rodcopy"}}, "notfound", Keeps::OnActivation},
        {{{"Rodeos", "rodeo1"}, {"Copy  Entries to Another Rodeo", "entcopy"}}, "notfound", Keeps::OnActivation},
        {{{"Reports", "reports"}}, "reports", Keeps::OnActivation},
        {{{"Draw", "drchoice"}}, "notfound", Keeps::OnActivation},
        {{{"Stock Entry", "rentry"}}, "sentry", Keeps::OnActivation},
        {{{"About", "info"}}, "notfound", Keeps::OnActivation},
        {{{"Utilities", "util1"}}, "utility", Keeps::OnActivation},
        {{{"Utilities", "util1"}, {"Association Info.", "utfile"}, {"Finals Points", "fpoints"}},
         "notfound",
         Keeps::Nothing},
    };
    const struct {
        const char* button;
        const char* screen;
        const char* topic;
        Keeps keeps;
    } utilities[] = {
        {"Recalculate", "rodcalc", "rcalc", Keeps::OnActivation},
        {"Reindex", "rdx", "rdx", Keeps::OnActivation},
        {"Sales Items", "sales1", "sales", Keeps::OnActivation},
        {"Clear Data", "cldata", "notfound", Keeps::OnActivation},
        {"Association Info.", "utfile", "notfound", Keeps::OnActivation},
        {"Event Listing", "evnt1", "eentry", Keeps::OnActivation},
        {"Backup", "copyfile", "backup", Keeps::OnActivation},
        {"Restore", "restfile", "restfile", Keeps::OnActivation},
        {"Classes", "clss1", "classifications", Keeps::OnActivation},
        {"Financial", "finitems", "income", Keeps::OnActivation},
        {"Fee Breakdowns", "feebreak", "entry fees", Keeps::OnActivation},
        {"Perf Names", "pnames", "classifications", Keeps::OnActivation},
        {"Query Designer", "qdesign", "utility", Keeps::Nothing},
        {"Update Website", "webgen", "utility", Keeps::Nothing},
        {"Announcements", "ann", "utility", Keeps::Nothing},
        {"File to Magazine", "file2mag1", "utility", Keeps::Nothing},
        {"Members to Nationals", "natdata", "utility", Keeps::Nothing},
        {"Titles", "sttitle", "utility", Keeps::Nothing},
        {"Calc Season Points", "calcseason", "utility", Keeps::Nothing},
    };
    // Each entry becomes a route of two steps through util1, so those that store no id are
    // expected to show its topic, "utility".
    for (const auto& u : utilities) v.append({{{"Utilities", "util1"}, {u.button, u.screen}}, u.topic, u.keeps});
    // The report screens: those that store no help id show the reports menu's topic.
    const struct {
        const char* button;
        const char* screen;
        const char* topic;
        Keeps keeps;
    } reportScreens[] = {
        {"Judge Sheets", "judgerpt", "notfound", Keeps::OnActivation},
        {"Team Roping Matchups", "payrpt1", "notfound", Keeps::OnActivation},
        {"Scores by Rodeo", "rodrpt1", "notfound", Keeps::OnActivation},
        {"Print Labels", "labrpt1", "reports", Keeps::Nothing},
        {"Individual Stats", "indstat", "notfound", Keeps::OnActivation},
        {"Print Programs", "prgrpt1", "notfound", Keeps::OnActivation},
        {"Event Leaders", "indevrpt1", "notfound", Keeps::OnActivation},
        {"Member List", "memlist", "reports", Keeps::Nothing},
        {"Event Fees", "feerpt", "notfound", Keeps::OnActivation},
        {"Check register", "chkreg", "reports", Keeps::Nothing},
        {"Top Rodeos", "top14", "reports", Keeps::Nothing},
        {"All Around   by Rodeo", "mfrpt", "notfound", Keeps::OnActivation},
        {"Nationals Report", "natrpt", "reports", Keeps::Nothing},
        {"\"Weekend\" AVG & AA", "wkend", "notfound", Keeps::OnActivation},
        {"Side Pot", "spot", "reports", Keeps::Nothing},
        {"Trailer Ticket Counts", "tktrpt", "reports", Keeps::Nothing},
    };
    for (const auto& r : reportScreens) v.append({{{"Reports", "reports"}, {r.button, r.screen}}, r.topic, r.keeps});
    return v;
}

// Gives, for example, "qvmain > rider1 > rider4", used both as the trace of a failure and as the
// entry in "not_built".
QString routeText(const Visit& v)
{
    QStringList l{"qvmain"};
    for (const Step& st : v.route) l << st.screen;
    return l.join(" > ");
}

// Follows the route from step i on `from`; on its last screen runs `atEnd`,
// then leaves every screen of the route by its own way out.
void follow(Desk& d, ui::Screen& from, const QList<Step>& route, int i, const Handler& atEnd)
{
    // Each step runs inside the handler of the screen before it, so the screens pile up and are
    // left deepest first. For Rodeos, Edit, Fees/Payout: rodeo1, rodeo4 and fees open, atEnd runs
    // on fees, then fees, rodeo4 and rodeo1 are left. The references captured below stay valid
    // because openFrom returns after its screen has closed.
    const Step& st = route[i];
    openFrom(d, from, st.button, st.screen, [&d, &route, i, &atEnd](ui::Screen& sc) {
        if (i + 1 < route.size())
            follow(d, sc, route, i + 1, atEnd);
        else
            atEnd(sc);
        // The screen may have closed during atEnd; pressing its exit then would fail to find a
        // visible button.
        if (sc.isVisible()) leaveScreen(sc);
    });
    // A screen of the route that keeps a topic has it back once the screen over it closed.
    static const QHash<QString, QString> topics{{"rider1", "rider1"},
                                                {"rodeo4", "rodeo3-1"},
                                                {"util1", "utility"},
                                                {"utfile", "notfound"},
                                                {"reports", "reports"}};
    // Screens not in the table, such as rodeo1, are not checked here; the main menu's own topic is
    // checked by the test after each walk.
    if (topics.contains(from.screenName())) {
        EXPECT_EQ(d.state.str(vars::xcid), topics.value(from.screenName())) << "back on " << s(from.screenName());
    }
}

TEST_F(Office, EveryBuiltScreenOpensThroughTheMenusShowsItsHelpAndLeavesNoTableBehind)
{
    // A rodeo for the screens that work on the highlighted one.
    addRow(db, "rodeo", {{"rodnum", 1}, {"rname", "SEED RODEO"}, {"rcity", "AMARILLO"}});
    // The counter is raised to the number given by hand, so that a rodeo started with "Add" during
    // the walk does not meet number 1 again.
    ASSERT_TRUE(db.exec("UPDATE sysinfo SET rodnum=1"));
    // No visit has this text as its topic, so finding it in xcid later means that nobody stored an
    // id after the help closed.
    const QString leftByHelp = QStringLiteral("left-by-help");

    QStringList walked, notBuilt;
    runMainMenu(desk, [&](ui::Screen& menu) {
        EXPECT_EQ(desk.state.str(vars::xcid), "qvmain");
        for (const Visit& v : visits()) {
            bool built = true;
            // One unregistered screen anywhere on the route is enough to pass it over, since the
            // steps behind it could not be reached.
            for (const Step& st : v.route) built = built && desk.registry.has(st.screen);
            if (!built) {
                notBuilt << routeText(v);
                continue;
            }
            SCOPED_TRACE(s(routeText(v)));
            walked << v.route.last().screen;
            // A new member on a folder without the association's state: the screen says where to set it.
            if (v.route.last().screen == "rider4") desk.ia.answerMessage(ui::Button::Ok, "State/Prov.:");
            follow(desk, menu, v.route, 0, [&](ui::Screen& sc) {
                EXPECT_EQ(sc.screenName(), v.route.last().screen);
                // The main menu hides itself under the reports and utilities menus only.
                const QString first = v.route.first().screen;
                EXPECT_EQ(menu.isVisible(), first != "util1" && first != "reports");
                // Sorted, because opening and closing the help may change the order in which the
                // tables are listed without changing the set.
                const QStringList before = sorted(desk.tables.held());
                const HelpSeen help = pressF1(desk, sc, leftByHelp);
                ASSERT_TRUE(help.opened) << "F1 opened no help";
                EXPECT_EQ(help.topic, v.topic);
                EXPECT_EQ(help.caption, helpCaption(db, v.topic));
                EXPECT_TRUE(help.held.contains("volqhelp"));
                // A screen opened by a hot key closes only its own table.
                EXPECT_EQ(sorted(desk.tables.held()), before);
                // Tells the kinds of screen apart. One that stores its id on activation has
                // replaced "left-by-help" with its own topic; scores1, which stores it once on
                // opening, and screens that store none still show the left text.
                EXPECT_EQ(desk.state.str(vars::xcid), v.keeps == Keeps::OnActivation ? v.topic : leftByHelp)
                    << "after the help closed";
                EXPECT_TRUE(sc.isVisible());
            });
            EXPECT_TRUE(menu.isVisible());
            // The last help left another text in xcid, so "qvmain" here shows that the menu stores
            // its own id again when it comes back.
            EXPECT_EQ(desk.state.str(vars::xcid), "qvmain");
            EXPECT_TRUE(desk.tables.held().isEmpty()) << "held on the main menu: " << s(desk.tables.held().join(", "));
        }
    });
    // Skipped routes do not fail the test by themselves; they are written to the test report. The
    // list of names below is what turns a missing screen of this system into a failure.
    RecordProperty("not_built", s(notBuilt.join("; ")));
    // The screens of this system's own menus are all there.
    for (const char* name :
         {"rider1",  "rider4",  "rodeo1",   "rodeo4",  "fees",    "hlp1",    "rodcopy",  "entcopy",  "info",
          "util1",   "utfile",  "fpoints",  "sales1",  "evnt1",   "clss1",   "finitems", "feebreak", "pnames",
          "qdesign", "sttitle", "judgerpt", "payrpt1", "rodrpt1", "labrpt1", "indstat",  "prgrpt1",  "indevrpt1",
          "memlist", "feerpt",  "top14",    "mfrpt",   "spot",    "tktrpt"})
        EXPECT_TRUE(walked.contains(name)) << name;
    EXPECT_TRUE(desk.tables.held().isEmpty());
    // Also proves that scripted answers were needed: the state message queued for rider4 must
    // really have appeared.
    EXPECT_TRUE(desk.ia.allUsed());
}

// ---------------------------------------------------------------------------
// 2. A season road in small.

TEST_F(Office, SeasonRoadFromSettingsToACopiedRodeo)
{
    // The day is fixed because later results carry it: the "0301" in the export file's name and
    // the date stamped on the member.
    desk.clock.setToday(QDate(2028, 3, 1));
    qint64 member = 0, rodeo = 0, copy = 0;
    QStringList members, rodeos, classes, events;

    runMainMenu(desk, [&](ui::Screen& menu) {
        openFrom(desk, menu, "Utilities", "util1", [&](ui::Screen& util) {
            // The settings come first, since what follows is built from them: the season, the
            // state code in the member's national number and the "TX07" in the export file's name.
            // The states are typed in small letters to show that they are stored as capitals.
            openFrom(desk, util, "Association Info.", "utfile", [&](ui::Screen& sc) {
                typeAndLeave(child(sc, "curryear"), "2028");
                typeAndLeave(child(sc, "regnum"), "7");
                typeAndLeave(child(sc, "rstate"), "tx");
                typeAndLeave(child(sc, "ropest"), "tx");
                press(sc, "Exit (saved)");
            });
            // Checked on the variables, not on the table: leaving with "Exit (saved)" must also
            // refresh the copies that other screens work with.
            EXPECT_EQ(desk.state.integer(vars::xcurryear), 2028);
            EXPECT_EQ(desk.state.str(vars::xropest), "TX");
            EXPECT_TRUE(desk.tables.held().isEmpty()) << s(desk.tables.held().join(", "));
            openFrom(desk, util, "Classes", "clss1", [&](ui::Screen& sc) {
                press(sc, "Add");
                QTest::keyClicks(child(sc, "ridclss"), "novice girls");
                press(sc, "Save");
                press(sc, "Exit");
            });
            openFrom(desk, util, "Event Listing", "evnt1", [&](ui::Screen& sc) {
                press(sc, "Add");
                QTest::keyClicks(child(sc, "event"), "BARRELS");
                press(sc, "Save");
                press(sc, "Exit");
            });
            openFrom(desk, util, "Perf Names", "pnames", [&](ui::Screen& sc) {
                press(sc, "Add");
                QTest::keyClicks(child(sc, "perfn"), "FRIDAY NIGHT");
                press(sc, "Save");
                press(sc, "Exit");
            });
            // These items are a template that the rodeo made later takes over, so "GATE FEES" has
            // to exist before that rodeo is added.
            openFrom(desk, util, "Financial", "finitems", [&](ui::Screen& sc) {
                press(sc, "Add");
                typeAndLeave(child(sc, "linenum"), "1");
                type(child(sc, "roddesc"), "GATE FEES");
                typeAndLeave(child(sc, "amt"), "100");
                press(sc, "Save");
                press(sc, "Exit");
            });
            press(util, "Exit");
        });

        openFrom(desk, menu, "Members", "rider1", [&](ui::Screen& list) {
            openFrom(desk, list, "Add", "rider4", [&](ui::Screen& sc) {
                type(child(sc, "fname"), "amy");
                type(child(sc, "lname"), "adams");
                click(child<ui::OptionGroup>(sc, "morf")->option(1));
                // August 2, 2012 lies one day past the cut-off: on August 1, 2027 the member is
                // still 14 and turns 15 the next day, so an age taken from the years alone would
                // be wrong by one.
                type(child(sc, "bday"), "08022012");
                type(child(sc, "grade"), "9");
                click(child<ui::OptionGroup>(sc, "clss")->option(0));
                type(child(sc, "natmemnum"), "12");
                // Moves the focus off natmemnum, so the field is left as a user leaves it before
                // "Save" is pressed.
                focusOn(child(sc, "bcknum"));
                press(sc, "Save");
            });
            // Reads the key from the highlighted row, which also requires the list to stand on the
            // member just saved.
            member = currentKey(list, "ridnum");
            press(list, "Exit");
        });
        EXPECT_TRUE(desk.ia.timedTexts().contains("Membership record added..."));
        // The new member goes to the state office under the state and number saved on utfile.
        openFrom(desk, menu, "Utilities", "util1", [&](ui::Screen& util) {
            // The answer is queued first because the question comes up during the press itself.
            desk.ia.answerMessage(ui::Button::Yes, "DO YOU WANT TO CONTINUE?");
            press(util, "New Members to State");
            press(util, "Exit");
        });
        EXPECT_TRUE(desk.ia.timedTexts().contains("PROCESS COMPLETE...File TX07-0301.NEW has been generated!"))
            << s(desk.ia.timedTexts().join(" | "));

        openFrom(desk, menu, "Rodeos", "rodeo1", [&](ui::Screen& list) {
            openFrom(desk, list, "Add", "rodeo4", [&](ui::Screen& ed) {
                // The editor has put the new number in xrodnum by the time it opens, so it can be
                // noted here and compared with the saved row.
                rodeo = desk.state.integer(vars::xrodnum);
                typeAndLeave(child(ed, "rname"), "SPRING FLING");
                typeAndLeave(child(ed, "rcity"), "ABILENE");
                typeAndLeave(child(ed, "assocfee"), "10");
                openFrom(desk, ed, "Fees/Payout", "fees", [&](ui::Screen& sc) {
                    // A cast to a reference throws std::bad_cast if another type of screen opened,
                    // so the lines below never work on the wrong one.
                    auto& fees = dynamic_cast<rodeos::FeesScreen&>(sc);
                    press(sc, "Add");
                    typeAndLeave(fees.field("fee"), "50");
                    typeAndLeave(fees.field("stcharge"), "10");
                    press(sc, "Save");
                    press(sc, "Exit");
                });
                showPage(ed, 3);
                press(ed, "Add");
                // With the focus in the list, the Down key picks an entry as at the keyboard. The
                // performance stored must come out as "FRIDAY NIGHT" with "BARRELS".
                for (const char* list : {"perfname", "event"}) {
                    auto* c = child(ed, list);
                    focusOn(c);
                    QTest::keyClick(c, Qt::Key_Down);
                }
                click(child(ed, "perfSave"));
                // The places last: coming back from another screen sets the spinner from the copy again.
                showPage(ed, 1);
                auto* payout = ed.findChild<rodeos::PayoutPage*>();
                ASSERT_NE(payout, nullptr);
                for (int i = 0; i < 3; ++i) clickArrow(payout->spinner(), true);
                EXPECT_EQ(payout->placesToPay(), 3);
                // The search for "Save" is limited to the form's own row of buttons, so another
                // button with the same caption in the editor cannot be taken instead.
                if (QWidget* form = child(ed, "formButtons")) click(child(*form, "Save"));
            });
            EXPECT_EQ(currentKey(list, "rodnum"), rodeo) << "the saved rodeo is highlighted";
            openFrom(desk, list, "Copy Rodeo", "rodcopy", [&](ui::Screen& sc) {
                type(child(sc, "newname"), "SPRING COPY");
                press(sc, "Copy");  // closes by itself when done
            });
            // After the copy closes, the highlight must have moved to the new rodeo; the check for
            // rodeo + 1 further down fails if it stayed on the old one.
            copy = currentKey(list, "rodnum");
            press(list, "Exit");
        });

        // Each list shows what was made.
        openFrom(desk, menu, "Members", "rider1", [&](ui::Screen& sc) {
            members = listed(sc, "fullname");
            press(sc, "Exit");
        });
        openFrom(desk, menu, "Rodeos", "rodeo1", [&](ui::Screen& sc) {
            rodeos = listed(sc, "rname");
            press(sc, "Exit");
        });
        openFrom(desk, menu, "Utilities", "util1", [&](ui::Screen& util) {
            openFrom(desk, util, "Classes", "clss1", [&](ui::Screen& sc) {
                classes = listed(sc, "ridclss");
                press(sc, "Exit");
            });
            openFrom(desk, util, "Event Listing", "evnt1", [&](ui::Screen& sc) {
                events = listed(sc, "event");
                press(sc, "Exit");
            });
            press(util, "Exit");
        });
        EXPECT_TRUE(desk.tables.held().isEmpty()) << s(desk.tables.held().join(", "));
    });
    // Any scripted answer left over would mean that a question expected on the road was never
    // asked.
    EXPECT_TRUE(desk.ia.allUsed());

    EXPECT_EQ(members, QStringList{"ADAMS, AMY"});
    EXPECT_EQ(rodeos, QStringList({"SPRING FLING", "SPRING COPY"}));
    EXPECT_TRUE(classes.contains("NOVICE GIRLS")) << s(classes.join(", "));
    EXPECT_TRUE(events.contains("BARRELS")) << s(events.join(", "));

    // What was stored, read by a station of its own (the exit routine closed this one's database).
    data::Database reader;
    ASSERT_TRUE(reader.open(folder.path()));

    const auto rider = data::Table(reader, "rider").first("ridnum=?", {member});
    ASSERT_TRUE(rider) << member;
    // currentKey gives -1 when nothing was highlighted, and this check names that case.
    EXPECT_GT(member, 0);
    EXPECT_EQ(rider->text(fields::rider::natmemnum), "TX0012")
        << "the national number takes the state code saved on utfile";
    EXPECT_EQ(rider->text(fields::rider::ropinst), "TX");
    EXPECT_EQ(rider->integer(fields::rider::memyear), 2028) << "the season saved on utfile";
    // The 7 typed as registration number is stored on the member with two digits.
    EXPECT_EQ(rider->text(fields::rider::rnumber), "07");
    EXPECT_EQ(rider->integer(fields::rider::age), 14);  // on August 1, 2027
    EXPECT_EQ(rider->text(fields::rider::clss), "HS");
    EXPECT_EQ(rider->date(fields::rider::stateinfo), QDate(2028, 3, 1)) << "stamped as sent to the state office";
    EXPECT_TRUE(QFileInfo::exists(folder.path() + "/TX07-0301.NEW"));

    ASSERT_GT(rodeo, 0);
    EXPECT_EQ(copy, rodeo + 1);
    // The same checks run on both numbers, so everything below except the name must have been
    // carried over to the copy.
    for (qint64 n : {rodeo, copy}) {
        SCOPED_TRACE(n);
        const auto r = data::Table(reader, "rodeo").first("rodnum=?", {n});
        ASSERT_TRUE(r);
        EXPECT_EQ(r->text(fields::rodeo::rcity), "ABILENE");
        EXPECT_EQ(r->integer(fields::rodeo::payplace), 3);
        for (int k = 1; k <= 19; ++k) {
            // The nested choice reads: column 1 holds 1, columns 2 to 5 hold 0, and columns 6 to
            // 19 hold 999, the same for lev and rlev.
            const qint64 band = k == 1 ? 1 : k < 6 ? 0 : 999;
            EXPECT_EQ(r->integer(QStringLiteral("lev%1").arg(k)), band) << "lev" << k;
            EXPECT_EQ(r->integer(QStringLiteral("rlev%1").arg(k)), band) << "rlev" << k;
        }
        const auto fees = data::Table(reader, "rodeofee").select("rodnum=?", {n});
        ASSERT_EQ(fees.size(), 1) << "one fee row per event";
        EXPECT_EQ(fees[0].text(fields::rodeofee::event), "BARRELS");
        // Amounts are hundredths. Of the 50.00 fee the 10.00 stock charge comes off first, leaving
        // 40.00; the association's 10 percent of that is 4.00, and 36.00 is left to pay out.
        EXPECT_EQ(fees[0].fixed(fields::rodeofee::fee), data::Fixed(5000, 2));
        EXPECT_EQ(fees[0].fixed(fields::rodeofee::apcent), data::Fixed(400, 2));
        EXPECT_EQ(fees[0].fixed(fields::rodeofee::payout), data::Fixed(3600, 2));
        EXPECT_GT(fees[0].integer(fields::rodeofee::rodfee), 0);
        const auto items = data::Table(reader, "roditems").select("rodnum=?", {n});
        ASSERT_EQ(items.size(), 1) << "the template's items";
        EXPECT_EQ(items[0].text(fields::roditems::roddesc), "GATE FEES");
        const auto perfs = data::Table(reader, "rodsess").select("rodnum=?", {n});
        ASSERT_EQ(perfs.size(), 1);
        EXPECT_EQ(perfs[0].text(fields::rodsess::perfname), "FRIDAY NIGHT");
        EXPECT_EQ(perfs[0].text(fields::rodsess::event), "BARRELS");
    }
    // One item for each of the two rodeos and nothing more, so the copy neither shared nor doubled
    // the first rodeo's row.
    EXPECT_EQ(count(reader, "roditems"), 2);
    // Stops the test when the copy is missing, as the next line dereferences the same lookup
    // without checking.
    ASSERT_TRUE(data::Table(reader, "rodeo").first("rodnum=?", {copy}));
    EXPECT_EQ(data::Table(reader, "rodeo").first("rodnum=?", {copy})->text(fields::rodeo::rname), "SPRING COPY");

    // Every number came from its counter.
    struct Key {
        const char* counter;
        const char* table;
        const char* key;
    };
    for (const Key& k :
         {Key{"ridnum", "rider", "ridnum"}, Key{"rodnum", "rodeo", "rodnum"}, Key{"rodfee", "rodeofee", "rodfee"},
          Key{"scnum", "scores", "scnum"}, Key{"stnum", "rstock", "stnum"}})
        EXPECT_EQ(counter(reader, k.counter), highest(reader, k.table, k.key)) << k.counter;
    // Equal to the single member's number, so no number was used up along the way; the rodeo
    // counter likewise stands at the copy, the last one made.
    EXPECT_EQ(counter(reader, "ridnum"), member);
    EXPECT_EQ(counter(reader, "rodnum"), copy);
}

// ---------------------------------------------------------------------------
// 3. Another station's use stops the cascade deletes until it lets go.

TEST_F(Office, AnotherStationsTablesStopTheMemberAndRodeoDeletesUntilItLetsGo)
{
    addRow(db, "rider", {{"ridnum", 5}, {"lname", "ADAMS"}, {"fname", "AMY"}, {"fullname", "ADAMS, AMY"}});
    addRow(db, "rodeo", {{"rodnum", 3}, {"rname", "SPRING FLING"}});
    // Two entries, each with a fee line under the same scnum, tie member 5 to rodeo 3. Both
    // deletes therefore meet rows that the other record also refers to.
    for (int scnum : {11, 12}) {
        addRow(db, "scores", {{"scnum", scnum}, {"ridnum", 5}, {"rodnum", 3}, {"rname", "SPRING FLING"}});
        addRow(db, "feescore", {{"scnum", scnum}, {"ridnum", 5}, {"rodnum", 3}});
    }
    addRow(db, "rodeofee", {{"rodnum", 3}, {"event", "BARRELS"}});
    addRow(db, "rstats", {{"rodnum", 3}, {"event", "BARRELS"}});
    addRow(db, "roditems", {{"rodnum", 3}, {"roddesc", "GATE"}});
    addRow(db, "rodsess", {{"rodnum", 3}, {"perfname", "SATURDAY"}});
    addRow(db, "rstock", {{"stnum", 1}, {"rodnum", 3}, {"rnumname", "SPRING FLING"}, {"sname", "DYNAMITE"}});
    // Each counter is set to the highest key given by hand above, the state it would have had if
    // the screens had made the rows.
    ASSERT_TRUE(db.exec("UPDATE sysinfo SET ridnum=5, rodnum=3, scnum=12, stnum=1"));

    // The second station: its own connection, table holds and screens on the same folder.
    data::Database otherDb;
    // A second connection and a separate set of holds are what make this a station of its own,
    // though both run in one process.
    ASSERT_TRUE(otherDb.open(folder.path()));
    Desk other(otherDb, folder.state, false);

    // The answers are queued in the order they are asked for: first the question, then, when
    // refused, the message that the data is in use. The list has a single member, so its size
    // afterwards tells whether the row went.
    auto deleteMember = [&](ui::Screen& menu, bool refused) {
        openFrom(desk, menu, "Members", "rider1", [&](ui::Screen& list) {
            desk.ia.answerMessage(ui::Button::Yes, "Are you sure you want to DELETE this Contestant entry?");
            if (refused) desk.ia.answerMessage(ui::Button::Ok, data::dataInUseMessage());
            press(list, "Delete");
            EXPECT_EQ(listed(list, "fullname").size(), refused ? 1 : 0);
            press(list, "Exit");
        });
    };
    auto deleteRodeo = [&](ui::Screen& menu, bool refused) {
        openFrom(desk, menu, "Rodeos", "rodeo1", [&](ui::Screen& list) {
            // The rodeo is deleted from within its editor, which "Delete" on the list opens. When
            // the delete succeeds, the editor closes by itself.
            openFrom(desk, list, "Delete", "rodeo4", [&](ui::Screen& ed) {
                desk.ia.answerMessage(ui::Button::Yes, "Are you sure you want to DELETE this RODEO entry?");
                if (refused) desk.ia.answerMessage(ui::Button::Ok, data::dataInUseMessage());
                press(ed, "Delete");
                // Refused, the editor stays for the user to leave it.
                if (ed.isVisible()) press(ed, "Cancel");
            });
            EXPECT_EQ(listed(list, "rname").size(), refused ? 1 : 0);
            press(list, "Exit");
        });
    };
    // Counts through this station's own connection right after a refusal, so a delete that had
    // removed part of the rows would show here.
    auto memberStays = [&] {
        EXPECT_EQ(count(db, "rider", "ridnum=5"), 1);
        EXPECT_EQ(count(db, "scores", "ridnum=5"), 2);
        EXPECT_EQ(count(db, "feescore", "ridnum=5"), 2) << "fee lines go only together with the entries";
    };
    auto rodeoStays = [&] {
        for (const char* t : {"rodeo", "rodeofee", "rstats", "roditems", "rodsess", "rstock"})
            EXPECT_EQ(count(db, t, "rodnum=3"), 1) << t;
    };

    runMainMenu(desk, [&](ui::Screen& menu) {
        {
            SCOPED_TRACE("the other station holds the entries");
            // A shared hold is enough to refuse the delete, which means the delete needs the table
            // to itself.
            ASSERT_TRUE(other.tables.useShared("scores"));
            deleteMember(menu, true);
            memberStays();
            rodeoStays();
            EXPECT_TRUE(other.tables.holdsShared("scores")) << "a refusal leaves the other station's hold alone";
            EXPECT_TRUE(desk.tables.held().isEmpty()) << s(desk.tables.held().join(", "));
        }
        {
            SCOPED_TRACE("the other station holds the roughstock");
            // The earlier hold is dropped first, so the refusal that follows can only come from
            // the roughstock table.
            other.tables.release("scores");
            ASSERT_TRUE(other.tables.useShared("rstock"));
            deleteRodeo(menu, true);
            // The two entries belong to the rodeo as well, so this also shows that the refused
            // rodeo delete left them in place.
            memberStays();
            rodeoStays();
            EXPECT_TRUE(desk.tables.held().isEmpty()) << s(desk.tables.held().join(", "));
            // The roughstock is nothing to the member delete.
            deleteMember(menu, false);
            EXPECT_EQ(count(db, "rider", "ridnum=5"), 0);
            EXPECT_EQ(count(db, "scores", "ridnum=5"), 0);
            EXPECT_EQ(count(db, "feescore", "ridnum=5"), 0);
            EXPECT_TRUE(desk.ia.timedTexts().contains("Deleting Contestant Information..."));
            other.tables.release("rstock");
            EXPECT_TRUE(other.tables.held().isEmpty());
        }
        {
            SCOPED_TRACE("the other station has the rodeo open in its editor");
            bool editing = false;
            // The first station's delete runs inside this handler, while the second station's
            // editor is still open and holds its tables. Everything the first station opens has to
            // close again before the editor is cancelled.
            other.ia.onScreen("rodeo1", [&](ui::Screen& list) {
                activate(list);
                openFrom(other, list, "Edit", "rodeo4", [&](ui::Screen& ed) {
                    editing = true;
                    // This hold on the fee table is taken by the editor itself, not by the test,
                    // and is one the delete has to respect.
                    EXPECT_TRUE(other.tables.holdsShared("rodeofee"));
                    deleteRodeo(menu, true);
                    rodeoStays();
                    press(ed, "Cancel");
                });
                press(list, "Exit");
            });
            // Returns when the list has been left, so the flag and the released holds can be
            // checked straight after. The flag proves that the nested part really ran.
            ASSERT_TRUE(other.registry.open("rodeo1", other.ctx, nullptr));
            EXPECT_TRUE(editing);
            EXPECT_TRUE(other.tables.held().isEmpty()) << s(other.tables.held().join(", "));
        }
        {
            SCOPED_TRACE("the other station has let go");
            // The same delete as before, now without a competing hold. The entries already went
            // with the member, so the counts below cover the rodeo's other tables.
            deleteRodeo(menu, false);
            for (const char* t : {"rodeo", "rodeofee", "rstats", "roditems", "rstock"})
                EXPECT_EQ(count(db, t, "rodnum=3"), 0) << t;
            EXPECT_EQ(count(db, "rodsess", "rodnum=3"), 1) << "the rodeo's performances stay";
            EXPECT_TRUE(desk.ia.timedTexts().contains("Process Complete..."));
            EXPECT_TRUE(desk.tables.held().isEmpty()) << s(desk.tables.held().join(", "));
        }
    });
    EXPECT_TRUE(desk.ia.allUsed());
    EXPECT_TRUE(other.ia.allUsed());
}

// ---------------------------------------------------------------------------
// 4. A data folder on a read-only mount can be looked at; nothing is stored.

TEST(ReadOnlyData, TheListsOpenWithTheirRowsAndASaveSaysTheFolderIsReadOnly)
{
    // Both rounds must behave alike: a folder that was in use before it became read-only has lock
    // files, while in the other round none exist and none can be made.
    for (const bool lockFiles : {true, false}) {
        SCOPED_TRACE(lockFiles ? "the folder has its lock files" : "the folder has no lock files");
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        data::AppState started;
        {
            // This block prepares the folder while it can still be written. Its end destroys the
            // connection and the table holds, so nothing from the preparation is open when the
            // folder turns read-only.
            data::Database db;
            ASSERT_TRUE(app::startUp(dir.path(), db, started).ok());
            addRow(db, "rider", {{"ridnum", 5}, {"lname", "ADAMS"}, {"fname", "AMY"}, {"fullname", "ADAMS, AMY"}});
            addRow(db, "rodeo", {{"rodnum", 3}, {"rname", "SPRING FLING"}});
            addRow(db, "scores",
                   {{"scnum", 11}, {"ridnum", 5}, {"rodnum", 3}, {"rname", "SPRING FLING"}, {"rider", "ADAMS, AMY"}});
            // The settings are written by SQL because the screens can no longer store them later.
            // Without the state, opening a new member would bring up an extra message that this
            // test does not script.
            ASSERT_TRUE(db.exec(
                "UPDATE sysinfo SET ridnum=5, rodnum=3, scnum=11, ropest='TX', rstate='TX', regnum=7, curryear=2028"));
            data::TableUse use(dir.path());
            // Takes each table once in shared use, so that the first round finds a lock file for
            // every table a screen may ask for.
            for (const data::TableDef& t : data::allTables()) {
                ASSERT_TRUE(use.useShared(t.name)) << s(t.name);
            }
        }
        if (!lockFiles) {
            ASSERT_TRUE(QDir(dir.filePath(".locks")).removeRecursively());
        }

        // Declared after dir and so destroyed before it, which means the temporary folder is
        // removed only once this object is gone.
        const ReadOnlyFolder readOnly(dir.path());
        RecordProperty("read_only_by", readOnly.how());
        data::Database db;
        data::AppState state;
        const app::StartupResult r = app::startUp(dir.path(), db, state);
        ASSERT_TRUE(r.ok()) << s(r.outcome.message);
        // Compares the whole list: the start-up succeeds with exactly this one warning, and the
        // path in it is absolute and in the platform's own notation.
        EXPECT_EQ(r.warnings,
                  QStringList{QStringLiteral("The data folder %1 is read-only: the data can be looked at, but "
                                             "nothing can be stored.")
                                  .arg(QDir::toNativeSeparators(QDir(dir.path()).absolutePath()))});
        Desk desk(db, state, false);
        runMainMenu(desk, [&](ui::Screen& menu) {
            openFrom(desk, menu, "Members", "rider1", [&](ui::Screen& list) {
                EXPECT_EQ(listed(list, "fullname"), QStringList{"ADAMS, AMY"});
                openFrom(desk, list, "Add", "rider4", [&](ui::Screen& sc) {
                    // The form is filled in completely, as in the season test where the same kind
                    // of entry is saved, so the read-only folder is the one thing left to stop it.
                    type(child(sc, "fname"), "ben");
                    type(child(sc, "lname"), "cole");
                    click(child<ui::OptionGroup>(sc, "morf")->option(0));
                    type(child(sc, "bday"), "08022012");
                    type(child(sc, "grade"), "9");
                    click(child<ui::OptionGroup>(sc, "clss")->option(0));
                    type(child(sc, "natmemnum"), "12");
                    focusOn(child(sc, "bcknum"));
                    desk.ia.answerMessage(ui::Button::Ok, data::readOnlyMessage());
                    press(sc, "Save");
                    EXPECT_TRUE(sc.isVisible()) << "the member stays on the screen";
                    press(sc, "Exit");
                });
                press(list, "Exit");
            });
            openFrom(desk, menu, "Scores", "scores1", [&](ui::Screen& list) {
                EXPECT_EQ(listed(list, "rider"), QStringList{"ADAMS, AMY"});
                press(list, "Exit");
            });
            // Checked inside the menu, before the exit routine closes the database. The counter
            // still at 5 shows that the refused save used up no member number.
            EXPECT_EQ(count(db, "rider"), 1);
            EXPECT_EQ(counter(db, "ridnum"), 5);
        });
        // A lock that cannot be written must not be reported as use by another station, which
        // would send the user looking for someone who is not there.
        for (const auto& c : desk.ia.calls())
            EXPECT_FALSE(c.text.contains("in use at another station")) << s(c.kind) << ": " << s(c.text);
        EXPECT_TRUE(desk.ia.allUsed());
        db.close();
    }
}

}  // namespace
