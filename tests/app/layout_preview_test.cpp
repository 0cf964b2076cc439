// The preview window on a 1024x768 display: fitted zooms and its own Print.
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include "support/screenfixture.h"
#include "ui/previewwindow.h"

using namespace testsupport;

namespace {

// Pages of a given size, each with its number written on it.
class NumberedPages : public ui::PrintDocument {
public:
    // The size is in points, so 612 by 792 gives an upright page and 792 by 612 a landscape one.
    NumberedPages(QSizeF size, int pages) : size_(size), pages_(pages) {}
    QString title() const override { return QStringLiteral("Numbered"); }
    int pageCount() const override { return pages_; }
    QSizeF pageSizePoints() const override { return size_; }
    // Everything is laid out in points and multiplied by k. With k = 2 the 14-point text becomes
    // 28 pixels high and its baseline starts at (144, 144).
    void paintPage(int index, QPainter& p, double k) const override
    {
        QFont f(QStringLiteral("DejaVu Sans"));
        // A pixel size must be above zero, so a tiny scale is held at 1: k = 0.05 gives int(0.7) =
        // 0, which becomes 1.
        f.setPixelSize(qMax(1, int(14 * k)));
        p.setFont(f);
        p.drawText(QPointF(72 * k, 72 * k), QStringLiteral("PAGE NUMBER %1").arg(index + 1));
    }

private:
    QSizeF size_;
    int pages_;
};

// Picks a zoom by its visible text, as a user would. An unknown text gives index -1 and fails
// here, but the assertion leaves only this helper and the calling test runs on.
void choose(ui::PreviewWindow& w, const QString& zoom)
{
    auto* box = w.findChild<QComboBox*>("zoom");
    ASSERT_NE(box, nullptr);
    const int i = box->findText(zoom);
    ASSERT_GE(i, 0) << zoom.toStdString();
    box->setCurrentIndex(i);
    settle();
}

TEST(PreviewWindow, ALandscapePageFitsTheDisplaysWidthAndAWholePageFitsTheWindow)
{
    ScriptedInteraction ia;
    ui::PreviewWindow w(std::make_shared<NumberedPages>(QSizeF(792, 612), 2), &ia);
    w.show();
    settle();
    const QRect display = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(display.contains(w.frameGeometry()));
    auto* scroll = w.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    auto* page = qobject_cast<QLabel*>(scroll->widget());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(w.findChild<QComboBox*>("zoom")->currentText(), "Fit width") << "the first zoom";
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0) << "fit width scrolls sideways";
    // No sideways scrolling alone would also hold for a page far too small. This sets the lower
    // bound: in a viewport 900 wide the page must be wider than 860.
    EXPECT_GT(page->width(), scroll->viewport()->width() - 40) << "the page fills the width";

    choose(w, "Whole page");
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);

    choose(w, "200%");
    EXPECT_GT(scroll->horizontalScrollBar()->maximum(), 0) << "a fixed zoom keeps its size";
    // Fitting has to be chosen again before the resize, because the fixed 200% would not follow
    // the narrower window.
    choose(w, "Fit width");
    w.resize(w.width() - 120, w.height());
    settle();
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0) << "fit width follows the window";
}

TEST(PreviewWindow, PrintUsesThePrinterChosenForTheSession)
{
    QTemporaryDir dir;
    ScriptedInteraction ia;
    ui::PrinterService printers;
    const QString pdf = dir.path() + "/session.pdf";
    // The PDF output is set on the service's own printer and nowhere else, so the file shows that
    // print() used that printer.
    printers.printer().setOutputFormat(QPrinter::PdfFormat);
    printers.printer().setOutputFileName(pdf);
    ia.answerPrinter(true);  // the dialog left as it was
    ui::PreviewWindow w(std::make_shared<NumberedPages>(QSizeF(612, 792), 1), &ia, nullptr, &printers);
    w.show();
    settle();
    w.print();
    EXPECT_TRUE(QFile::exists(pdf));
}

TEST(PreviewWindow, PrintSendsEveryPageThroughThePrinterDialog)
{
    QTemporaryDir dir;
    ScriptedInteraction ia;
    const QString pdf = dir.path() + "/shown.pdf";
    ia.answerPrinterToPdf(pdf);
    // The two answers are taken in order: the first click prints to the PDF, the second meets a
    // cancelled dialog.
    ia.answerPrinter(false);  // then cancelled: nothing more
    ui::PreviewWindow w(std::make_shared<NumberedPages>(QSizeF(612, 792), 2), &ia);
    w.show();
    settle();
    auto* print = w.findChild<QPushButton*>("printPreview");
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->text(), "Print");
    click(print);
    settle();
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess text;
    // The final "-" sends the text to standard output, where it is read back. The tool must be
    // installed, as a failed start makes the wait below return false and fails the test.
    text.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(out.contains("PAGE NUMBER 1")) << out.toStdString();
    EXPECT_TRUE(out.contains("PAGE NUMBER 2")) << out.toStdString();
    click(print);
    settle();
    EXPECT_EQ(ia.callsOf("printer").size(), 2);
    // Neither the finished print nor the cancelled one may bring up a message.
    EXPECT_TRUE(ia.messageTexts().isEmpty());
    EXPECT_TRUE(w.isVisible()) << "the preview stays open after printing";
}

}  // namespace
