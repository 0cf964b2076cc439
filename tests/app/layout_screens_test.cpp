// Every registered screen on a 1024x768 display, looked at as its user sees it:
// nothing past its parent's edge, no control over another, every caption whole,
// no list that scrolls sideways.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "app/allscreens.h"
#include "data/appstate.h"
#include "data/appvars.h"
#include "support/layoutcheck.h"
#include "support/screenfixture.h"
#include "ui/look.h"
#include "ui/picbuttons.h"
#include "ui/registry.h"

using namespace testsupport;

namespace {

// Answers every prompt with No (or OK), opens no child screen, and looks at
// each screen it brings up.
class LookingInteraction : public ui::Interaction {
public:
    // Must be set before a screen runs, since runScreen calls it without testing for an empty
    // function.
    std::function<void(ui::Screen&)> look;
    // Tells a screen that was examined without faults from one that never came up; both would
    // leave an empty list of faults.
    bool looked = false;

    ui::Button message(const ui::MessageBox& b) override
    {
        // The buttons are a bit mask, so No is chosen wherever it is offered, and a box without it
        // gets Ok.
        return b.buttons & static_cast<int>(ui::Button::No) ? ui::Button::No : ui::Button::Ok;
    }
    void timedMessage(const ui::TimedMessage&) override {}
    void bell() override {}
    ui::FileAnswer openFile(const ui::FileDialog&) override { return {}; }
    QString saveFile(const ui::FileDialog&) override { return {}; }
    QString pickPicture(const QString&) override { return {}; }
    QString pickFolder(const QString&) override { return {}; }
    bool choosePrinter(QPrinter&) override { return false; }
    void runScreen(ui::Screen& s) override
    {
        // A screen may ask for another one while it starts or is being looked at. Such a nested
        // request returns at once without starting the child, so look sees the outermost screen
        // alone.
        if (depth_ > 0) return;
        ++depth_;
        bool closed = false;
        // A screen can finish during its own start, even when start() returns true. The flag
        // catches that, so a screen that has already closed is not examined and looked stays
        // false.
        QObject::connect(&s, &QDialog::finished, [&closed] { closed = true; });
        if (s.start() && !closed) {
            settle();
            look(s);
            looked = true;
            // Closed from here because no user is there to do it.
            s.closeScreen();
        }
        settle();
        --depth_;
    }

private:
    int depth_ = 0;
};

QStringList screenNames()
{
    ui::ScreenRegistry registry;
    app::registerAllScreens(registry, nullptr);
    QStringList names;
    for (const QString& n : registry.names()) {
        // The edit mode travels in the same string as the name, as in "rodeo4:C", because the test
        // takes one string as its parameter. The two named screens also run in mode A.
        names << n + QStringLiteral(":C");
        if (n == "rider4" || n == "rodeo4") names << n + QStringLiteral(":A");  // their add layouts
    }
    return names;
}

// Each page of each tab widget in front in turn, the screen's own page last.
QStringList faultsOnEveryPage(ui::Screen& s)
{
    // The page the screen came up on is covered by this first pass, so the loop below skips it.
    QStringList faults = layoutFaults(s);
    for (QTabWidget* tabs : s.findChildren<QTabWidget*>()) {
        const int own = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            // A disabled tab is out of the user's reach, so its page is not judged.
            if (i == own || !tabs->isTabEnabled(i)) continue;
            tabs->setCurrentIndex(i);
            settle();
            // The whole screen is checked again, not just the new page, and the tab's text goes in
            // front so that the report says which page was showing.
            for (const QString& f : layoutFaults(s)) faults << QStringLiteral("[%1] %2").arg(tabs->tabText(i), f);
        }
        // Put back before the next tab widget is tried, so that each one is examined with the
        // others on their starting pages.
        tabs->setCurrentIndex(own);
    }
    faults.removeDuplicates();
    return faults;
}

