#pragma once

#include <QLineEdit>

#include "data/fixed.h"

namespace ui {

// A line edit with an input mask of the screens' kind: "9" takes a digit, "!"
// any character turned to a capital, "X" any character; every other mask
// character is shown in its place and stored with the value (the dashes of
// "999-999-9999"). Without a mask the field takes any text up to its width.
// The mask may change while the field is shown; the value is kept where it fits.
class MaskedEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit MaskedEdit(QWidget* parent = nullptr);
    explicit MaskedEdit(const QString& mask, QWidget* parent = nullptr);

    void setMask(const QString& mask);
    QString mask() const { return mask_; }
    void setWidth(int chars);                                // without a mask: the field's width
    void setUpperCase(bool on);                              // without a mask: every letter a capital
    void setSelectOnEntry(bool on) { selectOnEntry_ = on; }  // entering the field selects its content

    // The stored form: literals included, trailing blanks dropped; empty when
    // nothing was typed into any position.
    QString value() const;
    void setValue(const QString& v);

    // The mask in Qt's input-mask language ("" when the mask needs none).
    static QString toQtMask(const QString& mask);

signals:
    void left();  // the cursor left the field: field checks run here

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    bool slotMode() const { return !toQtMask(mask_).isEmpty(); }
    void apply();

    QString mask_;
    int width_ = 0;
    bool upper_ = false;
    bool selectOnEntry_ = false;
};

// A number field shaped by a mask such as "9,999.99", "999.99" or "99.9": the
// digits before and after the point bound what can be typed, a comma groups
// thousands in the display. The value is exact, with the mask's decimals.
class MoneyEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit MoneyEdit(QWidget* parent = nullptr);
    explicit MoneyEdit(const QString& mask, QWidget* parent = nullptr);

    void setMask(const QString& mask);
    QString mask() const { return mask_; }
    int decimals() const { return decimals_; }
    data::Fixed maximum() const;
    void setAllowNegative(bool on);
    void setSelectOnEntry(bool on) { selectOnEntry_ = on; }

    data::Fixed value() const;  // 0 when empty
    void setValue(const data::Fixed& v);

signals:
    void left();

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    QString format(const data::Fixed& v) const;

    QString mask_;
    int intDigits_ = 4;
    int decimals_ = 2;
    bool grouped_ = true;
    bool negative_ = false;
    bool selectOnEntry_ = false;
};

}  // namespace ui
