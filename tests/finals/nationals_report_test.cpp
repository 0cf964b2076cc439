/*
 * Checks the Nationals report from finals entries in scores to the printed pages, first through
 * the run object alone and then through its screen. A run's start counts the entries per event
 * into the xc50 to xc62 variables, copies them to natdata, and keeps the ranked best in natdata1
 * and the page tables. Its fill then builds one page at a time in the single freport record, and
 * finish ends the run. The screen tests add the typed figures, the order of previews, and what
 * happens when another process holds a table.
 */
#include <QProcess>
#include <QRadioButton>

#include "data/appvars.h"
#include "data/delivered.h"
#include "data/names.h"
#include "finals/nationals.h"
#include "finals/screens/nationalsreportscreen.h"
#include "finals/screens/register.h"
#include "reports/screens/output.h"
#include "reports/screens/register.h"
#include "reports/screens/reportsmenu.h"
#include "support/screenfixture.h"
#include "ui/maskededit.h"
#include "ui/optiongroup.h"
#include "ui/outputrow.h"
#include "ui/picbuttons.h"

using namespace testsupport;

namespace {

// Parsed to two decimals, so "31" and "31.00" compare as the same amount.
data::Fixed money(const char* s)
{
    return data::Fixed::parse(QString::fromLatin1(s), 2);
}

// Pairs the screen fixture with short helpers for seeding entries and members, and for running the
// report without its screen. The run shares the fixture's tables and state, so a test can read the
// counters and work tables after the helper returns.
class NationalsReport : public ::testing::Test, public ScreenDesk {
protected:
    NationalsReport()
    {
        finals::registerScreens(registry);
        data::deliverFiles(path());
    }
    // A finals entry whose total is `total`, all of it in its 1st go.
    void finals(const char* event, qint64 scnum, const char* total, qint64 ridnum = 0)
    {
        // The other five point fields are left unset, so the total the report works out equals
        // this one figure.
        add("scores", {{"scnum", scnum}, {"event", event}, {"finalrod", true}, {"ridnum", ridnum}, {"pts", total}});
    }
    void member(qint64 ridnum, const char* fname, const char* lname, const char* city = "", const char* grade = "")
    {
        add("rider", {{"ridnum", ridnum}, {"fname", fname}, {"lname", lname}, {"city", city}, {"grade", grade}});
    }
    // Runs only the counting and ranking step. The run is finished even when start is refused, and
    // the rows it built stay in natdata, natdata1 and the page tables for the test to query.
    data::Outcome start(finals::Level level)
    {
        finals::NationalsRun run(db, tables, state, level);
        data::Outcome o = run.start();
        run.finish();
        return o;
    }
    // The freport record of page `i` of a run of `level`.
    data::Record page(finals::Level level, int i)
    {
        // Pages count from 0 here, so page(level, 1) is the one titled Page 2.
        finals::NationalsRun run(db, tables, state, level);
        // EXPECT is used because a gtest ASSERT returns without a value and would not compile in a
        // function that returns a record.
        EXPECT_TRUE(run.start().ok());
        data::Record rec;
        EXPECT_TRUE(run.fill(i, &rec).ok());
        run.finish();
        return rec;
    }
    // Entry numbers of one event's kept rows, best first. Entries cut from the ranking are not in
    // natdata1 and so are missing from the list.
    QList<qint64> ranked(const char* event)
    {
        QList<qint64> l;
        for (const auto& r : data::Table(db, tbl::natdata1).select("event=?", {event}, "rank"))
            l << r.integer(fields::natdata1::scnum);
        return l;
    }
    // The titles of the previews shown so far, and their pages' lines.
    QStringList previewTitles() const
    {
        QStringList t;
        for (const auto& d : ia.previews()) t << d->title();
        return t;
    }
    QStringList previewLines(int i) const
    {
        // A preview that is not a page document gives an empty list, so a later contains check
        // fails instead of crashing. The index itself must be in range.
        auto* doc = dynamic_cast<const reports::PageDocument*>(ia.previews().at(i).get());
        return doc ? doc->model().lines() : QStringList();
    }
};

// Builds the expected titles in order. Page names are text, not numbers, because the junior high
// set has a "5b".
QStringList pageTitles(const char* level, const QStringList& pages)
{
    QStringList t;
    for (const QString& p : pages) t << QStringLiteral("Nationals Report - %1 Page %2").arg(level, p);
    return t;
}

}  // namespace

