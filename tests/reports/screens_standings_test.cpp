/*
 * Checks how event standings are added up and how the screen passes them to its outputs.
 * buildStandings takes a rider's finals first, fills up with the best other rodeos to the number
 * asked for, and leaves the result both in the returned rows and in the indevent table. The screen
 * test picks a team event, sets a position and expects preview, printout and spreadsheet to show
 * the same selection. The tables are held while this goes on, so a hold elsewhere makes the build
 * fail, and leaving the screen must release them.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QRadioButton>

#include "data/appvars.h"
#include "data/delivered.h"
#include "data/names.h"
#include "data/table.h"
#include "readback.h"
#include "reports/screens/output.h"
#include "reports/screens/register.h"
#include "reports/screens/standingsscreen.h"
#include "reports/standings.h"
#include "support/screenfixture.h"
#include "taken.h"
#include "ui/listscreen.h"
#include "ui/optiongroup.h"
#include "ui/outputrow.h"

using namespace testsupport;

namespace {

class Standings : public ::testing::Test, public ScreenDesk {
protected:
    Standings()
    {
        reports::registerScreens(registry);
        data::deliverFiles(path());
        add("events", {{"event", "CALF ROPING"}, {"porder", 1}});
        // The tevent flag is what separates this event from calf roping, and the position choice
        // shows for this one alone.
        add("events", {{"event", "TEAM ROPING"}, {"porder", 2}, {"tevent", true}});
        // WEST has a finals row with the fewest points of the three, so it counts for being the
        // finals and not for its size.
        entry(9, 201, "WEST, TY", "CALF ROPING", true, "5", "0", "1");
        entry(1, 201, "WEST, TY", "CALF ROPING", false, "7", "3", "4");
        entry(2, 201, "WEST, TY", "CALF ROPING", false, "12", "0", "6");
        entry(1, 202, "YORK, BO", "CALF ROPING", false, "0", "0", "0");
        // HEAD and HEEL are equal in points and differ in teampos, so a position filter is the one
        // thing that can drop either of them.
        entry(1, 203, "HEAD, ER", "TEAM ROPING", false, "8", "0", "2", 1);
        entry(1, 204, "HEEL, ER", "TEAM ROPING", false, "8", "0", "2", 2);
    }
    void entry(qint64 rodnum, qint64 ridnum, const char* rider, const char* event, bool finals, const char* pts,
               const char* pts1, const char* aapts, int teampos = 0)
    {
        add("scores", {{"rodnum", rodnum},
                       {"ridnum", ridnum},
                       {"rider", rider},
                       {"event", event},
                       {"finalrod", finals},
                       {"pts", pts},
                       {"pts1", pts1},
                       {"aapts", aapts},
                       {"teampos", teampos}});
    }
    // Turns a row into "rider pts aapts knt", with two decimals on the points, as in "WEST, TY
    // 17.00 7.00 2".
    static QStringList summary(const QList<data::Record>& rows)
    {
        QStringList out;
        for (const auto& r : rows)
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(r.text(fields::indevent::rider), r.fixed(fields::indevent::pts).toString(),
                            r.fixed(fields::indevent::aapts).toString())
                       .arg(r.integer(fields::indevent::knt));
        return out;
    }
};

}  // namespace

TEST_F(Standings, FinalsFirstThenTheBestUpToTheRodeosToCount)
{
    QList<data::Record> rows;
    QString err;
    ASSERT_TRUE(taken(reports::buildStandings(db, tables, "CALF ROPING", 0, 2), rows, &err)) << err.toStdString();
    // With two rodeos to count, WEST gets the finals 5 plus the best other 12, which is 17, and 1
    // + 6 = 7 all-around points; the 7 point rodeo is left out. YORK has one rodeo and stays
    // listed with zero points.
    EXPECT_EQ(summary(rows), (QStringList{"WEST, TY 17.00 7.00 2", "YORK, BO 0.00 0.00 1"}));
    // The returned rows and the stored table must agree in content and order.
    EXPECT_EQ(summary(data::Table(db, tbl::indevent).select()), summary(rows));
    EXPECT_EQ(count("tpts"), 3);
    // With no rodeos to count even the finals row is dropped, and the list is empty without an
    // error.
    ASSERT_TRUE(taken(reports::buildStandings(db, tables, "CALF ROPING", 0, 0), rows, &err));
    EXPECT_TRUE(rows.isEmpty());
    ASSERT_TRUE(taken(reports::buildStandings(db, tables, "", 0, 2), rows, &err));
    EXPECT_TRUE(rows.isEmpty()) << "an empty event matches nothing";

    // The test's own holds go first, so the refusal that follows can come only from the other
    // user's shared hold on "indtevnt".
    tables.closeAll();
    data::TableUse other(path());
    ASSERT_TRUE(other.useShared("indtevnt"));
    EXPECT_FALSE(taken(reports::buildStandings(db, tables, "CALF ROPING", 0, 2), rows, &err));
    EXPECT_EQ(err, data::dataInUseMessage());
}

TEST_F(Standings, ThePositionChoiceHoldsForEveryOutput)
{
    state.set(vars::xnumrod, 2);
    runAs<reports::StandingsScreen>("indevrpt1", [&](reports::StandingsScreen& s) {
        EXPECT_EQ(s.windowTitle(), "Individual Event Standings");
        // Trimmed because the variable may carry padding after the event name.
        EXPECT_EQ(state.str(vars::xevent).trimmed(), "CALF ROPING");
        EXPECT_FALSE(s.position()->isVisibleTo(&s));
        s.events()->goToRow(1);
        EXPECT_EQ(state.str(vars::xevent).trimmed(), "TEAM ROPING");
        ASSERT_TRUE(s.position()->isVisibleTo(&s));
        click(s.position()->option(0));
        // Option 0 is stored as 1, since 0 stands for no position chosen, as the check after the
        // change of event shows.
        EXPECT_EQ(state.integer(vars::xchoice), 1);

        click(s.outputs()->button(ui::OutScreen));
        const QStringList shown =
            std::dynamic_pointer_cast<const reports::PageDocument>(ia.previews().last())->model().lines();
        EXPECT_EQ(shown.filter("HEAD, ER").size(), 1);
        EXPECT_TRUE(shown.filter("HEEL, ER").isEmpty());
        EXPECT_TRUE(shown.filter("HEAD, ER").value(0).startsWith("1 HEAD, ER"))
            << "the standing position leads the line";
        EXPECT_TRUE(shown.contains("Pos Contestant Entries Points AA Points")) << shown.join("\n").toStdString();
        ia.answerPrinterToPdf(path() + "/standings.pdf");
        click(s.outputs()->button(ui::OutPrinter));
        const QString printed = reportstest::pdfText(path() + "/standings.pdf");
        EXPECT_TRUE(printed.contains("HEAD, ER"));
        EXPECT_FALSE(printed.contains("HEEL, ER")) << "the printout matches the preview";
        ia.answerOpenFile({ui::FileAnswer::Chosen, path() + "/standings.xls"});
        click(s.outputs()->button(ui::OutSpreadsheet));
        // Two rows are the headings and HEAD, so the spreadsheet has applied the position as well.
        EXPECT_EQ(reportstest::readWorkbook(path() + "/standings.xls")["sheets"]
                      .toArray()
                      .at(0)
                      .toObject()["rows"]
                      .toArray()
                      .size(),
                  2);

        // The reset matters because calf roping hides the choice, and a position left over from
        // the team event could not be seen there.
        s.events()->goToRow(0);
        EXPECT_EQ(state.integer(vars::xchoice), 0) << "another event clears the position";
        click(s.outputs()->button(ui::OutExit));
    });
    EXPECT_TRUE(tables.held().isEmpty());
}
