/*
 * Writes workbooks with writeWorkbook and reads them back with independent programs, so that an
 * error shared by writer and reader cannot hide. Records become a sheet through sheetFromRecords,
 * the sheet becomes a file, and xlrd and ssconvert report its cells, formats and widths. Text
 * conversion is compared with Python's own code page. The last tests cover the file itself: size
 * limits, replacing an existing workbook, and what remains on disk when a write is refused or cut
 * short.
 */
#include "reports/workbook.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>

#include "data/faultpoint.h"
#include "data/name.h"
#include "data/tempfile.h"
#include "readback.h"
#include "support/tempfolder.h"

using namespace reports;

namespace {

// The fields of the test's own tables.
namespace col {
constexpr data::Name name{u"name"}, amount{u"amount"}, tyme{u"tyme"}, when{u"when"}, member{u"member"}, notes{u"notes"},
    fee{u"fee"}, place{u"place"}, pts{u"pts"}, rdate{u"rdate"}, engamt{u"engamt"}, comments{u"comments"};
}

// One field of each kind the writer has to tell apart. The field "sent" has no name in col because
// no test sets it: it is the empty date.
data::TableDef sampleDef()
{
    data::TableDef d;
    d.name = QStringLiteral("sample");
    d.fields = {data::text("name", 36),  data::num("amount", 9, 2), data::num("tyme", 7, 3), data::date("when"),
                data::logical("member"), data::date("sent"),        data::memo("notes")};
    return d;
}

// xlrd reads a blank cell as empty (0) or blank (6), with no value
bool isBlank(const QJsonValue& cell)
{
    const int t = cell.toObject()["t"].toInt();
    return (t == 0 || t == 6) && cell.toObject()["v"].toString().isEmpty();
}

// Only the first sheet is read. Row 0 is the header, so record n stands in row n + 1.
QJsonArray rowsOf(const QJsonObject& book)
{
    return book["sheets"].toArray().at(0).toObject()["rows"].toArray();
}

}  // namespace

