#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "data/appstate.h"
#include "data/settings.h"
#include "data/table.h"
#include "support/tempfolder.h"

namespace rodeotest {

using testsupport::Fields;

inline data::Fixed money(qint64 cents)
{
    return data::Fixed(cents, 2);
}

// A data folder with helpers to put rows in and read them back.
class Folder : public ::testing::Test, public testsupport::DataFolder {
public:
    void setCounters(std::initializer_list<std::pair<const char*, qint64>> values)
    {
        for (const auto& [name, v] : values) setCounter(name, v);
    }
    // Makes every insert into `table` fail, as a full disk or a broken table would.
    void breakInserts(const char* table)
    {
        ASSERT_TRUE(db.exec(
            QStringLiteral("CREATE TRIGGER broken_%1 BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'broken'); END")
                .arg(QString::fromLatin1(table))));
    }
    void mendInserts(const char* table)
    {
        ASSERT_TRUE(db.exec(QStringLiteral("DROP TRIGGER broken_%1").arg(QString::fromLatin1(table))));
    }
    data::AppState state;
};

}  // namespace rodeotest
