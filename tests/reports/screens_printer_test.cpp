/*
 * Prints three one-page jobs in one session to see what carries over between them. The first
 * answer directs the printer to a PDF file, and the later jobs rely on that choice, so their order
 * matters. The file is read back for its text and page size after each job.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include "readback.h"
#include "reports/screens/output.h"
#include "support/screenfixture.h"
#include "ui/printerservice.h"

using namespace testsupport;

namespace {

// Sizes are in points, so 612 by 792 is a portrait Letter page and the text box starts one inch in
// from the top left.
reports::PageModel onePage(const QString& text, QSizeF size)
{
    reports::PageModel m;
    m.title = text;
    m.size = size;
    reports::PageItem t;
    t.rect = QRectF(72, 72, 300, 20);
    t.text = text;
    m.pages << reports::Page{{t}};
    return m;
}

// The first page's size in points, as pdfinfo reads it.
QSizeF pageSize(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(30000);
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"))
                       .match(QString::fromUtf8(p.readAllStandardOutput()));
    // Rounding lets whole sizes compare equal. Without a match the invalid QSizeF() comes back,
    // which equals no real page size, so a missing file or tool fails the test.
    return m.hasMatch() ? QSizeF(qRound(m.captured(1).toDouble()), qRound(m.captured(2).toDouble())) : QSizeF();
}

class PrinterSession : public ::testing::Test, public ScreenDesk {};

}  // namespace

TEST_F(PrinterSession, TheChosenPrinterStaysForTheSessionWhileEachJobSetsItsOwnPage)
{
    const QString pdf = QDir(path()).filePath("session.pdf");
    ia.answerPrinterToPdf(pdf);
    ASSERT_TRUE(reports::printPages(ctx, onePage("FIRST JOB", {612, 792})));
    EXPECT_EQ(pageSize(pdf), QSizeF(612, 792));

    // The dialog shows again and is left as it was: the same printer takes the job.
    ia.answerPrinter(true);
    // No path is given this time; the swapped page size shows that the printer is kept but the
    // page is not.
    ASSERT_TRUE(reports::printPages(ctx, onePage("SECOND JOB", {792, 612})));
    EXPECT_EQ(ia.callsOf("printer").size(), 2);
    EXPECT_TRUE(reportstest::pdfText(pdf).contains("SECOND JOB"));
    EXPECT_EQ(pageSize(pdf), QSizeF(792, 612)) << "the layout's own page, not the last job's";
    EXPECT_EQ(printers.printer().docName(), "SECOND JOB");

    // Cancelled: nothing printed, the printer kept.
    ia.answerPrinter(false);
    EXPECT_FALSE(reports::printPages(ctx, onePage("THIRD JOB", {612, 792})));
    EXPECT_TRUE(reportstest::pdfText(pdf).contains("SECOND JOB"));
    EXPECT_EQ(printers.printer().outputFileName(), pdf);
}
