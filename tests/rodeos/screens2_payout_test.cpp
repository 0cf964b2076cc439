/*
 * Opens the rodeo editor on its payout page and checks the rules that tie together the number of
 * places, two tables of 19 band limits, and ten rows of percentage splits. Three things set rules
 * off, and they differ: leaving a typed field, clicking an arrow of the spinner, and opening the
 * page on a stored rodeo. The arrows also act differently for a new rodeo (mode "A") and a stored
 * one (mode "C"). Tests store a rodeo, work the page inside openEditor, and read the record back
 * after the editor has closed.
 */
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

#include "data/appvars.h"
#include "data/names.h"
#include "rodeos/payout.h"
#include "rodeos/screens/payoutpage.h"
#include "screens_fixture.h"
#include "ui/maskededit.h"

using namespace rodeotest;
using rodeos::bandField;
using rodeos::splitField;

namespace {

// The stored values are easy to tell apart: the first table holds 1 to 19, the second 101 to 119,
// and each split 1.00. The splits of a row don't add up to 100, so a last place that was
// recomputed without cause would show.
class PayoutPageTest : public Screens {
protected:
    // A stored rodeo: levK = K, rlevK = 100 + K, every split 1.00 unless given.
    data::Record storeRodeo(qint64 rodnum, int payplace, const QHash<QString, QVariant>& more = {})
    {
        data::Table t(db, tbl::rodeo);
        data::Record r = t.blank();
        r.setInteger(fields::rodeo::rodnum, rodnum);
        r.setText(fields::rodeo::rname, QStringLiteral("FALL RODEO"));
        r.setInteger(fields::rodeo::payplace, payplace);
        for (int k = 1; k <= 19; ++k) {
            r.setInteger(bandField(true, k), k);
            r.setInteger(bandField(false, k), 100 + k);
        }
        for (int n = 1; n <= 10; ++n)
            for (int k = 1; k <= n; ++k) r.setFixed(splitField(n, k), money(100));
        // The given values go in last, so they replace the defaults set above.
        for (auto it = more.cbegin(); it != more.cend(); ++it) r.set(it.key(), it.value());
        EXPECT_TRUE(t.insert(r));
        return r;
    }
    void openEditor(const char* mode, qint64 rodnum, std::function<void(ui::Screen&, rodeos::PayoutPage&)> h)
    {
        // The mode and the rodeo number reach the editor through the state, so they must be set
        // before it opens.
        prepareEditor(state, mode, rodnum);
        run("rodeo4", [h](ui::Screen& s) {
            auto* tabs = child<QTabWidget>(s, "pages");
            ASSERT_TRUE(tabs);
            QTabBar* bar = tabs->tabBar();
            // The page is reached by a real click on its tab, as a user would reach it, so
            // whatever the page does on being shown has run before the test's handler starts.
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
            QCoreApplication::processEvents();
            auto* page = qobject_cast<rodeos::PayoutPage*>(tabs->currentWidget());
            ASSERT_TRUE(page) << "page 2 is not the payout page";
            h(s, *page);
            // Tests that save find the editor already closed here; the others leave it open, and
            // it has to be closed for run to return.
            if (s.isVisible()) s.closeScreen();
        });
    }
    static ui::MoneyEdit* f(rodeos::PayoutPage& p, const QString& name)
    {
        // Records a failure for an unknown name but still returns null, so callers that use the
        // pointer check it first.
        ui::MoneyEdit* e = p.findChild<ui::MoneyEdit*>(name);
        EXPECT_TRUE(e) << name.toStdString();
        return e;
    }
    static QString shown(rodeos::PayoutPage& p, const QString& name)
    {
        ui::MoneyEdit* e = f(p, name);
        return e ? e->text() : QStringLiteral("<none>");
    }
    static void save(ui::Screen& s)
    {
        // The button is searched for inside the form's button bar, not in the whole screen.
        auto* bar = child<QWidget>(s, "formButtons");
        ASSERT_TRUE(bar);
        click(child<QWidget>(*bar, "Save"));
    }
    // Every band field of one table, 1..19.
    static QList<int> bands(rodeos::PayoutPage& p, bool level1)
    {
        QList<int> l;
        // Text that is not a number counts as 0 here, so a blank field and a 0 look the same in
        // the list.
        for (int k = 1; k <= 19; ++k) l << shown(p, bandField(level1, k)).toInt();
        return l;
    }
    // Has the same shape as the list read from the page, so one expected list serves both the
    // fields and the stored record.
    static QList<int> bandsOf(const data::Record& r, bool level1)
    {
        QList<int> l;
        for (int k = 1; k <= 19; ++k) l << static_cast<int>(r.integer(bandField(level1, k)));
        return l;
    }
    // Splits N of a row: enabled, and each value zero.
    static void expectSplits(rodeos::PayoutPage& p, int places)
    {
        // Row n holds the splits for n places, k from 1 to n. Rows up to `places` must be enabled,
        // with no check on their values; rows above it must be disabled and show 0.00. With 10,
        // only the enabled state is tested, as no row lies above.
        for (int n = 1; n <= 10; ++n)
            for (int k = 1; k <= n; ++k) {
                SCOPED_TRACE(splitField(n, k).toStdString());
                ui::MoneyEdit* e = f(p, splitField(n, k));
                ASSERT_TRUE(e);
                EXPECT_EQ(e->isEnabled(), n <= places);
                if (n > places) {
                    EXPECT_EQ(e->text(), "0.00");
                }
            }
    }
};

QList<int> repeat(int value, int times)
{
    // The list's constructor takes the size first, so the arguments change places: repeat(999, 18)
    // is eighteen times 999.
    return QList<int>(times, value);
}

}  // namespace

