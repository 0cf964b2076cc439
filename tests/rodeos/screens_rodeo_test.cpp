/*
 * Runs the rodeo list and the rodeo editor with simulated keys and clicks, covering add, change,
 * delete and the screens opened from them. The screens pass the mode and the rodeo number through
 * shared variables in state, which several tests check at the moment a child screen opens. A child
 * runs inside the click that opens it, so its handler has to be registered before that click.
 * After run returns, the stored rows, the rodnum counter and the recorded calls show what the
 * session left behind.
 */
#include <QCheckBox>
#include <QTabWidget>
#include <QToolButton>

#include "data/appvars.h"
#include "data/names.h"
#include "rodeos/editor.h"
#include "rodeos/screens/generalpage.h"
#include "rodeos/screens/rodeoeditor.h"
#include "rodeos/screens/rodeolist.h"
#include "screens_fixture.h"
#include "ui/dateedit.h"
#include "ui/maskededit.h"
#include "ui/picbuttons.h"

using namespace rodeotest;
using rodeos::RodeoEditor;
using rodeos::RodeoList;

namespace {

RodeoList& asList(ui::Screen& s)
{
    return dynamic_cast<RodeoList&>(s);
}
RodeoEditor& asEditor(ui::Screen& s)
{
    return dynamic_cast<RodeoEditor&>(s);
}

// Keeps the order of the list's rows, so a comparison checks the sorting as well as the content.
QList<qint64> listedNumbers(const RodeoList& list)
{
    QList<qint64> n;
    for (int i = 0; i < list.source().size(); ++i) n << list.source().row(i).integer(fields::rodeo::rodnum);
    return n;
}

ui::SmButt* formButton(ui::Screen& editor, const char* caption)
{
    return child<ui::SmButt>(editor, QString::fromLatin1(caption));
}

}  // namespace

// The counter starts at 20 and an add takes its number when the editor opens, so the three adds
// use 21, 22 and 23. The two cancelled numbers are not given back, and 23 alone becomes a row.
TEST_F(RodeoScreens, CancelledAddsLeaveGapsAndTheSavedRodeoIsHighlighted)
{
    setCounter("rodnum", 20);
    auto cancelAdd = [](ui::Screen& s) { click(formButton(s, "Cancel")); };
    // Three handlers wait for the same screen and are used in order, one per opening: two cancel
    // and the third saves.
    ia.onScreen("rodeo4", cancelAdd);
    ia.onScreen("rodeo4", cancelAdd);
    ia.onScreen("rodeo4", [&](ui::Screen& s) {
        EXPECT_EQ(state.integer(vars::xrodnum), 23);
        // xrodnum holds the number taken for the add, while xrodeo stays 0 because there is no
        // stored rodeo yet.
        EXPECT_EQ(state.integer(vars::xrodeo), 0);
        replaceText(child<ui::MaskedEdit>(s, "rname"), "SPRING FLING");
        click(formButton(s, "Save"));
    });
    QList<qint64> shown;
    qint64 highlighted = 0;
    run("rodeo1", [&](ui::Screen& s) {
        RodeoList& list = asList(s);
        // A click returns after its editor has closed, so the adds run one after another.
        for (int i = 0; i < 3; ++i) click(list.button("Add"));
        shown = listedNumbers(list);
        // The pointer is null when no row is current; 0 then makes the check below fail instead of
        // crashing the test.
        highlighted = list.currentRecord() ? list.currentRecord()->integer(fields::rodeo::rodnum) : 0;
        click(list.button("Exit"));
    });
    EXPECT_EQ(shown, QList<qint64>{23});
    EXPECT_EQ(highlighted, 23);
    EXPECT_EQ(counter("rodnum"), 23);
    ASSERT_TRUE(storedRodeo(23));
    EXPECT_EQ(storedRodeo(23)->text(fields::rodeo::rname), "SPRING FLING");
    EXPECT_EQ(count("rodeo"), 1);
    EXPECT_TRUE(ia.timedTexts().contains(rodeos::kAddedMessage));
}

