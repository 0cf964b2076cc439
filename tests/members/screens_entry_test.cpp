// The membership entry screen rider4, driven offscreen over a real data folder.
#include <QCheckBox>
#include <QComboBox>
#include <QProcess>
#include <QRadioButton>

#include "data/appvars.h"
#include "data/names.h"
#include "members/screens/membershipscreen.h"
#include "screens_fixture.h"
#include "ui/dateedit.h"
#include "ui/maskededit.h"
#include "ui/optiongroup.h"
#include "ui/picbuttons.h"
#include "ui/spinners.h"

using namespace memberscreens;
using testsupport::ScriptedInteraction;

namespace {

// Expected in two situations: when a new member's screen opens, and when the division buttons are
// left with nothing chosen.
const QString kNoDivision = "You MUST select a Division before you continue...";

// Gives the tests the screen's own copy() and mode(), which the ui::Screen interface is not used
// for here. The cast is to a reference, so a screen of another type throws std::bad_cast instead
// of yielding null.
members::MembershipScreen& entry(ui::Screen& s)
{
    return dynamic_cast<members::MembershipScreen&>(s);
}
ui::MaskedEdit* edit(ui::Screen& s, const QString& name)
{
    return child<ui::MaskedEdit>(s, name);
}
// Buttons are addressed by position within their group; for clss, 0 is HS and 1 is JH.
QRadioButton* option(ui::Screen& s, const QString& group, int i)
{
    return child<ui::OptionGroup>(s, group)->option(i);
}
// Each handler has to end with Exit or a successful Save, since the screen reports itself as not
// closable and ignores Esc.
void exitScreen(ui::Screen& s)
{
    click(child<ui::SmButt>(s, "Exit"));
}
// Saving goes through the button rather than a direct call, so the checks on leaving the current
// field take part; a refused birth date can therefore stop the save.
void saveScreen(ui::Screen& s)
{
    click(child<ui::SmButt>(s, "Save"));
}

}  // namespace

TEST(MembershipEntry, NewMemberOpensWithStartValuesAndTheDivisionNotice)
{
    MemberDesk d;
    // The handler runs while the screen is open. What stands after openEntry sees the state and
    // the table as the closed screen left them.
    d.openEntry("A", nullptr, [&](ui::Screen& s) {
        activate(s);
        EXPECT_EQ(s.windowTitle(), "Membership Entry Screen");
        EXPECT_FALSE(s.closable());
        const auto timed = d.ia.callsOf("timed");
        ASSERT_EQ(timed.size(), 1);
        EXPECT_EQ(timed[0].text, kNoDivision);
        EXPECT_EQ(timed[0].seconds, 2);
        EXPECT_TRUE(timed[0].bellFirst);
        EXPECT_TRUE(child<QCheckBox>(s, "member")->isChecked());
        EXPECT_TRUE(child<QCheckBox>(s, "rookie")->isChecked());
        // The start values come from the desk's settings: state code TX and season 2011. The
        // reference year shown further down is one less, 2010.
        EXPECT_EQ(edit(s, "ropinst")->value(), "TX");
        EXPECT_EQ(child<ui::RangeSpinner>(s, "memyear")->value(), 2011);
        // The number stays 0 on a new member because the counter is only drawn on when the record
        // is saved. That is why leaving with Exit keeps it at 41.
        EXPECT_EQ(edit(s, "ridnum")->value(), "0");
        EXPECT_EQ(edit(s, "age")->value(), "0");
        EXPECT_EQ(child<QLineEdit>(s, "refyear")->text(), "2010");
        EXPECT_EQ(child<ui::OptionGroup>(s, "clss")->choice(), -1);
        EXPECT_FALSE(child<QComboBox>(s, "positions")->isVisible());
        // Esc does not close it; only its own buttons do.
        QTest::keyClick(&s, Qt::Key_Escape);
        EXPECT_TRUE(s.isVisible());
        exitScreen(s);
    });
    // Closing resets the mode variable to a single blank, so the "A" set by openEntry does not
    // linger.
    EXPECT_EQ(d.state.str(vars::add_upd), " ");
    EXPECT_EQ(d.counter(), 41);
    EXPECT_EQ(data::Table(d.db, tbl::rider).count(), 0);
}

