/*
 * Drives the rodeo editor's tab pages and the item template screen with simulated clicks and
 * typing, then compares what the widgets show with what the database holds. A test seeds rows,
 * sets the mode and rodeo number with prepareEditor where the editor is used, and gives run a
 * callback that works on the open screen and presses the button that leaves it. Checks inside the
 * callback see the state while the screen is open; those after run see what outlived it. Much of
 * this is about timing: which changes are stored at once and survive Cancel, and which wait for
 * Save.
 */
#include <QComboBox>
#include <QRadioButton>
#include <QTabWidget>

#include "data/appvars.h"
#include "data/names.h"
#include "rodeos/screens/financialspage.h"
#include "rodeos/screens/finitems.h"
#include "rodeos/screens/generalpage.h"
#include "rodeos/screens/performancespage.h"
#include "rodeos/screens/rodeoeditor.h"
#include "screens_fixture.h"
#include "ui/dateedit.h"
#include "ui/grideditor.h"
#include "ui/maskededit.h"
#include "ui/optiongroup.h"
#include "ui/picbuttons.h"

using namespace rodeotest;
using rodeos::RodeoEditor;

namespace {

// The cast is to a reference, so a screen of another class throws std::bad_cast here instead of
// giving a null pointer that fails later.
RodeoEditor& asEditor(ui::Screen& s)
{
    return dynamic_cast<RodeoEditor&>(s);
}

// Clicks the tab itself, so the page change goes through the same mouse handling as for a user.
// Page 0 is the general page, 2 the financials and 3 the performances. A failing ASSERT leaves
// this helper but not the test that called it.
void clickTab(RodeoEditor& e, int page)
{
    QTabBar* bar = e.pages()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
    ASSERT_EQ(e.pages()->currentIndex(), page);
}

// Trimmed, so that padding in a field does not decide a comparison. Amounts keep their display
// form, such as "1,250.00" with its comma.
QString shown(QWidget& s, const char* field)
{
    return child<QLineEdit>(s, QString::fromLatin1(field))->text().trimmed();
}

// Chooses an entry of a drop-down list with the arrow keys, as a user does.
void choose(QComboBox* box, const QString& text)
{
    // Both checks must pass before the loops below: those run until the text matches, so an entry
    // missing from the list would keep them pressing keys without end.
    ASSERT_TRUE(box);
    ASSERT_GE(box->findText(text), 0) << text.toStdString();
    box->setFocus();
    // The current index decides the direction. With nothing chosen it is -1, below the index
    // found, so Down is pressed; an entry that is already chosen needs no key.
    if (box->currentIndex() > box->findText(text))
        while (box->currentText() != text) QTest::keyClick(box, Qt::Key_Up);
    else
        while (box->currentText() != text) QTest::keyClick(box, Qt::Key_Down);
}

}  // namespace