TEST_F(NationalsReport, HighSchoolCountsRanksAndCutsEachEvent)
{
    // 95.00 = 20 + 18 + 15 + 22 + 10 + 10 over the six point fields.
    add("scores", {{"scnum", 1},
                   {"event", "BARREL RACING"},
                   {"finalrod", true},
                   {"ridnum", 7},
                   {"pts", "20"},
                   {"pts1", "18"},
                   {"pts2", "15"},
                   {"ptsavg", "22"},
                   {"spts", "10"},
                   {"ptsbonus", "10"}});
    // With the 95.00 above, these make seven clear places and leave only the eighth to be settled
    // between the two entries of 20.
    const char* totals[] = {"90", "88.50", "80", "75", "70", "65"};
    for (int i = 0; i < 6; ++i) finals("BARREL RACING", 10 + i, totals[i]);
    // 502 is stored before 501 on purpose: ranking ties by stored order would keep the wrong one.
    finals("BARREL RACING", 502, "20");
    finals("BARREL RACING", 501, "20");
    // Trailing blanks do not make it another event: this row is one of the 11 counted, though its
    // total of 10 is too low to be kept.
    finals("BARREL RACING  ", 20, "10");
    finals("BARREL RACING", 21, "5");
    // With 99 points this would rank first if case were ignored. It is still copied to natdata,
    // but matches no event of the level.
    finals("barrel racing", 30, "99");
    // Not a finals entry, so it must not even reach natdata, however high its points.
    add("scores", {{"scnum", 40}, {"event", "BARREL RACING"}, {"finalrod", false}, {"pts", "99"}});
    finals("SADDLE BRONC RIDING", 50, "12");
    // Totals run from 40 for entry 100 down to 21 for entry 119. The temporary byte array lives
    // until the call ends, so the pointer passed is valid throughout it.
    for (int i = 0; i < 20; ++i) finals("TEAM ROPING", 100 + i, QByteArray::number(40 - i).constData());
    member(7, "MARYJOSEPHIN", "VANDERWOUDEBERG", " ABILENE ", "11");
    ASSERT_TRUE(db.exec("UPDATE sysinfo SET rstate='XY'"));

    ASSERT_TRUE(start(finals::Level::HighSchool).ok());
    // One seven-field row, six totals, two ties, the padded name and the 5 make 11. The counter
    // takes in every matching entry, including those the ranking later cuts.
    EXPECT_EQ(state.integer(vars::xc(50)), 11) << "the lower-case row counts nowhere";
    EXPECT_EQ(state.integer(vars::xc(57)), 1);
    EXPECT_EQ(state.integer(vars::xc(59)), 20);
    EXPECT_EQ(state.integer(vars::xc(51)), 0);
    EXPECT_EQ(state.str(vars::xc(29)), "XY");
    EXPECT_EQ(state.str(vars::xc(30)), "") << "no states row for the code";

    // 11 barrel entries, the lower-case one, one saddle bronc and 20 team ropers make 33.
    EXPECT_EQ(count("natdata"), 33) << "every finals entry, ordinary rodeos left out";
    EXPECT_EQ(ranked("BARREL RACING"), (QList<qint64>{1, 10, 11, 12, 13, 14, 15, 501}))
        << "equal totals rank by entry number; the ninth and later are cut";
    EXPECT_EQ(count("natdata1", "scnum=30"), 0) << "order 0 is dropped";
    // Team roping keeps 16 where barrel racing keeps 8.
    EXPECT_EQ(count("natdata1", "event='TEAM ROPING'"), 16);
    ASSERT_TRUE(data::Table(db, tbl::natdata1).first("event='TEAM ROPING'", {}, "rank DESC"));
    // The sixteenth of the totals 40, 39, 38 and so on is 25, which is entry 115.
    EXPECT_EQ(
        data::Table(db, tbl::natdata1).first("event='TEAM ROPING'", {}, "rank DESC")->integer(fields::natdata1::scnum),
        115);
    const auto saddle = data::Table(db, tbl::natdata1).first("scnum=50");
    ASSERT_TRUE(saddle);
    // The order number follows the counters: xc50 belongs to order 1, so xc57 belongs to order 8.
    EXPECT_EQ(saddle->integer(fields::natdata1::ord), 8);
    EXPECT_EQ(saddle->integer(fields::natdata1::rank), 1);

    const auto best = data::Table(db, tbl::natdata1).first("scnum=1");
    ASSERT_TRUE(best);
    EXPECT_EQ(best->fixed(fields::natdata1::totpts), money("95.00"));
    // The two names joined by a blank make 28 characters, and the field keeps the first 26.
    EXPECT_EQ(best->text(fields::natdata1::finname), "MARYJOSEPHIN VANDERWOUDEBE");
    // The member's city was stored with a blank on each side; the copy is trimmed.
    EXPECT_EQ(best->text(fields::natdata1::city), "ABILENE");
    EXPECT_EQ(best->text(fields::natdata1::ridgrade), "11");
    ASSERT_TRUE(data::Table(db, tbl::natdata1).first("scnum=10"));
    EXPECT_EQ(data::Table(db, tbl::natdata1).first("scnum=10")->text(fields::natdata1::finname), "")
        << "no member: blank";
    // The level's page tables hold their orders' ranked rows.
    EXPECT_EQ(count("page1"), 8);
    EXPECT_EQ(count("page4"), 1);
    EXPECT_EQ(count("page5"), 16);
}

