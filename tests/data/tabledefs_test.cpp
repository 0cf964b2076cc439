/*
 * Checks the declared table definitions against each other and against layouts that exports and
 * copied rows depend on. One test walks data::allTables() and applies general rules to whatever it
 * lists; the others fetch tables by name through table() and pin kinds, positions, widths and
 * keys. Where a position matters, the tests compare offsets between neighbouring fields, so a
 * moved field shows up even when the field count stays the same. The last test reads the delivered
 * states file and holds its rows against the width declared for them.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include "data/delivered.h"
#include "data/tabledef.h"

using data::FieldDef;
using data::FieldKind;
using data::findTable;
using data::TableDef;
using data::TableKind;

namespace {

const TableDef& table(const char* name)
{
    const TableDef* t = findTable(QString::fromLatin1(name));
    if (!t) {
        ADD_FAILURE() << "no table " << name;
        static const TableDef none;
        return none;
    }
    return *t;
}

// Names become SQL identifiers unquoted in places and file columns everywhere.
bool plainName(const QString& n)
{
    // Static, so the pattern is compiled once for all the names checked. It lets pay10_10 through,
    // but an empty name, a capital letter or a leading digit or underscore does not match.
    static const QRegularExpression re(QStringLiteral("^[a-z][a-z0-9_]*$"));
    return re.match(n).hasMatch();
}

int countPrefixed(const TableDef& t, const QRegularExpression& re)
{
    // match() finds the pattern anywhere in the name, so callers must anchor it: without the ^,
    // lev\d+$ would also count rlev1.
    int n = 0;
    for (const auto& f : t.fields)
        if (re.match(f.name).hasMatch()) ++n;
    return n;
}

}  // namespace

// Rules that hold for any table, so a newly listed table is covered without touching this test.
// The EXPECTs let one run report several faults, while the ASSERTs end the whole test and leave
// later tables unchecked.
TEST(TableDefs, EveryTableIsWellFormed)
{
    QSet<QString> tableNames;
    for (const TableDef& t : data::allTables()) {
        SCOPED_TRACE(t.name.toStdString());
        EXPECT_TRUE(plainName(t.name));
        EXPECT_FALSE(tableNames.contains(t.name)) << "table listed twice";
        tableNames.insert(t.name);
        // Compares addresses, not contents: the lookup must hand back the very element in the
        // list. Two entries with one name would fail here as well, because one lookup cannot
        // return both.
        EXPECT_EQ(findTable(t.name), &t);
        ASSERT_FALSE(t.fields.isEmpty());

        QSet<QString> fieldNames;
        for (const FieldDef& f : t.fields) {
            SCOPED_TRACE(f.name.toStdString());
            EXPECT_TRUE(plainName(f.name));
            // Lower-cased first, so that ID or Id is caught here too and not only by the plainName
            // check.
            EXPECT_NE(f.name.toLower(), QStringLiteral("id")) << "the data layer adds id itself";
            EXPECT_FALSE(fieldNames.contains(f.name)) << "field listed twice";
            fieldNames.insert(f.name);
            // Width counts for text and numbers only; the other three kinds need no width, just
            // zero decimals.
            switch (f.kind) {
                case FieldKind::Text:
                    EXPECT_GT(f.width, 0);
                    EXPECT_EQ(f.decimals, 0);
                    break;
                case FieldKind::Number:
                case FieldKind::Real:
                    EXPECT_GT(f.width, 0);
                    EXPECT_GE(f.decimals, 0);
                    // Strictly less, so at least one place of the width is left over: width 5
                    // takes up to 4 decimals.
                    EXPECT_LT(f.decimals, f.width);
                    break;
                case FieldKind::Date:
                case FieldKind::Logical:
                case FieldKind::Memo:
                    EXPECT_EQ(f.decimals, 0);
                    break;
            }
        }

        QSet<QString> tagNames;
        // A table without tags passes, but a tag without parts does not.
        for (const auto& tag : t.tags) {
            SCOPED_TRACE(tag.name.toStdString());
            EXPECT_TRUE(plainName(tag.name));
            EXPECT_FALSE(tagNames.contains(tag.name)) << "tag listed twice";
            tagNames.insert(tag.name);
            EXPECT_FALSE(tag.parts.isEmpty());
            for (const auto& part : tag.parts) {
                const FieldDef* f = t.field(part.column);
                // Has to be an ASSERT, because the next line dereferences f.
                ASSERT_NE(f, nullptr) << "tag column " << part.column.toStdString() << " is no field";
                EXPECT_NE(f->kind, FieldKind::Memo) << "a memo cannot be a key";
            }
        }
    }
}

// Pins which tables are free and keeps Real out of every field but rannum.
TEST(TableDefs, KindsOfTable)
{
    const QSet<QString> freeTables = {"chkreg", "chkcount", "chktext", "titles",
                                      "states", "announce", "trope",   "feeline"};
    for (const TableDef& t : data::allTables()) {
        SCOPED_TRACE(t.name.toStdString());
        // Works both ways: a listed table of another kind fails, and so does a free table that is
        // not listed. A new free table must be added to the set.
        EXPECT_EQ(t.kind == TableKind::Free, freeTables.contains(t.name));
        // REAL is kept for values that are neither money, points nor times.
        for (const auto& f : t.fields) {
            if (f.kind == FieldKind::Real) {
                EXPECT_EQ(f.name, QStringLiteral("rannum"));
            }
        }
    }
    // The loop above would also pass if no Real field were left; this line makes sure that scores
    // still has one.
    EXPECT_EQ(table("scores").field("rannum")->kind, FieldKind::Real);
    // Going by name catches a table that has vanished, which the loop over the existing tables
    // cannot notice.
    for (const char* name : {"titles", "states"}) EXPECT_EQ(table(name).kind, TableKind::Free) << name;
    for (const char* name : {"rider", "rodeo", "scores", "events", "volqhelp"})
        EXPECT_EQ(table(name).kind, TableKind::Database) << name;
}

// A work table that holds another table's rows must match it column for column,
// or rows copied by field order would land in the wrong columns.
TEST(TableDefs, CopyWorkTablesMirrorTheirSource)
{
    // Each work table is paired with the table whose rows it holds; a new copy table needs a row
    // here to be covered.
    const struct {
        const char* work;
        const char* source;
    } copies[] = {{"tmprodeo", "rodeo"}, {"blr", "rodsess"}, {"rodtemp", "scores"}, {"sfeetemp", "feescore"}};
    for (const auto& c : copies) {
        SCOPED_TRACE(c.work);
        const TableDef& w = table(c.work);
        const TableDef& s = table(c.source);
        EXPECT_EQ(w.kind, TableKind::Work);
        EXPECT_TRUE(w.tags.isEmpty());
        // Ends the test on a count mismatch, since the loop below uses one index for both lists
        // and would run past the shorter one.
        ASSERT_EQ(w.fields.size(), s.fields.size());
        for (int i = 0; i < w.fields.size(); ++i) {
            // Name, kind, width and decimals are compared at the same index, so two swapped fields
            // fail even if both tables hold the same set.
            EXPECT_EQ(w.fields[i].name, s.fields[i].name);
            EXPECT_EQ(w.fields[i].kind, s.fields[i].kind);
            EXPECT_EQ(w.fields[i].width, s.fields[i].width);
            EXPECT_EQ(w.fields[i].decimals, s.fields[i].decimals);
        }
    }
}

// Field order is frozen for exports: first and last field and the count catch
// a field dropped, added or moved to an end.
TEST(TableDefs, FieldOrderAnchors)
{
    // The counts are written as sums where a table is built from blocks. For rodeo, 36 + 38 + 55
    // is 129: 38 covers the 19 lev and 19 rlev fields, and 55 the pay splits. When a field is
    // added on purpose, change the term of its block. A table with a single field has the same
    // first and last name.
    const struct {
        const char* table;
        const char* first;
        const char* last;
        int count;
    } cases[] = {
        {"rider", "ridnum", "notes", 16 + 15 + 8 + 22 + 5 + 6},
        {"titles", "position", "natsend", 2},
        {"events", "event", "etype", 8},
        {"ridclass", "ridclss", "ridclss", 1},
        {"pnames", "perfn", "perfn", 1},
        {"saleitems", "saledesc", "mindoll", 2},
        {"feebrk", "lnum", "onetime", 7},
        {"ritemlist", "i_or_e", "amt", 4},
        {"roditems", "rodnum", "amt", 6},
        {"rodeo", "rodnum", "pay10_10", 36 + 38 + 55},
        {"rodeofee", "rodfee", "adddoll", 10},
        {"rodsess", "rodnum", "mchk", 12},
        {"rstats", "rodnum", "prizeamt", 6},
        {"volqhelp", "topic", "details", 3},
        {"scores", "scnum", "jackpot", 2 + 6 + 7 + 7 + 28 + 4 + 6 + 5},
        {"feescore", "scnum", "lnum", 9},
        {"rstock", "stnum", "sname", 6},
        {"ridevent", "ridnum", "eorder", 10},
        {"states", "code", "state", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        const TableDef& t = table(c.table);
        // first() and last() must not be called on an empty list, which is what table() returns
        // for an unknown name.
        ASSERT_FALSE(t.fields.isEmpty());
        EXPECT_EQ(t.fields.first().name, QString::fromLatin1(c.first));
        EXPECT_EQ(t.fields.last().name, QString::fromLatin1(c.last));
        EXPECT_EQ(t.fields.size(), c.count);
    }
}

TEST(TableDefs, RodeoBandsAndSplits)
{
    const TableDef& r = table("rodeo");
    // Nineteen of each, and the ^ keeps the rlev fields out of the lev count.
    EXPECT_EQ(countPrefixed(r, QRegularExpression("^lev\\d+$")), 19);
    EXPECT_EQ(countPrefixed(r, QRegularExpression("^rlev\\d+$")), 19);
    // Place count n has n splits, from pay1_1 up to pay10_10, so the total is 1 + 2 + ... + 10 =
    // 55.
    EXPECT_EQ(countPrefixed(r, QRegularExpression("^pay\\d+_\\d+$")), 55);
    // bands then splits, each run in order, right after payplace
    const int lev1 = r.fieldIndex("lev1");
    // fieldIndex gives -1 for an absent field, so if both names were missing this would compare -1
    // with 0 and still fail.
    EXPECT_EQ(lev1, r.fieldIndex("payplace") + 1);
    EXPECT_EQ(r.fieldIndex("lev19"), lev1 + 18);
    EXPECT_EQ(r.fieldIndex("rlev1"), lev1 + 19);
    // Nineteen lev fields take offsets 0 to 18 and the rlev fields 19 to 37, which puts pay1_1 at
    // 38.
    EXPECT_EQ(r.fieldIndex("rlev19"), lev1 + 37);
    EXPECT_EQ(r.fieldIndex("pay1_1"), lev1 + 38);
    EXPECT_EQ(r.fieldIndex("pay2_1"), lev1 + 39);
    EXPECT_EQ(r.fieldIndex("pay2_2"), lev1 + 40);
    // The last group has ten fields and closes the table: with 129 fields, pay10_1 is at index 119
    // and pay10_10 at 128.
    EXPECT_EQ(r.fieldIndex("pay10_1"), r.fields.size() - 10);
    EXPECT_EQ(r.field("pay10_10")->decimals, 2);
    EXPECT_EQ(r.field("lev19")->decimals, 0);
    // the association percentage is kept in tenths, the go-round ones in hundredths
    EXPECT_EQ(r.field("assocfee")->decimals, 1);
    EXPECT_EQ(r.field("fstpcent")->decimals, 2);
    EXPECT_EQ(r.fieldIndex("fstpcent"), r.fieldIndex("avggo") + 1);
    for (const char* tag : {"rnum", "rname", "rcity", "rdate"}) EXPECT_NE(r.tag(tag), nullptr) << tag;
}

TEST(TableDefs, RiderRecord)
{
    const TableDef& r = table("rider");
    EXPECT_EQ(r.tags.size(), 13);
    ASSERT_NE(r.tag("aapts"), nullptr);
    ASSERT_EQ(r.tag("aapts")->parts.size(), 1);
    // aapts is the one rider key that sorts highest first; the loop below holds the first part of
    // each other key to ascending order.
    EXPECT_TRUE(r.tag("aapts")->parts[0].descending);
    for (const auto& t : r.tags) {
        if (t.name != QLatin1String("aapts")) {
            EXPECT_FALSE(t.parts[0].descending) << t.name.toStdString();
        }
    }
    // the eighteen event interests run in one block, then the four sponsor teams
    const int bcalf = r.fieldIndex("bcalf");
    // Eighteen fields counted from bcalf end at offset 17; the four teams then take 18 to 21.
    EXPECT_EQ(r.fieldIndex("trap"), bcalf + 17);
    EXPECT_EQ(r.fieldIndex("quirncapt"), bcalf + 21);
    EXPECT_EQ(r.field("fname")->width, 15);
    EXPECT_EQ(r.field("lname")->width, 20);
    // trimmed last name + ", " + trimmed first name must fit
    EXPECT_GE(r.field("fullname")->width, 20 + 2 + 15);
    EXPECT_EQ(r.field("notes")->kind, FieldKind::Memo);
    EXPECT_EQ(r.field("zip")->width, 7);
}

TEST(TableDefs, EntryRecord)
{
    const TableDef& s = table("scores");
    // every go-round family has its four suffixes in the same order
    for (const char* fam : {"score", "tyme", "pts", "aapts", "payout", "estand"}) {
        // For the family score the names are score, score1, score2 and scoreavg, at four
        // consecutive indexes.
        const QString f = QString::fromLatin1(fam);
        const int i = s.fieldIndex(f);
        ASSERT_GE(i, 0) << fam;
        EXPECT_EQ(s.fieldIndex(f + "1"), i + 1) << fam;
        EXPECT_EQ(s.fieldIndex(f + "2"), i + 2) << fam;
        EXPECT_EQ(s.fieldIndex(f + "avg"), i + 3) << fam;
    }
    // The draw positions have no average column, and -1 is how fieldIndex reports that.
    EXPECT_EQ(s.fieldIndex("posdrawavg"), -1);
    EXPECT_EQ(s.field("tyme")->decimals, 3);
    EXPECT_EQ(s.field("score")->decimals, 1);
    EXPECT_EQ(s.field("payout")->decimals, 2);
    EXPECT_EQ(s.field("rname")->width, table("rodeo").field("rname")->width);
    EXPECT_EQ(s.field("rider")->width, 36);
    EXPECT_EQ(s.field("ridert")->width, 36);
    EXPECT_EQ(s.field("ridecity")->width, s.field("ridetcity")->width);
    EXPECT_EQ(s.tags.size(), 11);
    // the payout key runs descending as a whole
    ASSERT_NE(s.tag("payout"), nullptr);
    ASSERT_EQ(s.tag("payout")->parts.size(), 2);
    for (const auto& p : s.tag("payout")->parts) EXPECT_TRUE(p.descending);
    // Full column lists, in key order. The three presults keys differ only in their last column,
    // one for each draw position.
    const struct {
        const char* tag;
        QStringList cols;
    } keys[] = {
        {"ridnum", {"ridnum", "rname", "event", "teampos"}},
        {"rre", {"rider", "rname", "event"}},
        {"presults", {"rname", "event", "perfname", "posdraw"}},
        {"presults1", {"rname", "event", "perfname", "posdraw1"}},
        {"presults2", {"rname", "event", "perfname", "posdraw2"}},
    };
    for (const auto& k : keys) {
        const auto* t = s.tag(k.tag);
        ASSERT_NE(t, nullptr) << k.tag;
        QStringList cols;
        for (const auto& p : t->parts) cols << p.column;
        // List equality covers length and order, so a missing, extra or swapped key column fails.
        EXPECT_EQ(cols, k.cols) << k.tag;
    }
}

// Each width is read from the source table, not written as a number, so widening a source makes
// the test name the copies that were left behind.
TEST(TableDefs, CopiesOfNamesKeepTheirWidths)
{
    // a copied name cut shorter than its source would stop matching it
    const int rname = table("rodeo").field("rname")->width;
    EXPECT_EQ(table("rstock").field("rnumname")->width, rname);
    const int event = table("events").field("event")->width;
    for (const char* t : {"rodeofee", "rodsess", "rstats", "scores", "feescore", "rstock", "ridevent"})
        EXPECT_EQ(table(t).field("event")->width, event) << t;
    const int clss = table("ridclass").field("ridclss")->width;
    EXPECT_EQ(table("feebrk").field("ridclss")->width, clss);
    EXPECT_EQ(table("feescore").field("ridclss")->width, clss);
    // At least as wide is enough here, unlike the copies above that must match exactly.
    EXPECT_GE(table("rider").field("clss")->width, clss);
    EXPECT_EQ(table("rodsess").field("perfname")->width, table("pnames").field("perfn")->width);
    EXPECT_EQ(table("rider").field("title")->width, table("titles").field("position")->width);
    EXPECT_EQ(table("feescore").field("sdesc")->width, table("feebrk").field("sdesc")->width);
}

TEST(TableDefs, DeliveredStatesFitTheirTable)
{
    const TableDef& st = table("states");
    const auto rows = data::readDeliveredTsv(QStringLiteral(":/assets/states.tsv"));
    // The parts add up to 69 rows; a row added to the delivered file has to be counted here as
    // well.
    EXPECT_EQ(rows.size(), 50 + 1 + 5 + 13);
    QSet<QString> codes;
    for (const auto& cols : rows) {
        // The lines below index cols[0] and cols[1], so a row with another number of columns must
        // end the test first.
        ASSERT_EQ(cols.size(), 2) << cols.join('|').toStdString();
        EXPECT_TRUE(QRegularExpression("^[A-Z]{2}$").match(cols[0]).hasMatch()) << cols[0].toStdString();
        EXPECT_FALSE(codes.contains(cols[0])) << cols[0].toStdString();
        codes.insert(cols[0]);
        EXPECT_FALSE(cols[1].trimmed().isEmpty());
        EXPECT_LE(cols[1].size(), st.field("state")->width) << cols[1].toStdString();
    }
    // the Canadian codes of the member screen's postal-code mask, and a few others
    for (const char* c : {"AB", "BC", "MB", "NB", "NL", "NS", "NT", "NU", "ON", "PE", "QC", "SK", "YT", "DC", "PR"})
        EXPECT_TRUE(codes.contains(QString::fromLatin1(c))) << c;
}