// X enters A and B, Y enters A: three entries, two contestants. Fees are 2 x 50.00 + 1 x 30.00 =
// 130.00. The pay total joins the payouts and the added money: 2 x 40.00 + 1 x 25.00 + 100.00 =
// 205.00.
TEST_F(RodeoScreens, StatisticsFillTheTotalsStoreThemInChangeModeAndShowTheRows)
{
    rodeo(7, "STATS DAY", {{"rcity", "AMES"}});
    add("rodeofee", {{"rodnum", 7}, {"event", "A"}, {"fee", "50.00"}, {"payout", "40.00"}, {"adddoll", "100.00"}});
    add("rodeofee", {{"rodnum", 7}, {"event", "B"}, {"fee", "30.00"}, {"payout", "25.00"}});
    for (const auto& [rider, event] : {std::pair{"X", "A"}, std::pair{"X", "B"}, std::pair{"Y", "A"}})
        add("scores", {{"rodnum", 7}, {"rname", "STATS DAY"}, {"rider", rider}, {"event", event}});

    prepareEditor(state, "C", 7);
    run("rodeo4", [&](ui::Screen& s) {
        RodeoEditor& e = asEditor(s);
        // The grid starts empty although entries exist; its rows come from the recalculation.
        EXPECT_EQ(e.generalPage()->statsGrid()->source().size(), 0);
        replaceText(child<ui::MaskedEdit>(s, "rcity"), "BOONE");  // unsaved; the totals are written alone
        click(child<ui::SmPicBtn>(s, "recalcStats"));
        EXPECT_EQ(shown(s, "contotal"), "2");
        EXPECT_EQ(shown(s, "enttotal"), "3");
        EXPECT_EQ(shown(s, "feetotal"), "130.00");
        EXPECT_EQ(shown(s, "adoltotal"), "100.00");
        EXPECT_EQ(shown(s, "paytotal"), "205.00");
        ui::RowSource& grid = e.generalPage()->statsGrid()->source();
        ASSERT_EQ(grid.size(), 2);
        EXPECT_EQ(grid.row(0).text(fields::rstats::event), "A");
        EXPECT_EQ(grid.row(0).integer(fields::rstats::rcount), 2);
        // The amount is given in hundredths: 2500 is B's single entry times its 25.00 payout.
        EXPECT_EQ(grid.row(1).fixed(fields::rstats::prizeamt), money(2500));
        // Stored at once, before the editor is left.
        const auto stored = storedRodeo(7);
        EXPECT_EQ(stored->integer(fields::rodeo::enttotal), 3);
        EXPECT_EQ(stored->fixed(fields::rodeo::paytotal), money(20500));
        EXPECT_EQ(stored->text(fields::rodeo::rcity), "AMES");
        click(child<ui::SmButt>(s, "Cancel"));
    });
    // Cancel takes back neither the totals nor the rstats rows, because the recalculation had
    // already written them.
    ASSERT_TRUE(storedRodeo(7));
    EXPECT_EQ(storedRodeo(7)->integer(fields::rodeo::contotal), 2);
    EXPECT_EQ(count("rstats", "rodnum=7"), 2);
}

