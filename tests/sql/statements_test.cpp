// Every SQL statement the program can run is prepared (never run) against the
// schema of a fresh data folder: the statements and fragments written in src/,
// found by sql_statements.py, and the statements Table builds for every table
// definition and index tag.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "data/database.h"
#include "data/owntable.h"
#include "data/rawsqlite.h"
#include "data/table.h"
#include "reports/fees.h"

namespace {

// The tables the program makes at run time beside allTables(): the fee reports'
// tmp99 in both its shapes (the balances one holds every column of the other).
QList<const data::TableDef*> runTimeTables()
{
    return {&reports::feeRowsDef(reports::FeeReport::ByClassification),
            &reports::feeRowsDef(reports::FeeReport::AmountDue)};
}

// A data folder as the program makes it, with what the other statements run on
// attached: a second qv.db as "rst" (an archive being restored) and a file in
// the program's own table format as "own" (its _meta table).
class Schema {
public:
    Schema()
    {
        EXPECT_TRUE(live_.isValid() && other_.isValid());
        const data::Outcome opened = db.open(live_.path());
        EXPECT_TRUE(opened.ok()) << opened.message.toStdString();
        for (const data::TableDef* def : runTimeTables()) EXPECT_TRUE(db.ensureTable(*def));
        {
            data::Database archived;
            const data::Outcome archivedOpened = archived.open(other_.path());
            EXPECT_TRUE(archivedOpened.ok()) << archivedOpened.message.toStdString();
        }
        const QString own = other_.filePath(QStringLiteral("members.rdt"));
        const data::Outcome written =
            data::writeOwnTable(own, data::OwnTableLayout::of(QStringLiteral("rider")),
                                {data::kNewMembersKind, data::kOwnTableFormatVersion, {}}, {}, false);
        EXPECT_TRUE(written.ok()) << written.message.toStdString();
        EXPECT_TRUE(db.exec(QStringLiteral("ATTACH DATABASE ? AS rst"), {other_.filePath(QStringLiteral("qv.db"))}));
        EXPECT_TRUE(db.exec(QStringLiteral("ATTACH DATABASE ? AS own"), {own}));
    }

    // Empty when `sql` prepares, else SQLite's reason.
    QString prepare(const QString& sql)
    {
        sqlite3* h = data::sqliteHandle(db);
        if (!h) return QStringLiteral("no connection");
        sqlite3_stmt* stmt = nullptr;
        const QByteArray text = sql.toUtf8();
        const int rc = sqlite3_prepare_v2(h, text.constData(), static_cast<int>(text.size()), &stmt, nullptr);
        const QString why = rc == SQLITE_OK ? QString() : QString::fromUtf8(sqlite3_errmsg(h));
        sqlite3_finalize(stmt);
        return why;
    }

    data::Database db;

private:
    QTemporaryDir live_, other_;
};

struct ScanResult {
    QStringList failures;  // each names the file and line
    int statements = 0;
};

// Runs the scan over `srcDir` and prepares what it found.
ScanResult scanAndPrepare(Schema& schema, const QString& srcDir)
{
    ScanResult r;
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(RD_SQL_SCAN), srcDir});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        r.failures << QStringLiteral("the scan failed: ") + QString::fromUtf8(p.readAllStandardError());
        return r;
    }
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        if (line.trimmed().isEmpty()) continue;
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        const QString at = o.value(QLatin1String("at")).toString();
        if (o.contains(QLatin1String("error"))) {
            r.failures << o.value(QLatin1String("error")).toString();
        } else if (o.contains(QLatin1String("uncovered"))) {
            continue;  // listed in the scan with its reason
        } else if (o.contains(QLatin1String("tag"))) {
            const QString table = o.value(QLatin1String("table")).toString();
            const QString tag = o.value(QLatin1String("tag")).toString();
            const data::TableDef* def = data::findTable(table);
            if (!def || !def->tag(tag))
                r.failures << QStringLiteral("%1: the table %2 has no tag %3").arg(at, table, tag);
        } else {
            const QString sql = o.value(QLatin1String("sql")).toString();
            ++r.statements;
            const QString why = schema.prepare(sql);
            if (!why.isEmpty()) r.failures << QStringLiteral("%1: %2\n    %3").arg(at, why, sql);
        }
    }
    return r;
}

TEST(Statements, EveryStatementInTheSourcesPrepares)
{
    Schema schema;
    const ScanResult r = scanAndPrepare(schema, QStringLiteral(RD_SOURCE_DIR "/src"));
    for (const QString& f : r.failures) ADD_FAILURE() << f.toStdString();
    // A scan that lost its way finds next to nothing; the sources hold several hundred.
    EXPECT_GT(r.statements, 250);
}

