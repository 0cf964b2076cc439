#pragma once

#include "data/appstate.h"
#include "data/settings.h"
#include "data/table.h"
#include "support/tempfolder.h"

#include <QSqlQuery>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>

namespace rodeotest {

using Fields = std::initializer_list<std::pair<const char*, QVariant>>;

inline data::Fixed money(qint64 cents) { return data::Fixed(cents, 2); }

// A data folder with helpers to put rows in and read them back.
class Folder : public ::testing::Test, public testsupport::DataFolder {
public:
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
    void setCounters(std::initializer_list<std::pair<const char*, qint64>> values)
    {
        for (const auto& [name, v] : values)
            ASSERT_TRUE(db.exec(QStringLiteral("UPDATE sysinfo SET %1=?").arg(QString::fromLatin1(name)), {v}));
    }
    qint64 counter(const char* name)
    {
        QSqlQuery q = db.query(QStringLiteral("SELECT %1 FROM sysinfo").arg(QString::fromLatin1(name)));
        return q.next() ? q.value(0).toLongLong() : -1;
    }
    // Makes every insert into `table` fail, as a full disk or a broken table would.
    void breakInserts(const char* table)
    {
        ASSERT_TRUE(db.exec(QStringLiteral("CREATE TRIGGER broken_%1 BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'broken'); END")
                                .arg(QString::fromLatin1(table))));
    }
    void mendInserts(const char* table)
    {
        ASSERT_TRUE(db.exec(QStringLiteral("DROP TRIGGER broken_%1").arg(QString::fromLatin1(table))));
    }
    data::AppState state;
};

}  // namespace rodeotest
