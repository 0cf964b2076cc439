/*
 * Turns placed page items back into plain text lines and supplies the functions that measure text
 * width. The two Qt measures each own a cache of font metrics, shared by all copies of the
 * returned function, so a repeated text or character is measured once per font. The fixed measure
 * needs no fonts at all.
 */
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
    // Rounded integer keys let tops that differ by a tiny computing error meet: 100.001 and
    // 100.004 both give 10000, while 100.01 gives 10001. QMap iterates by ascending key, which
    // yields the order down the page.
    QMap<qint64, QList<const PageItem*>> rows;  // by top in hundredths of a point
    for (const PageItem& it : items)
        if (it.kind == PageItem::Text && !it.text.trimmed().isEmpty()) rows[std::llround(it.rect.top() * 100)] << &it;
    QStringList out;
    for (auto& line : rows) {
        std::stable_sort(line.begin(), line.end(),
                         [](const PageItem* a, const PageItem* b) { return a->rect.left() < b->rect.left(); });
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

namespace {

// Font metrics on a 72 dpi device, so one pixel is one point, kept per font
// with what was measured in it (a report repeats its texts and characters).
class PointMetrics {
public:
    struct Font {
        FontSpec wanted;
        QFontMetricsF metrics;
        QHash<QString, double> texts;
        QHash<char16_t, double> chars;
    };
    PointMetrics() : device_(1, 1, QImage::Format_RGB32)
    {
        // 72 dots per inch divided by 0.0254 metres is about 2835 dots per metre.
        device_.setDotsPerMeterX(2835);
        device_.setDotsPerMeterY(2835);
    }
    Font& of(const FontSpec& f)
    {
        for (Font& c : fonts_)
            if (c.wanted == f) return c;
        // A std::list never moves its elements, so the references handed out earlier stay valid
        // when another font is added.
        return fonts_.emplace_back(Font{f, QFontMetricsF(qFontOf(f), &device_), {}, {}});
    }

private:
    QImage device_;
    std::list<Font> fonts_;
};

}  // namespace

TextMeasure qtTextMeasure()
{
    auto metrics = std::make_shared<PointMetrics>();
    return [metrics](const QString& s, const FontSpec& f) {
        PointMetrics::Font& m = metrics->of(f);
        auto it = m.texts.constFind(s);
        return it != m.texts.constEnd() ? *it : *m.texts.insert(s, m.metrics.horizontalAdvance(s));
    };
}

TextMeasure qtTextBound()
{
    auto metrics = std::make_shared<PointMetrics>();
    return [metrics](const QString& s, const FontSpec& f) {
        PointMetrics::Font& m = metrics->of(f);
        // Summing cached single characters avoids measuring each new text as a whole. With a font
        // size of 10 and advances adding up to 50, the result is 50 * 1.02 + 1 = 52 points.
        double sum = 0;
        for (QChar c : s) {
            auto it = m.chars.constFind(c.unicode());
            sum += it != m.chars.constEnd() ? *it : *m.chars.insert(c.unicode(), m.metrics.horizontalAdvance(c));
        }
        // kerning seldom widens a text, and never by much
        return sum * 1.02 + f.size * 0.1;
    };
}

TextMeasure fixedTextMeasure(double perCharOfSize)
{
    // Four characters at size 10 with the factor 0.5 are 20 points wide.
    return [perCharOfSize](const QString& s, const FontSpec& f) { return s.size() * f.size * perCharOfSize; };
}

}  // namespace reports
