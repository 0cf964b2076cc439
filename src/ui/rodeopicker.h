#pragma once

#include "data/record.h"

#include <QComboBox>
#include <QList>

namespace ui {

// The drop-down list of the copy screens from which the rodeo to copy to is
// picked: one row a rodeo, with its name, city and date (MM/DD/YYYY).
class RodeoPicker : public QComboBox {
public:
    RodeoPicker(const QString& objectName, QWidget* parent);
    // The rows in the order given, none of them picked.
    void setRodeos(const QList<data::Record>& rodeos);
};

}  // namespace ui