// The check itself, on a window holding one of each fault next to its sound twin.
TEST(LayoutCheck, FindsEachKindOfFaultAndNothingElse)
{
    QWidget w;
    w.resize(600, 400);
    // Gives the window ownership of the control and sets its object name, which is what the
    // expectations below search for in the report.
    auto at = [&w](QWidget* c, const QString& name, const QRect& r) {
        c->setParent(&w);
        c->setObjectName(name);
        c->setGeometry(r);
    };
    at(new QLabel("A caption far too long for its little label"), "cutLabel", QRect(10, 10, 60, 20));
    at(new QLabel("Whole"), "wholeLabel", QRect(10, 40, 120, 20));
    at(new QCheckBox("A long check box caption"), "cutCheck", QRect(10, 70, 60, 24));
    at(new QPushButton("Save"), "wholeButton", QRect(10, 100, 100, 30));
    at(new ui::SmButt("Calculate Everything Twice Over", false), "cutSmButt", QRect(10, 140, 60, 36));
    // Starts at 560 and is 100 wide, so it ends at 660 in a window 600 wide.
    at(new QLabel("Past the edge"), "pastEdge", QRect(560, 10, 100, 20));
    // Covers x 200 to 279 and y 40 to 59. The next label starts at (250, 50), so the two share a
    // patch 30 wide and 10 high.
    at(new QLabel("One"), "overA", QRect(200, 40, 80, 20));
    at(new QLabel("Two"), "overB", QRect(250, 50, 80, 20));
    auto* back = new QLabel;
    at(back, "backdrop", QRect(190, 100, 200, 100));
    // The label after this lies wholly inside the backdrop. The mark is what makes that overlap
    // acceptable, where overA and overB are reported for theirs.
    ui::markBackdrop(back);
    at(new QLabel("On the backdrop"), "onBackdrop", QRect(200, 110, 150, 20));
    auto* wide = new QTableWidget(3, 3);
    at(wide, "wideList", QRect(10, 220, 200, 120));
    // Three columns of 100 need 300 pixels in a table 200 wide, which forces it to scroll
    // sideways.
    for (int c = 0; c < 3; ++c) wide->setColumnWidth(c, 100);
    w.show();
    settle();

    // Joined into one text, so a name counts as reported wherever it occurs in the list.
    const QString faults = layoutFaults(w).join('\n');
    for (const char* bad :
         {"\"cutLabel\"", "\"cutCheck\"", "\"cutSmButt\"", "\"pastEdge\" '", "\"overA\"", "\"wideList\""})
        EXPECT_TRUE(faults.contains(bad)) << bad << " not found in:\n" << faults.toStdString();
    // Searched without quotation marks, which is stricter: the name may not occur in the report in
    // any form, not even as the other party to someone else's fault.
    for (const char* good : {"wholeLabel", "wholeButton", "onBackdrop"})
        EXPECT_FALSE(faults.contains(good)) << good << " found in:\n" << faults.toStdString();
}

// The status line of each screen that has one, by its object name.
const QHash<QString, QString> kStatusLines{{"rodcopy", "xstatus"},   {"webgen", "xstatus"},  {"draw1", "xstatus"},
                                           {"draw2", "xstatus"},     {"rodcalc", "status"},  {"file2mag", "xstatus"},
                                           {"file2mag1", "xstatus"}, {"natdata", "xchoice"}, {"rdx", "xstatus"},
                                           {"feerpt", "status"}};