TEST_F(PayoutPageTest, TheRulesRunWhenATypedFieldIsLeftAndSaveStoresTheCopy)
{
    // These three splits start at values of their own, so the checks below can tell a field that
    // was left alone from one that was recomputed.
    storeRodeo(4, 0, {{"pay1_1", "0.00"}, {"pay3_3", "0.00"}, {"pay4_4", "33.00"}});
    openEditor("C", 4, [this](ui::Screen& s, rodeos::PayoutPage& p) {
        EXPECT_EQ(state.str(vars::xcid), "rodeo3-2");
        EXPECT_EQ(p.helpId(), "rodeo3-2");
        // The generated fields: upper bounds and the splits below the last place are typed.
        for (bool level1 : {true, false})
            for (int k = 1; k <= 19; ++k) {
                ui::MoneyEdit* e = f(p, bandField(level1, k));
                ASSERT_TRUE(e);
                // Odd limits are lower bounds and follow from the even one before them, so they
                // can't be typed.
                EXPECT_EQ(e->isReadOnly(), k % 2 == 1) << bandField(level1, k).toStdString();
            }
        for (int n = 1; n <= 10; ++n)
            for (int k = 1; k <= n; ++k) {
                ui::MoneyEdit* e = f(p, splitField(n, k));
                ASSERT_TRUE(e);
                // The last split of each row is what remains of 100, so it is read-only as well.
                // In row 1 that is the only field.
                EXPECT_EQ(e->isReadOnly(), k == n) << splitField(n, k).toStdString();
            }
        const QList<QLabel*> labels = p.findChildren<QLabel*>();
        EXPECT_EQ(
            std::count_if(labels.begin(), labels.end(), [](QLabel* l) { return l->text() == "# of Places to Pay"; }),
            2);

        // A bound left at 0 changes nothing, not even pay1_1.
        typeAndLeave(f(p, "lev2"), "0");
        EXPECT_EQ(shown(p, "pay1_1"), "0.00");
        EXPECT_EQ(shown(p, "lev3"), "3");

        // An upper bound of 12 makes the next band start at 13.
        typeAndLeave(f(p, "lev4"), "12");
        EXPECT_EQ(shown(p, "lev5"), "13");
        // 999 stands for an open end: no band follows it, so lev3 keeps its 3 and does not become
        // 1000.
        typeAndLeave(f(p, "lev2"), "999");
        EXPECT_EQ(shown(p, "pay1_1"), "100.00");
        EXPECT_EQ(shown(p, "lev3"), "3");
        // The second table follows the same rule on its own: lev19 keeps its 19.
        typeAndLeave(f(p, "rlev18"), "40");
        EXPECT_EQ(shown(p, "rlev19"), "41");
        EXPECT_EQ(shown(p, "lev19"), "19");

        // A split set back to 0.00 leaves the row's last place as it was.
        typeAndLeave(f(p, "pay4_2"), "0");
        EXPECT_EQ(shown(p, "pay4_4"), "33.00");
        typeAndLeave(f(p, "pay3_1"), "50");  // also leaves pay4_3, the field Tab went to
        // Row 4 is now 1.00, 0.00 and 1.00, so 98.00 remains. Leaving pay4_3 with its value
        // unchanged was enough to compute it.
        EXPECT_EQ(shown(p, "pay4_4"), "98.00");
        typeAndLeave(f(p, "pay3_2"), "30");
        // 100 less 50 and 30. The negative case below is 100 less 120, stored as it stands and not
        // cut off at zero.
        EXPECT_EQ(shown(p, "pay3_3"), "20.00");
        // Over 100 in a row: the last place goes negative.
        typeAndLeave(f(p, "pay2_1"), "120");
        EXPECT_EQ(shown(p, "pay2_2"), "-20.00");
        save(s);
    });
    const auto r = rodeo(4);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->integer(fields::rodeo::lev4), 12);
    EXPECT_EQ(r->integer(fields::rodeo::lev5), 13);
    EXPECT_EQ(r->integer(fields::rodeo::lev2), 999);
    EXPECT_EQ(r->fixed(fields::rodeo::pay1_1), money(10000));
    EXPECT_EQ(r->integer(fields::rodeo::rlev19), 41);
    EXPECT_EQ(r->fixed(fields::rodeo::pay3_3), money(2000));
    EXPECT_EQ(r->fixed(fields::rodeo::pay2_2), money(-2000));
    // Nothing touched the spinner, so the rodeo keeps 0 places even though its splits were edited.
    EXPECT_EQ(r->integer(fields::rodeo::payplace), 0);
}

