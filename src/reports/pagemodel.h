#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>

class QFont;

namespace reports {

struct FontSpec {
    QString family = QStringLiteral("DejaVu Sans");
    double size = 9;  // points
    bool bold = false;
    bool italic = false;
    bool operator==(const FontSpec& o) const
    {
        return size == o.size && bold == o.bold && italic == o.italic && family == o.family;
    }
};

// One thing placed on a page; every measure in points (1/72 inch) from the page's top left.
struct PageItem {
    enum Kind { Text, Line, Box, Picture };
    Kind kind = Text;
    QRectF rect;   // a line goes from topLeft to bottomRight
    QString text;  // Text: what is printed; Picture: the file
    FontSpec font;
    int align = 0;     // Qt::Alignment of a text
    double pen = 0.5;  // Line and Box
};

struct Page {
    QList<PageItem> items;
    // The texts of the page as lines, top to bottom, each line's texts left to
    // right joined by one blank (texts whose tops agree share a line).
    QStringList lines() const;
};

// What a report prints, without a device.
struct PageModel {
    QString title;
    QSizeF size{612, 792};  // points
    QList<Page> pages;

    QStringList lines() const;  // every page's lines in order
};

// The width in points a text takes in a font. Injectable so pagination can be
// checked without fonts; the default measures with Qt's font metrics.
using TextMeasure = std::function<double(const QString&, const FontSpec&)>;
TextMeasure qtTextMeasure();
// A quick width no smaller than qtTextMeasure's: the characters' own advances
// summed, with room for what kerning may add. A text within it fits for sure.
TextMeasure qtTextBound();
// Every character `perCharOfSize` × the font size wide (tests).
TextMeasure fixedTextMeasure(double perCharOfSize = 0.5);
QFont qFontOf(const FontSpec& f);

}  // namespace reports
