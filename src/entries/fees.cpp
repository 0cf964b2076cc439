#include "entries/fees.h"

#include "data/table.h"

namespace entries {

namespace {

const data::TableDef& feeDef() { return *data::findTable(QStringLiteral("feescore")); }

}  // namespace

QString entryFeeText(const QString& event) { return QStringLiteral("Entry Fee (") + event.trimmed() + QStringLiteral(")"); }

data::Fixed rodeoFee(data::Database& db, qint64 rodnum, const QString& event, bool* found)
{
    data::Table fees(db, QStringLiteral("rodeofee"));
    const auto row = fees.first(QStringLiteral("rodnum=? AND trim(event)=?"), {rodnum, event.trimmed()});
    if (found) *found = row.has_value();
    return row ? row->fixed(QStringLiteral("fee")) : data::Fixed(0, 2);
}

data::Record addedLine(const data::Record* last)
{
    data::Record line(&feeDef());
    if (last) line = *last;
    line.setId(0);
    line.setText(QStringLiteral("sdesc"), QString());
    line.setFixed(QStringLiteral("amt"), data::Fixed(0, 2));
    line.setLogical(QStringLiteral("uamt"), true);
    line.setInteger(QStringLiteral("lnum"), last ? last->integer(QStringLiteral("lnum")) + 1 : 1);
    return line;
}

FeeBuild buildFeeLines(data::Database& db, Draft& draft, qint64 rodnum, const QString& event, FeeCaller caller)
{
    FeeBuild res;
    data::Record& copy = draft.copy.record();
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
                if (line.text(QStringLiteral("sdesc")).startsWith(QStringLiteral("Entry Fee"))) {
                    line.setText(QStringLiteral("sdesc"), entryFeeText(event));
                    line.setFixed(QStringLiteral("amt"), fee);
                    break;
                }
        }
        copy.setFixed(QStringLiteral("totdue"), draft.linesTotal());
        return res;
    }

    const qint64 ridnum = draft.copy.ridnum();
    const QString clss = draft.copy.clss().trimmed();
    data::Table stored(db, QStringLiteral("feescore"));
    // The entry's own stored lines (a changed entry whose lines were dropped) do not count.
    const int held = stored.count(QStringLiteral("rodnum=? AND ridnum=? AND scnum<>?"), {rodnum, ridnum, draft.copy.scnum()});
    if (held < 0) return failed();
    res.oneTimeTaken = held > 0;

    data::Table events(db, QStringLiteral("events"));
    const auto ev = events.first(QStringLiteral("trim(event)=?"), {event.trimmed()});
    if (db.lastError()) return failed();
    const bool roughstock = ev && ev->logical(QStringLiteral("roughstock"));

    data::Table breakdown(db, QStringLiteral("feebrk"));
    const QList<data::Record> brk = breakdown.select(QStringLiteral("trim(ridclss)=?"), {clss}, QStringLiteral("lnum, id"));
    if (db.lastError()) return failed();
    const data::Fixed fee = rodeoFee(db, rodnum, event);
    if (db.lastError()) return failed();

    QList<data::Record> lines;
    QSet<qint64> oneTime;
    auto line = [&] {
        data::Record l(&feeDef());
        l.setId(-(lines.size() + 1));
        l.setInteger(QStringLiteral("scnum"), draft.copy.scnum());
        l.setInteger(QStringLiteral("rodnum"), rodnum);
        l.setInteger(QStringLiteral("ridnum"), ridnum);
        l.setText(QStringLiteral("event"), event);
        return l;
    };
    for (const auto& b : brk) {
        data::Record l = line();
        l.setInteger(QStringLiteral("lnum"), b.integer(QStringLiteral("lnum")));
        l.setText(QStringLiteral("ridclss"), b.text(QStringLiteral("ridclss")));
        l.setText(QStringLiteral("sdesc"), b.text(QStringLiteral("sdesc")));
        l.setLogical(QStringLiteral("uamt"), b.logical(QStringLiteral("uamt")));
        data::Fixed amt(0, 2);
        if (b.logical(QStringLiteral("uamt")) && !(b.logical(QStringLiteral("onetime")) && res.oneTimeTaken))
            amt = b.fixed(roughstock ? QStringLiteral("amt") : QStringLiteral("nsamt"));
        l.setFixed(QStringLiteral("amt"), amt);
        if (b.logical(QStringLiteral("onetime"))) oneTime.insert(l.id());
        lines << l;
    }
    data::Record entryFee = line();
    entryFee.setText(QStringLiteral("sdesc"), entryFeeText(event));
    entryFee.setFixed(QStringLiteral("amt"), fee);
    entryFee.setLogical(QStringLiteral("uamt"), true);
    entryFee.setInteger(QStringLiteral("lnum"), 1);
    entryFee.setText(QStringLiteral("ridclss"), draft.copy.clss());
    lines << entryFee;

    draft.lines = lines;
    draft.oneTimeLines = oneTime;
    res.built = true;
    copy.setFixed(QStringLiteral("totdue"), draft.linesTotal());
    return res;
}

}  // namespace entries
