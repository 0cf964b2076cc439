/*
 * Drives the calculation screen through its widgets against a real test database: lists, go-round
 * buttons, status line, messages and the table locks it holds while open. Each test that opens the
 * screen successfully works inside runAs and leaves through the cancel button. Stored scores are
 * checked after that, by reading them again from the database, so they show what was really
 * written.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

#include "calc/screens/calcscreen.h"
#include "calc/screens/register.h"
#include "data/appvars.h"
#include "data/names.h"
#include "support/screenfixture.h"
#include "ui/optiongroup.h"
#include "ui/picbuttons.h"

using namespace testsupport;

namespace {

class CalcScreenTest : public ::testing::Test, public ScreenDesk {
protected:
    // The rows go in opposite to the order the lists must show. The leading blank in " SPRING
    // RODEO" is intended: the list keeps it and the status line drops it.
    CalcScreenTest()
    {
        calc::registerScreens(registry);
        // rodeo 9 holds only the 1st go; rodeo 3 every go-round
        add("rodeo", {{"rodnum", 9},
                      {"rname", "FALL RODEO"},
                      {"fstgo", true},
                      {"fstpoints", "100.00"},
                      {"evplace", 5},
                      {"evcount", 10}});
        add("rodeo", {{"rodnum", 3},
                      {"rname", " SPRING RODEO"},
                      {"fstgo", true},
                      {"secgo", true},
                      {"shtgo", true},
                      {"avggo", true},
                      {"fstpoints", "100.00"},
                      {"secpoints", "100.00"},
                      {"evplace", 5},
                      {"evcount", 10}});
        add("events", {{"event", "POLE BENDING"}, {"porder", 2}, {"t_or_s", "T"}, {"countaa", true}});
        add("events", {{"event", "BARREL RACING"}, {"porder", 1}, {"t_or_s", "T"}, {"countaa", true}});
    }
    // The extra fields are set last, so a caller can override the defaults. The returned record
    // keeps the values as inserted; use fx() to see what a calculation stored.
    data::Record entry(int rodnum, const char* ev, testsupport::Fields more = {})
    {
        data::Table t(db, tbl::scores);
        data::Record r = t.blank();
        r.set(fields::scores::rodnum, rodnum);
        r.set(fields::scores::event, ev);
        r.set(fields::scores::ridnum, 1);
        for (const auto& [name, value] : more) r.set(QString::fromLatin1(name), value);
        EXPECT_TRUE(t.insert(r));
        return r;
    }
    // Fetches the row again by its id, because the record passed in does not change when the
    // screen writes to the table.
    QString fx(const data::Record& r, const char* f)
    {
        return data::Table(db, tbl::scores).byId(r.id())->fixed(QString::fromLatin1(f)).toString();
    }
    // Changes the current row as a user would and lets the screen settle, so the texts and state
    // that depend on the row are up to date for the next check.
    static void moveTo(QTableView* v, int row)
    {
        v->setCurrentIndex(v->model()->index(row, 0));
        settle();
    }
};

QStringList column(QTableView* v)
{
    QStringList out;
    for (int r = 0; r < v->model()->rowCount(); ++r) out << v->model()->index(r, 0).data().toString();
    return out;
}

}  // namespace

TEST_F(CalcScreenTest, OpensWithItsListsAndPicksTheFirstRodeo)
{
    runAs<calc::CalcScreen>("rodcalc", [this](calc::CalcScreen& s) {
        EXPECT_EQ(s.windowTitle(), "Points Calculations");
        EXPECT_FALSE(s.windowLook().closeButton);
        EXPECT_EQ(state.str(vars::xcid), "rcalc");
        EXPECT_EQ(s.rodeoList()->model()->headerData(0, Qt::Horizontal).toString(), "Rodeo");
        EXPECT_EQ(column(s.rodeoList()), (QStringList{" SPRING RODEO", "FALL RODEO"}));
        EXPECT_EQ(s.eventList()->model()->headerData(0, Qt::Horizontal).toString(), "Event");
        EXPECT_EQ(column(s.eventList()), (QStringList{"BARREL RACING", "POLE BENDING"}));
        EXPECT_EQ(s.eventList()->currentIndex().row(), 0);
        // A choice of -1 means that no go-round is selected; the screen opens without one although
        // it picks a rodeo and an event itself.
        EXPECT_EQ(s.goRounds()->choice(), -1);
        EXPECT_FALSE(s.bonusBox()->isChecked());
        EXPECT_EQ(s.statusBox()->text(), " Rodeo Selected:  SPRING RODEO");
        EXPECT_EQ(state.integer(vars::xrodeo), 3);
        // The season totals table is held exclusively while the screen is open. The check after
        // runAs makes sure that nothing stays held once it has closed.
        EXPECT_TRUE(tables.holdsExclusive(tbl::ridevent));

        moveTo(s.rodeoList(), 1);
        EXPECT_EQ(s.statusBox()->text(), " Rodeo Selected:  FALL RODEO");
        EXPECT_EQ(state.integer(vars::xrodnum), 9);
        EXPECT_EQ(state.str(vars::xrname), "FALL RODEO");
        // Rodeo 9 has only its first go, so the buttons of the other three go-rounds disappear as
        // soon as it is selected.
        EXPECT_TRUE(s.goRounds()->option(0)->isVisible());
        for (int g = 1; g < 4; ++g) EXPECT_FALSE(s.goRounds()->option(g)->isVisible()) << g;
        click(s.cancelButton());
    });
    EXPECT_TRUE(tables.held().isEmpty());
}

TEST_F(CalcScreenTest, CalculatesAndShowsItsMessagesAfterwards)
{
    const data::Record a = entry(3, "BARREL RACING", {{"tyme", "15.100"}});
    const data::Record b = entry(3, "BARREL RACING", {{"tyme", "0"}});
    runAs<calc::CalcScreen>("rodcalc", [&](calc::CalcScreen& s) {
        click(s.goRounds()->option(0));
        // The stored choice counts from 1, while the option group counts from 0; a stored 0 stands
        // for no choice.
        EXPECT_EQ(state.integer(vars::xchoice), 1);
        // Forgets calls made while the screen opened, so the texts and the bell counted below come
        // from the calculation alone.
        ia.clearCalls();
        click(s.calculateButton());
        EXPECT_EQ(s.statusBox()->text(), "Complete...");
        EXPECT_EQ(state.str(vars::xstatus), "Complete...");
        EXPECT_EQ(ia.timedTexts(),
                  (QStringList{"All Around Points Calculation Bypassed...", "Payout Calculation Bypassed..."}));
        EXPECT_EQ(ia.bells(), 1);
        // the event stays chosen, and a second run finds no time of 0 left
        EXPECT_EQ(s.eventList()->currentIndex().row(), 0);
        click(s.cancelButton());
    });
    // The only valid time takes first place: 10 at 100 % is 10.00. The time of 0 is stored as the
    // no-time 100.000.
    EXPECT_EQ(fx(a, "pts"), "10.00");
    EXPECT_EQ(fx(b, "tyme"), "100.000");
}

TEST_F(CalcScreenTest, AHiddenGoRoundIsNoLongerChosen)
{
    const data::Record e = entry(9, "BARREL RACING", {{"tyme", "15.000"}});
    runAs<calc::CalcScreen>("rodcalc", [&](calc::CalcScreen& s) {
        // Rodeo 3 is selected at first and has a second go, so the choice is valid until the list
        // moves to rodeo 9.
        click(s.goRounds()->option(1));
        EXPECT_EQ(state.integer(vars::xchoice), 2);
        moveTo(s.rodeoList(), 1);
        EXPECT_EQ(s.goRounds()->choice(), -1);
        EXPECT_EQ(state.integer(vars::xchoice), 0);
        click(s.calculateButton());
        EXPECT_EQ(s.statusBox()->text(), "Complete...");
        click(s.cancelButton());
    });
    // Had the hidden second go still been calculated, this unrun time of 0 would have become a
    // no-time. The run completes all the same, because without a go-round it does only the
    // bookkeeping.
    EXPECT_EQ(fx(e, "tyme1"), "0.000");
}

TEST_F(CalcScreenTest, SeasonTotalsHeldElsewhere)
{
    data::TableUse otherStation(path());
    // A shared hold by another station is enough to refuse the exclusive one that the screen
    // needs.
    ASSERT_TRUE(otherStation.useShared(tbl::ridevent));
    // The answer has to be set up before open(), which shows the message and waits for a button.
    ia.answerMessage(ui::Button::Ok, data::dataInUseMessage());
    EXPECT_FALSE(registry.open("rodcalc", ctx, nullptr));
    // A refused opening must not leave the table held, or the next attempt would block itself.
    EXPECT_FALSE(tables.holdsExclusive(tbl::ridevent));
}

TEST_F(CalcScreenTest, AFailedRunShowsItsErrorAndNotComplete)
{
    const data::Record a = entry(3, "BARREL RACING", {{"tyme", "0"}});
    // Shortens the wait for a locked database to 50 ms, so that the blocked calculation fails
    // quickly.
    ASSERT_TRUE(db.exec("PRAGMA busy_timeout=50"));
    data::Database other;
    ASSERT_TRUE(other.open(path()));
    runAs<calc::CalcScreen>("rodcalc", [&](calc::CalcScreen& s) {
        click(s.goRounds()->option(0));
        // The second connection takes the write lock only after the screen is open and keeps it
        // during the click, so it is the calculation that fails and not the opening.
        ASSERT_TRUE(other.begin());
        ia.answerMessage(ui::Button::Ok, data::dataInUseMessage());
        click(s.calculateButton());
        other.rollback();
        EXPECT_NE(s.statusBox()->text(), "Complete...");
        click(s.cancelButton());
    });
    // The no-time must not have been stored, since the run never got the write lock.
    EXPECT_EQ(fx(a, "tyme"), "0.000");
}

TEST_F(CalcScreenTest, StoresTheChosenEventAfterARun)
{
    runAs<calc::CalcScreen>("rodcalc", [&](calc::CalcScreen& s) {
        // No go-round is chosen in this test: the run still completes and stores the selected
        // event, here the second in the list.
        moveTo(s.eventList(), 1);
        click(s.calculateButton());
        EXPECT_EQ(state.str(vars::xevent), "POLE BENDING");
        EXPECT_EQ(s.statusBox()->text(), "Complete...");
        click(s.cancelButton());
    });
}
