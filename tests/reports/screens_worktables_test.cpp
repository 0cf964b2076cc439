/*
 * Checks who holds the work tables after a report build, above all after one that fails halfway.
 * Each build runs once normally and once with one of its tables replaced by a view, which makes
 * the write fail. A second TableUse on the same folder then tries to take the tables, which shows
 * whether a hold was left behind. The second test covers the opposite duty: a table the caller
 * already holds through a TableHold must stay held when its rebuild fails.
 */
#include <gtest/gtest.h>

#include <functional>

#include "data/names.h"
#include "data/tablehold.h"
#include "reports/allaround.h"
#include "reports/fees.h"
#include "reports/sidepot.h"
#include "reports/standings.h"
#include "reports/topevent.h"
#include "reports/weekend.h"
#include "reports/worktable.h"
#include "support/screenfixture.h"
#include "taken.h"

using namespace testsupport;

namespace {

class WorkTables : public ::testing::Test, public ScreenDesk {
protected:
    // A view in a work table's place: every rebuild of that table fails at the write.
    void block(const QString& table)
    {
        ASSERT_TRUE(db.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(table)));
        // The table has to be dropped first, as a view cannot share its name. The view stays for
        // the rest of the test, so no later case may need a table that an earlier one blocked.
        ASSERT_TRUE(db.exec(QStringLiteral("CREATE VIEW %1 AS SELECT 1 AS a").arg(table)));
    }
    // Neither this station nor, so, any other is kept out of the tables.
    void expectFree(const QStringList& work, const char* what)
    {
        data::TableUse other(path());
        for (const QString& t : work) {
            EXPECT_FALSE(tables.holdsShared(t)) << what << ": " << t.toStdString();
            // Exclusive use is the stricter test, since even a shared hold left by the build would
            // refuse it.
            EXPECT_TRUE(other.useExclusive(t)) << what << ": " << t.toStdString();
        }
    }
};

}  // namespace

TEST_F(WorkTables, ABuildThatFailsLeavesNoTableHeld)
{
    using Build = std::function<bool(QString*)>;
    QList<data::Record> rows;
    // Only the fee descriptions build is given this hold, so it stays unset in the other cases.
    data::TableHold kept;
    const struct {
        const char* what;
        QStringList work;
        QString blocked;
        Build build;
    } cases[] = {
        {"fee report",
         {reports::feeRowsDef(reports::FeeReport::AmountDue).name},
         reports::feeRowsDef(reports::FeeReport::AmountDue).name,
         [&](QString* e) {
             reports::FeeChoice c;
             c.kind = reports::FeeReport::AmountDue;
             return taken(reports::buildFeeReport(db, tables, c), rows, e);
         }},
        {"side pot",
         {"jpot"},
         "jpot",
         [&](QString* e) { return taken(reports::buildSidePot(db, tables, 1), rows, e); }},
        {"fee descriptions",
         {"tmpline", "feeline"},
         "feeline",
         [&](QString* e) { return taken(reports::fillFeeLines(db, tables, 1, kept), e); }},
        {"top event",
         {"toptemp", "toptemp1", "topevent", "top14"},
         "top14",
         [&](QString* e) { return taken(reports::buildTopEvents(db, tables, 2), rows, e); }},
        {"standings",
         {"indttmp", "tpts", "indtevnt", "indevent"},
         "indevent",
         [&](QString* e) { return taken(reports::buildStandings(db, tables, "CALF ROPING", 0, 2), rows, e); }},
        {"all-around",
         {"tpts2", "tpts1", "tpoints"},
         "tpoints",
         [&](QString* e) { return taken(reports::buildAllAround(db, tables, 1, true, "M"), rows, e); }},
        {"weekend lists",
         {"m1", "m2", "m3"},
         "m3",
         [&](QString* e) { return taken(reports::buildRodeoLists(db, tables), rows, e); }},
    };
    for (const auto& c : cases) {
        QString err;
        ASSERT_TRUE(c.build(&err)) << c.what << ": " << err.toStdString();
        // A successful fee descriptions build leaves its table held for the caller, so the tables
        // cannot be expected free yet.
        if (!kept) expectFree(c.work, c.what);
        // Released before the failing build: a hold still set at that point would rightly survive
        // the failure, and the checks below would not hold.
        kept.release();
        block(c.blocked);
        err.clear();
        EXPECT_FALSE(c.build(&err)) << c.what;
        EXPECT_FALSE(err.isEmpty()) << c.what;
        EXPECT_FALSE(kept.ok()) << c.what;
        expectFree(c.work, c.what);
    }
}

TEST_F(WorkTables, AScreensTableStaysHeldWhenItsRebuildFails)
{
    const data::TableDef& def = *data::findTable(tbl::feeline);
    QList<data::Record> none;
    data::TableHold hold;
    QString err;
    ASSERT_TRUE(taken(reports::rebuildWorkTable(db, tables, def, none, hold), &err)) << err.toStdString();
    ASSERT_TRUE(hold.ok());
    block("feeline");
    EXPECT_FALSE(taken(reports::rebuildWorkTable(db, tables, def, none, hold), &err));
    EXPECT_TRUE(hold.ok());
    data::TableUse other(path());
    // Even shared use is refused, so the hold that survived the failed rebuild is an exclusive
    // one.
    EXPECT_FALSE(other.useShared("feeline")) << "the screen keeps what it held";
    hold.release();
    EXPECT_TRUE(other.useShared("feeline"));
    other.release("feeline");

    // Another station's hold: refused at once with the data-in-use message.
    ASSERT_TRUE(other.useShared("allscore"));
    EXPECT_FALSE(taken(reports::rebuildWorkTable(db, tables, *data::findTable(tbl::allscore), none, hold), &err));
    EXPECT_EQ(err, data::dataInUseMessage());
    // The hold was released above, so the refused rebuild had nothing to keep and must not leave
    // it set.
    EXPECT_FALSE(hold.ok());
}
