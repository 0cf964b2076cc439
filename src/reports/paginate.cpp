/*
 * Turns a layout and its rows into pages of positioned items. paginate() filters the rows and runs
 * a Paginator, which takes one of three paths: a banded report, a label sheet or record forms. All
 * three evaluate the layout's expressions against a Scope and add items to the last page through
 * place(). The banded report also tracks a vertical position, y_, and starts a page when a band no
 * longer fits. An exception from an expression ends the run, and the pages made so far are
 * dropped.
 */
#include "reports/paginate.h"

#include <QRegularExpression>
#include <stdexcept>

namespace reports {

namespace {

// One instance serves one run, because the pages, y_ and the row index build up in it. It holds
// the layout by reference and the rows by pointer, so both must outlive it.
class Paginator {
public:
    Paginator(const Layout& l, const Environment& env, const PaginateOptions& o)
        : l_(l),
          env_(env),
          opt_(o),
          measure_(o.measure ? o.measure : qtTextMeasure()),
          bound_(o.measure ? TextMeasure() : qtTextBound())
    {
        model_.title = l.title;
        model_.size = l.pageSize;
    }

    PageModel run(const QList<const data::Record*>& rows)
    {
        switch (l_.kind) {
            case Layout::Report:
                report(rows);
                break;
            case Layout::Labels:
                labels(rows);
                break;
            case Layout::Form:
                forms(rows);
                break;
        }
        return model_;
    }

private:
    // Gathers what an expression may read at this moment. The page number is the count of pages so
    // far, so a new page must be appended before its bands are evaluated. The index is -1 without
    // a row, or for a row not entered in indexOf_. `group` is null for bands that belong to no
    // group of rows.
    Scope scope(const data::Record* row, const QList<const data::Record*>* group) const
    {
        Scope s;
        s.row = row;
        s.sysinfo = env_.sysinfo;
        s.state = env_.state;
        s.group = group;
        s.rows = &all_;
        s.index = row ? static_cast<int>(indexOf_.value(row, -1)) : -1;
        s.page = model_.pages.size();
        s.today = env_.today;
        return s;
    }

    // Cuts a text so it fits its width; a wrapped one breaks at blanks into as many lines as its height holds.
    QStringList fit(const QString& text, const LayoutItem& it) const
    {
        const double w = it.rect.width();
        auto cut = [&](QString s) {
            // The cheap bound settles most short texts; just those that exceed it are measured
            // exactly and shortened one character at a time.
            if (bound_ && bound_(s, it.font) <= w) return s;
            while (!s.isEmpty() && measure_(s, it.font) > w + 0.01) s.chop(1);
            return s;
        };
        if (!it.wrap) return {cut(text)};
        // Lines are 1.2 times the font size apart, and the small allowance keeps an exact fit from
        // being rounded down. A box 21.6 high at size 9 gives 21.61 / 10.8, so 2 lines. A box
        // lower than one line still gets one.
        const int maxLines = qMax(1, int((it.rect.height() + 0.01) / (it.font.size * 1.2)));
        QStringList lines;
        // A line break in the text (CR, LF or both) starts a new line.
        static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
        for (const QString& paragraph : data::rtrim(text).split(breaks)) {
            QString rest = data::rtrim(paragraph);
            // An empty paragraph keeps its slot, so the text after it stays at its proper height.
            if (rest.isEmpty() && lines.size() < maxLines) lines << QString();
            while (!rest.isEmpty() && lines.size() < maxLines) {
                QString line = cut(rest);
                // When the cut falls inside the text, the line goes back to the last blank. If
                // "JOHN SMITHSON" is cut to "JOHN SMI", the line becomes "JOHN" and "SMITHSON" is
                // left for the next one. A word with no blank before it is split where the width
                // ends.
                if (line.size() < rest.size()) {
                    const int blank = line.lastIndexOf(QLatin1Char(' '));
                    if (blank > 0) line = line.left(blank);
                }
                // Not even one character fits the width. Without this exit `rest` would never get
                // shorter and the loop would not end.
                if (line.isEmpty()) break;
                lines << line;
                rest = rest.mid(line.size()).trimmed();
            }
        }
        return lines;
    }

