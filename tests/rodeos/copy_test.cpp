/*
 * Checks the two copy operations: copyRodeo, which makes a new rodeo from an existing one, and
 * copyEntries, which brings one rodeo's entries into another. Each fixture seeds counters and
 * source rows in SetUp, a test runs the copy, and the tables are then read back through rows,
 * count, counter and storedRodeo. Numbers come from counters that hold the last number used, and
 * the tests pin down that a number once taken stays used even when the copy fails. Failures are
 * provoked with breakInserts, while other stations are played by a second TableUse or by SQL
 * triggers.
 */
#include "data/names.h"
#include "fixture.h"
#include "rodeos/copies.h"
#include "rodeos/editor.h"

using namespace rodeos;
using rodeotest::money;

namespace {

// Rodeo 4 is the source. It has rows both in tables that a copy must carry over and in tables that
// it must leave alone, so a test can check either side.
class CopyRodeo : public rodeotest::Folder {
protected:
    void SetUp() override
    {
        // The counter holds the last number given out, so with 20 here the first copy becomes
        // rodeo 21.
        setCounters({{"rodnum", 20}});
        data::Record src = blankRodeo();
        src.setInteger(fields::rodeo::rodnum, 4);
        src.setText(fields::rodeo::rname, "SPRING");
        src.setText(fields::rodeo::rcity, "ENID");
        src.setDate(fields::rodeo::rdate, QDate(2027, 4, 10));
        src.setLogical(fields::rodeo::fstgo, true);
        src.set(fields::rodeo::fstpcent, "60.00");
        src.set(fields::rodeo::assocfee, "7.5");
        src.setInteger(fields::rodeo::payplace, 4);
        // Values other than the blank ones matter here: a field left blank would compare equal in
        // the first test even if the copy dropped it.
        src.setInteger(fields::rodeo::lev8, 999);
        src.setInteger(fields::rodeo::rlev3, 6);
        src.set(fields::rodeo::pay2_1, "60.00");
        src.setInteger(fields::rodeo::enttotal, 19);
        // If this insert fails, SetUp ends here and GoogleTest skips the test body, so no test
        // runs against half a source.
        ASSERT_TRUE(data::Table(db, tbl::rodeo).insert(src));
        int i = 0;
        // Two rows share the number 0 and one has 5. The copy has to reproduce 0, 5, 0 in that
        // order and not number the rows anew.
        for (qint64 rodfee : {0, 5, 0}) {
            add("rodeofee", {{"rodnum", 4},
                             {"rodfee", rodfee},
                             {"event", QString("EVENT %1").arg(++i)},
                             {"fee", "30.00"},
                             {"adddoll", "100.00"}});
        }
        // Both performances have a rider count above 0 (12 and 7), without which the reset to 0 in
        // the copy would prove nothing.
        add("rodsess", {{"rodnum", 4},
                        {"perfname", "FRIDAY"},
                        {"event", "BARRELS"},
                        {"perfdate", "2027-04-10"},
                        {"ridmax", 40},
                        {"ridcurr", 12},
                        {"tevent", false},
                        {"t_or_s", "T"}});
        add("rodsess", {{"rodnum", 4},
                        {"perfname", "SATURDAY"},
                        {"event", "TEAM ROPING"},
                        {"perfdate", "2027-04-10"},
                        {"ridcurr", 7},
                        {"tevent", true}});
        // These four template rows belong to no rodeo. A copied rodeo gets its items from them,
        // not from the source's own item added next.
        for (int l = 1; l <= 4; ++l) add("ritemlist", {{"i_or_e", "I"}, {"linenum", l}, {"roddesc", "ITEM"}});
        add("roditems", {{"rodnum", 4}, {"roddesc", "SOURCE ONLY"}, {"roddate", "2027-04-01"}});
        // The source's rows in rstats, rstock and scores are there only to show that the copy
        // takes none of them.
        add("rstats", {{"rodnum", 4}, {"event", "EVENT 1"}, {"rcount", 19}});
        add("rstock", {{"rodnum", 4}, {"rnumname", "SPRING"}});
        add("scores", {{"rodnum", 4}, {"rname", "SPRING"}, {"event", "BARRELS"}});
    }
};

}  // namespace

