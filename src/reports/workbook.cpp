// libgsf's headers come first: glib uses "signals" as a member name.
#include "reports/workbook.h"

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-utils.h>

#include <QDir>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "data/faultpoint.h"
#include "data/tempfile.h"

namespace reports {

// Only a zero-length text becomes blank; a text of spaces stays a Text cell and is written as a
// label.
Cell Cell::ofText(const QString& s)
{
    Cell c;
    if (s.isEmpty()) return c;
    c.kind = Text;
    c.text = s;
    return c;
}

Cell Cell::ofNumber(const data::Fixed& n)
{
    Cell c;
    c.kind = Number;
    c.number = n;
    return c;
}

Cell Cell::ofDate(const QDate& d)
{
    Cell c;
    // QDate::daysTo gives 0 for an invalid date, so without this test an empty date would be
    // written as serial 0.
    if (!d.isValid()) return c;
    c.kind = Date;
    c.date = d;
    return c;
}

Cell Cell::ofLogical(bool b)
{
    Cell c;
    c.kind = Logical;
    c.logical = b;
    return c;
}

// Resolves each column name to its field once and walks every row with that list, so header,
// formats and cells keep the same order and count. The field pointers come from `def` and are used
// only during this call.
Sheet sheetFromRecords(const QString& name, const data::TableDef& def, const QList<data::Record>& rows,
                       const QStringList& columns)
{
    Sheet sheet;
    sheet.name = name;
    sheet.header = columns.isEmpty() ? def.fieldNames() : columns;
    QList<const data::FieldDef*> fields;
    for (const QString& c : sheet.header) {
        const data::FieldDef* f = def.field(c);
        fields << f;
        ColumnFormat format;
        // A name without a field keeps its header text and the default format. Its cells are blank
        // in the loop below, so the columns after it do not shift.
        if (f) {
            format.width = displayWidth(*f);
            // The floor of 0 matters because a negative value in ColumnFormat means that each
            // number shows its own decimals.
            if (f->kind == data::FieldKind::Number || f->kind == data::FieldKind::Real)
                format.decimals = qMax(f->decimals, 0);
        }
        sheet.columns << format;
    }
    for (const data::Record& r : rows) {
        QVector<Cell> line;
        line.reserve(fields.size());
        for (const data::FieldDef* f : fields) {
            if (!f) {
                line << Cell::blank();
                continue;
            }
            switch (f->kind) {
                case data::FieldKind::Text:
                case data::FieldKind::Memo:
                    line << Cell::ofText(r.text(f->name));
                    break;
                case data::FieldKind::Number:
                    line << Cell::ofNumber(r.fixed(f->name));
                    break;
                case data::FieldKind::Real:
                    // A real value passes through fixed notation, which has no exponent, and is
                    // rounded to the field's decimals: 2.5 in a field with 2 decimals is parsed
                    // from "2.50".
                    line << Cell::ofNumber(data::Fixed::parse(
                        QString::number(r.realValue(f->name), 'f', qMax(f->decimals, 0)), qMax(f->decimals, 0)));
                    break;
                case data::FieldKind::Date:
                    line << Cell::ofDate(r.date(f->name));
                    break;
                case data::FieldKind::Logical:
                    line << Cell::ofLogical(r.logical(f->name));
                    break;
            }
        }
        sheet.rows << line;
    }
    return sheet;
}

int displayWidth(const data::FieldDef& field)
{
    switch (field.kind) {
        case data::FieldKind::Date:
            return 10;
        case data::FieldKind::Number:
        case data::FieldKind::Real:
            // The field's width leaves out the point, so width 8 with 2 decimals gives 9 and width
            // 8 without decimals gives 8.
            return field.width + (field.decimals > 0 ? 1 : 0);
        case data::FieldKind::Logical:
            return 5;  // TRUE, FALSE
        case data::FieldKind::Text:
        case data::FieldKind::Memo:
            return field.width;
    }
    // For a kind the switch does not name. A width of 0 leaves the column to its header and its
    // values.
    return 0;
}

namespace {

// Code page 1252 from 0x80 to 0x9F; 0 where it has no character.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Below 0x80 and from 0xA0 to 0xFF the code point is the byte itself. The rest is looked up in the
// table, where the index added to 0x80 is the byte: 0x20AC at index 0 gives 0x80. A code point
// from 0x80 to 0x9F is not in the table and becomes "?".
char cp1252Byte(char32_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
    if (u > 0xFFFF) return '?';
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] != 0 && kCp1252High[i] == u) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

// Works on whole code points rather than UTF-16 units, so a character outside the basic plane
// becomes one "?" and not two. Each code point yields one byte, which lets the byte limit cut
// between any two characters.
QByteArray windows1252(const QString& s, int maxLen)
{
    QByteArray out;
    out.reserve(qMin(static_cast<int>(s.size()), maxLen));
    for (char32_t u : s.toUcs4()) {
        if (out.size() >= maxLen) break;
        out.append(cp1252Byte(u));
    }
    return out;
}

namespace {

// BIFF5 record writer.
class Biff {
public:
    // Frames a body with its type and its length, two bytes each. The length has only 16 bits, so
    // a body must stay below 64 KB; the longest cell record here is a label of 6 + 2 + 255 = 263
    // bytes.
    void record(quint16 type, const QByteArray& body)
    {
        put16(out_, type);
        put16(out_, static_cast<quint16>(body.size()));
        out_.append(body);
    }
    int size() const { return out_.size(); }
    // Gives write access so that bookStream can patch an offset into a record already appended.
    QByteArray& bytes() { return out_; }

