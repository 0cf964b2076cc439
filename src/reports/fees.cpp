/*
 * Turns a choice of fee report into sorted rows and writes those rows to the work table tmp99. The
 * choice's kind picks the field set, the filter and the sort, and the same definition must serve
 * both the records and the rebuild. The query and the sort finish before tmp99 is touched, so an
 * exception there comes back as a failed outcome with no rebuild attempted. The layout name is
 * looked up separately from the same kind.
 */
#include "reports/fees.h"

#include <algorithm>
#include <vector>

#include "data/names.h"
#include "data/table.h"
#include "data/tablehold.h"
#include "reports/worktable.h"

namespace reports {

// Both definitions are function statics, built on first use and alive until the program ends. That
// matters because records are constructed from the definition's address and returned to the
// caller. Both tables must be known to findTable, since its result is dereferenced unchecked.
const data::TableDef& feeRowsDef(FeeReport kind)
{
    static const data::TableDef lines = [] {
        return workCopy(*data::findTable(tbl::feescore), QStringLiteral("tmp99"));
    }();
    static const data::TableDef balances = [] {
        data::TableDef t = workCopy(*data::findTable(tbl::scores), QStringLiteral("tmp99"));
        t.fields << data::num("bal", 8, 2);
        return t;
    }();
    return kind == FeeReport::AmountDue ? balances : lines;
}

// None has no layout and gives an empty name.
QString feeLayout(FeeReport kind)
{
    switch (kind) {
        case FeeReport::ByClassification:
            return QStringLiteral("feerpt1");
        case FeeReport::ByEvent:
            return QStringLiteral("feerpt2");
        case FeeReport::ByDescription:
            return QStringLiteral("feerpt3");
        case FeeReport::AmountDue:
            return QStringLiteral("feerpt4");
        case FeeReport::Contestant:
            return QStringLiteral("feerpt5");
        case FeeReport::None:
            break;
    }
    return {};
}

data::Result<QList<data::Record>> buildFeeReport(data::Database& db, data::TableUse& use, const FeeChoice& c)
{
    const data::TableDef& def = feeRowsDef(c.kind);
    QList<data::Record> rows;
    try {
        // Amount due reads the entries (scores); the other kinds read the fee lines (feescore).
        if (c.kind == FeeReport::AmountDue) {
            for (const data::Record& e :
                 data::Table(db, tbl::scores).select(QStringLiteral("totdue<>amtpaid"), {}, QStringLiteral("id"))) {
                data::Record r(&def);
                r.copyFieldsFrom(e);
                // Paid less due, so a negative balance is still owed and a positive one is due
                // back: paid 50 against due 80 gives -30. The query skips entries where the two
                // are equal, so zero balances do not appear.
                r.setInteger(QStringLiteral("bal"),
                             e.integer(fields::scores::amtpaid) - e.integer(fields::scores::totdue));
                rows << r;
            }
            std::stable_sort(rows.begin(), rows.end(), [](const data::Record& a, const data::Record& b) {
                if (a.text(fields::scores::rider) != b.text(fields::scores::rider))
                    return a.text(fields::scores::rider) < b.text(fields::scores::rider);
                // Ascending, so within one rider the largest debt comes first: -30, then -10, then
                // 20.
                return a.integer(QStringLiteral("bal")) < b.integer(QStringLiteral("bal"));
            });
        } else {
            QString where;
            QVariantList binds;
            switch (c.kind) {
                case FeeReport::ByClassification:
                    where = QStringLiteral("rodnum=? AND ridclss=?");
                    binds = {c.rodnum, data::rtrim(c.classification)};
                    break;
                case FeeReport::ByDescription:
                    where = QStringLiteral("sdesc=?");
                    binds = {data::rtrim(c.description)};
                    break;
                case FeeReport::Contestant:
                    where = QStringLiteral("ridnum=? AND amt>0");
                    binds = {c.ridnum};
                    break;
                case FeeReport::ByEvent:
                    where = QStringLiteral("rodnum=? AND event=?");
                    binds = {c.rodnum, data::rtrim(c.event)};
                    break;
                default:
                    // A choice of None ends here with an empty list and leaves tmp99 as it was.
                    return rows;
            }
            for (const data::Record& f : data::Table(db, tbl::feescore).select(where, binds, QStringLiteral("id"))) {
                data::Record r(&def);
                r.copyFieldsFrom(f);
                rows << r;
            }
            // the printer's order, or the preview's
            namespace fs = fields::feescore;
            // Sort keys by descending weight. The query returns rows by id and the sort is stable,
            // so rows equal on every key stay in id order.
            std::vector<data::Name> order;
            switch (c.kind) {
                case FeeReport::ByClassification:
                    order = {c.forScreen ? fs::sdesc : fs::lnum};
                    break;
                case FeeReport::ByDescription:
                    order = {fs::sdesc};
                    break;
                case FeeReport::Contestant:
                    order = {fs::rodnum};
                    break;
                case FeeReport::ByEvent:
                    // The filter already fixes rodnum, so on screen it is ridclss that decides the
                    // order.
                    order = c.forScreen ? std::vector<data::Name>{fs::rodnum, fs::ridclss}
                                        : std::vector<data::Name>{fs::lnum};
                    break;
                default:
                    break;
            }
            std::stable_sort(rows.begin(), rows.end(), [&](const data::Record& a, const data::Record& b) {
                // The first key that differs decides. Values that QVariant cannot order count as
                // equal and pass the decision to the next key.
                for (const data::Name& f : order) {
                    const QVariant x = a.raw(f), y = b.raw(f);
                    const int cmp = QVariant::compare(x, y) == QPartialOrdering::Less
                                        ? -1
                                        : (QVariant::compare(x, y) == QPartialOrdering::Greater ? 1 : 0);
                    if (cmp) return cmp < 0;
                }
                return false;
            });
        }
    } catch (const std::exception& e) {
        return data::Outcome::failed(QString::fromUtf8(e.what()));
    }
    data::TableHold hold;  // for this build only
    const data::Outcome built = rebuildWorkTable(db, use, def, rows, hold, true);
    // The rows are returned with the rebuild's outcome, so the caller must check the outcome
    // before relying on tmp99.
    return {rows, built};
}

}  // namespace reports
