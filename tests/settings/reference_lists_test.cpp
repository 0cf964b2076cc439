/*
 * Works the reference list screens by clicks and typed keys, and checks the grid, the stored rows
 * and the shared state after each step. One parameterized test runs the same script on every entry
 * of kCases: add, edit, cancel, delete and exit, with the differences between screens held in the
 * data. Two more tests cover what that script leaves out: where a new performance lands in name
 * order, and the money column of the sales items. Each test has its own ScreenDesk and empties its
 * table first, so row counts and positions are exact.
 */
#include <QTest>

#include "data/appvars.h"
#include "data/names.h"
#include "data/table.h"
#include "settings/screens/onetextlistscreen.h"
#include "settings/screens/register.h"
#include "settings/screens/salesitemsscreen.h"
#include "support/screenfixture.h"
#include "ui/maskededit.h"

using testsupport::click;
using testsupport::ScreenDesk;

namespace {

// What one screen is expected to show and do. The entries of kCases are filled by position, so a
// new member here needs a value at the same place in each of them.
struct ListCase {
    const char* screen;
    const char* caption;
    const char* table;
    const char* field;
    const char* header;
    const char* help;
    const char* typed;
    // Differs from typed where the screen changes the input: novice girls is stored as NOVICE
    // GIRLS, while Friday night stays as typed.
    const char* stored;
    const char* question;
    const char* title;
    ui::Button defaultButton;
    bool deleteGoesToFirstRow;
    bool titleBarButtons;
};

// Sales items differ in more than wording: Yes is the default answer, a delete moves to the first
// row, and the title bar has its buttons.
const ListCase kCases[] = {
    {"clss1", "Classifications", "ridclass", "ridclss", "Contestant Classification", "classifications", "novice girls",
     "NOVICE GIRLS", "Are you sure you want to DELETE this CLASS entry?", "Warning....", ui::Button::No, false, false},
    {"pnames", "Performances", "pnames", "perfn", "Performance Names", "classifications", "Friday night",
     "Friday night", "Are you sure you want to DELETE this PERFORMANCE entry?", "Warning....", ui::Button::No, false,
     false},
    {"sales1", "Sales Items", "saleitems", "saledesc", "Description of Sale", "sales", "Raffle ticket", "Raffle ticket",
     "Are you sure you want to DELETE this Sale Item?", "Warning", ui::Button::Yes, true, true},
};

// GoogleTest finds this by its name and argument type, and prints the screen name for a failing
// case where it would otherwise dump the struct's bytes.
void PrintTo(const ListCase& c, std::ostream* os)
{
    *os << c.screen;
}

class ReferenceListTest : public ::testing::TestWithParam<ListCase> {
protected:
    // Reads the table and not the grid, so the checks see what was really saved.
    QStringList stored(data::Table& t)
    {
        const ListCase& c = GetParam();
        QStringList out;
        for (const auto& r : t.select()) out << r.text(QString::fromLatin1(c.field));
        return out;
    }
    ScreenDesk env;
};

TEST_P(ReferenceListTest, AddEditCancelAndDeleteThroughTheScreen)
{
    const ListCase& c = GetParam();
    const QString field = QString::fromLatin1(c.field);
    data::Table t(env.db, QString::fromLatin1(c.table));
    // Removes any rows already there, so the three added below make the later count of 4 exact.
    ASSERT_TRUE(t.zap());
    for (const char* text : {"ALPHA", "BRAVO", "CHARLIE"}) {
        data::Record r = t.blank();
        r.setText(field, QString::fromLatin1(text));
        ASSERT_TRUE(t.insert(r));
    }
    settings::registerReferenceScreens(env.registry);
    // The script runs inside the callback, while the screen is open. A failed ASSERT in it leaves
    // only the callback, not the test. The cast relies on all three screens being GridEditors.
    ASSERT_TRUE(env.open(QString::fromLatin1(c.screen), [&](ui::Screen& screen) {
        auto& s = static_cast<ui::GridEditor&>(screen);
        auto current = [&] {
            // There may be no current row; the placeholder then gives a readable mismatch where a
            // null pointer would crash.
            const data::Record* r = s.currentRecord();
            return r ? r->text(field) : QStringLiteral("<none>");
        };
        EXPECT_EQ(s.windowTitle(), c.caption);
        EXPECT_EQ(env.state.str(vars::xcid), c.help);
        EXPECT_EQ(s.grid()->recordModel()->headerText(0), c.header);
        EXPECT_EQ(bool(s.windowFlags() & Qt::WindowCloseButtonHint), c.titleBarButtons);
        EXPECT_EQ(bool(s.windowFlags() & Qt::WindowMaximizeButtonHint), c.titleBarButtons);
        auto* edit = s.findChild<ui::MaskedEdit*>(field);
        ASSERT_NE(edit, nullptr);

        click(s.button("Add"));
        EXPECT_EQ(env.state.str(vars::add_upd), "A");
        EXPECT_FALSE(s.grid()->isVisible());
        EXPECT_TRUE(s.saveButton()->isVisible());
        QTest::keyClicks(edit, c.typed);
        click(s.saveButton());
        EXPECT_EQ(s.state(), ui::GridEditor::State::List);
        EXPECT_EQ(env.state.str(vars::add_upd), "A");  // the mode stays until the next Add or Edit
        EXPECT_TRUE(stored(t).contains(c.stored));
        EXPECT_EQ(t.count(), 4);
        EXPECT_EQ(current(), c.stored);  // the new row is current

        click(s.button("Edit"));
        EXPECT_EQ(env.state.str(vars::add_upd), "C");
        EXPECT_EQ(edit->value(), c.stored);
        edit->selectAll();
        // Cancel must drop this text: the table and the current row still show the stored value.
        QTest::keyClicks(edit, "scrapped");
        click(s.cancelButton());
        EXPECT_TRUE(stored(t).contains(c.stored));
        EXPECT_EQ(current(), c.stored);

        ASSERT_TRUE(t.first(field + "=?", {QStringLiteral("BRAVO")}));
        // Goes by the record's id because its row number depends on the order of the list.
        s.grid()->goToId(t.first(field + "=?", {QStringLiteral("BRAVO")})->id());
        click(s.button("Edit"));
        edit->selectAll();
        QTest::keyClicks(edit, "BRAVO 2");
        click(s.saveButton());
        EXPECT_TRUE(stored(t).contains("BRAVO 2"));
        EXPECT_FALSE(stored(t).contains("BRAVO"));
        EXPECT_EQ(t.count(), 4);
        EXPECT_EQ(current(), "BRAVO 2");

        // The question, answered No, then Yes.
        const int at = s.grid()->currentRow();
        // The answer is queued before the click, since the question is asked and answered while
        // Delete is being handled.
        env.ia.answerMessage(ui::Button::No);
        click(s.button("Delete"));
        ASSERT_EQ(env.ia.callsOf("message").size(), 1);
        const auto q = env.ia.callsOf("message")[0];
        EXPECT_EQ(q.text, c.question);
        EXPECT_EQ(q.title, c.title);
        EXPECT_EQ(q.icon, ui::Icon::Stop);
        EXPECT_EQ(q.defaultButton, c.defaultButton);
        EXPECT_EQ(q.buttons, ui::Button::Yes | ui::Button::No);
        EXPECT_EQ(t.count(), 4);
        EXPECT_EQ(current(), "BRAVO 2");

        env.ia.answerMessage(ui::Button::Yes);
        click(s.button("Delete"));
        EXPECT_EQ(t.count(), 3);
        EXPECT_FALSE(stored(t).contains("BRAVO 2"));
        // at was taken before the delete, so the other screens must stay on the same row number,
        // now without the deleted entry.
        if (c.deleteGoesToFirstRow)
            EXPECT_EQ(s.grid()->currentRow(), 0);
        else
            EXPECT_EQ(s.grid()->currentRow(), at);  // redrawn without the row, not moved

        // Saving an empty entry adds an empty row.
        click(s.button("Add"));
        click(s.saveButton());
        EXPECT_TRUE(stored(t).contains(""));

        // Adds a hold from outside the screen, which Exit has to release as well.
        ASSERT_TRUE(env.tables.useShared(tbl::rider));
        click(s.button("Exit"));
        EXPECT_FALSE(s.isVisible());
        EXPECT_TRUE(env.tables.held().isEmpty());  // every table of the run, the caller's too
    }));
    // Both queued answers were taken, so each of the two deletes asked its question.
    EXPECT_TRUE(env.ia.allUsed());
}

// The screen name becomes part of the test's name, so it must be unique and free of blanks and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Screens, ReferenceListTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.screen); });

TEST(PerformanceNames, ListInNameOrderAndSaveLandsOnTheRow)
{
    ScreenDesk env;
    data::Table t(env.db, tbl::pnames);
    ASSERT_TRUE(t.zap());
    // Inserted out of order, so Friday in row 0 and Sunday in row 2 can only come from sorting.
    for (const char* n : {"Sunday", "Friday", "Saturday"}) {
        data::Record r = t.blank();
        r.setText(fields::pnames::perfn, QString::fromLatin1(n));
        ASSERT_TRUE(t.insert(r));
    }
    settings::OneTextListScreen s(env.ctx, settings::OneTextListScreen::performanceNames());
    testsupport::showScreen(s);
    auto text = [&](int row) { return s.source().row(row).text(fields::pnames::perfn); };
    EXPECT_EQ(text(0), "Friday");
    EXPECT_EQ(text(2), "Sunday");
    click(s.button("Add"));
    QTest::keyClicks(s.findChild<ui::MaskedEdit*>(QStringLiteral("perfn")), "Monday");
    click(s.saveButton());
    // The list is now Friday, Monday, Saturday, Sunday. Monday was added last but sorts into row
    // 1, and the grid must follow it there.
    EXPECT_EQ(s.grid()->currentRow(), 1);
    ASSERT_TRUE(s.currentRecord());
    EXPECT_EQ(s.currentRecord()->text(fields::pnames::perfn), "Monday");
}

TEST(SalesItems, TheMinimumIsMoneyAndTheTitleBarClosesAllTables)
{
    ScreenDesk env;
    data::Table t(env.db, tbl::saleitems);
    ASSERT_TRUE(t.zap());
    settings::SalesItemsScreen s(env.ctx);
    testsupport::showScreen(s);
    EXPECT_EQ(s.grid()->recordModel()->headerText(1), "$ Minimum");
    click(s.button("Add"));
    QTest::keyClicks(s.findChild<ui::MaskedEdit*>(QStringLiteral("saledesc")), "Buckle raffle");
    auto* min = s.findChild<ui::MoneyEdit*>(QStringLiteral("mindoll"));
    ASSERT_NE(min, nullptr);
    // Selects the amount already in the field so that typing replaces it.
    min->selectAll();
    QTest::keyClicks(min, "1250.5");
    click(s.saveButton());
    const auto row = t.first();
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->text(fields::saleitems::saledesc), "Buckle raffle");
    // Money is kept in whole cents: 1250.5 is stored as 125050 and shown in the grid as 1,250.50.
    EXPECT_EQ(row->integer(fields::saleitems::mindoll), 125050);
    ui::RecordTableModel* m = s.grid()->recordModel();
    EXPECT_EQ(m->data(m->index(0, 1)).toString(), "1,250.50");

    env.ia.answerMessage(ui::Button::No);
    click(s.button("Delete"));
    // The answer is also left in the shared state, as N for No.
    EXPECT_EQ(env.state.str(vars::ans), "N");

    // Held from outside the screen, to show that closing by the title bar releases tables just as
    // Exit does.
    ASSERT_TRUE(env.tables.useShared(tbl::rider));
    s.close();  // as the title bar's close button does
    EXPECT_FALSE(s.isVisible());
    EXPECT_TRUE(env.tables.held().isEmpty());
}

}  // namespace
