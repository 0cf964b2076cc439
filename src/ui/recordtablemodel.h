#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <functional>
#include <optional>

#include "data/record.h"
#include "data/rowsource.h"
#include "data/table.h"

namespace data {
class View;
class AppState;
}  // namespace data

namespace ui {

// One column of a list grid.
struct ColumnSpec {
    enum class Show { Auto, Text, Check, Number, Money, Date };

    ColumnSpec() = default;
    // The members in their order: {caption, field, width, tag, ingrid, show, editable, text}.
    ColumnSpec(QString caption_, QString field_, int width_ = 100, QString sortTag_ = {}, bool ingrid_ = false,
               Show show_ = Show::Auto, bool editable_ = false, std::function<QString(const data::Record&)> text_ = {})
        : caption(std::move(caption_)),
          field(std::move(field_)),
          width(width_),
          sortTag(std::move(sortTag_)),
          ingrid(ingrid_),
          show(show_),
          editable(editable_),
          text(std::move(text_))
    {
    }

    QString caption;         // header text, the "*" of a sortable column included
    QString field;           // the field shown
    int width = 100;         // pixels
    QString sortTag;         // a header click orders by this tag; empty: the header does nothing
    bool ingrid = false;     // the column carries the type-ahead search
    Show show = Show::Auto;  // Auto: check box for logicals, MM/DD/YYYY for dates, decimals for numbers
    bool editable = false;   // typed into in the grid, written through the source when the cell is left
    std::function<QString(const data::Record&)> text;       // computed display in place of the field
    std::function<QColor(const data::Record&)> background;  // a cell colour of its own; invalid: the grid's
};

using RowSource = data::RowSource;

// A table of the database, optionally filtered (`where` written by the program,
// values bound). Rows are held as last read.
class TableSource : public RowSource {
public:
    TableSource(data::Database& db, const QString& table, const QString& orderTag = {}, const QString& where = {},
                const QVariantList& binds = {});

    const data::TableDef& def() const override { return table_.def(); }
    int size() const override { return static_cast<int>(rows_.size()); }
    const data::Record& row(int i) const override { return rows_[i]; }
    bool reload() override;
    bool setOrder(const QString& tag) override;
    int seekPrefix(const QString& text) const override;
    int appendRow(const data::Record& r) override;
    bool updateRow(int i, const data::Record& r) override;
    bool setField(int i, const QString& field, const QVariant& value) override;
    bool removeRow(int i) override;
    QString lastError() const override;
    bool lastFailureStale() const override { return table_.db().lastError().kind == data::DbError::Stale; }
    data::Table& table() { return table_; }

private:
    void keepErrorOver(const std::function<void()>& step);  // the write's error outlives the reload
    mutable data::Table table_;                             // seeking reads through it
    QString where_;
    QVariantList binds_;
    QList<data::Record> rows_;
};

// A buffered view: writes wait for commit(); its order is the view's own, and
// `searchTag` names the tag of its table that the type-ahead seeks in.
class ViewSource : public RowSource {
public:
    ViewSource(data::View& view, const data::AppState& state, const QString& searchTag = {});

    const data::TableDef& def() const override;
    int size() const override;
    const data::Record& row(int i) const override;
    bool reload() override;
    bool setOrder(const QString&) override { return false; }
    int appendRow(const data::Record& r) override;
    bool updateRow(int i, const data::Record& r) override;
    bool setField(int i, const QString& field, const QVariant& value) override;
    bool removeRow(int i) override;
    bool commit() override;
    void revert() override;
    QString lastError() const override { return error_; }
    bool lastFailureStale() const override { return stale_; }
    data::View& view() { return view_; }

private:
    data::View& view_;
    const data::AppState& state_;
    QString error_;
    bool stale_ = false;
};

// Records held in memory (pickers, work rows); `orderTag` only names the key
// the rows are already ordered by.
class ListSource : public RowSource {
public:
    ListSource(const data::TableDef& def, QList<data::Record> rows = {}, const QString& orderTag = {});

    void setRecords(QList<data::Record> rows) { rows_ = std::move(rows); }
    const data::TableDef& def() const override { return *def_; }
    int size() const override { return static_cast<int>(rows_.size()); }
    const data::Record& row(int i) const override { return rows_[i]; }
    bool setOrder(const QString&) override { return false; }
    int appendRow(const data::Record& r) override;
    bool updateRow(int i, const data::Record& r) override;
    bool setField(int i, const QString& field, const QVariant& value) override;
    bool removeRow(int i) override;

private:
    const data::TableDef* def_;
    QList<data::Record> rows_;
};

// Read-only table model over a RowSource with column descriptions; column headers can
// show a text in place of their caption (the type-ahead) and take the list
// colours once a sortable header has been clicked.
class RecordTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RecordTableModel(QObject* parent = nullptr);

    void setSource(RowSource* source);
    RowSource* source() const { return source_; }
    void setColumns(const QList<ColumnSpec>& columns);
    const QList<ColumnSpec>& columns() const { return columns_; }
    const ColumnSpec& column(int c) const { return columns_[c]; }

    void refresh();  // the rows were read again

    QString caption(int column) const { return columns_.value(column).caption; }
    QString headerText(int column) const;  // what the header shows now
    void showHeaderText(int column, const QString& text);
    void restoreCaption(int column);

    // Every header white on RGB 182,10,35, `sorted` white on RGB 0,0,160.
    void colourHeaders(int sorted);
    bool headersColoured() const { return sortedColumn_ >= 0; }
    int sortedColumn() const { return sortedColumn_; }

    static QString displayText(const data::Record& r, const ColumnSpec& c);
    // Whether a text shows whole in a column; a cell whose text does not has it
    // as its tooltip.
    void setFitTest(std::function<bool(int column, const QString& text)> fits) { fits_ = std::move(fits); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // A value typed into an editable column; the grid writes it through the source.
    void cellEdited(int row, const QString& field, const QVariant& value);

private:
    RowSource* source_ = nullptr;
    QList<ColumnSpec> columns_;
    QHash<int, QString> headerText_;
    int sortedColumn_ = -1;
    std::function<bool(int, const QString&)> fits_;
};

}  // namespace ui
