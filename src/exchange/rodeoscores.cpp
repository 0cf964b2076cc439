#include "exchange/rodeoscores.h"

#include "data/database.h"
#include "data/owntable.h"
#include "data/settings.h"
#include "data/table.h"
#include "data/tablehold.h"
#include "exchange/archive.h"
#include "exchange/names.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace exchange {

namespace {

const QString kScores = QStringLiteral("scores");

QString numbers(QList<qint64> list)
{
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
    const QString zips = zipsFolder(db, &r.error);
    if (zips.isEmpty()) return r;
    r.path = QDir(zips).filePath(r.fileName);
    const data::TableHold hold(use, kScores, data::TableHold::Mode::Shared);
    if (!hold) {
        r.inUse = hold.refusedInUse();
        r.error = hold.refusalMessage();
        return r;
    }

    db.clearError();
    const QList<data::Record> rows = data::Table(db, kScores).select(QStringLiteral("rodnum=?"), {rodnum}, QStringLiteral("id"));
    if (db.lastError()) {
        r.error = db.lastError().message;
        r.inUse = db.lastError().kind == data::DbError::InUse;
        return r;
    }
    const auto sysinfo = data::Settings(db).read();
    const QString association = sysinfo ? sysinfo->text(QStringLiteral("regname")) : QString();
    QList<data::OwnTableRow> fileRows;
    fileRows.reserve(rows.size());
    for (const data::Record& row : rows) fileRows.append({row, {}});
    QString err;
    if (!data::writeOwnTable(r.path, data::OwnTableLayout::of(kScores),
                             {data::kRodeoScoresKind, data::kOwnTableFormatVersion, association}, fileRows, false, &err)) {
        r.error = QStringLiteral("The file %1 could not be written: %2").arg(r.fileName, err);
        return r;
    }
    r.ok = true;
    r.rows = static_cast<int>(rows.size());
    return r;
}

RodeoScoresImport importRodeoScores(data::Database& db, data::TableUse& use, const QString& path)
{
    RodeoScoresImport r;
    auto fail = [&](const QString& why, bool inUse = false) {
        r.ok = false;
        r.inUse = inUse;
        r.error = why;
        return r;
    };
    auto dbFail = [&] {
        const data::DbError e = db.lastError();
        return fail(QStringLiteral("The scores were not imported, nothing changed: %1")
                        .arg(e.message.isEmpty() ? data::dataInUseMessage() : e.message),
                    e.kind == data::DbError::InUse);
    };
    if (db.transactionDepth() != 0) return fail(QStringLiteral("The import cannot run inside another change."));

    const data::OwnTableContents file = data::readOwnTable(path, data::OwnTableLayout::of(kScores), data::kRodeoScoresKind);
    if (!file.ok) return fail(file.error);
    QList<qint64> rodeos;
    for (const data::OwnTableRow& row : file.rows) rodeos << row.record.integer(QStringLiteral("rodnum"));
    r.rodnum = rodeos.isEmpty() ? 0 : rodeos.first();
    r.rows = static_cast<int>(file.rows.size());
    if (std::any_of(rodeos.begin(), rodeos.end(), [&](qint64 n) { return n != r.rodnum; }))
        return fail(QStringLiteral("The file %1 holds the entries of rodeos %2; a rodeo data file holds one rodeo only. "
                                   "Nothing was imported.")
                        .arg(QDir::toNativeSeparators(path), numbers(rodeos)));

    const data::TableHold hold(use, kScores, data::TableHold::Mode::Exclusive);
    if (!hold) return fail(hold.refusalMessage(), hold.refusedInUse());

    data::Transaction tx(db);
    if (!tx.ok()) return dbFail();

    // Entry numbers another rodeo already holds would give two entries one number.
    QSet<qint64> incoming;
    qint64 topScnum = 0, topCnum = 0;
    for (const data::OwnTableRow& row : file.rows) {
        incoming.insert(row.record.integer(QStringLiteral("scnum")));
        topScnum = std::max(topScnum, row.record.integer(QStringLiteral("scnum")));
        topCnum = std::max(topCnum, row.record.integer(QStringLiteral("cnum")));
    }
    bool ok = false;
    QSqlQuery others = db.query(QStringLiteral("SELECT scnum FROM scores WHERE rodnum<>?"), {r.rodnum}, &ok);
    if (!ok) return dbFail();
    QList<qint64> clash;
    while (others.next())
        if (incoming.contains(others.value(0).toLongLong())) clash << others.value(0).toLongLong();
    others.finish();
    if (!clash.isEmpty())
        return fail(QStringLiteral("The file %1 holds entry numbers that other rodeos already use (%2). Nothing was imported.")
                        .arg(QDir::toNativeSeparators(path), numbers(clash)));

    data::Table scores(db, kScores);
    if (!scores.removeWhere(QStringLiteral("rodnum=?"), {r.rodnum})) return dbFail();
    for (const data::OwnTableRow& row : file.rows) {
        data::Record rec = row.record;
        rec.setId(0);
        if (!scores.insert(rec)) return dbFail();
    }
    if (!db.exec(QStringLiteral("UPDATE sysinfo SET scnum=max(scnum, ?), cnum=max(cnum, ?)"), {topScnum, topCnum}))
        return dbFail();
    if (!tx.commit()) return dbFail();
    r.ok = true;
    return r;
}

}  // namespace exchange