TEST_F(PayoutPageTest, ANewRodeosFirstUpArrowResetsBothTablesAndOpensPlaceOne)
{
    setCounter("rodnum", 30);
    openEditor("A", 0, [this](ui::Screen& s, rodeos::PayoutPage& p) {
        QSpinBox* spin = p.spinner();
        EXPECT_EQ(spin->value(), 0);
        // With 0 places, before any arrow is clicked, all ten rows are open.
        expectSplits(p, 10);
        typeAndLeave(f(p, "lev4"), "30");  // typed before the first arrow: lost
        EXPECT_EQ(shown(p, "lev5"), "31");

        clickArrow(spin, true);
        EXPECT_EQ(spin->value(), 1);
        // With one place, only the first lower bound is set and the rest is open: 1, then eighteen
        // times 999, the same in both tables.
        const QList<int> opened = QList<int>{1} + repeat(999, 18);
        EXPECT_EQ(bands(p, true), opened);
        EXPECT_EQ(bands(p, false), opened);
        expectSplits(p, 1);

        // The name is on the first page, and a field on a hidden page can't take the focus that
        // typing needs.
        child<QTabWidget>(s, "pages")->setCurrentIndex(0);
        typeAndLeave(child<QLineEdit>(s, "rname"), "NEW ONE");
        save(s);
    });
    // The counter stood at 30, so the new rodeo is stored as 31.
    const auto r = rodeo(31);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->integer(fields::rodeo::payplace), 1);
    EXPECT_EQ(bandsOf(*r, true), QList<int>{1} + repeat(999, 18));
    EXPECT_EQ(bandsOf(*r, false), QList<int>{1} + repeat(999, 18));
}