TEST(Workbook, TypedCellsReadBackByARealReader)
{
    QTemporaryDir dir;
    const data::TableDef def = sampleDef();
    data::Record r(&def);
    r.setText(col::name, "O'NEIL, PAT");
    // Fixed takes the digits and the number of decimals: 123450 with 2 is 1234.50, and 15123 with
    // 3 is 15.123.
    r.setFixed(col::amount, data::Fixed(123450, 2));
    r.setFixed(col::tyme, data::Fixed(15123, 3));
    r.setDate(col::when, QDate(2011, 6, 14));
    r.setLogical(col::member, true);
    // Longer than a cell may hold here: of the 300 characters, 255 are expected back.
    r.setText(col::notes, QString(300, QLatin1Char('m')));
    data::Record empty(&def);

    const QString path = dir.filePath("out.xls");
    const data::Outcome written = writeWorkbook(path, sheetFromRecords("sample", def, {r, empty}));
    ASSERT_TRUE(written.ok()) << written.message.toStdString();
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
    // The reader hands a date back as year, month and day, which proves that the cell is a date
    // and not just a number or text.
    EXPECT_EQ(line.at(3).toObject()["v"].toArray(), (QJsonArray{2011, 6, 14}));
    EXPECT_EQ(line.at(4).toObject()["v"].toInt(), 1);
    EXPECT_TRUE(isBlank(line.at(5))) << "an empty date is a blank cell";
    EXPECT_EQ(line.at(6).toObject()["v"].toString().size(), 255);

    // a second reader, stricter about the records than xlrd
    QProcess conv;
    // Needs the ssconvert program installed. If it cannot be started, waitForFinished returns
    // false and the test stops here.
    conv.start("ssconvert", {path, dir.filePath("out.csv")});
    ASSERT_TRUE(conv.waitForFinished(60000));
    QFile csv(dir.filePath("out.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << conv.readAllStandardError().toStdString();
    const QString text = QString::fromUtf8(csv.readAll());
    // The name is quoted for its comma, the empty date leaves nothing between two commas, and the
    // memo is cut to 255. The time is matched loosely after 15.12, since this test leaves its
    // display open.
    EXPECT_TRUE(text.contains(QRegularExpression("\"O'NEIL, PAT\",1234.5,15.12[0-9]*,2011.06.14,TRUE,,m{255}\n")))
        << text.toStdString();

    const QJsonArray blank = rows.at(2).toArray();
    EXPECT_TRUE(isBlank(blank.at(0)));
    EXPECT_EQ(blank.at(1).toObject()["v"].toDouble(), 0.0) << "numbers stay numbers, also zero";
}

TEST(Workbook, TextIsCodePage1252ByAnIndependentTable)
{
    // every character of the basic plane, against Python's own code page table
    QString all;
    for (char32_t u = 1; u <= 0xFFFF; ++u)
        if (u < 0xD800 || u > 0xDFFF) all += QChar(static_cast<char16_t>(u));
    const QByteArray ours = windows1252(all, all.size());
    QProcess p;
    // Python builds the same string in the same order and writes raw bytes, so no text layer
    // changes line ends or encoding. Characters outside the code page become "?" on both sides.
    p.start("/usr/bin/python3", {"-c",
                                 "import sys\n"
                                 "s = ''.join(chr(u) for u in range(1, 0x10000) if not 0xD800 <= u <= 0xDFFF)\n"
                                 "sys.stdout.buffer.write(s.encode('cp1252', errors='replace'))\n"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QByteArray theirs = p.readAllStandardOutput();
    // One byte for each character is what lets the loop below use the same index for the bytes and
    // for the source character.
    ASSERT_EQ(ours.size(), theirs.size());
    for (int i = 0; i < ours.size(); ++i)
        ASSERT_EQ(ours.at(i), theirs.at(i)) << "U+" << QString::number(all.at(i).unicode(), 16).toStdString();

    // In a QString this character takes two units, so a conversion unit by unit would give two
    // question marks.
    EXPECT_EQ(windows1252(QString::fromUtf8("A\U0001F600B"), 255), "A?B")
        << "one \"?\" for a character beyond the plane";
    // The limit applies to the converted text: each euro sign is one byte in the code page, though
    // three in UTF-8, so two whole signs fit.
    EXPECT_EQ(windows1252(QString::fromUtf8("€€€"), 2), "\x80\x80");
}

TEST(Workbook, OpensAsTheReportsRead)
{
    QTemporaryDir dir;
    data::TableDef def;
    def.name = QStringLiteral("report");
    def.fields = {data::text("name", 36),    data::num("fee", 9, 2), data::num("tyme", 7, 3),
                  data::num("place", 3),     data::num("pts", 6, 1), data::date("rdate"),
                  data::text("engamt", 110), data::memo("comments"), data::logical("paid")};
    // The curly apostrophe, the accented letter, the euro sign and the dash all exist in the code
    // page. The crossed L does not, and is expected back as "?".
    const QString names[] = {QString::fromUtf8("O’BRIEN, RENÉE"), QString::fromUtf8("SMITH-€, AMY"),
                             QString::fromUtf8("JO–ANN"), QString::fromUtf8("ŁUKASZ, JAN")};
    QList<data::Record> rows;
    for (const QString& n : names) {
        data::Record r(&def);
        r.setText(col::name, n);
        r.setFixed(col::fee, data::Fixed(3250, 2));
        r.setFixed(col::tyme, data::Fixed(14190, 3));
        r.setFixed(col::place, data::Fixed(5, 0));
        r.setFixed(col::pts, data::Fixed(50, 1));
        r.setDate(col::rdate, QDate(2011, 6, 14));
        // 60 stars and 30 more characters make 90, a long text within the field's 110 that puts
        // the column width to the test.
        r.setText(col::engamt, QString(60, QLatin1Char('*')) + " THIRTY TWO AND 50/100 DOLLARS");
        // All three kinds of line end occur between this text and its expected form: CR LF and a
        // lone CR both have to come back as a single LF.
        r.setText(col::comments, "FIRST LINE\r\nSECOND LINE\rTHIRD");
        rows << r;
    }
    const QString path = dir.filePath("report.xls");
    const data::Outcome written = writeWorkbook(path, sheetFromRecords("report", def, rows));
    ASSERT_TRUE(written.ok()) << written.message.toStdString();

    const QJsonObject book = reportstest::readWorkbookFormats(path);
    ASSERT_FALSE(book.contains("error")) << book["error"].toString().toStdString();
    EXPECT_EQ(book["warnings"].toString(), "") << "xlrd notes nothing, e.g. no XF taking its parent's format";
    const QJsonArray read = book["rows"].toArray();
    ASSERT_EQ(read.size(), 5);
    const QString expectedNames[] = {QString::fromUtf8("O’BRIEN, RENÉE"), QString::fromUtf8("SMITH-€, AMY"),
                                     QString::fromUtf8("JO–ANN"), QString::fromUtf8("?UKASZ, JAN")};
    for (int i = 0; i < 4; ++i) {
        const QJsonArray line = read.at(i + 1).toArray();
        EXPECT_EQ(line.at(0).toObject()["v"].toString(), expectedNames[i]);
        EXPECT_EQ(line.at(7).toObject()["v"].toString(), "FIRST LINE\nSECOND LINE\nTHIRD");
    }

    // each number column in its field's format, dates as dates, the XF using its own format
    const QJsonArray first = read.at(1).toArray();
    // The decimals follow the field definition and not the value: pts is 5.0 and shows one
    // decimal, place is 5 and shows none.
    const struct {
        int col;
        const char* fmt;
    } formats[] = {{1, "0.00"}, {2, "0.000"}, {3, "0"}, {4, "0.0"}, {5, "mm/dd/yyyy"}};
    for (const auto& f : formats) {
        const QJsonObject cell = first.at(f.col).toObject();
        EXPECT_EQ(cell["fmt"].toString(), f.fmt) << "column " << f.col;
        EXPECT_EQ(cell["own"].toInt(), 1) << "column " << f.col;
    }
    EXPECT_EQ(first.at(5).toObject()["t"].toInt(), 3) << "a date cell";
    EXPECT_EQ(first.at(5).toObject()["v"].toArray(), (QJsonArray{2011, 6, 14}));

    // every column at least as wide as its widest text as shown, within the cap
    const QJsonArray widths = book["widths"].toArray();
    ASSERT_EQ(widths.size(), def.fields.size());
    for (int c = 0; c < widths.size(); ++c) {
        int widest = 0;
        for (const auto& line : read) {
            const QJsonObject cell = line.toArray().at(c).toObject();
            const QString fmt = cell["fmt"].toString();
            int chars = 0;
            // The codes are xlrd's cell types: 1 text, 2 number, 3 date, 4 logical. Text counts
            // its longest line, a date the ten characters of mm/dd/yyyy, and a logical the five of
            // FALSE.
            switch (cell["t"].toInt()) {
                case 1:
                    for (const QString& l : cell["v"].toString().split('\n'))
                        chars = qMax(chars, static_cast<int>(l.size()));
                    break;
                case 2:
                    // The decimals come from the length of the format: "0.00" has 4 characters,
                    // which gives 2. For "0" the result would be -1, so it is raised to 0.
                    chars =
                        QString::number(cell["v"].toDouble(), 'f', qMax(0, static_cast<int>(fmt.size()) - 2)).size();
                    break;
                case 3:
                    chars = 10;
                    break;
                case 4:
                    chars = 5;
                    break;
            }
            widest = qMax(widest, chars);
        }
        // Widths are stored in 1/256 of a character.
        const double w = widths.at(c).toDouble() / 256;
        EXPECT_GE(w, qMin(widest, kWorkbookMaxColumnWidth)) << def.fields.at(c).name.toStdString();
        EXPECT_LE(w, kWorkbookMaxColumnWidth) << def.fields.at(c).name.toStdString();
    }
    // The names here have at most 14 characters, so this width can only come from the field's
    // length.
    EXPECT_GE(widths.at(0).toDouble() / 256, 36) << "a name column is as wide as its field";

    // the converter, which shows each cell in its format
    QString warnings;
    const QString csv = reportstest::convertedCsv(path, dir.filePath("report.csv"), &warnings);
    EXPECT_EQ(warnings, "");
    // Trailing zeros show that the formats are applied: the plain values would read 32.5, 14.19
    // and 5.
    const QString line = QString::fromUtf8("\"O’BRIEN, RENÉE\",32.50,14.190,5,5.0,");
    EXPECT_TRUE(csv.contains(line)) << csv.toStdString();
    EXPECT_TRUE(csv.contains(QString::fromUtf8("\"SMITH-€, AMY\",32.50,14.190,5,5.0,"))) << csv.toStdString();
    EXPECT_TRUE(csv.contains(QString::fromUtf8("JO–ANN,32.50"))) << csv.toStdString();
    EXPECT_TRUE(csv.contains("?UKASZ, JAN")) << csv.toStdString();
    EXPECT_TRUE(csv.contains(QRegularExpression(",06/14/2011,"))) << "dates show as dates: " << csv.toStdString();
    EXPECT_TRUE(csv.contains("\"FIRST LINE\nSECOND LINE\nTHIRD\"")) << csv.toStdString();
}

TEST(Workbook, ReplacesAnExistingFileAndLeavesItWholeOnFailure)
{
    QTemporaryDir dir;
    const data::TableDef def = sampleDef();
    data::Record r(&def);
    r.setText(col::name, "FIRST");
    const QString path = dir.filePath("top.xls");
    ASSERT_TRUE(writeWorkbook(path, sheetFromRecords("sample", def, {r})).ok());
    r.setText(col::name, "SECOND");
    ASSERT_TRUE(writeWorkbook(path, sheetFromRecords("sample", def, {r})).ok());
    EXPECT_EQ(rowsOf(reportstest::readWorkbook(path)).at(1).toArray().at(0).toObject()["v"].toString(), "SECOND");
    // Hidden files are listed too, so a temporary file with a hidden name would be counted.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file is left";

    // too many rows: refused before anything is touched
    Sheet big = sheetFromRecords("sample", def, {});
    // Cuts the header to one column to match the one-cell rows that follow.
    big.header = {"a"};
    // The header takes a row as well, so this many data rows is exactly one too many. Removing one
    // below brings the sheet to the limit.
    for (int i = 0; i < kWorkbookMaxRows; ++i) big.rows << QVector<Cell>{Cell::ofText("x")};
    data::Outcome w = writeWorkbook(path, big);
    EXPECT_FALSE(w.ok());
    EXPECT_TRUE(w.message.contains("16384")) << w.message.toStdString();
    big.rows.removeLast();
    QString path2 = dir.filePath("full.xls");
    EXPECT_TRUE(writeWorkbook(path2, big).ok()) << "16,384 rows with the header fit";
    EXPECT_EQ(rowsOf(reportstest::readWorkbook(path2)).size(), kWorkbookMaxRows);

    Sheet wide;
    // Runs up to and including the limit, which makes one column too many.
    for (int i = 0; i <= kWorkbookMaxColumns; ++i) wide.header << QStringLiteral("c%1").arg(i);
    w = writeWorkbook(path, wide);
    EXPECT_FALSE(w.ok());
    EXPECT_TRUE(w.message.contains("columns"));

    // a folder that cannot be written: the error, the old file intact
    reportstest::ReadOnlyFolder ro(dir.path());
    r.setText(col::name, "THIRD");
    w = writeWorkbook(path, sheetFromRecords("sample", def, {r}));
    // The outcome is kept in a variable and the folder released before the checks, so that the
    // file can be read back and the temporary folder removed whatever the result.
    const bool wrote = w.ok();
    ro.release();
    EXPECT_FALSE(wrote);
    EXPECT_TRUE(w.message.contains("top.xls")) << w.message.toStdString();
    // Three refused writes have gone to this path by now, for rows, columns and the folder, and
    // SECOND has outlived them all.
    EXPECT_EQ(rowsOf(reportstest::readWorkbook(path)).at(1).toArray().at(0).toObject()["v"].toString(), "SECOND");
}

TEST(Workbook, AWriteCutShortLeavesATemporaryFileTheNextStartRemoves)
{
    QTemporaryDir dir;
    const data::TableDef def = sampleDef();
    const QString path = dir.filePath("out.xls");
    // The fault strikes after the data is in the temporary file but before it takes its final
    // name, so a .tmp file exists and out.xls does not.
    data::armFaultPoint("workbook-written");
    EXPECT_THROW((void)writeWorkbook(path, sheetFromRecords("sample", def, {data::Record(&def)})), std::runtime_error);
    // Disarmed at once, so that later writes in the same process do not meet it.
    data::armFaultPoint({});
    EXPECT_EQ(QDir(dir.path()).entryList({"*.tmp"}, QDir::Files | QDir::Hidden).size(), 1);
    // The return value is the number of files removed, which has to match the one left behind.
    EXPECT_EQ(data::removeStaleTemporaries(dir.path()), 1);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}