// A page has 24 slots in blocks of eight, here goats from 1, poles from 9 and breakaway from 17. A
// block with fewer rows leaves its remaining slots blank and does not pull the next block up.
TEST_F(NationalsReport, EachBlockFillsFromItsFirstSlotInRankOrder)
{
    for (int i = 0; i < 3; ++i) finals("GOAT TYING", 1 + i, QByteArray::number(30 - i).constData());
    // Stored worst first, from 50 to 59, so slot order cannot come from stored order. Only the
    // last and best entry has a member number, which lets its name be looked for in slot 9.
    for (int i = 0; i < 10; ++i) finals("POLE BENDING", 10 + i, QByteArray::number(50 + i).constData(), i == 9 ? 9 : 0);
    // Six different figures, so that a field filled from the wrong source shows up. They add up to
    // 21, below the other goats' 30, 29 and 28, which puts this row fourth.
    add("scores", {{"scnum", 99},
                   {"event", "GOAT TYING"},
                   {"finalrod", true},
                   {"ridnum", 8},
                   {"pts", "1"},
                   {"pts1", "2"},
                   {"pts2", "3"},
                   {"ptsavg", "4"},
                   {"spts", "5"},
                   {"ptsbonus", "6"}});
    member(9, "AMY", "DOE", "ODESSA", "10");
    member(8, "KIM", "ROE", "ALPINE", "9");

    const data::Record p = page(finals::Level::HighSchool, 1);
    // The best goat entry has no member, so its name is blank while its total still prints.
    EXPECT_EQ(p.text(fields::freport::name1), "");
    EXPECT_EQ(p.fixed(fields::freport::tot1), money("30.00"));
    EXPECT_EQ(p.fixed(fields::freport::tot3), money("28.00"));
    // Slot 4 holds the fourth goat row, with every field its own.
    EXPECT_EQ(p.text(fields::freport::name4), "KIM ROE");
    EXPECT_EQ(p.text(fields::freport::city4), "ALPINE");
    EXPECT_EQ(p.text(fields::freport::grade4), "9");
    EXPECT_EQ(p.fixed(fields::freport::go14), money("1"));
    EXPECT_EQ(p.fixed(fields::freport::go24), money("2"));
    EXPECT_EQ(p.fixed(fields::freport::sgo4), money("3"));
    EXPECT_EQ(p.fixed(fields::freport::avg4), money("4"));
    EXPECT_EQ(p.fixed(fields::freport::spts4), money("5"));
    EXPECT_EQ(p.fixed(fields::freport::bon4), money("6"));
    EXPECT_EQ(p.fixed(fields::freport::tot4), money("21"));
    EXPECT_TRUE(p.text(fields::freport::name5).isEmpty());
    EXPECT_TRUE(p.fixed(fields::freport::tot5).isZero());
    // The eight best poles from slot 9, the best first; no breakaway: 17 on stay blank.
    EXPECT_EQ(p.text(fields::freport::name9), "AMY DOE");
    EXPECT_EQ(p.fixed(fields::freport::tot9), money("59.00"));
    // Ten entries from 59 down leave 52 as the eighth, and 51 and 50 are dropped.
    EXPECT_EQ(p.fixed(fields::freport::tot16), money("52.00"));
    EXPECT_EQ(p.fixed(fields::freport::tot17), money("0.00"));
    EXPECT_EQ(p.text(fields::freport::name17), "");
    // freport holds exactly that record.
    const QList<data::Record> stored = rows("freport");
    // One record only: the page buffer is refilled for each page and does not grow.
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].fixed(fields::freport::tot9), money("59.00"));
    EXPECT_TRUE(stored[0].fixed(fields::freport::tot4).isZero() == false);
}