// The seeded items give 1000.00 + 250.00 of income and 1500.00 of expense, so the bottom line
// starts at -250.00. Their line numbers jump from 2 to 7 to show how a new item gets its number.
TEST_F(RodeoScreens, FinancialsPageNumbersDatesAndTotalsTheItems)
{
    rodeo(8, "MONEY RODEO", {{"rcity", "AMES"}});
    add("roditems", {{"rodnum", 8}, {"linenum", 1}, {"i_or_e", "I"}, {"roddesc", "GATE"}, {"amt", "1000.00"}});
    add("roditems", {{"rodnum", 8}, {"linenum", 2}, {"i_or_e", "I"}, {"roddesc", "SPONSOR"}, {"amt", "250.00"}});
    add("roditems", {{"rodnum", 8}, {"linenum", 7}, {"i_or_e", "E"}, {"roddesc", "STOCK"}, {"amt", "1500.00"}});

    prepareEditor(state, "C", 8);
    run("rodeo4", [&](ui::Screen& s) {
        RodeoEditor& e = asEditor(s);
        rodeos::FinancialsPage& page = *e.financialsPage();
        replaceText(child<ui::MaskedEdit>(s, "rcity"), "BOONE");
        clickTab(e, 2);
        // Opening this page changes the screen id in the shared state and hides the form's
        // buttons, which come back on page 0.
        EXPECT_EQ(state.str(vars::xcid), "rodeo3-3");
        EXPECT_FALSE(e.formButtons()->isVisible());
        // The general page's values are stored when the tab is clicked.
        ASSERT_TRUE(storedRodeo(8));
        EXPECT_EQ(storedRodeo(8)->text(fields::rodeo::rcity), "BOONE");
        EXPECT_EQ(shown(s, "tincome"), "1,250.00");
        EXPECT_EQ(shown(s, "texpense"), "1,500.00");
        EXPECT_EQ(shown(s, "botline"), "-250.00");

        click(child<ui::SmButt>(s, "itemAdd"));
        EXPECT_EQ(state.str(vars::add_upd1), "A");
        ASSERT_EQ(page.items().size(), 4);
        // The new number is the highest one plus one, 7 + 1 = 8. Counting the items instead would
        // give 4.
        EXPECT_EQ(page.items().row(3).integer(fields::roditems::linenum), 8);
        EXPECT_EQ(page.grid()->source().size(), 1);  // only the item in hand
        // Option 1 is the expense choice, stored as "E". The new 100.00 therefore raises the
        // expense to 1,600.00 and lowers the bottom line to -350.00.
        child<ui::OptionGroup>(s, "i_or_e")->option(1)->click();
        replaceText(child<ui::MaskedEdit>(page, "roddesc"), "ARENA");
        replaceText(child<ui::MoneyEdit>(page, "amt"), "100.00");
        click(child<ui::SmPicBtn>(s, "itemSave"));
        EXPECT_EQ(shown(s, "texpense"), "1,600.00");
        EXPECT_EQ(shown(s, "botline"), "-350.00");

        // Delete asks nothing and stores at once; the totals wait.
        page.grid()->goToRow(0);
        // Row 0 is GATE with 1000.00. It leaves the table at once, 4 - 1 = 3 rows, yet the income
        // still reads 1,250.00 and not 250.00.
        click(child<ui::SmButt>(s, "itemDelete"));
        EXPECT_EQ(count("roditems", "rodnum=8"), 3);
        EXPECT_EQ(shown(s, "tincome"), "1,250.00");
        clickTab(e, 0);
        EXPECT_TRUE(e.formButtons()->isVisible());
        click(child<ui::SmButt>(s, "Cancel"));
    });
    EXPECT_TRUE(ia.callsOf("message").isEmpty());
    const auto added = rows("roditems", "rodnum=8 AND linenum=8");
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added[0].text(fields::roditems::i_or_e), "E");
    EXPECT_EQ(added[0].text(fields::roditems::roddesc), "ARENA");
    // No date was typed for this item, so it is filled in for the user.
    EXPECT_EQ(added[0].text(fields::roditems::roddate), "2027-03-10");
    EXPECT_EQ(added[0].fixed(fields::roditems::amt), money(10000));
    EXPECT_EQ(count("roditems", "rodnum=8 AND roddesc='GATE'"), 0);
    EXPECT_EQ(storedRodeo(8)->text(fields::rodeo::rcity), "BOONE");  // Cancel does not take it back
}

