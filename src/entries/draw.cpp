/*
 * Deals draw numbers, reverses and checks them, and stores them in the entries with a log of what
 * was done. The numbering functions work on plain lists and touch no table. saveDrawField() writes
 * the result, using heelerOf() to find the second entry of a team so that both carry the same
 * value. DrawLog writes to a table of its own and takes the time from the clock it was given.
 */
#include "entries/draw.h"

#include <QHash>

#include "data/clock.h"
#include "data/names.h"
#include "data/table.h"

namespace entries {

QString positionField(int go)
{
    switch (go) {
        case SecondGo:
            return fields::scores::posdraw1;
        case ShortGo:
            return fields::scores::posdraw2;
        // NoGo and unknown values get the first go's field too, so the result does not tell
        // whether a go was chosen.
        default:
            return fields::scores::posdraw;
    }
}

QString goCaption(int go)
{
    switch (go) {
        case FirstGo:
            return QStringLiteral("1st Go");
        case SecondGo:
            return QStringLiteral("2nd Go");
        case ShortGo:
            return QStringLiteral("Short Go");
        default:
            return QStringLiteral(" ");
    }
}

QList<int> drawNumbers(const QList<bool>& taken, const Pick& pick)
{
    const qsizetype n = taken.size();
    QList<int> left;
    QList<int> out;
    left.reserve(n);
    out.reserve(n);
    for (qsizetype k = 0; k < n; ++k) {
        left << static_cast<int>(k + 1);
        out << 0;
    }
    // With rows taken, not taken, taken and a pick that returns 1 both times, the first row gets 2
    // from {1, 2, 3}, the last gets 3 from {1, 3}, and the result is {2, 0, 3}. Number 1 stays
    // unused.
    for (qsizetype i = 0; i < n; ++i) {
        if (!taken[i]) continue;
        const int count = static_cast<int>(left.size());
        int at = pick(count);
        // A pick outside the range is moved to the nearest end, since takeAt() needs a valid
        // index: with three numbers left, 5 becomes 2 and -1 becomes 0. At least one number is
        // left here, as there are as many numbers as rows.
        if (at < 0 || at >= count) at = qBound(0, at, count - 1);
        out[i] = left.takeAt(at);
    }
    return out;
}

QList<int> reverseOrder(const QList<int>& firstGo)
{
    int n = 0;
    for (int p : firstGo) n = qMax(n, p);
    QList<int> out;
    out.reserve(firstGo.size());
    // Gaps in the first go carry over: {2, 0, 5} has 5 as its highest position and gives {4, 0,
    // 1}.
    for (int p : firstGo) out << (p > 0 ? n + 1 - p : 0);
    return out;
}

bool positionsConsistent(const QList<int>& positions, int n)
{
    QSet<int> seen;
    for (int p : positions) {
        // Rows not drawn may repeat their 0: for n = 3, {1, 0, 0, 3} passes, while {1, 1} and {4}
        // fail.
        if (p == 0) continue;
        if (p < 0 || p > n || seen.contains(p)) return false;
        seen.insert(p);
    }
    return true;
}

QString DrawLog::stamp(const QDateTime& t)
{
    // Fixed width with the largest unit first, so stamps compared as text fall in time order.
    return t.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// Counter rows and the rows of logChange() share one table, and the blank rider is what marks a
// counter row. The read and the write sit in one transaction because the new count is worked out
// from the one read.
bool DrawLog::count(qint64 rodnum, const QString& rname, const QString& event, data::Name counter, data::Name when)
{
    data::Table log(db_, tbl::trope);
    db_.clearError();
    data::Transaction tx(db_);
    if (!tx.ok()) return false;
    const QString now = stamp(clock_.now());
    // The first row of that rodeo number and event with no rider.
    auto row = log.first(QStringLiteral("rodnum=? AND trim(event)=? AND trim(rider)=''"), {rodnum, event.trimmed()},
                         QStringLiteral("id"));
    // Checked before the row is looked at, so a failed read is not taken for a missing row and
    // answered with a second counter row.
    if (db_.lastError()) return false;
    if (row) {
        row->setInteger(counter, row->integer(counter) + 1);
        row->setText(when, now);
        if (!log.updateFields(row->id(), {counter, when}, *row)) return false;
    } else {
        data::Record r = log.blank();
        r.setInteger(fields::trope::rodnum, rodnum);
        r.setText(fields::trope::rname, rname);
        r.setText(fields::trope::event, event);
        r.setInteger(counter, 1);
        r.setText(when, now);
        if (!log.insert(r)) return false;
    }
    return tx.commit();
}

bool DrawLog::countProcess(qint64 rodnum, const QString& rname, const QString& event)
{
    return count(rodnum, rname, event, fields::trope::processbtn, fields::trope::prdate);
}

bool DrawLog::countManual(qint64 rodnum, const QString& rname, const QString& event)
{
    return count(rodnum, rname, event, fields::trope::manualbtn, fields::trope::mandate);
}

bool DrawLog::logChange(qint64 rodnum, const QString& rname, const QString& event, const QString& rider, qint64 oldNum,
                        qint64 newNum)
{
    data::Table log(db_, tbl::trope);
    db_.clearError();
    data::Record r = log.blank();
    r.setInteger(fields::trope::rodnum, rodnum);
    r.setText(fields::trope::rname, rname);
    r.setText(fields::trope::event, event);
    r.setText(fields::trope::rider, rider);
    r.setInteger(fields::trope::olddnum, oldNum);
    r.setInteger(fields::trope::newdnum, newNum);
    r.setText(fields::trope::mandate, stamp(clock_.now()));
    return log.insert(r);
}

std::optional<data::Record> heelerOf(data::Table& scores, const data::Record& header)
{
    const qint64 partner = header.integer(fields::scores::ridnumt);
    if (partner == 0) return std::nullopt;
    const qint64 rodnum = header.integer(fields::scores::rodnum);
    const QString event = header.text(fields::scores::event).trimmed();
    const QString same = QStringLiteral("rodnum=? AND trim(event)=? AND teampos=2");
    const qint64 cnumt = header.integer(fields::scores::cnumt);
    // A `cnumt` of 0 is no link: looked up, it would match a heeler whose own `cnum` is 0.
    if (cnumt != 0) {
        auto h = scores.first(same + QStringLiteral(" AND cnum=?"), {rodnum, event, cnumt}, QStringLiteral("id"));
        if (h) return h;
    }
    return scores.first(same + QStringLiteral(" AND ridnum=?"), {rodnum, event, partner}, QStringLiteral("id"));
}

data::DbError saveDrawField(data::Database& db, const QList<data::Record>& rows, const QList<data::Record>& originals,
                            const QString& field, bool teamEvent)
{
    data::Table scores(db, tbl::scores);
    auto failed = [&db] {
        data::DbError e = db.lastError();
        // An empty error means success to the caller, so a failure that left none recorded gets a
        // general message.
        if (!e) e = {data::DbError::Failed, QStringLiteral("The draw could not be stored in the entries.")};
        return e;
    };
    db.clearError();
    data::Transaction tx(db);
    if (!tx.ok()) return failed();
    for (int i = 0; i < rows.size(); ++i) {
        const data::Record& r = rows[i];
        // A row beyond the end of `originals` has nothing to compare with and is written in any
        // case.
        if (i < originals.size() && originals[i].raw(field) == r.raw(field)) continue;
        if (!scores.updateFields(r.id(), {field}, r)) return failed();
    }
    // This pass covers the rows skipped above as well, so a heeler whose value differs from its
    // header's is brought into line even when the header did not change.
    if (teamEvent) {
        for (const data::Record& r : rows) {
            db.clearError();
            const auto heeler = heelerOf(scores, r);
            // Without this check a failed lookup would pass for a header without a heeler, and the
            // draw would be committed with that heeler left out.
            if (db.lastError()) return failed();
            if (!heeler) continue;
            data::Record h = *heeler;
            h.set(field, r.raw(field));
            if (!scores.updateFields(h.id(), {field}, h)) return failed();
        }
    }
    if (!tx.commit()) return failed();
    return {};
}

}  // namespace entries