// Some events are spelled differently at the two levels, so an entry may count at one and not at
// the other. Running both levels over the same folder also shows that the second run clears the
// work tables and counters of the first.
TEST_F(NationalsReport, JuniorHighHasItsOwnNamesAndLeavesNothingForHighSchool)
{
    finals("CALFROPING", 1, "30");
    finals("CALFROPING", 2, "31");
    for (int i = 0; i < 9; ++i) finals("CHUTE DOGGING", 10 + i, QByteArray::number(20 + i).constData());
    finals("BOYS BREAKAWAY", 30, "7");
    // The high school spelling. Its 50 would take slot 1 of the junior high page if it were
    // accepted there.
    finals("CALF ROPING", 40, "50");

    const data::Record p = page(finals::Level::JuniorHigh, 2);
    EXPECT_EQ(state.integer(vars::xc(54)), 2);
    EXPECT_EQ(state.integer(vars::xc(55)), 9);
    EXPECT_EQ(state.integer(vars::xc(56)), 1);
    EXPECT_EQ(p.fixed(fields::freport::tot1), money("31"));
    EXPECT_EQ(p.fixed(fields::freport::tot2), money("30"));
    EXPECT_TRUE(p.fixed(fields::freport::tot3).isZero());
    EXPECT_EQ(p.fixed(fields::freport::tot9), money("28"));
    // Totals of 20 to 28 are nine entries. The best eight fill slots 9 to 16, ending at 21.
    EXPECT_EQ(p.fixed(fields::freport::tot16), money("21")) << "the ninth chute dogger is cut";
    EXPECT_EQ(p.fixed(fields::freport::tot17), money("7"));
    EXPECT_TRUE(p.fixed(fields::freport::tot18).isZero());
    EXPECT_EQ(count("page5b"), 0);

    // High school: "CALFROPING" is no event of its own, "CALF ROPING" is.
    const data::Record h = page(finals::Level::HighSchool, 2);
    EXPECT_EQ(state.integer(vars::xc(54)), 1);
    EXPECT_EQ(state.integer(vars::xc(55)), 0);
    EXPECT_EQ(h.fixed(fields::freport::tot1), money("50"));
    // The junior high run filled slots 2, 9 to 16 and 17, so any figure left in the buffer would
    // show here.
    for (int slot = 2; slot <= 24; ++slot) EXPECT_TRUE(h.fixed(QStringLiteral("tot%1").arg(slot)).isZero()) << slot;
    EXPECT_EQ(count("page3"), 1);
}

