// Entries saved at one station while another station (its own process) writes
// the same rows.
#include <QFile>
#include <QProcess>

#include "data/clock.h"
#include "data/names.h"
#include "entries/fees.h"
#include "entries/save.h"
#include "entries/screens/entrieslist.h"
#include "screens_fixture.h"

using namespace entrytest;
using entries::Draft;
using entries::Entry;
using entries::ScoresEntry;

namespace {

// Bases are built before members, so the store can be built from the desk's database, clock and
// random source. It writes to the same data the worker processes open through path().
struct EntryStations : ::testing::Test, EntryDesk {
    entries::EntryStore store{db, clock, random};

    // Runs the other station to its end and returns what it printed.
    QString other(const QStringList& args)
    {
        // Blocks until the worker has exited, so whatever it wrote is stored before the caller's
        // next statement. The expectations do not end the test by themselves; callers compare the
        // returned text as well, which is why it is trimmed of its line end.
        QProcess p;
        p.start(QStringLiteral(RD_ENTRYWORKER), args);
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }
    // Saves a new entry through the store rather than by SQL, so its fee lines and statistics come
    // from the code under test. EXPECT is used because ASSERT cannot return from a function with a
    // result; after a failure the number returned is of no use.
    qint64 enter(qint64 ridnum, const char* event)
    {
        Draft d = draftFor(ridnum);
        const entries::RowResult r = store.add(d, performance(event), 0);
        EXPECT_TRUE(r.outcome.ok()) << r.outcome.message.toStdString();
        return r.scnum;
    }
    // A draft of the stored entry as the entry screen reads it for a change.
    Draft opened(qint64 scnum)
    {
        // Two images of the row are kept: copy takes the edits, read stays as the row was when
        // opened. The row must exist, since the result of entry() is dereferenced.
        Draft d;
        d.copy = Entry(*entry(scnum));
        d.read = entry(scnum);
        EXPECT_TRUE(d.loadLines(db, scnum));
        return d;
    }
};

}  // namespace

// The screen has the entry open while the other station stores results for it. Saving must write
// the two fields changed on the screen and leave the other station's fields alone, also in the
// rows of the other members.
TEST_F(EntryStations, AChangeKeepsTheTimePaymentDrawAndResultsStoredAtAnotherStation)
{
    // One place paid, 100 % of the purse in the 1st go, points for five places.
    ASSERT_TRUE(
        db.exec("UPDATE rodeo SET fstpoints=10000, fstpcent=10000, evplace=5, evcount=10, "
                "lev1=1, lev2=999, rlev1=1, rlev2=999 WHERE rodnum=12"));
    member(102, "JONES", "AMY", "RIVERTON", "WY0456", "HS");
    member(103, "BROWN", "TOM", "LANDER", "WY0789", "HS");
    // Member 101's entry is the one edited; 102 and 103 are there so that the calculation has
    // rivals to place.
    const qint64 mine = enter(101, "BARREL RACING");
    for (qint64 m : {102, 103}) enter(m, "BARREL RACING");
    ASSERT_TRUE(db.exec("UPDATE scores SET totdue=3500"));
    // Times are stored in thousandths: 15500 and 16000 are 15.500 and 16.000, so the 14.900 keyed
    // later wins and takes the one paid place.
    ASSERT_TRUE(db.exec("UPDATE scores SET tyme=15500 WHERE ridnum=102"));
    ASSERT_TRUE(db.exec("UPDATE scores SET tyme=16000 WHERE ridnum=103"));

    // Declared outside the callback because they are filled while the screen is open and compared
    // after it has closed.
    data::Record afterOther;
    QList<data::Record> othersAfterOther;
    // The callback runs with the screen already open on the entry, so what the screen read is
    // older than what the worker stores. An ASSERT failing in here leaves only the callback, not
    // the test.
    openEntry("C", mine, [&](ScoresEntry& s) {
        // The other station keys the winning time, marks the member paid, draws and calculates.
        ASSERT_EQ(other({"results", path(), QString::number(mine), "14.900"}), "stored");
        // Taken after the worker has ended and before Save Entry is pressed, so any later
        // difference comes from this station's save.
        afterOther = *entry(mine);
        othersAfterOther = rows("scores", "scnum<>?", {mine});
        typeAndLeave(child<QWidget>(s, "bknum"), "77");
        clickNamed(s, "jackpot");
        press(s, "Save Entry");
        EXPECT_FALSE(s.isVisible());
    });
    EXPECT_TRUE(ia.timedTexts().contains("SCORES record changes have been saved..."));
    // These checks prove that the worker really changed time, payment, draw, standing, points and
    // payout. Without them the comparison below could pass on a row that had nothing to lose.
    EXPECT_EQ(afterOther.fixed(fields::scores::tyme), data::Fixed(14900, 3));
    EXPECT_EQ(afterOther.fixed(fields::scores::amtpaid), money(3500));
    EXPECT_EQ(afterOther.integer(fields::scores::posdraw), 2);
    EXPECT_EQ(afterOther.integer(fields::scores::estand), 1);
    EXPECT_EQ(afterOther.fixed(fields::scores::pts), money(1000));
    EXPECT_EQ(afterOther.fixed(fields::scores::payout), money(8400));

    // The expected row is the other station's row plus bknum 77 and jackpot. Comparing whole
    // records makes any stale field written back fail, including fields not named here.
    data::Record want = afterOther;
    want.setInteger(fields::scores::bknum, 77);
    want.setLogical(fields::scores::jackpot, true);
    EXPECT_EQ(*entry(mine), want);
    EXPECT_EQ(rows("scores", "scnum<>?", {mine}), othersAfterOther);
}

