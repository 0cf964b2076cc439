/*
 * Writes the members flagged `member` or carrying a title to a dated file in the export folder.
 * The name is checked first, then rider is held, the folder is checked and the rows are read, and
 * each row is copied into a record without `notes` and appended. publish() comes only after the
 * last row and finish(), and failures on the way end in one result with its message.
 */
#include "finals/natmembers.h"

#include <QDir>
#include <QFileInfo>

#include "data/database.h"
#include "data/names.h"
#include "data/table.h"
#include "data/tablehold.h"
#include "data/tableuse.h"

namespace finals {

namespace {

// Compares ASCII ranges, since QChar::isLetter() would also let accented letters through; an empty
// code passes. This keeps separators and dots out of the path.
bool lettersAndDigits(const QString& s)
{
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if (!((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9'))) return false;
    }
    return true;
}

const data::TableDef& nationalMembersTable()
{
    // A copy of rider's definition, made once and static because the layout and the records point
    // to it.
    static const data::TableDef def = [] {
        data::TableDef t = *data::findTable(tbl::rider);
        t.fields.removeAt(t.fieldIndex(QStringLiteral("notes")));
        t.tags.clear();
        return t;
    }();
    return def;
}

}  // namespace

data::Result<QString> nationalMembersFileName(const QString& ropest, const QDate& today)
{
    const QString code = ropest.trimmed();
    if (!lettersAndDigits(code))
        return data::Outcome::refused(
            QStringLiteral("The state code \"%1\" cannot name a file: it may hold letters and digits only.").arg(code));
    if (!today.isValid())
        return data::Outcome::refused(QStringLiteral("Today's date is not known, so the file cannot be named."));
    return QString(code + QLatin1Char('-') + today.toString(QStringLiteral("MMddyyyy")) + QStringLiteral(".mbr"));
}

data::OwnTableLayout nationalMembersLayout()
{
    return {&nationalMembersTable(), {}};
}

QString nationalMembersDoneText(const QString& path)
{
    return QStringLiteral("THE FILE ") + path + QStringLiteral(" HAS BEEN GENERATED IN YOUR ") +
           QStringLiteral("'EXPORT' FOLDER...") + QLatin1Char('\r') +
           QStringLiteral("PLEASE EMAIL THIS FILE TO THE NATIONAL OFFICE");
}

NatExport exportNationalMembers(data::Database& db, data::TableUse& use, const QString& ropest, const QDate& today)
{
    NatExport r;
    // `inUse` must be set before the call, as it picks refused over failed.
    auto fail = [&](const QString& why) {
        r.exported = 0;
        r.outcome = r.inUse ? data::Outcome::refused(why) : data::Outcome::failed(why);
        return r;
    };
    const data::Result<QString> name = nationalMembersFileName(ropest, today);
    if (!name.ok()) return fail(name.outcome.message);

    // Kept in a local to the end of the function, so the hold spans both the read and publish().
    const data::TableHold roll = data::TableHold::exclusive(use, {tbl::rider});
    if (!roll) {
        r.inUse = true;
        return fail(roll.refusalMessage());
    }

    const QDir exportDir(QDir(db.folder()).filePath(QStringLiteral("export")));
    // Set before the folder check, so a failed result can carry a path too.
    r.path = exportDir.filePath(name.value);
    if (!QFileInfo(exportDir.path()).isDir())
        return fail(QStringLiteral("The folder %1 does not exist, so the file cannot be written.")
                        .arg(QDir::toNativeSeparators(exportDir.path())));

    db.clearError();
    const QList<data::Record> rows =
        data::Table(db, tbl::rider).select(QStringLiteral("member<>0 OR title<>''"), {}, QStringLiteral("id"));
    if (db.lastError()) {
        r.inUse = db.lastError().kind == data::DbError::InUse;
        return fail(db.lastError().userMessage());
    }

    const data::TableDef& def = nationalMembersTable();
    data::OwnTableWriter file(nationalMembersLayout(),
                              {data::kNationalMembersKind, data::kOwnTableFormatVersion, ropest.trimmed()});
    // Birth dates and social security numbers: the owner alone reads the file.
    bool ok = file.create(r.path, true);
    for (int i = 0; ok && i < rows.size(); ++i) {
        data::Record out(&def);
        out.copyFieldsFrom(rows[i]);
        ok = file.append(out);
    }
    // Stops at the first step that fails: after a failed create() or append(), neither finish()
    // nor publish() runs.
    if (!ok || !file.finish() || !file.publish()) return fail(file.error());
    file.settle();
    r.outcome = data::Outcome::done();
    r.exported = static_cast<int>(rows.size());
    return r;
}

}  // namespace finals
