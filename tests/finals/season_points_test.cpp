/*
 * Checks how ordinary rodeo results become season points on a member's finals entries, both
 * through the calculation screen and by calling finals::addSeasonPoints directly. The fixture's
 * constructor fills a fresh set of rodeos and entries before each test, and the tests read the
 * points back from the scores table rather than from the screen. A run also leaves its sorted
 * entries in oscores and its sums in oscores1, which some tests inspect afterwards. The screen
 * takes the rodeo count from the copy in state, so a test must refresh that copy before it runs
 * the screen.
 */
#include <QLabel>
#include <QProcess>

#include "data/appvars.h"
#include "data/names.h"
#include "data/settings.h"
#include "finals/screens/register.h"
#include "finals/screens/seasonpointsscreen.h"
#include "finals/seasonpoints.h"
#include "settings/screens/settingsregister.h"
#include "support/screenfixture.h"
#include "ui/listscreen.h"
#include "ui/picbuttons.h"

using namespace testsupport;

namespace {

data::Fixed money(const char* text)
{
    return data::Fixed::parse(QString::fromLatin1(text), 2);
}

// Member 101 in GOAT TYING at ordinary rodeos (10, 8, 8, 6, 4 first-go points;
// big 2nd-go, short-go and average points at one), finals entries F1 (stored
// first, 99.00 left from an old run) and F2; member 102 with only 0.00 results
// and finals entry F3; member 103 in BARREL RACING with no finals entry there.
class SeasonPoints : public ::testing::Test, public ScreenDesk {
protected:
    SeasonPoints()
    {
        finals::registerScreens(registry);
        settings::registerSettingsScreens(registry);
        add("rodeo", {{"rodnum", 1}, {"rname", "SPRING"}, {"rdate", "2012-04-01"}});
        add("rodeo", {{"rodnum", 9}, {"rname", "STATE FINALS"}, {"rdate", "2012-06-10"}, {"finalrod", true}});
        // The finals rodeo is stored between two ordinary ones, so the single grid row expected
        // later shows that the screen filters rather than takes the first or last.
        add("rodeo", {{"rodnum", 2}, {"rname", "SUMMER"}, {"rdate", "2012-05-01"}});
        // The points are stored unsorted, so the best-first order expected in oscores has to come
        // from the calculation.
        for (const char* pts : {"8.00", "10.00", "4.00", "6.00", "8.00"}) entry(101, "GOAT TYING", pts, false);
        // Plain SQL sees amounts as hundredths: pts=400 is the 4.00 entry, which gets 20.00, 15.00
        // and 12.00 in its other fields. If those counted, the entry would rank among the best and
        // 32.00 would not come out.
        EXPECT_TRUE(db.exec("UPDATE scores SET pts1=2000, pts2=1500, ptsavg=1200 WHERE pts=400"));
        // The old 99.00 tells replacing from adding: a run must leave 32.00 here, not 131.00.
        f1 = entry(101, "GOAT TYING", "0.00", true, "99.00");
        f2 = entry(101, "GOAT TYING", "0.00", true);
        entry(102, "GOAT TYING", "0.00", false);
        entry(102, "GOAT TYING", "0.00", false);
        f3 = entry(102, "GOAT TYING", "0.00", true);
        entry(103, "BARREL RACING", "7.00", false);
    }

    qint64 entry(int ridnum, const char* event, const char* pts, bool finals, const char* spts = "0.00")
    {
        return add("scores", {{"ridnum", ridnum},
                              {"event", event},
                              {"pts", QVariant::fromValue(money(pts))},
                              {"spts", QVariant::fromValue(money(spts))},
                              {"finalrod", finals}})
            .id();
    }
    // Reads the row afresh on each call, so it shows what is stored now. The id must belong to an
    // existing row, as the result is dereferenced at once.
    data::Fixed spts(qint64 id) { return data::Table(db, tbl::scores).byId(id)->fixed(fields::scores::spts); }
    // Hands the count straight to the calculation, past both the stored setting and its copy in
    // state.
    data::Outcome calc(qint64 numrod) { return finals::addSeasonPoints(db, tables, numrod); }
    // Writes the setting and then reloads the copies in state; the write alone would leave the
    // screen working with the old count.
    void setRodeoCount(qint64 n)
    {
        data::Settings s(db);
        ASSERT_TRUE(s.writeField("numrod", n));
        state.loadSettingsCopies(*s.read());
    }