// In the first case both stations change the event; in the second the event stays BARREL RACING
// and only the performance differs, SUN PERF against FRI PERF. Both must be refused as a whole,
// with statistics and fee lines untouched.
TEST_F(EntryStations, TwoChangesOfTheEventOrPerformanceOneLandsTheOtherWritesNothing)
{
    perf(12, "SUN PERF", "BARREL RACING");
    perf(12, "FRI PERF", "BARREL RACING");
    feeBreakdown();
    struct Case {
        const char* theirEvent;
        const char* theirPerf;
        const char* myEvent;
        const char* myPerf;
    } cases[] = {{"GOAT TYING", "SAT PERF", "BAREBACK", "SAT PERF"},
                 {"BARREL RACING", "SUN PERF", "BARREL RACING", "FRI PERF"}};
    // Each round has its own member. Round one uses 101, which is not added here, and the
    // increment leaves 102; round two adds 102 before drafting its entry.
    qint64 ridnum = 101;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.myPerf);
        if (ridnum != 101) member(ridnum, "JONES", "AMY", "RIVERTON", "WY0456", "HS");
        Draft d = draftFor(ridnum++);
        ASSERT_TRUE(entries::buildFeeLines(db, d, 12, "BARREL RACING", entries::FeeCaller::EntryScreen).ok());
        const entries::RowResult made = store.add(d, performance("BARREL RACING"), 0);
        ASSERT_TRUE(made.outcome.ok());

        // Opened before the worker runs, so this draft still has BARREL RACING as the event it
        // read.
        Draft mine = opened(made.scnum);
        mine.copy.record().setInteger(fields::scores::bknum, 12);
        // Gives the draft fee lines for its new event, so that a save wrongly let through would
        // have something to change in feescore.
        ASSERT_TRUE(entries::buildFeeLines(db, mine, 12, c.myEvent, entries::FeeCaller::EntryScreen).ok());
        EXPECT_TRUE(other({"change", path(), QString::number(made.scnum), c.theirEvent, c.theirPerf})
                        .startsWith("saved SCORES record changes have been saved..."));
        const data::Record theirs = *entry(made.scnum);
        // Snapshots after the other station's change: the refused save has to leave exactly these
        // rows.
        const QList<data::Record> stats = rows("rstats"), lines = rows("feescore");

        const auto myPerf = data::Table(db, tbl::rodsess).first("event=? AND perfname=?", {c.myEvent, c.myPerf});
        ASSERT_TRUE(myPerf);
        const entries::RowResult r = store.change(mine, theirs.id(), *myPerf, 0);
        EXPECT_TRUE(r.outcome.isRefused());
        EXPECT_EQ(r.outcome.message, data::changedElsewhereMessage());
        EXPECT_EQ(*entry(made.scnum), theirs);
        // Shows that the other station's change did land; an entry nobody had changed would also
        // equal its own snapshot.
        EXPECT_EQ(theirs.text(fields::scores::event), c.theirEvent);
        EXPECT_EQ(theirs.text(fields::scores::perfname), c.theirPerf);
        EXPECT_EQ(rows("rstats"), stats);
        EXPECT_EQ(rows("feescore"), lines);
    }
}