// 12 and 123 share their leading digits, which the typed search depends on. The dates give another
// order than the numbers do: 12, 5, 123 instead of 5, 12, 123.
TEST_F(RodeoScreens, ListSearchesRodeoNumbersAsTypedAndOpensEachScreenWithItsVariables)
{
    rodeo(5, "ZEBRA DAYS", {{"rdate", "2027-05-01"}});
    rodeo(12, "ALPHA RUN", {{"rdate", "2027-04-01"}});
    rodeo(123, "MIDWAY", {{"rdate", "2027-06-01"}});
    QList<qint64> afterTyping;
    ia.onScreen("rodeo4", [&](ui::Screen& s) {
        EXPECT_EQ(state.str(vars::add_upd), "C");
        EXPECT_EQ(state.integer(vars::xrodeo), 12);
        EXPECT_EQ(state.integer(vars::xrodnum), 12);
        EXPECT_EQ(asEditor(s).editorState().copy.text(fields::rodeo::rname), "ALPHA RUN");
        click(formButton(s, "Cancel"));
    });
    // Registered before the rodcopy handler but run after it, as handlers are matched by screen
    // name.
    ia.onScreen("entcopy", [&](ui::Screen& s) {
        EXPECT_EQ(state.integer(vars::xrodeo), 12);
        EXPECT_EQ(state.str(vars::xrname), "ALPHA RUN");
        // Every rodeo, earliest first, the one added a moment ago included.
        QList<qint64> order;
        // The dates are April for 12, May for 5, June for 123 and July for 124, hence this order.
        for (const auto& r : rows("tmprodeo")) order << r.integer(fields::tmprodeo::rodnum);
        EXPECT_EQ(order, (QList<qint64>{12, 5, 123, 124}));
        s.closeScreen();
    });
    // The copy screen makes a rodeo; the list lands on it when it closes.
    ia.onScreen("rodcopy", [&](ui::Screen& s) {
        EXPECT_EQ(state.integer(vars::xrodeo), 12);
        EXPECT_EQ(state.str(vars::xrname), "ALPHA RUN");
        // The handler plays the copy screen's part by storing rodeo 124 itself, so the list must
        // read the rodeos again to land on it.
        rodeo(124, "ALPHA COPY", {{"rdate", "2027-07-01"}});
        s.closeScreen();
    });
    qint64 afterCopy = 0, afterEntries = 0;
    run("rodeo1", [&](ui::Screen& s) {
        RodeoList& list = asList(s);
        EXPECT_EQ(listedNumbers(list), (QList<qint64>{5, 12, 123}));
        for (const char* keys : {"1", "2", "3", "9"}) {
            QTest::keyClicks(list.grid(), QString::fromLatin1(keys));
            ASSERT_TRUE(list.currentRecord());
            afterTyping << list.currentRecord()->integer(fields::rodeo::rodnum);
        }
        // It takes two keys to get back to "12" because the 9 that matched nothing still counts as
        // typed: "1239" becomes "123", then "12".
        QTest::keyClick(list.grid(), Qt::Key_Backspace);
        QTest::keyClick(list.grid(), Qt::Key_Backspace);
        afterTyping << list.currentRecord()->integer(fields::rodeo::rodnum);
        // The search left the list on 12, so both this edit and the rodeo copy after it open with
        // rodeo 12.
        click(list.button("Edit"));
        click(list.button(RodeoList::copyRodeoCaption()));
        afterCopy = list.currentRecord()->integer(fields::rodeo::rodnum);
        // By number the rows are now 5, 12, 123 and 124, so row 1 is 12. Moving off 124 first
        // shows that closing the entries screen keeps the current row and does not jump to the
        // newest rodeo.
        list.grid()->goToRow(1);
        click(list.button(RodeoList::copyEntriesCaption()));
        afterEntries = list.currentRecord()->integer(fields::rodeo::rodnum);
        click(list.button("Exit"));
    });
    // "1" finds 12 (the first number beginning with 1), "12" stays, "123"
    // finds 123, "1239" finds nothing and stays; back to "12".
    EXPECT_EQ(afterTyping, (QList<qint64>{12, 12, 123, 123, 12}));
    EXPECT_EQ(afterCopy, 124);
    EXPECT_EQ(afterEntries, 12);
    EXPECT_TRUE(tables.held().isEmpty()) << tables.held().join(',').toStdString();
}

