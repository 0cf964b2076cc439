#include "reports/workbook.h"
#include "data/faultpoint.h"
#include "data/tempfile.h"
#include "readback.h"
#include "support/tempfolder.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace reports;

namespace {

data::TableDef sampleDef()
{
    data::TableDef d;
    d.name = QStringLiteral("sample");
    d.fields = {data::text("name", 36), data::num("amount", 9, 2), data::num("tyme", 7, 3), data::date("when"),
                data::logical("member"), data::date("sent"), data::memo("notes")};
    return d;
}

// xlrd reads a blank cell as empty (0) or blank (6), with no value
bool isBlank(const QJsonValue& cell)
{
    const int t = cell.toObject()["t"].toInt();
    return (t == 0 || t == 6) && cell.toObject()["v"].toString().isEmpty();
}

QJsonArray rowsOf(const QJsonObject& book) { return book["sheets"].toArray().at(0).toObject()["rows"].toArray(); }

}  // namespace

TEST(Workbook, TypedCellsReadBackByARealReader)
{
    QTemporaryDir dir;
    const data::TableDef def = sampleDef();
    data::Record r(&def);
    r.setText("name", "O'NEIL, PAT");
    r.setFixed("amount", data::Fixed(123450, 2));
    r.setFixed("tyme", data::Fixed(15123, 3));
    r.setDate("when", QDate(2011, 6, 14));
    r.setLogical("member", true);
    r.setText("notes", QString(300, QLatin1Char('m')));
    data::Record empty(&def);

    const QString path = dir.filePath("out.xls");
    QString err;
    ASSERT_TRUE(writeWorkbook(path, sheetFromRecords("sample", def, {r, empty}), &err)) << err.toStdString();
    const QJsonObject book = reportstest::readWorkbook(path);
    ASSERT_FALSE(book.contains("error")) << book["error"].toString().toStdString();
    EXPECT_EQ(book["sheets"].toArray().size(), 1);
    EXPECT_EQ(book["sheets"].toArray().at(0).toObject()["name"].toString(), "sample");
    const QJsonArray rows = rowsOf(book);
    ASSERT_EQ(rows.size(), 3);

    QStringList header;
    for (const auto& c : rows.at(0).toArray()) header << c.toObject()["v"].toString();
    EXPECT_EQ(header, def.fieldNames());

    const QJsonArray line = rows.at(1).toArray();
    EXPECT_EQ(line.at(0).toObject()["v"].toString(), "O'NEIL, PAT");
    EXPECT_EQ(line.at(1).toObject()["v"].toDouble(), 1234.5);
    EXPECT_EQ(line.at(2).toObject()["v"].toDouble(), 15.123);
    EXPECT_EQ(line.at(3).toObject()["v"].toArray(), (QJsonArray{2011, 6, 14}));
    EXPECT_EQ(line.at(4).toObject()["v"].toInt(), 1);
    EXPECT_TRUE(isBlank(line.at(5))) << "an empty date is a blank cell";
    EXPECT_EQ(line.at(6).toObject()["v"].toString().size(), 255);

    // a second reader, stricter about the records than xlrd
    QProcess conv;
    conv.start("ssconvert", {path, dir.filePath("out.csv")});
    ASSERT_TRUE(conv.waitForFinished(60000));
    QFile csv(dir.filePath("out.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << conv.readAllStandardError().toStdString();
    const QString text = QString::fromUtf8(csv.readAll());
    EXPECT_TRUE(text.contains(QRegularExpression("\"O'NEIL, PAT\",1234.5,15.12[0-9]*,2011.06.14,TRUE,,m{255}\n"))) << text.toStdString();

    const QJsonArray blank = rows.at(2).toArray();
    EXPECT_TRUE(isBlank(blank.at(0)));
    EXPECT_EQ(blank.at(1).toObject()["v"].toDouble(), 0.0) << "numbers stay numbers, also zero";
}

TEST(Workbook, ReplacesAnExistingFileAndLeavesItWholeOnFailure)
{
    QTemporaryDir dir;
    const data::TableDef def = sampleDef();
    data::Record r(&def);
    r.setText("name", "FIRST");
    const QString path = dir.filePath("top.xls");
    QString err;
    ASSERT_TRUE(writeWorkbook(path, sheetFromRecords("sample", def, {r}), &err));
    r.setText("name", "SECOND");
    ASSERT_TRUE(writeWorkbook(path, sheetFromRecords("sample", def, {r}), &err));
    EXPECT_EQ(rowsOf(reportstest::readWorkbook(path)).at(1).toArray().at(0).toObject()["v"].toString(), "SECOND");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file is left";

    // too many rows: refused before anything is touched
    Sheet big = sheetFromRecords("sample", def, {});
    big.header = {"a"};
    for (int i = 0; i < kWorkbookMaxRows; ++i) big.rows << QVector<Cell>{Cell::ofText("x")};
    EXPECT_FALSE(writeWorkbook(path, big, &err));
    EXPECT_TRUE(err.contains("16384")) << err.toStdString();
    big.rows.removeLast();
    QString path2 = dir.filePath("full.xls");
    EXPECT_TRUE(writeWorkbook(path2, big, &err)) << "16,384 rows with the header fit";
    EXPECT_EQ(rowsOf(reportstest::readWorkbook(path2)).size(), kWorkbookMaxRows);

    Sheet wide;
    for (int i = 0; i <= kWorkbookMaxColumns; ++i) wide.header << QStringLiteral("c%1").arg(i);
    EXPECT_FALSE(writeWorkbook(path, wide, &err));
    EXPECT_TRUE(err.contains("columns"));

    // a folder that cannot be written: the error, the old file intact
    reportstest::ReadOnlyFolder ro(dir.path());
    r.setText("name", "THIRD");
    const bool wrote = writeWorkbook(path, sheetFromRecords("sample", def, {r}), &err);
    ro.release();
    EXPECT_FALSE(wrote);
    EXPECT_TRUE(err.contains("top.xls")) << err.toStdString();
    EXPECT_EQ(rowsOf(reportstest::readWorkbook(path)).at(1).toArray().at(0).toObject()["v"].toString(), "SECOND");
}

TEST(Workbook, AWriteCutShortLeavesATemporaryFileTheNextStartRemoves)
{
    QTemporaryDir dir;
    const data::TableDef def = sampleDef();
    const QString path = dir.filePath("out.xls");
    QString err;
    data::armFaultPoint("workbook-written");
    EXPECT_THROW(writeWorkbook(path, sheetFromRecords("sample", def, {data::Record(&def)}), &err), std::runtime_error);
    data::armFaultPoint({});
    EXPECT_EQ(QDir(dir.path()).entryList({"*.tmp"}, QDir::Files | QDir::Hidden).size(), 1);
    EXPECT_EQ(data::removeStaleTemporaries(dir.path()), 1);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}
