#pragma once

#include <QSpinBox>

namespace ui {

// A whole-number spinner whose arrows (and Up/Down, PageUp/PageDown, the wheel)
// keep to one range while a typed value may lie in another, as the events'
// "Order" (arrows 1 to 100, any typed number). Arrow steps and typed values
// are reported apart. A typed value outside the typed range is refused: the
// value before comes back and typedOutOfRange() tells the screen.
class RangeSpinner : public QSpinBox {
    Q_OBJECT
public:
    explicit RangeSpinner(QWidget* parent = nullptr);

    void setArrowRange(int lo, int hi);
    void setTypedRange(int lo, int hi);
    void setRanges(int lo, int hi) { setArrowRange(lo, hi), setTypedRange(lo, hi); }
    int arrowMinimum() const { return arrowLo_; }
    int arrowMaximum() const { return arrowHi_; }
    int typedMinimum() const { return typedLo_; }
    int typedMaximum() const { return typedHi_; }

    // Sets the value without any report (loading a record into the field).
    void setValueQuietly(int v);

    void stepBy(int steps) override;
    StepEnabled stepEnabled() const override;

signals:
    void arrowed(int value);          // the arrows moved the value to this
    void typed(int value);            // a typed value was taken
    void typedOutOfRange(int value);  // a typed value was refused

private:
    void takeTyped();
    void widen();

    int arrowLo_ = 0, arrowHi_ = 99;
    int typedLo_ = 0, typedHi_ = 99;
    int accepted_ = 0;
};

}  // namespace ui
