// "Generate Pages" over a small generated, calculated season with a few rows
// added for the cases the generator leaves out (a draw-only rodeo, text beyond
// ASCII and markup characters, the draw log, the announcement), compared byte
// for byte, through a SHA-256 per file, with the site as recorded in
// webgolden.sha256. The work tables the run rebuilds are compared the same way.

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>

#include "calc/calcstore.h"
#include "data/settings.h"
#include "data/tableuse.h"
#include "exchange/webgen.h"
#include "generate.h"
#include "support/tempfolder.h"

using namespace testsupport;

namespace {

QByteArray sha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// Every row of a table in stored order, every column but the id.
QByteArray dump(data::Database& db, const QString& table)
{
    QByteArray out;
    QSqlQuery q = db.query(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(table));
    while (q.next()) {
        const QSqlRecord rec = q.record();
        for (int c = 0; c < rec.count(); ++c)
            if (rec.fieldName(c) != QLatin1String("id")) out += q.value(c).toString().toUtf8() + '|';
        out += '\n';
    }
    return out;
}

class WebGolden : public ::testing::Test, public DataFolder {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bench::generate(db, {120, 4, 400, false}, 20260101));
        const calc::RunResult r = calc::calculate(db, bench::seasonPresses(db), 5000);
        ASSERT_TRUE(r.ok()) << r.outcome.message.toStdString();

        data::Settings s(db);
        ASSERT_TRUE(s.writeField("regnum", 12));
        ASSERT_TRUE(s.writeField("numrod", 3));
        ASSERT_TRUE(s.writeField("homepage", "https://assoc.example/?a=1&b='2'"));
        add("announce",
            {{"atext",
              QString::fromUtf8("Entries close Friday \u2014 \"no\" late fees & <b>bold</b> caf\u00e9 \U0001F40E")}});
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE rodeo SET rname=?, rcity=? WHERE rodnum=1"),
                            {QString::fromUtf8("SE\u00d1OR'S <SPRING> & CO"), QString::fromUtf8("CA\u00d1ON CITY")}));
        ASSERT_TRUE(
            db.exec(QStringLiteral("UPDATE rider SET fname=?, city=? WHERE ridnum=(SELECT MIN(ridnum) FROM rider)"),
                    {QString::fromUtf8("Z\u00d6E \U0001F920"), QString::fromUtf8("M\u00fcnster & <b>")}));
        ASSERT_TRUE(
            db.exec(QStringLiteral("UPDATE scores SET rider=?, ridecity=? WHERE id=(SELECT MIN(id) FROM scores)"),
                    {QString::fromUtf8("\u00c5SA <O'NEIL> & \u00c9"), QString::fromUtf8("\u00c9TNA \u2603")}));
        // A few scored entries with a time, shown in the other cell style.
        ASSERT_TRUE(
            db.exec(QStringLiteral("UPDATE scores SET tyme=2 WHERE id IN (SELECT id FROM scores WHERE aapts>0 AND "
                                   "event IN (SELECT event FROM events WHERE t_or_s='S') ORDER BY id LIMIT 3)")));
        // A rodeo with a draw and no results yet: the draw page, unplaced entries left out.
        add("rodeo",
            {{"rodnum", 90}, {"rname", QString::fromUtf8("DRAW \u00d1")}, {"rcity", "CODY"}, {"rdate", "2027-09-01"}});
        const char* events[] = {"BAREBACK", "TEAM ROPING HEADING", "BAREBACK", "GOAT TYING"};
        for (int i = 0; i < 12; ++i)
            add("scores", {{"rodnum", 90},
                           {"scnum", 9000 + i},
                           {"event", events[i % 4]},
                           {"rider", QString::fromUtf8("R\u00dcDE, %1").arg(i)},
                           {"ridecity", "CODY & <X>"},
                           {"perfname", i % 2 ? "SAT" : QString::fromUtf8("SUN \u00e9")},
                           {"posdraw", i % 5 == 0 ? 0 : 12 - i}});
        for (int i = 0; i < 3; ++i)
            add("trope", {{"rodnum", 90},
                          {"rname", QString::fromUtf8("DRAW \u00d1")},
                          {"event", "TEAM ROPING"},
                          {"processbtn", i}});
    }
};

}  // namespace

TEST_F(WebGolden, TheSiteAndItsWorkTablesAreTheRecordedBytes)
{
    data::TableUse use(path());
    const data::Outcome o = exchange::generateSite(db, use, path());
    ASSERT_TRUE(o.ok()) << o.message.toStdString();

    QStringList actual;
    const QDir dir(path());
    for (const QString& name : dir.entryList({"*.htm", "*.xls"}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        actual << QString::fromLatin1(sha256(f.readAll())) + "  " + name;
    }
    for (const char* t : {"rodeoweb", "namefile", "scoreweb", "aaleaders", "top14", "toptemp"})
        actual << QString::fromLatin1(sha256(dump(db, QString::fromLatin1(t)))) + "  table " + t;

    QFile golden(QStringLiteral(RD_WEBGOLDEN));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList expected = QString::fromUtf8(golden.readAll()).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(actual, expected) << "the site as written now:\n" << actual.join('\n').toStdString();
}
