// Screen qdict "Data Dictionary": every table and field with the captions the office gives them.
#pragma once

#include "settings/screens/querydesigner.h"
#include "ui/screen.h"

class QLineEdit;
class QListWidget;
class QTableWidget;

namespace settings {

// The query screen's dictionary tool: every table and its fields with the
// captions the office gives them. A caption is written when its cell or box
// is left; an empty caption goes back to the name.
class QueryDictionary : public ui::Screen {
    Q_OBJECT
public:
    explicit QueryDictionary(const ui::AppContext& ctx, QWidget* parent = nullptr);

private:
    void chooseTable(int row);
    void fieldCaptionEdited(int row, int column);
    void tableCaptionLeft();
    QString currentTable() const;
    void failed();

    Dictionary dict_;
    QListWidget* tables_ = nullptr;
    QLineEdit* tableCaption_ = nullptr;
    QTableWidget* fields_ = nullptr;
    bool filling_ = false;
};

}  // namespace settings