    // Adds the band's items to the last page, moved by (x0, y0), the band's top left corner.
    // Whether the band as a whole is shown, and whether it fits, has to be settled by the caller;
    // here just each item's own condition is tested.
    void place(const Band& b, double x0, double y0, const Scope& s)
    {
        Page& page = model_.pages.last();
        for (const LayoutItem& it : b.items) {
            if (!it.when.isNull() && !it.when.eval(s).truthy()) continue;
            PageItem p;
            p.rect = it.rect.translated(x0, y0);
            p.font = it.font;
            p.align = it.align;
            p.pen = it.pen;
            switch (it.kind) {
                case LayoutItem::Line:
                    p.kind = PageItem::Line;
                    page.items << p;
                    break;
                case LayoutItem::Box:
                    p.kind = PageItem::Box;
                    page.items << p;
                    break;
                case LayoutItem::Picture: {
                    p.kind = PageItem::Picture;
                    p.text = it.value.eval(s).display().trimmed();
                    if (!p.text.isEmpty()) page.items << p;
                    break;
                }
                case LayoutItem::Text: {
                    const Value v = it.value.eval(s);
                    QString text;
                    // The order of the cases matters: a zero with blankZero prints nothing, even
                    // when its format is money or time. The formats apply to numbers alone, so a
                    // text value goes through display() unchanged.
                    if (v.kind == Value::Number && it.blankZero && v.number.isZero())
                        text.clear();
                    else if (v.kind == Value::Number && it.format == "money")
                        text = v.number.rounded(2).toDisplay();
                    else if (v.kind == Value::Number && it.format == "time" && v.number == data::Fixed(100000, 3))
                        text = QStringLiteral("NT");
                    else
                        text = v.display();
                    p.kind = PageItem::Text;
                    const QStringList lines = fit(text, it);
                    for (int i = 0; i < lines.size(); ++i) {
                        // Empty lines add no item, yet i still counts them, so they leave a gap.
                        if (lines.at(i).isEmpty()) continue;
                        PageItem line = p;
                        line.text = lines.at(i);
                        // At size 10 and a top of 100, the lines start at 100, 112 and 124, each
                        // 12.5 high. An unwrapped text passes here too, as a single line at its
                        // own top.
                        line.rect.moveTop(p.rect.top() + i * it.font.size * 1.2);
                        line.rect.setHeight(it.font.size * 1.25);
                        page.items << line;
                    }
                    break;
                }
            }
        }
    }

    bool shows(const Band& b, const Scope& s) const
    {
        return b.present && (b.when.isNull() || b.when.eval(s).truthy());
    }

    // ---- banded report

    double bottomLimit() const
    {
        // The page footer's height is reserved even on pages where its condition hides it. A page
        // 792 high with a bottom margin of 36 and a footer of 20 ends at 736.
        return l_.pageSize.height() - l_.margins.bottom() - (l_.pageFooter.present ? l_.pageFooter.height : 0);
    }

    // Draws the footer of the last page. It must run before another page is appended, since
    // place() writes to the last one and the scope takes its page number from the page count.
    void closePage()
    {
        if (model_.pages.isEmpty()) return;
        if (l_.pageFooter.present) {
            const Scope s = scope(lastRow_, nullptr);
            if (shows(l_.pageFooter, s)) place(l_.pageFooter, l_.margins.left(), bottomLimit(), s);
        }
    }

    void newPage(const data::Record* row)
    {
        // The finished page gets its footer first; after the append below, the footer would land
        // on the new page.
        closePage();
        model_.pages << Page();
        y_ = l_.margins.top();
        // The title stands on the first page alone, above the page header, and is evaluated with
        // all rows as its group so it can show totals. A band hidden by its condition takes no
        // height.
        if (model_.pages.size() == 1 && l_.titleBand.present) {
            const Scope s = scope(row, &all_);
            if (shows(l_.titleBand, s)) {
                place(l_.titleBand, l_.margins.left(), y_, s);
                y_ += l_.titleBand.height;
            }
        }
        if (l_.pageHeader.present) {
            const Scope s = scope(row, nullptr);
            if (shows(l_.pageHeader, s)) {
                place(l_.pageHeader, l_.margins.left(), y_, s);
                y_ += l_.pageHeader.height;
            }
        }
    }