    qint64 f1 = 0, f2 = 0, f3 = 0;
};

TEST_F(SeasonPoints, RodeoCountRaisedOnTheSettingsScreenSumsTheBestFirstGoResults)
{
    setRodeoCount(4);
    run("utfile", [&](ui::Screen& s) {
        typeAndLeave(child(s, "numrod"), "5");
        click(child(s, "Exit (saved)"));
    });
    ASSERT_EQ(state.integer(vars::xnumrod), 5);

    runAs<finals::SeasonPointsScreen>("calcseason", [&](finals::SeasonPointsScreen& s) {
        EXPECT_EQ(s.windowTitle(), "Season Points Calculation");
        EXPECT_FALSE(s.closable());
        EXPECT_EQ(s.helpPolicy(), ui::HelpPolicy::None);
        EXPECT_EQ(child<QLabel>(s, "reminder")->text(),
                  "REMEMBER TO INCREASE THE RODEO COUNT BY 1 BEFORE YOU PROCESS...");
        ui::RecordGrid* rodeos = s.rodeos();
        ASSERT_EQ(rodeos->model()->rowCount(), 1) << "finals rodeos only";
        EXPECT_EQ(rodeos->model()->index(0, 1).data().toString(), "STATE FINALS");
        EXPECT_EQ(rodeos->model()->index(0, 2).data().toString(), "06/10/2012");
        ui::SmButt* add = s.button("Add Season Points");
        ASSERT_NE(add, nullptr);
        EXPECT_EQ(add->fontSize(), 10);
        EXPECT_FALSE(add->fontBold());

        // The second pass starts from the points of the first and must give 32.00 again, not
        // 64.00. Clearing the recorded calls lets each pass expect exactly one timed message.
        for (int pass = 0; pass < 2; ++pass) {
            SCOPED_TRACE(pass);
            ia.clearCalls();
            click(add);
            EXPECT_TRUE(s.isVisible()) << "the screen stays open";
            EXPECT_EQ(spts(f1), money("32.00")) << "10 + 8 + 8 + 6";
            EXPECT_EQ(spts(f2), money("0.00")) << "only the first finals entry of the event";
            EXPECT_EQ(spts(f3), money("0.00")) << "a sum of 0 gives nothing";
            const auto timed = ia.callsOf("timed");
            ASSERT_EQ(timed.size(), 1);
            EXPECT_EQ(timed[0].text, "Process Complete..");
            EXPECT_EQ(timed[0].seconds, 2);
            EXPECT_TRUE(timed[0].bellFirst);
            EXPECT_TRUE(tables.held().isEmpty()) << tables.held().join(",").toStdString();
        }

        // The stored count alone changes nothing: the copy is refreshed by "Exit (saved)".
        data::Settings(db).writeField("numrod", 6);
        // A run that read the stored 6 would take five results and give 36.00; 32.00 shows that
        // the copy, still 5, was used.
        click(add);
        EXPECT_EQ(spts(f1), money("32.00"));
        click(s.button("Cancel"));
        EXPECT_FALSE(s.isVisible());
    });

    // The work tables: every ordinary entry best first, and one sum per member and event.
    const QList<data::Record> all = rows("oscores");
    // Five entries of member 101, two of 102 and one of 103; the three finals entries are left
    // out.
    ASSERT_EQ(all.size(), 8);
    EXPECT_EQ(all.first().fixed(fields::oscores::pts), money("10.00"));
    EXPECT_EQ(all.last().fixed(fields::oscores::pts), money("0.00"));
    const QList<data::Record> sums = rows("oscores1");
    ASSERT_EQ(sums.size(), 2) << "member 102's sum of 0 is dropped";
    EXPECT_EQ(sums[0].integer(fields::oscores1::ridnum), 101);
    EXPECT_EQ(sums[0].integer(fields::oscores1::knt), 4);
    EXPECT_EQ(sums[0].fixed(fields::oscores1::totpts), money("32.00"));
    EXPECT_EQ(sums[0].fixed(fields::oscores1::pts), money("10.00")) << "the best entry's fields";
    // Member 103 has a sum although no finals entry can receive it: sums are built before anything
    // is matched to the finals.
    EXPECT_EQ(sums[1].integer(fields::oscores1::ridnum), 103);
    EXPECT_EQ(sums[1].fixed(fields::oscores1::totpts), money("7.00"));
}

// One result fewer than the count is taken, with at least one and at most as many as exist: 3
// gives 10 + 8 = 18.00, 6 gives 36.00, 99 finds only five results and stays at 36.00, and -3 still
// takes the best one.
TEST_F(SeasonPoints, ResultsCountedFollowTheRodeoCount)
{
    const struct {
        qint64 numrod;
        const char* f1;
    } cases[] = {{-3, "10.00"}, {0, "10.00"}, {1, "10.00"}, {2, "10.00"},
                 {3, "18.00"},  {5, "32.00"}, {6, "36.00"}, {99, "36.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.numrod);
        const data::Outcome r = calc(c.numrod);
        ASSERT_TRUE(r.ok()) << r.message.toStdString();
        EXPECT_EQ(spts(f1), money(c.f1));
        EXPECT_EQ(spts(f2), money("0.00"));
    }
}

TEST_F(SeasonPoints, AnEqualEventNameWinsOverALongerOneThatBeginsWithIt)
{
    // The two rounds swap the order in which the short and the full name are stored, so 9.00
    // cannot come from whichever row is met first or last.
    for (bool shortFirst : {true, false}) {
        SCOPED_TRACE(shortFirst);
        ASSERT_TRUE(db.exec("DELETE FROM scores WHERE ridnum=104"));
        const qint64 fin = entry(104, "BREAKAWAY ROPING", "0.00", true);
        entry(104, shortFirst ? "BREAKAWAY" : "BREAKAWAY ROPING", shortFirst ? "5.00" : "9.00", false);
        entry(104, shortFirst ? "BREAKAWAY ROPING" : "BREAKAWAY", shortFirst ? "9.00" : "5.00", false);
        ASSERT_TRUE(calc(5).ok());
        EXPECT_EQ(spts(fin), money("9.00"));
    }
    // With no equal name the prefix rule still reaches it; a finals event that the
    // member's own season event names exactly stays for that event.
    ASSERT_TRUE(db.exec("DELETE FROM scores WHERE ridnum=104 AND event='BREAKAWAY ROPING' AND finalrod=0"));
    // Only BREAKAWAY with 5.00 is left, and BREAKAWAY ROPING begins with that name, so the finals
    // entry gets 5.00.
    ASSERT_TRUE(calc(5).ok());
    ASSERT_TRUE(data::Table(db, tbl::scores).first("ridnum=104 AND finalrod<>0"));
    EXPECT_EQ(spts(data::Table(db, tbl::scores).first("ridnum=104 AND finalrod<>0")->id()), money("5.00"));

    ASSERT_TRUE(db.exec("DELETE FROM scores WHERE ridnum=104"));
    const qint64 roping = entry(104, "BREAKAWAY ROPING", "0.00", true);
    entry(104, "BREAKAWAY ROPING", "0.00", false);
    entry(104, "BREAKAWAY", "5.00", false);
    ASSERT_TRUE(calc(5).ok());
    EXPECT_EQ(spts(roping), money("0.00")) << "the member's roping results are 0, breakaway points stay out";
}

TEST_F(SeasonPoints, ASeasonEntryOfAnotherCaseOrMemberGivesNothing)
{
    const qint64 lower = entry(105, "goat tying", "0.00", true);
    entry(105, "GOAT TYING", "6.00", false);
    const qint64 other = entry(106, "GOAT TYING", "0.00", true);
    ASSERT_TRUE(calc(5).ok());
    EXPECT_EQ(spts(lower), money("0.00"));
    EXPECT_EQ(spts(other), money("0.00"));
    // The usual result on f1 proves that the run did its work, so the zeros above are not those of
    // a run that stopped early.
    EXPECT_EQ(spts(f1), money("32.00"));
}

TEST_F(SeasonPoints, AFailedWriteLeavesEverySeasonPointAsItWas)
{
    ASSERT_TRUE(calc(5).ok());
    const int sumsBefore = count("oscores1");
    // Other runs leave f2 at 0.00, so 12.34 surviving shows that the clearing step was undone as
    // well.
    ASSERT_TRUE(db.exec("UPDATE scores SET spts=1234 WHERE id=?", {f2}));
    // The trigger fires only for 10.00 (1000 hundredths), so writes of 0.00 pass and the failure
    // strikes partway through. In SQLite, ABORT undoes just the failing statement; earlier ones
    // stay unless the transaction is rolled back.
    ASSERT_TRUE(
        db.exec("CREATE TRIGGER refuse BEFORE UPDATE OF spts ON scores WHEN NEW.spts=1000 "
                "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END"));

    setRodeoCount(2);  // one result: 10.00, which the trigger refuses
    runAs<finals::SeasonPointsScreen>("calcseason", [&](finals::SeasonPointsScreen& s) {
        ia.answerMessage(ui::Button::Ok, "could not be stored");
        click(s.button("Add Season Points"));
        EXPECT_TRUE(s.isVisible());
    });
    EXPECT_TRUE(ia.timedTexts().isEmpty());
    EXPECT_EQ(ia.callsOf("message")[0].icon, ui::Icon::Stop);
    EXPECT_EQ(spts(f1), money("32.00"));
    EXPECT_EQ(spts(f2), money("12.34")) << "not cleared either";
    // The work tables must also be back at the first run's state: with one result counted, the sum
    // would read 10.00 instead of 32.00.
    EXPECT_EQ(count("oscores1"), sumsBefore);
    EXPECT_EQ(rows("oscores1")[0].fixed(fields::oscores1::totpts), money("32.00"));
}

// A shared hold elsewhere is enough to block either work table, while the scores case uses an
// exclusive hold.
TEST_F(SeasonPoints, AWorkTableOrTheEntriesHeldElsewhereRefuseTheRun)
{
    const struct {
        const char* table;
        const char* mode;
    } cases[] = {{"oscores1", "hold-shared"}, {"oscores", "hold-shared"}, {"scores", "hold-exclusive"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        QProcess holder;
        holder.start(RD_WORKER, {c.mode, path(), c.table, "20000"});
        // The other process reports "held" once it has the table; calling calc before that line
        // arrives could run without any conflict.
        ASSERT_TRUE(holder.waitForReadyRead(20000));
        ASSERT_EQ(holder.readLine().trimmed(), "held");
        const data::Outcome r = calc(5);
        EXPECT_TRUE(r.isRefused());
        EXPECT_EQ(r.message, data::dataInUseMessage());
        EXPECT_EQ(spts(f1), money("99.00"));
        EXPECT_EQ(count("oscores"), 0);
        EXPECT_TRUE(tables.held().isEmpty());
        // The holder must be gone before the next round, or its hold would cause that round's
        // refusal in place of the table being tested.
        holder.kill();
        holder.waitForFinished();
    }
}

}  // namespace
