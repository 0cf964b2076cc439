#include "reports/screens/fees.h"
#include "reports/screens/output.h"
#include "reports/screens/register.h"
#include "support/screenfixture.h"

#include "data/delivered.h"
#include "ui/listscreen.h"
#include "ui/optiongroup.h"
#include "ui/outputrow.h"
#include "ui/picbuttons.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

class Fees : public ::testing::Test, public ScreenDesk {
protected:
    Fees()
    {
        reports::registerScreens(registry);
        data::deliverFiles(path());
        add("rodeo", {{"rodnum", 1}, {"rname", "SPRING"}});
        add("events", {{"event", "BARREL RACING"}});
        add("events", {{"event", "POLE BENDING"}});
        add("ridclass", {{"ridclss", "HIGH SCHOOL"}});
    }
    QStringList lines()
    {
        auto doc = std::dynamic_pointer_cast<const reports::PageDocument>(ia.previews().value(ia.previews().size() - 1));
        return doc ? doc->model().lines() : QStringList();
    }
};

}  // namespace

TEST_F(Fees, AmountDueOrDueBack)
{
    auto entry = [&](const char* rider, const char* due, const char* paid) {
        add("scores", {{"rodnum", 1}, {"rname", "SPRING"}, {"rider", rider}, {"totdue", due}, {"amtpaid", paid}});
    };
    entry("DIAZ, DI", "0", "15.00");
    entry("ABLE, AL", "30.00", "50.00");
    entry("BOND, BO", "25.00", "25.00");
    entry("ABLE, AL", "45.00", "0");
    entry("CRUZ, CY", "0", "0");
    runAs<reports::FeesScreen>("feerpt", [&](reports::FeesScreen& s) {
        EXPECT_EQ(s.windowTitle(), "Event Fees Matrix");
        click(s.outputs()->button(ui::OutScreen));
        EXPECT_TRUE(ia.previews().isEmpty() && ia.timedTexts().isEmpty()) << "no report chosen: nothing";
        click(s.kind()->option(2));
        EXPECT_TRUE(s.status()->isVisibleTo(&s));
        EXPECT_EQ(s.status()->text(), "Amount Due / Due Back is ready...");
        EXPECT_FALSE(s.rodeos()->isVisibleTo(&s));
        click(s.outputs()->button(ui::OutScreen));
        QStringList bal;
        for (QSqlQuery q = db.query("SELECT rider, bal FROM tmp99 ORDER BY id"); q.next();)
            bal << q.value(0).toString() + " " + data::Fixed(q.value(1).toLongLong(), 2).toString();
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
        add("feescore", {{"rodnum", 1}, {"event", "BARREL RACING"}, {"ridclss", "HIGH SCHOOL"}, {"sdesc", "FEE"}, {"amt", amt}, {"lnum", ++line}});
    runAs<reports::FeesScreen>("feerpt", [&](reports::FeesScreen& s) {
        click(s.kind()->option(4));
        EXPECT_TRUE(s.rodeos()->isVisibleTo(&s));
        EXPECT_TRUE(s.events()->isVisibleTo(&s));
        click(s.summaryOnly());
        click(s.outputs()->button(ui::OutScreen));
        const QStringList shown = lines();
        EXPECT_EQ(shown.filter("40.00").size(), 2) << shown.join("\n").toStdString();  // the group's and the grand total
        EXPECT_TRUE(shown.filter("25.00").isEmpty()) << "no detail line";

        s.events()->goToRow(1);  // an event without fee lines
        click(s.outputs()->button(ui::OutScreen));
        EXPECT_EQ(ia.timedTexts(), QStringList{"There are NO RECORDS to report..."});
        EXPECT_EQ(ia.previews().size(), 1);
        click(s.outputs()->button(ui::OutExit));
    });
}
