#include "settings/newmembers.h"

#include "data/database.h"
#include "data/settings.h"
#include "data/table.h"
#include "data/tableuse.h"

#include <QDir>

namespace settings {

namespace {

bool lettersAndDigits(const QString& s)
{
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if (!((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9'))) return false;
    }
    return !s.isEmpty();
}

// Shared holds taken for the export and given back however it ends.
class Holds {
public:
    explicit Holds(data::TableUse& use) : use_(use) {}
    ~Holds()
    {
        for (const QString& t : taken_) use_.release(t);
    }
    bool take(const QString& table)
    {
        if (!use_.useShared(table)) return false;
        taken_ << table;
        return true;
    }

private:
    data::TableUse& use_;
    QStringList taken_;
};

}  // namespace

Question newMembersQuestion()
{
    return {QStringLiteral("Warning...."),
            {QStringLiteral("This process creates a file of ALL newly"), QStringLiteral("joined contestants!"),
             QStringLiteral("...DO YOU WANT TO CONTINUE?")},
            true,
            true};
}

FileName newMembersFileName(const data::Record& sysinfo, const QDate& today)
{
    FileName r;
    const QString state = sysinfo.text(QStringLiteral("rstate")).trimmed();
    const qint64 number = sysinfo.integer(QStringLiteral("regnum"));
    if (!lettersAndDigits(state)) {
        r.error = state.isEmpty()
                      ? QStringLiteral("The association has no state code (\"ST\" under Association Info.), so the file cannot be named.")
                      : QStringLiteral("The state code \"%1\" cannot name a file: it may hold letters and digits only.").arg(state);
        return r;
    }
    if (number < 0 || number > 99) {
        r.error = QStringLiteral("The association number %1 cannot name a file: it must lie between 0 and 99.").arg(number);
        return r;
    }
    if (!today.isValid()) {
        r.error = QStringLiteral("Today's date is not known, so the file cannot be named.");
        return r;
    }
    r.name = state + QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')) + QLatin1Char('-') +
             today.toString(QStringLiteral("MMdd")) + QStringLiteral(".NEW");
    return r;
}

data::OwnTableLayout newMembersLayout()
{
    return data::OwnTableLayout::of(QStringLiteral("rider"), {data::text("regionn", 4)});
}

QString newMembersCompleteMessage(const QString& fileName)
{
    return QStringLiteral("PROCESS COMPLETE...File ") + fileName + QStringLiteral(" has been generated!");
}

NewMembersResult exportNewMembers(data::Database& db, data::TableUse& use, qint64 season, const QDate& today)
{
    NewMembersResult r;
    auto fail = [&](const QString& why, bool inUse = false) {
        r.ok = false;
        r.inUse = inUse;
        r.exported = 0;
        r.error = why;
        r.message.clear();
        return r;
    };
    auto dbFail = [&] {
        const data::DbError e = db.lastError();
        return fail(e.message.isEmpty() ? data::dataInUseMessage() : e.message, e.kind == data::DbError::InUse);
    };
    if (db.transactionDepth() != 0) return fail(QStringLiteral("The new-members file cannot be made inside another change."));

    Holds holds(use);
    if (!holds.take(QStringLiteral("sysinfo")) || !holds.take(QStringLiteral("rider")))
        return fail(data::dataInUseMessage(), true);

    const auto sysinfo = data::Settings(db).read();
    if (!sysinfo) return dbFail();
    const FileName name = newMembersFileName(*sysinfo, today);
    if (!name.ok()) return fail(name.error);
    r.fileName = name.name;
    r.path = QDir(db.folder()).filePath(name.name);
    const QString regionn = name.name.left(4);

    // The write lock is held from the selection to the stamps, so the file holds
    // exactly the records that get stamped.
    data::Transaction tx(db);
    if (!tx.ok()) return dbFail();
    data::Table rider(db, QStringLiteral("rider"));
    db.clearError();
    const QList<data::Record> rows = rider.select(QStringLiteral("stateinfo='' AND memyear=?"), {season});
    if (db.lastError()) return dbFail();

    data::OwnTableWriter file(newMembersLayout(),
                              {data::kNewMembersKind, data::kOwnTableFormatVersion, regionn});
    // The file holds birth dates and social security numbers.
    bool ok = file.create(r.path, true);
    for (int i = 0; ok && i < rows.size(); ++i) ok = file.append(rows[i], {regionn});
    if (!ok || !file.finish()) return fail(file.error());

    const QString stamp = today.toString(Qt::ISODate);
    for (const data::Record& row : rows)
        if (!db.exec(QStringLiteral("UPDATE rider SET stateinfo=? WHERE id=?"), {stamp, row.id()})) return dbFail();

    if (!file.publish()) return fail(file.error());
    if (!tx.commit()) {
        file.withdraw();
        return dbFail();
    }
    file.settle();

    r.ok = true;
    r.exported = static_cast<int>(rows.size());
    r.message = newMembersCompleteMessage(name.name);
    return r;
}

}  // namespace settings
