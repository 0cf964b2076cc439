/*
 * Tests the query designer and the caption dictionary, both through their screens and through
 * runQuery directly. The fixture fills the events table with names containing quotes, percent
 * signs and underscores, so a value treated as SQL or as a pattern would change the result. Other
 * tests pass names and values that must be turned away, and store captions in one screen to see
 * them used in the other.
 */
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTableView>
#include <QTableWidget>

#include "data/names.h"
#include "settings/screens/querydesigner.h"
#include "settingsscreens_fixture.h"

using namespace settingsscreens;
using settings::QueryCondition;
using settings::QueryOp;
using settings::QuerySpec;

namespace {

class QueryScreen : public ScreenTest {
protected:
    // The names come in near pairs. Were % a wildcard, O'NEIL 100% would also find the 100 and
    // 1000 rides; were _ one, GOAT_ would also find GOATXTYING. porder runs from 1 to 6 in the
    // order listed.
    QueryScreen()
    {
        int order = 1;
        for (const char* name :
             {"O'NEIL 100% RIDE", "O'NEIL 100 RIDE", "O'NEIL 1000 RIDE", "BAREBACK", "GOAT_TYING", "GOATXTYING"}) {
            data::Table t(db, tbl::events);
            data::Record r = t.blank();
            r.setText(fields::events::event, name);
            r.setInteger(fields::events::porder, order++);
            EXPECT_TRUE(t.insert(r));
        }
    }
    static QStringList column(const settings::QueryResult& r, const char* field)
    {
        QStringList l;
        for (const data::Record& rec : r.rows) l << rec.text(field);
        return l;
    }
    // Selects by the item's data, not its visible text, because a caption can change the text:
    // events may read Events Offered (events). findData gives -1 for a missing entry, which the
    // check catches.
    static void choose(QComboBox* box, const QString& data)
    {
        ASSERT_NE(box, nullptr);
        const int i = box->findData(data);
        ASSERT_GE(i, 0) << data.toStdString();
        box->setCurrentIndex(i);
    }
    // Relies on the box listing its operators in the same order as queryOps().
    static void chooseOp(QComboBox* box, QueryOp op)
    {
        ASSERT_NE(box, nullptr);
        box->setCurrentIndex(static_cast<int>(settings::queryOps().indexOf(op)));
    }
    // Takes the displayed text, trimmed of blanks, so expected values can be written without
    // padding.
    static QStringList gridColumn(ui::Screen& s, int column)
    {
        auto* grid = s.findChild<QTableView*>("qgrid");
        QStringList l;
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            l << grid->model()->index(r, column).data().toString().trimmed();
        return l;
    }
};

TEST_F(QueryScreen, ShowsTheRowsOfAChosenTableWithQuotesAndPercentTakenLiterally)
{
    run("qdesign", [&](ui::Screen& s) {
        choose(child<QComboBox>(s, "qtable"), "events");
        // Only the event name as a column.
        auto* cols = child<QListWidget>(s, "qcolumns");
        // Each item carries its field name as user data; ticking event and clearing the others
        // leaves one column.
        for (int i = 0; i < cols->count(); ++i)
            cols->item(i)->setCheckState(cols->item(i)->data(Qt::UserRole) == "event" ? Qt::Checked : Qt::Unchecked);
        choose(child<QComboBox>(s, "qfield1"), "event");
        chooseOp(child<QComboBox>(s, "qop1"), QueryOp::Contains);
        child<QLineEdit>(s, "qvalue1")->setText("O'NEIL 100%");
        // Sorts by a field that is not among the shown columns.
        choose(child<QComboBox>(s, "qorder"), "porder");
        click(child(s, "btnRun"));

        auto* grid = child<QTableView>(s, "qgrid");
        ASSERT_EQ(grid->model()->columnCount(), 1);
        EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), "event");
        EXPECT_EQ(gridColumn(s, 0), QStringList{"O'NEIL 100% RIDE"});
        EXPECT_EQ(child<QLabel>(s, "qcount")->text(), "1 row");

        chooseOp(child<QComboBox>(s, "qop1"), QueryOp::Equals);
        child<QLineEdit>(s, "qvalue1")->setText("O'NEIL 100 RIDE");
        click(child(s, "btnRun"));
        EXPECT_EQ(gridColumn(s, 0), QStringList{"O'NEIL 100 RIDE"});
        click(child(s, "btnExit"));
    });
    // Running queries left the six events as they were.
    EXPECT_EQ(data::Table(db, tbl::events).count(), 6);
    EXPECT_TRUE(ia.messageTexts().isEmpty());
}

