/*
 * Builds the all-around ranking from a few riders and entries, once directly through
 * buildAllAround and once through the screen. The fixture's entries feed every test, so a change
 * to one of them shifts several expected totals. A build also leaves rows in tpts1 and tpts2,
 * which the tests read afterwards to check the steps between entry and ranking.
 */
#include <gtest/gtest.h>

#include <QCheckBox>

#include "data/appvars.h"
#include "data/delivered.h"
#include "data/names.h"
#include "reports/allaround.h"
#include "reports/screens/allaroundscreen.h"
#include "reports/screens/output.h"
#include "reports/screens/register.h"
#include "support/screenfixture.h"
#include "taken.h"
#include "ui/listscreen.h"
#include "ui/outputrow.h"
#include "ui/picbuttons.h"

using namespace testsupport;

namespace {

class AllAround : public ::testing::Test, public ScreenDesk {
protected:
    AllAround()
    {
        reports::registerScreens(registry);
        data::deliverFiles(path());
        // The trailing blank is deliberate: the heading must show the name without it.
        add("rodeo", {{"rodnum", 1}, {"rname", "SPRING "}});
        add("rodeo", {{"rodnum", 2}, {"rname", "FALL"}});
        add("rider", {{"ridnum", 301}, {"fullname", "KANE, LU"}, {"morf", "F"}, {"rookie", true}});
        add("rider", {{"ridnum", 303}, {"fullname", "NOSEX, NO"}, {"morf", ""}});
        add("rider", {{"ridnum", 304}, {"fullname", "NEXT, ONE"}, {"morf", "F"}});
        // KANE has 6 + 2 + 5 = 13 points at rodeo 1 and 4 more at rodeo 2, 17 in all.
        entry(1, 301, "KANE, LU", "BARREL RACING", "6", "2");
        entry(1, 301, "KANE, LU", "GOAT TYING", "5");
        entry(2, 301, "KANE, LU", "BARREL RACING", "4");
        entry(1, 303, "NOSEX, NO", "GOAT TYING", "9");
        entry(1, 302, "GHOST, NO", "GOAT TYING", "3");  // no member 302: blank sex, not the next member's
    }
    // Points are passed as text, so that 999.99 is not turned into a binary fraction on the way.
    // aapts and aapts1 both count towards the total.
    void entry(qint64 rodnum, qint64 ridnum, const char* rider, const char* event, const char* aapts,
               const char* aapts1 = "0")
    {
        add("scores", {{"rodnum", rodnum},
                       {"ridnum", ridnum},
                       {"rider", rider},
                       {"event", event},
                       {"aapts", aapts},
                       {"aapts1", aapts1}});
    }
    // Puts each ranked member on one line: name, total, then the events with their points. With
    // all set, the tests pass 0 as the rodeo number.
    QStringList ranking(qint64 rodnum, bool all, const char* sex)
    {
        QList<data::Record> rows;
        QString err;
        // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
        EXPECT_TRUE(taken(reports::buildAllAround(db, tables, rodnum, all, sex), rows, &err)) << err.toStdString();
        QStringList out;
        for (const auto& r : rows) {
            QString line = r.text(fields::tpoints::rider) + " " + r.fixed(fields::tpoints::totpoints).toString();
            // The six event columns are reached by names put together here; unused ones are empty
            // and left out.
            for (int i = 1; i <= 6; ++i)
                if (!r.text(QStringLiteral("event%1").arg(i)).isEmpty())
                    line += " | " + r.text(QStringLiteral("event%1").arg(i)) + " " +
                            r.fixed(QStringLiteral("event%1pts").arg(i)).toString();
            out << line;
        }
        return out;
    }
};

}  // namespace

TEST_F(AllAround, OneRodeoOrAllRodeosBySex)
{
    EXPECT_EQ(ranking(1, false, "F"), QStringList{"KANE, LU (R) 13.00 | BARREL RACING 8.00 | GOAT TYING 5.00"});
    EXPECT_EQ(ranking(0, true, "F"), QStringList{"KANE, LU (R) 17.00 | BARREL RACING 12.00 | GOAT TYING 5.00"});
    EXPECT_TRUE(ranking(1, false, "M").isEmpty()) << "blank sex and a missing member are in neither ranking";
    // These rows come from the last build, rodeo 1 for "M". They hold all four entries of three
    // riders although that ranking is empty, so the sex is applied after these tables are filled.
    EXPECT_EQ(count("tpts2"), 4) << "every entry of the rodeo";
    EXPECT_EQ(count("tpts1"), 3);
}

TEST_F(AllAround, HeadingAndTheSexChoice)
{
    runAs<reports::AllAroundScreen>("mfrpt", [&](reports::AllAroundScreen& s) {
        EXPECT_EQ(s.windowTitle(), "All Around Male and Female by Rodeo");
        click(s.outputs()->button(ui::OutScreen));
        EXPECT_EQ(ia.timedTexts().size(), 1) << "no sex chosen: a message, nothing built";
        EXPECT_TRUE(ia.previews().isEmpty());
        click(s.female());
        click(s.outputs()->button(ui::OutScreen));
        EXPECT_EQ(state.str(vars::xchoice4), "SPRING");
        click(s.allRodeos());
        EXPECT_FALSE(s.rodeos()->isVisibleTo(&s));
        click(s.outputs()->button(ui::OutScreen));
        EXPECT_EQ(state.str(vars::xchoice4), "** ALL Rodeos **");
        // One preview for each click after a sex was chosen; the first click gave none.
        ASSERT_EQ(ia.previews().size(), 2);
        const QStringList lines =
            std::dynamic_pointer_cast<const reports::PageDocument>(ia.previews().last())->model().lines();
        EXPECT_EQ(lines.filter("KANE, LU (R) 17.00").size(), 1) << lines.join("\n").toStdString();
        click(s.outputs()->button(ui::OutExit));
    });
}

TEST_F(AllAround, SumsOverEveryRodeoAreNotCutToTheEntryFields)
{
    for (qint64 rodnum : {1, 2}) entry(rodnum, 304, "NEXT, ONE", "POLE BENDING", "999.99", "999.99");
    // Each entry brings 999.99 twice, 1999.98, and two rodeos make 3999.96, well ahead of KANE's
    // 17.00.
    EXPECT_EQ(ranking(0, true, "F").first(), "NEXT, ONE 3999.96 | POLE BENDING 3999.96");
    const auto row = data::Table(db, tbl::tpts1).first("ridnum=?", {304});
    ASSERT_TRUE(row);
    // Each column is summed on its own over the two rodeos, 2 times 999.99, which needs one more
    // digit before the point than a single entry.
    EXPECT_EQ(row->fixed(fields::tpts1::aapts).toString(), "1999.98");
    EXPECT_EQ(row->fixed(fields::tpts1::aapts1).toString(), "1999.98");
}