// Follows one successful copy through each table involved, then copies again to see what a second
// run does to the work table.
TEST_F(CopyRodeo, NewRodeoWithTheSourcesRulesFeeRowsPerformancesAndTemplate)
{
    const CopyRodeoResult r = copyRodeo(db, 4, "SPRING COPY");
    ASSERT_TRUE(r.outcome.ok()) << r.outcome.message.toStdString();
    EXPECT_EQ(r.rodnum, 21);
    // The messages are compared in order and with their outer spaces. The parentheses around the
    // list keep the preprocessor from splitting the macro's arguments at the comma inside the
    // braces.
    EXPECT_EQ(r.status, (QStringList{" Main Rodeo Data Copied... ", " Copy Process Complete... "}));

    // Asserted before the dereference on the next line, because reading an absent record would be
    // undefined behaviour instead of a test failure.
    ASSERT_TRUE(storedRodeo(db, 4));
    const data::Record src = *storedRodeo(db, 4);
    ASSERT_TRUE(storedRodeo(db, 21));
    const data::Record copy = *storedRodeo(db, 21);
    EXPECT_EQ(copy.text(fields::rodeo::rname), "SPRING COPY");
    // The loop takes its fields from the record's definition, so a field added to the table is
    // compared without a change here. Only the number and the name may differ.
    for (const auto& f : copy.def()->fields) {
        if (f.name != "rodnum" && f.name != "rname") {
            EXPECT_EQ(copy.raw(f.name), src.raw(f.name)) << f.name.toStdString();
        }
    }

    QList<qint64> rodfees;
    for (const auto& f : rows("rodeofee", "rodnum=21")) {
        rodfees << f.integer(fields::rodeofee::rodfee);
        // money counts hundredths: the source's 100.00 is money(10000).
        EXPECT_EQ(f.fixed(fields::rodeofee::adddoll), money(10000));
    }
    EXPECT_EQ(rodfees, (QList<qint64>{0, 5, 0}));
    EXPECT_EQ(count("rodeofee", "rodnum=4"), 3);

    const auto perfs = rows("rodsess", "rodnum=21");
    ASSERT_EQ(perfs.size(), 2);
    EXPECT_EQ(perfs[0].text(fields::rodsess::perfname), "FRIDAY");
    EXPECT_EQ(perfs[0].integer(fields::rodsess::ridmax), 40);
    EXPECT_EQ(perfs[1].text(fields::rodsess::event), "TEAM ROPING");
    EXPECT_TRUE(perfs[1].logical(fields::rodsess::tevent));
    // The rider counts 12 and 7 become 0 because the new rodeo has no entries yet, while the
    // performance date is carried over as it was.
    for (const auto& p : perfs) {
        EXPECT_EQ(p.integer(fields::rodsess::ridcurr), 0);
        EXPECT_EQ(p.text(fields::rodsess::perfdate), "2027-04-10");
    }
    EXPECT_EQ(count("rodsess", "rodnum=4 AND ridcurr>0"), 2);  // the source keeps its counts

    // Four is the number of template rows. Their dates are empty, and the source's own item, which
    // has a date, must not be among them.
    EXPECT_EQ(count("roditems", "rodnum=21"), 4);
    EXPECT_EQ(count("roditems", "rodnum=21 AND roddate=''"), 4);
    EXPECT_EQ(count("roditems", "rodnum=21 AND roddesc='SOURCE ONLY'"), 0);
    for (const char* t : {"rstats", "rstock", "scores"}) EXPECT_EQ(count(t, "rodnum=21"), 0) << t;

    // The work table keeps the performances under the new number.
    EXPECT_EQ(count("blr"), 2);
    // Both rows in the work table have the new number and a count of 0, so nothing of rodeo 4 is
    // left in it.
    EXPECT_EQ(count("blr", "rodnum=21 AND ridcurr=0"), 2);

    // An empty name is accepted and stored as such. The run also shows that the work table is
    // emptied first: it holds 2 rows, all of rodeo 22, and not 4.
    const CopyRodeoResult second = copyRodeo(db, 4, "");
    ASSERT_TRUE(second.outcome.ok());
    EXPECT_EQ(second.rodnum, 22);
    ASSERT_TRUE(storedRodeo(db, 22));
    EXPECT_EQ(storedRodeo(db, 22)->text(fields::rodeo::rname), "");
    EXPECT_EQ(count("blr"), 2);
    EXPECT_EQ(count("blr", "rodnum=22"), 2);
}

