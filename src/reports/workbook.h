#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include "data/fixed.h"
#include "data/outcome.h"
#include "data/record.h"
#include "data/tabledef.h"

namespace reports {

// One cell of a worksheet.
struct Cell {
    enum Kind { Blank, Text, Number, Date, Logical };
    Kind kind = Blank;
    QString text;
    data::Fixed number;
    QDate date;
    bool logical = false;

    static Cell blank() { return {}; }
    static Cell ofText(const QString& s);
    static Cell ofNumber(const data::Fixed& n);
    static Cell ofDate(const QDate& d);  // an invalid date is a blank cell
    static Cell ofLogical(bool b);
};

// How one column shows: its width comes from the larger of the header, this
// display width and the widest value (capped at kWorkbookMaxColumnWidth); its
// numbers show `decimals` decimals (each number its own when negative).
struct ColumnFormat {
    int width = 0;
    int decimals = -1;
};

struct Sheet {
    QString name;        // cut to 31 characters
    QStringList header;  // the first row
    QList<QVector<Cell>> rows;
    QVector<ColumnFormat> columns;  // per column; a column past the end takes the defaults
};

// The cells of stored rows: one column per field of `columns` (every field of
// the definition, in field order, when empty). Numbers keep their decimals,
// dates become date cells, empty dates and empty texts blank cells. Each
// column takes its field's display width and decimals.
Sheet sheetFromRecords(const QString& name, const data::TableDef& def, const QList<data::Record>& rows,
                       const QStringList& columns = {});

// The most rows and columns one sheet of the format holds (the header row counts).
constexpr int kWorkbookMaxRows = 16384;
constexpr int kWorkbookMaxColumns = 256;
constexpr int kWorkbookMaxText = 255;
constexpr int kWorkbookMaxColumnWidth = 50;  // characters

// The display width of a field in characters: dates 10, numbers their mask's
// length (digits, and the point when there are decimals), text its width.
int displayWidth(const data::FieldDef& field);

// Text in code page 1252 as the workbook stores it: "?" for a character the
// code page lacks, at most `maxLen` bytes.
QByteArray windows1252(const QString& s, int maxLen);

// Writes an Excel 5 workbook of one sheet at `path`: first under a temporary
// name in the same folder, then renamed over the target, so a failed write
// leaves an existing file whole. Fails with a message naming the file.
data::Outcome writeWorkbook(const QString& path, const Sheet& sheet);

// The BIFF5 "Book" stream alone (for tests of the records).
QByteArray bookStream(const Sheet& sheet);

}  // namespace reports
