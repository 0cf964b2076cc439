#pragma once

#include "data/database.h"
#include "data/rowsource.h"
#include "data/table.h"

namespace entries {

// A time or score field of an entry: tyme, tyme1, tyme2, score, score1, score2.
bool isResultField(const QString& field);
// A typed time or score within its mask ("999.999", "999.9"); empty is 0.
bool fitsResultMask(const data::FieldDef& f, const QString& typed);

// The rows of the entries list: scores in an index order, narrowed by the
// rodeo filter and by the quick entry's bound; typed times and scores are
// checked against their masks before they are written.
class EntryRows : public data::RowSource {
public:
    explicit EntryRows(data::Database& db);

    const data::TableDef& def() const override { return table_.def(); }
    int size() const override { return static_cast<int>(rows_.size()); }
    const data::Record& row(int i) const override { return rows_[i]; }
    bool reload() override;
    bool setOrder(const QString& tag) override;
    int appendRow(const data::Record& r) override;
    bool updateRow(int i, const data::Record& r) override;
    bool setField(int i, const QString& field, const QVariant& value) override;
    bool removeRow(int i) override;
    QString lastError() const override { return error_; }
    bool refusedLast() const { return refused_; }

    void setRodeoFilter(qint64 rodnum) { filterRodeo_ = rodnum; }
    qint64 rodeoFilter() const { return filterRodeo_; }
    // The entries of one rodeo, event and performance in the draw order of one
    // go (its index tag and position field; empty keeps the order), drawn
    // entries first.
    void setBound(qint64 rodnum, const QString& event, const QString& perfname, const QString& orderTag,
                  const QString& posField);
    void clearBound() { bounded_ = false; }
    bool bounded() const { return bounded_; }

private:
    mutable data::Table table_;
    QList<data::Record> rows_;
    qint64 filterRodeo_ = 0;
    bool bounded_ = false;
    qint64 boundRodeo_ = 0;
    QString boundEvent_, boundPerf_, posField_;
    QString error_;
    bool refused_ = false;
};

}  // namespace entries
