/*
 * Fills a scores table with a handful of results and checks the ranking that buildTopEvents makes
 * from them, first by direct call and then through the screen. The fixture's constructor registers
 * the screens, delivers the data files and only then adds the rows, so each test starts from the
 * same six scores. The build leaves its result in top14 as well as returning it, and summary turns
 * either source into the same text lines. The screen test reads the ranking from the preview
 * instead.
 */
#include <gtest/gtest.h>

#include <QSpinBox>

#include "data/appvars.h"
#include "data/delivered.h"
#include "data/names.h"
#include "data/table.h"
#include "reports/screens/output.h"
#include "reports/screens/register.h"
#include "reports/screens/topeventscreen.h"
#include "reports/topevent.h"
#include "support/screenfixture.h"
#include "taken.h"
#include "ui/outputrow.h"
#include "ui/picbuttons.h"

using namespace testsupport;

namespace {

class TopEvents : public ::testing::Test, public ScreenDesk {
protected:
    TopEvents()
    {
        reports::registerScreens(registry);
        data::deliverFiles(path());
        result(1, 101, "ROSS, RAY", "POLE BENDING", "10", "5", "8", "4");
        result(2, 101, "ROSS, RAY", "POLE BENDING", "9", "3");
        result(3, 101, "ROSS, RAY", "POLE BENDING", "0", "0", "7", "2");
        result(1, 102, "SOTO, SAM", "POLE BENDING", "12", "6");
        result(1, 101, "ROSS, RAY", "BARREL RACING", "5", "1");
        // A decoy: if pts2 or ptsavg counted, SOTO would rank with 20 or more. He is expected with
        // 12.00 from one result, so only pts and pts1 feed the ranking.
        add("scores", {{"rodnum", 4},
                       {"ridnum", 102},
                       {"rider", "SOTO, SAM"},
                       {"event", "POLE BENDING"},
                       {"pts2", "20"},
                       {"ptsavg", "20"}});
    }
    void result(qint64 rodnum, qint64 ridnum, const char* rider, const char* event, const char* pts, const char* aapts,
                const char* pts1 = "0", const char* aapts1 = "0")
    {
        add("scores", {{"rodnum", rodnum},
                       {"ridnum", ridnum},
                       {"rider", rider},
                       {"event", event},
                       {"pts", pts},
                       {"aapts", aapts},
                       {"pts1", pts1},
                       {"aapts1", aapts1}});
    }
    static QStringList summary(const QList<data::Record>& rows)
    {
        QStringList out;
        for (const auto& r : rows)
            out << QStringLiteral("%1 %2 %3 %4 %5 %6")
                       .arg(r.text(fields::top14::event), r.text(fields::top14::ridname),
                            r.fixed(fields::top14::tpts).toString(), r.fixed(fields::top14::taapts).toString())
                       .arg(r.integer(fields::top14::numrod))
                       .arg(r.integer(fields::top14::cnter));
        return out;
    }
};

}  // namespace

TEST_F(TopEvents, BestResultsPerMemberAndEvent)
{
    QList<data::Record> rows;
    QString err;
    ASSERT_TRUE(taken(reports::buildTopEvents(db, tables, 2), rows, &err)) << err.toStdString();
    // With two results to count, ROSS has 10, 8, 9 and 7 in the poles. The best two give 10 + 9 =
    // 19.00 with their own aapts 5 + 3 = 8.00. The last two numbers are results counted and place
    // within the event.
    const QStringList want{"POLE BENDING ROSS, RAY 19.00 8.00 2 1", "POLE BENDING SOTO, SAM 12.00 6.00 1 2",
                           "BARREL RACING ROSS, RAY 5.00 1.00 1 1"};
    EXPECT_EQ(summary(rows), want);
    EXPECT_EQ(summary(data::Table(db, tbl::top14).ordered("evpts")), want)
        << "top14 holds the ranking in its tag order";
    EXPECT_EQ(count("topevent"), 6);
    EXPECT_EQ(count("toptemp"), 4);
    EXPECT_EQ(count("toptemp1"), 2);

    ASSERT_TRUE(taken(reports::buildTopEvents(db, tables, 1), rows, &err));
    EXPECT_EQ(summary(rows).first(), "POLE BENDING SOTO, SAM 12.00 6.00 1 1");
    EXPECT_EQ(summary(rows).at(1), "POLE BENDING ROSS, RAY 10.00 5.00 1 2");

    // another station is building the web pages
    tables.closeAll();
    // A second TableUse on the same folder plays the other station. Its shared hold on top14 is
    // enough to refuse the build.
    data::TableUse other(path());
    ASSERT_TRUE(other.useShared("top14"));
    EXPECT_FALSE(taken(reports::buildTopEvents(db, tables, 2), rows, &err));
    EXPECT_EQ(err, data::dataInUseMessage());
    EXPECT_EQ(count("top14"), 3) << "the last ranking stays";
}

TEST_F(TopEvents, TheScreenStartsAtTheRodeosToCount)
{
    // The stored 25 does not reach the box, which opens at 20.
    state.set(vars::xnumrod, 25);
    runAs<reports::TopEventScreen>("top14", [&](reports::TopEventScreen& s) {
        EXPECT_EQ(s.windowTitle(), "Top Event Report");
        EXPECT_EQ(s.count()->value(), 20);
        s.count()->setValue(2);
        EXPECT_EQ(state.integer(vars::xchoice), 2);
        click(s.outputs()->button(ui::OutScreen));
        ASSERT_EQ(ia.previews().size(), 1);
        const QStringList lines =
            std::dynamic_pointer_cast<const reports::PageDocument>(ia.previews().first())->model().lines();
        EXPECT_TRUE(lines.contains("1 ROSS, RAY 2 19.00 8.00")) << lines.join("\n").toStdString();
        click(s.outputs()->button(ui::OutExit));
    });
    // Checked after runAs returns, when the screen has been left by its exit button.
    EXPECT_TRUE(tables.held().isEmpty());
}
