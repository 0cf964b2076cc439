#pragma once

#include <QString>

class QAbstractItemView;
class QComboBox;

namespace ui {

// A picker with nothing to pick shows one line naming where its rows are
// added ("No events yet: add them under Utilities, Event Listing."). Set once;
// the line follows the rows as they come and go.
void setEmptyHint(QAbstractItemView* view, const QString& text);  // a label "emptyHint" in the viewport
void setEmptyHint(QComboBox* box, const QString& text);           // the box's placeholder text

}  // namespace ui
