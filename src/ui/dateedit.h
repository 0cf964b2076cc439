#pragma once

#include <QDate>

#include "ui/maskededit.h"

namespace ui {

// A date typed as MM/DD/YYYY that may be left empty. Leaving the field with a
// date that does not exist keeps the cursor in it and reports invalidDate().
class DateEdit : public MaskedEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);

    QDate date() const;            // invalid when empty or not a date
    void setDate(const QDate& d);  // an invalid date empties the field
    QString isoValue() const;      // the stored form: YYYY-MM-DD, empty for none
    void setIsoValue(const QString& iso);
    bool isEmpty() const { return value().isEmpty(); }
    bool isAcceptable() const { return isEmpty() || date().isValid(); }
    void setKeepFocusWhenInvalid(bool on) { keepFocus_ = on; }

signals:
    void invalidDate();

protected:
    void focusOutEvent(QFocusEvent* e) override;

private:
    bool keepFocus_ = true;
};

}  // namespace ui