// An item added before its rodeo is saved has no stored rodeo to belong to. The row seeded under
// number 0 must neither show on the page nor be taken over by the save.
TEST_F(RodeoScreens, ItemsAddedWhileAddingBelongToThatAddAlone)
{
    add("ritemlist", {{"i_or_e", "E"}, {"linenum", 1}, {"roddesc", "ARENA RENT"}, {"amt", "300.00"}});
    add("roditems", {{"rodnum", 0}, {"linenum", 1}, {"i_or_e", "I"}, {"roddesc", "LEFT BY ANOTHER ADD"}});
    // Both adds share these steps. The empty item list and the first line number of 1 show that
    // neither the row under number 0 nor the cancelled add's item reaches the page.
    auto addItem = [&](ui::Screen& s, const QString& desc) {
        RodeoEditor& e = asEditor(s);
        clickTab(e, 2);
        EXPECT_EQ(e.financialsPage()->items().size(), 0) << "items of another add are not shown";
        click(child<ui::SmButt>(s, "itemAdd"));
        EXPECT_EQ(e.financialsPage()->items().row(0).integer(fields::roditems::linenum), 1);
        child<ui::OptionGroup>(s, "i_or_e")->option(0)->click();
        replaceText(child<ui::MaskedEdit>(*e.financialsPage(), "roddesc"), desc);
        replaceText(child<ui::MoneyEdit>(*e.financialsPage(), "amt"), "500.00");
        click(child<ui::SmPicBtn>(s, "itemSave"));
        EXPECT_EQ(shown(s, "tincome"), "500.00");
        clickTab(e, 0);
    };
    // This add takes rodeo number 1 and does not give it back on Cancel, so the rodeo saved below
    // gets number 2.
    prepareEditor(state, "A", 0);
    run("rodeo4", [&](ui::Screen& s) {
        addItem(s, "CANCELLED GATE");
        click(child<ui::SmButt>(s, "Cancel"));
    });
    prepareEditor(state, "A", 0);
    run("rodeo4", [&](ui::Screen& s) {
        addItem(s, "SPONSOR");
        replaceText(child<ui::MaskedEdit>(s, "rname"), "NEW RODEO");
        click(child<ui::SmButt>(s, "Save"));
    });
    // Two items are expected though one was typed: saving the new rodeo also brings in ARENA RENT
    // from ritemlist. Sorting makes the comparison independent of the row order.
    QStringList items;
    for (const auto& r : rows("roditems", "rodnum=2")) items << r.text(fields::roditems::roddesc);
    items.sort();
    EXPECT_EQ(items, (QStringList{"ARENA RENT", "SPONSOR"}));
    EXPECT_EQ(rows("roditems", "rodnum=2 AND roddesc='SPONSOR'")[0].text(fields::roditems::roddate), "2027-03-10");
    // The row still under number 0 is the seeded one; the save put its own items under number 2.
    EXPECT_EQ(count("roditems", "rodnum=0"), 1);
    EXPECT_EQ(count("roditems", "roddesc='CANCELLED GATE'"), 0);
}

