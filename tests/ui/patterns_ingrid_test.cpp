/*
 * Drives the type-to-search of a list grid with key presses and a settable clock, then compares
 * the prefix seek of a table-backed row source with that of an in-memory one. The grid tests show
 * a NameList over a few riders and read back the current row, the header text and the bell count.
 * The seek tests show no grid: they fill tables, build both sources from the same definition and
 * order, and put the same texts to each. Every test first empties the tables it searches, so the
 * rows it adds are the only ones that can be found.
 */
#include <QTest>

#include "data/names.h"
#include "data/table.h"
#include "support/screenfixture.h"
#include "ui/ingrid.h"
#include "ui/listscreen.h"

using testsupport::ScreenDesk;

namespace {

// A member-name list as the list screens build it.
class NameList : public ui::ListScreen {
public:
    // The source opens in the rname order, the same one the last-name column sorts by, so a fresh
    // list starts in name order.
    explicit NameList(const ui::AppContext& ctx)
        : ListScreen(ctx, QStringLiteral("names"), QStringLiteral("Names"),
                     std::make_unique<ui::TableSource>(*ctx.db, tbl::rider, QStringLiteral("rname")), columns())
    {
    }
    static QList<ui::ColumnSpec> columns()
    {
        ui::ColumnSpec last{QStringLiteral("*Last Name"), QStringLiteral("lname"), 150, QStringLiteral("rname"), true};
        ui::ColumnSpec first{QStringLiteral("First Name"), QStringLiteral("fname"), 120};
        ui::ColumnSpec mail{QStringLiteral("*Email"), QStringLiteral("email"), 180, QStringLiteral("email"), true};
        return {last, first, mail};
    }
};

// The full name is put together as "last, first", for example "SMITH, JO"; the name order seeks in
// this text, not in the last name alone. A failed ASSERT_TRUE leaves only this helper, so the
// calling test goes on with the row missing.
void addRider(data::Database& db, const QString& last, const QString& first, const QString& email = {})
{
    data::Table t(db, tbl::rider);
    data::Record r = t.blank();
    r.setText(fields::rider::lname, last);
    r.setText(fields::rider::fname, first);
    r.setText(fields::rider::fullname, last + QStringLiteral(", ") + first);
    r.setText(fields::rider::email, email);
    ASSERT_TRUE(t.insert(r));
}

class InGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(data::Table(env.db, tbl::rider).zap());
        addRider(env.db, QStringLiteral("SNOW"), QStringLiteral("JON"), QStringLiteral("jon@snow.org"));
        // Stored addresses differ in case on purpose: this one alone is in capitals, while SMALL's
        // begins with a small "b" and must not be found by a typed B.
        addRider(env.db, QStringLiteral("SMITH"), QStringLiteral("JO"), QStringLiteral("BOB@RANCH.COM"));
        addRider(env.db, QStringLiteral("ADAMS"), QStringLiteral("AMY"), QStringLiteral("amy@x.org"));
        addRider(env.db, QStringLiteral("SMALL"), QStringLiteral("SAM"), QStringLiteral("bob@lower.org"));
        // Built after the inserts, so the rows are there when the list is first shown.
        list = std::make_unique<NameList>(env.ctx);
        testsupport::showScreen(*list);
        grid = list->grid();
    }
    QString current() const
    {
        // An empty grid gives a null record; the marker turns that into a readable mismatch
        // instead of a crash.
        const data::Record* r = grid->currentRecord();
        return r ? r->text(fields::rider::lname) : QStringLiteral("<none>");
    }
    QString header(int c = 0) const { return grid->recordModel()->headerData(c, Qt::Horizontal).toString(); }

    // Declared before the list and so destroyed after it: the list's source was built on this
    // desk's database.
    ScreenDesk env;
    std::unique_ptr<NameList> list;
    ui::RecordGrid* grid = nullptr;
};

