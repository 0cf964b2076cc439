/*
 * Rebuilds the indexes of ticked groups of tables, and clears ticked groups of data, which
 * includes moving the members into a new season. Two fixed lists drive the work: a run walks its
 * list in order and picks the entries whose number is ticked, so the caller's order does not
 * matter. Re-indexing takes a hold and a transaction per table, so a stop keeps the tables already
 * finished, while clearing takes one hold and one transaction for everything. Packing the data
 * file comes last, after those transactions are committed.
 */
#include "exchange/maintenance.h"

#include <QSqlQuery>

#include "data/database.h"
#include "data/names.h"
#include "data/tabledef.h"
#include "data/tablehold.h"
#include "data/tableuse.h"

namespace exchange {

namespace {

QStringList words(const char* list)
{
    return QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

ReindexTable step(const char* table, const char* drop, const char* build, const char* y)
{
    return {QString::fromLatin1(table), words(drop), words(build), QString::fromLatin1(y)};
}

// Index names are shared by the whole database, so the table's name goes in front of the tag:
// "ridnum" is a tag of both rider and scores and becomes rider_ridnum and scores_ridnum.
// dropIndexSql must form the name the same way, or the old index would stay and the CREATE would
// fail on it.
QString createIndexSql(const data::TableDef& def, const data::IndexTag& t)
{
    QStringList cols;
    for (const auto& p : t.parts)
        cols << data::quoteName(p.column) + (p.descending ? QStringLiteral(" DESC") : QString());
    return QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
        .arg(data::quoteName(def.name + QLatin1Char('_') + t.name), data::quoteName(def.name),
             cols.join(QStringLiteral(", ")));
}

QString dropIndexSql(const QString& table, const QString& tag)
{
    return QStringLiteral("DROP INDEX IF EXISTS %1").arg(data::quoteName(table + QLatin1Char('_') + tag));
}

QString dbError(data::Database& db)
{
    return db.lastError().userMessage();
}

}  // namespace

const QList<ReindexBox>& reindexBoxes()
{
    // A tag may stand in the build list alone, as natmemnum does for rider. The table feescore
    // belongs to boxes 5 and 10, so ticking both rebuilds its indexes twice, each time with the
    // closing text of its own box.
    static const QList<ReindexBox> boxes = {
        {1, "All Around", "All Around", {step("aalist", "gtotal", "gtotal", "All Around")}},
        {2, "Events", "Event", {step("events", "ev porder", "ev porder", "Event")}},
        {3, "Judge Sheets", "Judge Sheet", {step("jsheet", "edraw", "edraw", "Judge Sheet")}},
        {4,
         "Contestant",
         "Contestant",
         {step("rider", "school lname rname fullname email bday ssn phone ridnum clss aapts",
               "school lname rname fullname email bday phone ssn clss aapts ridnum natmemnum", "Contestant")}},
        {5,
         "Contestant/Event",
         "Contestant/Events",
         {step("ridevent", "ridnum evaapts evpts ridevent rideorder", "ridnum rideorder ridevent evpts evaapts",
               "Contestant/Events"),
          step("feescore", "scnum rodnum sdesc ridclss ridnum scrider", "scnum rodnum sdesc ridclss ridnum scrider",
               "Contestant/Events")}},
        {6, "Rodeo", "Rodeo", {step("rodeo", "rcity rname rnum", "rcity rname rnum", "Rodeo")}},
        {7, "Rodeo Fees", "Rodeo Fee", {step("rodeofee", "rodevent", "rodevent", "Rodeo Fee")}},
        {8, "Rodeo Statistics", "Rodeo Statistics", {step("rstats", "rodnum", "rodnum", "Rodeo Statistics")}},
        {9, "Stock/Roughstock", "Stock", {step("rstock", "rnamee rnumname sname", "rnamee rnumname sname", "Stock")}},
        {10,
         "Scores",
         "Scores",
         {step("scores", "rider event rname rre payout ridnumt ridnum clss presults presults1 presults2",
               "rider event rname rre payout ridnumt ridnum clss presults presults1 presults2", "Scores"),
          step("feescore", "scnum rodnum sdesc ridclss ridnum scrider", "scnum rodnum sdesc ridclss ridnum scrider",
               "Fees")}},
    };
    return boxes;
}

ReindexRun runReindex(data::Database& db, data::TableUse& use, const QList<int>& boxes, const ReindexProgress& progress)
{
    // Nothing assigns the outcome while steps succeed, so the loop below rests on a default
    // Outcome counting as ok.
    ReindexRun r;
    auto status = [&](const QString& s) {
        if (progress.status) progress.status(s);
    };
    // One table's step, held exclusive only while it runs.
    auto rebuild = [&](const data::TableDef& def, const QStringList& drop, const QStringList& build, bool empty) {
        // Declared before the transaction and therefore destroyed after it: the table is not let
        // go until the transaction object is gone.
        const data::TableHold hold = data::TableHold::exclusive(use, {def.name});
        if (!hold) {
            r.inUse = !hold.refusedTables().isEmpty();
            r.outcome = data::Outcome::refused(hold.refusalMessage());
            return false;
        }
        data::Transaction tx(db);
        bool ok = tx.ok() && db.tableExists(def.name);
        if (ok && empty) ok = db.exec(QStringLiteral("DELETE FROM %1").arg(data::quoteName(def.name)));
        // Drops the build list too, because CREATE INDEX fails on a name that exists: rider's
        // natmemnum is missing from the drop list and would stop a second run. A tag in both lists
        // is dropped twice, which IF EXISTS allows. Once a statement fails, ok keeps the later
        // ones from running, so lastError() still tells of the first failure.
        for (const QString& t : drop + build)
            if (ok) ok = db.exec(dropIndexSql(def.name, t));
        for (const QString& t : build) {
            // A tag that the table's definition does not know gives null here; its index has been
            // dropped and is not built again.
            const data::IndexTag* tag = def.tag(t);
            if (ok && tag) ok = db.exec(createIndexSql(def, *tag));
        }
        if (ok) ok = tx.commit();
        if (!ok) {
            r.inUse = db.lastError().kind == data::DbError::InUse;
            r.outcome = data::Outcome::fromError(db.lastError());
            r.outcome.message = dbError(db);
        }
        return ok;
    };

    bool touched = false;
    // Walks the fixed list instead of the ticked numbers, so {3, 1, 3} runs box 1 and then box 3
    // once.
    for (const ReindexBox& box : reindexBoxes()) {
        if (!boxes.contains(box.number)) continue;
        status(QStringLiteral(" Accessing the ") + box.x + QStringLiteral(" INFORMATION... "));
        if (progress.boxStarted) progress.boxStarted(box.number);
        for (const ReindexTable& t : box.tables) {
            const data::TableDef* def = data::findTable(t.table);
            // A skipped table is no failure: a box with no other table still ends up in done, but
            // it leaves touched unset and so asks for no pack.
            if (!def) continue;  // a table this build does not have yet
            // The break leaves only the loop over this box's tables; the r.ok() tests below then
            // end the run.
            if (!rebuild(*def, t.drop, t.build, false)) {
                r.stoppedAt = box.number;
                break;
            }
            touched = true;
            // These texts follow a table whose step is already committed; the one real pack runs
            // after the last box.
            status(QStringLiteral(" PACKING the ") + box.x + QStringLiteral(" data... "));
            status(QStringLiteral(" Indexing ") + box.x + QStringLiteral(" data... "));
            status(QStringLiteral(" ") + t.y + QStringLiteral(" data... ") + QStringLiteral(" PROCESS COMPLETE... "));
        }
        // The leaders table is emptied and its index rebuilt under a hold and transaction of its
        // own. If that fails, the rebuilt indexes of aalist stay, but box 1 is not listed in done.
        if (r.ok() && box.number == 1) {
            if (const data::TableDef* leaders = data::findTable(tbl::aaleaders)) {
                if (!rebuild(*leaders, {QStringLiteral("aapts")}, {QStringLiteral("aapts")}, true)) {
                    r.stoppedAt = box.number;
                }
            }
        }
        if (!r.ok()) break;
        r.done << box.number;
        if (progress.boxDone) progress.boxDone(box.number);
    }
    // Deleted rows are gone at once; packing gives their room back, once.
    if (touched && !db.vacuum() && r.ok()) {
        r.packFailed = true;
        r.outcome = data::Outcome::done(
            db.lastError().kind == data::DbError::DiskFull
                ? QStringLiteral("The indexes are rebuilt; the pack could not run for lack of room on the disk "
                                 "holding the data folder.")
                : QStringLiteral("The indexes are rebuilt; the pack could not run: ") + dbError(db));
    }
    return r;
}

// ---- clear data

const QList<ClearBox>& clearBoxes()
{
    // Boxes 2 and 5 name the same tables, but clearData handles number 2 by itself: it changes the
    // rider rows instead of emptying the table. Its tables are listed all the same, because the
    // exclusive hold is taken from this list.
    static const QList<ClearBox> boxes = {
        {1, "Rodeo Data", words("rodeo rodeofee rstats rstock roditems rodsess")},
        {2, "Update Contestants", words("rider ridevent ridsales")},
        {3, "Scores", words("scores feescore")},
        {4, "Old Emails", words("c_email i_email")},
        {5, "Delete ALL Contestants", words("rider ridevent ridsales")},
        {6, "Check Register", words("chkreg")},
    };
    return boxes;
}

// Boxes 2 and 5 together give rider, ridevent and ridsales once, not twice. The result serves for
// the hold; the clearing itself goes box by box.
QStringList clearTables(const QList<int>& boxes)
{
    QStringList r;
    for (const ClearBox& b : clearBoxes()) {
        if (!boxes.contains(b.number)) continue;
        for (const QString& t : b.tables)
            if (!r.contains(t) && data::findTable(t)) r << t;
    }
    return r;
}

QString clearConfirmText(const QList<int>& boxes, qint64 seasonYear, qint64 highest)
{
    QStringList lines{QStringLiteral("These will be cleared for good:")};
    for (const ClearBox& b : clearBoxes())
        if (boxes.contains(b.number)) lines << QStringLiteral("    ") + b.caption;
    if (boxes.contains(kUpdateContestants)) {
        lines << QString();
        lines << QStringLiteral("\"Update Contestants\" moves every member into the season %1.").arg(seasonYear);
        // Equal years warn as well: with 2024 as the highest, the season 2024 gives the warning
        // and 2025 does not. A second roll-over into the same season would take a 9th grader to 10
        // and then to 11.
        if (seasonYear <= highest)
            lines << QStringLiteral(
                         "WARNING: the members already belong to the season %1. Set the new season under "
                         "Association Info. first, or the members move up a grade twice!")
                         .arg(highest);
    }
    lines << QString() << QStringLiteral("Do you want to continue?");
    return lines.join(QLatin1Char('\n'));
}

QString clearBackupText()
{
    return QStringLiteral("Make a full backup of the data in the \"ZIPS\" folder before it is cleared?");
}

// An empty table gives 0 through coalesce, and a query that fails gives 0 too, so the caller
// cannot tell the two apart.
qint64 highestMemyear(data::Database& db)
{
    bool ok = false;
    QSqlQuery q = db.query(QStringLiteral("SELECT coalesce(max(memyear), 0) FROM rider"), {}, &ok);
    return ok && q.next() ? q.value(0).toLongLong() : 0;
}

ClearRun clearData(data::Database& db, data::TableUse& use, const QList<int>& boxes, qint64 seasonYear)
{
    ClearRun r;
    const QStringList tables = clearTables(boxes);
    // Nothing ticked, or only tables without a definition, counts as done, and neither a hold nor
    // a transaction is taken.
    if (tables.isEmpty()) {
        r.outcome = data::Outcome::done();
        return r;
    }
    // The commit and the VACUUM at the end need a transaction that starts and finishes here, so an
    // open one is refused before any table is held.
    if (db.transactionDepth() != 0) {
        r.outcome = data::Outcome::failed(QStringLiteral("The data cannot be cleared inside another change."));
        return r;
    }
    const data::TableHold hold = data::TableHold::exclusive(use, tables);
    if (!hold) {
        r.inUse = !hold.refusedTables().isEmpty();
        r.outcome = data::Outcome::refused(hold.refusalMessage());
        return r;
    }

    // Reads lastError(), so it has to be called straight after the statement that failed, before
    // another database call can replace the error.
    auto fail = [&] {
        r.inUse = db.lastError().kind == data::DbError::InUse;
        r.outcome = data::Outcome::fromError(db.lastError());
        r.outcome.message = QStringLiteral("Nothing was cleared: ") + dbError(db);
        return r;
    };
    // A table without a definition counts as emptied, in line with clearTables, which leaves it
    // out of the hold.
    auto empty = [&](const QString& t) {
        return !data::findTable(t) || db.exec(QStringLiteral("DELETE FROM %1").arg(data::quoteName(t)));
    };

    data::Transaction tx(db);
    if (!tx.ok()) return fail();
    // Boxes 2 and 5 ticked together roll the members over first and then delete them all, so rider
    // ends up empty.
    for (const ClearBox& b : clearBoxes()) {
        if (!boxes.contains(b.number)) continue;
        if (b.number == kUpdateContestants) {
            // Leavers first, then everyone else moves up: a 7th grader becomes an 8th grader and stays.
            if (!db.exec(QStringLiteral("DELETE FROM rider WHERE grade IN ('12', '08', '8', ' 8')"))) return fail();
            // CASE looks at the grade as it was before the UPDATE, so each rider moves one step:
            // '10' becomes '11' and does not run on to '12'. Grades are text in up to three
            // spellings ('07', '7', ' 7'), and the new value is written without zero or blank. A
            // grade not listed stays as it is, but its row still gets the new memyear and the
            // resets.
            if (!db.exec(
                    QStringLiteral("UPDATE rider SET grade = CASE grade"
                                   " WHEN '06' THEN '7' WHEN '6' THEN '7' WHEN ' 6' THEN '7'"
                                   " WHEN '07' THEN '8' WHEN '7' THEN '8' WHEN ' 7' THEN '8'"
                                   " WHEN '09' THEN '10' WHEN '9' THEN '10' WHEN ' 9' THEN '10'"
                                   " WHEN '10' THEN '11' WHEN '11' THEN '12' ELSE grade END,"
                                   " rookie=0, plenz_yrs=plenz_yrs+1, stateinfo='', natinfo='', memyear=?, member=0"),
                    {seasonYear}))
                return fail();
            if (!empty(tbl::ridevent) || !empty(tbl::ridsales)) return fail();
            // Without this, the loop below would empty rider as well and delete the members just
            // moved up.
            continue;
        }
        for (const QString& t : b.tables)
            if (!empty(t)) return fail();
    }
    if (!tx.commit()) return fail();
    // The outcome is settled before the pack, whose result is not looked at, so a failed pack does
    // not turn a finished clearing into a failure.
    r.outcome = data::Outcome::done();
    // The rows are gone already; packing only gives their room back.
    db.vacuum();
    return r;
}

}  // namespace exchange
