/*
 * Converts between the MM/dd/yyyy text of a masked field, a QDate and an ISO string. The ISO
 * methods go through date() and setDate(), so an invalid date becomes empty text either way.
 */
#include "ui/dateedit.h"

#include <QFocusEvent>
#include <QTimer>

#include "ui/fieldcheck.h"

namespace ui {

DateEdit::DateEdit(QWidget* parent) : MaskedEdit(QStringLiteral("99/99/9999"), parent) {}

QDate DateEdit::date() const
{
    const QString v = value();
    // Text of another length, or ten characters naming no real day such as 02/30/2024, gives an
    // invalid QDate.
    if (v.size() != 10) return {};
    return QDate::fromString(v, QStringLiteral("MM/dd/yyyy"));
}

void DateEdit::setDate(const QDate& d)
{
    setValue(d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString());
}

QString DateEdit::isoValue() const
{
    const QDate d = date();
    return d.isValid() ? d.toString(Qt::ISODate) : QString();
}

void DateEdit::setIsoValue(const QString& iso)
{
    setDate(QDate::fromString(iso, Qt::ISODate));
}

void DateEdit::focusOutEvent(QFocusEvent* e)
{
    MaskedEdit::focusOutEvent(e);
    if (e->reason() == Qt::PopupFocusReason || e->reason() == Qt::ActiveWindowFocusReason) return;
    if (isAcceptable()) return;
    emit invalidDate();
    if (keepFocus_) keepFocusAfterRefusal(this);
}

}  // namespace ui