TEST_F(InGridTest, TypedKeysMoveTheListAndShowTheTextInTheHeader)
{
    ASSERT_EQ(current(), "ADAMS");
    // Read from the search itself, so the steps hold for other pause lengths too, as long as 100
    // ms stays within the pause.
    const qint64 pause = grid->ingrid(0)->pauseMs();
    struct Step {
        qint64 waitMs;
        int key;  // Qt key, or 0 to type `ch`
        char ch;
        const char* row;
        const char* header;
        // A running total since the start of the test, not the bells of this step.
        int bells;
    };
    // The rows stand in the order ADAMS, SMALL, SMITH, SNOW. So "S" and "SM" both stop at SMALL,
    // the first match, and only "SMI" moves on to SMITH. Each step builds on the text and row left
    // by the one before, so inserting or removing a step changes what the later ones must expect.
    const Step steps[] = {
        {0, 0, 'S', "SMALL", "S", 0},
        {100, 0, 'M', "SMALL", "SM", 0},
        {100, 0, 'I', "SMITH", "SMI", 0},
        {100, 0, 'X', "SMITH", "SMIX", 0},  // no SMIX: stays, the header still shows it
        {100, Qt::Key_Backspace, 0, "SMITH", "SMI", 0},
        {pause + 1, 0, 'A', "ADAMS", "A", 0},         // a pause begins a new text
        {100, Qt::Key_Backspace, 0, "ADAMS", "", 0},  // the empty text matches the first row
        {100, Qt::Key_Backspace, 0, "ADAMS", "", 1},  // nothing left to drop: the bell only
        {100, 0, 's', "SMALL", "S", 1},               // typed letters are taken as capitals
        {100, 0, 'n', "SNOW", "SN", 1},
        {pause + 1, 0, '%', "SNOW", "%", 1},  // a character, not a wildcard
        {pause + 1, 0, '_', "SNOW", "_", 1},
        {pause, 0, 'A', "SNOW", "_A", 1},  // exactly the pause time is no pause yet
        {pause + 1, 0, 'A', "ADAMS", "A", 1},
        {100, Qt::Key_Delete, 0, "ADAMS", "A", 1},           // Delete does nothing at all
        {100, Qt::Key_Shift, 0, "ADAMS", "A", 1},            // nor does a modifier alone
        {pause + 1, Qt::Key_Backspace, 0, "ADAMS", "A", 2},  // after a pause: cleared, bell, header left alone
        {100, Qt::Key_Down, 0, "SMALL", "*Last Name", 2},    // any other key: the caption is back
    };
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "step " << ++n);
        // The clock moves before the key is sent, so waitMs is the time since the previous key.
        env.clock.advanceMs(s.waitMs);
        if (s.key)
            QTest::keyClick(grid, static_cast<Qt::Key>(s.key));
        else
            QTest::keyClick(grid, s.ch);
        EXPECT_EQ(current(), s.row);
        EXPECT_EQ(header(), s.header);
        EXPECT_EQ(env.ia.bells(), s.bells);
    }
}

TEST_F(InGridTest, SearchRunsInThePresentOrderWhicheverColumnIsTypedIn)
{
    // In the name order, letters typed in the e-mail column find names.
    grid->goToCell(0, 2);
    QTest::keyClick(grid, 'S');
    QTest::keyClick(grid, 'N');
    EXPECT_EQ(current(), "SNOW");
    EXPECT_EQ(header(2), "SN");
    EXPECT_EQ(header(0), "*Last Name");

    // Leaving the column gives its header the caption back.
    grid->goToCell(grid->currentRow(), 0);
    EXPECT_EQ(header(2), "*Email");

    ASSERT_TRUE(grid->sortBy(2));
    // Longer than the pause, so the next letter begins a new text instead of adding to "SN".
    env.clock.advanceMs(10000);
    QTest::keyClick(grid, 'b');
    // Only the address stored in capitals begins with "B".
    EXPECT_EQ(current(), "SMITH");
    env.clock.advanceMs(10000);
    QTest::keyClick(grid, 'j');
    EXPECT_EQ(current(), "SMITH");
    EXPECT_EQ(header(2), "J");
}

TEST_F(InGridTest, AnInactiveSearchLeavesKeysToTheGrid)
{
    grid->ingrid(0)->setActive(false);
    QTest::keyClick(grid, 'S');
    EXPECT_EQ(current(), "ADAMS");
    EXPECT_EQ(header(), "*Last Name");
}

TEST(InGridEmpty, ATextInAnEmptyListFindsNothingAndShowsInTheHeader)
{
    ScreenDesk env;
    ASSERT_TRUE(data::Table(env.db, tbl::rider).zap());
    NameList list(env.ctx);
    testsupport::showScreen(list);
    QTest::keyClicks(list.grid(), "sm");
    EXPECT_EQ(list.grid()->currentRecord(), nullptr);
    EXPECT_EQ(list.grid()->recordModel()->headerText(0), "SM");
}

