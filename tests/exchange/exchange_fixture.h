/*
 * Gives the exchange tests a throwaway data folder to fill, a way to inspect or spoil archives,
 * and a second process that holds a table. Folder adds rows straight through data::Table, and the
 * archive helpers run a Python script, so archives are read by code other than the program's own.
 * OtherStation keeps its hold until it is destroyed or its time runs out.
 */
#pragma once

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "support/tempfolder.h"

namespace extest {

// Python's zipfile and sqlite3 on an archive: entry names, manifest, tables of
// the data file with their row counts.
inline QJsonObject readArchive(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(RD_ZIPTOOL), QStringLiteral("read"), path});
    // EXPECT rather than ASSERT, because ASSERT needs a function returning void. Output that is
    // not JSON ends up as an empty object.
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// A copy of a good archive made wrong in one way (see ziptool.py).
inline void craftArchive(const QString& from, const QString& to, const char* mode)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(RD_ZIPTOOL), QStringLiteral("craft"), from, to, QString::fromLatin1(mode)});
    // A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

inline QByteArray sha256Of(const QString& path)
{
    QFile f(path);
    // An unreadable file gives an empty array instead of a digest.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
}

// A data folder with its "zips".
struct Folder : testsupport::DataFolder {
    Folder() { QDir(path()).mkdir(QStringLiteral("zips")); }
    QString zips(const QString& name = {}) const { return QDir(path()).filePath(QStringLiteral("zips/") + name); }

    // n rows; `f` gives each row's values by field name.
    void addRows(const char* table, int n, const std::function<QVariantMap(int)>& f = {})
    {
        data::Table t(db, QString::fromLatin1(table));
        for (int i = 0; i < n; ++i) {
            data::Record r = t.blank();
            // An empty std::function tests false, and the rows then stay blank.
            if (f) {
                const QVariantMap m = f(i);
                for (auto it = m.begin(); it != m.end(); ++it) r.set(it.key(), it.value());
            }
            EXPECT_TRUE(t.insert(r)) << table;
        }
    }
    // Entry and confirmation numbers run together from firstScnum: addScores(12, 3, 9001) gives
    // 9001 to 9003 for riders 100 to 102.
    void addScores(qint64 rodnum, int n, qint64 firstScnum)
    {
        for (int i = 0; i < n; ++i)
            add("scores", {{"scnum", firstScnum + i},
                           {"cnum", firstScnum + i},
                           {"rodnum", rodnum},
                           {"rname", QStringLiteral("RODEO %1").arg(rodnum)},
                           {"ridnum", 100 + i},
                           {"event", QStringLiteral("BARREL RACING")}});
    }
};

// A second station: `rd_worker hold-shared|hold-exclusive <folder> <table> <ms>`.
struct OtherStation {
    QProcess p;
    void hold(const QString& folder, const QString& table, bool exclusive = false)
    {
        p.start(QStringLiteral(RD_WORKER),
                {exclusive ? QStringLiteral("hold-exclusive") : QStringLiteral("hold-shared"), folder, table,
                 QStringLiteral("20000")});
        // The worker prints "held" once it has the table; going on earlier would let the test race
        // it.
        ASSERT_TRUE(p.waitForReadyRead(10000));
        ASSERT_EQ(p.readLine().trimmed(), QByteArray("held"));
    }
    ~OtherStation()
    {
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(5000);
        }
    }
};

}  // namespace extest
