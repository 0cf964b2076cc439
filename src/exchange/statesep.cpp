#include "exchange/statesep.h"

#include "data/database.h"
#include "data/owntable.h"
#include "data/settings.h"
#include "data/table.h"
#include "data/tablehold.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <memory>
#include <vector>

namespace exchange {

namespace {

bool lettersAndDigits(const QString& s)
{
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if (!((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9'))) return false;
    }
    return true;
}

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace

QList<StateFile> stateFiles()
{
    return {{QStringLiteral("RODEO.tbl"), QStringLiteral("rodeo")},
            {QStringLiteral("RODEOFEE.tbl"), QStringLiteral("rodeofee")},
            {QStringLiteral("RODSESS.tbl"), QStringLiteral("rodsess")},
            {QStringLiteral("RIDER.tbl"), QStringLiteral("rider")},
            {QStringLiteral("SCORES.tbl"), QStringLiteral("scores")}};
}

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
    auto fail = [&](const QString& why, bool inUse = false) {
        r.inUse = inUse;
        r.outcome = inUse ? data::Outcome::refused(why) : data::Outcome::failed(why);
        return r;
    };
    const data::TableHold readers = data::TableHold::shared(use, {"scores", "rider"});
    if (!readers) return fail(readers.refusalMessage(), !readers.refusedTables().isEmpty());
    const data::TableHold work = data::TableHold::exclusive(use, {"scortemp", "sfnound", "statedir"});
    if (!work) return fail(work.refusalMessage(), !work.refusedTables().isEmpty());

    db.clearError();
    QHash<qint64, QString> stateOf;
    for (const data::Record& m : data::Table(db, QStringLiteral("rider")).select())
        stateOf.insert(m.integer(QStringLiteral("ridnum")), m.text(QStringLiteral("ropinst")));
    const QList<data::Record> entries =
        data::Table(db, QStringLiteral("scores")).select(QStringLiteral("rodnum=?"), {rodnum}, QStringLiteral("id"));
    if (db.lastError()) return fail(db.lastError().userMessage());

    data::Transaction tx(db);
    data::Table scortemp(db, QStringLiteral("scortemp")), sfnound(db, QStringLiteral("sfnound")),
        statedir(db, QStringLiteral("statedir"));
    if (!tx.ok() || !scortemp.zap() || !sfnound.zap() || !statedir.zap()) return fail(db.lastError().userMessage());
    QHash<QString, int> at;
    for (const data::Record& e : entries) {
        data::Record t = scortemp.blank();
        for (const data::FieldDef& f : e.def()->fields) t.set(f.name, e.raw(f.name));
        const QString st = stateOf.value(e.integer(QStringLiteral("ridnum")));
        t.setText(QStringLiteral("st"), st);
        if (!scortemp.insert(t)) return fail(db.lastError().userMessage());
        auto it = at.find(st);
        if (it == at.end()) {
            it = at.insert(st, static_cast<int>(r.states.size()));
            r.states.append({st, 0, defaultStateFolder(db.folder(), st)});
        }
        ++r.states[*it].entries;
    }
    for (const StateCount& s : r.states) {
        data::Record found = sfnound.blank();
        found.setText(QStringLiteral("state"), s.state);
        found.setInteger(QStringLiteral("stcount"), s.entries);
        data::Record dir = statedir.blank();
        dir.setText(QStringLiteral("state"), s.state);
        dir.setText(QStringLiteral("stdir"), s.folder);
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
    const data::TableHold readers = data::TableHold::shared(use, {"rodeo", "rodeofee", "rodsess", "rider", "scores"});
    if (!readers) return fail(readers.refusalMessage(), !readers.refusedTables().isEmpty());
    const data::TableHold dirs = data::TableHold::exclusive(use, {"statedir"});
    if (!dirs) return fail(dirs.refusalMessage(), !dirs.refusedTables().isEmpty());

    db.clearError();
    const QList<data::Record> folders = data::Table(db, QStringLiteral("statedir")).select({}, {}, QStringLiteral("id"));
    QHash<QString, QList<data::Record>> whole;
    for (const QString& t : {QStringLiteral("rodeo"), QStringLiteral("rodeofee"), QStringLiteral("rodsess")})
        whole.insert(t, data::Table(db, t).select({}, {}, QStringLiteral("id")));
    const QList<data::Record> members = data::Table(db, QStringLiteral("rider")).select({}, {}, QStringLiteral("id"));
    const QList<data::Record> entries =
        data::Table(db, QStringLiteral("scores")).select(QStringLiteral("rodnum=?"), {rodnum}, QStringLiteral("id"));
    if (db.lastError()) return fail(db.lastError().userMessage());
    QHash<qint64, QString> stateOf;
    for (const data::Record& m : members) stateOf.insert(m.integer(QStringLiteral("ridnum")), m.text(QStringLiteral("ropinst")));
    const auto sysinfo = data::Settings(db).read();
    const QString association = sysinfo ? sysinfo->text(QStringLiteral("regname")) : QString();
    const QString ourFolder = QFileInfo(db.folder()).canonicalFilePath();

    for (const data::Record& row : folders) {
        const QString state = row.text(QStringLiteral("state"));
        const QString folder = row.text(QStringLiteral("stdir")).trimmed();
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
        for (const StateFile& f : stateFiles()) {
            const QString path = QDir(folder).filePath(f.file);
            if (!QFileInfo::exists(path)) continue;
            const data::OwnTableContents c = data::readOwnTable(path, data::OwnTableLayout::of(f.table), kStateFolderKind);
            if (!c.ok()) return fail(c.outcome.message + QStringLiteral(" Nothing more was copied."));
            if (f.file == scoresFile.file)
                for (const data::OwnTableRow& s : c.rows)
                    if (s.record.integer(QStringLiteral("rodnum")) != rodnum) keptScores << s;
        }

        std::vector<std::unique_ptr<data::OwnTableWriter>> writers;
        for (const StateFile& f : stateFiles()) {
            auto w = std::make_unique<data::OwnTableWriter>(data::OwnTableLayout::of(f.table),
                                                            data::OwnTableMeta{kStateFolderKind, data::kOwnTableFormatVersion, association});
            bool ok = w->create(QDir(folder).filePath(f.file), true);
            if (f.table == QLatin1String("rider")) {
                for (const data::Record& m : members)
                    if (ok && m.text(QStringLiteral("ropinst")) == state) ok = w->append(m);
            } else if (f.table == QLatin1String("scores")) {
                for (const data::OwnTableRow& s : keptScores)
                    if (ok) ok = w->append(s);
                for (const data::Record& e : entries) {
                    const qint64 who = e.integer(QStringLiteral("ridnum"));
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
        for (auto& w : writers)
            if (!w->publish()) {
                const QString why = w->error();
                for (auto& p : writers) p->withdraw();
                return fail(QStringLiteral("The files for the state \"%1\" could not be put in %2: %3")
                                .arg(state, shown(folder), why));
            }
        for (auto& w : writers) w->settle();
        r.copied << state;
    }
    r.outcome = data::Outcome::done();
    return r;
}

}  // namespace exchange