TEST_F(PayoutPageTest, ANewRodeosDownArrowResetsWithoutTheOpenBoundAndKeepsTheSplitsUpToP)
{
    setCounter("rodnum", 30);
    openEditor("A", 0, [this](ui::Screen&, rodeos::PayoutPage& p) {
        for (int i = 0; i < 4; ++i) clickArrow(p.spinner(), true);
        ASSERT_EQ(p.spinner()->value(), 4);
        typeAndLeave(f(p, "pay3_1"), "60");
        clickArrow(p.spinner(), false);
        EXPECT_EQ(p.spinner()->value(), 3);
        // A down click on a new rodeo also resets both tables, but fills them with 0 where an up
        // click fills them with 999.
        const QList<int> reset = QList<int>{1} + repeat(0, 18);
        EXPECT_EQ(bands(p, true), reset);
        EXPECT_EQ(bands(p, false), reset);
        expectSplits(p, 3);
        EXPECT_EQ(shown(p, "pay3_1"), "60.00");
        // Row 3 lies within the three places left, so it keeps the typed 60.00 and the 40.00
        // computed from 100 less 60 and 0.
        EXPECT_EQ(shown(p, "pay3_3"), "40.00");

        // At 10 an up click cannot move the value and so resets nothing.
        for (int i = 0; i < 7; ++i) clickArrow(p.spinner(), true);
        ASSERT_EQ(p.spinner()->value(), 10);
        typeAndLeave(f(p, "lev4"), "30");
        clickArrow(p.spinner(), true);
        EXPECT_EQ(p.spinner()->value(), 10);
        EXPECT_EQ(shown(p, "lev4"), "30");
        EXPECT_EQ(shown(p, "lev5"), "31");
        expectSplits(p, 10);
    });
}

TEST_F(PayoutPageTest, AStoredRodeoOpensWithItsPlacesAndAnUpArrowOpensBothTables)
{
    storeRodeo(5, 5);
    openEditor("C", 5, [this](ui::Screen& s, rodeos::PayoutPage& p) {
        EXPECT_EQ(p.spinner()->value(), 5);
        QList<int> level1;
        for (int k = 1; k <= 9; ++k) level1 << k;
        // Opening with P places sets the first table to 999 from limit 2 * P on. For 5 places that
        // is lev10 to lev19, while lev1 to lev9 keep their stored values.
        EXPECT_EQ(bands(p, true), level1 + repeat(999, 10));
        QList<int> level2;
        for (int k = 1; k <= 19; ++k) level2 << 100 + k;
        EXPECT_EQ(bands(p, false), level2);  // activation leaves the other table alone
        expectSplits(p, 5);
        EXPECT_EQ(shown(p, "pay5_5"), "1.00");

        clickArrow(p.spinner(), true);
        EXPECT_EQ(p.spinner()->value(), 6);
        EXPECT_EQ(bands(p, true), level1 + repeat(999, 10));
        // For 6 places the open end starts at limit 12, so rlev1 to rlev11 keep 101 to 111. The
        // first table still has 999 from lev10 on, since the arrow doesn't bring back what the
        // opening replaced.
        EXPECT_EQ(bands(p, false), level2.mid(0, 11) + repeat(999, 8));
        expectSplits(p, 6);
        // Stored as 1.00, but the opening with 5 places set row 6 to zero; the arrow enables the
        // row without restoring it.
        EXPECT_EQ(shown(p, "pay6_1"), "0.00");
        save(s);
    });
    const auto r = rodeo(5);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->integer(fields::rodeo::payplace), 6);
    EXPECT_EQ(r->integer(fields::rodeo::rlev11), 111);
    EXPECT_EQ(r->integer(fields::rodeo::rlev12), 999);
    EXPECT_EQ(r->integer(fields::rodeo::lev10), 999);
    EXPECT_EQ(r->fixed(fields::rodeo::pay6_6), money(0));
    EXPECT_EQ(r->fixed(fields::rodeo::pay5_5), money(100));
}