// The two events differ in both flags, so a performance that kept the flags of the event chosen
// before would be noticed after the edit.
TEST_F(RodeoScreens, PerformancesCopyTheEventsFlagsAndFollowTheRodeosDate)
{
    add("events", {{"event", "TEAM ROPING"}, {"tevent", true}, {"t_or_s", "T"}});
    add("events", {{"event", "BAREBACK"}, {"tevent", false}, {"t_or_s", "S"}});
    add("pnames", {{"perfn", "SATURDAY PM"}});
    rodeo(9, "SUMMER SHOWDOWN", {{"rdate", "2027-06-12"}});

    prepareEditor(state, "C", 9);
    run("rodeo4", [&](ui::Screen& s) {
        RodeoEditor& e = asEditor(s);
        rodeos::PerformancesPage& page = *e.performancesPage();
        clickTab(e, 3);
        EXPECT_EQ(state.str(vars::xcid), "rodeo3-1");  // the page keeps the id shown before
        EXPECT_TRUE(e.formButtons()->isVisible());
        click(child<ui::SmButt>(s, "perfAdd"));
        EXPECT_EQ(shown(page, "ridcurr"), "0");
        choose(child<QComboBox>(page, "perfname"), "SATURDAY PM");
        choose(child<QComboBox>(page, "event"), "TEAM ROPING");
        // The typed digits 1300 are stored as 13:00. The date is not typed at all: it comes from
        // the rodeo's rdate.
        replaceText(child<ui::MaskedEdit>(page, "tstart"), "1300");
        replaceText(child<ui::MoneyEdit>(page, "ridmax"), "50");
        click(child<ui::SmButt>(s, "perfSave"));
        ASSERT_EQ(count("rodsess", "rodnum=9"), 1);
        const data::Record p = rows("rodsess", "rodnum=9")[0];
        EXPECT_EQ(p.text(fields::rodsess::perfname), "SATURDAY PM");
        EXPECT_EQ(p.text(fields::rodsess::event), "TEAM ROPING");
        EXPECT_TRUE(p.logical(fields::rodsess::tevent));
        EXPECT_EQ(p.text(fields::rodsess::t_or_s), "T");
        EXPECT_EQ(p.text(fields::rodsess::perfdate), "2027-06-12");
        EXPECT_EQ(p.text(fields::rodsess::tstart), "13:00");
        EXPECT_EQ(p.integer(fields::rodsess::ridmax), 50);

        // Another event on Edit brings its own flags; a count raised meanwhile stands.
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE rodsess SET ridcurr=4")));
        // The page showed ridcurr as 0 when it made the row, and the table now says 4. Saving the
        // edit must not write the older value back.
        click(child<ui::SmButt>(s, "perfEdit"));
        choose(child<QComboBox>(page, "event"), "BAREBACK");
        click(child<ui::SmButt>(s, "perfSave"));
        const data::Record q = rows("rodsess", "rodnum=9")[0];
        EXPECT_FALSE(q.logical(fields::rodsess::tevent));
        EXPECT_EQ(q.text(fields::rodsess::t_or_s), "S");
        EXPECT_EQ(q.integer(fields::rodsess::ridcurr), 4);

        // Leaving the date rewrites the performances at once.
        clickTab(e, 0);
        auto* date = child<ui::DateEdit>(s, "rdate");
        // The digits go in as month, day and year: 07042027 is read as 2027-07-04.
        replaceText(date, "07042027");
        leave(date);
        EXPECT_EQ(rows("rodsess", "rodnum=9")[0].text(fields::rodsess::perfdate), "2027-07-04");
        click(child<ui::SmButt>(s, "Cancel"));
    });
    // After Cancel the two dates differ. The rodeo keeps its stored June 12, while the performance
    // keeps July 4 because it was written before the Cancel.
    ASSERT_TRUE(storedRodeo(9));
    EXPECT_EQ(storedRodeo(9)->text(fields::rodeo::rdate), "2027-06-12");
    EXPECT_EQ(rows("rodsess", "rodnum=9")[0].text(fields::rodsess::perfdate), "2027-07-04");

    // Delete asks nothing.
    prepareEditor(state, "C", 9);
    // The single performance is already current when the page opens, so Delete needs no row picked
    // first.
    run("rodeo4", [&](ui::Screen& s) {
        clickTab(asEditor(s), 3);
        click(child<ui::SmButt>(s, "perfDelete"));
        click(child<ui::SmButt>(s, "Cancel"));
    });
    EXPECT_EQ(count("rodsess"), 0);
    EXPECT_TRUE(ia.callsOf("message").isEmpty());
}

// With two Delete buttons in view, a user could remove the whole rodeo when meaning one
// performance or item.
TEST_F(RodeoScreens, APageWithItsOwnDeleteHidesTheRodeosDelete)
{
    rodeo(9, "SUMMER SHOWDOWN");
    prepareEditor(state, "C", 9);
    run("rodeo4", [&](ui::Screen& s) {
        RodeoEditor& e = asEditor(s);
        QWidget* del = child<ui::SmButt>(*e.formButtons(), "Delete");
        QWidget* cancel = child<ui::SmButt>(*e.formButtons(), "Cancel");
        // Taken in the screen's coordinates before a tab changes, so the later comparison notices
        // if hiding Delete lets the layout close the gap and move Cancel.
        const QPoint cancelAt = cancel->mapTo(&s, QPoint(0, 0));
        EXPECT_TRUE(del->isVisible());
        clickTab(e, 3);
        EXPECT_TRUE(child<ui::SmButt>(s, "perfDelete")->isVisible());
        EXPECT_TRUE(e.formButtons()->isVisible());
        EXPECT_FALSE(del->isVisible()) << "under the page's own Delete";
        EXPECT_EQ(cancel->mapTo(&s, QPoint(0, 0)), cancelAt) << "the other buttons keep their places";
        clickTab(e, 2);
        EXPECT_TRUE(child<ui::SmButt>(s, "itemDelete")->isVisible());
        // This page hides the whole button row, and Qt reports a child of a hidden widget as not
        // visible, so Delete counts as hidden too.
        EXPECT_FALSE(del->isVisible());
        clickTab(e, 0);
        EXPECT_TRUE(del->isVisible());
        click(cancel);
    });
    EXPECT_TRUE(ia.callsOf("message").isEmpty());
    EXPECT_TRUE(storedRodeo(9).has_value());
}

