/*
 * Builds the lines of judge sheets and programs from a rodeo's entries, then stores them in the
 * work table jsheet. The sheet kind fixes the table's fields, the filter and the sort, while the
 * go-round fixes which position field is sorted on and tested for printing. Lines are computed
 * without touching jsheet, so a failed query returns before the rebuild. The print condition is
 * separate: lines it rejects are still stored in the table.
 */
#include "reports/jsheet.h"

#include <QHash>
#include <algorithm>

#include "data/database.h"
#include "data/names.h"
#include "data/table.h"
#include "reports/worktable.h"

namespace reports {

// Each variant starts from a copy of the known jsheet table: programs replace its tags, judge
// sheets its field list. The judge list has to keep event, eorder and all three position fields,
// because sheetLines sorts on them and fills them in the spare lines.
const data::TableDef& jsheetDef(SheetKind kind)
{
    static const data::TableDef program = [] {
        data::TableDef t = *data::findTable(tbl::jsheet);
        t.tags = {data::tag("edraw", {"eorder", "posdraw"})};
        return t;
    }();
    static const data::TableDef judge = [] {
        data::TableDef t = *data::findTable(tbl::jsheet);
        t.fields = {data::num("posdraw", 4),    data::num("posdraw1", 4),    data::num("posdraw2", 4),
                    data::text("rider", 36),    data::text("roughname", 25), data::text("event", 20),
                    data::text("ridert", 36),   data::num("bknum", 5),       data::num("bknumt", 5),
                    data::text("ridecity", 29), data::text("ridetcity", 29), data::num("eorder", 3)};
        return t;
    }();
    return kind == SheetKind::Judge ? judge : program;
}

// Any go other than 2 or 3, including the default 0, reads the first go's position.
QString positionField(int go)
{
    switch (go) {
        case 2:
            return fields::jsheet::posdraw1;
        case 3:
            return fields::jsheet::posdraw2;
        default:
            return fields::jsheet::posdraw;
    }
}

QList<data::Record> sheetLines(data::Database& db, SheetKind kind, const SheetChoice& choice)
{
    const data::TableDef& def = jsheetDef(kind);
    const QString pos = positionField(choice.go);
    const QString perf = choice.perfname.trimmed();
    const QString event = choice.event.trimmed();

    // the entries, by number, then narrowed by trimmed equal names (an empty name matches nothing)
    QList<data::Record> entries =
        data::Table(db, tbl::scores)
            .select(QStringLiteral("rodnum=? AND teampos IN (0, 1)"), {choice.rodnum}, QStringLiteral("scnum, id"));
    // The short go ignores the performance and takes entries from the whole rodeo. Judge sheets
    // still need a matching event.
    const bool shortGo = choice.go == 3;
    auto takes = [&](const data::Record& e) {
        if (kind == SheetKind::Judge) {
            if (event.isEmpty() || e.text(fields::scores::event).trimmed() != event) return false;
            return shortGo || (!perf.isEmpty() && e.text(fields::scores::perfname).trimmed() == perf);
        }
        return shortGo || (!perf.isEmpty() && e.text(fields::scores::perfname).trimmed() == perf);
    };

    QHash<QString, qint64> order;
    QHash<QString, bool> rough;
    QList<data::Record> events = data::Table(db, tbl::events).ordered(fields::events::porder);
    // Events come in running order and the first one of a name wins, so a repeated name keeps its
    // lowest porder and that row's rough-stock flag.
    for (const data::Record& e : events) {
        const QString name = e.text(fields::events::event).trimmed();
        if (!order.contains(name)) {
            order.insert(name, e.integer(fields::events::porder));
            rough.insert(name, e.logical(fields::events::roughstock));
        }
    }

    QList<data::Record> lines;
    for (const data::Record& e : entries) {
        if (!takes(e)) continue;
        data::Record line(&def);
        line.copyFieldsFrom(e);
        // An event that is not in the events table gets running order 0, which printedLines later
        // leaves out.
        line.setInteger(fields::jsheet::eorder, order.value(e.text(fields::scores::event).trimmed(), 0));
        lines << line;
    }

    // The running order comes first, so comparing whole keys gives the program's order. The event
    // name behind it keeps events with the same running order, such as several at 0, from mixing.
    auto key = [&](const data::Record& r) {
        return std::make_tuple(r.integer(fields::jsheet::eorder), r.text(fields::jsheet::event), r.integer(pos));
    };
    if (kind == SheetKind::Judge) {
        std::stable_sort(lines.begin(), lines.end(), [&](const data::Record& a, const data::Record& b) {
            // std::tie takes references to named objects, so both keys are held in locals while
            // their parts are compared in the judge's order.
            const auto ka = key(a), kb = key(b);
            // event, then running order, then position
            return std::tie(std::get<1>(ka), std::get<0>(ka), std::get<2>(ka)) <
                   std::tie(std::get<1>(kb), std::get<0>(kb), std::get<2>(kb));
        });
        // three spare lines after each rough-stock event that has lines, events in running order
        QList<data::Record> withSpares;
        // The sort has put lines of one event side by side, so a change of name, or the end of the
        // list, marks its last line. A rough-stock event with positions 1 and 2 becomes five
        // lines: 1, 2, 999, 999, 999.
        for (int i = 0; i < lines.size(); ++i) {
            withSpares << lines[i];
            const QString ev = lines[i].text(fields::jsheet::event);
            const bool lastOfEvent = i + 1 == lines.size() || lines[i + 1].text(fields::jsheet::event) != ev;
            if (lastOfEvent && rough.value(ev.trimmed(), false)) {
                for (int k = 0; k < 3; ++k) {
                    data::Record spare(&def);
                    spare.setText(fields::jsheet::event, ev);
                    // The spare line takes the running order of its event; left at 0 it would fail
                    // printedLines. Position 999 goes into the field of the chosen go for the same
                    // reason.
                    spare.setInteger(fields::jsheet::eorder, lines[i].integer(fields::jsheet::eorder));
                    spare.setInteger(pos, 999);
                    withSpares << spare;
                }
            }
        }
        return withSpares;
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [&](const data::Record& a, const data::Record& b) { return key(a) < key(b); });
    return lines;
}

data::Result<QList<data::Record>> rebuildJsheet(data::Database& db, data::TableUse& use, SheetKind kind,
                                                const SheetChoice& choice, data::TableHold& hold)
{
    QList<data::Record> lines;
    try {
        lines = sheetLines(db, kind, choice);
    } catch (const std::exception& e) {
        return data::Outcome::failed(QString::fromUtf8(e.what()));
    }
    // The definition must be the one sheetLines built the records with, hence the same kind in
    // both calls.
    const data::Outcome built = rebuildWorkTable(db, use, jsheetDef(kind), lines, hold, true);
    return {lines, built};
}

// The field name is captured by value because the condition outlives this call. An entry with no
// draw in this go has position 0 and is skipped.
RowCondition printedLines(int go)
{
    const QString pos = positionField(go);
    return [pos](const data::Record& r) { return r.integer(fields::jsheet::eorder) > 0 && r.integer(pos) > 0; };
}

}  // namespace reports