TEST(MembershipEntry, NationalNumberInAddMode)
{
    // Each case is division, typed digits, prefix, mask and final number. Typed digits are filled
    // with zeros to four places: "12" gives TX0012, and nothing typed gives TX0000. The junior
    // mask has one more letter position for the J.
    struct Case {
        int division;  // 0 HS, 1 JH
        const char* digits;
        const char* prefix;
        const char* mask;
        const char* expected;
    };
    for (const Case c : {Case{0, "12", "TX", "!!9999", "TX0012"}, Case{1, "12", "JTX", "!!!9999", "JTX0012"},
                         Case{0, "", "TX", "!!9999", "TX0000"}, Case{1, "1234", "JTX", "!!!9999", "JTX1234"}}) {
        SCOPED_TRACE(c.expected);
        MemberDesk d;
        d.openEntry("A", nullptr, [&](ui::Screen& s) {
            activate(s);
            ui::MaskedEdit* nat = edit(s, "natmemnum");
            // Until a division is chosen the mask is seven free positions, enough for the longer
            // junior form such as JTX0012.
            EXPECT_EQ(nat->mask(), "!!!!!!!");
            click(option(s, "clss", c.division));
            EXPECT_EQ(entry(s).copy().text(fields::rider::clss), c.division == 0 ? "HS" : "JH");
            EXPECT_EQ(nat->mask(), c.mask);
            EXPECT_EQ(nat->value(), c.prefix);
            type(nat, c.digits);
            // The number is completed on leaving the field, so the focus has to move before the
            // padded value can be read.
            focusOn(edit(s, "bcknum"));
            EXPECT_EQ(nat->value(), c.expected);
            EXPECT_EQ(entry(s).copy().text(fields::rider::natmemnum), c.expected);
            exitScreen(s);
        });
    }
}

TEST(MembershipEntry, AddModeEveryDivisionChoiceResetsTheNumber)
{
    MemberDesk d;
    d.openEntry("A", nullptr, [&](ui::Screen& s) {
        activate(s);
        ui::MaskedEdit* nat = edit(s, "natmemnum");
        click(option(s, "clss", 1));
        // These digits are lost on the next choice: a new member's number starts over from the
        // bare prefix, unlike change mode, where the digits are carried along.
        type(nat, "77");
        click(option(s, "clss", 0));
        EXPECT_EQ(nat->value(), "TX");
        EXPECT_EQ(nat->mask(), "!!9999");
        exitScreen(s);
    });
}

TEST(MembershipEntry, NationalNumberInChangeModeFollowsTheStoredOne)
{
    MemberDesk d;
    const data::Record hs = d.addRider(5, "SMITH", "JOHN", "HS", "TX0012");
    d.openEntry("C", &hs, [&](ui::Screen& s) {
        // What the screen keeps from opening: the stored division and number.
        EXPECT_EQ(d.state.str(vars::xclss), "HS");
        EXPECT_EQ(d.state.str(vars::xnatmemnum), "TX0012");
        activate(s);
        ui::MaskedEdit* nat = edit(s, "natmemnum");
        EXPECT_TRUE(d.ia.timedTexts().isEmpty());  // a division is there
        EXPECT_EQ(child<ui::OptionGroup>(s, "clss")->choice(), 0);
        EXPECT_EQ(nat->value(), "TX0012");
        // The stored division chosen again before any switch changes nothing.
        click(option(s, "clss", 0));
        EXPECT_EQ(nat->mask(), "!!!!!!!");
        EXPECT_EQ(nat->value(), "TX0012");
        // In change mode a switch converts the number instead of resetting it: TX0012 gains a J
        // and becomes JTX0012, and switching back takes the J off again. From here on the
        // division's own mask applies too.
        click(option(s, "clss", 1));
        EXPECT_EQ(nat->value(), "JTX0012");
        EXPECT_EQ(nat->mask(), "!!!9999");
        click(option(s, "clss", 0));
        EXPECT_EQ(nat->value(), "TX0012");
        EXPECT_EQ(nat->mask(), "!!9999");
        // Ends on JH so that the save has to write the new division and the converted number
        // together.
        click(option(s, "clss", 1));
        saveScreen(s);
    });
    EXPECT_EQ(d.ia.timedTexts().value(0), "Membership record changes have been saved...");
    ASSERT_TRUE(d.rider(5));
    EXPECT_EQ(d.rider(5)->text(fields::rider::natmemnum), "JTX0012");
    EXPECT_EQ(d.rider(5)->text(fields::rider::clss), "JH");

    // The same conversion from the other side: a member stored as JH loses the J on choosing HS.
    const data::Record jh = d.addRider(6, "JONES", "AMY", "JH", "JTX0034");
    d.openEntry("C", &jh, [&](ui::Screen& s) {
        activate(s);
        click(option(s, "clss", 0));
        EXPECT_EQ(edit(s, "natmemnum")->value(), "TX0034");
        exitScreen(s);
    });
    ASSERT_TRUE(d.rider(6));
    EXPECT_EQ(d.rider(6)->text(fields::rider::natmemnum), "JTX0034");  // Exit wrote nothing
}

