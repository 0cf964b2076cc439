/*
 * Works out the fee lines of a draft entry and keeps its totdue equal to their sum. A draft that
 * already holds lines keeps them, at most with its entry fee line renewed. Otherwise new lines are
 * put together in local lists from the stored lines, the event, the class breakdown and the
 * rodeo's fee, and the draft is touched after the last read has succeeded.
 */
#include "entries/fees.h"

#include "data/names.h"
#include "data/table.h"

namespace entries {

namespace {

const data::TableDef& feeDef()
{
    return *data::findTable(tbl::feescore);
}

}  // namespace

QString entryFeeText(const QString& event)
{
    return QStringLiteral("Entry Fee (") + event.trimmed() + QStringLiteral(")");
}

// A fee of 0.00 may also stem from a failed read, so a caller that must tell the two apart clears
// the database error before the call and checks it afterwards.
data::Fixed rodeoFee(data::Database& db, qint64 rodnum, const QString& event, bool* found)
{
    data::Table fees(db, tbl::rodeofee);
    const auto row = fees.first(QStringLiteral("rodnum=? AND trim(event)=?"), {rodnum, event.trimmed()});
    if (found) *found = row.has_value();
    return row ? row->fixed(fields::rodeofee::fee) : data::Fixed(0, 2);
}

data::Record addedLine(const data::Record* last)
{
    data::Record line(&feeDef());
    if (last) line = *last;
    line.setId(0);
    line.setText(fields::feescore::sdesc, QString());
    line.setFixed(fields::feescore::amt, data::Fixed(0, 2));
    line.setLogical(fields::feescore::uamt, true);
    line.setInteger(fields::feescore::lnum, last ? last->integer(fields::feescore::lnum) + 1 : 1);
    return line;
}

FeeBuild buildFeeLines(data::Database& db, Draft& draft, qint64 rodnum, const QString& event, FeeCaller caller)
{
    FeeBuild res;
    data::Record& copy = draft.copy.record();
    // The checks of lastError below would otherwise pick up an error left by earlier work.
    db.clearError();
    auto failed = [&] {
        res.outcome = data::Outcome::failed(db.lastError().message);
        return res;
    };
    if (draft.holdsLines()) {
        if (caller == FeeCaller::EntryScreen) {
            const data::Fixed fee = rodeoFee(db, rodnum, event);
            if (db.lastError()) return failed();
            for (auto& line : draft.lines)
                if (line.text(fields::feescore::sdesc).startsWith(QStringLiteral("Entry Fee"))) {
                    line.setText(fields::feescore::sdesc, entryFeeText(event));
                    line.setFixed(fields::feescore::amt, fee);
                    // Only the first line whose description starts with "Entry Fee" is renewed.
                    break;
                }
        }
        copy.setFixed(fields::scores::totdue, draft.linesTotal());
        return res;
    }

    const qint64 ridnum = draft.copy.ridnum();
    const QString clss = draft.copy.clss().trimmed();
    data::Table stored(db, tbl::feescore);
    // The entry's own stored lines (a changed entry whose lines were dropped) do not count.
    const int held =
        stored.count(QStringLiteral("rodnum=? AND ridnum=? AND scnum<>?"), {rodnum, ridnum, draft.copy.scnum()});
    // A negative count means the read failed, not that nothing is stored.
    if (held < 0) return failed();
    res.oneTimeTaken = held > 0;

    data::Table events(db, tbl::events);
    const auto ev = events.first(QStringLiteral("trim(event)=?"), {event.trimmed()});
    if (db.lastError()) return failed();
    // An event without a row counts as not rough stock, so the nsamt amounts apply.
    const bool roughstock = ev && ev->logical(fields::events::roughstock);

    data::Table breakdown(db, tbl::feebrk);
    const QList<data::Record> brk =
        breakdown.select(QStringLiteral("trim(ridclss)=?"), {clss}, QStringLiteral("lnum, id"));
    if (db.lastError()) return failed();
    const data::Fixed fee = rodeoFee(db, rodnum, event);
    if (db.lastError()) return failed();

    QList<data::Record> lines;
    QSet<qint64> oneTime;
    auto line = [&] {
        data::Record l(&feeDef());
        // Unsaved lines get the ids -1, -2, -3 and so on, which lets oneTimeLines refer to them
        // before they are stored. The number comes from the list's size, so a line must be
        // appended before the next one is made.
        l.setId(-(lines.size() + 1));
        l.setInteger(fields::feescore::scnum, draft.copy.scnum());
        l.setInteger(fields::feescore::rodnum, rodnum);
        l.setInteger(fields::feescore::ridnum, ridnum);
        l.setText(fields::feescore::event, event);
        return l;
    };
    for (const auto& b : brk) {
        data::Record l = line();
        l.setInteger(fields::feescore::lnum, b.integer(fields::feebrk::lnum));
        l.setText(fields::feescore::ridclss, b.text(fields::feebrk::ridclss));
        l.setText(fields::feescore::sdesc, b.text(fields::feebrk::sdesc));
        l.setLogical(fields::feescore::uamt, b.logical(fields::feebrk::uamt));
        data::Fixed amt(0, 2);
        // With stored lines for the member, a kept one-time charge of 25.00 becomes 0.00, while a
        // kept charge that is not one-time stays 25.00.
        if (b.logical(fields::feebrk::uamt) && !(b.logical(fields::feebrk::onetime) && res.oneTimeTaken))
            amt = b.fixed(roughstock ? fields::feebrk::amt : fields::feebrk::nsamt);
        l.setFixed(fields::feescore::amt, amt);
        // Recorded even when the amount is already 0.00.
        if (b.logical(fields::feebrk::onetime)) oneTime.insert(l.id());
        lines << l;
    }
    // Appended last although its line number is 1, so it stands at the end of the draft's list.
    data::Record entryFee = line();
    entryFee.setText(fields::feescore::sdesc, entryFeeText(event));
    entryFee.setFixed(fields::feescore::amt, fee);
    entryFee.setLogical(fields::feescore::uamt, true);
    entryFee.setInteger(fields::feescore::lnum, 1);
    entryFee.setText(fields::feescore::ridclss, draft.copy.clss());
    lines << entryFee;

    draft.lines = lines;
    draft.oneTimeLines = oneTime;
    res.built = true;
    copy.setFixed(fields::scores::totdue, draft.linesTotal());
    return res;
}

}  // namespace entries
