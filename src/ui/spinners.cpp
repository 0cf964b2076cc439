#include "ui/spinners.h"

#include <QLineEdit>

namespace ui {

RangeSpinner::RangeSpinner(QWidget* parent) : QSpinBox(parent)
{
    setKeyboardTracking(false);
    setAccelerated(false);
    widen();
    connect(this, &QAbstractSpinBox::editingFinished, this, &RangeSpinner::takeTyped);
}

// The box itself takes every number of as many digits as either range needs,
// so that a typed value out of range can be seen and refused.
void RangeSpinner::widen()
{
    const int hi = std::max({arrowHi_, typedHi_, 0});
    const int lo = std::min({arrowLo_, typedLo_, 0});
    int span = 9;
    while (span < hi || span < -lo) span = span * 10 + 9;
    setRange(lo < 0 ? -span : 0, span);
}

void RangeSpinner::setArrowRange(int lo, int hi)
{
    arrowLo_ = lo;
    arrowHi_ = hi;
    widen();
}

void RangeSpinner::setTypedRange(int lo, int hi)
{
    typedLo_ = lo;
    typedHi_ = hi;
    widen();
}

void RangeSpinner::setValueQuietly(int v)
{
    const bool was = blockSignals(true);
    setValue(v);
    blockSignals(was);
    accepted_ = v;
}

void RangeSpinner::stepBy(int steps)
{
    // Whatever was typed and not yet taken counts as typed first.
    if (lineEdit()->isModified()) takeTyped();
    const qint64 target = static_cast<qint64>(value()) + static_cast<qint64>(steps) * singleStep();
    const int v = static_cast<int>(std::clamp<qint64>(target, arrowLo_, arrowHi_));
    setValue(v);
    accepted_ = v;
    lineEdit()->setModified(false);
    emit arrowed(v);
}

QAbstractSpinBox::StepEnabled RangeSpinner::stepEnabled() const
{
    StepEnabled e = StepNone;
    if (value() < arrowHi_) e |= StepUpEnabled;
    if (value() > arrowLo_) e |= StepDownEnabled;
    return e;
}

void RangeSpinner::takeTyped()
{
    interpretText();
    const int v = value();
    if (v == accepted_ && !lineEdit()->isModified()) return;
    lineEdit()->setModified(false);
    if (v < typedLo_ || v > typedHi_) {
        setValueQuietly(accepted_);
        emit typedOutOfRange(v);
        return;
    }
    accepted_ = v;
    emit typed(v);
}

}  // namespace ui
