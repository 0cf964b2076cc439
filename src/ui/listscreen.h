#pragma once

#include <QTableView>
#include <functional>
#include <map>
#include <memory>

#include "data/tablehold.h"
#include "ui/picbuttons.h"
#include "ui/recordtablemodel.h"
#include "ui/screen.h"

class QHBoxLayout;
class QStackedWidget;
class QVBoxLayout;

namespace ui {

class InGrid;

// The read-only grid of the list screens and grid editors over a RowSource:
// whole-row highlight, fixed headers, no record marks; "*" headers re-sort by
// their tag and recolour; type-ahead in the columns that carry it; the current
// row kept by its id across refreshes.
class RecordGrid : public QTableView {
    Q_OBJECT
public:
    RecordGrid(const AppContext& ctx, RowSource& source, const QList<ColumnSpec>& columns, QWidget* parent = nullptr);
    ~RecordGrid() override;

    RowSource& source() const { return source_; }
    RecordTableModel* recordModel() const { return model_; }
    const ColumnSpec& column(int c) const { return model_->column(c); }

    int currentRow() const;                     // -1 when the list is empty
    int currentColumn() const;                  // kept while the list is empty
    const data::Record* currentRecord() const;  // nullptr when the list is empty
    void goToRow(int row);                      // clamped; keeps the current column
    void goToCell(int row, int column);
    bool goToId(qint64 id);

    // Reads the rows again. refresh() keeps the current row by its id, or its
    // place when that row is gone; refreshAt() lands on a row by id.
    void refresh();
    void refreshAt(qint64 id);
    void refreshAtFirstRow();

    // What a click on a "*" header does: all headers white on RGB 182,10,35,
    // this one white on RGB 0,0,160, the tag's order, the first row and the
    // focus into this column. False (and nothing changes) for other headers.
    bool sortBy(int column);

    InGrid* ingrid(int column) const;

    // Widens each text column to show its field whole (up to 20 capitals), as
    // the list screens lay out their columns, while all columns together stay
    // within `room` pixels (so the screen fits a 1024x768 display).
    void widenToFields(int room = 920);

signals:
    void orderChanged(const QString& tag);
    void cellWritten(int row, const QString& field);  // an editable cell was written
    void writeFailed(const QString& message);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyboardSearch(const QString&) override {}  // typing only searches through the type-ahead

private:
    void land(int row, int column);
    void writeCell(int row, const QString& field, const QVariant& value);

    RowSource& source_;
    RecordTableModel* model_;
    std::map<int, std::unique_ptr<InGrid>> ingrids_;
    qint64 currentId_ = 0;
    int currentRow_ = -1;
    int column_ = 0;
};

// A screen of one grid over one table with "Add", "Edit", "Delete" and "Exit".
// Subclasses give the actions; Edit and Delete reach onEdit()/onDelete() only
// when a row is current (onEditEmpty()/onDeleteEmpty() otherwise). Each
// activation re-takes the table, refreshes and puts the focus into the grid.
class ListScreen : public Screen {
    Q_OBJECT
public:
    ListScreen(const AppContext& ctx, const QString& name, const QString& caption, std::unique_ptr<RowSource> source,
               const QList<ColumnSpec>& columns, QWidget* parent = nullptr);
    ~ListScreen() override;

    RecordGrid* grid() const { return grid_; }
    RowSource& source() const { return *source_; }
    const data::Record* currentRecord() const { return grid_->currentRecord(); }
    SmButt* button(const QString& caption) const { return buttons_.value(caption); }

    // "Exit" closes every table of the run (the caller's too) before the screen.
    void setClosesAllTablesOnExit(bool on) { closeAllOnExit_ = on; }
    bool closesAllTablesOnExit() const { return closeAllOnExit_; }

    void aboutToRun() override;

protected:
    virtual void onAdd() {}
    virtual void onEdit(const data::Record& current) { Q_UNUSED(current); }
    virtual void onEditEmpty() {}
    virtual void onDelete(const data::Record& current) { Q_UNUSED(current); }
    virtual void onDeleteEmpty() {}
    virtual void onExit();
    void activated() override;

    // A further button of the list, placed before "Exit".
    SmButt* addListButton(const QString& caption, std::function<void()> action);
    void registerButton(const QString& caption, SmButt* b) { buttons_.insert(caption, b); }
    void closeAllTables();

    QVBoxLayout* mainLayout() const { return layout_; }
    QStackedWidget* pages() const { return pages_; }      // page 0: the grid
    QStackedWidget* buttonBars() const { return bars_; }  // bar 0: the list buttons
    QHBoxLayout* listButtonRow() const { return listRow_; }

private:
    bool holdTable();

    std::unique_ptr<RowSource> source_;
    RecordGrid* grid_ = nullptr;
    QVBoxLayout* layout_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QStackedWidget* bars_ = nullptr;
    QHBoxLayout* listRow_ = nullptr;
    QHash<QString, SmButt*> buttons_;
    bool closeAllOnExit_ = false;
    data::TableHold hold_;  // the source table, shared
    bool refused_ = false;
};

}  // namespace ui