    // Places a band at y_ and moves y_ down, starting a page first when the band would pass the
    // bottom limit. The check is made once, so a band taller than a page is still placed on the
    // new page instead of looping.
    void put(const Band& b, const data::Record* row, const QList<const data::Record*>* group)
    {
        if (!b.present) return;
        const Scope s = scope(row, group);
        if (!shows(b, s)) return;
        if (model_.pages.isEmpty() || y_ + b.height > bottomLimit() + 0.001) {
            newPage(row);
            repeatHeaders();
        }
        // The scope is built again because newPage() may have raised the page number since the
        // first one.
        place(b, l_.margins.left(), y_, scope(row, group));
        y_ += b.height;
    }

    // The headers of the groups still open, shown again at the top of a page
    // their groups run onto.
    struct OpenHeader {
        const Band* band = nullptr;
        const data::Record* row = nullptr;
        const QList<const data::Record*>* span = nullptr;
    };
    // Runs from the outermost group inward, the order in which the headers first appeared.
    void repeatHeaders()
    {
        for (const OpenHeader& h : open_) {
            if (!h.band) continue;
            const Scope s = scope(h.row, h.span);
            if (!shows(*h.band, s)) continue;
            place(*h.band, l_.margins.left(), y_, s);
            y_ += h.band->height;
        }
    }

    void report(const QList<const data::Record*>& rows)
    {
        all_ = rows;
        // Rows are indexed by address, so two rows with equal contents keep separate positions.
        for (int i = 0; i < rows.size(); ++i) indexOf_.insert(rows.at(i), i);
        open_.fill(OpenHeader(), l_.groups.size());
        const int levels = l_.groups.size();
        // The level at which each row starts new groups (-1: none), and the rows of
        // every group, gathered first so a header can show its group's totals too.
        QList<int> breakAt(rows.size(), -1);
        {
            QList<QString> prev(levels);
            for (int i = 0; i < rows.size(); ++i) {
                // Each level is evaluated even after a break is found, because prev has to be
                // current for the next row. The outermost changed level wins: for the keys (A,1),
                // (A,2), (B,2) the breaks are 0, 1, 0.
                for (int g = 0; g < levels; ++g) {
                    const QString k = l_.groups[g].by.eval(scope(rows.at(i), nullptr)).display();
                    if ((i == 0 || k != prev[g]) && breakAt[i] < 0) breakAt[i] = g;
                    prev[g] = k;
                }
            }
        }
        QList<QList<QList<const data::Record*>>> spans(levels);
        for (int i = 0; i < rows.size(); ++i)
            for (int g = 0; g < levels; ++g) {
                // A break at one level also starts new groups at all levels inside it. With the
                // breaks 0, 1, 0 the outer level gets the spans {0,1} and {2}, and the inner level
                // {0}, {1} and {2}. The lists must be complete before printing starts, as pointers
                // to them are kept from then on.
                if (breakAt[i] >= 0 && breakAt[i] <= g) spans[g] << QList<const data::Record*>();
                spans[g].last() << rows.at(i);
            }
        QList<int> spanAt(levels, 0);
        QList<const data::Record*> lastOf(levels, nullptr);
        // Prints footers from the innermost level out to `level`. The header is taken off open_
        // first, so a footer that runs onto a new page does not bring its own group's header back,
        // while outer groups still repeat theirs.
        auto closeFrom = [&](int level) {
            for (int g = levels - 1; g >= level; --g) {
                open_[g] = OpenHeader();
                put(l_.groups[g].footer, lastOf[g], &spans[g][spanAt[g] - 1]);
            }
        };

        // Opening the first page here gives an empty report its title and page header as well.
        newPage(rows.isEmpty() ? nullptr : rows.first());
        for (int i = 0; i < rows.size(); ++i) {
            const data::Record* r = rows.at(i);
            if (breakAt[i] >= 0) {
                if (i > 0) closeFrom(breakAt[i]);
                for (int g = breakAt[i]; g < levels; ++g) {
                    // After the increment, spanAt[g] - 1 is the group now open; closeFrom() relies
                    // on that to find the footer's rows.
                    const auto& span = spans[g][spanAt[g]++];
                    if (l_.groups[g].newPage && i > 0 && !pageFresh()) newPage(r);
                    // The header is printed before it is entered in open_. Entered earlier, a
                    // header that itself moves to a new page would appear there twice.
                    put(l_.groups[g].header, r, &span);
                    if (l_.groups[g].repeatHeader && l_.groups[g].header.present)
                        open_[g] = {&l_.groups[g].header, r, &span};
                }
            }
            // Updated after closeFrom(), so a footer is evaluated with the last row of its own
            // group and not with the row that caused the break.
            for (int g = 0; g < levels; ++g) lastOf[g] = r;
            lastRow_ = r;
            if (!opt_.summaryOnly) put(l_.detail, r, nullptr);
        }
        if (!rows.isEmpty()) closeFrom(0);
        if (l_.summary.present) put(l_.summary, rows.isEmpty() ? nullptr : rows.last(), &all_);
        closePage();
    }