TEST(MembershipEntry, QuickAddClassificationGetsTheJuniorPrefixAndKeepsItsClass)
{
    MemberDesk d;
    data::Record quick = d.addRider(9, "BROWN", "AMY", "WRANGLER", "");
    // addRider fills the state code itself, so it is emptied here and the row is read again; the
    // screen then has to supply TX.
    quick.setText(fields::rider::ropinst, "");
    ASSERT_TRUE(data::Table(d.db, tbl::rider).update(quick));
    const data::Record stored = d.rider(9).value();
    d.openEntry("C", &stored, [&](ui::Screen& s) {
        activate(s);
        // WRANGLER matches neither button, so none is selected. An empty number still gets a
        // prefix, and for a class other than HS that is the junior one.
        EXPECT_EQ(child<ui::OptionGroup>(s, "clss")->choice(), -1);
        EXPECT_EQ(edit(s, "natmemnum")->value(), "JTX");
        EXPECT_EQ(edit(s, "ropinst")->value(), "TX");
        saveScreen(s);
    });
    const auto r = d.rider(9);
    // Saving with no button selected must leave the stored class alone, not blank it.
    EXPECT_EQ(r->text(fields::rider::clss), "WRANGLER");
    EXPECT_EQ(r->text(fields::rider::natmemnum), "JTX");
    EXPECT_EQ(r->text(fields::rider::ropinst), "TX");
}

TEST(MembershipEntry, DivisionButtonsCannotBeLeftWithoutAChoice)
{
    MemberDesk d;
    d.openEntry("A", nullptr, [&](ui::Screen& s) {
        activate(s);
        // Drops the notice shown at opening, so the one counted below comes from leaving the
        // buttons.
        d.ia.clearCalls();
        focusOn(option(s, "clss", 0));
        focusOn(edit(s, "fname"));
        settle();
        EXPECT_EQ(d.ia.timedTexts(), QStringList{kNoDivision});
        EXPECT_EQ(d.ia.bells(), 1);
        EXPECT_EQ(QApplication::focusWidget(), option(s, "clss", 0));
        exitScreen(s);
    });
}

TEST(MembershipEntry, BirthDateSetsTheAgeOrIsRefusedWithTheBell)
{
    MemberDesk d;
    d.openEntry("A", nullptr, [&](ui::Screen& s) {
        activate(s);
        auto* bday = child<ui::DateEdit>(s, "bday");
        ui::MaskedEdit* age = edit(s, "age");
        d.ia.clearCalls();

        type(bday, "08021995");
        focusOn(age);
        // Counted to the desk's today, 1 March 2011, someone born on 2 August 1995 would be 15.
        // The expected 14 shows that the age is not taken as of today; it fits a day in 2010
        // before the birthday.
        EXPECT_EQ(age->value(), "14");
        EXPECT_EQ(entry(s).copy().integer(fields::rider::age), 14);
        EXPECT_EQ(entry(s).copy().date(fields::rider::bday), QDate(1995, 8, 2));
        EXPECT_EQ(d.ia.bells(), 0);

        // Today, then an empty field: the bell alone, and the cursor stays.
        for (const char* typed : {"03012011", ""}) {
            SCOPED_TRACE(typed);
            d.ia.clearCalls();
            focusOn(bday);
            // Typing an empty string sends no keys, so the old date has to be deleted first; in
            // the second round that deletion is the whole input.
            bday->selectAll();
            QTest::keyClick(bday, Qt::Key_Delete);
            QTest::keyClicks(bday, typed);
            focusOn(age);
            settle();
            EXPECT_EQ(d.ia.bells(), 1);
            EXPECT_TRUE(d.ia.callsOf("message").isEmpty());
            EXPECT_TRUE(d.ia.callsOf("timed").isEmpty());
            EXPECT_EQ(QApplication::focusWidget(), bday);
            EXPECT_EQ(entry(s).copy().date(fields::rider::bday), QDate(1995, 8, 2));  // the accepted date stays
        }
        // A refused date followed at once by a click on "Save": the cursor
        // stays in the field and the save does not run.
        d.ia.clearCalls();
        focusOn(bday);
        bday->selectAll();
        QTest::keyClick(bday, Qt::Key_Delete);
        saveScreen(s);
        settle();
        // One bell and no message box: the date check spoke, and the save checks, which would have
        // reported the missing grade, were never reached.
        EXPECT_EQ(d.ia.bells(), 1);
        EXPECT_TRUE(d.ia.callsOf("message").isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), bday);
        EXPECT_TRUE(s.isVisible());
        EXPECT_EQ(d.counter(), 41);
        // An age typed by hand stands until the insurance date is left.
        bday->setText("08/02/1995");
        focusOn(age);
        type(age, "15");
        auto* inssent = child<ui::DateEdit>(s, "inssent");
        // The insurance date is locked against typing until it is double-clicked.
        EXPECT_TRUE(inssent->isReadOnly());
        QTest::mouseDClick(inssent, Qt::LeftButton);
        EXPECT_FALSE(inssent->isReadOnly());
        focusOn(inssent);
        // Entering the insurance date keeps the typed 15; leaving it works the age out again from
        // the birth date and returns it to 14.
        EXPECT_EQ(entry(s).copy().integer(fields::rider::age), 15);
        focusOn(edit(s, "fname"));
        EXPECT_EQ(entry(s).copy().integer(fields::rider::age), 14);
        exitScreen(s);
    });
}