TEST_F(CopyRodeo, NameIsCutToTwentyCharacters)
{
    const CopyRodeoResult r = copyRodeo(db, 4, "SPRING RODEO AT THE FAIRGROUNDS");
    ASSERT_TRUE(r.outcome.ok());
    ASSERT_TRUE(storedRodeo(db, r.rodnum));
    // The first twenty characters are "SPRING RODEO AT THE " with a space at the end. Read back,
    // the text has no trailing space, which leaves nineteen.
    EXPECT_EQ(storedRodeo(db, r.rodnum)->text(fields::rodeo::rname), "SPRING RODEO AT THE");
}

// The copy is all or nothing, but the number is not part of that: 21 is spent by the failed run
// and the next copy gets 22.
TEST_F(CopyRodeo, AFailureLeavesNoHalfCopyAndTheNumberUsed)
{
    // Only inserts into rodsess fail, so whatever the copy has put into other tables by then has
    // to disappear as well.
    breakInserts("rodsess");
    const CopyRodeoResult r = copyRodeo(db, 4, "BROKEN");
    EXPECT_FALSE(r.outcome.ok());
    EXPECT_FALSE(r.outcome.message.isEmpty());
    // A failed copy reports 0, although the counter shows that 21 was taken for it.
    EXPECT_EQ(r.rodnum, 0);
    for (const char* t : {"rodeo", "rodeofee", "roditems", "rodsess", "blr"}) EXPECT_EQ(count(t, "rodnum=21"), 0) << t;
    EXPECT_EQ(counter("rodnum"), 21);
    mendInserts("rodsess");
    EXPECT_EQ(copyRodeo(db, 4, "AGAIN").rodnum, 22);
}

// The source is looked up before a number is taken, so a wrong source leaves the counter at 20.
TEST_F(CopyRodeo, MissingSourceTakesNoNumber)
{
    const CopyRodeoResult r = copyRodeo(db, 99, "NONE");
    EXPECT_FALSE(r.outcome.ok());
    EXPECT_EQ(counter("rodnum"), 20);
    EXPECT_EQ(count("rodeo"), 1);
}