// The SQL seek of a table and the in-memory seek of a list must agree.
TEST(SeekPrefix, TableAndListSourcesFindTheSameRows)
{
    ScreenDesk env;
    data::Database& db = env.db;
    ASSERT_TRUE(data::Table(db, tbl::rider).zap());
    ASSERT_TRUE(data::Table(db, tbl::rodeo).zap());
    addRider(db, QStringLiteral("SMITH"), QStringLiteral("JO"));
    addRider(db, QStringLiteral("ADAMS"), QStringLiteral("AMY"));
    addRider(db, QStringLiteral("SMALL"), QStringLiteral("SAM"));
    data::Table rodeo(db, tbl::rodeo);
    // Inserted out of order, with 12 and 120 sharing their first digits: "1" must find 12, the
    // lower number, and only "120" reaches the other.
    for (int n : {120, 5, 12, 7}) {
        data::Record r = rodeo.blank();
        r.setInteger(fields::rodeo::rodnum, n);
        r.setText(fields::rodeo::rname, QStringLiteral("RODEO %1").arg(n));
        ASSERT_TRUE(rodeo.insert(r));
    }

    ui::TableSource names(db, tbl::rider, QStringLiteral("rname"));
    // The list is handed rows fetched at this point, already in the order it is told; riders added
    // later would be missing from it.
    ui::ListSource nameList(names.def(), data::Table(db, tbl::rider).ordered(QStringLiteral("rname")),
                            QStringLiteral("rname"));
    ui::TableSource numbers(db, tbl::rodeo, QStringLiteral("rnum"));
    ui::ListSource numberList(numbers.def(), data::Table(db, tbl::rodeo).ordered(QStringLiteral("rnum")),
                              QStringLiteral("rnum"));

    struct Case {
        const char* text;
        const char* found;  // nullptr: a miss
    };
    // The seek itself respects case, so "sm" misses; it is the grid that turns typed letters into
    // capitals. "S%" and "SM_TH" would find SMALL and SMITH if they were read as patterns, and the
    // quote must stay part of the text.
    const Case nameCases[] = {
        {"", "ADAMS"},          {"SM", "SMALL"},         {"SMI", "SMITH"},
        {"SMITH, JO", "SMITH"}, {"SMITH, JO ", "SMITH"},  // a blank past the stored text matches the field's padding
        {"sm", nullptr},        {"%", nullptr},          {"_", nullptr},
        {"S%", nullptr},        {"SM_TH", nullptr},      {"SMITH' OR '1'='1", nullptr},
    };
    for (const Case& c : nameCases) {
        SCOPED_TRACE(c.text);
        // The casts give both pointers one type, which the braced list needs.
        for (const ui::RowSource* src :
             {static_cast<const ui::RowSource*>(&names), static_cast<const ui::RowSource*>(&nameList)}) {
            const int i = src->seekPrefix(QString::fromLatin1(c.text));
            if (!c.found)
                EXPECT_EQ(i, -1);
            else
                EXPECT_EQ(i >= 0 ? src->row(i).text(fields::rider::lname) : QString(), c.found);
        }
    }
    // The rodeo-number order: typed digits begin the number; anything else misses quietly.
    const struct {
        const char* text;
        // No rodeo here has number 0, so it is free to mark a miss.
        int found;  // 0: a miss
    } numberCases[] = {
        {"", 5}, {"1", 12}, {"12", 12}, {"120", 120}, {"7", 7}, {"13", 0}, {"A", 0}, {"1A", 0}, {" 1", 0}, {"%", 0},
    };
    for (const auto& c : numberCases) {
        SCOPED_TRACE(c.text);
        for (const ui::RowSource* src :
             {static_cast<const ui::RowSource*>(&numbers), static_cast<const ui::RowSource*>(&numberList)}) {
            const int i = src->seekPrefix(QString::fromLatin1(c.text));
            EXPECT_EQ(i >= 0 ? src->row(i).integer(fields::rodeo::rodnum) : 0, c.found);
        }
    }
    // No order, no key: the search finds nothing.
    ui::TableSource unordered(db, tbl::rider);
    // Even the empty text, which finds the first row wherever there is an order, gives -1.
    EXPECT_EQ(unordered.seekPrefix(QString()), -1);
}

TEST(SeekPrefix, CompositeKeysAgreeBetweenTableAndList)
{
    ScreenDesk env;
    data::Database& db = env.db;
    data::Table fees(db, tbl::rodeofee);
    ASSERT_TRUE(fees.zap());
    for (auto [n, ev] : {std::pair{3, "BARREL RACING"}, std::pair{3, "BULL RIDING"}, std::pair{12, "BARREL RACING"}}) {
        data::Record r = fees.blank();
        r.setInteger(fields::rodeofee::rodnum, n);
        r.setText(fields::rodeofee::event, QString::fromLatin1(ev));
        ASSERT_TRUE(fees.insert(r));
    }
    ui::TableSource table(db, tbl::rodeofee, QStringLiteral("rodevent"));
    ui::ListSource list(table.def(), fees.ordered(QStringLiteral("rodevent")), QStringLiteral("rodevent"));
    // The key is the number padded on the left to its field width, followed by the event. Taking
    // the width from the definition keeps the texts right if the field changes.
    const int w = table.def().field(QStringLiteral("rodnum"))->width;
    const QString three = QStringLiteral("3").rightJustified(w);
    for (const QString& text :
         {three + "BU", three + "BA", QStringLiteral("12").rightJustified(w), three + "X", QStringLiteral("3")}) {
        SCOPED_TRACE(text.toStdString());
        const int a = table.seekPrefix(text);
        const int b = list.seekPrefix(text);
        // The number is joined to the event because BARREL RACING is stored for both 3 and 12; the
        // event alone would hide a seek that stopped at the wrong rodeo. Two misses compare as two
        // empty strings.
        EXPECT_EQ(a >= 0 ? table.row(a).text(fields::rodeofee::event) +
                               QString::number(table.row(a).integer(fields::rodeofee::rodnum))
                         : QString(),
                  b >= 0 ? list.row(b).text(fields::rodeofee::event) +
                               QString::number(list.row(b).integer(fields::rodeofee::rodnum))
                         : QString());
    }
    // The loop shows only that the sources agree, which they would also do if both missed, so one
    // hit and one miss are checked outright.
    EXPECT_EQ(table.row(table.seekPrefix(three + "BU")).text(fields::rodeofee::event), "BULL RIDING");
    EXPECT_EQ(table.seekPrefix(three + "X"), -1);
}

}  // namespace