TEST(MembershipEntry, SaveChecksReportTheFirstMissingFieldAndTakeNoNumber)
{
    MemberDesk d;
    // Answers are queued before the screen opens, in the order the boxes will appear: the member's
    // save first, then the non-member's.
    d.ia.answerMessage(ui::Button::Ok, "A GRADE MUST BE ENTERED BEFORE SAVING THIS ENTRY...");
    d.ia.answerMessage(ui::Button::Ok, "A MEMBERSHIP DATE MUST BE ENTERED...");
    d.openEntry("A", nullptr, [&](ui::Screen& s) {
        activate(s);
        // A member with grade, first name and birth date empty.
        type(edit(s, "lname"), "smith");
        d.ia.clearCalls();
        saveScreen(s);
        auto boxes = d.ia.callsOf("message");
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0].title, "error...");
        EXPECT_EQ(boxes[0].text, "A GRADE MUST BE ENTERED BEFORE SAVING THIS ENTRY...");
        EXPECT_EQ(boxes[0].icon, ui::Icon::Stop);
        EXPECT_EQ(boxes[0].buttons, static_cast<int>(ui::Button::Ok));
        EXPECT_TRUE(boxes[0].bellFirst);
        EXPECT_TRUE(s.isVisible());
        EXPECT_EQ(d.counter(), 41);

        // A non-member with everything but the membership date.
        click(child<QCheckBox>(s, "member"));
        type(edit(s, "fname"), "john");
        click(option(s, "morf", 0));
        click(option(s, "clss", 0));
        d.ia.clearCalls();
        saveScreen(s);
        boxes = d.ia.callsOf("message");
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0].title, "ERROR");
        EXPECT_EQ(boxes[0].text, "A MEMBERSHIP DATE MUST BE ENTERED...");
        EXPECT_EQ(boxes[0].icon, ui::Icon::Stop);
        // This box comes without a bell, unlike the grade message; the zero bell count below rules
        // out a separate one.
        EXPECT_FALSE(boxes[0].bellFirst);
        EXPECT_EQ(d.ia.bells(), 0);
        exitScreen(s);
    });
    EXPECT_EQ(d.counter(), 41);
    EXPECT_EQ(data::Table(d.db, tbl::rider).count(), 0);
}

