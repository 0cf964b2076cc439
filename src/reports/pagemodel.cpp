#include "reports/pagemodel.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QMap>
#include <algorithm>
#include <cmath>
#include <list>
#include <memory>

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
    // measured on a 72 dpi device, so one pixel is one point; metrics kept per font
    auto device = std::make_shared<QImage>(1, 1, QImage::Format_RGB32);
    device->setDotsPerMeterX(2835);
    device->setDotsPerMeterY(2835);
    struct Measured {
        FontSpec font;
        QFontMetricsF metrics;
        QHash<QString, double> widths;  // a report repeats its texts
    };
    auto cache = std::make_shared<std::list<Measured>>();
    return [device, cache](const QString& s, const FontSpec& f) {
        Measured* m = nullptr;
        for (Measured& c : *cache)
            if (c.font == f) m = &c;
        if (!m) m = &cache->emplace_back(Measured{f, QFontMetricsF(qFontOf(f), device.get()), {}});
        auto it = m->widths.constFind(s);
        if (it != m->widths.constEnd()) return *it;
        const double w = m->metrics.horizontalAdvance(s);
        m->widths.insert(s, w);
        return w;
    };
}

TextMeasure qtTextBound()
{
    auto device = std::make_shared<QImage>(1, 1, QImage::Format_RGB32);
    device->setDotsPerMeterX(2835);
    device->setDotsPerMeterY(2835);
    struct Advances {
        FontSpec font;
        QFontMetricsF metrics;
        QHash<char16_t, double> of;
    };
    auto cache = std::make_shared<std::list<Advances>>();
    return [device, cache](const QString& s, const FontSpec& f) {
        Advances* a = nullptr;
        for (Advances& c : *cache)
            if (c.font == f) a = &c;
        if (!a) a = &cache->emplace_back(Advances{f, QFontMetricsF(qFontOf(f), device.get()), {}});
        double sum = 0;
        for (QChar c : s) {
            auto it = a->of.constFind(c.unicode());
            sum += it != a->of.constEnd() ? *it : *a->of.insert(c.unicode(), a->metrics.horizontalAdvance(c));
        }
        // kerning seldom widens a text, and never by much
        return sum * 1.02 + f.size * 0.1;
    };
}

TextMeasure fixedTextMeasure(double perCharOfSize)
{
    return [perCharOfSize](const QString& s, const FontSpec& f) { return s.size() * f.size * perCharOfSize; };
}

}  // namespace reports