// A scratch source tree: a misspelt column, a statement built from a value the
// scan cannot see, a fragment on a misspelt table, and one that is fine.
TEST(Statements, TheScanNamesTheFileAndLineOfEachFault)
{
    Schema schema;
    QTemporaryDir src;
    ASSERT_TRUE(src.isValid());
    ASSERT_TRUE(QDir(src.path()).mkpath(QStringLiteral("calc")));
    QFile f(src.filePath(QStringLiteral("calc/scratch.cpp")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        "void a(data::Database& db)\n"
        "{\n"
        "    db.exec(QStringLiteral(\"UPDATE scores SET pst=0 \"\n"
        "                           \"WHERE rodnum=?\"), {1});\n"
        "    db.exec(QStringLiteral(\"DELETE FROM %1\").arg(name));\n"
        "    data::Table scores(db, QStringLiteral(\"scores\"));\n"
        "    scores.count(QStringLiteral(\"rodnum=? AND evnt=?\"), {1, 2});\n"
        "    data::Table(db, QStringLiteral(\"score\")).select(QStringLiteral(\"rodnum=?\"));\n"
        "    scores.select(QStringLiteral(\"rodnum=?\"), {}, QStringLiteral(\"event, id\"));\n"
        "    unknown.first(QStringLiteral(\"ridnum=?\"), {1});\n"
        "}\n");
    f.close();
    const ScanResult r = scanAndPrepare(schema, src.path());
    const QString all = r.failures.join(QLatin1Char('\n'));
    auto has = [&](const char* what) { return all.contains(QLatin1String(what)); };
    EXPECT_TRUE(has("calc/scratch.cpp:3: no such column: pst")) << all.toStdString();
    EXPECT_TRUE(has("statement at calc/scratch.cpp:5 is not recognised")) << all.toStdString();
    EXPECT_TRUE(has("calc/scratch.cpp:7: no such column: evnt")) << all.toStdString();
    EXPECT_TRUE(has("calc/scratch.cpp:8: no such table: score")) << all.toStdString();
    EXPECT_TRUE(has("statement at calc/scratch.cpp:10 is not recognised")) << all.toStdString();
    EXPECT_FALSE(has("scratch.cpp:9")) << all.toStdString();
    EXPECT_EQ(r.statements, 5);
}

// Table's own statements: select, first, count, insert, update, delete, zap, the
// order of every tag, the keyed search over every key length and the type-ahead
// search of every tag, for every table the program makes.
TEST(Statements, TableStatementsPrepareForEveryTableAndTag)
{
    Schema schema;
    QList<const data::TableDef*> defs;
    for (const data::TableDef& def : data::allTables()) defs << &def;
    defs += runTimeTables();
    QStringList failures;
    schema.db.setPrepareOnly(&failures);
    int tags = 0;
    for (const data::TableDef* def : defs) {
        const qsizetype before = failures.size();
        data::Table t(schema.db, *def);
        t.select();
        t.first();
        t.count(QStringLiteral("id>?"), {0});
        // Only the statements matter here: in prepare-only mode no write runs.
        data::Record r = t.blank();
        (void)t.insert(r);
        r.setId(1);
        (void)t.update(r);
        (void)t.remove(1);
        (void)t.removeWhere(QStringLiteral("id=?"), {1});
        (void)t.zap();
        for (const data::IndexTag& tag : def->tags) {
            ++tags;
            t.ordered(tag.name);
            QVariantList key;
            for (int n = 0; n <= tag.parts.size(); ++n) {
                t.seek(tag.name, key);
                key << 1;
            }
            t.seekPrefix(tag.name, QStringLiteral("1"));
            t.seekPrefix(tag.name, QStringLiteral("A"), QStringLiteral("id>?"), {0});
        }
        for (qsizetype i = before; i < failures.size(); ++i)
            failures[i].prepend(QStringLiteral("table %1: ").arg(def->name));
    }
    schema.db.setPrepareOnly(nullptr);
    for (const QString& f : failures) ADD_FAILURE() << f.toStdString();
    EXPECT_GT(tags, 50);
    // Nothing ran: the settings row delivered with the data is still the only one.
    data::Table sysinfo(schema.db, QStringLiteral("sysinfo"));
    EXPECT_EQ(sysinfo.count(), 1);
}

}  // namespace