// Opens screen `name` in edit mode `mode` over a data folder with a few rows
// of each kind and runs `look` on it once it shows. False when it never showed.
bool lookAt(const QString& name, const QString& mode, const std::function<void(ui::Screen&)>& look)
{
    // Declared before the station that works on its database, so it is destroyed after it.
    DataFolder folder;
    folder.add("events", {{"event", "BAREBACK RIDING"}, {"porder", 1}, {"t_or_s", "S"}, {"lev", 1}, {"etype", "S"}});
    folder.add("events", {{"event", "BARREL RACING"}, {"porder", 2}, {"t_or_s", "T"}, {"lev", 1}, {"etype", "S"}});
    folder.add("events", {{"event", "TEAM ROPING"}, {"porder", 3}, {"t_or_s", "T"}, {"lev", 2}, {"tevent", true}});
    folder.add("rider", {{"ridnum", 1},
                         {"fname", "JOHN"},
                         {"lname", "CARTWRIGHT-WILLIAMS"},
                         {"fullname", "CARTWRIGHT-WILLIAMS, JOHN"},
                         {"clss", "HS"},
                         {"member", true},
                         {"city", "AMARILLO"},
                         {"st", "TX"}});
    folder.add("rider",
               {{"ridnum", 2}, {"fname", "AMY"}, {"lname", "ADAMS"}, {"fullname", "ADAMS, AMY"}, {"clss", "JH"}});
    // Number 1 ties the data together: this row, the score rows below and the state's xrodnum all
    // carry it, so a screen that looks up the chosen rodeo finds its entries.
    folder.add("rodeo", {{"rodnum", 1},
                         {"rname", "SPRING ROUNDUP"},
                         {"rcity", "AMARILLO"},
                         {"rdate", "2027-03-20"},
                         {"fstgo", true},
                         {"secgo", true},
                         {"shtgo", true},
                         {"avggo", true}});
    folder.add("pnames", {{"perfn", "SATURDAY AM"}});
    folder.add("ridclass", {{"ridclss", "HIGH SCHOOL"}});
    folder.add("titles", {{"position", "SECRETARY"}});
    // Enough team entries to fill a partner list past its height.
    for (int i = 0; i < 14; ++i)
        folder.add("scores", {{"scnum", i + 1},
                              {"rodnum", 1},
                              {"rname", "SPRING ROUNDUP"},
                              {"event", "TEAM ROPING"},
                              {"perfname", "SATURDAY AM"},
                              {"ridnum", 10 + i},
                              {"rider", QStringLiteral("ROPER NUMBER %1").arg(i)},
                              {"teampos", 1},
                              {"posdraw", i + 1}});

    // The score rows above run from scnum 1, ridnum 10 to scnum 14, ridnum 23, all at team
    // position 1 of the same event.
    Station st(folder.db);
    LookingInteraction ia;
    ia.look = look;
    // The interaction has to be in the context before open() below, because that is how the screen
    // gets run and looked at.
    st.ctx.interaction = &ia;
    app::registerAllScreens(st.registry, nullptr);
    // The variables a calling screen would normally have left behind. They point at rows added
    // above: rodeo 1, rider 1 and the TEAM ROPING event.
    st.state.set(vars::add_upd, mode);
    st.state.set(vars::xrodnum, 1);
    st.state.set(vars::xrodeo, 1);
    st.state.set(vars::xrider, 1);
    st.state.set(vars::xcid, "qvmain");
    st.state.set(vars::xevent, "TEAM ROPING");
    st.state.set(vars::xteampos, 1);
    st.state.set(vars::xridnum, 1);
    st.registry.open(name, st.ctx, nullptr);
    return ia.looked;
}

class EveryScreen : public ::testing::TestWithParam<QString> {};

TEST_P(EveryScreen, ReadsClearlyAtItsSize)
{
    // "rider4:A" splits into the screen "rider4" and the mode "A".
    const QString name = GetParam().section(':', 0, 0);
    const QString mode = GetParam().section(':', 1);
    QStringList faults;
    // Faults are gathered as text inside the callback, while the screen exists, and judged after
    // it has closed.
    const bool looked = lookAt(name, mode, [&faults, &name](ui::Screen& s) {
        faults = faultsOnEveryPage(s);
        if (kStatusLines.contains(name)) {
            // Looked up as a line edit, so a control of the right name but another type is
            // reported as missing too.
            auto* line = s.findChild<QLineEdit*>(kStatusLines.value(name));
            if (!line)
                faults << "no status line " + kStatusLines.value(name);
            else if (!ui::isStatusLine(line) || line->hasFrame() || line->palette().color(QPalette::Base).alpha() != 0)
                faults << describeControl(line) + ": the status line looks like a field";
        }
    });
    // Skipping ends the test here. Without it a screen that never opened would pass with its empty
    // fault list.
    if (!looked) GTEST_SKIP() << "the screen does not open on this data";
    EXPECT_TRUE(faults.isEmpty()) << name.toStdString() << ":\n  " << faults.join("\n  ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Registry, EveryScreen, ::testing::ValuesIn(screenNames()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             // Test names may not hold a colon, so "rider4:A" becomes "rider4_A".
                             // The mode stays in the name because names must be unique and rider4
                             // and rodeo4 run twice.
                             return info.param.section(':', 0, 0).toStdString() + "_" +
                                    info.param.section(':', 1).toStdString();
                         });

}  // namespace