// Two processes enter two events each for member 101, and both prepare their lines before either
// one stores. The charge must still be settled at saving, so that one of the four entries carries
// it.
TEST_F(EntryStations, TheOneTimeChargeIsTakenOnceWhenTwoStationsEnterTheMemberAtOnce)
{
    event("POLE BENDING", 10, "T", false, false);
    fee(12, "POLE BENDING", 3000, 2400);
    perf(12, "SAT PERF", "POLE BENDING");
    feeBreakdown();
    // Both workers are given this path. The file does not exist until both have reported ready, so
    // neither gets a head start.
    const QString start = path() + "/go";
    // QProcess can be neither copied nor moved, so the vector holds pointers.
    std::vector<std::unique_ptr<QProcess>> stations;
    for (const QStringList& events :
         {QStringList{"BAREBACK", "BARREL RACING"}, QStringList{"GOAT TYING", "POLE BENDING"}}) {
        auto p = std::make_unique<QProcess>();
        p->start(QStringLiteral(RD_ENTRYWORKER), QStringList{"enter", path(), start, "101"} + events);
        stations.push_back(std::move(p));
    }
    // Both have built their first lines, so both found no charge stored yet.
    for (auto& p : stations) {
        while (!p->canReadLine()) ASSERT_TRUE(p->waitForReadyRead(30000)) << p->readAllStandardError().toStdString();
        // The loop above waits for a whole line, as waitForReadyRead may return with part of one.
        // Reading the line here also leaves only the final word for the check after the exit.
        ASSERT_EQ(p->readLine().trimmed(), "ready");
    }
    QFile go(start);
    ASSERT_TRUE(go.open(QIODevice::WriteOnly));
    go.close();
    for (auto& p : stations) {
        ASSERT_TRUE(p->waitForFinished(60000));
        EXPECT_EQ(p->readAllStandardOutput().trimmed(), "stored") << p->readAllStandardError().toStdString();
    }

    ASSERT_EQ(count("scores", "ridnum=101"), 4);
    EXPECT_EQ(count("feescore", "ridnum=101 AND rodnum=12 AND sdesc='OFFICE FEE'"), 4);
    // Each of the 2 x 2 = 4 entries has an OFFICE FEE line, but three of them must stand at zero.
    EXPECT_EQ(count("feescore", "ridnum=101 AND rodnum=12 AND sdesc='OFFICE FEE' AND amt<>0"), 1);
    for (const data::Record& e : rows("scores", "ridnum=101")) {
        // An entry that lost the charge while being saved must have its total lowered too, so each
        // totdue is checked against the sum of its own stored lines.
        data::Fixed sum(0, 2);
        for (const data::Record& l : rows("feescore", "scnum=?", {e.integer(fields::scores::scnum)}))
            sum += l.fixed(fields::feescore::amt);
        EXPECT_EQ(e.fixed(fields::scores::totdue), sum) << e.text(fields::scores::event).toStdString();
    }
}

// Covers both outcomes of a row write from the list: changes to different fields are both kept,
// changes to the same field are refused.
TEST_F(EntryStations, TheEntriesListsRowWriteTakesOnlyItsChangesAndNeverOverAnotherStations)
{
    const qint64 scnum = enter(101, "BARREL RACING");
    entries::EntryRows list(db);
    ASSERT_EQ(list.size(), 1);
    // A second connection to the same data plays the other station here, so no worker process is
    // needed.
    data::Database other;
    ASSERT_TRUE(other.open(path()));
    ASSERT_TRUE(other.exec("UPDATE scores SET tyme=14900, bknum=5 WHERE scnum=?", {scnum}));

    data::Record mine = list.row(0);
    // Only jackpot is changed here, while tyme and bknum were written elsewhere after the list was
    // built. Nothing collides, so the write succeeds and 14.900 stays.
    mine.setLogical(fields::scores::jackpot, true);
    ASSERT_TRUE(list.updateRow(0, mine));
    EXPECT_TRUE(entry(scnum)->logical(fields::scores::jackpot));
    EXPECT_EQ(entry(scnum)->fixed(fields::scores::tyme), data::Fixed(14900, 3));

    // The row is taken again after the successful write and before the next foreign one. Then
    // bknum goes to 6 there and to 7 here: the same field, so the write is refused and 6 stays.
    mine = list.row(0);
    ASSERT_TRUE(other.exec("UPDATE scores SET bknum=6 WHERE scnum=?", {scnum}));
    mine.setInteger(fields::scores::bknum, 7);
    EXPECT_FALSE(list.updateRow(0, mine));
    EXPECT_EQ(list.lastError(), data::changedElsewhereMessage());
    EXPECT_EQ(entry(scnum)->integer(fields::scores::bknum), 6);
}