namespace {

// Rodeo 1 is the source and rodeo 2 the target. The target starts with performances but no
// entries, since a target that has entries is refused.
class CopyEntries : public rodeotest::Folder {
protected:
    // Initialized while the fixture is constructed, before SetUp runs, so path() has to be valid
    // by then. The tests look at held() on it to see that a copy gives back its holds.
    data::TableUse use{path()};
    void SetUp() override
    {
        setCounters({{"scnum", 100}, {"cnum", 500}});
        add("rodeo", {{"rodnum", 1}, {"rname", "SOURCE"}, {"rdate", "2027-05-01"}});
        add("rodeo", {{"rodnum", 2}, {"rname", "TARGET"}, {"rdate", "2027-03-01"}});
        // BARREL RACING is stored ahead of BARREL on purpose: an entry in BARREL must find SUNDAY
        // by the exact name and not SLACK, whose event merely begins the same way.
        add("rodsess", {{"rodnum", 2}, {"perfname", "SLACK"}, {"event", "BARREL RACING"}});
        add("rodsess", {{"rodnum", 2}, {"perfname", "SUNDAY"}, {"event", "BARREL"}});
        add("rodsess", {{"rodnum", 2}, {"perfname", "TEAM PERF"}, {"event", "TEAM ROPING"}});
    }
    // An entry of rodeo 1 with its own fee lines.
    void entry(qint64 scnum, qint64 ridnum, const char* event, const char* perf,
               std::initializer_list<const char*> amounts)
    {
        // The result fields are filled so that a reset shows. The total due of 999.00 matches no
        // sum of fee lines used in these tests, so a total that was copied instead of added up
        // would be noticed.
        add("scores", {{"scnum", scnum},
                       {"cnum", scnum + 1000},
                       {"rodnum", 1},
                       {"rname", "SOURCE"},
                       {"event", event},
                       {"perfname", perf},
                       {"ridnum", ridnum},
                       {"rider", "MEMBER"},
                       {"score", "71.5"},
                       {"score1", "70.0"},
                       {"scoreavg", "141.5"},
                       {"tyme", "15.125"},
                       {"tymeavg", "30.250"},
                       {"pts", "10.00"},
                       {"aapts", "8.00"},
                       {"payout", "120.00"},
                       {"payoutavg", "40.00"},
                       {"estand", 1},
                       {"estandavg", 2},
                       {"posdraw", 4},
                       {"posdraw2", 3},
                       {"amtpaid", "55.00"},
                       {"totdue", "999.00"},
                       {"rto", true},
                       {"mto", true},
                       {"vto", true},
                       {"chknum", "1234"},
                       {"cash", true},
                       {"paytot", "160.00"},
                       {"spts", "12.00"},
                       {"roughname", "DYNAMITE"},
                       {"finalrod", true}});
        int l = 0;
        for (const char* a : amounts)
            add("feescore", {{"scnum", scnum},
                             {"rodnum", 1},
                             {"ridnum", ridnum},
                             {"event", event},
                             {"sdesc", QString("LINE %1").arg(++l)},
                             {"amt", a},
                             {"lnum", l}});
    }
};

}  // namespace

