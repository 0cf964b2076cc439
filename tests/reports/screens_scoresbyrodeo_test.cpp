/*
 * Checks the ranking of one rodeo's scores at three levels: the query function itself, the screen
 * that feeds it from its option groups, and the printed listing. The constructor builds a small
 * field of riders whose times, points and payouts are chosen to force ties and exclusions. The
 * screen tests click a go-round before they ask for a listing, because without one the output
 * button gives a message and builds nothing. The built rows are left in the query table, where the
 * screen test reads their order.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlQuery>

#include "data/appvars.h"
#include "data/delivered.h"
#include "data/names.h"
#include "readback.h"
#include "reports/screens/output.h"
#include "reports/screens/register.h"
#include "reports/screens/scoresbyrodeoscreen.h"
#include "support/screenfixture.h"
#include "ui/listscreen.h"
#include "ui/optiongroup.h"
#include "ui/outputrow.h"

using namespace testsupport;

namespace {

class ScoresByRodeo : public ::testing::Test, public ScreenDesk {
protected:
    ScoresByRodeo()
    {
        reports::registerScreens(registry);
        data::deliverFiles(path());
        // Both rodeos are called SPRING, so rows must be picked by rodnum and not by name. The
        // flags differ as well: rodeo 1 has a first and a short go, rodeo 2 a first and a second.
        add("rodeo", {{"rodnum", 1}, {"rname", "SPRING"}, {"fstgo", true}, {"shtgo", true}});
        add("rodeo", {{"rodnum", 2}, {"rname", "SPRING"}, {"fstgo", true}, {"secgo", true}});
        add("events", {{"event", "BARREL RACING"}});
        add("events", {{"event", "POLE BENDING"}});
        int n = 0;
        auto run = [&](qint64 rodnum, const char* rider, const char* tyme, const char* pts, const char* payout,
                       const char* aapts = "0") {
            add("scores", {{"scnum", ++n},
                           {"rodnum", rodnum},
                           {"rname", "SPRING"},
                           {"event", "BARREL RACING"},
                           {"rider", rider},
                           {"tyme", tyme},
                           {"pts", pts},
                           {"payout", payout},
                           {"aapts", aapts}});
        };
        // A and E share a time but not points. C and D have won nothing, F has all-around points
        // alone, and OTHER would rank first if rodeo 2 leaked in.
        run(1, "A", "15.200", "9", "120.00");
        run(1, "B", "14.900", "10", "180.00");
        run(1, "C", "100.000", "0", "0");
        run(1, "D", "0", "0", "0");
        run(1, "E", "15.200", "8", "90.00");
        run(1, "F", "16.000", "0", "0", "2.00");
        run(2, "OTHER", "14.000", "10", "200.00");
        // H goes in before G, so a result of G, H cannot come from the order of entry.
        for (const char* rider : {"H", "G"})  // a tie in all seven keys
            add("scores", {{"scnum", ++n},
                           {"rodnum", 1},
                           {"rname", "SPRING"},
                           {"event", "POLE BENDING"},
                           {"rider", rider},
                           {"tyme", "20.1"},
                           {"pts", "5"}});
    }
    QStringList riders(const QList<data::Record>& rows)
    {
        QStringList out;
        for (const auto& r : rows) out << r.text(fields::scores::rider);
        return out;
    }
};

}  // namespace

TEST_F(ScoresByRodeo, RankedByTheGoRoundsResultsWithinEachEvent)
{
    reports::ScoresChoice c;
    c.rodnum = 1;
    c.go = 1;
    c.oneEvent = true;
    c.event = "BARREL RACING";
    c.winnersOnly = false;
    // Times rise from D's 0 through 14.900, 15.200 and 16.000 to C's 100.000. A and E tie at
    // 15.200, and A leads with 9 points against 8.
    EXPECT_EQ(riders(reports::scoresByRodeo(db, c)), (QStringList{"D", "B", "A", "E", "F", "C"}));
    c.winnersOnly = true;
    // D and C drop out because their points, payout and all-around points are all zero.
    EXPECT_EQ(riders(reports::scoresByRodeo(db, c)), (QStringList{"B", "A", "E", "F"}))
        << "all-around points alone make a winner";
    c.oneEvent = false;
    EXPECT_EQ(riders(reports::scoresByRodeo(db, c)), (QStringList{"B", "A", "E", "F", "G", "H"}))
        << "ties by display name";
    // The scores were entered with first-go values alone, so no row qualifies as a winner here.
    c.go = 2;
    EXPECT_TRUE(reports::scoresByRodeo(db, c).isEmpty()) << "nobody won in a go-round without results";
    c.oneEvent = true;
    c.event = " ";
    EXPECT_TRUE(reports::scoresByRodeo(db, c).isEmpty()) << "an empty event matches nothing";
    // Go 4 reads the average columns; the list also fixes their order.
    EXPECT_EQ(reports::scoresQueryDef(4).fieldNames(),
              (QStringList{"rname", "event", "ptsavg", "rider", "scoreavg", "tymeavg", "aaptsavg", "payoutavg",
                           "posdraw", "member", "teampos"}));
}

TEST_F(ScoresByRodeo, TheScreenKeepsOneCombinationAndShowsTheRodeosGoRounds)
{
    runAs<reports::ScoresByRodeoScreen>("rodrpt1", [&](reports::ScoresByRodeoScreen& s) {
        EXPECT_EQ(s.windowTitle(), "Scores by Rodeo");
        EXPECT_FALSE(s.events()->isVisibleTo(&s));
        // Options count from 0, so option 1 is the second go, which rodeo 1 lacks, and option 2
        // the short go, which it has.
        EXPECT_FALSE(s.goRound()->option(1)->isVisibleTo(&s));
        EXPECT_TRUE(s.goRound()->option(2)->isVisibleTo(&s));

        click(s.outputs()->button(ui::OutScreen));
        EXPECT_EQ(ia.timedTexts().size(), 1) << "no go-round: a message, nothing built";
        EXPECT_TRUE(ia.previews().isEmpty());

        click(s.goRound()->option(0));
        EXPECT_EQ(state.str(vars::xchoice4), "1st Go");
        // Option 1 asks for all entries, which is why D and C appear in the rows below; option 1
        // of the next group limits the listing to one event and brings up the event list.
        click(s.entriesChoice()->option(1));
        click(s.eventsChoice()->option(1));
        EXPECT_TRUE(s.events()->isVisibleTo(&s));
        s.events()->goToRow(0);
        click(s.outputs()->button(ui::OutScreen));
        ASSERT_EQ(ia.previews().size(), 1);
        QStringList kept;
        // The rows are read back by id, that is, in the order in which they were stored for the
        // report.
        for (QSqlQuery q = db.query("SELECT rider FROM query ORDER BY id"); q.next();) kept << q.value(0).toString();
        EXPECT_EQ(kept, (QStringList{"D", "B", "A", "E", "F", "C"}));
        const QStringList lines =
            std::dynamic_pointer_cast<const reports::PageDocument>(ia.previews().first())->model().lines();
        EXPECT_TRUE(lines.contains("SPRING - 1st Go") || lines.filter("1st Go").size() == 1)
            << lines.join("\n").toStdString();
        // The pattern is tied to the start of the line and escapes the asterisk, so it finds just
        // the line that opens with "B *".
        EXPECT_EQ(lines.filter(QRegularExpression("^B \\*")).size(), 1) << lines.join("\n").toStdString();

        // the second rodeo holds no short go; the chosen go stays chosen
        s.rodeos()->goToRow(1);
        EXPECT_FALSE(s.goRound()->option(2)->isVisibleTo(&s));
        EXPECT_TRUE(s.goRound()->option(1)->isVisibleTo(&s));
        EXPECT_EQ(s.goRound()->choice(), 0);

        ASSERT_TRUE(QDir(path()).mkpath("My Reports"));
        ia.answerOpenFile({ui::FileAnswer::Chosen, path() + "/My Reports/top 1.xls"});
        click(s.outputs()->button(ui::OutSpreadsheet));
        EXPECT_TRUE(QFile::exists(path() + "/My Reports/top_1.xls"));
        // The count is still that of the earlier message about the missing go-round, since the
        // calls were never cleared.
        EXPECT_EQ(ia.timedTexts().size(), 1) << "no message after the workbook";
        click(s.outputs()->button(ui::OutExit));
    });
    EXPECT_TRUE(tables.held().isEmpty());
}

TEST_F(ScoresByRodeo, ThePrintedListingHeadsTheDrawAndShowsNoTimeAsNT)
{
    // Gives the draw in reverse order of entry, 6 for A down to 1 for F, so a draw number cannot
    // be confused with the row's rank or its scnum.
    ASSERT_TRUE(db.exec("UPDATE scores SET posdraw = 7 - scnum WHERE rodnum = 1 AND event = 'BARREL RACING'"));
    const QString pdf = path() + "/scores.pdf";
    runAs<reports::ScoresByRodeoScreen>("rodrpt1", [&](reports::ScoresByRodeoScreen& s) {
        click(s.goRound()->option(0));
        click(s.entriesChoice()->option(1));
        ia.answerPrinterToPdf(pdf);
        click(s.outputs()->button(ui::OutPrinter));
        click(s.outputs()->button(ui::OutExit));
    });
    const QStringList lines = reportstest::pdfText(pdf).split('\n');
    auto lineOf = [&](const QString& rider) {
        // Allows an optional draw number before the rider and needs the asterisk after the name,
        // so a single letter such as "B" does not match other text. With no hit the result is an
        // empty string, which fails the checks below.
        const QStringList hit = lines.filter(QRegularExpression("^\\s*\\d*\\s+" + rider + " ?\\*"));
        return hit.isEmpty() ? QString() : hit.first().simplified();
    };
    const QStringList heads = lines.filter("Contestant");
    ASSERT_EQ(heads.size(), 1) << lines.join("\n").toStdString();
    EXPECT_TRUE(heads.first().simplified().startsWith("Draw Contestant")) << heads.first().toStdString();
    // The winner B drew 5th, A 6th; C, without a time, drew 4th.
    EXPECT_TRUE(lineOf("B").remove(' ').startsWith("5B*14.900")) << lines.join("\n").toStdString();
    EXPECT_TRUE(lineOf("A").remove(' ').startsWith("6A*15.200")) << lines.join("\n").toStdString();
    // The exact comparison also shows that nothing follows NT on the line of a rider without
    // winnings.
    EXPECT_EQ(lineOf("C").remove(' '), "4C*NT") << lines.join("\n").toStdString();
    EXPECT_FALSE(lines.join("\n").contains("100.000"));
}
