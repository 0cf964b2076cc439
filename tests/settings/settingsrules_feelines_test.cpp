#include <gtest/gtest.h>

#include "data/names.h"
#include "data/table.h"
#include "settings/feebreak.h"
#include "support/tempfolder.h"

using namespace settings;

namespace {

struct FeeLines : testsupport::DataFolder {
    qint64 add(const QString& clss, const QString& desc)
    {
        data::Record r = lines.blank();
        r.setText(fields::feebrk::ridclss, clss);
        r.setText(fields::feebrk::sdesc, desc);
        const data::Outcome o = addFeeLine(db, r);
        EXPECT_TRUE(o.ok()) << o.message.toStdString();
        EXPECT_GT(r.id(), 0);
        return r.integer(fields::feebrk::lnum);
    }
    data::Table lines{db, tbl::feebrk};
};

}  // namespace

TEST(FeeLineNumbers, SharedByAllClassifications)
{
    FeeLines f;
    EXPECT_EQ(nextFeeLineNumber(f.db), 1);
    EXPECT_EQ(f.add("HS", "Office Fee"), 1);
    for (int n = 2; n <= 7; ++n) EXPECT_EQ(f.add("HS", QString("Line %1").arg(n)), n);
    // The first line of another classification follows the highest of all.
    EXPECT_EQ(f.add("JH", "Office Fee"), 8);
    EXPECT_EQ(f.add("HS", "Late Fee"), 9);
    EXPECT_EQ(f.lines.count("ridclss='JH'"), 1);
    ASSERT_TRUE(f.lines.first("lnum=8"));
    EXPECT_EQ(f.lines.first("lnum=8")->text(fields::feebrk::sdesc), "Office Fee");

    // The highest line deleted: its number is given out again.
    ASSERT_TRUE(f.lines.removeWhere("lnum=9", {}));
    EXPECT_EQ(f.add("JH", "Stalls"), 9);
    // A lower one deleted: numbering goes on above the highest.
    ASSERT_TRUE(f.lines.removeWhere("lnum=3", {}));
    EXPECT_EQ(f.add("", "No class"), 10);
}