TEST_F(CopyEntries, FreshNumbersResetResultsAndLinesThatFollowTheirEntry)
{
    // New numbers follow the order in which the entries were added, not their old numbers: 7, 3
    // and 9 become 101, 102 and 103.
    entry(7, 11, "BARREL", "FRIDAY", {"30.00", "5.00"});
    entry(3, 12, "TEAM ROPING", "SATURDAY", {"40.00"});
    // Rider and event do not tell this entry from number 7. Lines matched that way would give both
    // copies 47.50; matched by entry number they give 35.00 and 12.50.
    entry(9, 11, "BARREL", "FRIDAY", {"12.50"});  // the same member twice in one event
    add("feescore",
        {{"scnum", 555}, {"rodnum", 1}, {"ridnum", 11}, {"event", "BARREL"}, {"amt", "1.00"}});  // of no entry
    // The partner's fields are set by SQL because entry() leaves them out. They must arrive
    // unchanged in the copy.
    ASSERT_TRUE(
        db.exec("UPDATE scores SET teampos=1, ridnumt=13, ridert='PARTNER', cnumt=1777, bknumt=44, ridertid='OK0044' "
                "WHERE scnum=3"));

    const CopyEntriesResult r = copyEntries(db, use, 1, CopyTarget{2, "TARGET"});
    ASSERT_TRUE(r.outcome.ok()) << r.outcome.message.toStdString();
    EXPECT_EQ(r.copied, 3);
    EXPECT_TRUE(r.closes);
    EXPECT_TRUE(r.outcome.bell);
    EXPECT_EQ(r.outcome.message, " Copy Process Complete... PLEASE WAIT");
    EXPECT_EQ(r.outcome.seconds, 3);
    // Both counters move by the number of entries copied: 100 + 3 and 500 + 3.
    EXPECT_EQ(counter("scnum"), 103);
    EXPECT_EQ(counter("cnum"), 503);

    const auto copies = rows("scores", "rodnum=2");
    ASSERT_EQ(copies.size(), 3);
    const QStringList due{"35.00", "40.00", "12.50"};
    const QStringList perf{"SUNDAY", "TEAM PERF", "SUNDAY"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const data::Record& c = copies[i];
        EXPECT_EQ(c.integer(fields::scores::scnum), 101 + i);
        EXPECT_EQ(c.integer(fields::scores::cnum), 501 + i);
        EXPECT_EQ(c.text(fields::scores::rname), "TARGET");
        EXPECT_EQ(c.text(fields::scores::perfname), perf[i]);
        EXPECT_EQ(c.fixed(fields::scores::totdue).toString(), due[i]);
        // Scores, times, points, payouts, standings, draw positions and the amount paid start
        // again from 0 in the target.
        for (const char* f : {"score", "score1", "scoreavg", "tyme", "tymeavg", "pts", "aapts", "payout", "payoutavg",
                              "estand", "estandavg", "posdraw", "posdraw2", "amtpaid"})
            EXPECT_EQ(c.integer(f), 0) << f;
        for (const char* f : {"rto", "mto", "vto"}) EXPECT_FALSE(c.logical(f)) << f;
        // From here on come fields that are carried over, not reset, among them the check number
        // and the cash flag.
        EXPECT_EQ(c.text(fields::scores::chknum), "1234");
        EXPECT_TRUE(c.logical(fields::scores::cash));
        EXPECT_TRUE(c.logical(fields::scores::finalrod));
        EXPECT_EQ(c.fixed(fields::scores::paytot), money(16000));
        EXPECT_EQ(c.fixed(fields::scores::spts), money(1200));
        EXPECT_EQ(c.text(fields::scores::roughname), "DYNAMITE");

        // Each copy's lines are its source entry's lines.
        data::Fixed sum(0, 2);
        // Looks the lines up by the copy's new number, which shows that they were renumbered
        // together with their entry.
        for (const auto& l : rows("feescore", "rodnum=2 AND scnum=?", {c.integer(fields::scores::scnum)})) {
            sum += l.fixed(fields::feescore::amt);
            EXPECT_EQ(l.integer(fields::feescore::ridnum), c.integer(fields::scores::ridnum));
        }
        EXPECT_EQ(sum, c.fixed(fields::scores::totdue));
    }
    EXPECT_EQ(count("feescore", "rodnum=2"), 4);  // the line of no entry stays behind
    const data::Record team = copies[1];
    EXPECT_EQ(team.integer(fields::scores::teampos), 1);
    EXPECT_EQ(team.integer(fields::scores::ridnumt), 13);
    EXPECT_EQ(team.text(fields::scores::ridert), "PARTNER");
    // The partner's cnumt keeps its value of 1777, while each copy's own cnum was newly taken.
    EXPECT_EQ(team.integer(fields::scores::cnumt), 1777);
    EXPECT_EQ(team.text(fields::scores::ridertid), "OK0044");

    // The source and the work tables.
    EXPECT_EQ(count("scores", "rodnum=1 AND score=715 AND amtpaid=5500"), 3);
    // Two, one and one lines of the entries plus the one of no entry make 5, all still at the
    // source. The work table for lines has just the 4 that were copied.
    EXPECT_EQ(count("feescore", "rodnum=1"), 5);
    EXPECT_EQ(count("rodtemp"), 3);
    EXPECT_EQ(count("sfeetemp"), 4);
    // Target performances keep their counts.
    EXPECT_EQ(count("rodsess", "rodnum=2 AND ridcurr<>0"), 0);

    // The target holds entries now: a second copy is refused.
    const CopyEntriesResult again = copyEntries(db, use, 1, CopyTarget{2, "  TARGET  "});
    EXPECT_FALSE(again.outcome.ok());
    EXPECT_EQ(again.outcome.title, "ERROR");
    // The target's name was passed with spaces around it and appears trimmed in the message. The
    // refusal comes before numbers are taken, so the counter stays at 103.
    EXPECT_EQ(again.outcome.message, "RODEO TARGET ALREADY CONTAINS ENTRIES...TRY AGAIN!");
    EXPECT_TRUE(again.outcome.bell);
    EXPECT_FALSE(again.closes);
    EXPECT_EQ(count("scores", "rodnum=2"), 3);
    EXPECT_EQ(counter("scnum"), 103);
}

