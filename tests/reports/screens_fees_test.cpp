/*
 * Checks the fee reports both through their screen and by calling the report builder directly. The
 * screen tests seed scores or feescore rows, pick a report kind and click an output, then read the
 * preview lines, the recorded dialogs or tmp99, the table that holds the report's rows. The last
 * test skips the screen and runs buildFeeReport over a table of cases, comparing which rows come
 * back and in what order for printer and screen.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlQuery>

#include "data/delivered.h"
#include "data/names.h"
#include "reports/screens/feereportscreen.h"
#include "reports/screens/output.h"
#include "reports/screens/register.h"
#include "support/screenfixture.h"
#include "taken.h"
#include "ui/listscreen.h"
#include "ui/optiongroup.h"
#include "ui/outputrow.h"
#include "ui/picbuttons.h"

using namespace testsupport;

namespace {

class Fees : public ::testing::Test, public ScreenDesk {
protected:
    Fees()
    {
        reports::registerScreens(registry);
        data::deliverFiles(path());
        add("rodeo", {{"rodnum", 1}, {"rname", "SPRING"}});
        // BARREL RACING must come before POLE BENDING in the event list, because a test moves to
        // row 1 to reach an event without fee lines.
        add("events", {{"event", "BARREL RACING"}});
        add("events", {{"event", "POLE BENDING"}});
        add("ridclass", {{"ridclss", "HIGH SCHOOL"}});
    }
    // Gives an empty list when nothing was previewed, since value() yields a null pointer for
    // index -1.
    QStringList lines()
    {
        auto doc =
            std::dynamic_pointer_cast<const reports::PageDocument>(ia.previews().value(ia.previews().size() - 1));
        return doc ? doc->model().lines() : QStringList();
    }
};

}  // namespace

TEST_F(Fees, AmountDueOrDueBack)
{
    // The balance is paid minus due: 15.00 - 0 gives 15.00, 50.00 - 30.00 gives 20.00 and 0 -
    // 45.00 gives -45.00. BOND, BO with 25.00 on both sides and CRUZ, CY with zeros balance out
    // and must not appear.
    auto entry = [&](const char* rider, const char* due, const char* paid) {
        add("scores", {{"rodnum", 1}, {"rname", "SPRING"}, {"rider", rider}, {"totdue", due}, {"amtpaid", paid}});
    };
    entry("DIAZ, DI", "0", "15.00");
    entry("ABLE, AL", "30.00", "50.00");
    entry("BOND, BO", "25.00", "25.00");
    entry("ABLE, AL", "45.00", "0");
    entry("CRUZ, CY", "0", "0");
    runAs<reports::FeeReportScreen>("feerpt", [&](reports::FeeReportScreen& s) {
        EXPECT_EQ(s.windowTitle(), "Event Fees Matrix");
        click(s.outputs()->button(ui::OutScreen));
        EXPECT_TRUE(ia.previews().isEmpty() && ia.timedTexts().isEmpty()) << "no report chosen: nothing";
        click(s.kind()->option(2));
        EXPECT_TRUE(s.status()->isVisibleTo(&s));
        EXPECT_EQ(s.status()->text(), "Amount Due / Due Back is ready...");
        EXPECT_FALSE(s.rodeos()->isVisibleTo(&s));
        click(s.outputs()->button(ui::OutScreen));
        QStringList bal;
        // bal is stored as a whole number of hundredths, so -4500 reads as -45.00. Ordering by id
        // gives the order in which the rows were written, which is itself under test.
        for (QSqlQuery q = db.query("SELECT rider, bal FROM tmp99 ORDER BY id"); q.next();)
            bal << q.value(0).toString() + " " + data::Fixed(q.value(1).toLongLong(), 2).toString();
        // ABLE, AL keeps one row per entry; netting them would give a single -25.00.
        EXPECT_EQ(bal, (QStringList{"ABLE, AL -45.00", "ABLE, AL 20.00", "DIAZ, DI 15.00"}));
        EXPECT_EQ(lines().filter("ABLE, AL").size(), 2);
        ia.answerPrinter(false);
        click(s.outputs()->button(ui::OutSpreadsheet));
        EXPECT_EQ(ia.callsOf("printer").size(), 1) << "its Spreadsheet prints";
        EXPECT_TRUE(ia.callsOf("openFile").isEmpty());
        click(s.outputs()->button(ui::OutExit));
    });
}

TEST_F(Fees, SummaryOnlyByRodeoByEvent)
{
    int line = 0;
    for (const char* amt : {"25.00", "10.00", "5.00"})
        add("feescore", {{"rodnum", 1},
                         {"event", "BARREL RACING"},
                         {"ridclss", "HIGH SCHOOL"},
                         {"sdesc", "FEE"},
                         {"amt", amt},
                         {"lnum", ++line}});
    runAs<reports::FeeReportScreen>("feerpt", [&](reports::FeeReportScreen& s) {
        click(s.kind()->option(4));
        EXPECT_TRUE(s.rodeos()->isVisibleTo(&s));
        EXPECT_TRUE(s.events()->isVisibleTo(&s));
        click(s.summaryOnly());
        click(s.outputs()->button(ui::OutScreen));
        const QStringList shown = lines();
        EXPECT_EQ(shown.filter("40.00").size(), 2)
            << shown.join("\n").toStdString();  // the group's and the grand total
        EXPECT_TRUE(shown.filter("25.00").isEmpty()) << "no detail line";

        s.events()->goToRow(1);  // an event without fee lines
        click(s.outputs()->button(ui::OutScreen));
        EXPECT_EQ(ia.timedTexts(), QStringList{"There are NO RECORDS to report..."});
        // Still the one preview from before: an empty selection gives a message and no page.
        EXPECT_EQ(ia.previews().size(), 1);
        click(s.outputs()->button(ui::OutExit));
    });
}

TEST_F(Fees, EachFeeLineReportSelectsAndOrdersItsOwnRows)
{
    add("rodeo", {{"rodnum", 2}, {"rname", "FALL"}});
    auto fee = [&](qint64 rodnum, qint64 ridnum, const char* event, const char* cls, const char* desc, const char* amt,
                   int lnum) {
        add("feescore", {{"rodnum", rodnum},
                         {"ridnum", ridnum},
                         {"event", event},
                         {"ridclss", cls},
                         {"sdesc", desc},
                         {"amt", amt},
                         {"lnum", lnum}});
    };
    fee(1, 101, "BARREL RACING", "JUNIOR HIGH", "STALL", "12.00", 3);
    fee(1, 101, "BARREL RACING", "HIGH SCHOOL", "STALL", "10.00", 2);
    fee(1, 101, "BARREL RACING", "HIGH SCHOOL", "ENTRY FEE", "25.00", 1);
    fee(1, 102, "POLE BENDING", "HIGH SCHOOL", "STALL", "8.00", 0);
    // Reports differ on zero lines: the by-description case expects this row, while the contestant
    // case leaves it out.
    fee(2, 101, "BARREL RACING", "HIGH SCHOOL", "STALL", "0", 1);  // a line of 0.00
    fee(2, 101, "BARREL RACING", "HIGH SCHOOL", "ENTRY FEE", "30.00", 2);
    fee(1, 101, "BARREL RACING", "HIGH SCHOOLS", "STALL", "1.00", 5);  // names compare whole

    using K = reports::FeeReport;
    // One run of the builder: the choice to make, the layout name it should map to and the rows it
    // should give. Selectors that the kind does not need are 0 or empty.
    struct Case {
        K kind;
        bool screen;
        qint64 rodnum, ridnum;
        const char *event, *cls, *desc, *layout;
        QStringList want;  // rodnum sdesc amt, in order
    };
    // Printed classification and event reports follow lnum: 8.00, 25.00 and 10.00 have lnum 0, 1
    // and 2. On screen the event report goes by classification instead, so HIGH SCHOOL's 10.00 and
    // 25.00 come first, then HIGH SCHOOLS and JUNIOR HIGH. The description report keeps the order
    // in which the rows were added. The contestant report groups by rodeo, which puts the 1.00
    // line, added last, before rodeo 2's 30.00.
    const Case cases[] = {
        {K::ByClassification,
         false,
         1,
         0,
         "",
         "HIGH SCHOOL",
         "",
         "feerpt1",
         {"1 STALL 8.00", "1 ENTRY FEE 25.00", "1 STALL 10.00"}},
        {K::ByClassification,
         true,
         1,
         0,
         "",
         "HIGH SCHOOL",
         "",
         "feerpt1",
         {"1 ENTRY FEE 25.00", "1 STALL 10.00", "1 STALL 8.00"}},
        {K::ByDescription,
         false,
         0,
         0,
         "",
         "",
         "STALL",
         "feerpt3",
         {"1 STALL 12.00", "1 STALL 10.00", "1 STALL 8.00", "2 STALL 0.00", "1 STALL 1.00"}},
        {K::Contestant,
         false,
         0,
         101,
         "",
         "",
         "",
         "feerpt5",
         {"1 STALL 12.00", "1 STALL 10.00", "1 ENTRY FEE 25.00", "1 STALL 1.00", "2 ENTRY FEE 30.00"}},
        {K::ByEvent,
         false,
         1,
         0,
         "BARREL RACING",
         "",
         "",
         "feerpt2",
         {"1 ENTRY FEE 25.00", "1 STALL 10.00", "1 STALL 12.00", "1 STALL 1.00"}},
        {K::ByEvent,
         true,
         1,
         0,
         "BARREL RACING",
         "",
         "",
         "feerpt2",
         {"1 STALL 10.00", "1 ENTRY FEE 25.00", "1 STALL 1.00", "1 STALL 12.00"}},
    };
    for (const Case& c : cases) {
        reports::FeeChoice choice;
        choice.kind = c.kind;
        choice.forScreen = c.screen;
        choice.rodnum = c.rodnum;
        choice.ridnum = c.ridnum;
        choice.event = c.event;
        choice.classification = c.cls;
        choice.description = c.desc;
        QList<data::Record> rows;
        QString err;
        ASSERT_TRUE(taken(reports::buildFeeReport(db, tables, choice), rows, &err)) << err.toStdString();
        QStringList got;
        for (const auto& r : rows)
            got << QStringLiteral("%1 %2 %3")
                       .arg(r.integer(fields::feescore::rodnum))
                       .arg(r.text(fields::feescore::sdesc), r.fixed(fields::feescore::amt).toString());
        EXPECT_EQ(got, c.want) << c.layout << (c.screen ? " screen" : " printer");
        // The count must equal this case's rows alone, so rows of the case before may not remain
        // in tmp99.
        QSqlQuery q = db.query("SELECT COUNT(*) FROM tmp99");
        EXPECT_TRUE(q.next() && q.value(0).toInt() == rows.size()) << "tmp99 holds the rows";
        // The layout depends on the kind alone; printer and screen share it.
        EXPECT_EQ(reports::feeLayout(c.kind), c.layout);
    }
}