TEST(MembershipEntry, LockedSettingsRecordStopsTheAddWithoutARow)
{
    MemberDesk d;
    QProcess holder;
    // A second process takes the write lock, as another station would. It prints "locked" once it
    // has it, and the screen may only be opened after that line, otherwise the save could get in
    // first.
    holder.start(RD_WORKER, {"hold-write", d.path(), "20000"});
    ASSERT_TRUE(holder.waitForReadyRead(20000));
    ASSERT_EQ(holder.readLine().trimmed(), "locked");
    d.ia.answerMessage(ui::Button::Ok);
    d.openEntry("A", nullptr, [&](ui::Screen& s) {
        activate(s);
        // Everything the save checks ask for is filled in, so the lock is the only thing left that
        // can stop the add.
        type(edit(s, "fname"), "john");
        type(edit(s, "lname"), "smith");
        click(option(s, "morf", 0));
        type(child<ui::DateEdit>(s, "bday"), "08021995");
        type(child<ui::RangeSpinner>(s, "grade"), "9");
        click(option(s, "clss", 0));
        saveScreen(s);
        // A failed save keeps the screen open with the entered data, so it has to be left through
        // Exit.
        EXPECT_TRUE(s.isVisible());
        exitScreen(s);
    });
    // Ending the process releases its lock; waiting for it to finish keeps the counter and row
    // checks from running against a locked folder.
    holder.kill();
    holder.waitForFinished(20000);
    const auto boxes = d.ia.callsOf("message");
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].icon, ui::Icon::Stop);
    EXPECT_FALSE(d.ia.timedTexts().contains("Membership record added..."));
    EXPECT_EQ(d.counter(), 41);
    EXPECT_EQ(data::Table(d.db, tbl::rider).count(), 0);
}

TEST(MembershipEntry, ZipMaskFollowsTheStateOrProvince)
{
    MemberDesk d;
    const data::Record r = d.addRider(5, "SMITH", "JOHN");
    d.openEntry("C", &r, [&](ui::Screen& s) {
        activate(s);
        ui::MaskedEdit* st = edit(s, "st");
        ui::MaskedEdit* zip = edit(s, "zip");
        EXPECT_EQ(zip->mask(), "99999");
        // The mask follows the state when that field is left, and the code is upper-cased on the
        // way: "on" becomes ON and selects the postal code mask.
        type(st, "on");
        focusOn(zip);
        EXPECT_EQ(st->value(), "ON");
        EXPECT_EQ(zip->mask(), "!9! 9!9");
        // Six keys are enough: the mask raises the letters and supplies the space, so k1a0b1
        // becomes K1A 0B1.
        QTest::keyClicks(zip, "k1a0b1");
        EXPECT_EQ(zip->value(), "K1A 0B1");
        // Passing through the five-digit mask must not cut the code already entered: after going
        // to TX and back to ON, the full K1A 0B1 is saved.
        type(st, "TX");
        focusOn(zip);
        EXPECT_EQ(zip->mask(), "99999");
        type(st, "ON");
        saveScreen(s);
    });
    ASSERT_TRUE(d.rider(5));
    EXPECT_EQ(d.rider(5)->text(fields::rider::zip), "K1A 0B1");
    EXPECT_EQ(d.rider(5)->text(fields::rider::st), "ON");

    // Opened again, the stored postal code shows whole under its own mask.
    const data::Record on = d.rider(5).value();
    d.openEntry("C", &on, [&](ui::Screen& s) {
        activate(s);
        // The mask has to be chosen from the stored province on opening, since under 99999 the
        // letters would not fit.
        EXPECT_EQ(edit(s, "zip")->mask(), "!9! 9!9");
        EXPECT_EQ(edit(s, "zip")->value(), "K1A 0B1");
        exitScreen(s);
    });
}

TEST(MembershipEntry, PositionOfANonMember)
{
    MemberDesk d;
    data::Record r = d.addRider(5, "SMITH", "JOHN");
    // These two changes go only into the screen copy, while the table still holds a member. The
    // date is needed because a non-member without one is refused on saving.
    r.setLogical(fields::rider::member, false);
    r.setDate(fields::rider::membdate, QDate(2010, 9, 1));
    d.openEntry("C", &r, [&](ui::Screen& s) {
        activate(s);
        auto* list = child<QComboBox>(s, "positions");
        auto* title = child<QLineEdit>(s, "title");
        ASSERT_TRUE(list->isVisible());
        ASSERT_EQ(list->count(), 2);
        // The desk inserted SECRETARY first, so PRESIDENT at the top shows that the list is sorted
        // by position.
        EXPECT_EQ(list->itemText(0), "PRESIDENT");
        focusOn(list);
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(title->text(), "PRESIDENT");
        // natsend is not typed by the user: it comes with the chosen title, true for PRESIDENT and
        // false for SECRETARY.
        EXPECT_TRUE(entry(s).copy().logical(fields::rider::natsend));

        // Becoming a member hides the list and must also clear the title and its flag, or a hidden
        // position would be saved.
        click(child<QCheckBox>(s, "member"));
        EXPECT_FALSE(list->isVisible());
        EXPECT_EQ(entry(s).copy().text(fields::rider::title), "");
        EXPECT_FALSE(entry(s).copy().logical(fields::rider::natsend));
        click(child<QCheckBox>(s, "member"));
        EXPECT_TRUE(list->isVisible());
        focusOn(list);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(title->text(), "SECRETARY");
        saveScreen(s);
    });
    const auto saved = d.rider(5);
    EXPECT_EQ(saved->text(fields::rider::title), "SECRETARY");
    // The flag follows the last choice: PRESIDENT had switched it on earlier, and SECRETARY leaves
    // it off.
    EXPECT_FALSE(saved->logical(fields::rider::natsend));
    EXPECT_FALSE(saved->logical(fields::rider::member));
}