    // Tells whether y_ is still no lower than the end of the title and page header, so that a
    // group asking for a new page does not leave an empty one behind.
    bool pageFresh() const
    {
        const double start = l_.margins.top() +
                             (model_.pages.size() == 1 && l_.titleBand.present ? l_.titleBand.height : 0) +
                             (l_.pageHeader.present ? l_.pageHeader.height : 0);
        return y_ <= start + 0.001;
    }

    // ---- label sheet: across, then down

    void labels(const QList<const data::Record*>& rows)
    {
        const LabelSheet& s = l_.labels;
        const int perPage = s.columns * s.rows;
        for (int i = 0; i < rows.size(); ++i) {
            if (i % perPage == 0) model_.pages << Page();
            const int at = i % perPage;
            const double x = s.left + (at % s.columns) * s.hpitch;
            const double y = s.top + (at / s.columns) * s.vpitch;
            const Scope sc = scope(rows.at(i), nullptr);
            // A label hidden by its condition keeps its slot, and the labels after it do not move
            // up.
            if (shows(l_.detail, sc)) place(l_.detail, x, y, sc);
        }
        // Without rows the result is still one blank page.
        if (model_.pages.isEmpty()) model_.pages << Page();
    }

    // ---- one-record forms

    void forms(const QList<const data::Record*>& rows)
    {
        const FormSheet& s = l_.form;
        for (int i = 0; i < rows.size(); ++i) {
            if (i % s.perPage == 0) {
                model_.pages << Page();
                // The page header is evaluated with the first record on that page, and the records
                // below it are spaced by the form's pitch. perPage must be nonzero.
                const Scope sc = scope(rows.at(i), nullptr);
                if (shows(l_.pageHeader, sc)) place(l_.pageHeader, l_.margins.left(), l_.margins.top(), sc);
            }
            const Scope sc = scope(rows.at(i), nullptr);
            if (shows(l_.detail, sc)) place(l_.detail, l_.margins.left(), s.top + (i % s.perPage) * s.pitch, sc);
        }
        if (model_.pages.isEmpty()) model_.pages << Page();
    }

    const Layout& l_;
    Environment env_;
    PaginateOptions opt_;
    TextMeasure measure_;
    TextMeasure bound_;  // a quick upper bound of measure_, when there is one
    PageModel model_;
    double y_ = 0;
    const data::Record* lastRow_ = nullptr;
    QList<const data::Record*> all_;
    QHash<const data::Record*, int> indexOf_;
    QList<OpenHeader> open_;
};

}  // namespace

data::Result<PageModel> paginate(const Layout& layout, const QList<data::Record>& rows, const Environment& env,
                                 const PaginateOptions& options)
{
    // Pointers into `rows` avoid copying the records; they hold because the caller's list stays
    // unchanged during the call.
    QList<const data::Record*> chosen;
    chosen.reserve(rows.size());
    for (const data::Record& r : rows)
        if (!options.condition || options.condition(r)) chosen << &r;
    try {
        return Paginator(layout, env, options).run(chosen);
    } catch (const std::exception& e) {
        return data::Outcome::failed(
            QStringLiteral("The report \"%1\" could not be made: %2").arg(layout.name, QString::fromUtf8(e.what())));
    }
}

}  // namespace reports
