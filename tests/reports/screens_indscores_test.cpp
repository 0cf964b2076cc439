/*
 * Follows the individual scores screen from opening through picking a member, changing rodeo and
 * switching to all members. A pick refills the allscore table, which the test reads directly, and
 * the previews show the same events. The one-member workbook instead holds that member's entries
 * across rodeos, while the all-members one matches allscore in row count. The order of picks
 * matters, because the checks build on the selection left by the step before.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QJsonArray>

#include "data/appvars.h"
#include "data/delivered.h"
#include "data/names.h"
#include "readback.h"
#include "reports/screens/individualscoresscreen.h"
#include "reports/screens/output.h"
#include "reports/screens/register.h"
#include "support/screenfixture.h"
#include "ui/listscreen.h"
#include "ui/outputrow.h"

using namespace testsupport;

namespace {

class IndividualScores : public ::testing::Test, public ScreenDesk {
protected:
    IndividualScores()
    {
        reports::registerScreens(registry);
        data::deliverFiles(path());
        add("rodeo", {{"rodnum", 2}, {"rname", "FALL"}});
        add("rodeo", {{"rodnum", 1}, {"rname", "SPRING"}});  // first by rodeo number
        add("rider", {{"ridnum", 101}, {"lname", "ABLE"}, {"fname", "AL"}, {"fullname", "ABLE, AL"}});
        add("rider", {{"ridnum", 102}, {"lname", "BOND"}, {"fname", "BO"}, {"fullname", "BOND, BO"}});
        // The five entries cover the selection: first-go points of 8 or all-around points of 2
        // qualify, GOAT TYING with 0 in both does not, and the other two belong to another rodeo
        // or member.
        entry(1, 101, "ABLE, AL", "BARREL RACING", "8", "0");
        entry(1, 101, "ABLE, AL", "POLE BENDING", "0", "2");
        entry(1, 101, "ABLE, AL", "GOAT TYING", "0", "0", "6");  // points in the 2nd go and the average only
        entry(2, 101, "ABLE, AL", "BREAKAWAY ROPING", "5", "0");
        entry(1, 102, "BOND, BO", "CALF ROPING", "4", "0");
    }
    // One value goes to pts1, aapts1 and ptsavg alike, so a test can give an entry points that the
    // first-go selection must ignore.
    void entry(qint64 rodnum, qint64 ridnum, const char* rider, const char* event, const char* pts, const char* aapts,
               const char* later = "0")
    {
        add("scores", {{"rodnum", rodnum},
                       {"rname", rodnum == 1 ? "SPRING" : "FALL"},
                       {"ridnum", ridnum},
                       {"rider", rider},
                       {"event", event},
                       {"pts", pts},
                       {"aapts", aapts},
                       {"pts1", later},
                       {"aapts1", later},
                       {"ptsavg", later}});
    }
    QStringList allscore()
    {
        QStringList out;
        for (const auto& r : rows("allscore"))
            out << r.text(fields::allscore::rider) + " " + r.text(fields::allscore::event);
        return out;
    }
    // Events come out in the order of the printed lines. No name in the list contains another, so
    // a line with one event is counted once.
    QStringList shownEvents()
    {
        QStringList out;
        auto doc = std::dynamic_pointer_cast<const reports::PageDocument>(ia.previews().last());
        for (const QString& l : doc ? doc->model().lines() : QStringList())
            for (const char* e : {"BARREL RACING", "POLE BENDING", "GOAT TYING", "BREAKAWAY ROPING", "CALF ROPING"})
                if (l.contains(e)) out << e;
        return out;
    }
    static QStringList column(const QString& file, int c)
    {
        QStringList out;
        for (const auto& row : reportstest::readWorkbook(file)["sheets"].toArray().at(0).toObject()["rows"].toArray())
            out << row.toArray().at(c).toObject()["v"].toVariant().toString();
        return out;
    }
};

}  // namespace

TEST_F(IndividualScores, FirstGoPointsOfThePickedMemberOrOfEveryMember)
{
    add("allscore", {{"rider", "LEFT, OVER"}, {"event", "BARREL RACING"}});  // an earlier run's row
    runAs<reports::IndividualScoresScreen>("indstat", [&](reports::IndividualScoresScreen& s) {
        EXPECT_EQ(s.windowTitle(), "Individual Scores");
        EXPECT_TRUE(s.closable());
        EXPECT_EQ(state.str(vars::xfullname), " ");
        EXPECT_EQ(state.integer(vars::xrider), 0);

        click(s.outputs()->button(ui::OutScreen));
        EXPECT_TRUE(shownEvents().isEmpty()) << "before a first pick nothing, never an earlier run's rows";

        s.pickMember(0);
        EXPECT_EQ(state.integer(vars::xrider), 101);
        EXPECT_EQ(state.str(vars::xfullname).trimmed(), "ABLE, AL");
        // No output was clicked since the pick, so this shows that picking alone fills allscore.
        // LEFT, OVER is gone too: the refill replaces old rows.
        EXPECT_EQ(allscore(), (QStringList{"ABLE, AL BARREL RACING", "ABLE, AL POLE BENDING"}))
            << "the first rodeo by number; 1st-go event or all-around points only";
        // The screen keeps allscore to itself while open; the last check of the test sees that
        // Exit gives it up.
        EXPECT_TRUE(tables.holdsExclusive("allscore"));
        click(s.outputs()->button(ui::OutScreen));
        EXPECT_EQ(shownEvents(), (QStringList{"BARREL RACING", "POLE BENDING"}));

        // the one-member workbook is the member's view: every entry of the member
        ia.answerOpenFile({ui::FileAnswer::Chosen, path() + "/one.xls"});
        click(s.outputs()->button(ui::OutSpreadsheet));

        s.pickRodeo(1);
        EXPECT_EQ(allscore(), QStringList{"ABLE, AL BREAKAWAY ROPING"});

        s.pickRodeo(0);
        click(s.allMembers());
        EXPECT_FALSE(s.members()->isVisibleTo(&s));
        EXPECT_EQ(allscore(), (QStringList{"ABLE, AL BARREL RACING", "ABLE, AL POLE BENDING", "BOND, BO CALF ROPING"}));
        click(s.outputs()->button(ui::OutScreen));
        EXPECT_EQ(shownEvents(), (QStringList{"BARREL RACING", "POLE BENDING", "CALF ROPING"}));
        ia.answerOpenFile({ui::FileAnswer::Chosen, path() + "/all.xls"});
        click(s.outputs()->button(ui::OutSpreadsheet));
        click(s.outputs()->button(ui::OutExit));
    });
    // The index is taken from the scores definition, so the test does not depend on a fixed column
    // number.
    const int event = data::findTable(tbl::scores)->fieldIndex(fields::scores::event);
    QStringList one = column(path() + "/one.xls", event);
    // The header cell is removed first, because sorting would mix it with the events; sorting then
    // makes the check independent of row order.
    one.removeFirst();
    one.sort();
    EXPECT_EQ(one, (QStringList{"BARREL RACING", "BREAKAWAY ROPING", "GOAT TYING", "POLE BENDING"}));
    // One header and the three rows that allscore held for SPRING.
    EXPECT_EQ(column(path() + "/all.xls", event).size(), 4);
    EXPECT_TRUE(tables.held().isEmpty());
}
