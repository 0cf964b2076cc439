/*
 * Runs deleteMember on a small set of riders, entries and fee lines and compares the tables before
 * and after. The cases are a full delete, a table held by another process, member number 0, and a
 * failure at the last statement. Every case builds its own Season and a TableUse on the same
 * folder, then reads both the returned DeleteResult and the row counts. Together they pin an
 * all-or-nothing rule: either the rows in all three tables go, or none do.
 */
#include "members/memberdelete.h"

#include <gtest/gtest.h>

#include <QProcess>

#include "data/names.h"
#include "data/table.h"
#include "support/tempfolder.h"

using namespace members;

namespace {
// Member 7 with entries at two rodeos (one of them a team entry with member 8)
// and their fee lines; member 9 entered too.
struct Season : testsupport::DataFolder {
    Season()
    {
        // The first element spells out std::pair because the list's type is deduced from it; the
        // bare braces after it convert to that type.
        for (auto [n, name] : {std::pair{7, "SMITH, JOHN"}, {8, "JONES, BOB"}, {9, "BROWN, AMY"}}) {
            data::Record r = rider.blank();
            r.setInteger(fields::rider::ridnum, n);
            r.setText(fields::rider::fullname, name);
            EXPECT_TRUE(rider.insert(r));
        }
        entry(1, 100, 7, "TIEDOWN ROPING", 0, 0);
        entry(2, 200, 7, "TEAM ROPING", 1, 8);
        entry(3, 200, 8, "TEAM ROPING", 2, 7);
        entry(4, 200, 9, "BARREL RACING", 0, 0);
    }
    void entry(int scnum, int rodnum, int ridnum, const char* event, int teampos, int partner)
    {
        data::Record s = scores.blank();
        s.setInteger(fields::scores::scnum, scnum);
        s.setInteger(fields::scores::rodnum, rodnum);
        s.setInteger(fields::scores::ridnum, ridnum);
        s.setText(fields::scores::event, event);
        s.setInteger(fields::scores::teampos, teampos);
        s.setInteger(fields::scores::ridnumt, partner);
        // Only entry 3 gets a partner name, so the delete test has a filled ridert to see emptied.
        if (partner == 7) s.setText(fields::scores::ridert, "SMITH, JOHN");
        EXPECT_TRUE(scores.insert(s));
        // Two lines per entry make eight in all, four of them for member 7 (entries 1 and 2).
        for (const char* desc : {"Entry Fee", "Office"}) {
            data::Record l = fees.blank();
            l.setInteger(fields::feescore::scnum, scnum);
            l.setInteger(fields::feescore::rodnum, rodnum);
            l.setInteger(fields::feescore::ridnum, ridnum);
            l.setText(fields::feescore::sdesc, desc);
            EXPECT_TRUE(fees.insert(l));
        }
    }
    int count(data::Table& t, int ridnum) { return t.count("ridnum=?", {ridnum}); }

    // The base class is built before these members, so db is ready for them, and they are ready
    // when the constructor body inserts rows.
    data::Table rider{db, tbl::rider};
    data::Table scores{db, tbl::scores};
    data::Table fees{db, tbl::feescore};
};
}  // namespace

TEST(MemberDelete, RemovesEntriesFeeLinesAndMemberEverywhere)
{
    Season f;
    data::TableUse use(f.path());
    ASSERT_TRUE(use.useShared(tbl::scores));  // a screen of this station has it open
    const DeleteResult r = deleteMember(f.db, use, 7);
    ASSERT_TRUE(r.deleted) << r.outcome.message.toStdString();
    EXPECT_EQ(r.entries, 2);
    EXPECT_EQ(r.feeLines, 4);
    EXPECT_EQ(f.count(f.scores, 7), 0);
    EXPECT_EQ(f.count(f.fees, 7), 0);
    EXPECT_EQ(f.count(f.rider, 7), 0);
    // The partner's entry is left without a partner, in its position; others are untouched.
    const auto partner = f.scores.first("ridnum=?", {8});
    ASSERT_TRUE(partner);
    EXPECT_EQ(partner->integer(fields::scores::ridnumt), 0);
    EXPECT_EQ(partner->text(fields::scores::ridert), "");
    EXPECT_EQ(partner->text(fields::scores::ridertid), "0");
    EXPECT_EQ(partner->integer(fields::scores::teampos), 2);
    EXPECT_EQ(f.count(f.scores, 9), 1);
    // Eight fee lines less member 7's four leaves those of members 8 and 9.
    EXPECT_EQ(f.fees.count(), 4);
    EXPECT_EQ(f.rider.count(), 2);

    ASSERT_EQ(r.notices.size(), 3);
    EXPECT_EQ(r.notices[0].message, "Deleting ALL FEES associated with this Contestant...");
    EXPECT_EQ(r.notices[1].message, "Deleting ALL SCORES associated with this Contestant...");
    EXPECT_EQ(r.notices[2].message, "Deleting Contestant Information...");
    for (const auto& n : r.notices) EXPECT_EQ(n.seconds, 1);
    // The exclusive holds are given back; the screen's shared hold stays.
    EXPECT_FALSE(use.holdsExclusive(tbl::scores));
    EXPECT_FALSE(use.holdsExclusive(tbl::feescore));
    EXPECT_TRUE(use.holdsShared(tbl::scores));
}

