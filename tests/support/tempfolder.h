#pragma once

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QTemporaryDir>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

#include "data/database.h"
#include "data/table.h"
#include "support/qtprint.h"

namespace testsupport {

// The row a lookup found. A missing row fails the test and reads as a blank row of
// `table`, so a helper that returns a row never dereferences nothing.
inline data::Record foundRow(const std::optional<data::Record>& row, const char* table)
{
    EXPECT_TRUE(row) << "no such row in " << table;
    return row ? *row : data::Record(data::findTable(QString::fromLatin1(table)));
}

// Field values of a row to put in, by field name.
using Fields = std::initializer_list<std::pair<const char*, QVariant>>;

// A fresh data folder in a temp directory with qv.db made as on first start,
// with helpers to put rows in and read them back.
class DataFolder {
public:
    DataFolder()
    {
        EXPECT_TRUE(dir.isValid());
        const data::Outcome opened = db.open(dir.path());
        EXPECT_TRUE(opened.ok()) << opened.message.toStdString();
    }
    QString path() const { return dir.path(); }

    data::Record add(const char* table, Fields fields)
    {
        data::Table t(db, QString::fromLatin1(table));
        data::Record r = t.blank();
        for (const auto& [name, value] : fields) r.set(QString::fromLatin1(name), value);
        EXPECT_TRUE(t.insert(r)) << table;
        return r;
    }
    QList<data::Record> rows(const char* table, const QString& where = {}, const QVariantList& binds = {})
    {
        return data::Table(db, QString::fromLatin1(table)).select(where, binds);
    }
    int count(const char* table, const QString& where = {}, const QVariantList& binds = {})
    {
        return data::Table(db, QString::fromLatin1(table)).count(where, binds);
    }
    // A counter of sysinfo (rodnum, scnum, ...); -1 when it cannot be read.
    qint64 counter(const char* name)
    {
        QSqlQuery q = db.query(QStringLiteral("SELECT %1 FROM sysinfo").arg(QString::fromLatin1(name)));
        return q.next() ? q.value(0).toLongLong() : -1;
    }
    void setCounter(const char* name, qint64 v)
    {
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE sysinfo SET %1=?").arg(QString::fromLatin1(name)), {v}));
    }

    QTemporaryDir dir;
    data::Database db;
};

}  // namespace testsupport
