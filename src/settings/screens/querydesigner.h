// Screen qdesign "Query Designer": picks a table, columns, conditions and an order and shows the rows.
#pragma once

#include <memory>

#include "data/tablehold.h"
#include "settings/query.h"
#include "ui/screen.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTableView;

namespace ui {
class ListSource;
class RecordTableModel;
}  // namespace ui

namespace settings {

// ---- The query screen -------------------------------------------------------

// "Query Designer": pick a table, its columns, up to three conditions and an
// order, and see the rows. Nothing on it writes data.
class QueryDesigner : public ui::Screen {
    Q_OBJECT
public:
    static constexpr int kConditions = 3;
    QueryDesigner(const ui::AppContext& ctx, QWidget* parent = nullptr);
    ~QueryDesigner() override;

    const QueryResult& result() const { return result_; }
    // The query the screen's choices make now.
    QuerySpec currentQuery() const;
    void runNow();

protected:
    void closing() override;

private:
    void chooseTable(int index);
    QString currentTable() const;

    Dictionary dict_;
    QComboBox* table_ = nullptr;
    QListWidget* columns_ = nullptr;
    QComboBox* condField_[kConditions] = {};
    QComboBox* condOp_[kConditions] = {};
    QLineEdit* condValue_[kConditions] = {};
    QComboBox* order_ = nullptr;
    QCheckBox* descending_ = nullptr;
    QTableView* grid_ = nullptr;
    QLabel* count_ = nullptr;
    ui::RecordTableModel* model_ = nullptr;
    std::unique_ptr<ui::ListSource> source_;
    QueryResult result_;
    data::TableHold held_;  // the table this screen holds shared
};

}  // namespace settings
