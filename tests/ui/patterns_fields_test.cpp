/*
 * Types into the single input widgets and checks what they accept, store, show and signal. Masked,
 * money and date fields are driven by key clicks, the spinner by steps and keys, and the option
 * group by calls and a mouse click. Several effects come only when a field is left, such as the
 * money format and the signal for a date that does not exist, so those tests put a second line
 * edit beside the field to take the focus.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "support/qtprint.h"
#include "ui/dateedit.h"
#include "ui/maskededit.h"
#include "ui/optiongroup.h"
#include "ui/spinners.h"

namespace {

// Focus events reach a widget only in the active window.
void showActive(QWidget& w)
{
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

// Typing starts at position 0 so that it meets the mask from its first place. Old content is not
// removed, so a second use on the same widget needs setValue(QString()) before it.
QString typedInto(ui::MaskedEdit& e, const char* keys)
{
    e.show();
    e.setFocus();
    e.setCursorPosition(0);
    QTest::keyClicks(&e, QString::fromLatin1(keys));
    return e.value();
}

// The result is value(), not the text on show. In the "55a5" row the letter is refused and the
// last 5 takes the third place, giving "555-   -": blanks inside are kept, those at the end are
// dropped. The row with 21 characters loses its last one to a mask of 20 places.
TEST(MaskedEdit, MaskMeaningsAsTyped)
{
    const struct {
        const char* mask;
        int width;  // without a mask
        const char* keys;
        const char* stored;
    } cases[] = {
        {"999-999-9999", 0, "5551234567", "555-123-4567"},
        {"999-999-9999", 0, "555-123-4567", "555-123-4567"},  // typed literals step over theirs
        {"999-999-9999", 0, "55a5", "555-   -"},              // a letter has no place in a "9"
        {"999-999-9999", 0, "", ""},                          // nothing typed, nothing stored
        {"!9! 9!9", 0, "k1a2b3", "K1A 2B3"},
        {"!9! 9!9", 0, "k1a 2b3", "K1A 2B3"},
        {"!!!!!!!!!!!!!!!!!!!!", 0, "junior high", "JUNIOR HIGH"},
        {"!!!!!!!!!!!!!!!!!!!!", 0, "twenty one characters", "TWENTY ONE CHARACTER"},
        {"XXX", 0, "a-bc", "a-b"},
        {"!XX", 0, "abc", "Abc"},
        {"99/99/9999", 0, "01022027", "01/02/2027"},
        {"", 5, "Hello World", "Hello"},
        {"", 0, "any Text at all", "any Text at all"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mask << " <- " << c.keys);
        ui::MaskedEdit e{QString::fromLatin1(c.mask)};
        // Zero means no width is set, so the last row's text is kept whole.
        if (c.width) e.setWidth(c.width);
        EXPECT_EQ(typedInto(e, c.keys), QString::fromLatin1(c.stored));
    }
}

TEST(MaskedEdit, ValuesComeBackThroughTheMaskAndTheMaskCanChange)
{
    ui::MaskedEdit phone{QStringLiteral("999-999-9999")};
    phone.setValue(QStringLiteral("555-123-4567"));
    EXPECT_EQ(phone.value(), "555-123-4567");
    // An empty value gives back "", not the mask's bare dashes.
    phone.setValue(QString());
    EXPECT_EQ(phone.value(), "");

    ui::MaskedEdit upper;
    upper.setUpperCase(true);
    upper.setWidth(35);
    EXPECT_EQ(typedInto(upper, "national director"), "NATIONAL DIRECTOR");

    // A screen switches the mask of a field that is showing.
    ui::MaskedEdit number{QStringLiteral("!!9999")};
    EXPECT_EQ(typedInto(number, "tx0042"), "TX0042");
    // Changed while the field is showing and still holds TX0042; it is emptied afterwards so the
    // longer number starts at the first place.
    number.setMask(QStringLiteral("!!!9999"));
    EXPECT_EQ(number.mask(), "!!!9999");
    number.setValue(QString());
    EXPECT_EQ(typedInto(number, "jtx0042"), "JTX0042");
}

// Units count the mask's smallest decimal place: 1234.5 under two decimals is 123450. Digits past
// the last decimal are refused, not rounded, so 7.55 under "99.9" gives 75. A typed minus is
// refused as well, so "-5" becomes 5.00.
TEST(MoneyEdit, TheMaskBoundsWhatCanBeTyped)
{
    const struct {
        const char* mask;
        const char* keys;
        qint64 units;
        const char* shown;  // after the field is left
    } cases[] = {
        {"9,999.99", "1234.5", 123450, "1,234.50"},
        {"9,999.99", "12345", 123400, "1,234.00"},  // a fifth digit before the point is refused
        {"9,999.99", "12.345", 1234, "12.34"},
        {"9,999.99", "abc", 0, "0.00"},
        {"9,999.99", "-5", 500, "5.00"},
        {"999.99", "999.99", 99999, "999.99"},
        {"99.9", "7.55", 75, "7.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mask << " <- " << c.keys);
        QWidget w;
        auto* e = new ui::MoneyEdit(QString::fromLatin1(c.mask), &w);
        auto* other = new QLineEdit(&w);
        showActive(w);
        e->setFocus();
        e->clear();
        QTest::keyClicks(e, QString::fromLatin1(c.keys));
        // The value is right while the field still has the focus; the grouped and padded text is
        // checked after leaving it.
        EXPECT_EQ(e->value().units(), c.units);
        other->setFocus();
        e->clearFocus();
        EXPECT_EQ(e->text(), QString::fromLatin1(c.shown));
    }
    ui::MoneyEdit m;
    // Without a mask argument the limit is 9999.99, that is 999999 units at two decimals.
    EXPECT_EQ(m.maximum(), data::Fixed(999999, 2));
    m.setValue(data::Fixed(-330, 2));
    EXPECT_EQ(m.text(), "-3.30");  // computed values below zero are shown as they are
}

// Arrows are held to 1 to 100 while typing may go from -999 to 999, so a typed value can lie where
// the arrows cannot reach.
TEST(RangeSpinner, ArrowsKeepToTheirRangeTypedValuesToTheirs)
{
    ui::RangeSpinner order;
    order.setArrowRange(1, 100);
    order.setTypedRange(-999, 999);
    order.setValueQuietly(0);
    QSignalSpy arrowed(&order, &ui::RangeSpinner::arrowed);
    QSignalSpy typed(&order, &ui::RangeSpinner::typed);

    order.stepBy(1);  // from a new event's 0 the arrows go to 1
    EXPECT_EQ(order.value(), 1);
    order.stepBy(-1);
    EXPECT_EQ(order.value(), 1);
    order.setValueQuietly(100);
    EXPECT_FALSE(order.stepEnabled() & QAbstractSpinBox::StepUpEnabled);
    order.stepBy(1);
    EXPECT_EQ(order.value(), 100);
    // One signal for each stepBy call, including the two that were stopped at an end of the range
    // and left the value unchanged.
    EXPECT_EQ(arrowed.count(), 3);
    EXPECT_EQ(typed.count(), 0);

    order.show();
    order.setFocus();
    order.selectAll();
    QTest::keyClicks(&order, "250");
    QTest::keyClick(&order, Qt::Key_Return);
    EXPECT_EQ(order.value(), 250);
    // One signal for the finished entry, not one for each digit.
    ASSERT_EQ(typed.count(), 1);
    EXPECT_EQ(typed.takeFirst().at(0).toInt(), 250);
    EXPECT_EQ(arrowed.count(), 3);
    // One down from 250 would be 249; the result is held to the arrows' upper end, 100.
    order.stepBy(-1);  // back into the arrows' range
    EXPECT_EQ(order.value(), 100);

    ui::RangeSpinner level;
    // Sets the arrows' and the typed range together, so 5 lies outside both: it is reported
    // through its own signal and the value stays 1.
    level.setRanges(1, 2);
    level.setValueQuietly(1);
    QSignalSpy refused(&level, &ui::RangeSpinner::typedOutOfRange);
    level.show();
    level.setFocus();
    level.selectAll();
    QTest::keyClicks(&level, "5");
    QTest::keyClick(&level, Qt::Key_Return);
    ASSERT_EQ(refused.count(), 1);
    EXPECT_EQ(refused.takeFirst().at(0).toInt(), 5);
    EXPECT_EQ(level.value(), 1);
}

TEST(DateEdit, EmptyOrARealDate)
{
    QWidget w;
    auto* d = new ui::DateEdit(&w);
    auto* other = new QLineEdit(&w);
    showActive(w);
    EXPECT_TRUE(d->isEmpty());
    EXPECT_EQ(d->isoValue(), "");
    EXPECT_TRUE(d->isAcceptable());

    d->setIsoValue(QStringLiteral("2027-03-04"));
    EXPECT_EQ(d->value(), "03/04/2027");
    EXPECT_EQ(d->date(), QDate(2027, 3, 4));

    // Entries that are no real date are reported on leaving the field, not while typing, so the
    // count is read after the focus has moved.
    QSignalSpy invalid(d, &ui::DateEdit::invalidDate);
    d->setValue(QString());
    d->setFocus();
    d->setCursorPosition(0);
    QTest::keyClicks(d, "02302027");
    EXPECT_FALSE(d->date().isValid());
    // Empty counts as acceptable, as checked above; a filled field with no real date does not.
    EXPECT_FALSE(d->isAcceptable());
    other->setFocus();
    EXPECT_EQ(invalid.count(), 1);

    d->setValue(QString());
    d->setCursorPosition(0);
    // The focus is still on the other field; QTest sends the keys straight to the widget it is
    // given.
    QTest::keyClicks(d, "01152027");
    EXPECT_EQ(d->isoValue(), "2027-01-15");
    d->setDate(QDate());
    EXPECT_TRUE(d->isEmpty());
}

TEST(OptionGroup, OneOrNoneChosen)
{
    ui::OptionGroup g({QStringLiteral("High School"), QStringLiteral("Wrangler")});
    EXPECT_EQ(g.choice(), -1);
    g.setChoice(1);
    EXPECT_EQ(g.choice(), 1);
    g.setChoice(-1);
    EXPECT_EQ(g.choice(), -1);
    // Asks the buttons themselves, since choice() could return -1 while one of them still showed
    // as checked.
    EXPECT_FALSE(g.option(0)->isChecked() || g.option(1)->isChecked());

    // Created after the setChoice calls, so the count covers just the user's click.
    QSignalSpy chosen(&g, &ui::OptionGroup::chosen);
    g.show();
    QTest::mouseClick(g.option(0), Qt::LeftButton);
    EXPECT_EQ(g.choice(), 0);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.takeFirst().at(0).toInt(), 0);
}

}  // namespace
