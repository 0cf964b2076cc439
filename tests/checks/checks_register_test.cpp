/*
 * Tests the check back end on a real data folder: prize checks written from paid score entries,
 * voids, numbering and printing, and register ranges. Two fixtures fill the tables, Prizes with
 * rodeos, riders and scores, Register with four checks and a counter, and the tests read chkreg
 * and chkcount back to see what was stored. The counter holds the last number given out, and a
 * check with number 0 has none yet. Printing goes through a callback that stands for the printer,
 * called in this process or in a worker process that can be killed or run beside another.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QThread>
#include <random>

#include "data/names.h"
#include "data/settings.h"
#include "reports/checks/checks.h"
#include "support/tempfolder.h"

namespace {

// Points and money are both parsed to two decimals, so comparisons with stored values are exact
// and not in floating point.
data::Fixed money(const char* text)
{
    return data::Fixed::parse(QString::fromLatin1(text), 2);
}

// Rodeo 12 "SPRING FLING" at ABILENE on 06/14/2011 with four BARREL RACING
// entries, and rodeo 13 of the same name elsewhere with one; member 1 (JANE
// SMITH) and 2 (AMY DOE) on the roll, KIM ROE not.
struct Prizes : testsupport::DataFolder {
    Prizes()
    {
        add("rodeo", {{"rodnum", 12}, {"rname", "SPRING FLING"}, {"rcity", "ABILENE"}, {"rdate", "2011-06-14"}});
        add("rodeo", {{"rodnum", 13}, {"rname", "SPRING FLING"}, {"rcity", "LUBBOCK"}, {"rdate", "2011-07-01"}});
        // The zip has its four-digit extension here, while the stub is expected to show 79601
        // alone.
        add("rider", {{"ridnum", 1},
                      {"fname", "JANE"},
                      {"lname", "SMITH"},
                      {"addr1", "12 OAK ST"},
                      {"city", "ABILENE"},
                      {"st", "TX"},
                      {"zip", "79601-1234"}});
        add("rider", {{"ridnum", 2},
                      {"fname", "AMY"},
                      {"lname", "DOE"},
                      {"addr1", "4 ELM"},
                      {"city", "ODESSA"},
                      {"st", "TX"},
                      {"zip", "79760"}});
        // The entries go in out of money order, so a sorted result cannot come from the insert
        // order. LEE, ANN is paid 0.00 and gets no check, which leaves three of the four. Riders 3
        // and 4 have no rider row.
        entry(12, 4, "LEE, ANN", "8.00", "0.00");
        entry(12, 2, "DOE, AMY", "9.50", "180.00");
        entry(12, 1, "SMITH, JANE", "10.00", "250.25");
        entry(12, 3, "ROE, KIM", "0.00", "42.00");
        entry(13, 2, "DOE, AMY", "4.25", "60.00");
    }
    // The rider's name is stored with the score as "LAST, FIRST", so an entry can be paid even
    // when its ridnum has no rider row.
    void entry(int rodnum, int ridnum, const char* rider, const char* pts, const char* paytot,
               const char* event = "BARREL RACING")
    {
        add("scores", {{"rodnum", rodnum},
                       {"rname", "SPRING FLING"},
                       {"event", event},
                       {"ridnum", ridnum},
                       {"rider", rider},
                       {"pts", QVariant::fromValue(money(pts))},
                       {"paytot", QVariant::fromValue(money(paytot))}});
    }
    // The check date is fixed and differs from both rodeo dates, so a mix-up of chkdate and rdate
    // would show.
    data::Result<int> generate(qint64 rodnum, const QString& event = "BARREL RACING")
    {
        return reports::generatePrizeChecks(db, rodnum, event, QDate(2011, 6, 20));
    }
    QList<data::Record> checks(const QString& where = {}) { return rows("chkreg", where); }
};

TEST(PrizeChecks, OneCheckPerPaidEntryHighestFirstWithItsStub)
{
    Prizes f;
    const data::Result<int> r = f.generate(12);
    ASSERT_TRUE(r.ok()) << r.message().toStdString();
    EXPECT_EQ(r.message(), "Process Complete for SPRING FLING(BARREL RACING)");
    EXPECT_EQ(r.value, 3);
    const QList<data::Record> c = f.checks();
    ASSERT_EQ(c.size(), 3);
    // The place is 11 less the points, to one decimal: 10.00 points give 1.0, 9.50 give 1.5, and
    // KIM ROE, paid with 0.00 points, gets 11.0. The amounts fall from row to row because the best
    // paid entry is written first.
    const struct {
        const char* paidto;
        const char* amount;
        const char* place;
    } expected[] = {{"JANE SMITH", "250.25", "1.0"}, {"AMY DOE", "180.00", "1.5"}, {"KIM ROE", "42.00", "11.0"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(c[i].text(fields::chkreg::paidto), expected[i].paidto);
        EXPECT_EQ(c[i].fixed(fields::chkreg::chkamt), money(expected[i].amount));
        EXPECT_EQ(c[i].fixed(fields::chkreg::placenum).toString(), expected[i].place);
        // Generation leaves the number at 0; numberAndPrintChecks gives it later.
        EXPECT_EQ(c[i].integer(fields::chkreg::chknum), 0);
        EXPECT_EQ(c[i].text(fields::chkreg::chkdate), "2011-06-20");
        EXPECT_EQ(c[i].integer(fields::chkreg::rodnum), 12);
        EXPECT_EQ(c[i].text(fields::chkreg::city), "ABILENE");
        EXPECT_EQ(c[i].text(fields::chkreg::rdate), "2011-06-14");
        EXPECT_EQ(c[i].text(fields::chkreg::rodname), "SPRING FLING");
        EXPECT_EQ(c[i].text(fields::chkreg::event), "BARREL RACING");
    }
    // The stub is one text field with \r between its lines, and a line with "~" parts the prize
    // from the address.
    EXPECT_EQ(c[0].text(fields::chkreg::comments),
              "SPRING FLING - ABILENE (06/14/2011)\rEvent: BARREL RACING     Placed: 1.0\r"
              "Check Amount: $ 250.25\r~\rJANE SMITH\r12 OAK ST\rABILENE, TX  79601");
    // The words take 36 characters and two spaces, and 72 asterisks fill the text up to 110.
    EXPECT_EQ(c[0].text(fields::chkreg::engamt), "Two Hundred Fifty and 25/100 Dollars  " + QString(72, '*'));
    // The name, street and city lines are empty but keep their \r, so a stub without an address
    // has as many lines as one with it.
    EXPECT_TRUE(c[2].text(fields::chkreg::comments).endsWith("Check Amount: $ 42.00\r~\r\r\r"))
        << "no member record: blank lines";
}

TEST(PrizeChecks, SameNamedRodeosKeepTheirOwnChecksAndASecondRunIsRefused)
{
    Prizes f;
    ASSERT_TRUE(f.generate(12).ok());
    // Both rodeos have the same name and event, so the duplicate test has to go by rodnum; by name
    // it would refuse this run.
    const data::Result<int> other = f.generate(13);
    ASSERT_TRUE(other.ok()) << "not blocked by rodeo 12's checks";
    ASSERT_EQ(f.checks("rodnum=13").size(), 1);
    EXPECT_EQ(f.checks("rodnum=13")[0].text(fields::chkreg::city), "LUBBOCK");
    EXPECT_EQ(f.checks("rodnum=13")[0].fixed(fields::chkreg::placenum).toString(), "6.8")
        << "11 - 4.25, half away from zero";

    // Voided checks still block; only deleting every one lets the event run again.
    ASSERT_TRUE(reports::voidCheck(f.db, f.checks("rodnum=12")[0].id(), QDate(2011, 6, 21)).ok());
    // The blanks before the event do not get it past the duplicate test: the name is matched
    // without them.
    const data::Result<int> again = f.generate(12, "  BARREL RACING");
    EXPECT_TRUE(again.outcome.isRefused());
    EXPECT_EQ(again.message(), "Checks have already been written for this event...");
    // Three checks of rodeo 12 and one of rodeo 13: the refused run added nothing.
    EXPECT_EQ(f.count("chkreg"), 4);
    ASSERT_TRUE(f.db.exec("DELETE FROM chkreg WHERE rodnum=12"));
    EXPECT_EQ(f.generate(12).value, 3);
}

TEST(PrizeChecks, NothingChosenOrNothingPaidWritesNothing)
{
    Prizes f;
    // A score row paid 0.00 makes the event exist with nobody to pay.
    f.entry(12, 1, "SMITH, JANE", "0.00", "0.00", "POLE BENDING");
    // In turn: no rodeo, a blank event, an unknown rodeo, an event with nobody paid, and a name
    // that is only the start of a real event. Each run succeeds with no rows, and the message
    // leaves the rodeo or event empty where there is none to name.
    const struct {
        qint64 rodnum;
        const char* event;
        const char* message;
    } cases[] = {{0, "BARREL RACING", "Process Complete for (BARREL RACING)"},
                 {12, " ", "Process Complete for SPRING FLING()"},
                 {99, "BARREL RACING", "Process Complete for (BARREL RACING)"},
                 {12, "POLE BENDING", "Process Complete for SPRING FLING(POLE BENDING)"},
                 {12, "BARREL", "Process Complete for SPRING FLING(BARREL)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const data::Result<int> r = f.generate(c.rodnum, c.event);
        EXPECT_TRUE(r.ok());
        EXPECT_EQ(r.message(), c.message);
        EXPECT_EQ(f.count("chkreg"), 0);
    }
}

TEST(PrizeChecks, AFailedWriteLeavesNoCheckAndNoCompletion)
{
    Prizes f;
    // KIM ROE has the smallest prize, so this insert is the last of three. Two checks are already
    // in when the trigger aborts, and a count of 0 then shows that the run is undone as a whole.
    ASSERT_TRUE(
        f.db.exec("CREATE TRIGGER refuse BEFORE INSERT ON chkreg WHEN NEW.paidto='KIM ROE' "
                  "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END"));
    const data::Result<int> r = f.generate(12);
    EXPECT_TRUE(r.outcome.isFailed());
    EXPECT_FALSE(r.message().isEmpty());
    EXPECT_FALSE(r.message().startsWith("Process Complete"));
    EXPECT_EQ(f.count("chkreg"), 0);
}

TEST(PrizeChecks, PayeeAndVoid)
{
    // The name is turned round at the comma and both halves are trimmed; without a comma it is
    // only trimmed.
    EXPECT_EQ(reports::payeeName("SMITH, JANE"), "JANE SMITH");
    EXPECT_EQ(reports::payeeName("  VAN DYKE ,  MARY ANN "), "MARY ANN VAN DYKE");
    EXPECT_EQ(reports::payeeName(" CHER "), "CHER");
    // 11 - 20.00 is below zero and is not held at a lowest place.
    EXPECT_EQ(reports::placeFromPoints(money("20.00")).toString(), "-9.0");
    EXPECT_EQ(reports::voidedPayee(QDate(2011, 6, 14)), "VOIDED  -06/14/2011");
    // The face amount may run from 0.00 to 9999999.99. The two bad values lie one cent outside
    // either end, the two fine ones are the ends themselves.
    for (const char* bad : {"-0.01", "10000000.00"})
        EXPECT_FALSE(reports::faceAmountError(money(bad)).isEmpty()) << bad;
    for (const char* fine : {"0.00", "9999999.99"})
        EXPECT_TRUE(reports::faceAmountError(money(fine)).isEmpty()) << fine;
}

// Counter 140; stored order D (numbered 120), A, B (voided), C.
struct Register : testsupport::DataFolder {
    Register()
    {
        EXPECT_TRUE(db.exec("UPDATE chkcount SET chkcnt=140"));
        // The first element is spelled out as a std::pair so that the type of the braced list can
        // be deduced; the others are converted to it.
        for (const auto& [num, payee] : {std::pair{120, "D"}, {0, "A"}, {0, "B"}, {0, "C"}})
            add("chkreg", {{"chknum", num}, {"paidto", payee}, {"chkamt", QVariant::fromValue(money("5.00"))}});
        // Voiding leaves B in the register with number 0, so it still takes a number when the
        // checks are printed.
        EXPECT_TRUE(reports::voidCheck(db, rows("chkreg", "paidto='B'")[0].id(), QDate(2011, 6, 14)).ok());
    }
    QString numbers()
    {
        QStringList l;
        for (const data::Record& r : rows("chkreg")) l << QString::number(r.integer(fields::chkreg::chknum));
        return l.join(' ');
    }
};

TEST(CheckNumbering, TheUnnumberedChecksInStoredOrderAreNumberedFirstAndKeepTheirNumbersWhenTheJobFails)
{
    Register f;
    QStringList printed;
    // The callback gets the records with their numbers filled in, as the number has to be on the
    // page. Counting on from 140 gives A 141, the voided B 142 ("V" from its new payee) and C 143,
    // while D keeps 120.
    const data::Result<reports::PrintedChecks> r =
        reports::numberAndPrintChecks(f.db, [&](const QList<data::Record>& checks) -> data::Outcome {
            for (const data::Record& c : checks)
                printed << QString::number(c.integer(fields::chkreg::chknum)) + c.text(fields::chkreg::paidto).left(1);
            return {};
        });
    ASSERT_TRUE(r.ok()) << r.message().toStdString();
    EXPECT_EQ(printed, (QStringList{"141A", "142V", "143C"}));
    EXPECT_EQ(f.numbers(), "120 141 142 143");
    EXPECT_EQ(reports::lastCheckNumber(f.db), 143);

    // Nothing left to number: no job.
    bool asked = false;
    // An empty run counts as a success, so a caller cannot take ok() as proof that a job was sent.
    EXPECT_TRUE(reports::numberAndPrintChecks(f.db, [&](const QList<data::Record>&) -> data::Outcome {
                    asked = true;
                    return {};
                }).ok());
    EXPECT_FALSE(asked);

    // A job that failed leaves its checks numbered, names them, and the next run gives new numbers only.
    f.add("chkreg", {{"paidto", "E"}});
    f.add("chkreg", {{"paidto", "F"}});
    QString sentTo;
    const data::Result<reports::PrintedChecks> failed =
        reports::numberAndPrintChecks(f.db, [&](const QList<data::Record>& checks) -> data::Outcome {
            for (const data::Record& c : checks)
                sentTo += QString::number(c.integer(fields::chkreg::chknum)) + c.text(fields::chkreg::paidto);
            return data::Outcome::failed("The printer is out of paper.");
        });
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(sentTo, "144E145F");
    EXPECT_EQ(failed.message(),
              "The printer is out of paper.\nChecks # 144 to 145 keep their numbers but were not printed: "
              "void them in the check register and write new checks.");
    // After a failure the checks move to the unprinted list and the printed one stays empty, so a
    // caller can tell which numbers need voiding.
    EXPECT_EQ(failed.value.unprinted.size(), 2);
    EXPECT_TRUE(failed.value.printed.isEmpty());
    EXPECT_EQ(f.numbers(), "120 141 142 143 144 145");
    EXPECT_EQ(reports::lastCheckNumber(f.db), 145);
    f.add("chkreg", {{"paidto", "G"}});
    // An Outcome that failed without a text gets a standard first sentence, and a single check
    // gets the singular wording. G's number 146 shows that 144 and 145 are not given again.
    const data::Result<reports::PrintedChecks> one = reports::numberAndPrintChecks(
        f.db, [](const QList<data::Record>&) -> data::Outcome { return data::Outcome::failed({}); });
    EXPECT_EQ(one.message(),
              "The checks did not reach the printer.\nCheck # 146 keeps its number but was not printed: void it "
              "in the check register and write a new check.");
    EXPECT_EQ(f.numbers(), "120 141 142 143 144 145 146");
}

// A printing station killed once its job's pages were out: at the fault point
// after the job was sent, or at a random moment while the job finishes. Every
// number on paper is on one check only, the one that holds it in the register.
TEST(CheckNumbering, AStationKilledWhilePrintingNeverPutsANumberOnPaperTwice)
{
    Register f;
    const QString paper = f.dir.filePath("paper.txt");
    // The seed is fixed, so the delays are the same in each run, though where the kill lands still
    // depends on the machine.
    std::mt19937 random(20110614);
    int killedAtFault = 0, killedAtRandom = 0;
    for (int round = 0; round < 20; ++round) {
        for (int k = 0; k < 3; ++k) f.add("chkreg", {{"paidto", QString("R%1-%2").arg(round).arg(k)}});
        // Even rounds die at the fault point and odd ones are killed from here, ten of each.
        const bool atFault = round % 2 == 0;
        QProcess station;
        station.start(RD_CHECKWORKER, {"paper", f.path(), paper, atFault ? "fault" : "slow"});
        ASSERT_TRUE(station.waitForStarted());
        // The worker writes "sent" once its pages are on disk and then sleeps 40 ms. A kill 0 to
        // 60 ms later can land during the job, while its end is being recorded, or after the
        // worker has left.
        if (!atFault) {
            while (!station.readAllStandardOutput().contains("sent")) ASSERT_TRUE(station.waitForReadyRead(20000));
            QThread::usleep(std::uniform_int_distribution<int>(0, 60000)(random));
            station.kill();
        }
        ASSERT_TRUE(station.waitForFinished(20000));
        // A worker that ended by itself before the kill reports a normal exit and is not counted.
        if (station.exitStatus() == QProcess::CrashExit) ++(atFault ? killedAtFault : killedAtRandom);
    }
    // The fault point must stop all ten even rounds; a lower count would mean it was not reached.
    // The random kills are only recorded, because a late one may find the worker gone.
    EXPECT_EQ(killedAtFault, 10);
    RecordProperty("killed_at_random", killedAtRandom);

    // "Print" once more, here.
    data::Database db;
    ASSERT_TRUE(db.open(f.path()));
    f.add("chkreg", {{"paidto", "LAST"}});
    QFile out(paper);
    const data::Result<reports::PrintedChecks> last =
        reports::numberAndPrintChecks(db, [&](const QList<data::Record>& checks) -> data::Outcome {
            // Append keeps the lines of the earlier rounds, which are compared with the register
            // below.
            if (!out.open(QIODevice::Append)) return data::Outcome::failed({});
            for (const data::Record& c : checks)
                out.write(QByteArray::number(c.integer(fields::chkreg::chknum)) + ' ' + QByteArray::number(c.id()) +
                          '\n');
            // The same QFile is opened again for reading further down, which fails while it is
            // still open.
            out.close();
            return {};
        });
    ASSERT_TRUE(last.ok()) << last.message().toStdString();
    EXPECT_FALSE(last.value.printed.isEmpty());

    QHash<qint64, qint64> holder;  // check id by number, from the register
    // If two checks held one number, insert would keep the later id only, and a paper line with
    // the other id would fail the comparison below.
    for (const data::Record& r : f.rows("chkreg")) holder.insert(r.integer(fields::chkreg::chknum), r.id());
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    QSet<qint64> onPaper;
    int lines = 0;
    for (const QByteArray& line : out.readAll().split('\n')) {
        // Every line ends in '\n', so the split leaves an empty piece at the end.
        if (line.isEmpty()) continue;
        ++lines;
        const QList<QByteArray> parts = line.split(' ');
        ASSERT_EQ(parts.size(), 2) << line.toStdString();
        const qint64 number = parts[0].toLongLong(), id = parts[1].toLongLong();
        EXPECT_FALSE(onPaper.contains(number)) << "check # " << number << " is on paper twice";
        onPaper.insert(number);
        // value() gives 0 for a number the register does not hold, so a number on paper that was
        // lost from the register shows up here too.
        EXPECT_EQ(holder.value(number), id) << "check # " << number << " on paper is not the check holding it";
    }
    // The count is a lower bound because the three checks Register leaves unnumbered go to paper
    // as well.
    EXPECT_GE(lines, 61);  // each round printed its three checks before it died, and the last run one
    EXPECT_EQ(f.count("chkreg", "chknum=0"), 0);
}

// A run is numbered in full or not at all. From a counter of 99999996 the three checks take
// 99999997 to 99999999. From 99999997 only two numbers are left, so no check is numbered, no job
// is sent and the counter stays.
TEST(CheckNumbering, TheLastNumberIsUsedAndNoneBeyondIt)
{
    // Three unnumbered checks (A, B, C) after a counter that leaves three numbers, or two.
    const struct {
        qint64 counter;
        bool fits;
        const char* numbers;
    } cases[] = {{reports::kMaxCheckNumber - 3, true, "120 99999997 99999998 99999999"},
                 {reports::kMaxCheckNumber - 2, false, "120 0 0 0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counter);
        Register f;
        ASSERT_TRUE(f.db.exec("UPDATE chkcount SET chkcnt=?", {c.counter}));
        bool sent = false;
        const data::Result<reports::PrintedChecks> r =
            reports::numberAndPrintChecks(f.db, [&](const QList<data::Record>&) -> data::Outcome {
                sent = true;
                return {};
            });
        EXPECT_EQ(r.ok(), c.fits) << r.message().toStdString();
        EXPECT_EQ(sent, c.fits);
        EXPECT_EQ(f.numbers(), c.numbers);
        EXPECT_EQ(reports::lastCheckNumber(f.db), c.fits ? reports::kMaxCheckNumber : c.counter);
        EXPECT_EQ(r.message(), c.fits ? "" : "The check numbers have reached their end.");
    }
}

TEST(CheckNumbering, TwoStationsPrintingAtOnceGiveEachNumberOnce)
{
    Register f;
    // Without D the register holds only the three checks the two stations compete for.
    ASSERT_TRUE(f.db.exec("DELETE FROM chkreg WHERE paidto='D'"));
    QProcess one, two;
    one.start(RD_CHECKWORKER, {"print", f.path(), "400"});
    two.start(RD_CHECKWORKER, {"print", f.path(), "400"});
    // The limit is longer than the 20 seconds a worker waits for a busy database, so a lock that
    // is never freed ends as a worker error and not as a timeout here.
    ASSERT_TRUE(one.waitForFinished(30000));
    ASSERT_TRUE(two.waitForFinished(30000));
    EXPECT_EQ(one.exitCode(), 0) << one.readAllStandardError().toStdString();
    EXPECT_EQ(two.exitCode(), 0) << two.readAllStandardError().toStdString();
    // Either station may get the checks, and the one that finds none left still exits with 0. The
    // two outputs are therefore joined and sorted; all numbers have three digits, so text order is
    // number order.
    QStringList printed =
        QString::fromUtf8(one.readAllStandardOutput() + two.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    printed.sort();
    EXPECT_EQ(printed, (QStringList{"141 A", "142 VOIDED  -06/14/2011", "143 C"}));
    EXPECT_EQ(f.numbers(), "141 142 143");
    EXPECT_EQ(reports::lastCheckNumber(f.db), 143);
}

TEST(CheckNumbering, ATypedNextNumberSetsTheCounterAtOnce)
{
    Register f;
    // The next number is stored as the last one used: 501 sets the counter to 500.
    const data::Outcome set = reports::setNextCheckNumber(f.db, 501);
    ASSERT_TRUE(set.ok()) << set.message.toStdString();
    EXPECT_EQ(reports::lastCheckNumber(f.db), 500);
    // The lowest register number at or above the given one, or 0 if there is none: 120 is found
    // from 120 and from 100, but not from 121.
    EXPECT_EQ(reports::lowestNumberFrom(f.db, 120), 120);
    EXPECT_EQ(reports::lowestNumberFrom(f.db, 100), 120);
    EXPECT_EQ(reports::lowestNumberFrom(f.db, 121), 0);
    // The next number must lie between 1 and 99999999; a refused one leaves the counter as it was.
    for (qint64 bad : {0LL, -5LL, 100000000LL}) {
        EXPECT_FALSE(reports::setNextCheckNumber(f.db, bad).ok()) << bad;
        EXPECT_EQ(reports::lastCheckNumber(f.db), 500);
    }
    // The delivered row, if lost, comes back with the number.
    ASSERT_TRUE(f.db.exec("DELETE FROM chkcount"));
    ASSERT_TRUE(reports::setNextCheckNumber(f.db, 7).ok());
    EXPECT_EQ(reports::lastCheckNumber(f.db), 6);
    // The lost row is put back once, since a second one would make the counter ambiguous.
    EXPECT_EQ(f.count("chkcount"), 1);
}

TEST(CheckRanges, ByNumberOrByDateBothEndsIncluded)
{
    testsupport::DataFolder f;
    // The rows are stored out of order by number and by date, and the two unnumbered ones have the
    // later date first, so each expected order below can come from one sort only.
    const struct {
        int num;
        const char* date;
    } rows[] = {{505, "2011-06-03"}, {0, "2011-06-05"}, {501, "2011-06-01"}, {502, "2011-06-02"}, {0, "2011-06-04"}};
    for (const auto& r : rows) f.add("chkreg", {{"chknum", r.num}, {"chkdate", r.date}});
    // Each check shows as its number and the last digit of its date, so the two with number 0 can
    // be told apart: "0/5" is the one of June 5.
    auto numbers = [&](const reports::CheckRange& range) {
        QStringList l;
        for (const data::Record& r : reports::checksInRange(f.db, range))
            l << QString::number(r.integer(fields::chkreg::chknum)) + "/" + r.text(fields::chkreg::chkdate).right(1);
        return l.join(' ');
    };
    using reports::RangeKind;
    auto byNumber = [](qint64 first, qint64 last, RangeKind kind = RangeKind::Numbers) {
        reports::CheckRange r;
        r.kind = kind;
        r.first = first;
        r.last = last;
        return r;
    };
    auto byDate = [](const QDate& start, const QDate& end) {
        reports::CheckRange r;
        r.kind = RangeKind::Dates;
        r.start = start;
        r.end = end;
        return r;
    };
    // Numbers come out ascending although 505 was stored first; 501 lies below the range.
    EXPECT_EQ(numbers(byNumber(502, 505)), "502/2 505/3");
    EXPECT_EQ(numbers(byNumber(505, 502)), "");
    EXPECT_EQ(numbers(byNumber(0, 0)), "0/5 0/4") << "unprinted checks in the order they were added";
    // By date, unnumbered checks are included and the order follows the date, so the check of June
    // 4 comes after 505 of June 3. The one of June 5 is past the end.
    EXPECT_EQ(numbers(byDate(QDate(2011, 6, 2), QDate(2011, 6, 4))), "502/2 505/3 0/4");
    // A range with its ends reversed or without a start date is empty; the ends are not swapped,
    // nor is a missing start taken as open.
    EXPECT_EQ(numbers(byDate(QDate(2011, 6, 4), QDate(2011, 6, 2))), "");
    EXPECT_EQ(numbers(byDate(QDate(), QDate(2011, 6, 4))), "");
    // With no kind chosen the bounds do not count, though 0 to 999 would cover all five rows.
    EXPECT_EQ(numbers(byNumber(0, 999, RangeKind::None)), "");
}

}  // namespace
