/*
 * Splits one rodeo's entries by the state of their members, in two passes that meet in the
 * statedir table. The scan counts the entries per state and stores a folder for each; the copy
 * reads those folders back as they then stand, so the scan has to come first. Both passes take
 * their table holds before they touch the database, and check for a read error before they write
 * anything. With no statedir rows the copy does nothing and still reports done.
 */
#include "exchange/statesep.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <memory>
#include <vector>

#include "data/database.h"
#include "data/names.h"
#include "data/owntable.h"
#include "data/settings.h"
#include "data/table.h"
#include "data/tablehold.h"

namespace exchange {

namespace {

// Only ASCII counts, so an accented letter fails. An empty string passes.
bool lettersAndDigits(const QString& s)
{
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if (!((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9'))) return false;
    }
    return true;
}

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

}  // namespace

QList<StateFile> stateFiles()
{
    // copyStates takes the last entry as the scores file, so SCORES must stay last.
    return {{QStringLiteral("RODEO.tbl"), tbl::rodeo},
            {QStringLiteral("RODEOFEE.tbl"), tbl::rodeofee},
            {QStringLiteral("RODSESS.tbl"), tbl::rodsess},
            {QStringLiteral("RIDER.tbl"), tbl::rider},
            {QStringLiteral("SCORES.tbl"), tbl::scores}};
}

// For data folder C:/club/data and code " TX " the result is C:/club/VOLQTX. A code such as "A/B"
// gives an empty path, so a separator in a code never shapes the folder. A blank code passes the
// test and gives plain VOLQ.
QString defaultStateFolder(const QString& dataFolder, const QString& code)
{
    const QString c = code.trimmed();
    if (!lettersAndDigits(c)) return {};
    QDir parent(QDir(dataFolder).absolutePath());
    parent.cdUp();
    return parent.filePath(QStringLiteral("VOLQ") + c);
}

StateScan scanStates(data::Database& db, data::TableUse& use, qint64 rodnum)
{
    StateScan r;
    // States counted before a failure stay in the result, so look at ok() before using them.
    auto fail = [&](const QString& why, bool inUse = false) {
        r.inUse = inUse;
        r.outcome = inUse ? data::Outcome::refused(why) : data::Outcome::failed(why);
        return r;
    };
    // The holds are declared before the transaction and so outlive it: the tables stay held until
    // the commit or the early return is over.
    const data::TableHold readers = data::TableHold::shared(use, {tbl::scores, tbl::rider});
    if (!readers) return fail(readers.refusalMessage(), !readers.refusedTables().isEmpty());
    const data::TableHold work = data::TableHold::exclusive(use, {tbl::scortemp, tbl::sfnound, tbl::statedir});
    if (!work) return fail(work.refusalMessage(), !work.refusedTables().isEmpty());

    // The selects hand back plain lists, so a failed read shows only in lastError; an older error
    // must not be taken for one of theirs.
    db.clearError();
    QHash<qint64, QString> stateOf;
    for (const data::Record& m : data::Table(db, tbl::rider).select())
        stateOf.insert(m.integer(fields::rider::ridnum), m.text(fields::rider::ropinst));
    const QList<data::Record> entries =
        data::Table(db, tbl::scores).select(QStringLiteral("rodnum=?"), {rodnum}, QStringLiteral("id"));
    if (db.lastError()) return fail(db.lastError().userMessage());

    // Emptying and refilling the three tables is one transaction, and every failure below returns
    // before the commit.
    data::Transaction tx(db);
    data::Table scortemp(db, tbl::scortemp), sfnound(db, tbl::sfnound), statedir(db, tbl::statedir);
    if (!tx.ok() || !scortemp.zap() || !sfnound.zap() || !statedir.zap()) return fail(db.lastError().userMessage());
    // Maps a state to its index in r.states, which keeps the order of first meeting. Entries TX,
    // OK, TX give the indexes TX 0 and OK 1, and the counts 2 and 1.
    QHash<QString, int> at;
    for (const data::Record& e : entries) {
        data::Record t = scortemp.blank();
        // Fields are matched by name, so scortemp needs every field that scores has.
        for (const data::FieldDef& f : e.def()->fields) t.set(f.name, e.raw(f.name));
        // An unknown member yields an empty string here, so such entries are counted together with
        // those of members whose own state is blank.
        const QString st = stateOf.value(e.integer(fields::scores::ridnum));
        t.setText(fields::scortemp::st, st);
        if (!scortemp.insert(t)) return fail(db.lastError().userMessage());
        auto it = at.find(st);
        if (it == at.end()) {
            // The size is read before the append, so it is the index the new state is about to
            // get.
            it = at.insert(st, static_cast<int>(r.states.size()));
            r.states.append({st, 0, defaultStateFolder(db.folder(), st)});
        }
        ++r.states[*it].entries;
    }
    for (const StateCount& s : r.states) {
        data::Record found = sfnound.blank();
        found.setText(fields::sfnound::state, s.state);
        found.setInteger(fields::sfnound::stcount, s.entries);
        data::Record dir = statedir.blank();
        dir.setText(fields::statedir::state, s.state);
        dir.setText(fields::statedir::stdir, s.folder);
        if (!sfnound.insert(found) || !statedir.insert(dir)) return fail(db.lastError().userMessage());
    }
    if (!tx.commit()) return fail(db.lastError().userMessage());
    r.outcome = data::Outcome::done();
    return r;
}

StateCopy copyStates(data::Database& db, data::TableUse& use, qint64 rodnum)
{
    StateCopy r;
    auto fail = [&](const QString& why, bool inUse = false) {
        r.inUse = inUse;
        r.outcome = inUse ? data::Outcome::refused(why) : data::Outcome::failed(why);
        return r;
    };
    const data::TableHold readers =
        data::TableHold::shared(use, {tbl::rodeo, tbl::rodeofee, tbl::rodsess, tbl::rider, tbl::scores});
    if (!readers) return fail(readers.refusalMessage(), !readers.refusedTables().isEmpty());
    // Statedir is only read here, but the exclusive hold keeps the folder choices from changing
    // under the copy.
    const data::TableHold dirs = data::TableHold::exclusive(use, {tbl::statedir});
    if (!dirs) return fail(dirs.refusalMessage(), !dirs.refusedTables().isEmpty());

    db.clearError();
    const QList<data::Record> folders = data::Table(db, tbl::statedir).select({}, {}, QStringLiteral("id"));
    // These three tables are the same for every state, so they are read once and reused for each
    // folder.
    QHash<QString, QList<data::Record>> whole;
    for (const QString& t : {tbl::rodeo.str(), tbl::rodeofee.str(), tbl::rodsess.str()})
        whole.insert(t, data::Table(db, t).select({}, {}, QStringLiteral("id")));
    const QList<data::Record> members = data::Table(db, tbl::rider).select({}, {}, QStringLiteral("id"));
    const QList<data::Record> entries =
        data::Table(db, tbl::scores).select(QStringLiteral("rodnum=?"), {rodnum}, QStringLiteral("id"));
    if (db.lastError()) return fail(db.lastError().userMessage());
    QHash<qint64, QString> stateOf;
    for (const data::Record& m : members)
        stateOf.insert(m.integer(fields::rider::ridnum), m.text(fields::rider::ropinst));
    // Without a settings record the association name is just left empty; the copy goes on.
    const auto sysinfo = data::Settings(db).read();
    const QString association = sysinfo ? sysinfo->text(fields::sysinfo::regname) : QString();
    // The canonical form resolves links and "..", so the data folder is recognised below under
    // another spelling too.
    const QString ourFolder = QFileInfo(db.folder()).canonicalFilePath();

    for (const data::Record& row : folders) {
        const QString state = row.text(fields::statedir::state);
        const QString folder = row.text(fields::statedir::stdir).trimmed();
        // A state without a folder is passed over: it is not listed in copied, and the outcome can
        // still be done.
        if (folder.isEmpty()) continue;
        const QFileInfo fi(folder);
        if (!fi.isDir())
            return fail(QStringLiteral("The folder %1 for the state \"%2\" does not exist. Make it, or click the state "
                                       "to choose another, then press \"Append Files\" again.")
                            .arg(shown(folder), state));
        if (fi.canonicalFilePath() == ourFolder || QFileInfo::exists(QDir(folder).filePath(QStringLiteral("qv.db"))))
            return fail(QStringLiteral("The folder %1 for the state \"%2\" holds a data folder; the state's files are "
                                       "not written there. Click the state to choose another folder.")
                            .arg(shown(folder), state));

        // What the state folder's SCORES keeps of other rodeos.
        const StateFile scoresFile = stateFiles().last();
        const QString scoresPath = QDir(folder).filePath(scoresFile.file);
        QList<data::OwnTableRow> keptScores;
        // All five old files are read, though only rows of SCORES are kept: one that cannot be
        // read as its expected table stops the copy before this folder is written to.
        for (const StateFile& f : stateFiles()) {
            const QString path = QDir(folder).filePath(f.file);
            if (!QFileInfo::exists(path)) continue;
            const data::OwnTableContents c =
                data::readOwnTable(path, data::OwnTableLayout::of(f.table), kStateFolderKind);
            if (!c.ok()) return fail(c.outcome.message + QStringLiteral(" Nothing more was copied."));
            // With rodnum 12 and old rows for 11, 12 and 13, those of 11 and 13 are kept. The
            // current entries of 12 are appended after them, so repeating a copy doubles nothing.
            if (f.file == scoresFile.file)
                for (const data::OwnTableRow& s : c.rows)
                    if (s.record.integer(fields::scores::rodnum) != rodnum) keptScores << s;
        }

        std::vector<std::unique_ptr<data::OwnTableWriter>> writers;
        for (const StateFile& f : stateFiles()) {
            auto w = std::make_unique<data::OwnTableWriter>(
                data::OwnTableLayout::of(f.table),
                data::OwnTableMeta{kStateFolderKind, data::kOwnTableFormatVersion, association});
            // Once ok is false the appends and finish are skipped, so error() is asked right after
            // the call that failed.
            bool ok = w->create(QDir(folder).filePath(f.file), true);
            if (f.table == QLatin1String("rider")) {
                for (const data::Record& m : members)
                    if (ok && m.text(fields::rider::ropinst) == state) ok = w->append(m);
            } else if (f.table == QLatin1String("scores")) {
                for (const data::OwnTableRow& s : keptScores)
                    if (ok) ok = w->append(s);
                for (const data::Record& e : entries) {
                    const qint64 who = e.integer(fields::scores::ridnum);
                    // The contains test matters for the blank state: value() alone would give a
                    // missing member an empty state and match it.
                    if (ok && stateOf.contains(who) && stateOf.value(who) == state) ok = w->append(e);
                }
            } else {
                for (const data::Record& x : whole.value(f.table))
                    if (ok) ok = w->append(x);
            }
            if (!ok || !w->finish())
                return fail(QStringLiteral("The files for the state \"%1\" could not be written in %2: %3")
                                .arg(state, shown(folder), w->error()));
            writers.push_back(std::move(w));
        }
        // Publishing starts only when all five files are finished, so a write error leaves none of
        // this state's new files in place.
        for (auto& w : writers)
            if (!w->publish()) {
                // Taken before the withdrawals, so that the message is the one of the publish that
                // failed.
                const QString why = w->error();
                // This runs over all five writers, including those not yet published.
                for (auto& p : writers) p->withdraw();
                return fail(QStringLiteral("The files for the state \"%1\" could not be put in %2: %3")
                                .arg(state, shown(folder), why));
            }
        // Settling waits until every publish has succeeded, since up to then a later failure still
        // withdraws the earlier files.
        for (auto& w : writers) w->settle();
        r.copied << state;
    }
    r.outcome = data::Outcome::done();
    return r;
}

}  // namespace exchange