// Coming back from a child screen has opposite effects by mode. In change mode the stored record
// replaces what was typed; in add mode there is no stored record to go back to, so the typed
// values must survive.
TEST_F(RodeoScreens, ChildScreenDropsUnsavedEditsInChangeModeAndKeepsThemInAddMode)
{
    rodeo(5, "FALL CLASSIC", {{"rcity", "AMES"}});
    ia.allowScreen("hlp1");

    prepareEditor(state, "C", 5);
    run("rodeo4", [&](ui::Screen& s) {
        auto* city = child<ui::MaskedEdit>(s, "rcity");
        // The name of a stored rodeo cannot be changed here, so the focus starts on the city
        // instead.
        EXPECT_FALSE(child<ui::MaskedEdit>(s, "rname")->isEnabled());
        EXPECT_TRUE(city->hasFocus() || s.focusWidget() == city);
        replaceText(city, "BOONE");
        // The editor's copy follows the field while it is typed in, before a save, so dropping the
        // edit has to reset both the field and the copy.
        EXPECT_EQ(asEditor(s).editorState().copy.text(fields::rodeo::rcity), "BOONE");
        click(child<QToolButton>(s, "pointsHelp"));
        EXPECT_EQ(city->text().trimmed(), "AMES");
        EXPECT_EQ(asEditor(s).editorState().copy.text(fields::rodeo::rcity), "AMES");
        click(formButton(s, "Cancel"));
    });
    ASSERT_TRUE(storedRodeo(5));
    EXPECT_EQ(storedRodeo(5)->text(fields::rodeo::rcity), "AMES");

    prepareEditor(state, "A", 0);
    run("rodeo4", [&](ui::Screen& s) {
        auto* name = child<ui::MaskedEdit>(s, "rname");
        EXPECT_TRUE(name->isEnabled());
        replaceText(name, "WINTER RUN");
        replaceText(child<ui::MaskedEdit>(s, "rcity"), "BOONE");
        replaceText(child<ui::MoneyEdit>(s, "assocfee"), "7.5");
        click(child<QToolButton>(s, "pointsHelp"));
        // Registered while the editor is already running; it just has to be in place before the
        // Fees/Payout click.
        ia.onScreen("fees", [&](ui::Screen& fees) {
            EXPECT_EQ(state.integer(vars::xrodnum), 1);  // the number taken for this add
            EXPECT_EQ(state.integer(vars::xrodeo), 0);
            // 75 with one decimal place is the typed 7.5, which reaches the fees screen although
            // nothing has been saved.
            EXPECT_EQ(state.value(vars::xassocfee).value<data::Fixed>(), data::Fixed(75, 1));
            fees.closeScreen();
        });
        click(formButton(s, "Fees/Payout"));
        EXPECT_EQ(name->text().trimmed(), "WINTER RUN");
        EXPECT_EQ(child<ui::MaskedEdit>(s, "rcity")->text().trimmed(), "BOONE");
        EXPECT_EQ(state.str(vars::xcid), "rodeo3-1");
        click(formButton(s, "Cancel"));
    });
    EXPECT_EQ(ia.screensRun(), (QStringList{"rodeo4", "hlp1", "rodeo4", "hlp1", "fees"}));
    // The one row is the seeded rodeo 5, as the cancelled add stored nothing. Leaving also resets
    // the rodeo number and blanks the mode.
    EXPECT_EQ(count("rodeo"), 1);
    EXPECT_EQ(state.integer(vars::xrodeo), 0);
    EXPECT_TRUE(state.str(vars::add_upd).trimmed().isEmpty());
}

