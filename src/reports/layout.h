#pragma once

#include <QList>
#include <QMarginsF>
#include <QString>
#include <optional>

#include "data/outcome.h"
#include "reports/expr.h"
#include "reports/pagemodel.h"

namespace reports {

// A layout file (JSON in the data folder, "<name>.json"): a banded report,
// a label sheet or a one-record form. Sizes in points.
struct LayoutItem {
    enum Kind { Text, Line, Box, Picture };
    Kind kind = Text;
    QRectF rect;  // Line: from topLeft to bottomRight
    Expr value;   // Text, Picture
    FontSpec font;
    int align = 0;  // Qt::Alignment
    double pen = 0.5;
    QString format;          // "", "money", "time" (the no-time value prints "NT")
    Expr when;               // printed only when true (no condition: always)
    bool blankZero = false;  // a zero number prints nothing
    bool wrap = false;       // a text breaks into lines within its rect
};

struct Band {
    bool present = false;
    double height = 0;
    QList<LayoutItem> items;
    Expr when;  // printed only when true (no condition: always)
};

struct Group {
    Expr by;
    Band header;
    Band footer;
    bool newPage = false;      // each group starts a page
    bool repeatHeader = true;  // a group running onto a new page shows its header there again
};

struct LabelSheet {
    int columns = 3;
    int rows = 10;
    double left = 0, top = 0;  // the first label's top left
    double hpitch = 0, vpitch = 0;
};

struct FormSheet {
    int perPage = 1;
    double top = 0;
    double pitch = 0;
};

struct Layout {
    enum Kind { Report, Labels, Form };
    QString name;
    QString table;  // whose fields the layout reads
    Kind kind = Report;
    QString title;
    QSizeF pageSize{612, 792};
    QMarginsF margins{36, 36, 36, 36};
    FontSpec font;
    Band titleBand, pageHeader, detail, pageFooter, summary;
    QList<Group> groups;
    LabelSheet labels;
    FormSheet form;
};

// The folder the layouts of a data folder are in.
QString layoutFolder(const QString& dataFolder);

// Reads and checks a layout. `rows` gives the fields of the rows it prints;
// without it the table the layout names must be a known table. A layout that
// does not load fails with a message naming the file and what is wrong.
data::Result<Layout> loadLayout(const QString& dataFolder, const QString& name, const data::TableDef* rows = nullptr);
data::Result<Layout> parseLayout(const QByteArray& json, const QString& name, const data::TableDef* rows = nullptr);

}  // namespace reports
