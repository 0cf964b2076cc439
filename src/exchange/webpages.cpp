/*
 * Builds the pages of a rodeo web site and writes them to disk. The index, leaders and schedule
 * builders return lines of markup that pageBytes() turns into ASCII with CR LF, while rodeoPage()
 * appends straight to a byte array. EntryReader supplies the rows for rodeoPage() through the
 * SQLite handle under the Qt connection, and writePageBytes() puts finished bytes into a file.
 * Text from the data is escaped when it enters the markup, by text() or appendText(), because the
 * later ASCII step leaves markup characters alone. The pages with sections start a new one when
 * the event or mark changes between neighbouring rows, so those builders need their input already
 * grouped and sorted.
 */
#include "exchange/webpages.h"

#include <sqlite3.h>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDriver>

#include "data/names.h"
#include "data/table.h"

namespace exchange::web {

namespace {

// Appends `s` in ASCII: a character above U+007F as a numeric character
// reference, an unpaired surrogate as that of U+FFFD.
void appendAscii(QByteArray& out, QStringView s)
{
    // Markup characters pass through unchanged, so a value from the data must have gone through
    // text() first.
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        // Takes the longest stretch of plain ASCII from i and copies it in one go; what stops the
        // stretch is either the end or a character that needs a reference.
        qsizetype run = i;
        while (run < n && s[run].unicode() < 0x80) ++run;
        if (run > i) {
            const qsizetype at = out.size();
            out.resize(at + (run - i));
            char* p = out.data() + at;
            for (qsizetype k = i; k < run; ++k) *p++ = static_cast<char>(s[k].unicode());
            i = run;
        }
        if (i == n) break;
        const QChar c = s[i++];
        char32_t point = c.unicode();
        // The i < n test keeps a high surrogate at the very end from reading past the string. A
        // proper pair uses up two units and gives one reference: D83D DE00 becomes "&#128512;". A
        // lone half becomes "&#65533;".
        if (c.isHighSurrogate() && i < n && s[i].isLowSurrogate())
            point = QChar::surrogateToUcs4(c, s[i++]);
        else if (c.isSurrogate())
            point = 0xFFFD;
        out += "&#";
        out += QByteArray::number(static_cast<uint>(point));
        out += ';';
    }
}

// The ASCII characters that QString::trimmed() strips: the blank and 0x09 to 0x0d. It has to agree
// with trimmed(), or the two paths in appendText() would trim the same value differently.
bool isAsciiSpace(char16_t c)
{
    return c == u' ' || (c >= 0x09 && c <= 0x0d);
}

// Appends text(value) in ASCII.
void appendText(QByteArray& out, const QString& value)
{
    // Gives the same bytes as appendAscii() over text(), but without a temporary string when the
    // value is plain ASCII. A change to the escaping in text() must be made here too.
    const char16_t* d = reinterpret_cast<const char16_t*>(value.constData());
    qsizetype b = 0, e = value.size();
    // The whole value is checked before anything is appended, because the slow path starts again
    // from the full value; output already written would appear twice.
    for (qsizetype i = 0; i < e; ++i)
        if (d[i] >= 0x80) return appendAscii(out, text(value));
    while (b < e && isAsciiSpace(d[b])) ++b;
    while (e > b && isAsciiSpace(d[e - 1])) --e;
    // From here d[b] to d[e - 1] is trimmed ASCII, so narrowing to char loses nothing. A value of
    // blanks leaves b equal to e and appends nothing.
    for (qsizetype i = b; i < e; ++i) {
        switch (d[i]) {
            case u'&':
                out += "&amp;";
                break;
            case u'<':
                out += "&lt;";
                break;
            case u'>':
                out += "&gt;";
                break;
            default:
                out += static_cast<char>(d[i]);
        }
    }
}

// Appends Fixed::toString().
void appendFixed(QByteArray& out, const data::Fixed& f)
{
    // Works on the unscaled whole number and puts the point in by position, so no floating-point
    // rounding can enter: units 1234 at scale 2 give "12.34".
    const qint64 units = f.units();
    const int scale = f.scale();
    const bool neg = units < 0;
    // Negating in unsigned arithmetic keeps the lowest qint64 valid, whose positive counterpart
    // does not fit in a signed 64-bit number.
    unsigned long long a = neg ? 0ULL - static_cast<unsigned long long>(units) : static_cast<unsigned long long>(units);
    // Digits are collected lowest first. 64 bits need at most 20 places, and the padding below
    // fills up to scale + 1, so the scale must stay under 32.
    char digits[32];
    int n = 0;
    // The test comes after the body so that zero still yields one digit.
    do {
        digits[n++] = static_cast<char>('0' + a % 10);
        a /= 10;
    } while (a != 0);
    // Pads until there is a digit before the point. Units 5 at scale 2 collect "5", are padded to
    // three digits and come out as "0.05".
    if (scale > 0)
        while (n <= scale) digits[n++] = '0';
    if (neg) out += '-';
    // Walks back from the highest digit. Index `scale` is the units digit, so the point follows
    // it; a scale of 0 writes no point.
    for (int i = n - 1; i >= 0; --i) {
        out += digits[i];
        if (scale > 0 && i == scale) out += '.';
    }
}

void appendBlanks(QByteArray& out, int n)
{
    out.append(n, ' ');
}

void endLine(QByteArray& out)
{
    out += "\r\n";
}

// Gives null when the connection's driver is not SQLite, which EntryReader treats as a failure.
// The handle still belongs to the Qt driver and must not be closed here.
sqlite3* handleOf(data::Database& db)
{
    // The type name is compared before the cast because the variant holds a bare pointer; reading
    // another driver's handle as sqlite3* would be undefined behaviour.
    const QVariant v = db.sql().driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

// A column as the Qt SQLite driver hands it over.
QVariant columnValue(sqlite3_stmt* s, int i)
{
    // Goes by the type of the stored value, not the declared column type, since SQLite lets the
    // two differ from row to row.
    switch (sqlite3_column_type(s, i)) {
        case SQLITE_BLOB:
            return QByteArray(static_cast<const char*>(sqlite3_column_blob(s, i)), sqlite3_column_bytes(s, i));
        case SQLITE_INTEGER:
            return static_cast<qint64>(sqlite3_column_int64(s, i));
        case SQLITE_FLOAT:
            return sqlite3_column_double(s, i);
        case SQLITE_NULL:
            // A null variant of string type, which lets columnText() tell NULL from an empty text.
            return QVariant(QMetaType::fromType<QString>());
        default:
            // sqlite3_column_bytes16() counts bytes while QString wants UTF-16 units, hence the
            // division by the size of QChar.
            return QString(reinterpret_cast<const QChar*>(sqlite3_column_text16(s, i)),
                           sqlite3_column_bytes16(s, i) / static_cast<int>(sizeof(QChar)));
    }
}

// A number column's value as a record holds it.
qint64 columnNumber(sqlite3_stmt* s, int i)
{
    // Integers take the direct way. Other storage goes through QVariant's conversion, where NULL
    // or text that is no number ends up as 0.
    if (sqlite3_column_type(s, i) == SQLITE_INTEGER) return sqlite3_column_int64(s, i);
    return columnValue(s, i).toLongLong();
}

// A text column's value as a record holds it; plain ASCII without a detour through UTF-16.
QString columnText(sqlite3_stmt* s, int i)
{
    if (sqlite3_column_type(s, i) == SQLITE_TEXT) {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
        const int n = sqlite3_column_bytes(s, i);
        bool ascii = true;
        // Stops at the first byte of 0x80 or above; such a value is fetched again as UTF-16 below,
        // because fromLatin1() would misread UTF-8 sequences.
        for (int k = 0; k < n && ascii; ++k) ascii = static_cast<unsigned char>(p[k]) < 0x80;
        if (ascii) return QString::fromLatin1(p, n);
    }
    // Also reached by numbers and blobs stored in a text column, which QVariant turns into text.
    // NULL becomes a null string.
    const QVariant v = columnValue(s, i);
    return v.isNull() ? QString() : v.toString();
}

// The fields an entry reader selects, in this order.
const char* const kEntryFields[] = {"rodnum", "event", "rider", "ridecity", "perfname", "posdraw",
                                    "tyme",   "score", "pts",   "aapts",    "payout"};

}  // namespace

QString text(const QString& value)
{
    // The ampersand has to go first. Were "<" replaced before it, the "&" of the new "&lt;" would
    // be escaped again into "&amp;lt;".
    QString s = value.trimmed();
    s.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    s.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    s.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    return s;
}

QString attribute(const QString& value)
{
    // Quotes are replaced after text() has run, so the ampersands of their own entities are not
    // escaped a second time. Single quotes are covered as well, so the result also fits a
    // single-quoted attribute.
    QString s = text(value);
    s.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    s.replace(QLatin1Char('\''), QStringLiteral("&#39;"));
    return s;
}

QString homepageHref(const QString& homepage)
{
    const QString h = homepage.trimmed();
    if (h.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
        h.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return attribute(h);
    return {};
}

QString date(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

QString indexPageName(qint64 regnum)
{
    return QStringLiteral("rgn%1.htm").arg(regnum);
}

QString rodeoPageName(qint64 regnum, qint64 rodnum)
{
    return QStringLiteral("rgn%1rod%2.htm").arg(regnum).arg(rodnum);
}

// The test is on the leading digit, not the value: 1, 12 and 105 get the "hs" pair, 2 and 21 the
// "jh" pair. The Saturday file comes first, and indexPage() relies on that order for its pictures.
QStringList performanceFiles(qint64 regnum)
{
    if (QString::number(regnum).startsWith(QLatin1Char('1')))
        return {QStringLiteral("satperfhs.pdf"), QStringLiteral("sunperfhs.pdf")};
    return {QStringLiteral("satperfjh.pdf"), QStringLiteral("sunperfjh.pdf")};
}

QString line(int blanks, const QString& t)
{
    return QString(blanks, QLatin1Char(' ')) + t;
}

QStringList indexPage(qint64 regnum, const QList<IndexRodeo>& rodeos, const QString& homepage,
                      const QString& announcement)
{
    const QString n = QString::number(regnum);
    const QStringList pdf = performanceFiles(regnum);
    QStringList out;
    out << line(0, "<htm>") << line(5, "<head>") << line(5, "</head>")
        << line(5, "<body BACKGROUND='images/woodbg.jpg'>") << line(5, "<br>")
        << line(0, "<center><table border=3 bordercolorlight=white bordercolordark=gray>")
        << line(0,
                "<th align=center><font face=tahoma size=4 color=white>Listing of All Current "
                "Rodeos</font></th></table>")
        << line(5, "<br>")
        << line(0, "<center><table bgcolor=silver border=3 bordercolorlight=white bordercolordark=black>");
    // A row opens at indexes 0, 3, 6 and so on. With five rodeos the rows hold three and two
    // cells, and the single closing tag after the loop ends the last one.
    for (int i = 0; i < rodeos.size(); ++i) {
        const IndexRodeo& r = rodeos[i];
        if (i % 3 == 0) out << line(5, "<tr>");
        out << line(0, "<td><font face=tahoma size=2><a href=\"" + rodeoPageName(regnum, r.rodnum) + "\">" +
                           text(r.rname) + "(" + text(r.rcity) + ") - " + date(r.rdate) + "</a></td></font>");
    }
    if (!rodeos.isEmpty()) out << line(5, "</tr>");
    // homepageHref() may return an empty string; the back button is then still written, with an
    // empty link target.
    out << line(0, "</table></center>") << line(5, "<br>")
        << line(0, "<a href=\"" + homepageHref(homepage) + "\"><img border=\"0\" src=\"images/backbtn.jpg\"></a>")
        << line(5, "<br>")
        << line(0, "<a href=\"rgn" + n + "ev.htm\"><img border=\"0\" src=\"images/eleader.jpg\"></a>")
        << line(5, "<br>")
        << line(0, "<a href=\"rgn" + n + "aa.htm\"><img border=\"0\" src=\"images/aaleader.jpg\"></a>")
        << line(5, "<br>")
        << line(0, "<a href=\"rgn" + n + "rs.htm\"><img border=\"0\" src=\"images/rschedule.jpg\"></a>")
        << line(5, "<br>") << line(0, "<a href=\"" + pdf[0] + "\"><img border=\"0\" src=\"images/satday.jpg\"></a>")
        << line(5, "<br>") << line(0, "<a href=\"" + pdf[1] + "\"><img border=\"0\" src=\"images/sunday.jpg\"></a>")
        << line(5, "<br>") << line(5, "<br>")
        << line(5,
                "<center><table border=3 bordercolorlight=white bordercolordark=gray style=\"width: 500px; height: "
                "auto;\">")
        << line(5, "<tr>")
        << line(0,
                "<th align=center bgcolor=gray><font color=black face=tahoma size=3><b>Announcements</th></font></b>")
        << line(5, "</tr>")
        << line(0, "<td align=center><font color=white face=tahoma size=2>" + text(announcement) + "</td></font>")
        << line(5, "</table></center>") << line(5, "</body>") << line(0, "</htm>");
    return out;
}

// `where` is pasted into the SQL as it stands, so values belong in `binds`, one per "?" in order.
// Sorting by rodnum first keeps a rodeo's rows together when the condition covers several. Check
// failed() afterwards, since the constructor reports nothing itself.
EntryReader::EntryReader(data::Database& db, const QString& where, const QList<qint64>& binds)
{
    QStringList columns;
    // The select list follows kEntryFields, and next() reads the columns by position, so a change
    // to that array needs the same change in the indexes there.
    for (const char* f : kEntryFields) columns << data::quoteName(QString::fromLatin1(f));
    const QByteArray sql = QStringLiteral("SELECT %1 FROM scores NOT INDEXED WHERE %2 ORDER BY rodnum, %3")
                               .arg(columns.join(QStringLiteral(", ")), where, kRodeoPageOrder)
                               .toUtf8();
    sqlite3* h = handleOf(db);
    // On failure stmt_ stays null; next() then returns false and the destructor's finalize does
    // nothing.
    if (!h || sqlite3_prepare_v2(h, sql.constData(), -1, &stmt_, nullptr) != SQLITE_OK) {
        failed_ = true;
        return;
    }
    // SQLite numbers parameters from 1. A surplus value fails the bind and so the reader, but a
    // missing one goes unnoticed: its "?" counts as NULL, and a comparison such as rodnum=? then
    // matches no row.
    for (int i = 0; i < binds.size(); ++i)
        if (sqlite3_bind_int64(stmt_, i + 1, binds[i]) != SQLITE_OK) failed_ = true;
}

EntryReader::~EntryReader()
{
    // Releases the statement, which has to happen while the connection is still open; a reader
    // must therefore not outlive its database.
    sqlite3_finalize(stmt_);
}

bool EntryReader::next(RodeoEntry& e)
{
    if (failed_ || !stmt_) return false;
    const int rc = sqlite3_step(stmt_);
    // Both the end and an error come back as false; failed_ is set for anything but SQLITE_DONE.
    // Callers should stop at the first false, because current SQLite restarts a finished statement
    // when it is stepped again.
    if (rc != SQLITE_ROW) {
        failed_ = rc != SQLITE_DONE;
        return false;
    }
    // The table and field lookups run once, on the first row read, and are reused after that. They
    // are dereferenced unchecked, so the definition of `scores` must contain these five fields.
    static const data::TableDef& def = *data::findTable(tbl::scores);
    static const int decimals[] = {
        def.field(QStringLiteral("tyme"))->decimals, def.field(QStringLiteral("score"))->decimals,
        def.field(QStringLiteral("pts"))->decimals, def.field(QStringLiteral("aapts"))->decimals,
        def.field(QStringLiteral("payout"))->decimals};
    // Every member of `e` is assigned, so a caller can pass the same entry again without values
    // carrying over from the row before.
    e.rodnum = columnNumber(stmt_, 0);
    e.event = columnText(stmt_, 1);
    e.rider = columnText(stmt_, 2);
    e.ridecity = columnText(stmt_, 3);
    e.perfname = columnText(stmt_, 4);
    e.posdraw = columnNumber(stmt_, 5);
    // The column holds the unscaled whole number and the field definition supplies the decimals;
    // `decimals` is in the order tyme, score, pts, aapts, payout.
    e.tyme = data::Fixed(columnNumber(stmt_, 6), decimals[0]);
    e.score = data::Fixed(columnNumber(stmt_, 7), decimals[1]);
    e.pts = data::Fixed(columnNumber(stmt_, 8), decimals[2]);
    e.aapts = data::Fixed(columnNumber(stmt_, 9), decimals[3]);
    e.payout = data::Fixed(columnNumber(stmt_, 10), decimals[4]);
    return true;
}

QList<RodeoEntry> rodeoPageEntries(data::Database& db, qint64 rodnum)
{
    EntryReader reader(db, QStringLiteral("rodnum=?"), {rodnum});
    QList<RodeoEntry> out;
    RodeoEntry e;
    while (reader.next(e)) out << e;
    // Rows read before a failure are dropped, so a cut-off list cannot pass for a full one. A
    // caller that must tell a failure from a rodeo without entries has to use EntryReader and its
    // failed().
    return reader.failed() ? QList<RodeoEntry>{} : out;
}

QString rodeoPageMode(const QList<RodeoEntry>& entries)
{
    // One entry above 0 in any event switches the whole page to results; zero and negative points
    // do not count.
    for (const auto& e : entries)
        if (e.aapts.units() > 0) return QStringLiteral("S");
    return QStringLiteral("D");
}

QStringList closingLines(qint64 regnum)
{
    return {
        line(0, "</table></center>"),
        line(5, "<br>"),
        line(5, "<br>"),
        line(0, "<center><a href=\"" + indexPageName(regnum) + "\"><img border=\"0\" src=\"images/backbtn.jpg\"></a>"),
        line(5, "</body>"),
        line(0, "</htm>")};
}

QByteArray rodeoPage(qint64 regnum, const IndexRodeo& rodeo, const QList<RodeoEntry>& entries,
                     const QSet<QString>& scored)
{
    // Empty bytes mean there is no page to write; the caller has to test for them before writing a
    // file.
    if (entries.isEmpty()) return {};
    // The mode sets the layout for the whole page: results have seven columns and number the rows,
    // the draw has four and shows the drawn position.
    const bool results = rodeoPageMode(entries) == QLatin1String("S");
    QByteArray out;
    // A rough size per entry plus a fixed part, to avoid repeated growth. It is no limit; the
    // array still grows if the guess is short.
    out.reserve(qsizetype(entries.size()) * (results ? 560 : 300) + 4096);
    // Writes its text unescaped and unconverted, so it is meant for ASCII literals; values from
    // the data go through appendText().
    const auto lit = [&out](int blanks, const char* t) {
        appendBlanks(out, blanks);
        out += t;
        endLine(out);
    };
    lit(0, "<htm>");
    lit(5, "<head>");
    lit(5, "<body BACKGROUND='images/woodbg.jpg'>");
    appendBlanks(out, 10);
    out += "<center><font color=white size=\"4\" face=\"tahoma\">Scores Listing for ";
    appendText(out, rodeo.rname);
    out += '(';
    appendText(out, rodeo.rcity);
    out += ")</center></font>";
    endLine(out);
    lit(5, "</head>");
    lit(5, "<br>");
    lit(5, "<br>");
    lit(0, "<center><table border=3 bordercolorlight=white bordercolordark=gray>");
    static const char white[] = "<td><font color=white face=tahoma size=2>";
    static const char right[] = "<td align=right><font color=white face=tahoma size=2>";
    const auto cell = [&out](const QString& value) {
        out += white;
        appendText(out, value);
        out += "</font></td>";
        endLine(out);
    };
    QString event;
    // Needed because `event` starts empty: without it a first entry with a blank event would get
    // no heading. It also holds back the row end that closes a previous section.
    bool first = true;
    bool isScored = false;
    int place = 0;
    for (const RodeoEntry& e : entries) {
        const QString ev = e.event.trimmed();
        // A new section starts whenever the trimmed event differs from the row before, so an event
        // whose rows were not adjacent would be headed twice and its places would restart at 1.
        if (first || ev != event) {
            if (!first) lit(5, "</tr>");
            first = false;
            event = ev;
            place = 0;
            // The lookup uses the trimmed name, so `scored` has to hold trimmed names in the same
            // case.
            isScored = scored.contains(ev);
            out += results ? "<td bgcolor=yellow colspan=\"7\"><center><b><font size=2 color=#CC3333 face=\"arial\">"
                           : "<td bgcolor=yellow colspan=\"4\"><center><b><font size=3 color=#CC3333 face=\"arial\">";
            appendText(out, ev);
            out += "</td></font></b></center>";
            endLine(out);
            lit(5, "</tr>");
            static const char* const resultCaptions[] = {"Place",  "Member Name", "City", nullptr,
                                                         "Points", "AA Points",   "$ Won"};
            static const char* const drawCaptions[] = {"Place", "Member Name", "City", "Perf"};
            const int count = results ? 7 : 4;
            for (int c = 0; c < count; ++c) {
                const char* caption = results ? resultCaptions[c] : drawCaptions[c];
                // The empty slot in the result captions is the fourth column, whose heading
                // depends on the event: "Score" for a scored one, "Time" otherwise.
                if (!caption) caption = isScored ? "Score" : "Time";
                out += "<th bgcolor=silver><font face=tahoma size=2><b>";
                out += caption;
                out += "</b></th>";
                endLine(out);
            }
        }
        if (results) {
            // The place is the row's position within the event, so entries with equal results
            // still get successive numbers.
            ++place;
            lit(5, "<tr>");
            out += white;
            out += QByteArray::number(place);
            out += ".</font></td>";
            endLine(out);
            cell(e.rider);
            cell(e.ridecity);
            if (isScored) {
                // In a scored event, an entry that also has a time above 0 gets a cell without the
                // white font colour, which sets it apart from the others.
                out += e.tyme.units() > 0 ? "<td align=right><font face=tahoma size=2>" : right;
                appendFixed(out, e.score);
            } else {
                out += right;
                appendFixed(out, e.tyme);
            }
            out += "</td>";
            endLine(out);
            for (const data::Fixed* f : {&e.pts, &e.aapts, &e.payout}) {
                out += right;
                out += ' ';
                appendFixed(out, *f);
                out += "</td>";
                endLine(out);
            }
        } else {
            // Entries without a drawn position are left off the draw. The event heading is already
            // out by then, so an event with no drawn entries shows its captions and no rows.
            if (e.posdraw <= 0) continue;
            lit(5, "<tr>");
            out += white;
            out += QByteArray::number(e.posdraw);
            out += ".</font></td>";
            endLine(out);
            cell(e.rider);
            cell(e.ridecity);
            cell(e.perfname);
        }
    }
    out += pageBytes(closingLines(regnum));
    return out;
}

QStringList allAroundPage(qint64 regnum, const QList<data::Record>& leaders)
{
    const QString white = QStringLiteral("<td><font color=white face=tahoma size=2>");
    QStringList out;
    out << line(0, "<htm>") << line(5, "<head>") << line(5, "<p>")
        << line(5, "<CENTER><FONT size=5 color=white face=tahoma>All Around Leaders Listing</FONT></CENTER>")
        << line(5, "</p>") << line(5, "</head>") << line(5, "<body BACKGROUND=images/woodbg.jpg>") << line(5, "<br>")
        << line(0, "<center><table border=3 bordercolorlight=white bordercolordark=gray>");
    QString mark;
    bool first = true;
    int place = 0;
    for (const data::Record& r : leaders) {
        // Rows are grouped by the trimmed mark, and places are counted from 1 within each group:
        // marks 2, 2, 1 give places 1 and 2 under "Girls", then 1 under "Boys".
        const QString m = r.text(fields::aaleaders::morf).trimmed();
        if (first || m != mark) {
            if (!first) out << line(5, "</tr>");
            first = false;
            mark = m;
            place = 0;
            // Any other mark writes no heading or captions, but its rows still follow and their
            // places start over.
            if (m == QLatin1String("2") || m == QLatin1String("1")) {
                out << line(0,
                            "<td bgcolor=yellow colspan=\"4\"><center><b><font size=3 face=\"Tahoma\" color=#CC3333>" +
                                QString(m == QLatin1String("2") ? "Girls" : "Boys") + "</td></font></th></b></center>")
                    << line(5, "</tr>");
                for (const char* c : {"Place", "Member Name", "City", "Points"})
                    out << line(
                        0, "<th bgcolor=silver><font face=tahoma size=2><b>" + QString::fromLatin1(c) + "</b></th>");
            }
        }
        // Counted from the order of the rows, so the caller's sorting decides the places and equal
        // totals do not share one.
        ++place;
        out << line(5, "<tr>") << line(0, white + QString::number(place) + ".</font></td>")
            << line(0, white + text(r.text(fields::aaleaders::fname)) + " " + text(r.text(fields::aaleaders::lname)) +
                           "</font></td>")
            << line(0, white + text(r.text(fields::aaleaders::rcity)) + "</td>")
            << line(0, "<td align=right><font color=white face=tahoma size=2>" +
                           r.fixed(fields::aaleaders::aapts).toString() + "</td>");
    }
    out << closingLines(regnum);
    return out;
}

QStringList eventLeadersPage(qint64 regnum, const QList<data::Record>& leaders)
{
    const QString white = QStringLiteral("<td><font color=white face=tahoma size=2>");
    const QString right = QStringLiteral("<td align=right><font color=white face=tahoma size=2>");
    QStringList out;
    out << line(0, "<htm>") << line(5, "<head>") << line(5, "<p>")
        << line(5, "<CENTER><FONT color=white size=5 face=tahoma>Event Leaders Listing</B></FONT></CENTER>")
        << line(5, "</p>") << line(5, "</head>") << line(5, "<body BACKGROUND=images/woodbg.jpg>") << line(5, "<br>")
        << line(0, "<center><table border=3 cellpadding=1 bordercolorlight=white bordercolordark=gray>");
    QString event;
    bool first = true;
    // Rows must arrive grouped by event, as a heading is written at each change of the trimmed
    // name.
    for (const data::Record& r : leaders) {
        const QString ev = r.text(fields::top14::event).trimmed();
        if (first || ev != event) {
            if (!first) out << line(5, "</tr>");
            first = false;
            event = ev;
            out << line(0, "<th bgcolor=yellow colspan=\"4\"><b><center><font size=3 face=\"Tahoma\" color=#CC3333>" +
                               text(ev) + "</td></font></th></b></center>")
                << line(5, "</tr>");
            for (const char* c : {"Place", "Member Name", "Rodeos", "Points"})
                out << line(0,
                            "<th bgcolor=silver><font face=tahoma size=2><b>" + QString::fromLatin1(c) + "</b></th>");
        }
        out << line(5, "<tr>")
            << line(0, white + QString::number(r.fixed(fields::top14::taapts).rounded(0).units()) + ".</font></td>")
            << line(0, white + text(r.text(fields::top14::ridname)) + "</font></td>")
            << line(0, right + QString::number(r.integer(fields::top14::numrod)) + "</td>")
            << line(0, right + r.fixed(fields::top14::tpts).toString() + "</td>");
    }
    out << closingLines(regnum);
    return out;
}

QStringList schedulePage(qint64 regnum, const QList<data::Record>& rodeos)
{
    const QString white = QStringLiteral("<td><font color=white face=tahoma size=2>");
    QStringList out;
    out << line(0, "<htm>") << line(5, "<head>") << line(5, "<p>")
        << line(5, "<CENTER><FONT color=white size=5 face=tahoma>Rodeo Listing</B></FONT></CENTER>") << line(5, "</p>")
        << line(5, "</head>") << line(5, "<body BACKGROUND=images/woodbg.jpg>") << line(5, "<br>")
        << line(0, "<center><table border=3 cellpadding=1 bordercolorlight=white bordercolordark=gray>")
        << line(0,
                "<td bgcolor=yellow colspan=\"3\"><center><b><font size=3 face=\"Arial\" "
                "color=#CC3333></td></font></th></b></center>")
        << line(5, "</tr>");
    for (const char* c : {"Rodeo Name", "City", "Date"})
        out << line(0, "<th bgcolor=silver><font face=tahoma size=2><b>" + QString::fromLatin1(c) + "</b></th></font>");
    // One table without sections, in the order given. A rodeo with no valid date gets an empty
    // date cell, and an empty list leaves just the captions.
    for (const data::Record& r : rodeos)
        out << line(5, "<tr>") << line(0, white + text(r.text(fields::rodeo::rname)) + "</font></td>")
            << line(0, white + text(r.text(fields::rodeo::rcity)) + "</font></td>")
            << line(0, white + date(r.date(fields::rodeo::rdate)) + "</td>");
    out << closingLines(regnum);
    return out;
}

QByteArray asciiPage(const QString& line)
{
    QByteArray out;
    // Enough for a line of plain ASCII; references take more room, and the array then grows.
    out.reserve(line.size());
    appendAscii(out, line);
    return out;
}

QByteArray pageBytes(const QStringList& lines)
{
    QByteArray out;
    for (const QString& l : lines) {
        appendAscii(out, l);
        endLine(out);
    }
    return out;
}

data::Outcome writePageBytes(const QString& path, const QByteArray& bytes)
{
    // Until commit() succeeds the bytes sit in a temporary file, which QSaveFile discards on
    // destruction, so returning early needs no cleanup.
    QSaveFile f(path);
    // The order matters: commit() is reached only after a full write, so a short write cannot
    // replace the old file. The message gives the file name without its folder.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        return data::Outcome::failed(
            QStringLiteral("The file %1 could not be written.").arg(QFileInfo(path).fileName()));
    return data::Outcome::done();
}

data::Outcome writePage(const QString& path, const QStringList& lines)
{
    return writePageBytes(path, pageBytes(lines));
}

}  // namespace exchange::web
