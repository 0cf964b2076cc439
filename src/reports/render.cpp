/*
 * Draws a page model onto a Qt paged device, with writePdf() setting up a PDF writer as one such
 * device. renderPages() fixes the page size, works out the scale from points to device units and
 * calls paintPage() for each page. Positions and pen widths are multiplied by that scale, while
 * fonts keep their point size and are resolved by the device.
 */
#include "reports/render.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <list>

namespace reports {

// The pen and font are set as items need them and are not restored, so a caller that goes on
// painting must set its own.
void paintPage(QPainter& p, const Page& page, double k, const QString& pictureFolder)
{
    struct Font {
        FontSpec wanted;
        QFont font;
        QFontMetricsF metrics;
        QHash<QString, double> widths;  // of right-aligned and centred texts, which repeat
    };
    std::list<Font> fonts;  // the few fonts of a page, kept in place
    // `current` and `textPen` remember what the painter already holds, so runs of texts in one
    // font skip setting it again. Both start unset, which makes the first text set font and pen
    // whatever the caller left there.
    Font* current = nullptr;
    bool textPen = false;  // the pen is the text's black hairline
    auto scaled = [k](const QRectF& r) { return QRectF(r.left() * k, r.top() * k, r.width() * k, r.height() * k); };
    for (const PageItem& it : page.items) {
        switch (it.kind) {
            case PageItem::Text: {
                // drawn at its baseline: the text was fitted to its box when the page was made
                if (!current || !(current->wanted == it.font)) {
                    current = nullptr;
                    for (Font& f : fonts)
                        if (f.wanted == it.font) current = &f;
                    if (!current) {
                        const QFont font = qFontOf(it.font);
                        // Metrics made for the target device give widths in device units, the same
                        // units as the scaled boxes.
                        fonts.push_back({it.font, font, QFontMetricsF(font, p.device()), {}});
                        current = &fonts.back();
                    }
                    p.setFont(current->font);
                }
                Font* f = current;
                if (!textPen) {
                    p.setPen(Qt::black);
                    textPen = true;
                }
                const QRectF r = scaled(it.rect);
                double x = r.left();
                // Left is the default and needs no width. For a box from 100 to 300 and a text 50
                // wide, right alignment starts at 250 and centring at 175.
                if (it.align & (Qt::AlignRight | Qt::AlignHCenter)) {
                    auto known = f->widths.constFind(it.text);
                    const double w = known != f->widths.constEnd()
                                         ? *known
                                         : *f->widths.insert(it.text, f->metrics.horizontalAdvance(it.text));
                    x = (it.align & Qt::AlignRight) ? r.right() - w : r.left() + (r.width() - w) / 2;
                }
                // drawText() takes the baseline, so the ascent is added to put the top of the text
                // at the top of its box.
                p.drawText(QPointF(x, r.top() + f->metrics.ascent()), it.text);
                break;
            }
            case PageItem::Line:
                // The pen is about to change, so the next text must set its own again. Boxes do
                // the same.
                textPen = false;
                // The minimum of 0.1 point keeps a pen of 0 from becoming Qt's cosmetic one-pixel
                // pen. At 600 dpi the scale is 8.33, so a 0.5 point pen is about 4.2 units wide.
                p.setPen(QPen(Qt::black, qMax(0.1, it.pen) * k));
                p.drawLine(QPointF(it.rect.left() * k, it.rect.top() * k),
                           QPointF(it.rect.right() * k, it.rect.bottom() * k));
                break;
            case PageItem::Box:
                textPen = false;
                p.setPen(QPen(Qt::black, qMax(0.1, it.pen) * k));
                p.setBrush(Qt::NoBrush);
                p.drawRect(scaled(it.rect));
                break;
            case PageItem::Picture: {
                QString file = it.text;
                // An absolute path is used as it stands, and a relative one is looked up in the
                // picture folder when one is given.
                if (QFileInfo(file).isRelative() && !pictureFolder.isEmpty()) file = QDir(pictureFolder).filePath(file);
                QImage img(file);
                if (img.isNull()) break;  // a picture that is not there prints nothing
                const QRectF box = scaled(it.rect);
                // The picture keeps its proportions and sits at the top left of its box: 400 by
                // 200 in a box of 100 by 100 is drawn 100 by 50. Small pictures are enlarged the
                // same way.
                const QSizeF fitted = QSizeF(img.size()).scaled(box.size(), Qt::KeepAspectRatio);
                p.drawImage(QRectF(box.topLeft(), fitted), img);
                break;
            }
        }
    }
}

data::Outcome renderPages(QPagedPaintDevice& device, const PageModel& model, const QString& pictureFolder)
{
    // Set before the painter begins, so that the first page already has the model's size. The
    // margins are zero because item positions count from the edge of the paper.
    device.setPageLayout(
        QPageLayout(QPageSize(model.size, QPageSize::Point), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter p;
    if (!p.begin(&device))
        return data::Outcome::failed(
            QStringLiteral("The report \"%1\" could not be printed: the printer refused it.").arg(model.title));
    const double k = device.logicalDpiX() / 72.0;
    for (int i = 0; i < model.pages.size(); ++i) {
        // begin() already provides the first page, so a new one is requested just between pages.
        // If that fails at i = 2, the message names page 3.
        if (i > 0 && !device.newPage()) {
            p.end();
            return data::Outcome::failed(
                QStringLiteral("The report \"%1\" could not be printed: the printer stopped at page %2.")
                    .arg(model.title)
                    .arg(i + 1));
        }
        paintPage(p, model.pages.at(i), k, pictureFolder);
    }
    // Ending the painter finishes the output, so a failure here also fails the job.
    if (!p.end())
        return data::Outcome::failed(QStringLiteral("The report \"%1\" could not be printed.").arg(model.title));
    return {};
}

data::Outcome writePdf(const QString& path, const PageModel& model, const QString& pictureFolder)
{
    QPdfWriter w(path);
    // renderPages() reads the resolution back as its scale, so it has to be set before that call:
    // 600 / 72 is 8.33 units per point.
    w.setResolution(600);
    w.setTitle(model.title);
    w.setCreator(QStringLiteral("RodeoDesk"));
    return renderPages(w, model, pictureFolder);
}

}  // namespace reports
