#pragma once

#include "data/database.h"
#include "support/qtprint.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace testsupport {

// A fresh data folder in a temp directory with qv.db made as on first start.
class DataFolder {
public:
    DataFolder()
    {
        EXPECT_TRUE(dir.isValid());
        QString err;
        const bool ok = db.open(dir.path(), &err);
        EXPECT_TRUE(ok) << err.toStdString();
    }
    QString path() const { return dir.path(); }
    QTemporaryDir dir;
    data::Database db;
};

}  // namespace testsupport