TEST(MembershipEntry, ChangeSaveWritesTheScreenFieldsAndLeavesWhatOthersWrote)
{
    MemberDesk d;
    const data::Record r = d.addRider(5, "SMITH", "JOHN");
    d.openEntry("C", &r, [&](ui::Screen& s) {
        activate(s);
        EXPECT_EQ(entry(s).mode(), data::EditMode::Change);
        EXPECT_EQ(edit(s, "fname")->value(), "JOHN");
        EXPECT_EQ(child<ui::RangeSpinner>(s, "grade")->value(), 9);
        EXPECT_EQ(child<ui::OptionGroup>(s, "morf")->choice(), 0);
        EXPECT_EQ(child<ui::OptionGroup>(s, "schtype")->choice(), 0);  // "Public" for an empty school type
        // Another station stamps the member meanwhile.
        ASSERT_TRUE(d.db.exec("UPDATE rider SET stateinfo='2011-02-01', aapts=1250, sndmail=1 WHERE ridnum=5"));
        type(edit(s, "lname"), "smithers");
        type(child<ui::RangeSpinner>(s, "grade"), "11");
        click(option(s, "schtype", 2));
        click(option(s, "plenz_yrs", 2));
        click(child<QCheckBox>(s, "gbarrel"));
        saveScreen(s);
    });
    const auto t = d.ia.callsOf("timed");
    ASSERT_EQ(t.size(), 1);
    EXPECT_EQ(t[0].text, "Membership record changes have been saved...");
    EXPECT_EQ(t[0].seconds, 2);
    const auto saved = d.rider(5);
    EXPECT_EQ(saved->text(fields::rider::lname), "SMITHERS");
    EXPECT_EQ(saved->text(fields::rider::fullname), "SMITHERS, JOHN");
    EXPECT_EQ(saved->text(fields::rider::grade), "11");
    EXPECT_EQ(saved->text(fields::rider::schtype), "HOME");
    // The third button stands for 3 years: the stored value is the button's position plus one.
    EXPECT_EQ(saved->integer(fields::rider::plenz_yrs), 3);
    EXPECT_TRUE(saved->logical(fields::rider::gbarrel));
    EXPECT_EQ(saved->text(fields::rider::stateinfo), "2011-02-01");
    EXPECT_EQ(saved->integer(fields::rider::aapts), 1250);
    EXPECT_TRUE(saved->logical(fields::rider::sndmail));
    // Only an add draws a number, so a change leaves the counter at 41.
    EXPECT_EQ(d.counter(), 41);
    EXPECT_EQ(d.state.str(vars::add_upd), " ");
    EXPECT_EQ(d.state.integer(vars::xrider), 5);
}

TEST(MembershipEntry, GradeSpinnerTakesSixToTwelveOnly)
{
    MemberDesk d;
    d.openEntry("A", nullptr, [&](ui::Screen& s) {
        activate(s);
        auto* grade = child<ui::RangeSpinner>(s, "grade");
        EXPECT_EQ(grade->value(), 0);
        d.ia.clearCalls();
        type(grade, "13");
        focusOn(edit(s, "fname"));
        // 13 is outside the range, so leaving the field rings once and the copy keeps its empty
        // grade; the number is not pulled back to 12.
        EXPECT_EQ(entry(s).copy().text(fields::rider::grade), "");
        EXPECT_EQ(d.ia.bells(), 1);
        focusOn(grade);
        // From the empty state, shown as 0, one step up goes straight to 6, the lowest grade, and
        // not to 1.
        QTest::keyClick(grade, Qt::Key_Up);
        EXPECT_EQ(grade->value(), 6);
        EXPECT_EQ(entry(s).copy().text(fields::rider::grade), "6");
        exitScreen(s);
    });
}