// No pnames row is seeded, so the list has nothing to choose from and the placeholder has to tell
// the user where to go.
TEST_F(RodeoScreens, AnEmptyPerformanceNamesListSaysWhereNamesAreAdded)
{
    rodeo(9, "SUMMER SHOWDOWN");
    prepareEditor(state, "C", 9);
    run("rodeo4", [&](ui::Screen& s) {
        RodeoEditor& e = asEditor(s);
        clickTab(e, 3);
        click(child<ui::SmButt>(s, "perfAdd"));
        auto* names = child<QComboBox>(*e.performancesPage(), "perfname");
        EXPECT_EQ(names->count(), 0);
        EXPECT_EQ(names->placeholderText(), "No performance names yet: add them under Utilities, Perf Names.");
        // Measures the text in pixels in the box's own font; a narrower box would cut the sentence
        // off.
        EXPECT_GE(names->width(), names->fontMetrics().horizontalAdvance(names->placeholderText()))
            << "the line shows whole";
        click(child<ui::SmButt>(s, "Cancel"));
    });
}

// The seeded row has an empty code and the added one gets no choice, which covers a missing code
// both when it is read and when it is written.
TEST_F(RodeoScreens, TemplateStoresExpenseWithoutAChoiceAndAsksBeforeDeleting)
{
    add("ritemlist", {{"i_or_e", ""}, {"linenum", 4}, {"roddesc", "NO CODE"}, {"amt", "10.00"}});
    run("finitems", [&](ui::Screen& s) {
        auto& screen = dynamic_cast<rodeos::FinItems&>(s);
        EXPECT_EQ(state.str(vars::xcid), "income");
        EXPECT_EQ(state.integer(vars::xchoice), 0);
        click(screen.button("Add"));
        // -1 means that no option is chosen. Saving in that state stores "E", as the check on the
        // remaining row shows.
        EXPECT_EQ(child<ui::OptionGroup>(s, "i_or_e")->choice(), -1);
        replaceText(child<ui::MoneyEdit>(s, "linenum"), "3");
        replaceText(child<ui::MaskedEdit>(s, "roddesc"), "ARENA RENT");
        replaceText(child<ui::MoneyEdit>(s, "amt"), "1250.00");
        EXPECT_FALSE(screen.button("Save")->isVisible());  // Save and Cancel are picture buttons here
        click(child<ui::SmPicBtn>(s, "Save"));

        screen.grid()->goToRow(0);
        click(screen.button("Edit"));
        EXPECT_EQ(child<ui::OptionGroup>(s, "i_or_e")->choice(), 1);  // an empty code shows "Expense"
        click(child<ui::SmPicBtn>(s, "Save"));

        // The answer has to be in place before the click, because the question comes up while
        // Delete is being handled. The row removed is NO CODE, since ARENA RENT is the one left.
        ia.answerMessage(ui::Button::Yes, rodeos::FinItems::deleteQuestion());
        screen.grid()->goToRow(0);
        click(screen.button("Delete"));
        click(screen.button("Exit"));
    });
    const auto left = rows("ritemlist");
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0].text(fields::ritemlist::roddesc), "ARENA RENT");
    EXPECT_EQ(left[0].text(fields::ritemlist::i_or_e), "E");
    EXPECT_EQ(left[0].integer(fields::ritemlist::linenum), 3);
    // 125000 hundredths are the 1250.00 typed above.
    EXPECT_EQ(left[0].fixed(fields::ritemlist::amt), money(125000));
    EXPECT_EQ(ia.callsOf("message")[0].title, "Warning....");
    EXPECT_TRUE(tables.held().isEmpty());
}