// The three steps in choosing a performance. An exact event name is covered by the test above, the
// other two here.
TEST_F(CopyEntries, PerformanceByEventNameElseByItsBeginningElseTheSourcesOwn)
{
    // The target has no performance for BULL RIDING, so the copy keeps the source's FRIDAY.
    entry(7, 11, "BULL RIDING", "FRIDAY", {});
    // No event is called just TEAM, but TEAM ROPING begins with it, so this entry lands in TEAM
    // PERF.
    entry(8, 11, "TEAM", "FRIDAY", {});
    ASSERT_TRUE(copyEntries(db, use, 1, CopyTarget{2, "TARGET"}).outcome.ok());
    const auto c = rows("scores", "rodnum=2");
    ASSERT_EQ(c.size(), 2);
    EXPECT_EQ(c[0].text(fields::scores::perfname), "FRIDAY");
    // Without fee lines the total due is 0, not the 999.00 stored at the source.
    EXPECT_TRUE(c[0].fixed(fields::scores::totdue).isZero());
    EXPECT_EQ(c[1].text(fields::scores::perfname), "TEAM PERF");
}

TEST_F(CopyEntries, NothingToCopyTakesNoNumbers)
{
    CopyEntriesResult r = copyEntries(db, use, 1, std::nullopt);  // no target picked
    EXPECT_FALSE(r.outcome.ok());
    EXPECT_FALSE(r.closes);
    EXPECT_FALSE(r.outcome.message.isEmpty());

    // Unlike a missing target, a source without entries counts as success with 0 copied, yet it
    // takes no numbers either.
    r = copyEntries(db, use, 1, CopyTarget{2, "TARGET"});  // a source without entries
    EXPECT_TRUE(r.outcome.ok());
    EXPECT_TRUE(r.closes);
    EXPECT_EQ(r.copied, 0);
    EXPECT_EQ(counter("scnum"), 100);
    EXPECT_EQ(counter("cnum"), 500);
}

TEST_F(CopyEntries, AFailureWritesNoEntriesAndLeavesTheNumbersUsed)
{
    entry(7, 11, "BARREL", "FRIDAY", {"30.00"});
    entry(8, 12, "BARREL", "FRIDAY", {"30.00"});
    // The entries must not stay behind without their fee lines, so a failure in feescore has to
    // undo the rows in scores too.
    breakInserts("feescore");
    const CopyEntriesResult r = copyEntries(db, use, 1, CopyTarget{2, "TARGET"});
    EXPECT_FALSE(r.outcome.ok());
    EXPECT_FALSE(r.closes);
    EXPECT_EQ(count("scores", "rodnum=2"), 0);
    EXPECT_EQ(counter("scnum"), 102);
    EXPECT_EQ(counter("cnum"), 502);
    mendInserts("feescore");
    ASSERT_TRUE(copyEntries(db, use, 1, CopyTarget{2, "TARGET"}).outcome.ok());
    // The failed run used up 101 and 102, so the retry starts at 103.
    EXPECT_EQ(rows("scores", "rodnum=2").first().integer(fields::scores::scnum), 103);
}

TEST_F(CopyEntries, TargetsAreEveryRodeoEarliestFirst)
{
    // Stored last but dated earliest, so the expected list cannot come from the order of storing.
    // The copy's source is listed as well.
    add("rodeo", {{"rodnum", 3}, {"rname", "WINTER"}, {"rdate", "2027-01-15"}});
    const auto first = buildTmprodeo(db);
    ASSERT_TRUE(first);
    QStringList names;
    for (const auto& r : *first) names << r.text(fields::tmprodeo::rname);
    EXPECT_EQ(names, (QStringList{"WINTER", "TARGET", "SOURCE"}));
    // Rebuilt on each use.
    add("rodeo", {{"rodnum", 4}, {"rname", "LATE"}, {"rdate", "2027-09-01"}});
    // Four rows and not seven: the earlier list is dropped before the new one is written.
    EXPECT_EQ(buildTmprodeo(db)->size(), 4);
    EXPECT_EQ(count("tmprodeo"), 4);
}

