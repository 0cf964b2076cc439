/*
 * Builds the list of one rodeo's scores for a chosen go-round and names the layout and table
 * definition that go with it. sourceFields() fixes eleven columns; makeDef() turns them into a
 * definition and scoresByRodeo() fills and sorts records by the same positions. layoutRows() at
 * the end maps a layout name to the definition of the rows it prints, for these lists as well as
 * for sheets and fee reports.
 */
#include "reports/scoresbyrodeo.h"

#include <algorithm>

#include "data/database.h"
#include "data/names.h"
#include "data/table.h"

namespace reports {

namespace {

// The scores field behind each of the eleven columns, by go-round.
QStringList sourceFields(int go)
{
    const QString s = go == 2   ? QStringLiteral("1")
                      : go == 3 ? QStringLiteral("2")
                      : go == 4 ? QStringLiteral("avg")
                                : QString();
    const QString pos = go == 2   ? fields::scores::posdraw1
                        : go == 3 ? fields::scores::posdraw2
                                  : fields::scores::posdraw;
    // The order is a contract: scoresByRodeo() picks columns by position, such as 2 for points, 5
    // for time, 7 for payout and 10 for teampos. Moving an entry changes the filter and the sort.
    return {fields::scores::rname,
            fields::scores::event,
            fields::scores::pts.str() + s,
            fields::scores::rider,
            fields::scores::score.str() + s,
            fields::scores::tyme.str() + s,
            fields::scores::aapts.str() + s,
            fields::scores::payout.str() + s,
            pos,
            fields::scores::member,
            fields::scores::teampos};
}

data::TableDef makeDef(int go)
{
    const data::TableDef* scores = data::findTable(tbl::scores);
    data::TableDef t;
    t.name = QStringLiteral("query");
    t.kind = data::TableKind::Work;
    for (const QString& f : sourceFields(go)) t.fields << *scores->field(f);
    return t;
}

}  // namespace

const data::TableDef& scoresQueryDef(int go)
{
    // Built once and kept for the life of the program, because records hold a pointer to their
    // definition.
    static const data::TableDef defs[4] = {makeDef(1), makeDef(2), makeDef(3), makeDef(4)};
    return defs[qBound(1, go, 4) - 1];
}

QString goCaption(int go)
{
    static const QStringList c{QStringLiteral("1st Go"), QStringLiteral("2nd Go"), QStringLiteral("Short Go"),
                               QStringLiteral("Average")};
    // A go outside 1 to 4 gives an empty caption.
    return c.value(go - 1);
}

QString goLayout(int go)
{
    return QStringLiteral("rodrpt%1").arg(qBound(1, go, 4));
}

bool keepsQueryTable(const ScoresChoice& c)
{
    return !c.winnersOnly && c.oneEvent && c.go == 1;
}

// choice.go must be 1 to 4, so that the definition and the field list describe the same columns.
QList<data::Record> scoresByRodeo(data::Database& db, const ScoresChoice& choice)
{
    const data::TableDef& def = scoresQueryDef(choice.go);
    const QStringList f = sourceFields(choice.go);
    const QString event = choice.event.trimmed();
    struct Row {
        data::Record rec;
        // Kept beside the record for the last tie-break, since scnum is not among the eleven
        // columns.
        qint64 scnum;
    };
    QList<Row> rows;
    // One event was asked for but none is named, so the list is empty rather than holding all
    // events.
    if (choice.oneEvent && event.isEmpty()) return {};
    for (const data::Record& e :
         data::Table(db, tbl::scores)
             .select(QStringLiteral("rodnum=?"), {choice.rodnum}, QStringLiteral("scnum, id"))) {
        if (choice.oneEvent && e.text(fields::scores::event).trimmed() != event) continue;
        // An entry counts as a winner when its points, all-around points or payout is above zero;
        // one of them is enough.
        if (choice.winnersOnly && e.integer(f[2]) <= 0 && e.integer(f[6]) <= 0 && e.integer(f[7]) <= 0) continue;
        data::Record r(&def);
        // Column i of the definition was made from f[i], so the raw values are copied by position
        // without conversion.
        for (int i = 0; i < f.size(); ++i) r.setRaw(i, e.raw(f[i]));
        rows << Row{r, e.integer(fields::scores::scnum)};
    }
    // by raw stored units: every column keeps its field's decimals
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
        const data::Record &x = a.rec, &y = b.rec;
        const QString ex = x.text(f[1]), ey = y.text(f[1]);
        if (ex != ey) return ex < ey;
        auto n = [](const data::Record& r, const QString& k) { return r.integer(k); };
        // Equal times, zeros included, fall through to the next keys: with both times 0, a score
        // of 80 comes before 75.
        if (n(x, f[5]) != n(y, f[5])) return n(x, f[5]) < n(y, f[5]);  // time ascending
        for (int k : {4, 7, 2, 6})                                     // score, payout, points, all-around: descending
            if (n(x, f[k]) != n(y, f[k])) return n(x, f[k]) > n(y, f[k]);
        if (n(x, f[10]) != n(y, f[10])) return n(x, f[10]) < n(y, f[10]);
        if (x.text(f[3]) != y.text(f[3])) return x.text(f[3]) < y.text(f[3]);  // open ties: display name, entry number
        return a.scnum < b.scnum;
    });
    QList<data::Record> out;
    out.reserve(rows.size());
    for (const Row& r : rows) out << r.rec;
    return out;
}

}  // namespace reports

#include "reports/fees.h"
#include "reports/jsheet.h"

namespace reports {

const data::TableDef* layoutRows(const QString& layout)
{
    if (layout == QLatin1String("evdraw")) return &jsheetDef(SheetKind::Judge);
    if (layout == QLatin1String("rprogram") || layout == QLatin1String("rprogram1"))
        return &jsheetDef(SheetKind::Program);
    // This exact name must be tested before the prefix below, which would match it too and return
    // the by-event rows.
    if (layout == QLatin1String("feerpt4")) return &feeRowsDef(FeeReport::AmountDue);
    if (layout.startsWith(QLatin1String("feerpt"))) return &feeRowsDef(FeeReport::ByEvent);
    for (int go = 1; go <= 4; ++go)
        if (layout == goLayout(go)) return &scoresQueryDef(go);
    // A null result means the layout name is not known here, so callers must check for it.
    return nullptr;
}

}  // namespace reports