    // The file is little-endian whatever the host is, so numbers are converted here and not copied
    // from memory as they stand.
    static void put16(QByteArray& b, quint16 v)
    {
        char c[2];
        qToLittleEndian(v, c);
        b.append(c, 2);
    }
    static void put32(QByteArray& b, quint32 v)
    {
        char c[4];
        qToLittleEndian(v, c);
        b.append(c, 4);
    }
    static void putDouble(QByteArray& b, double d)
    {
        quint64 bits;
        // The bits are moved into an integer because the byte order conversion works on that;
        // memcpy does it without breaking the aliasing rules.
        std::memcpy(&bits, &d, 8);
        char c[8];
        qToLittleEndian(bits, c);
        b.append(c, 8);
    }

private:
    QByteArray out_;
};

// Starts a substream. `kind` tells which one: bookStream passes 0x0005 for the workbook globals,
// sheetStream 0x0010 for the worksheet.
QByteArray bof(quint16 kind)
{
    QByteArray b;
    Biff::put16(b, 0x0500);
    Biff::put16(b, kind);
    Biff::put16(b, 0x0DBB);  // build
    Biff::put16(b, 0x07CC);  // year
    return b;
}

QByteArray font()
{
    QByteArray b;
    Biff::put16(b, 200);     // 10 pt in twips
    Biff::put16(b, 0);       // options
    Biff::put16(b, 0x7FFF);  // automatic colour
    Biff::put16(b, 400);     // normal weight
    Biff::put16(b, 0);       // escapement
    b.append('\0');          // underline
    b.append('\0');          // family
    b.append('\0');          // character set
    b.append('\0');
    const QByteArray name("Arial");
    // The name is stored as a length byte and its characters, with no terminator.
    b.append(static_cast<char>(name.size()));
    b.append(name);
    return b;
}

// One entry of the table that cells refer to by position. The position is not stored in the
// record, so the order of the calls in bookStream decides which index an entry gets.
QByteArray xf(quint16 fontIndex, quint16 format, bool style)
{
    QByteArray b;
    Biff::put16(b, fontIndex);
    Biff::put16(b, format);
    // type and protection: locked; style XFs carry parent 0xFFF
    Biff::put16(b, style ? static_cast<quint16>(0xFFF5) : static_cast<quint16>(0x0001));
    b.append(static_cast<char>(0x20));  // general alignment, bottom
    // used-attribute flags: a cell XF uses its own number format, font,
    // alignment, borders, pattern and protection rather than its parent's
    b.append(static_cast<char>(style ? 0x00 : 0xFC));
    Biff::put32(b, 0x000020C0);  // pattern and colours: none, automatic
    Biff::put32(b, 0x00000000);  // no borders
    return b;
}

// Positions in the XF table: bookStream writes 15 style entries at 0 to 14, then the general, date
// and number entries. These constants and that order must change together, or cells show in the
// wrong format.
constexpr quint16 kXfGeneral = 15;
constexpr quint16 kXfDate = 16;
constexpr quint16 kXfFirstNumber = 17;
// Format indexes below 0xA4 belong to the built-in formats, so the workbook's own start there,
// with the date first.
constexpr quint16 kFormatDate = 0xA4;
constexpr quint16 kFormatFirstNumber = 0xA5;
// Limits the decimals shown, and with them the length of a format text. The stored value is not
// rounded to it.
constexpr int kMaxDecimals = 15;

// Days since 1899-12-30, the workbook's date serial.
double dateSerial(const QDate& d)
{
    // The epoch is 30 December and not 31 December because the 1900 date system counts a 29
    // February 1900 that never was. 1 March 1900 gives 61, as the format expects.
    return static_cast<double>(QDate(1899, 12, 30).daysTo(d));
}

// Builds the power of ten first and divides once, so rounding happens in one place instead of once
// per decimal: units 12345 at scale 2 give 12345 / 100 = 123.45.
double toDouble(const data::Fixed& f)
{
    double p = 1;
    for (int i = 0; i < f.scale(); ++i) p *= 10;
    return static_cast<double>(f.units()) / p;
}

// Lines inside a cell are separated by LF, whatever the stored text uses.
QString cellText(const QString& s)
{
    QString t = s;
    // Pairs must go first. If single CRs were replaced before them, each CR LF would turn into two
    // line breaks.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

// Gives "0" for no decimals and "0.00" for two, so trailing zeros show.
QByteArray numberFormat(int decimals)
{
    return decimals == 0 ? QByteArray("0") : QByteArray("0.") + QByteArray(decimals, '0');
}

// The number formats a sheet uses, and what each column shows.
class Styles {
public:
    // Measures the whole sheet once, before anything is written, because the globals need the list
    // of decimals and the sheet needs the widths. Keeps a reference to the sheet, which must
    // outlive this object and stay unchanged.
    explicit Styles(const Sheet& sheet) : sheet_(sheet)
    {
        ncols_ = sheet.header.size();
        // A row may be longer than the header, so the widest line sets the count; chars_ must
        // cover every column that widen is called for.
        for (const auto& r : sheet.rows) ncols_ = qMax(ncols_, static_cast<int>(r.size()));
        chars_.fill(0, ncols_);
        for (int c = 0; c < sheet.header.size(); ++c) widen(c, textChars(sheet.header.at(c)));
        // Formats beyond the last used column are ignored, since chars_ has no entry for them.
        for (int c = 0; c < qMin(ncols_, static_cast<int>(sheet.columns.size())); ++c)
            widen(c, sheet.columns.at(c).width);
        for (const auto& line : sheet.rows) {
            for (int c = 0; c < line.size(); ++c) {
                const Cell& cell = line.at(c);
                switch (cell.kind) {
                    case Cell::Blank:
                        break;
                    case Cell::Text:
                        widen(c, textChars(cell.text));
                        break;
                    case Cell::Number: {
                        const int d = decimals(c, cell);
                        // Each count of decimals is kept once, so number cells that look alike
                        // share one format and one XF.
                        if (!decimals_.contains(d)) decimals_ << d;
                        widen(c, numberChars(cell.number, d));
                        break;
                    }
                    case Cell::Date:
                        widen(c, 10);
                        break;
                    case Cell::Logical:
                        widen(c, cell.logical ? 4 : 5);
                        break;
                }
            }
        }
        // Sorting must come before numberXf is used, because a position in this list becomes an XF
        // index. It also makes the order independent of which cell came first.
        std::sort(decimals_.begin(), decimals_.end());
    }

    int columnCount() const { return ncols_; }
    // The column's width in 1/256 of a character: one character of margin
    // beyond its widest text, within the cap.
    quint16 columnWidth(int col) const
    {
        // An empty column still gets one character. A widest text of 12 gives 13 * 256 = 3328, and
        // one of 60 is capped at 50 * 256 = 12800, which fits in 16 bits.
        const int chars = qBound(1, chars_.at(col) + 1, kWorkbookMaxColumnWidth);
        return static_cast<quint16>(chars * 256);
    }
    const QList<int>& numberDecimals() const { return decimals_; }
    quint16 numberXf(int col, const Cell& cell) const
    {
        // With decimals 0 and 2 in use, a number shown with 2 is at position 1 and gets XF 18. The
        // lookup finds an entry for any number cell of the measured sheet, because the constructor
        // recorded it through the same decimals().
        return static_cast<quint16>(kXfFirstNumber + decimals_.indexOf(decimals(col, cell)));
    }

private:
    // The column's setting wins over the number's own scale. A column without a format, or with a
    // negative one, uses the scale, so its cells may differ from each other.
    int decimals(int col, const Cell& cell) const
    {
        const int d = col < sheet_.columns.size() && sheet_.columns.at(col).decimals >= 0
                          ? sheet_.columns.at(col).decimals
                          : cell.number.scale();
        return qBound(0, d, kMaxDecimals);
    }
    // The characters of a number shown with `d` decimals (a digit more or
    // less from rounding is within the margin).
    static int numberChars(const data::Fixed& n, int d)
    {
        // Only the part before the point, sign included, comes from the text; the decimals are
        // counted as shown. "-12.5" with 2 decimals gives 3 + 3 = 6, the length of "-12.50".
        const QString s = n.toString();
        const int point = s.indexOf(QLatin1Char('.'));
        return static_cast<int>(point < 0 ? s.size() : point) + (d > 0 ? d + 1 : 0);
    }
    static int textChars(const QString& s)
    {
        int widest = 0;
        // Takes the same conversion and cut as the label that is written, so the width fits the
        // stored text. Of a text with several lines the longest one counts.
        for (const QByteArray& line : windows1252(cellText(s), kWorkbookMaxText).split('\n'))
            widest = qMax(widest, static_cast<int>(line.size()));
        return widest;
    }
    void widen(int col, int chars) { chars_[col] = qMax(chars_.at(col), chars); }

    const Sheet& sheet_;
    int ncols_ = 0;
    QVector<int> chars_;
    QList<int> decimals_;
};

// Writes the worksheet substream: column widths, used range, cells row by row, window settings,
// end. `styles` must have been built from this same sheet, because the XF indexes in the cells
// refer to the table bookStream wrote from it.
QByteArray sheetStream(const Sheet& sheet, const Styles& styles)
{
    Biff w;
    w.record(0x0809, bof(0x0010));
    {
        QByteArray b;
        Biff::put16(b, 8);
        w.record(0x0055, b);  // DEFCOLWIDTH
    }
    for (int c = 0; c < styles.columnCount(); ++c) {
        QByteArray b;
        Biff::put16(b, static_cast<quint16>(c));
        // First and last column are the same, so each record describes one column.
        Biff::put16(b, static_cast<quint16>(c));
        Biff::put16(b, styles.columnWidth(c));
        Biff::put16(b, kXfGeneral);
        Biff::put16(b, 0);  // options: shown, no outline
        Biff::put16(b, 0);
        w.record(0x007D, b);  // COLINFO
    }
    // The header takes a row of its own. The range holds the row and column after the last used
    // ones, which are the plain counts here: 3 data rows give 4.
    const int nrows = sheet.rows.size() + 1;
    QByteArray dim;
    Biff::put16(dim, 0);
    Biff::put16(dim, static_cast<quint16>(nrows));
    Biff::put16(dim, 0);
    Biff::put16(dim, static_cast<quint16>(styles.columnCount()));
    Biff::put16(dim, 0);
    w.record(0x0000, dim);

    // Every cell record starts with these six bytes: row, column and XF index, all counted from 0.
    auto cellHead = [](int row, int col, quint16 xfIndex) {
        QByteArray b;
        Biff::put16(b, static_cast<quint16>(row));
        Biff::put16(b, static_cast<quint16>(col));
        Biff::put16(b, xfIndex);
        return b;
    };
    auto label = [&](int row, int col, const QString& s) {
        QByteArray b = cellHead(row, col, kXfGeneral);
        // Line ends are converted before the cut, so a CR LF uses one of the 255 bytes and not
        // two.
        const QByteArray t = windows1252(cellText(s), kWorkbookMaxText);
        Biff::put16(b, static_cast<quint16>(t.size()));
        b.append(t);
        w.record(0x0204, b);
    };
    for (int c = 0; c < sheet.header.size(); ++c) label(0, c, sheet.header.at(c));
    for (int r = 0; r < sheet.rows.size(); ++r) {
        const auto& line = sheet.rows.at(r);
        for (int c = 0; c < line.size(); ++c) {
            const Cell& cell = line.at(c);
            // Row 0 holds the header, so data row 0 lands in sheet row 1.
            const int row = r + 1;
            switch (cell.kind) {
                case Cell::Blank:
                    w.record(0x0201, cellHead(row, c, kXfGeneral));
                    break;
                case Cell::Text:
                    label(row, c, cell.text);
                    break;
                case Cell::Number: {
                    QByteArray b = cellHead(row, c, styles.numberXf(c, cell));
                    Biff::putDouble(b, toDouble(cell.number));
                    w.record(0x0203, b);
                    break;
                }
                case Cell::Date: {
                    QByteArray b = cellHead(row, c, kXfDate);
                    // A date is stored as an ordinary number; only its XF makes it show as a date.
                    Biff::putDouble(b, dateSerial(cell.date));
                    w.record(0x0203, b);
                    break;
                }
                case Cell::Logical: {
                    QByteArray b = cellHead(row, c, kXfGeneral);
                    b.append(static_cast<char>(cell.logical ? 1 : 0));
                    b.append('\0');  // a boolean, not an error
                    w.record(0x0205, b);
                    break;
                }
            }
        }
    }
    QByteArray win2;
    Biff::put16(win2, 0x06B6);  // grid lines, headers, zeros, automatic grid colour, first sheet selected
    Biff::put16(win2, 0);
    Biff::put16(win2, 0);
    Biff::put32(win2, 0);
    w.record(0x023E, win2);
    // Ends the substream that the BOF record opened.
    w.record(0x000A, {});
    return w.bytes();
}

}  // namespace

// Puts the globals first and the worksheet straight after them in one stream. Styles is built
// before either, since both draw on it. The size limits are checked by writeWorkbook, so a direct
// caller must keep to them itself.
QByteArray bookStream(const Sheet& sheet)
{
    const Styles styles(sheet);
    Biff g;
    g.record(0x0809, bof(0x0005));
    {
        QByteArray b;
        Biff::put16(b, 1252);
        g.record(0x0042, b);  // CODEPAGE
    }
    {
        QByteArray b;
        Biff::put16(b, 0x0168);
        Biff::put16(b, 0x001E);
        Biff::put16(b, 0x3A98);
        Biff::put16(b, 0x2328);
        Biff::put16(b, 0x0038);
        Biff::put16(b, 0);  // active sheet
        Biff::put16(b, 0);  // first visible tab
        Biff::put16(b, 1);  // selected tabs
        Biff::put16(b, 0x0258);
        g.record(0x003D, b);  // WINDOW1
    }
    {
        QByteArray b;
        Biff::put16(b, 0);
        g.record(0x0022, b);  // DATEMODE: 1900 system
    }
    // The XF records written below all use font 0; the other three are equal copies.
    for (int i = 0; i < 4; ++i) g.record(0x0031, font());
    auto format = [&g](quint16 index, const QByteArray& f) {
        QByteArray b;
        Biff::put16(b, index);
        b.append(static_cast<char>(f.size()));
        b.append(f);
        g.record(0x041E, b);  // FORMAT
    };
    format(kFormatDate, "mm/dd/yyyy");  // month/day/year with four digits
    const QList<int>& decimals = styles.numberDecimals();
    // Decimals 0 and 2 give format 0xA5 as "0" and 0xA6 as "0.00". The XF loop below walks the
    // same list in the same order, which pairs each XF with its format.
    for (int i = 0; i < decimals.size(); ++i)
        format(static_cast<quint16>(kFormatFirstNumber + i), numberFormat(decimals.at(i)));
    // These fill positions 0 to 14, so that the first cell XF lands on kXfGeneral.
    for (int i = 0; i < 15; ++i) g.record(0x00E0, xf(0, 0, true));
    g.record(0x00E0, xf(0, 0, false));            // 15: general cells
    g.record(0x00E0, xf(0, kFormatDate, false));  // 16: date cells
    for (int i = 0; i < decimals.size(); ++i)     // 17 on: number cells, one per format
        g.record(0x00E0, xf(0, static_cast<quint16>(kFormatFirstNumber + i), false));
    {
        QByteArray b;
        Biff::put16(b, 0x0000);
        b.append(static_cast<char>(0x80));  // built-in "Normal"
        b.append(static_cast<char>(0xFF));
        g.record(0x0293, b);  // STYLE
    }
    // BOUNDSHEET with the sheet's offset patched in once known.
    const QByteArray name = windows1252(sheet.name.isEmpty() ? QStringLiteral("Sheet1") : sheet.name, 31);
    QByteArray bs;
    // Holds the place of the sheet's offset, which is not known until the globals are complete.
    Biff::put32(bs, 0);
    bs.append('\0');  // visible
    bs.append('\0');  // worksheet
    bs.append(static_cast<char>(name.size()));
    bs.append(name);
    // Taken before the record is appended. The 4 skips the record's type and length, so this
    // points at the offset field, the first in the body.
    const int boundAt = g.size() + 4;
    g.record(0x0085, bs);
    g.record(0x000A, {});
    // The worksheet is joined on right after the globals, so their final size is the position of
    // its BOF record. Any globals record added later must go before this line.
    const quint32 sheetAt = static_cast<quint32>(g.size());
    qToLittleEndian(sheetAt, g.bytes().data() + boundAt);
    return g.bytes() + sheetStream(sheet, styles);
}

namespace {

// Wraps the stream in an OLE compound file. On failure a partial file may remain at `path`, which
// the caller removes.
bool writeOle(const QString& path, const QByteArray& book, QString* error)
{
    static std::once_flag once;
    // The library is set up once per process, even when two threads write their first workbook
    // together.
    std::call_once(once, [] { gsf_init(); });
    GError* err = nullptr;
    const QByteArray native = QFile::encodeName(path);
    GsfOutput* sink = gsf_output_stdio_new(native.constData(), &err);
    if (!sink) {
        if (error) *error = err ? QString::fromUtf8(err->message) : QStringLiteral("cannot create the file");
        if (err) g_error_free(err);
        return false;
    }
    GsfOutfile* ole = gsf_outfile_msole_new(sink);
    // The container took its own reference to the sink, so this one can go now and the sink lives
    // as long as the container.
    g_object_unref(sink);
    // Readers look for a BIFF5 workbook under the stream name "Book".
    GsfOutput* stream = gsf_outfile_new_child(ole, "Book", FALSE);
    bool ok = stream && gsf_output_write(stream, static_cast<size_t>(book.size()),
                                         reinterpret_cast<const guint8*>(book.constData()));
    if (stream) {
        // The close stands before `ok` so that it runs after a failed write too. The child must be
        // closed before the container, which completes the file when it closes in turn.
        ok = gsf_output_close(stream) && ok;
        g_object_unref(stream);
    }
    const bool closed = gsf_output_close(GSF_OUTPUT(ole));
    ok = ok && closed;
    if (!ok && error) {
        // The error belongs to the container, so its text is copied before the container is
        // released, and it is not freed here.
        const GError* e = gsf_output_error(GSF_OUTPUT(ole));
        *error = e ? QString::fromUtf8(e->message) : QStringLiteral("the file could not be written");
    }
    g_object_unref(ole);
    return ok;
}

}  // namespace

// Checks the size and the target before anything reaches the disk. After that, each failure
// removes the temporary file, and the target changes only at the rename.
data::Outcome writeWorkbook(const QString& path, const Sheet& sheet)
{
    const QFileInfo target(path);
    auto fail = [&](const QString& why) {
        return data::Outcome::failed(
            QStringLiteral("The workbook \"%1\" could not be written: %2").arg(QDir::toNativeSeparators(path), why));
    };
    // The header counts, so 16383 data rows still fit and 16384 do not.
    if (sheet.rows.size() + 1 > kWorkbookMaxRows)
        return fail(QStringLiteral("it would hold %1 rows; a sheet holds at most %2.")
                        .arg(sheet.rows.size() + 1)
                        .arg(kWorkbookMaxRows));
    int ncols = sheet.header.size();
    // Counts columns as Styles does, by the longest line, so a long row is refused even under a
    // short header.
    for (const auto& r : sheet.rows) ncols = qMax(ncols, static_cast<int>(r.size()));
    if (ncols > kWorkbookMaxColumns)
        return fail(
            QStringLiteral("it would hold %1 columns; a sheet holds at most %2.").arg(ncols).arg(kWorkbookMaxColumns));
    if (target.fileName().isEmpty()) return fail(QStringLiteral("no file name."));
    if (!target.dir().exists()) return fail(QStringLiteral("the folder does not exist."));

    // Under the temporary name start-up cleans up after a writer that died, locked
    // from when it is written until it is renamed.
    const QString temp = data::temporaryNameFor(target.absoluteFilePath());
    QString why;
    // Declared at this level so that the lock lasts past the rename, until the function returns.
    data::TempFileLock held;
    if (!writeOle(temp, bookStream(sheet), &why)) {
        QFile::remove(temp);
        return fail(why);
    }
    if (const data::Outcome adopted = held.adopt(temp); !adopted.ok()) {
        QFile::remove(temp);
        return fail(adopted.message);
    }
    data::faultPoint("workbook-written");
    // On POSIX systems std::rename replaces an existing target in one step, where QFile::rename
    // would refuse it.
    if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(target.absoluteFilePath()).constData()) !=
        0) {
        // The reason is read before the removal, which may change errno.
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(temp);
        return fail(reason);
    }
    return {};
}

}  // namespace reports
