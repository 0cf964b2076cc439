#include "reports/sidepot.h"

#include "data/database.h"
#include "data/table.h"
#include "data/tablehold.h"
#include "reports/worktable.h"

#include <QSet>
#include <algorithm>

namespace reports {

data::Result<QList<data::Record>> buildSidePot(data::Database& db, data::TableUse& use, qint64 rodnum)
{
    const data::TableDef& def = *data::findTable(QStringLiteral("jpot"));
    QList<data::Record> rows;
    try {
        QList<std::pair<data::Record, qint64>> taken;
        for (const data::Record& e : data::Table(db, QStringLiteral("scores"))
                                         .select(QStringLiteral("rodnum=? AND jackpot<>0"), {rodnum}, QStringLiteral("scnum, id"))) {
            data::Record r(&def);
            r.copyFieldsFrom(e);
            taken.push_back({r, e.integer(QStringLiteral("scnum"))});
        }
        std::stable_sort(taken.begin(), taken.end(), [](const auto& a, const auto& b) {
            const data::Record &x = a.first, &y = b.first;
            if (x.text(QStringLiteral("event")) != y.text(QStringLiteral("event"))) return x.text(QStringLiteral("event")) < y.text(QStringLiteral("event"));
            if (x.integer(QStringLiteral("tyme")) != y.integer(QStringLiteral("tyme"))) return x.integer(QStringLiteral("tyme")) < y.integer(QStringLiteral("tyme"));
            return x.integer(QStringLiteral("score")) > y.integer(QStringLiteral("score"));
        });
        for (auto& t : taken) rows << t.first;
    } catch (const std::exception& e) {
        return data::Outcome::failed(QString::fromUtf8(e.what()));
    }
    data::TableHold hold;  // for this build only
    const data::Outcome built = rebuildWorkTable(db, use, def, rows, hold);
    return {rows, built};
}

data::Outcome fillFeeLines(data::Database& db, data::TableUse& use, qint64 rodnum, data::TableHold& hold)
{
    try {
        QStringList descriptions;
        QSet<QString> seen;
        for (const data::Record& f : data::Table(db, QStringLiteral("feescore")).select(QStringLiteral("rodnum=?"), {rodnum}, QStringLiteral("id"))) {
            const QString d = f.text(QStringLiteral("sdesc"));
            if (!seen.contains(d)) {
                seen.insert(d);
                descriptions << d;
            }
        }
        const data::TableDef& tmp = *data::findTable(QStringLiteral("tmpline"));
        QList<data::Record> lines;
        for (const QString& d : descriptions) {
            data::Record r(&tmp);
            r.setText(QStringLiteral("sdesc"), d);
            lines << r;
        }
        {
            data::TableHold through;  // tmpline only while feeline is made from it
            const data::Outcome made = rebuildWorkTable(db, use, tmp, lines, through);
            if (!made.ok()) return made;
        }
        std::sort(lines.begin(), lines.end(), [](const data::Record& a, const data::Record& b) { return a.text(QStringLiteral("sdesc")) < b.text(QStringLiteral("sdesc")); });
        QList<data::Record> fee;
        const data::TableDef& def = *data::findTable(QStringLiteral("feeline"));
        for (const data::Record& l : lines) {
            data::Record r(&def);
            r.copyFieldsFrom(l);
            fee << r;
        }
        return rebuildWorkTable(db, use, def, fee, hold);
    } catch (const std::exception& e) {
        return data::Outcome::failed(QString::fromUtf8(e.what()));
    }
}

data::Result<QList<data::Record>> countTickets(data::Database& db, data::TableUse& use, data::TableHold& hold)
{
    const data::TableDef& def = *data::findTable(QStringLiteral("tktcount"));
    QList<data::Record> rows;
    try {
        for (const data::Record& e : data::Table(db, QStringLiteral("scores")).select({}, {}, QStringLiteral("id"))) {
            const qint64 member = e.integer(QStringLiteral("ridnum"));
            const QString event = e.text(QStringLiteral("event")).trimmed();
            data::Record* row = nullptr;
            for (data::Record& r : rows) {
                if (r.integer(QStringLiteral("ridnum")) != member) continue;
                const QString counted = r.text(QStringLiteral("event")).trimmed();
                if (counted == event || data::prefixMatch(counted, event)) {
                    row = &r;
                    break;
                }
            }
            if (!row) {
                data::Record r(&def);
                r.setInteger(QStringLiteral("ridnum"), member);
                r.setText(QStringLiteral("event"), e.text(QStringLiteral("event")));
                r.setText(QStringLiteral("rider"), e.text(QStringLiteral("rider")));
                r.setInteger(QStringLiteral("cnt"), 1);
                r.setInteger(QStringLiteral("bknum"), e.integer(QStringLiteral("bknum")));
                rows << r;
                continue;
            }
            row->setInteger(QStringLiteral("cnt"), row->integer(QStringLiteral("cnt")) + 1);
            if (row->integer(QStringLiteral("bknum")) == 0) row->setInteger(QStringLiteral("bknum"), e.integer(QStringLiteral("bknum")));
        }
    } catch (const std::exception& e) {
        return data::Outcome::failed(QString::fromUtf8(e.what()));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const data::Record& a, const data::Record& b) {
        if (a.integer(QStringLiteral("ridnum")) != b.integer(QStringLiteral("ridnum"))) return a.integer(QStringLiteral("ridnum")) < b.integer(QStringLiteral("ridnum"));
        return a.text(QStringLiteral("event")) < b.text(QStringLiteral("event"));
    });
    const data::Outcome built = rebuildWorkTable(db, use, def, rows, hold);
    return {rows, built};
}

}  // namespace reports
