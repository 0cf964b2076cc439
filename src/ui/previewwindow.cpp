/*
 * Shows a print document page by page in a modal dialog, with a zoom list and an optional Print
 * button. Page changes, by button or key, go through showPage(), which limits the index and calls
 * refresh(); a change of zoom, or a resize under a zoom that follows the window, calls refresh()
 * directly. refresh() renders the current page anew at the size zoom() gives and updates the page
 * label and buttons. The document is shared and read only, and it must not be null.
 */
#include "ui/previewwindow.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/printerservice.h"

namespace ui {

namespace {
// The zoom list's entries that follow the window's size.
constexpr int kFitWidth = -1;
// Negative so that they cannot be mistaken for the percentages in the same list; zoom() and
// eventFilter() tell the two kinds apart by sign.
constexpr int kWholePage = -2;
}  // namespace

PreviewWindow::PreviewWindow(std::shared_ptr<const PrintDocument> doc, Interaction* interaction, QWidget* parent,
                             PrinterService* printers)
    : QDialog(parent), doc_(std::move(doc)), interaction_(interaction), printers_(printers)
{
    setObjectName(QStringLiteral("preview"));
    setWindowTitle(doc_->title());
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    setModal(true);

    auto* top = new QHBoxLayout;
    auto button = [&](const QString& caption, const char* name) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        // Push buttons in a dialog are otherwise auto-default, and Enter would press one of them.
        b->setAutoDefault(false);
        top->addWidget(b);
        return b;
    };
    QPushButton* first = button(QStringLiteral("|<"), "firstPage");
    prev_ = button(QStringLiteral("<"), "prevPage");
    next_ = button(QStringLiteral(">"), "nextPage");
    QPushButton* last = button(QStringLiteral(">|"), "lastPage");
    where_ = new QLabel(this);
    where_->setObjectName(QStringLiteral("pageOf"));
    top->addWidget(where_);
    zoomBox_ = new QComboBox(this);
    zoomBox_->setObjectName(QStringLiteral("zoom"));
    zoomBox_->addItem(QStringLiteral("Fit width"), kFitWidth);
    zoomBox_->addItem(QStringLiteral("Whole page"), kWholePage);
    for (int z : {50, 75, 100, 125, 150, 200}) zoomBox_->addItem(QStringLiteral("%1%").arg(z), z);
    zoomBox_->setCurrentIndex(0);
    top->addWidget(zoomBox_);
    top->addStretch();
    // Without an Interaction there is nobody to ask for a printer, so the button is left out.
    if (interaction_) {
        QPushButton* printButton = button(QStringLiteral("Print"), "printPreview");
        connect(printButton, &QPushButton::clicked, this, &PreviewWindow::print);
    }
    QPushButton* close = button(QStringLiteral("Close"), "closePreview");

    scroll_ = new QScrollArea(this);
    scroll_->setAlignment(Qt::AlignHCenter);
    scroll_->setBackgroundRole(QPalette::Dark);
    picture_ = new QLabel;
    // The label is made without a parent because the scroll area takes ownership of it here.
    scroll_->setWidget(picture_);
    scroll_->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(scroll_, 1);

