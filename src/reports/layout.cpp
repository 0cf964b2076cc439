/*
 * Turns a layout's JSON into a checked Layout whose expressions are already compiled against the
 * names it may read. An unreadable file, JSON that is not an object or an unknown table stops the
 * work at once. Later problems are noted in a Reader while parsing runs on, and the noted message
 * rejects the whole layout at the end. The order of reading matters: the layout's font comes
 * before the bands that inherit it, and the margins and detail band before the form defaults taken
 * from them.
 */
#include "reports/layout.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "data/names.h"

namespace reports {

// Layouts are delivered into the data folder itself, beside the tables.
QString layoutFolder(const QString& dataFolder)
{
    return dataFolder;
}

namespace {

// Converts JSON pieces into layout parts and remembers what went wrong. Its methods return a
// usable object even after a failure, so callers need not check each call, but must ask failed()
// before handing the layout out.
class Reader {
public:
    Reader(const QString& name, Names names) : name_(name), names_(std::move(names)) {}

    bool failed() const { return !error_.isEmpty(); }
    QString error() const { return error_; }
    // Only the first problem is kept, so the message names the earliest fault in reading order and
    // not one that follows from it.
    void fail(const QString& why)
    {
        if (error_.isEmpty()) error_ = QStringLiteral("The layout \"%1\" cannot be used: %2.").arg(name_, why);
    }

    // The value is returned even when compiling failed; the recorded error keeps it from reaching
    // the caller of parseLayout.
    Expr expr(const QString& src, const QString& where)
    {
        const data::Result<Expr> e = Expr::compile(src, names_);
        if (!e) fail(QStringLiteral("%1 in %2 (\"%3\")").arg(e.message(), where, src));
        return e.value;
    }

    // Starts from the base and overrides only the keys present, so an item that sets just "bold"
    // keeps the layout's family and size. A size that is not a number also keeps the base size.
    FontSpec font(const QJsonValue& v, const FontSpec& base)
    {
        FontSpec f = base;
        const QJsonObject o = v.toObject();
        if (o.contains("family")) f.family = o["family"].toString();
        if (o.contains("size")) f.size = o["size"].toDouble(f.size);
        if (o.contains("bold")) f.bold = o["bold"].toBool();
        if (o.contains("italic")) f.italic = o["italic"].toBool();
        if (f.size <= 0) fail(QStringLiteral("a font size must be above 0"));
        return f;
    }

    // Text is set at the top of its rect in every case; a missing or unknown name means left.
    static int alignment(const QString& a)
    {
        if (a == "right") return Qt::AlignRight | Qt::AlignTop;
        if (a == "center") return Qt::AlignHCenter | Qt::AlignTop;
        return Qt::AlignLeft | Qt::AlignTop;
    }

