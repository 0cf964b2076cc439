/*
 * Checks the two ways report data leaves the program: rows exported to a workbook, and a layout
 * rendered to pages for preview or printer. Each export takes one queued file answer, writes the
 * rows and then reports through timed messages, error messages and the gctable variable, which the
 * tests read back together with the file itself. The page test writes its own layout into the
 * layout folder first, then sends one request to both preview and printer and compares the text.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>

#include "data/appvars.h"
#include "data/names.h"
#include "data/table.h"
#include "readback.h"
#include "reports/layout.h"
#include "reports/screens/output.h"
#include "support/screenfixture.h"

using namespace testsupport;

namespace {

class ReportOutput : public ::testing::Test, public ScreenDesk {
protected:
    ReportOutput()
    {
        for (const char* name : {"ABLE, AL", "BOND, BO"}) add("rider", {{"fullname", name}, {"grade", "10"}});
        // Sorting by fullname puts "ABLE, AL" first, which the checks through firstName() depend
        // on.
        rows = data::Table(db, tbl::rider).select({}, {}, "fullname");
    }

    bool exportTo(const QString& path, const ui::ExportOptions& o = {})
    {
        // The answer has to be queued before exportRows asks for a file, and each call queues
        // exactly one.
        ia.answerOpenFile({ui::FileAnswer::Chosen, path});
        return reports::exportRows(ctx, "rider", *data::findTable(tbl::rider), rows,
                                   {fields::rider::fullname, fields::rider::grade}, o);
    }
    // Reads row 1, cell 0 of the first sheet: row 0 holds the headings, and fullname is the first
    // field that exportTo() passes.
    QString firstName(const QString& path)
    {
        return reportstest::readWorkbook(path)["sheets"]
            .toArray()
            .at(0)
            .toObject()["rows"]
            .toArray()
            .at(1)
            .toArray()
            .at(0)
            .toObject()["v"]
            .toString();
    }
    // Returns void because ASSERT_TRUE needs that. A failed open leaves this helper alone, and the
    // calling test carries on to its next line.
    void writeLayout(const char* name, const QByteArray& json)
    {
        QFile f(QDir(reports::layoutFolder(path())).filePath(QStringLiteral("%1.json").arg(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(json);
    }

    QList<data::Record> rows;
};

}  // namespace

TEST_F(ReportOutput, SpreadsheetGoesToTheChosenPathAndSaysSoAfterwards)
{
    ASSERT_TRUE(QDir(path()).mkpath("My Reports"));
    const QString target = path() + "/My Reports/top.xls";
    ASSERT_TRUE(exportTo(target));
    const auto dialog = ia.callsOf("openFile").value(0).file;
    EXPECT_EQ(dialog.title, "Select or Create");
    EXPECT_EQ(dialog.okText, "Select");
    EXPECT_EQ(dialog.caption, "Excel Files");
    EXPECT_EQ(dialog.extension, "XLS");
    EXPECT_TRUE(dialog.offerNew);
    // The path is kept in quotes, here around a folder name that contains a space.
    EXPECT_EQ(state.str(vars::gctable), "\"" + target + "\"");
    EXPECT_EQ(ia.timedTexts(), QStringList{" File \"" + target + "\" has been generated!"});
    EXPECT_EQ(ia.callsOf("timed").value(0).seconds, 0) << "the message stays until the next one or a key";
    EXPECT_EQ(firstName(target), "ABLE, AL");

    // "Untitled" in a folder name is just a name
    ASSERT_TRUE(QDir(path()).mkpath("Untitled"));
    EXPECT_TRUE(exportTo(path() + "/Untitled/a.xls"));
    EXPECT_TRUE(QFile::exists(path() + "/Untitled/a.xls"));
}

TEST_F(ReportOutput, NewOrCancelWritesNothing)
{
    for (auto kind : {ui::FileAnswer::New, ui::FileAnswer::Cancelled}) {
        // A path comes with both answers, so it is the kind of answer that stops the export, not a
        // missing name.
        ia.answerOpenFile({kind, path() + "/Untitled.xls"});
        EXPECT_FALSE(reports::exportRows(ctx, "rider", *data::findTable(tbl::rider), rows));
    }
    EXPECT_TRUE(ia.timedTexts().isEmpty());
    EXPECT_TRUE(ia.messageTexts().isEmpty());
    EXPECT_FALSE(QFile::exists(path() + "/Untitled.xls"));
}

TEST_F(ReportOutput, AFailedWriteShowsOnlyItsErrorAndKeepsTheOldFile)
{
    // The target gets a folder of its own, so making it read-only leaves the rest of path()
    // writable.
    ASSERT_TRUE(QDir(path()).mkpath("out"));
    const QString target = path() + "/out/top.xls";
    ASSERT_TRUE(exportTo(target));
    ia.clearCalls();
    // The second export would start with "BOND, BO". Finding "ABLE, AL" in the file afterwards
    // therefore proves that the first workbook survived.
    rows.removeFirst();
    {
        // The block ends the life of the read-only guard before the old workbook is read back.
        reportstest::ReadOnlyFolder ro(path() + "/out");
        ia.answerMessage(ui::Button::Ok, "top.xls");
        EXPECT_FALSE(exportTo(target));
    }
    EXPECT_TRUE(ia.timedTexts().isEmpty());
    ASSERT_EQ(ia.messageTexts().size(), 1);
    EXPECT_TRUE(ia.messageTexts().first().contains("top.xls"));
    EXPECT_EQ(firstName(target), "ABLE, AL");
}

TEST_F(ReportOutput, ScoresByRodeoModeUnderscoresTheFileNameOnly)
{
    ASSERT_TRUE(QDir(path()).mkpath("My Reports"));
    ui::ExportOptions o;
    o.underscoreFileName = true;
    // "top 1.xls" becomes "top_1.xls" while the folder "My Reports" keeps its space. gctable
    // receives the changed name, and this mode shows no message after the write.
    ASSERT_TRUE(exportTo(path() + "/My Reports/top 1.xls", o));
    EXPECT_TRUE(QFile::exists(path() + "/My Reports/top_1.xls"));
    EXPECT_FALSE(QFile::exists(path() + "/My Reports/top 1.xls"));
    EXPECT_EQ(state.str(vars::gctable), "\"" + path() + "/My Reports/top_1.xls\"");
    EXPECT_TRUE(ia.timedTexts().isEmpty());

    const ui::ExportOptions j = ui::judgeSheetExport();
    ASSERT_TRUE(exportTo(path() + "/j.xls", j));
    EXPECT_EQ(ia.callsOf("openFile").last().file.okText, "Browse");
    EXPECT_EQ(ia.callsOf("openFile").last().file.title, "Browse or Create");
}

TEST_F(ReportOutput, PrinterAndPreviewShowTheSamePages)
{
    data::Table sys(db, tbl::sysinfo);
    ASSERT_TRUE(sys.first());
    data::Record s = *sys.first();
    // The page header of the layout below prints this field, so it needs a known text.
    s.setText(fields::sysinfo::regname, "STATE HS RODEO ASSN");
    ASSERT_TRUE(sys.update(s));
    // The header item names its table ("sysinfo.regname") because the report's own table is rider;
    // the detail fields need no prefix. Grade starts at x 200, where the 200 wide name ends, and
    // both land on one line such as "ABLE, AL 10".
    writeLayout("names", R"J({"table": "rider", "caption": "Names",
        "pageHeader": {"height": 20, "items": [{"text": "sysinfo.regname", "w": 300}]},
        "detail": {"height": 14, "items": [{"text": "fullname", "w": 200}, {"text": "grade", "x": 200, "w": 40}]}})J");
    reports::ReportRequest r;
    r.layout = "names";
    r.rows = rows;
    ASSERT_TRUE(reports::previewReport(ctx, r));
    ASSERT_EQ(ia.previews().size(), 1);
    auto doc = std::dynamic_pointer_cast<const reports::PageDocument>(ia.previews().first());
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->title(), "Names");
    const QStringList lines = doc->model().lines();
    EXPECT_EQ(lines, (QStringList{"STATE HS RODEO ASSN", "ABLE, AL 10", "BOND, BO 10"}));

    const QString pdf = path() + "/printed.pdf";
    ia.answerPrinterToPdf(pdf);
    ASSERT_TRUE(reports::printReport(ctx, r));
    const QString text = reportstest::pdfText(pdf);
    // Only the first and last word of each line are looked up, for example "ABLE," and "10", so
    // the gaps between items in the PDF text do not matter.
    for (const QString& l : lines) {
        const QStringList words = l.split(' ', Qt::SkipEmptyParts);
        EXPECT_TRUE(text.contains(words.first())) << l.toStdString() << "\n" << text.toStdString();
        EXPECT_TRUE(text.contains(words.last())) << l.toStdString();
    }

    // a cancelled printer dialog prints nothing; a missing layout says so
    ia.answerPrinter(false);
    EXPECT_FALSE(reports::printReport(ctx, r));
    r.layout = "gone";
    ia.answerMessage(ui::Button::Ok);
    EXPECT_FALSE(reports::previewReport(ctx, r));
    // One message after both calls means the cancelled print added none; it belongs to the missing
    // layout.
    ASSERT_EQ(ia.messageTexts().size(), 1);
    EXPECT_TRUE(ia.messageTexts().first().contains("\"gone\" is missing"));
}
