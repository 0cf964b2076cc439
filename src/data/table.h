#pragma once

#include <optional>

#include "data/database.h"
#include "data/record.h"

namespace data {

struct SeekResult {
    bool found = false;            // an equal key was there
    std::optional<Record> record;  // the row with the equal or next higher key; empty at the end
};

// A row read earlier, as it is now.
enum class RowState { Same, Changed, Deleted, Unknown /* could not be read */ };

// Access to one table by its definition. Column names come only from the
// definition; every value is bound.
class Table {
public:
    Table(Database& db, const QString& name);
    Table(Database& db, const TableDef& def) : db_(db), def_(&def) {}

    const TableDef& def() const { return *def_; }
    Database& db() { return db_; }

    // SELECT of whole rows. `where` and `orderBy` are SQL fragments written by
    // the program (never from input); values go in `binds`.
    QList<Record> select(const QString& where = {}, const QVariantList& binds = {}, const QString& orderBy = {});
    std::optional<Record> first(const QString& where = {}, const QVariantList& binds = {}, const QString& orderBy = {});
    std::optional<Record> byId(qint64 id);
    int count(const QString& where = {}, const QVariantList& binds = {});
    // Rows in the order of an index tag (ties broken by id).
    QList<Record> ordered(const QString& tag, const QString& where = {}, const QVariantList& binds = {});
    QString orderBy(const QString& tag) const;

    Record blank() const { return Record(def_); }
    [[nodiscard]] bool insert(Record& r);  // sets r.id()
    // Writes by id. A row that is no longer there is not written: false, with a
    // Stale error saying it was deleted at another station.
    [[nodiscard]] bool update(const Record& r);
    [[nodiscard]] bool updateFields(qint64 id, const QStringList& fields, const Record& values);
    [[nodiscard]] bool remove(qint64 id);
    // The row `asRead` (by its id) as it is now: Changed when any field other than
    // `mayDiffer` holds another value. Changed and Deleted set a Stale error with
    // the message to show. Run it inside the write's transaction.
    RowState stateOf(const Record& asRead, const QStringList& mayDiffer = {});
    // Writes a row read earlier only while it is as it was read; in one transaction.
    [[nodiscard]] bool updateFieldsIfUnchanged(const Record& asRead, const QStringList& fields, const Record& values);
    [[nodiscard]] bool removeIfUnchanged(const Record& asRead);
    // Writes into the row `asRead` (by its id) only the fields in which `values`
    // differ from it, and of those only the ones not already holding the new
    // value. When another station changed one of them since `asRead` was read,
    // nothing is written: false with a Stale error (changed, or deleted when the
    // row went). Fields in `counted` were recomputed by the caller: they are
    // written and checked even where `values` equals the read or stored value.
    // Nothing to write is success. Run it inside the write's transaction.
    [[nodiscard]] bool updateChangedFields(const Record& asRead, const Record& values, const QStringList& counted = {});
    [[nodiscard]] bool removeWhere(const QString& where, const QVariantList& binds);
    [[nodiscard]] bool zap();
    // Every row of the table replaced by `rows`, in one transaction (a savepoint
    // inside the caller's). Each row's fields are taken by name, so rows of
    // another definition with the same field names serve too; ids are new.
    [[nodiscard]] bool replaceAll(const QList<Record>& rows);

    // Keyed search in a tag's order: the row with an equal key, else the next higher one.
    SeekResult seek(const QString& tag, const QVariantList& key);
    // Type-ahead search: the first row in the tag's order (of those `where`
    // selects) whose key begins with `text`, by the rules of keyBeginsWith().
    std::optional<Record> seekPrefix(const QString& tag, const QString& text, const QString& where = {},
                                     const QVariantList& binds = {});

    Record fromQuery(const QSqlQuery& q) const;  // columns: id, then fields in order
    QString columnList() const;                  // "id", "f1", ...

private:
    bool writeById(const QString& sql, const QVariantList& binds);
    // A value the field does not take: sets a Refused error saying so.
    bool refusedValue(const FieldDef& f, const QVariant& value);
    Database& db_;
    const TableDef* def_;
};

QVariant bindValue(const FieldDef& f, const QVariant& stored);

// Typed text holds no control characters; a memo may hold line breaks and tabs.
// The sentence refusing `value` for the field `f`, or empty when the field takes it.
// Every write of a row through Table (and so through View) and of a setting applies it.
QString controlCharacterRefusal(const FieldDef& f, const QVariant& value);
// The first refusal among the text and memo fields of a record, or empty; `field`
// names the field refused.
QString controlCharacterRefusal(const Record& r, QString* field = nullptr);

// Whether a record's key in `tag` begins with `text`. An empty text matches
// every key. Text keys are compared case-sensitively at their full width (a
// trailing blank matches the field's padding); a one-column numeric key
// matches when the text is all digits and the number's digits begin with them.
bool keyBeginsWith(const Record& r, const IndexTag& tag, const QString& text);

}  // namespace data
