/*
 * Covers two reports that share a fixture. For the side pot, a click on a rodeo fills the feeline
 * table with that rodeo's fees, and the spreadsheet then lists its jackpot entries by event and
 * result. For the trailer tickets, countTickets groups score rows by member and event into
 * tktcount, and the screen on top adds the number of tickets required. Both work on tables held
 * exclusively, so those holds must be released before the next user of the same table.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QSpinBox>

#include "data/appvars.h"
#include "data/delivered.h"
#include "data/names.h"
#include "data/table.h"
#include "data/tablehold.h"
#include "readback.h"
#include "reports/screens/output.h"
#include "reports/screens/register.h"
#include "reports/screens/sidepotscreen.h"
#include "reports/screens/ticketsscreen.h"
#include "reports/sidepot.h"
#include "support/screenfixture.h"
#include "taken.h"
#include "ui/listscreen.h"
#include "ui/outputrow.h"

using namespace testsupport;

namespace {

class SidePot : public ::testing::Test, public ScreenDesk {
protected:
    SidePot()
    {
        reports::registerScreens(registry);
        data::deliverFiles(path());
    }
};

}  // namespace

TEST_F(SidePot, PotEntriesByEventAndResult)
{
    add("rodeo", {{"rodnum", 1}, {"rname", "SPRING"}});
    auto pot = [&](const char* event, const char* rider, const char* tyme, const char* score, bool jackpot = true,
                   qint64 rodnum = 1) {
        add("scores", {{"rodnum", rodnum},
                       {"event", event},
                       {"rider", rider},
                       {"tyme", tyme},
                       {"score", score},
                       {"jackpot", jackpot}});
    };
    // Goat tying is ranked by time and bull riding by score. U is left out for having no jackpot
    // flag and V for belonging to rodeo 2.
    pot("GOAT TYING", "P", "9.800", "0");
    pot("GOAT TYING", "Q", "0", "0");
    pot("GOAT TYING", "R", "100", "0");
    pot("BULL RIDING", "T", "0", "77");
    pot("BULL RIDING", "S", "0", "81");
    pot("BULL RIDING", "U", "0", "90", false);
    pot("BULL RIDING", "V", "0", "95", true, 2);
    // JACKPOT is entered twice but must show once in the fee list.
    add("feescore", {{"rodnum", 1}, {"sdesc", "JACKPOT"}});
    add("feescore", {{"rodnum", 1}, {"sdesc", "ENTRY FEE"}});
    add("feescore", {{"rodnum", 1}, {"sdesc", "JACKPOT"}});
    runAs<reports::SidePotScreen>("spot", [&](reports::SidePotScreen& s) {
        EXPECT_EQ(s.windowTitle(), "Side Pot ");
        EXPECT_TRUE(tables.holdsExclusive("feeline"));
        EXPECT_EQ(count("feeline"), 0);
        // Sends a real mouse click to the centre of the first row, because the fee list, still
        // empty just before, is filled by choosing the rodeo.
        QTest::mouseClick(s.rodeos()->viewport(), Qt::LeftButton, {},
                          s.rodeos()->visualRect(s.rodeos()->model()->index(0, 0)).center());
        QStringList fees;
        for (const auto& r : data::Table(db, tbl::feeline).ordered(fields::feeline::sdesc))
            fees << r.text(fields::feeline::sdesc);
        EXPECT_EQ(fees, (QStringList{"ENTRY FEE", "JACKPOT"}));

        ia.answerOpenFile({ui::FileAnswer::Chosen, path() + "/pot.xls"});
        click(s.outputs()->button(ui::OutSpreadsheet));
        click(s.outputs()->button(ui::OutExit));
    });
    const QJsonArray rows =
        reportstest::readWorkbook(path() + "/pot.xls")["sheets"].toArray().at(0).toObject()["rows"].toArray();
    QStringList order;
    for (const auto& r : rows) order << r.toArray().at(1).toObject()["v"].toString();
    // Bull riding comes first by name, with scores falling from 81 to 77. Goat tying follows with
    // times rising: 0, 9.800, 100. The leading "rider" is the heading of column 1.
    EXPECT_EQ(order, (QStringList{"rider", "S", "T", "Q", "P", "R"}));
    QStringList header;
    for (const auto& c : rows.at(0).toArray()) header << c.toObject()["v"].toString();
    EXPECT_EQ(header, (QStringList{"event", "rider", "tyme", "score"}));
}

TEST_F(SidePot, TrailerTicketsCountEntriesPerMemberAndEvent)
{
    auto entry = [&](const char* event, int back) {
        add("scores", {{"ridnum", 101}, {"rider", "LANE, MAY"}, {"event", event}, {"bknum", back}});
    };
    // The last row has the shorter event "BARREL" and follows the longer one, which matters for
    // the count below.
    entry("BARREL RACING", 0);
    entry("BARREL RACING", 0);
    entry("BARREL RACING", 57);
    entry("POLE BENDING", 57);
    entry("BARREL", 0);
    QList<data::Record> rows;
    QString err;
    data::TableHold counted;
    ASSERT_TRUE(taken(reports::countTickets(db, tables, counted), rows, &err)) << err.toStdString();
    // The call has returned, yet the table is still held, which is why closeAll() comes before the
    // second count.
    EXPECT_TRUE(tables.holdsExclusive("tktcount"));
    auto summary = [](const QList<data::Record>& rs) {
        QStringList out;
        for (const auto& r : rs)
            out << QStringLiteral("%1 %2 %3")
                       .arg(r.text(fields::tktcount::event))
                       .arg(r.integer(fields::tktcount::cnt))
                       .arg(r.integer(fields::tktcount::bknum));
        return out;
    };
    // The three "BARREL RACING" rows and the later "BARREL" make 4, as a shorter event joins one
    // already counted that begins with it. The bknum 57 is kept although a 0 comes after it.
    EXPECT_EQ(summary(rows), (QStringList{"BARREL RACING 4 57", "POLE BENDING 1 57"}));

    ASSERT_TRUE(db.exec("DELETE FROM scores"));
    // Now the shorter event comes first, so "BARREL RACING" does not fit into it and the two stay
    // apart.
    entry("BARREL", 0);
    entry("BARREL RACING", 5);
    entry("", 0);
    entry("", 0);
    tables.closeAll();
    ASSERT_TRUE(taken(reports::countTickets(db, tables, counted), rows, &err));
    EXPECT_EQ(summary(rows), (QStringList{" 2 0", "BARREL 1 0", "BARREL RACING 1 5"}))
        << "an empty event joins only an empty one";

    // The spin box starts from this variable and writes back to it, as the check for 30 shows.
    state.set(vars::xtktcnt, 4);
    runAs<reports::TicketsScreen>("tktrpt", [&](reports::TicketsScreen& s) {
        EXPECT_FALSE(s.closable());
        EXPECT_EQ(s.required()->value(), 4);
        s.required()->setValue(31);
        // 31 is cut to the upper limit of 30.
        EXPECT_EQ(s.required()->value(), 30);
        s.required()->setValue(-500);
        EXPECT_EQ(s.required()->value(), -500) << "no lower limit";
        s.required()->setValue(30);
        EXPECT_EQ(state.integer(vars::xtktcnt), 30);
        click(s.outputs()->button(ui::OutScreen));
        ASSERT_EQ(ia.previews().size(), 1);
        click(s.outputs()->button(ui::OutExit));
    });
    EXPECT_TRUE(tables.held().isEmpty());
}