TEST_F(PayoutPageTest, ADownArrowInChangeModeKeepsTheBandsAndClosesTheSplitAbove)
{
    storeRodeo(5, 5);
    openEditor("C", 5, [this](ui::Screen&, rodeos::PayoutPage& p) {
        clickArrow(p.spinner(), false);
        EXPECT_EQ(p.spinner()->value(), 4);
        // For 4 places the open end would start at limit 8, yet lev8 and rlev8 keep their stored
        // values: a down click on a stored rodeo leaves both tables alone. The 999 in lev10 comes
        // from the opening.
        EXPECT_EQ(shown(p, "lev8"), "8");
        EXPECT_EQ(shown(p, "lev10"), "999");
        EXPECT_EQ(shown(p, "rlev8"), "108");
        expectSplits(p, 4);
    });
}

TEST_F(PayoutPageTest, ATypedNumberRunsNoRuleAndSaveStoresIt)
{
    storeRodeo(8, 8);
    openEditor("C", 8, [this](ui::Screen& s, rodeos::PayoutPage& p) {
        expectSplits(p, 8);
        QLineEdit* edit = p.spinner()->findChild<QLineEdit*>();
        ASSERT_TRUE(edit);
        p.spinner()->setFocus(Qt::TabFocusReason);
        // Outside 1 to 10: refused with the bell, the value before comes back.
        edit->selectAll();
        QTest::keyClicks(edit, "12");
        // Counted after the typing, so the difference below is the bell of the refused Return
        // alone.
        const int bells = ia.bells();
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(p.spinner()->value(), 8);
        EXPECT_EQ(ia.bells(), bells + 1);
        edit->selectAll();
        QTest::keyClicks(edit, "5");
        QTest::keyClick(edit, Qt::Key_Tab);
        EXPECT_EQ(p.spinner()->value(), 5);
        EXPECT_EQ(p.placesToPay(), 5);
        expectSplits(p, 8);  // still as the opening left them
        EXPECT_EQ(shown(p, "pay7_7"), "1.00");
        // The opening with 8 places put the open end at limit 16, which leaves lev15 as stored.
        // Had typing 5 run the arrow's rule, it would be 999.
        EXPECT_EQ(shown(p, "lev15"), "15");
        save(s);
    });
    const auto r = rodeo(8);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->integer(fields::rodeo::payplace), 5);
    EXPECT_EQ(r->fixed(fields::rodeo::pay7_7), money(100));
    EXPECT_EQ(r->integer(fields::rodeo::lev15), 15);
}

TEST_F(PayoutPageTest, ReturningFromTheFeesScreenRebuildsThePageFromTheStoredRodeo)
{
    storeRodeo(5, 5);
    openEditor("C", 5, [this](ui::Screen& s, rodeos::PayoutPage& p) {
        // Three unsaved changes are made here: the places go to 6, rlev12 becomes 999, and pay4_1
        // becomes 70.00. All three must be gone after the return.
        clickArrow(p.spinner(), true);
        typeAndLeave(f(p, "pay4_1"), "70");
        ASSERT_EQ(p.spinner()->value(), 6);
        // The handler for the fees screen has to be in place before the click that opens it; it
        // just leaves again by Exit.
        ia.onScreen("fees", [](ui::Screen& fees) { click(child<QWidget>(fees, "Exit")); });
        click(child<QWidget>(s, "Fees/Payout"));
        EXPECT_EQ(p.spinner()->value(), 5);
        EXPECT_EQ(shown(p, "rlev12"), "112");
        EXPECT_EQ(shown(p, "pay4_1"), "1.00");
        expectSplits(p, 5);
    });
}