    Band band(const QJsonValue& v, const QString& where, const FontSpec& baseFont)
    {
        Band b;
        // A band that is left out stays not present with height 0, which parseLayout later tells
        // apart from a present but empty one.
        if (v.isUndefined() || v.isNull()) return b;
        const QJsonObject o = v.toObject();
        b.present = true;
        b.height = o["height"].toDouble(0);
        if (b.height < 0) fail(QStringLiteral("the %1 band has a negative height").arg(where));
        if (o.contains("when")) b.when = expr(o["when"].toString(), where);
        const QJsonArray items = o["items"].toArray();
        for (int i = 0; i < items.size(); ++i) {
            const QJsonObject it = items.at(i).toObject();
            // Counted from 1 for messages, so the array's first entry is "item 1".
            const QString at = QStringLiteral("item %1 of the %2 band").arg(i + 1).arg(where);
            LayoutItem li;
            li.font = font(it["font"], baseFont);
            li.align = alignment(it["align"].toString());
            li.pen = it["pen"].toDouble(0.5);
            li.format = it["format"].toString();
            li.blankZero = it["blankZero"].toBool();
            li.wrap = it["wrap"].toBool();
            if (it.contains("when")) li.when = expr(it["when"].toString(), at);
            // Default height of one line, a quarter more than the font size: 12 points give 15.
            // The item's font must therefore be read first.
            const double defH = li.font.size * 1.25;
            auto rectOf = [&] {
                return QRectF(it["x"].toDouble(), it["y"].toDouble(), it["w"].toDouble(100), it["h"].toDouble(defH));
            };
            // The first matching key decides the kind, so an item with both "text" and "label" is
            // taken as a text.
            if (it.contains("text")) {
                li.kind = LayoutItem::Text;
                li.value = expr(it["text"].toString(), at);
                li.rect = rectOf();
            } else if (it.contains("label")) {
                li.kind = LayoutItem::Text;
                QString lit = it["label"].toString();
                // A label is compiled as a quoted literal, and a double quote inside would end it
                // early. It becomes a single quote: 5" rope prints as 5' rope.
                lit.replace(QLatin1Char('"'), QLatin1Char('\''));
                li.value = expr(QLatin1Char('"') + lit + QLatin1Char('"'), at);
                li.rect = rectOf();
            } else if (it.contains("picture")) {
                li.kind = LayoutItem::Picture;
                li.value = expr(it["picture"].toString(), at);
                li.rect = rectOf();
            } else if (it.contains("line") || it.contains("box")) {
                const bool line = it.contains("line");
                const QJsonArray c = it[line ? "line" : "box"].toArray();
                // A wrong count drops the item, but the recorded failure rejects the whole layout
                // anyway.
                if (c.size() != 4) {
                    fail(QStringLiteral("%1 needs four numbers").arg(at));
                    continue;
                }
                li.kind = line ? LayoutItem::Line : LayoutItem::Box;
                // The four numbers differ in meaning. For a line, 10, 20, 200, 50 are two points,
                // from (10, 20) to (200, 50); for a box they are corner, width and height, so it
                // ends at (210, 70).
                li.rect =
                    line ? QRectF(QPointF(c[0].toDouble(), c[1].toDouble()), QPointF(c[2].toDouble(), c[3].toDouble()))
                         : QRectF(c[0].toDouble(), c[1].toDouble(), c[2].toDouble(), c[3].toDouble());
            } else {
                fail(QStringLiteral("%1 is neither a text, a label, a picture, a line nor a box").arg(at));
                continue;
            }
            b.items << li;
        }
        return b;
    }

private:
    QString name_;
    Names names_;
    QString error_;
};

}  // namespace

data::Result<Layout> parseLayout(const QByteArray& json, const QString& name, const data::TableDef* rows)
{
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &pe);
    if (!doc.isObject()) {
        return data::Outcome::failed(QStringLiteral("The layout \"%1\" cannot be used: %2 at character %3.")
                                         .arg(name, pe.errorString())
                                         .arg(pe.offset));
    }
    const QJsonObject o = doc.object();
    Layout l;
    l.name = name;
    l.table = o["table"].toString();
    // A definition from the caller wins over the table the file names. This serves work tables
    // whose fields are made up at run time, such as a copy with an added field.
    if (!rows) rows = data::findTable(l.table);
    if (!rows) {
        return data::Outcome::failed(
            QStringLiteral("The layout \"%1\" cannot be used: it reads the unknown table \"%2\".").arg(name, l.table));
    }
    // Filled in from the definition only when the file names no table.
    if (l.table.isEmpty()) l.table = rows->name;
    Names names;
    names.rows = rows;
    names.sysinfo = data::findTable(tbl::sysinfo);
    names.globals = headingGlobals();
    Reader rd(name, names);

    const QString kind = o["kind"].toString(QStringLiteral("report"));
    if (kind == "report")
        l.kind = Layout::Report;
    else if (kind == "labels")
        l.kind = Layout::Labels;
    else if (kind == "form")
        l.kind = Layout::Form;
    else
        rd.fail(QStringLiteral("the kind \"%1\" is not report, labels or form").arg(kind));
    l.title = o["caption"].toString(name);

    const QJsonObject page = o["page"].toObject();
    const QString size = page["size"].toString(QStringLiteral("letter"));
    // Points, 72 to the inch: legal is 8.5 by 14 inches, and any other name gives letter, 8.5 by
    // 11.
    if (size == "legal")
        l.pageSize = QSizeF(612, 1008);
    else
        l.pageSize = QSizeF(612, 792);
    if (page.contains("width")) l.pageSize.setWidth(page["width"].toDouble());
    if (page.contains("height")) l.pageSize.setHeight(page["height"].toDouble());
    // Turned last, so an explicit width and height are swapped too: 300 by 400 in landscape
    // becomes 400 by 300.
    if (page["orientation"].toString() == "landscape") l.pageSize.transpose();
    if (page.contains("margins")) {
        const QJsonArray m = page["margins"].toArray();
        // Order is left, top, right, bottom. Entries missing from a short array read as 0, not as
        // the default 36.
        l.margins = QMarginsF(m.at(0).toDouble(), m.at(1).toDouble(), m.at(2).toDouble(), m.at(3).toDouble());
    }
    l.font = rd.font(o["font"], FontSpec());