// A missing name does not keep the editor open for a correction: it closes, and the typed city is
// lost in both modes.
TEST_F(RodeoScreens, SaveWithoutANameRingsShowsTheMessageStoresNothingAndCloses)
{
    // A new rodeo left unnamed, and a stored one whose copy was made without a name.
    rodeo(5, "", {{"rcity", "AMES"}});
    struct Case {
        const char* mode;
        qint64 rodnum;
    };
    // Rodeo 5 is seeded with an empty name so that change mode meets the same check as an add.
    // After either pass it is still the one row in rodeo.
    for (const Case c : {Case{"A", 0}, Case{"C", 5}}) {
        SCOPED_TRACE(c.mode);
        // Without this the second pass would find two timed messages instead of one.
        ia.clearCalls();
        prepareEditor(state, c.mode, c.rodnum);
        bool stillOpen = false;
        run("rodeo4", [&](ui::Screen& s) {
            replaceText(child<ui::MaskedEdit>(s, "rcity"), "BOONE");
            click(formButton(s, "Save"));
            // Read inside the callback, while the screen object still exists.
            stillOpen = s.isVisible();
        });
        EXPECT_FALSE(stillOpen);
        EXPECT_GE(ia.bells(), 1);
        const auto timed = ia.callsOf("timed");
        ASSERT_EQ(timed.size(), 1);
        EXPECT_EQ(timed[0].text, "A RODEO # has not been entered...");
        EXPECT_EQ(timed[0].seconds, 0);  // until a key
        EXPECT_FALSE(timed[0].noWait);
        EXPECT_EQ(count("rodeo"), 1);
        ASSERT_TRUE(storedRodeo(5));
        EXPECT_EQ(storedRodeo(5)->text(fields::rodeo::rcity), "AMES");
        // Counts cannot be negative, so a sum of 0 means that both tables are empty.
        EXPECT_EQ(count("rodeofee") + count("roditems"), 0);
    }
    EXPECT_EQ(counter("rodnum"), 1);  // the add used its number
}

// Rodeo 5's name is the beginning of rodeo 6's, so a delete that matched names by their start
// would take rows of both.
TEST_F(RodeoScreens, DeleteRemovesOnlyThatRodeosRowsAndClosesEveryTable)
{
    for (qint64 n : {5, 6}) {
        const QString name = n == 5 ? QStringLiteral("BULL BASH") : QStringLiteral("BULL BASH II");
        rodeo(n, name);
        add("rstats", {{"rodnum", n}, {"event", "BAREBACK"}});
        add("roditems", {{"rodnum", n}, {"roddesc", "GATE"}});
        add("rodeofee", {{"rodnum", n}, {"event", "BAREBACK"}});
        add("rstock", {{"rodnum", n}, {"rnumname", name}, {"sname", "DYNAMITE"}});
        add("rodsess", {{"rodnum", n}, {"perfname", "SATURDAY"}});
        add("scores", {{"rodnum", n}, {"rname", name}, {"event", "BAREBACK"}});
    }
    ia.onScreen("rodeo4", [&](ui::Screen& s) {
        // The answer has to be waiting before the click, which does not return until the question
        // is settled.
        ia.answerMessage(ui::Button::Yes, rodeos::kDeleteQuestion);
        click(formButton(s, "Delete"));
    });
    QList<qint64> shown;
    run("rodeo1", [&](ui::Screen& s) {
        RodeoList& list = asList(s);
        click(list.button("Delete"));  // on rodeo 5, the first by number
        shown = listedNumbers(list);
        click(list.button("Exit"));
    });
    const auto box = ia.callsOf("message");
    ASSERT_EQ(box.size(), 1);
    EXPECT_EQ(box[0].title, "Warning....");
    EXPECT_EQ(box[0].icon, ui::Icon::Stop);
    // With No as the default, a stray Enter does not delete the rodeo.
    EXPECT_EQ(box[0].defaultButton, ui::Button::No);
    EXPECT_EQ(shown, QList<qint64>{6});
    // These five tables lose rodeo 5's row. The count of 1 for rodeo 6 would catch a delete that
    // reached too far.
    for (const char* t : {"rodeo", "rstats", "roditems", "rodeofee", "rstock"}) {
        EXPECT_EQ(count(t, "rodnum=5"), 0) << t;
        EXPECT_EQ(count(t, "rodnum=6"), 1) << t;
    }
    EXPECT_EQ(count("rstock", "rnumname='BULL BASH II'"), 1);
    // Performances and entries stay.
    EXPECT_EQ(count("rodsess", "rodnum=5"), 1);
    EXPECT_EQ(count("scores", "rodnum=5"), 1);
    EXPECT_TRUE(ia.timedTexts().contains(rodeos::kDeleteDone));
    EXPECT_GE(ia.bells(), 1);
    EXPECT_TRUE(tables.held().isEmpty()) << tables.held().join(',').toStdString();
}