TEST(MemberDelete, TableInUseElsewhereDeletesNothing)
{
    // The last step of each round really deletes member 7, so the next table needs a fresh Season.
    for (const char* table : {"scores", "feescore"}) {
        SCOPED_TRACE(table);
        Season f;
        QProcess holder;
        holder.start(RD_WORKER, {"hold-shared", f.path(), table, "20000"});
        // The delete may run only after the child process reports its hold; otherwise it could
        // find the table free and succeed.
        ASSERT_TRUE(holder.waitForReadyRead(20000));
        ASSERT_EQ(holder.readLine().trimmed(), "held");

        data::TableUse use(f.path());
        const DeleteResult r = deleteMember(f.db, use, 7);
        EXPECT_FALSE(r.deleted);
        EXPECT_TRUE(r.outcome.isRefused());
        EXPECT_EQ(r.outcome.message, data::dataInUseMessage());
        EXPECT_TRUE(r.notices.isEmpty());
        EXPECT_EQ(f.count(f.scores, 7), 2);
        EXPECT_EQ(f.count(f.fees, 7), 4);
        EXPECT_EQ(f.count(f.rider, 7), 1);
        // A refusal must also give back a hold already taken on the table that was free.
        EXPECT_TRUE(use.held().isEmpty());

        holder.kill();
        // kill() does not wait for the process to end, so without this the second delete could
        // still meet the hold.
        holder.waitForFinished(20000);
        // Once the other station lets go, the same delete goes through.
        EXPECT_TRUE(deleteMember(f.db, use, 7).deleted);
    }
}

TEST(MemberDelete, NoCurrentMemberDeletesNothing)
{
    Season f;
    data::TableUse use(f.path());
    const DeleteResult r = deleteMember(f.db, use, 0);
    EXPECT_FALSE(r.deleted);
    // Number 0 is neither deleted nor refused, which sets it apart from the table-in-use result.
    EXPECT_FALSE(r.outcome.isRefused());
    EXPECT_EQ(f.scores.count(), 4);
    EXPECT_EQ(f.rider.count(), 3);
}

TEST(MemberDelete, AFailingLastStatementLeavesEverythingAndSaysWhichTable)
{
    Season f;
    // The fee lines and entries go first; the member row is the statement that fails.
    ASSERT_TRUE(f.db.exec("CREATE TRIGGER keep_rider BEFORE DELETE ON rider BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    data::TableUse use(f.path());
    const DeleteResult r = deleteMember(f.db, use, 7);
    EXPECT_FALSE(r.deleted);
    EXPECT_TRUE(r.outcome.isFailed());
    EXPECT_EQ(r.outcome.message, "Rows could not be deleted from the table rider.");
    // The message may name the table but must not leak SQL or the trigger's own text. The
    // comparison is case-sensitive, so the word "deleted" in the message does not match "DELETE".
    for (const char* sql : {"DELETE", "RAISE", "kept", "ridnum=?"})
        EXPECT_FALSE(r.outcome.message.contains(sql)) << sql;
    EXPECT_TRUE(r.notices.isEmpty());
    EXPECT_EQ(f.count(f.rider, 7), 1);
    EXPECT_EQ(f.count(f.scores, 7), 2);
    EXPECT_EQ(f.count(f.fees, 7), 4);
    // Entry 3 is the one row with partner 7; a count of 0 would mean that clearing the partner
    // outlived the failed delete.
    EXPECT_EQ(f.scores.count("ridnumt=7"), 1);  // the partner's entry keeps its partner
    EXPECT_TRUE(use.held().isEmpty());
}
