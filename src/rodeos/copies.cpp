/*
 * Copies a whole rodeo under a new number, or the entries of one rodeo into another that has none.
 * Both take their new numbers before opening the transaction that writes the rows, so a failed
 * copy leaves gaps in the numbering. Rows pass through work tables on the way: performances
 * through blr, entries through rodtemp and their fee lines through sfeetemp. buildTmprodeo fills a
 * sorted work copy of the rodeos and returns its rows.
 */
#include "rodeos/copies.h"

#include <QHash>

#include "data/names.h"
#include "data/settings.h"
#include "data/table.h"
#include "data/tablehold.h"
#include "rodeos/items.h"
#include "rodeos/rodeo.h"

namespace rodeos {

namespace {

// An error handed in wins; without one the text comes from the database's last error.
QString errorText(data::Database& db, const data::DbError& e = {})
{
    return e ? e.userMessage() : db.lastError().userMessage();
}

// Fields of an entry that start over in a copy.
const QStringList& resetFields()
{
    // Built once, on the first call: 6 families with 4 suffixes each, such as score, score1,
    // score2 and scoreavg, and 4 single names make 28 fields. copyEntries sets each of them to 0.
    static const QStringList f = [] {
        QStringList l;
        for (const char* fam : {"score", "tyme", "pts", "aapts", "payout", "estand"})
            for (const char* suf : {"", "1", "2", "avg"}) l << QString::fromLatin1(fam) + QString::fromLatin1(suf);
        l << "posdraw"
          << "posdraw1"
          << "posdraw2"
          << "amtpaid";
        return l;
    }();
    return f;
}

}  // namespace

QString alreadyContainsEntries(const QString& rname)
{
    return QStringLiteral("RODEO ") + rname.trimmed() + QStringLiteral(" ALREADY CONTAINS ENTRIES...TRY AGAIN!");
}

// Writes the rodeo, its fee rows, the template rows and its performances in one transaction. The
// result carries the new number only after the commit; each failure returns 0 for it.
CopyRodeoResult copyRodeo(data::Database& db, qint64 sourceRodnum, const QString& newName)
{
    CopyRodeoResult res;
    auto fail = [&](const QString& msg) {
        res.outcome = data::Outcome::failed(msg);
        res.rodnum = 0;
        return res;
    };
    data::Table rodeo(db, tbl::rodeo);
    data::Table fees(db, tbl::rodeofee);
    data::Table perfs(db, tbl::rodsess);
    data::Table blr(db, tbl::blr);

    // Cleared so that, when no row comes back, an error left from earlier is not taken for the
    // cause. With no error set, the rodeo is simply gone.
    db.clearError();
    const auto source = rodeo.first(QStringLiteral("rodnum=?"), {sourceRodnum});
    if (!source)
        return fail(db.lastError() ? errorText(db) : QStringLiteral("The rodeo to be copied is no longer stored."));

    const data::NextNum n = data::Settings(db).nextnum(data::Counter::rodnum);
    if (!n.ok()) return fail(errorText(db, n.error));
    const qint64 rodnum = n.value;

    db.clearError();
    data::Transaction tx(db);
    if (!tx.ok()) return fail(errorText(db));

    Rodeo r(rodeo.blank());
    r.record().copyFieldsFrom(*source);
    // Number and name are set after the copy, which brings those of the source with it.
    r.setRodnum(rodnum);
    r.setRname(data::cutToWidth(newName, 20));
    if (!rodeo.insert(r.record())) return fail(errorText(db));
    res.status << kRodeoDataCopied;

    // Fee rows, rodfee included (it is no key).
    const QList<data::Record> feeRows = fees.select(QStringLiteral("rodnum=?"), {sourceRodnum});
    // An empty list can mean no rows or a failed read; only the last error tells them apart.
    if (db.lastError()) return fail(errorText(db));
    for (const auto& f : feeRows) {
        data::Record c = fees.blank();
        c.copyFieldsFrom(f);
        c.setInteger(fields::rodeofee::rodnum, rodnum);
        if (!fees.insert(c)) return fail(errorText(db));
    }

    // A negative result means an error. Zero appended rows are accepted.
    if (appendTemplateCopy(db, rodnum) < 0) return fail(errorText(db));

    // Performances through blr, which keeps them for the next copy to overwrite.
    if (!blr.zap()) return fail(errorText(db));
    const QList<data::Record> perfRows = perfs.select(QStringLiteral("rodnum=?"), {sourceRodnum});
    if (db.lastError()) return fail(errorText(db));
    for (const auto& p : perfRows) {
        data::Record b = blr.blank();
        b.copyFieldsFrom(p);
        b.setInteger(fields::blr::rodnum, rodnum);
        // The copy starts with 0 here, whatever the source performance held.
        b.setInteger(fields::blr::ridcurr, 0);
        if (!blr.insert(b)) return fail(errorText(db));
    }
    // The new performances are read back from blr and not taken from perfRows, so they carry the
    // number and the zero set above.
    const QList<data::Record> snapshot = blr.select();
    if (db.lastError()) return fail(errorText(db));
    for (const auto& b : snapshot) {
        data::Record p = perfs.blank();
        p.copyFieldsFrom(b);
        if (!perfs.insert(p)) return fail(errorText(db));
    }

    if (!tx.commit()) return fail(errorText(db));
    res.rodnum = rodnum;
    res.status << kRodeoCopyComplete;
    return res;
}

// Empties and refills the table in one transaction, inserting in order of date, then number, then
// id. Gives nullopt on an error, while an empty list means that no rodeo is stored.
std::optional<QList<data::Record>> buildTmprodeo(data::Database& db)
{
    data::Table rodeo(db, tbl::rodeo);
    data::Table tmp(db, tbl::tmprodeo);
    db.clearError();
    data::Transaction tx(db);
    if (!tx.ok() || !tmp.zap()) return std::nullopt;
    const QList<data::Record> all = rodeo.select({}, {}, QStringLiteral("rdate, rodnum, id"));
    if (db.lastError()) return std::nullopt;
    for (const auto& r : all) {
        data::Record t = tmp.blank();
        t.copyFieldsFrom(r);
        if (!tmp.insert(t)) return std::nullopt;
    }
    if (!tx.commit()) return std::nullopt;
    // Reads the work table after the commit, so the caller gets its own rows and not those of the
    // rodeo table.
    return tmp.select();
}

// Refuses a missing target, a target with entries and work tables in use elsewhere. Then it
// reserves numbers, builds the copies in the work tables and moves them to the real ones in one
// transaction. A source without entries ends as a success with 0 copied.
CopyEntriesResult copyEntries(data::Database& db, data::TableUse& use, qint64 sourceRodnum,
                              const std::optional<CopyTarget>& target)
{
    CopyEntriesResult res;
    auto fail = [&](const QString& msg) {
        res.outcome = data::Outcome::failed(msg);
        res.copied = 0;
        res.closes = false;
        return res;
    };
    if (!target) {
        res.outcome = data::Outcome::refused(kNoTargetPicked).inBox(QStringLiteral("ERROR"));
        return res;
    }
    auto containsEntries = [&] {
        res.outcome =
            data::Outcome::refused(alreadyContainsEntries(target->rname)).inBox(QStringLiteral("ERROR")).withBell();
        return res;
    };
    auto done = [&]() {
        res.outcome.bell = true;
        res.outcome.message = kEntriesCopyComplete;
        res.outcome.seconds = 3;
        res.closes = true;
        return res;
    };
    // One copy at a time in the data folder: the work tables are shared by every station.
    const data::TableHold work = data::TableHold::exclusive(use, {tbl::rodtemp, tbl::sfeetemp});
    // The hold lasts until the function returns, so it covers all attempts below.
    if (!work) {
        res.outcome = data::Outcome::refused(work.refusalMessage());
        return res;
    }
    data::Table scores(db, tbl::scores);
    data::Table lines(db, tbl::feescore);
    data::Table perfs(db, tbl::rodsess);
    data::Table rodtemp(db, tbl::rodtemp);
    data::Table sfeetemp(db, tbl::sfeetemp);

    // A first look, so that a target with entries takes no numbers; the counts that
    // decide are taken again inside the copy's transaction.
    db.clearError();
    const int heldBefore = scores.count(QStringLiteral("rodnum=?"), {target->rodnum});
    if (heldBefore < 0) return fail(errorText(db));
    if (heldBefore > 0) return containsEntries();
    int want = scores.count(QStringLiteral("rodnum=?"), {sourceRodnum});
    if (want < 0) return fail(errorText(db));

    // Entries added at the source between the block and the transaction take a new,
    // larger block; the smaller one stays used.
    for (int attempt = 0; attempt < 5; ++attempt) {
        // One block of numbers, before anything is written; they stay used whatever follows.
        data::NextNum n;
        // With nothing to copy no numbers are taken. If entries turn up by the time of the
        // transaction, the size test below sends the loop round with the right count.
        if (want > 0) {
            n = data::Settings(db).nextnumPair(want);
            if (!n.ok()) return fail(errorText(db, n.error));
        }

        db.clearError();
        // Belongs to one attempt: going round the loop ends it without a commit, and nothing has
        // been written by then.
        data::Transaction tx(db);
        if (!tx.ok()) return fail(errorText(db));
        const int held = scores.count(QStringLiteral("rodnum=?"), {target->rodnum});
        if (held < 0) return fail(errorText(db));
        if (held > 0) return containsEntries();
        const QList<data::Record> entries = scores.select(QStringLiteral("rodnum=?"), {sourceRodnum});
        if (db.lastError()) return fail(errorText(db));
        // If 3 numbers were reserved and 5 entries are found, the next attempt reserves 5. If
        // fewer are found, the block is large enough and its last numbers stay unused.
        if (entries.size() > want) {
            want = static_cast<int>(entries.size());
            continue;
        }
        if (entries.isEmpty()) return done();
        if (!rodtemp.zap() || !sfeetemp.zap()) return fail(errorText(db));

        const QList<data::Record> targetPerfs = perfs.select(QStringLiteral("rodnum=?"), {target->rodnum});
        const QList<data::Record> sourceLines = lines.select(QStringLiteral("rodnum=?"), {sourceRodnum});
        if (db.lastError()) return fail(errorText(db));

        QHash<qint64, qint64> newScnum;  // source scnum -> copy's scnum
        QHash<qint64, data::Fixed> due;
        // Maps a source number to the copy of its first entry only. With a block from 500 and
        // source numbers 7, 7 and 9, 7 maps to 500 and 9 to 502, while the second 7 becomes 501
        // without being in the map.
        for (int i = 0; i < entries.size(); ++i)
            if (!newScnum.contains(entries[i].integer(fields::scores::scnum)))
                newScnum.insert(entries[i].integer(fields::scores::scnum), n.value + i);
        for (const auto& l : sourceLines) {
            const qint64 s = l.integer(fields::feescore::scnum);
            // Sums the fee lines under the new number, so the total due of a copy follows from the
            // lines that are copied with it.
            if (newScnum.contains(s)) due[newScnum.value(s)] += l.fixed(fields::feescore::amt);
        }

        for (int i = 0; i < entries.size(); ++i) {
            const data::Record& e = entries[i];
            data::Record c = rodtemp.blank();
            // Must come before the settings below, which replace values of the source entry.
            c.copyFieldsFrom(e);
            c.setInteger(fields::rodtemp::rodnum, target->rodnum);
            c.setText(fields::rodtemp::rname, target->rname);
            for (const auto& f : resetFields()) c.setInteger(f, 0);
            for (const data::Name f : {fields::rodtemp::rto, fields::rodtemp::mto, fields::rodtemp::vto})
                c.setLogical(f, false);
            const qint64 scnum = n.value + i;
            c.setInteger(fields::rodtemp::scnum, scnum);
            // Both numbers advance together from the starts of the reserved pair, so each entry
            // uses one of each.
            c.setInteger(fields::rodtemp::cnum, n.second + i);
            // Lines of a repeated source number go to its first entry.
            const bool ownsLines = newScnum.value(e.integer(fields::scores::scnum)) == scnum;
            // In the example above the copy 501 owns no lines and is due 0.00, so the fees of
            // number 7 are not counted twice.
            c.setFixed(fields::rodtemp::totdue, ownsLines ? due.value(scnum, data::Fixed(0, 2)) : data::Fixed(0, 2));
            // The target's performance of the event: an equal event name first, else the first it begins.
            const QString ev = e.text(fields::scores::event).trimmed();
            const data::Record* perf = nullptr;
            for (const auto& p : targetPerfs)
                if (p.text(fields::rodsess::event).trimmed() == ev) {
                    perf = &p;
                    break;
                }
            // Searched only when no performance has an equal name, so an exact match later in the
            // list wins over a prefix match earlier in it.
            if (!perf)
                for (const auto& p : targetPerfs)
                    if (data::prefixMatch(p.text(fields::rodsess::event).trimmed(), ev)) {
                        perf = &p;
                        break;
                    }
            // Without a match the field stays as copyFieldsFrom left it.
            if (perf) c.setText(fields::rodtemp::perfname, perf->text(fields::rodsess::perfname));
            if (!rodtemp.insert(c)) return fail(errorText(db));
        }
        for (const auto& l : sourceLines) {
            const qint64 s = l.integer(fields::feescore::scnum);
            if (!newScnum.contains(s)) continue;  // a line of no entry of the source stays behind
            data::Record c = sfeetemp.blank();
            c.copyFieldsFrom(l);
            c.setInteger(fields::sfeetemp::rodnum, target->rodnum);
            // Takes the number from the same map as the totals, so each line hangs on the entry
            // whose total includes it.
            c.setInteger(fields::sfeetemp::scnum, newScnum.value(s));
            if (!sfeetemp.insert(c)) return fail(errorText(db));
        }

        // The real tables are filled only after every row has been built in the work tables, in
        // the same transaction.
        for (const auto& t : rodtemp.select()) {
            data::Record s = scores.blank();
            s.copyFieldsFrom(t);
            if (!scores.insert(s)) return fail(errorText(db));
        }
        for (const auto& t : sfeetemp.select()) {
            data::Record l = lines.blank();
            l.copyFieldsFrom(t);
            if (!lines.insert(l)) return fail(errorText(db));
        }
        // A failed read of a work table would look like an empty one to the loops above, so the
        // error is tested before the commit.
        if (db.lastError()) return fail(errorText(db));
        if (!tx.commit()) return fail(errorText(db));
        res.copied = static_cast<int>(entries.size());
        return done();
    }
    // Reached when the source had outgrown the reserved block in all five attempts.
    return fail(data::dataInUseMessage());
}

}  // namespace rodeos
