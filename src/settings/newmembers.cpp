/*
 * Writes the season's newly joined members to a file of their own in the data folder and marks
 * them as exported. The settings record supplies the file's name, and the first four characters of
 * that name also go into every exported row. File and database move together inside one
 * transaction: rows are selected, written and stamped, the file is published, and the commit comes
 * last. A failed commit takes the published file back.
 */
#include "settings/newmembers.h"

#include <QDir>

#include "data/database.h"
#include "data/names.h"
#include "data/settings.h"
#include "data/table.h"
#include "data/tablehold.h"
#include "data/tableuse.h"

namespace settings {

namespace {

// Tests plain ASCII ranges, so an accented letter fails just as a blank, slash or dot does. An
// empty text finds nothing wrong in the loop and is turned down by the return.
bool lettersAndDigits(const QString& s)
{
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if (!((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9'))) return false;
    }
    return !s.isEmpty();
}

}  // namespace

data::Outcome newMembersQuestion()
{
    return data::Outcome::done(QStringLiteral("This process creates a file of ALL newly\njoined contestants!\n"
                                              "...DO YOU WANT TO CONTINUE?"))
        .inBox(QStringLiteral("Warning...."), data::Icon::Stop);
}

data::Result<QString> newMembersFileName(const data::Record& sysinfo, const QDate& today)
{
    const QString state = sysinfo.text(fields::sysinfo::rstate).trimmed();
    const qint64 number = sysinfo.integer(fields::sysinfo::regnum);
    if (!lettersAndDigits(state))
        return data::Outcome::refused(
            state.isEmpty()
                ? QStringLiteral("The association has no state code (\"ST\" under Association Info.), so the file "
                                 "cannot be named.")
                : QStringLiteral("The state code \"%1\" cannot name a file: it may hold letters and digits only.")
                      .arg(state));
    // The padding below widens a number to two digits but never cuts it: 3 becomes 03, while 100
    // would take three places and break the name's pattern.
    if (number < 0 || number > 99)
        return data::Outcome::refused(
            QStringLiteral("The association number %1 cannot name a file: it must lie between 0 and 99.").arg(number));
    if (!today.isValid())
        return data::Outcome::refused(QStringLiteral("Today's date is not known, so the file cannot be named."));
    return QString(state + QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')) + QLatin1Char('-') +
                   today.toString(QStringLiteral("MMdd")) + QStringLiteral(".NEW"));
}

data::OwnTableLayout newMembersLayout()
{
    return data::OwnTableLayout::of(tbl::rider, {data::text("regionn", 4)});
}

QString newMembersCompleteMessage(const QString& fileName)
{
    return QStringLiteral("PROCESS COMPLETE...File ") + fileName + QStringLiteral(" has been generated!");
}

NewMembersResult exportNewMembers(data::Database& db, data::TableUse& use, qint64 season, const QDate& today)
{
    NewMembersResult r;
    // Returns a copy of r as filled so far, so a failure after the naming still carries fileName
    // and path.
    auto fail = [&](const QString& why, bool inUse = false) {
        r.outcome = inUse ? data::Outcome::refused(why) : data::Outcome::failed(why);
        r.exported = 0;
        return r;
    };
    auto dbFail = [&] {
        r.outcome = data::Outcome::fromError(db.lastError());
        r.exported = 0;
        return r;
    };
    // An outer transaction could still undo the stamps after the file was published.
    if (db.transactionDepth() != 0)
        return fail(QStringLiteral("The new-members file cannot be made inside another change."));

    // This local object lives until the function returns, so the hold covers the settings read as
    // well as the export.
    const data::TableHold holds = data::TableHold::shared(use, {tbl::sysinfo, tbl::rider});
    if (!holds) return fail(holds.refusalMessage(), true);

    const auto sysinfo = data::Settings(db).read();
    if (!sysinfo) return dbFail();
    const data::Result<QString> name = newMembersFileName(*sysinfo, today);
    if (!name.ok()) return fail(name.outcome.message);
    r.fileName = name.value;
    r.path = QDir(db.folder()).filePath(name.value);
    const QString regionn = name.value.left(4);

    // The write lock is held from the selection to the stamps, so the file holds
    // exactly the records that get stamped.
    data::Transaction tx(db);
    if (!tx.ok()) return dbFail();
    data::Table rider(db, tbl::rider);
    // select hands back a plain list, so an empty one may mean no match or an error. Clearing
    // first ties the check below to this select. No match is no failure: a file without rows is
    // still published.
    db.clearError();
    const QList<data::Record> rows = rider.select(QStringLiteral("stateinfo='' AND memyear=?"), {season});
    if (db.lastError()) return dbFail();

    data::OwnTableWriter file(newMembersLayout(), {data::kNewMembersKind, data::kOwnTableFormatVersion, regionn});
    // The file holds birth dates and social security numbers.
    bool ok = file.create(r.path, true);
    for (int i = 0; ok && i < rows.size(); ++i) ok = file.append(rows[i], {regionn});
    if (!ok || !file.finish()) return fail(file.error());

    // Any non-empty stamp takes the record out of the stateinfo='' selection, so a later run does
    // not export it again.
    const QString stamp = today.toString(Qt::ISODate);
    for (const data::Record& row : rows)
        if (!db.exec(QStringLiteral("UPDATE rider SET stateinfo=? WHERE id=?"), {stamp, row.id()})) return dbFail();

    // Published before the commit because a file can still be withdrawn, whereas a commit cannot
    // be undone.
    if (!file.publish()) return fail(file.error());
    if (!tx.commit()) {
        file.withdraw();
        return dbFail();
    }
    // Reached only once the commit is through, when withdraw can no longer be needed.
    file.settle();

    r.exported = static_cast<int>(rows.size());
    r.outcome = data::Outcome::done(newMembersCompleteMessage(name.value), kNewMembersMessageSeconds).withBell();
    return r;
}

}  // namespace settings
