#include "reports/pagemodel.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QMap>
#include <algorithm>
#include <cmath>

namespace reports {

QStringList Page::lines() const
{
    QMap<qint64, QList<const PageItem*>> rows;  // by top in hundredths of a point
    for (const PageItem& it : items)
        if (it.kind == PageItem::Text && !it.text.trimmed().isEmpty()) rows[std::llround(it.rect.top() * 100)] << &it;
    QStringList out;
    for (auto& line : rows) {
        std::stable_sort(line.begin(), line.end(), [](const PageItem* a, const PageItem* b) { return a->rect.left() < b->rect.left(); });
        QStringList parts;
        for (const PageItem* it : line) parts << it->text.trimmed();
        out << parts.join(QLatin1Char(' '));
    }
    return out;
}

QStringList PageModel::lines() const
{
    QStringList out;
    for (const Page& p : pages) out << p.lines();
    return out;
}

QFont qFontOf(const FontSpec& f)
{
    QFont q(f.family);
    q.setPointSizeF(f.size);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    return q;
}

TextMeasure qtTextMeasure()
{
    return [](const QString& s, const FontSpec& f) {
        // measured on a 72 dpi device, so one pixel is one point
        static QImage device = [] {
            QImage img(1, 1, QImage::Format_RGB32);
            img.setDotsPerMeterX(2835);
            img.setDotsPerMeterY(2835);
            return img;
        }();
        return QFontMetricsF(qFontOf(f), &device).horizontalAdvance(s);
    };
}

TextMeasure fixedTextMeasure(double perCharOfSize)
{
    return [perCharOfSize](const QString& s, const FontSpec& f) { return s.size() * f.size * perCharOfSize; };
}

}  // namespace reports