// Three sessions run against the same seeded rows, which are counted once at the end, so a row
// added or removed by one of them shows there.
TEST_F(RodeoScreens, DeleteAnsweredNoDeleteWhileAddingAndSaveInDeleteModeChangeNothing)
{
    rodeo(5, "BULL BASH");
    add("roditems", {{"rodnum", 0}, {"roddesc", "LEFT BY ANOTHER ADD"}});
    add("roditems", {{"rodnum", 5}, {"roddesc", "GATE"}});
    add("rodeofee", {{"rodnum", 5}, {"event", "BAREBACK"}});

    prepareEditor(state, "C", 5);
    ia.answerMessage(ui::Button::No, rodeos::kDeleteQuestion);
    run("rodeo4", [&](ui::Screen& s) { click(formButton(s, "Delete")); });
    EXPECT_TRUE(ia.timedTexts().contains(rodeos::kDeleteDone));

    // While adding there is nothing stored to delete: it leaves as "Cancel" does, without a question.
    ia.clearCalls();
    prepareEditor(state, "A", 0);
    run("rodeo4", [&](ui::Screen& s) { click(formButton(s, "Delete")); });
    EXPECT_TRUE(ia.callsOf("message").isEmpty());
    EXPECT_EQ(state.integer(vars::xrodeo), 0);
    EXPECT_TRUE(state.str(vars::add_upd).trimmed().isEmpty());

    // "Save" in delete mode stores nothing, not even what was typed.
    ia.clearCalls();
    prepareEditor(state, "D", 5);
    run("rodeo4", [&](ui::Screen& s) {
        replaceText(child<ui::MaskedEdit>(s, "rcity"), "BOONE");
        click(formButton(s, "Save"));
    });
    // The one recorded call is the opening of the editor, so neither a question nor a timed
    // message came up.
    EXPECT_TRUE(ia.calls().size() == 1 && ia.calls()[0].kind == "screen");
    ASSERT_TRUE(storedRodeo(5));
    // Rodeo 5 was seeded without a city, so BOONE would stand here if Save had written the record.
    EXPECT_TRUE(storedRodeo(5)->text(fields::rodeo::rcity).isEmpty());

    EXPECT_EQ(count("rodeo"), 1);
    // These are GATE and the row under number 0: Delete during an add must not clear away what
    // another add left there.
    EXPECT_EQ(count("roditems"), 2);
    EXPECT_EQ(count("rodeofee"), 1);
}

// Unticking a go-round hides its fields without clearing them, so ticking it again brings the
// earlier 40.00 back.
TEST_F(RodeoScreens, GoRoundTicksShowAndHideTheirPercentagesAndKeepThem)
{
    prepareEditor(state, "A", 0);
    run("rodeo4", [&](ui::Screen& s) {
        auto* tick = child<QCheckBox>(s, "secgo");
        auto* pay = child<ui::MoneyEdit>(s, "secpcent");
        auto* points = child<ui::MoneyEdit>(s, "secpoints");
        EXPECT_FALSE(pay->isVisible());
        tick->click();
        EXPECT_TRUE(pay->isVisible() && points->isVisible() && child<ui::MoneyEdit>(s, "secaa")->isVisible());
        // The tick governs its own group of fields, so fstpcent stays hidden.
        EXPECT_FALSE(child<ui::MoneyEdit>(s, "fstpcent")->isVisible());
        replaceText(pay, "40.00");
        tick->click();
        EXPECT_FALSE(pay->isVisible() || points->isVisible());
        // In the editor's copy the tick is now off while the hidden percentage keeps its value:
        // 4000 with two decimal places is 40.00.
        const auto& copy = asEditor(s).editorState().copy;
        EXPECT_FALSE(copy.logical(fields::rodeo::secgo));
        EXPECT_EQ(copy.fixed(fields::rodeo::secpcent), data::Fixed(4000, 2));
        tick->click();
        EXPECT_EQ(pay->text(), "40.00");
        replaceText(child<ui::MaskedEdit>(s, "rname"), "TWO GO");
        click(formButton(s, "Save"));
    });
    // The add took number 1, the first one the counter gives in this test.
    const auto stored = storedRodeo(1);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->logical(fields::rodeo::secgo));
    EXPECT_EQ(stored->fixed(fields::rodeo::secpcent), data::Fixed(4000, 2));
}