// Values arrive as text and are compared as the field's kind demands, so 5 is matched against
// porder as a number. Several conditions must hold together: porder below 4 gives rows 1 to 3, and
// excluding O'NEIL 100 RIDE leaves 1 and 3. An empty text finds nothing, although any name could
// be said to contain it.
TEST_F(QueryScreen, ConditionsAreBoundByTheFieldsKind)
{
    struct Case {
        const char* label;
        QList<QueryCondition> where;
        QString order;
        bool descending;
        QStringList events;
    };
    const Case cases[] = {
        {"underscore is no wildcard", {{"event", QueryOp::Contains, "GOAT_"}}, "porder", false, {"GOAT_TYING"}},
        {"begins with, any case",
         {{"event", QueryOp::BeginsWith, "o'neil 10"}},
         "porder",
         true,
         {"O'NEIL 1000 RIDE", "O'NEIL 100 RIDE", "O'NEIL 100% RIDE"}},
        {"a number", {{"porder", QueryOp::GreaterOrEqual, "5"}}, "porder", false, {"GOAT_TYING", "GOATXTYING"}},
        {"all conditions hold",
         {{"porder", QueryOp::Less, "4"}, {"event", QueryOp::NotEqual, "O'NEIL 100 RIDE"}},
         "porder",
         false,
         {"O'NEIL 100% RIDE", "O'NEIL 1000 RIDE"}},
        {"an empty text finds nothing", {{"event", QueryOp::Contains, ""}}, "", false, {}},
        {"a quote with SQL after it", {{"event", QueryOp::Equals, "x' OR '1'='1"}}, "", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const settings::QueryResult r =
            settings::runQuery(db, QuerySpec{"events", {"event", "porder"}, c.where, c.order, c.descending});
        ASSERT_TRUE(r.ok()) << r.outcome.message.toStdString();
        EXPECT_EQ(column(r, "event"), c.events);
    }
}

TEST_F(QueryScreen, NamesOutsideTheDefinitionsAndSecretsAreRefused)
{
    // Each entry has one unacceptable part: the table, a column, a condition's field, the order,
    // the protected ftppass, a word given for a number, and Contains used on a number.
    const QList<QuerySpec> refused = {
        {"events; DROP TABLE events", {}, {}, {}, false},
        {"events", {"event", "1); DROP TABLE events; --"}, {}, {}, false},
        {"events", {}, {{"porder OR 1=1", QueryOp::Equals, "1"}}, {}, false},
        {"events", {}, {}, "porder; DELETE FROM events", false},
        {"sysinfo", {"ftppass"}, {}, {}, false},
        {"events", {}, {{"porder", QueryOp::Equals, "ten"}}, {}, false},
        {"events", {}, {{"porder", QueryOp::Contains, "1"}}, {}, false},
    };
    for (const QuerySpec& query : refused) {
        const settings::QueryResult r = settings::runQuery(db, query);
        EXPECT_FALSE(r.ok()) << query.table.toStdString();
        EXPECT_TRUE(r.rows.isEmpty());
    }
    // The six rows are still there, so none of the SQL inside the names was run.
    EXPECT_EQ(data::Table(db, tbl::events).count(), 6);
    EXPECT_FALSE(settings::queryableFields("sysinfo").contains("ftppass"));
    // No columns are named here; the query is accepted, and the columns it returns leave out
    // ftppass.
    const settings::QueryResult all = settings::runQuery(db, {"sysinfo", {}, {}, {}, false});
    ASSERT_TRUE(all.ok());
    EXPECT_FALSE(all.columns.contains("ftppass"));
}

TEST_F(QueryScreen, DictionaryCaptionsNameTheColumns)
{
    run("qdict", [&](ui::Screen& s) {
        auto* list = child<QListWidget>(s, "dtables");
        const auto items = list->findItems("events", Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        list->setCurrentItem(items[0]);
        auto* fields = child<QTableWidget>(s, "dfields");
        // Finds the row by field name in column 0, since its place in the table is not fixed; -1
        // means it was not found.
        int row = -1;
        for (int r = 0; r < fields->rowCount(); ++r)
            if (fields->item(r, 0)->text() == "event") row = r;
        ASSERT_GE(row, 0);
        // Column 2 holds the caption that the query designer will show.
        fields->item(row, 2)->setText("Event Name");
        typeAndLeave(child(s, "dtcaption"), "Events Offered");
        click(child(s, "btnExit"));
    });
    const auto rows = data::Table(db, tbl::aadict).select("tblname='events'", {}, "fldname");
    // Two captions make two rows, one for the table and one for the field; sorted by fldname, the
    // table's comes first.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].text(fields::aadict::caption), "Events Offered");
    EXPECT_EQ(rows[1].text(fields::aadict::caption), "Event Name");

    run("qdesign", [&](ui::Screen& s) {
        auto* table = child<QComboBox>(s, "qtable");
        choose(table, "events");
        EXPECT_EQ(table->currentText(), "Events Offered (events)");
        // Run without conditions, so all six events come back, now under the caption instead of
        // the field name.
        click(child(s, "btnRun"));
        auto* grid = child<QTableView>(s, "qgrid");
        EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), "Event Name");
        EXPECT_EQ(grid->model()->rowCount(), 6);
    });
}

}  // namespace