TEST_F(NationalsReport, ScreenStartsFromTheStoredFiguresAndShowsEveryPageInTurn)
{
    // Written as raw stored values, in hundredths: 5000 is read back as 50.00. The total 35000 is
    // 10000 and five times 5000.
    ASSERT_TRUE(
        db.exec("UPDATE sysinfo SET fspts=10000, f1go=5000, f2go=5000, fsgo=5000, fago=5000, fbpts=5000, "
                "ftpts=35000, rstate='TX'"));
    finals("BARREL RACING", 1, "40", 3);
    member(3, "JANE", "SMITH", "ABILENE", "12");
    tables.useShared(tbl::scores);
    runAs<finals::NationalsReportScreen>("natrpt", [&](finals::NationalsReportScreen& s) {
        EXPECT_EQ(s.windowTitle(), "Nationals Report Data");
        EXPECT_FALSE(s.closable());
        EXPECT_EQ(s.helpPolicy(), ui::HelpPolicy::None);
        EXPECT_TRUE(tables.held().isEmpty()) << "opening closes all tables";
        // Blank text variables hold spaces to their full width, 36 here and 25 below, and not an
        // empty string.
        EXPECT_EQ(state.str(vars::xc(1)), QString(36, ' '));
        EXPECT_EQ(state.str(vars::xc(10)), QString(25, ' '));
        EXPECT_EQ(state.value(vars::xc(25)).value<data::Fixed>(), money("50.00"));
        EXPECT_EQ(state.value(vars::xc(26)).value<data::Fixed>(), money("350.00"));
        // The variable counts the level choice from 1, while the option group counts its buttons
        // from 0.
        EXPECT_EQ(state.integer(vars::xchoice), 1);
        EXPECT_EQ(s.pointsBox(6)->focusPolicy() & Qt::TabFocus, 0) << "Tab passes the total by";
        EXPECT_TRUE(s.pointsBox(6)->isReadOnly());

        replaceText(s.nameBox(0), "ann lee");
        // The text is turned to capitals and reaches the variable. Trimming removes the padding to
        // full width.
        EXPECT_EQ(state.str(vars::xc(1)).trimmed(), "ANN LEE");
        typeAndLeave(s.cityBox(0), "abilene");
        typeAndLeave(s.pointsBox(5), "25.00");
        // The last figure drops from 50.00 to 25.00, so 350.00 becomes 325.00.
        EXPECT_EQ(state.value(vars::xc(26)).value<data::Fixed>(), money("325.00")) << "the total follows at once";
        EXPECT_EQ(s.pointsBox(6)->value(), money("325.00"));

        click(s.outputs()->button(ui::OutScreen));
        EXPECT_EQ(previewTitles(), pageTitles("High School", {"1", "2", "3", "4", "5", "6"}));
        const QString page1 = previewLines(0).join('\n');
        EXPECT_TRUE(page1.contains("ANN LEE")) << page1.toStdString();
        EXPECT_TRUE(page1.contains("HIGH SCHOOL NATIONAL FINALS QUALIFIERS - Texas (TX)")) << page1.toStdString();
        EXPECT_TRUE(page1.contains("BARREL RACING  (1 entries)"));
        EXPECT_TRUE(page1.contains("JANE SMITH ABILENE 12")) << page1.toStdString();
        EXPECT_TRUE(page1.contains("Total 325.00"));
        EXPECT_TRUE(tables.held().isEmpty()) << "the run ends with every table closed";

        click(s.level()->option(1));
        EXPECT_EQ(state.integer(vars::xchoice), 2);
        click(s.outputs()->button(ui::OutPrinter));
        // Previews pile up over the whole test, so the six high school ones are skipped. Junior
        // high has seven pages, with 5b before 5.
        EXPECT_EQ(previewTitles().mid(6), pageTitles("Junior High", {"1", "2", "3", "4", "5b", "5", "6"}))
            << "the printer shows the preview as well";
        click(s.outputs()->button(ui::OutExit));
    });
    EXPECT_FALSE(registry.isRunning("natrpt"));
    ASSERT_TRUE(data::Table(db, tbl::sysinfo).first());
    // The 25.00 typed above lived only in the variables, so the stored figure is unchanged.
    EXPECT_EQ(data::Table(db, tbl::sysinfo).first()->fixed(fields::sysinfo::fbpts), money("50.00"))
        << "nothing written back";
    // A second opening reads the stored figures again and forgets the typed name, the changed
    // points and the junior high choice.
    runAs<finals::NationalsReportScreen>("natrpt", [&](finals::NationalsReportScreen& s) {
        EXPECT_EQ(s.pointsBox(5)->value(), money("50.00"));
        EXPECT_EQ(state.value(vars::xc(26)).value<data::Fixed>(), money("350.00"));
        EXPECT_EQ(s.nameBox(0)->text(), QString(36, ' '));
        EXPECT_EQ(s.level()->choice(), 0);
    });
}