TEST_F(CopyEntries, OneCopyAtATimeAndTheSourceAsItIsWhenTheCopyWrites)
{
    entry(7, 11, "BARREL", "FRIDAY", {"30.00"});
    entry(8, 12, "BARREL", "FRIDAY", {"20.00"});
    // Another station copying: its hold on a work table refuses this copy, which takes no numbers.
    {
        // The inner block ends this hold before the second copy below, which could not succeed
        // while it lasted.
        data::TableUse other(path());
        // A shared hold by another station is enough for a refusal, so the copy needs the work
        // table to itself.
        ASSERT_TRUE(other.useShared(tbl::sfeetemp));
        const CopyEntriesResult r = copyEntries(db, use, 1, CopyTarget{2, "TARGET"});
        EXPECT_TRUE(r.outcome.isRefused());
        EXPECT_EQ(r.outcome.message, data::dataInUseMessage());
        EXPECT_FALSE(r.closes);
        EXPECT_EQ(count("scores", "rodnum=2"), 0);
        EXPECT_EQ(counter("scnum"), 100);
    }
    EXPECT_TRUE(use.held().isEmpty());

    // An entry made at the source after the numbers were taken is copied too: a new,
    // larger block is taken and the first one stays used.
    ASSERT_TRUE(
        db.exec("CREATE TRIGGER late_entry AFTER UPDATE OF scnum ON sysinfo "
                "WHEN (SELECT count(*) FROM scores WHERE rodnum=1) < 3 BEGIN "
                "INSERT INTO scores (scnum, rodnum, ridnum, event) VALUES (9, 1, 13, 'BARREL'); END"));
    // The first block is 101 and 102 for two entries. Taking it fires the trigger, which adds a
    // third, so the block is too small and 103 to 105 are taken. The trigger's condition is false
    // by then, which stops it from firing again.
    const CopyEntriesResult r = copyEntries(db, use, 1, CopyTarget{2, "TARGET"});
    ASSERT_TRUE(r.outcome.ok()) << r.outcome.message.toStdString();
    EXPECT_EQ(r.copied, 3);
    QList<qint64> numbers;
    for (const auto& c : rows("scores", "rodnum=2")) numbers << c.integer(fields::scores::scnum);
    EXPECT_EQ(numbers, (QList<qint64>{103, 104, 105}));
    EXPECT_EQ(counter("scnum"), 105);
    // Two numbers for the dropped block and three for the one used: 500 + 2 + 3.
    EXPECT_EQ(counter("cnum"), 505);
    EXPECT_TRUE(use.held().isEmpty());
}

TEST_F(CopyEntries, ATargetGivenEntriesAfterTheFirstLookIsRefusedInsideTheCopy)
{
    entry(7, 11, "BARREL", "FRIDAY", {"30.00"});
    // Another station enters a member at the target while this copy takes its numbers.
    ASSERT_TRUE(
        db.exec("CREATE TRIGGER target_entry AFTER UPDATE OF scnum ON sysinfo "
                "WHEN (SELECT count(*) FROM scores WHERE rodnum=2) = 0 BEGIN "
                "INSERT INTO scores (scnum, rodnum, ridnum, event) VALUES (90, 2, 14, 'BARREL'); END"));
    // The first look finds the target empty. Taking the number fires the trigger, which puts entry
    // 90 there, so only a second look inside the copy can refuse it.
    const CopyEntriesResult r = copyEntries(db, use, 1, CopyTarget{2, "TARGET"});
    EXPECT_TRUE(r.outcome.isRefused());
    EXPECT_EQ(r.outcome.message, "RODEO TARGET ALREADY CONTAINS ENTRIES...TRY AGAIN!");
    EXPECT_FALSE(r.closes);
    EXPECT_EQ(r.copied, 0);
    EXPECT_EQ(count("scores", "rodnum=2"), 1);  // only the other station's entry
    EXPECT_EQ(count("feescore", "rodnum=2"), 0);
    EXPECT_EQ(counter("scnum"), 101);  // the block taken stays used
    EXPECT_EQ(counter("cnum"), 501);
    EXPECT_TRUE(use.held().isEmpty());
}