    l.titleBand = rd.band(o["title"], QStringLiteral("title"), l.font);
    l.pageHeader = rd.band(o["pageHeader"], QStringLiteral("page header"), l.font);
    l.detail = rd.band(o["detail"], QStringLiteral("detail"), l.font);
    l.pageFooter = rd.band(o["pageFooter"], QStringLiteral("page footer"), l.font);
    l.summary = rd.band(o["summary"], QStringLiteral("summary"), l.font);
    const QJsonArray groups = o["groups"].toArray();
    for (int i = 0; i < groups.size(); ++i) {
        const QJsonObject g = groups.at(i).toObject();
        Group gr;
        const QString where = QStringLiteral("group %1").arg(i + 1);
        gr.by = rd.expr(g["by"].toString(), where);
        gr.header = rd.band(g["header"], where + QStringLiteral(" header"), l.font);
        gr.footer = rd.band(g["footer"], where + QStringLiteral(" footer"), l.font);
        gr.newPage = g["newPage"].toBool();
        // Repeats unless the file turns it off, while newPage is off unless asked for.
        gr.repeatHeader = g["repeatHeader"].toBool(true);
        l.groups << gr;
    }
    if (l.kind == Layout::Labels) {
        const QJsonObject s = o["labels"].toObject();
        l.labels.columns = s["columns"].toInt(3);
        l.labels.rows = s["rows"].toInt(10);
        l.labels.left = s["left"].toDouble();
        l.labels.top = s["top"].toDouble();
        l.labels.hpitch = s["hpitch"].toDouble();
        l.labels.vpitch = s["vpitch"].toDouble();
        // Columns and rows have defaults of 3 and 10, but the pitches default to 0, so a label
        // layout must give both.
        if (l.labels.columns < 1 || l.labels.rows < 1 || l.labels.hpitch <= 0 || l.labels.vpitch <= 0)
            rd.fail(QStringLiteral("a label sheet needs columns, rows and both pitches above 0"));
    }
    if (l.kind == Layout::Form) {
        const QJsonObject s = o["form"].toObject();
        l.form.perPage = s["perPage"].toInt(1);
        // Without settings, one form a page starts at the top margin, and the pitch is the detail
        // band's height.
        l.form.top = s["top"].toDouble(l.margins.top());
        l.form.pitch = s["pitch"].toDouble(l.detail.height);
        if (l.form.perPage < 1) rd.fail(QStringLiteral("a form sheet needs at least one form a page"));
    }
    if (!l.detail.present) rd.fail(QStringLiteral("it has no detail band"));
    if (l.kind == Layout::Report) {
        // Height left for detail lines between the page bands. Letter with margins of 36, a header
        // of 40 and a footer of 20 leaves 792 - 72 - 60 = 660, so a detail of 660 passes and 661
        // fails.
        const double room =
            l.pageSize.height() - l.margins.top() - l.margins.bottom() - l.pageHeader.height - l.pageFooter.height;
        if (room < l.detail.height || l.detail.height < 0)
            rd.fail(QStringLiteral("its detail band does not fit on a page"));
    }
    // The one place where problems noted by the Reader turn into a failed result; a new check that
    // uses fail() must come before it.
    if (rd.failed()) {
        return data::Outcome::failed(rd.error());
    }
    return l;
}

// The name in messages is the bare layout name, without the folder or ".json". An empty file
// opens, then fails in parseLayout because it holds no JSON object.
data::Result<Layout> loadLayout(const QString& dataFolder, const QString& name, const data::TableDef* rows)
{
    QFile f(QDir(layoutFolder(dataFolder)).filePath(name + QStringLiteral(".json")));
    if (!f.open(QIODevice::ReadOnly)) {
        return data::Outcome::failed(QStringLiteral("The layout \"%1\" is missing from %2.")
                                         .arg(name, QDir::toNativeSeparators(layoutFolder(dataFolder))));
    }
    return parseLayout(f.readAll(), name, rows);
}

}  // namespace reports
