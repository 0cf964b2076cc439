#pragma once

#include <QComboBox>
#include <QList>

#include "data/record.h"

class QLineEdit;

namespace ui {

class SmButt;

// The drop-down list of the copy screens from which the rodeo to copy to is
// picked: one row a rodeo, with its name, city and date (MM/DD/YYYY).
class RodeoPicker : public QComboBox {
public:
    RodeoPicker(const QString& objectName, QWidget* parent);
    // The rows in the order given, none of them picked.
    void setRodeos(const QList<data::Record>& rodeos);
};

// The form of the screens that copy one rodeo's rows to another: the rodeo
// copied from, the picker with the rodeo picked beside it, Copy and Cancel.
struct CopyForm {
    QLineEdit* source = nullptr;  // "xrname"
    QLineEdit* target = nullptr;  // the rodeo picked
    RodeoPicker* targets = nullptr;
    SmButt* copy = nullptr;
    SmButt* cancel = nullptr;
};
// `what` names the rows in the captions ("Copy <what> FROM Rodeo:").
CopyForm buildCopyForm(QWidget* screen, const QString& what, const QString& targetObjectName);

}  // namespace ui
