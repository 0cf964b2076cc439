/*
 * Carries the scores rows of one rodeo out to a file and back in. Writing selects the rows under a
 * shared hold and hands them to the table writer with the association's name. Importing first
 * checks the file by itself, then takes the table exclusive and, in one transaction, compares the
 * file's numbers with other rodeos' entries, replaces the rodeo's rows and raises the counters in
 * sysinfo. The checks come before the first change, so a refused file has altered nothing.
 */
#include "exchange/rodeoscores.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>

#include "data/database.h"
#include "data/names.h"
#include "data/owntable.h"
#include "data/settings.h"
#include "data/table.h"
#include "data/tablehold.h"
#include "exchange/archive.h"
#include "exchange/names.h"

namespace exchange {

namespace {

// Entry and confirmation numbers a file may carry: 9999999 stands for no entry.
constexpr qint64 kLowestNumber = 1;
constexpr qint64 kHighestNumber = 9999998;

// Money, times, scores, points and places: never below zero.
const QStringList& nonNegativeFields()
{
    // Built once, on the first call. Each stem is joined with four endings, so "score" gives
    // score, score1, score2 and scoreavg.
    static const QStringList fields = [] {
        QStringList r;
        for (const char* stem : {"score", "tyme", "pts", "aapts", "payout", "estand"})
            for (const char* go : {"", "1", "2", "avg"}) r << QString::fromLatin1(stem) + QString::fromLatin1(go);
        r << fields::scores::paytot << fields::scores::spts << fields::scores::ptsbonus << fields::scores::totdue
          << fields::scores::amtpaid;
        return r;
    }();
    return fields;
}

// The first fault of the file's rows on their own, as a sentence; empty when none.
QString rowFault(const QList<data::OwnTableRow>& rows)
{
    QHash<qint64, int> scnumRow, cnumRow;
    for (int i = 0; i < rows.size(); ++i) {
        const data::Record& rec = rows[i].record;
        const int row = i + 1;
        // The two fields have a map each, so one number may stand in both scnum and cnum, but not
        // twice in the same field.
        for (const auto& [field, seen] :
             {std::pair{fields::scores::scnum.str(), &scnumRow}, std::pair{fields::scores::cnum.str(), &cnumRow}}) {
            const qint64 n = rec.integer(field);
            if (n < kLowestNumber || n > kHighestNumber)
                return QStringLiteral("row %1 holds %2 in the field %3, which must lie between %4 and %5")
                    .arg(row)
                    .arg(n)
                    .arg(field)
                    .arg(kLowestNumber)
                    .arg(kHighestNumber);
            // Looked up before this row is added, so the map holds earlier rows only. With 40 in
            // rows 2 and 5, the fault is told for row 5 and points back to row 2.
            const auto earlier = seen->constFind(n);
            if (earlier != seen->constEnd())
                return QStringLiteral("row %1 holds %2 in the field %3, as row %4 does")
                    .arg(row)
                    .arg(n)
                    .arg(field)
                    .arg(*earlier);
            seen->insert(n, row);
        }
        for (const QString& field : nonNegativeFields())
            if (rec.integer(field) < 0)
                return QStringLiteral("row %1 holds a value below zero in the field %2").arg(row).arg(field);
    }
    return {};
}

QString numbers(QList<qint64> list)
{
    // std::unique removes only neighbouring duplicates, so the list, a copy of the caller's, is
    // sorted first: 7, 3, 7 becomes "3, 7".
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
    QStringList s;
    for (qint64 n : list) s << QString::number(n);
    return s.join(QStringLiteral(", "));
}

}  // namespace

RodeoScoresFile writeRodeoScores(data::Database& db, data::TableUse& use, qint64 rodnum)
{
    RodeoScoresFile r;
    r.fileName = rodeoScoresFileName(rodnum);
    const data::Result<QString> zips = zipsFolder(db);
    if (!zips) {
        r.outcome = zips.outcome;
        return r;
    }
    r.path = QDir(zips.value).filePath(r.fileName);
    // Held until the function returns, so it also covers the writing of the file.
    const data::TableHold hold(use, tbl::scores, data::TableHold::Mode::Shared);
    if (!hold) {
        r.inUse = hold.refusedInUse();
        r.outcome = data::Outcome::refused(hold.refusalMessage());
        return r;
    }

    // select() hands back only a list, so a failure shows in lastError() alone; an error left from
    // earlier would otherwise be taken for a failure of this read.
    db.clearError();
    const QList<data::Record> rows =
        data::Table(db, tbl::scores).select(QStringLiteral("rodnum=?"), {rodnum}, QStringLiteral("id"));
    if (db.lastError()) {
        r.outcome = data::Outcome::fromError(db.lastError());
        r.inUse = db.lastError().kind == data::DbError::InUse;
        return r;
    }
    // Settings that cannot be read do not stop the export; the file then carries an empty
    // association name.
    const auto sysinfo = data::Settings(db).read();
    const QString association = sysinfo ? sysinfo->text(fields::sysinfo::regname) : QString();
    QList<data::OwnTableRow> fileRows;
    fileRows.reserve(rows.size());
    for (const data::Record& row : rows) fileRows.append({row, {}});
    const data::Outcome written =
        data::writeOwnTable(r.path, data::OwnTableLayout::of(tbl::scores),
                            {data::kRodeoScoresKind, data::kOwnTableFormatVersion, association}, fileRows, false);
    if (!written.ok()) {
        r.outcome = data::Outcome::failed(
            QStringLiteral("The file %1 could not be written: %2").arg(r.fileName, written.message));
        return r;
    }
    r.outcome = data::Outcome::done();
    r.rows = static_cast<int>(rows.size());
    return r;
}

RodeoScoresImport importRodeoScores(data::Database& db, data::TableUse& use, const QString& path)
{
    RodeoScoresImport r;
    auto fail = [&](const QString& why, bool inUse = false) {
        r.inUse = inUse;
        r.outcome = inUse ? data::Outcome::refused(why) : data::Outcome::failed(why);
        return r;
    };
    // Call it straight after the failed database call, while lastError() still belongs to it. Its
    // text says that nothing changed, so it must not be used after a successful commit.
    auto dbFail = [&] {
        const data::DbError e = db.lastError();
        r.inUse = e.kind == data::DbError::InUse;
        r.outcome = data::Outcome::fromError(e);
        r.outcome.message = QStringLiteral("The scores were not imported, nothing changed: %1").arg(e.userMessage());
        return r;
    };
    if (db.transactionDepth() != 0) return fail(QStringLiteral("The import cannot run inside another change."));

    const data::OwnTableContents file =
        data::readOwnTable(path, data::OwnTableLayout::of(tbl::scores), data::kRodeoScoresKind);
    if (!file.ok()) return fail(file.outcome.message);
    QList<qint64> rodeos;
    for (const data::OwnTableRow& row : file.rows) rodeos << row.record.integer(fields::scores::rodnum);
    r.rodnum = rodeos.isEmpty() ? 0 : rodeos.first();
    r.rows = static_cast<int>(file.rows.size());
    // The replacement below deletes by this one number. Rows of a second rodeo would be added
    // beside the entries that rodeo already has.
    if (std::any_of(rodeos.begin(), rodeos.end(), [&](qint64 n) { return n != r.rodnum; }))
        return fail(
            QStringLiteral("The file %1 holds the entries of rodeos %2; a rodeo data file holds one rodeo only. "
                           "Nothing was imported.")
                .arg(QDir::toNativeSeparators(path), numbers(rodeos)));

    // Needs only the file, so it runs before the exclusive hold and keeps no other station
    // waiting.
    const QString fault = rowFault(file.rows);
    if (!fault.isEmpty())
        return fail(QStringLiteral("The file %1 cannot be imported: %2. Nothing was imported.")
                        .arg(QDir::toNativeSeparators(path), fault));

    // Spans the clash check and the replacement, so the numbers compared are still the ones in the
    // table when the new rows go in.
    const data::TableHold hold(use, tbl::scores, data::TableHold::Mode::Exclusive);
    if (!hold) return fail(hold.refusalMessage(), hold.refusedInUse());

    data::Transaction tx(db);
    if (!tx.ok()) return dbFail();

    // Numbers another rodeo's entry already holds would give two entries one number.
    QHash<qint64, int> scnumRow, cnumRow;
    // rowFault has already ruled out duplicates, so each number leads to exactly one row of the
    // file.
    qint64 topScnum = 0, topCnum = 0;
    for (int i = 0; i < file.rows.size(); ++i) {
        const data::Record& rec = file.rows[i].record;
        scnumRow.insert(rec.integer(fields::scores::scnum), i + 1);
        cnumRow.insert(rec.integer(fields::scores::cnum), i + 1);
        topScnum = std::max(topScnum, rec.integer(fields::scores::scnum));
        topCnum = std::max(topCnum, rec.integer(fields::scores::cnum));
    }
    bool ok = false;
    // The rodeo's own entries are left out because they are about to be replaced; otherwise
    // importing the same file twice would clash with itself.
    QSqlQuery others =
        db.query(QStringLiteral("SELECT scnum, cnum, rodnum FROM scores WHERE rodnum<>?"), {r.rodnum}, &ok);
    if (!ok) return dbFail();
    QList<qint64> clash;
    struct FirstClash {
        int row = 0;
        qint64 number = 0, rodnum = 0;
        QString field;
    } first;
    // Collects every clashing number, but keeps details only for the lowest row of the file, since
    // the query sets no order: clashes met at row 9 and then row 4 report row 4.
    auto note = [&](const QHash<qint64, int>& rows, const QString& field, qint64 n, qint64 rodnum) {
        const auto it = rows.constFind(n);
        if (it == rows.constEnd()) return;
        clash << n;
        if (first.row == 0 || *it < first.row) first = {*it, n, rodnum, field};
    };
    while (others.next()) {
        const qint64 rodnum = others.value(2).toLongLong();
        note(scnumRow, fields::scores::scnum, others.value(0).toLongLong(), rodnum);
        note(cnumRow, fields::scores::cnum, others.value(1).toLongLong(), rodnum);
    }
    others.finish();
    if (!clash.isEmpty())
        return fail(
            QStringLiteral("The file %1 holds numbers that other rodeos' entries already hold (%2): row %3 holds %4 "
                           "in the field %5, as an entry of rodeo %6 does. Nothing was imported.")
                .arg(QDir::toNativeSeparators(path), numbers(clash))
                .arg(first.row)
                .arg(first.number)
                .arg(first.field)
                .arg(first.rodnum));

    data::Table scores(db, tbl::scores);
    // The file replaces the rodeo's entries and is not merged with them: an entry missing from the
    // file is gone after the import.
    if (!scores.removeWhere(QStringLiteral("rodnum=?"), {r.rodnum})) return dbFail();
    for (const data::OwnTableRow& row : file.rows) {
        data::Record rec = row.record;
        // Clears whatever id the record carries; the clash check compared scnum and cnum, not ids.
        rec.setId(0);
        if (!scores.insert(rec)) return dbFail();
    }
    // The counters only go up: with scnum at 500, a highest file number of 620 makes it 620, while
    // 480 leaves 500. Being in the same transaction, they change together with the rows.
    if (!db.exec(QStringLiteral("UPDATE sysinfo SET scnum=max(scnum, ?), cnum=max(cnum, ?)"), {topScnum, topCnum}))
        return dbFail();
    if (!tx.commit()) return dbFail();
    r.outcome = data::Outcome::done();
    return r;
}

}  // namespace exchange
