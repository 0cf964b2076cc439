/*
 * Checks the binder that joins a form's widgets to the fields of a record. MemberForm builds the
 * widgets, names each bound one after its record field and supplies the field list; a test makes a
 * FormBinder from form, record and list, then types into the widgets and looks at the record.
 * Loading goes from record to widgets and storing goes back. While the binder is live, typing
 * reaches the record at once; otherwise the record waits for store. Leave hooks run when the focus
 * moves on, so the form has to be shown and active first.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <stdexcept>

#include "data/names.h"
#include "data/tabledef.h"
#include "support/scriptedinteraction.h"
#include "ui/dateedit.h"
#include "ui/formbinder.h"
#include "ui/maskededit.h"
#include "ui/optiongroup.h"
#include "ui/spinners.h"

namespace {

// A small member form: text, upper-cased text, a date, a masked number, a tick,
// a choice, a spinner, a memo and a read-only number.
struct MemberForm {
    // Must stay ahead of the widget members: members are initialised in the order of declaration,
    // and add needs a finished form. The form owns the widgets as their parent, so the pointers
    // below are never deleted here.
    QWidget form;
    data::Record copy{data::findTable(tbl::rider)};
    ui::MaskedEdit* fname = add<ui::MaskedEdit>("fname");
    ui::MaskedEdit* email = add<ui::MaskedEdit>("email");
    ui::DateEdit* bday = add<ui::DateEdit>("bday");
    ui::MaskedEdit* bcknum = add<ui::MaskedEdit>("bcknum");
    QCheckBox* member = add<QCheckBox>("member");
    // Built in the constructor body, because its constructor takes the labels and add can pass
    // only a parent.
    ui::OptionGroup* morf = nullptr;
    ui::RangeSpinner* memyear = add<ui::RangeSpinner>("memyear");
    QPlainTextEdit* notes = add<QPlainTextEdit>("notes");
    ui::MaskedEdit* ridnum = add<ui::MaskedEdit>("ridnum");
    // Left out of the field list on purpose: it gives the focus somewhere to go when a test leaves
    // a bound field.
    QLineEdit* elsewhere = add<QLineEdit>("elsewhere");

    MemberForm()
    {
        morf = new ui::OptionGroup({"Male", "Female"}, Qt::Horizontal, &form);
        morf->setObjectName("morf");
        form.layout()->addWidget(morf);
        memyear->setRanges(2010, 2050);
    }
    template <class W>
    W* add(const char* name)
    {
        // The first member initialiser to call add creates the layout; by the time the constructor
        // body runs it exists.
        if (!form.layout()) new QVBoxLayout(&form);
        auto* w = new W(&form);
        w->setObjectName(name);
        form.layout()->addWidget(w);
        return w;
    }
    ui::FieldList fields() const
    {
        return {ui::BoundField("fname").upperCase(),
                "email",
                "bday",
                ui::BoundField("bcknum").masked("99999"),
                "member",
                ui::BoundField("morf").choices({"M", "F"}),
                "memyear",
                "notes",
                ui::BoundField("ridnum").readOnlyField()};
    }
    void show()
    {
        form.show();
        form.activateWindow();
        // The ASSERT macros return from the function they stand in, so this has to be void. A
        // failure here ends show, not the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
};

// Does not empty the widget itself; tests that replace a loaded value call selectAll first.
void typeInto(QWidget* w, const QString& text)
{
    w->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(w, text);
}

}  // namespace

TEST(FormBinder, ShapesWidgetsFromTheFieldsAndTheScreensList)
{
    MemberForm f;
    ui::FormBinder b(&f.form, f.copy, f.fields());
    // Without a mask a text field takes its field's width, upper-cased where listed.
    f.show();
    typeInto(f.fname, "maryellenjosephine-x");
    EXPECT_EQ(f.fname->value(), "MARYELLENJOSEPH");  // fname is text 15
    // No setLive call was made, so this also shows that a new binder is live: the record has the
    // text without a store.
    typeInto(f.email, "Mary@Example.org");
    EXPECT_EQ(f.copy.text(fields::rider::email), "Mary@Example.org");
    // A read-only field looks it and takes no focus.
    EXPECT_TRUE(ui::isMarkedReadOnly(f.ridnum));
    EXPECT_TRUE(f.ridnum->isReadOnly());
    EXPECT_EQ(f.ridnum->focusPolicy(), Qt::NoFocus);
    EXPECT_NE(f.ridnum->palette().color(QPalette::Base), f.fname->palette().color(QPalette::Base));
    b.setReadOnly("ridnum", false);
    EXPECT_FALSE(f.ridnum->isReadOnly());

    // Mistakes in the screen's list fail at once.
    EXPECT_THROW(ui::FormBinder(&f.form, f.copy, {{"nosuchfield"}}), std::invalid_argument);
    EXPECT_THROW(ui::FormBinder(&f.form, f.copy, {{"lname"}}), std::invalid_argument);  // no widget named lname
    // The group has two buttons but the list gives only one stored code.
    EXPECT_THROW(ui::FormBinder(&f.form, f.copy, {ui::BoundField("morf").choices({"M"})}), std::invalid_argument);
}

TEST(FormBinder, LoadsQuietlyAndStoresWhatTheUserTypes)
{
    MemberForm f;
    f.copy.setText(fields::rider::fname, "ANN");
    f.copy.setText(fields::rider::bday, "2008-03-04");
    f.copy.setInteger(fields::rider::bcknum, 412);
    f.copy.setLogical(fields::rider::member, true);
    f.copy.setText(fields::rider::morf, "F");
    f.copy.setInteger(fields::rider::memyear, 2026);
    f.copy.setText(fields::rider::notes, "two\nlines");
    ui::FormBinder b(&f.form, f.copy, f.fields());
    QStringList edits;
    // Connected before load, so that any signal sent while the widgets are being filled would show
    // up in the list.
    QObject::connect(&b, &ui::FormBinder::edited, [&](const QString& field) { edits << field; });
    b.load();
    EXPECT_TRUE(edits.isEmpty());
    EXPECT_EQ(f.fname->value(), "ANN");
    EXPECT_EQ(f.bday->text(), "03/04/2008");
    EXPECT_EQ(f.bcknum->value(), "412");
    EXPECT_TRUE(f.member->isChecked());
    // "F" is the second of the codes {"M", "F"}, hence index 1.
    EXPECT_EQ(f.morf->choice(), 1);
    EXPECT_EQ(f.memyear->value(), 2026);
    EXPECT_EQ(f.notes->toPlainText(), "two\nlines");

    f.show();
    f.fname->setFocus();
    f.fname->selectAll();
    QTest::keyClicks(f.fname, "bo");
    EXPECT_EQ(f.copy.text(fields::rider::fname), "BO");
    f.bcknum->setFocus();
    f.bcknum->selectAll();
    QTest::keyClicks(f.bcknum, "77");
    EXPECT_EQ(f.copy.integer(fields::rider::bcknum), 77);
    f.bday->setFocus();
    f.bday->selectAll();
    // Only digits are typed; the widget supplies the slashes, and 12/25/2009 is stored as
    // 2009-12-25.
    QTest::keyClicks(f.bday, "12252009");
    EXPECT_EQ(f.copy.text(fields::rider::bday), "2009-12-25");
    f.member->setFocus();
    QTest::keyClick(f.member, Qt::Key_Space);
    EXPECT_FALSE(f.copy.logical(fields::rider::member));
    f.morf->option(0)->setFocus();
    QTest::keyClick(f.morf->option(0), Qt::Key_Space);
    EXPECT_EQ(f.copy.text(fields::rider::morf), "M");
    f.memyear->setFocus();
    QTest::keyClick(f.memyear, Qt::Key_Up);
    EXPECT_EQ(f.copy.integer(fields::rider::memyear), 2027);
    EXPECT_TRUE(edits.contains("fname") && edits.contains("morf") && edits.contains("memyear"));
    // A read-only field never writes.
    f.ridnum->setText("999");
    // Even a store that names the field leaves the record at 0, although the widget shows 999.
    b.store("ridnum");
    EXPECT_EQ(f.copy.integer(fields::rider::ridnum), 0);
}

TEST(FormBinder, LeaveHooksSeeTheValueAndNonLiveFormsWriteOnlyWhenAsked)
{
    MemberForm f;
    ui::FormBinder b(&f.form, f.copy, f.fields());
    b.setLive(false);
    b.load();
    QString seenInHook;
    QVariant valueInHook;
    // Notes both sides at the moment of leaving: after "cy" the record still has nothing, while
    // the binder's value is already "CY".
    b.onLeave("fname", [&] {
        seenInHook = f.copy.text(fields::rider::fname);
        valueInHook = b.value("fname");
    });
    f.show();
    typeInto(f.fname, "cy");
    EXPECT_EQ(f.copy.text(fields::rider::fname), "");  // not live: the copy waits
    f.elsewhere->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(seenInHook, "");
    EXPECT_EQ(valueInHook.toString(), "CY");
    b.store();
    EXPECT_EQ(f.copy.text(fields::rider::fname), "CY");

    // Live: the copy has the value before the hook runs.
    b.setLive(true);
    typeInto(f.bcknum, "5");
    // Neither the typed 5 nor an empty field's 0, so a hook that did not run is told apart from
    // one that ran too early.
    qint64 atLeave = -1;
    b.onLeave("bcknum", [&] { atLeave = f.copy.integer(fields::rider::bcknum); });
    f.elsewhere->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(atLeave, 5);
    // A date that does not exist is never stored.
    f.copy.setText(fields::rider::bday, "2001-01-01");
    // Starts from a known date, so that a refused store can be told from one that emptied the
    // field.
    b.load("bday");
    f.bday->setFocus();
    f.bday->selectAll();
    QTest::keyClicks(f.bday, "02302009");
    // February 30 gives an invalid value, and store then leaves 2001-01-01 standing.
    EXPECT_FALSE(b.value("bday").isValid());
    b.store("bday");
    EXPECT_EQ(f.copy.text(fields::rider::bday), "2001-01-01");
}

TEST(FormBinder, AGuardedHookThatThrowsIsToldAndTheFormGoesOn)
{
    MemberForm f;
    testsupport::ScriptedInteraction ia;
    ui::AppContext ctx;
    ctx.interaction = &ia;
    ui::FormBinder b(&f.form, f.copy, f.fields());
    b.guard(ctx, "Membership Entry Screen");
    // Reading a field the record does not have is what throws.
    b.onLeave("fname", [&] { f.copy.text("nosuchfield"); });
    f.show();
    // the user sees a fixed sentence; the exception's own text goes to the log
    ia.answerMessage(ui::Button::Ok, "a fault in the program. Nothing was stored.");
    typeInto(f.fname, "al");
    f.elsewhere->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(ia.allUsed());
    // value(0) gives an empty entry when there was no message, so the check fails instead of
    // reading past the end.
    EXPECT_EQ(ia.callsOf("message").value(0).title, "Membership Entry Screen");
    f.fname->setFocus(Qt::OtherFocusReason);
    // With the cursor at the end and nothing selected, the x is added to "AL" and the live binder
    // stores "ALX".
    f.fname->end(false);
    QTest::keyClicks(f.fname, "x");
    EXPECT_EQ(f.copy.text(fields::rider::fname), "ALX");
}