namespace {

// A control is named by a shown label that is its buddy, or by its tooltip.
bool isNamed(ui::Screen& s, QWidget* w)
{
    if (!w->toolTip().isEmpty()) return true;
    // A label that is hidden, itself or through a parent, or that holds nothing but blanks tells
    // the user nothing and does not count.
    for (QLabel* l : s.findChildren<QLabel*>())
        if (l->buddy() == w && l->isVisible() && !l->text().trimmed().isEmpty()) return true;
    return false;
}

TEST(ControlNames, ControlsWithoutACaptionOfTheirOwnAreNamed)
{
    struct Case {
        const char* screen;
        const char* control;
        const char* choose;  // an option to click first, when the control shows only with it
    };
    const Case cases[] = {
        {"top14", "count", nullptr},    {"feerpt", "classList", "By Rodeo By Classification"},
        {"fees", "apcent", nullptr},    {"entcopy", "targets", nullptr},
        {"stcopy", "targets", nullptr}, {"rodeo4", "assocfee", nullptr},
    };
    for (const Case& c : cases) {
        const bool looked = lookAt(c.screen, "C", [&c](ui::Screen& s) {
            // Every button with this text is clicked. If none has it nothing happens, and the
            // visibility check below reports the control.
            if (c.choose) {
                for (QAbstractButton* b : s.findChildren<QAbstractButton*>())
                    if (b->text() == c.choose) click(b);
                settle();
            }
            auto* w = s.findChild<QWidget*>(c.control);
            // This assertion leaves the callback only: the failure is recorded, the screen still
            // closes in order and the remaining cases run.
            ASSERT_NE(w, nullptr) << c.screen << " " << c.control;
            EXPECT_TRUE(w->isVisible()) << c.screen << " " << c.control;
            EXPECT_TRUE(isNamed(s, w)) << c.screen << " " << c.control;
        });
        // These screens must open on the sample data, so one that does not is a failure here, not
        // a skip.
        EXPECT_TRUE(looked) << c.screen;
    }
}

TEST(ControlNames, TheRodeosAssociationFeeShowsItIsAPercentage)
{
    const bool looked = lookAt("rodeo4", "C", [](ui::Screen& s) {
        auto* unit = s.findChild<QLabel*>("assocfeeUnit");
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->text(), "%");
        EXPECT_TRUE(unit->isVisible());
        auto* field = s.findChild<QWidget*>("assocfee");
        ASSERT_NE(field, nullptr);
        // The field and its unit may sit in different parents, so both are mapped to the screen's
        // coordinates before they are compared.
        const QRect f(field->mapTo(&s, QPoint(0, 0)), field->size());
        const QRect u(unit->mapTo(&s, QPoint(0, 0)), unit->size());
        // Centres up to 3 pixels apart count as one line: 110 and 113 pass, 110 and 114 do not.
        EXPECT_LT(qAbs(u.center().y() - f.center().y()), 4) << "beside the field";
        // QRect::right() is the last pixel inside, so a field at x 100 and 50 wide gives 149, and
        // the sign may start there or further right.
        EXPECT_GE(u.left(), f.right());
    });
    EXPECT_TRUE(looked);
}

}  // namespace