// Six times 999.99 is 5999.94, one digit wider than any single box, and it must not be cut on the
// screen or the page, where it gains a thousands comma.
TEST_F(NationalsReport, TotalOfSixFullFiguresShowsWhole)
{
    runAs<finals::NationalsReportScreen>("natrpt", [&](finals::NationalsReportScreen& s) {
        for (int i = 0; i < 6; ++i) typeAndLeave(s.pointsBox(i), "999.99");
        EXPECT_EQ(state.value(vars::xc(26)).value<data::Fixed>(), money("5999.94"));
        EXPECT_EQ(s.pointsBox(6)->value(), money("5999.94"));
        click(s.outputs()->button(ui::OutScreen));
        // The count is asserted first because the preview is then read by index.
        ASSERT_EQ(ia.previews().size(), 6);
        EXPECT_TRUE(previewLines(0).join('\n').contains("Total 5,999.94"));
        click(s.outputs()->button(ui::OutExit));
    });
}

TEST_F(NationalsReport, NoFinalsEntryStillShowsEveryPageBlank)
{
    finals("BARREL RACING", 1, "40");
    // The entry stays in scores but no longer counts as a finals one, so the run has rows to read
    // and none to take.
    ASSERT_TRUE(db.exec("UPDATE scores SET finalrod=0"));
    runAs<finals::NationalsReportScreen>("natrpt", [&](finals::NationalsReportScreen& s) {
        click(s.outputs()->button(ui::OutScreen));
        ASSERT_EQ(ia.previews().size(), 6);
        for (int i = 0; i < 6; ++i) {
            const QString lines = previewLines(i).join('\n');
            EXPECT_TRUE(lines.contains("(0 entries)")) << i;
            EXPECT_FALSE(lines.contains("\n1 ")) << "no place is printed on a blank slot: " << lines.toStdString();
        }
        click(s.outputs()->button(ui::OutExit));
    });
    // The counters must be set to 0 even for events with no entry, since the pages print them.
    for (int i = 50; i <= 62; ++i) EXPECT_EQ(state.integer(QStringLiteral("xc%1").arg(i)), 0) << i;
    const data::Record last = rows("freport").value(0);
    // Taking the first of an empty list gives a default record, so this check is what proves that
    // one was stored.
    ASSERT_FALSE(last.isNull());
    for (int slot = 1; slot <= 24; ++slot) EXPECT_TRUE(last.text(QStringLiteral("name%1").arg(slot)).isEmpty());
}

// The tables a run needs are secured before any work table is emptied, so a refusal leaves the
// results of the previous run in place.
TEST_F(NationalsReport, PageBufferHeldByAnotherStationStopsTheRunBeforeAnyPage)
{
    finals("BARREL RACING", 1, "40");
    // A marker left as if by an earlier run. Rebuilding natdata would remove it.
    add("natdata", {{"scnum", 77}});
    QProcess holder;
    holder.start(RD_WORKER, {"hold-shared", path(), "freport", "20000"});
    ASSERT_TRUE(holder.waitForReadyRead(20000));
    // Waiting for this word makes sure that the other process has the table before the button is
    // clicked.
    ASSERT_EQ(holder.readLine().trimmed(), "held");
    ia.answerMessage(ui::Button::Ok, data::dataInUseMessage());
    runAs<finals::NationalsReportScreen>("natrpt", [&](finals::NationalsReportScreen& s) {
        click(s.outputs()->button(ui::OutScreen));
        // The screen stays open after the refusal and still has to be left by its own button.
        click(s.outputs()->button(ui::OutExit));
    });
    holder.kill();
    holder.waitForFinished();
    EXPECT_TRUE(ia.previews().isEmpty());
    EXPECT_EQ(rows("natdata").value(0).integer(fields::natdata::scnum), 77) << "nothing rebuilt";
    EXPECT_TRUE(tables.held().isEmpty());
}

TEST_F(NationalsReport, ReportsMenuOpensTheScreen)
{
    // The fixture registers only the finals screens, and the menu comes from the reports set.
    reports::registerScreens(registry);
    bool opened = false;
    ia.onScreen("natrpt", [&](ui::Screen& s) {
        opened = dynamic_cast<finals::NationalsReportScreen*>(&s) != nullptr;
        // The opened screen must be closed here, so that the menu gets control back and its exit
        // button can be pressed.
        s.closeScreen();
    });
    runAs<reports::ReportsMenu>("reports", [&](reports::ReportsMenu& m) {
        press(m, "Nationals Report");
        press(m, "Exit Reports");
    });
    EXPECT_TRUE(opened);
}