    connect(first, &QPushButton::clicked, this, [this] { showPage(0); });
    connect(prev_, &QPushButton::clicked, this, [this] { showPage(page_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { showPage(page_ + 1); });
    connect(last, &QPushButton::clicked, this, [this] { showPage(doc_->pageCount() - 1); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Connected after the list is filled and the picture label exists: adding the first entry
    // already changes the index, and refresh() would run too early.
    connect(zoomBox_, &QComboBox::currentIndexChanged, this, [this] { refresh(); });

    const QSizeF pts = doc_->pageSizePoints();
    // Points become pixels at 96 per inch. A page of 612 x 792 points is 816 x 1056 pixels, so the
    // window asks for 876 x 1136 and is then held to 90 % of the free screen.
    QSize want(int(pts.width() * 96 / 72) + 60, int(pts.height() * 96 / 72) + 80);
    if (QScreen* s = QGuiApplication::primaryScreen()) want = want.boundedTo(s->availableSize() * 0.9);
    resize(want);
    refresh();
}

double PreviewWindow::zoom() const
{
    const int chosen = zoomBox_->currentData().toInt();
    if (chosen > 0) return chosen / 100.0;
    const QSizeF page = doc_->pageSizePoints() * 96.0 / 72.0;  // at 100 %
    // A page without an area would lead to a division by zero below.
    if (page.isEmpty()) return 1.0;
    // The room inside the scroll area, less a vertical scroll bar when the page
    // is taller than the room, so a page fitted to the width never scrolls sideways.
    const int frame = 2 * scroll_->frameWidth() + 2;
    const QSize room(qMax(50, scroll_->width() - frame), qMax(50, scroll_->height() - frame));
    const int bar = scroll_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_);
    if (chosen == kWholePage) return qMin(room.width() / page.width(), room.height() / page.height());
    // With a page of 816 x 1056, a room of 800 x 600 and a bar of 16, the first try is 0.98. The
    // page is then about 1035 high and needs the bar, so the result is 784 / 816 = 0.96. The whole
    // page would get 600 / 1056 = 0.57.
    double z = room.width() / page.width();
    if (page.height() * z > room.height()) z = (room.width() - bar) / page.width();
    return z;
}

void PreviewWindow::print()
{
    if (!interaction_) return;
    // Stands in when the caller passed no printer service, and lives until printing is done.
    PrinterService own;
    PrinterService& printers = printers_ ? *printers_ : own;
    if (!printers.choose(*interaction_, doc_->title())) return;
    if (const data::Outcome printed = doc_->print(printers.printer()); !printed.ok())
        interaction_->tell(
            windowTitle(),
            printed.message.isEmpty() ? QStringLiteral("The pages could not be printed.") : printed.message,
            Icon::Stop);
}

// The scroll area itself is watched, not its viewport. A scroll bar that comes or goes after a
// refresh resizes just the viewport, so the refresh does not set off another one.
bool PreviewWindow::eventFilter(QObject* watched, QEvent* e)
{
    // A zoom that follows the window's size follows the scroll area's.
    if (watched == scroll_ && e->type() == QEvent::Resize && zoomBox_->currentData().toInt() < 0) refresh();
    return QDialog::eventFilter(watched, e);
}

QImage PreviewWindow::pageImage(int index, double z) const
{
    const QSizeF pts = doc_->pageSizePoints();
    const double k = z * 96.0 / 72.0;  // points to screen pixels
    // At a zoom of 0.75 k is 1, and a page of 612 x 792 points gives an image of that many pixels.
    // At least one pixel each way keeps the image valid for the painter.
    QImage img(QSize(qMax(1, int(pts.width() * k)), qMax(1, int(pts.height() * k))), QImage::Format_RGB32);
    // The resolution grows with the zoom, so that sizes given in points match the scaled page. It
    // is set before the painter opens on the image.
    img.setDotsPerMeterX(int(z * 96 / 0.0254));
    img.setDotsPerMeterY(int(z * 96 / 0.0254));
    img.fill(Qt::white);
    // An index outside the document, such as page 0 of an empty one, leaves a blank white page.
    if (index >= 0 && index < doc_->pageCount()) {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        doc_->paintPage(index, p, k);
    }
    return img;
}

void PreviewWindow::showPage(int index)
{
    // Callers may pass one page too few or too many and stay on the first or last page. The inner
    // qMax keeps the upper bound at 0 for an empty document.
    page_ = qBound(0, index, qMax(0, doc_->pageCount() - 1));
    refresh();
}

void PreviewWindow::refresh()
{
    const int n = doc_->pageCount();
    picture_->setPixmap(QPixmap::fromImage(pageImage(page_, zoom())));
    // The scroll area does not resize its widget, so the label has to take the new picture's size
    // itself.
    picture_->adjustSize();
    // An empty document reads "Page 0 of 0", and both step buttons are then disabled.
    where_->setText(QStringLiteral("Page %1 of %2").arg(n ? page_ + 1 : 0).arg(n));
    prev_->setEnabled(page_ > 0);
    next_->setEnabled(page_ + 1 < n);
}

void PreviewWindow::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
        case Qt::Key_PageDown:
            showPage(page_ + 1);
            return;
        case Qt::Key_PageUp:
            showPage(page_ - 1);
            return;
        case Qt::Key_Home:
            showPage(0);
            return;
        case Qt::Key_End:
            showPage(doc_->pageCount() - 1);
            return;
        default:
            // Leaves the other keys to the dialog, among them Escape, which closes it.
            QDialog::keyPressEvent(e);
    }
}

}  // namespace ui
