/*
 * Drives the Positions screen through real clicks and keystrokes and compares what it shows with
 * what the titles table holds. Each test empties the table, adds its own rows and then opens the
 * screen on the same database through ScreenDesk, whose recorded messages, timed notices and bells
 * show how the screen answered. Covered are which positions may be deleted, a whole add, edit,
 * cancel and exit session, and the search by typed letters.
 */
#include <QTest>

#include "data/appvars.h"
#include "data/names.h"
#include "data/table.h"
#include "settings/screens/positionsscreen.h"
#include "settings/screens/register.h"
#include "support/screenfixture.h"
#include "ui/maskededit.h"

using testsupport::click;
using testsupport::ScreenDesk;

namespace {

class PositionsTest : public ::testing::Test {
protected:
    // Tests compare whole lists and row counts, so each one has to begin with an empty table.
    void SetUp() override { ASSERT_TRUE(titles.zap()); }
    // Returns the id read from the record after the insert, so a test can find the row again
    // whatever its place in the sorted list. The insert is checked with EXPECT because ASSERT
    // cannot be used in a function that returns a value.
    qint64 add(const QString& position, bool natsend = false)
    {
        data::Record r = titles.blank();
        r.setText(fields::titles::position, position);
        r.setLogical(fields::titles::natsend, natsend);
        EXPECT_TRUE(titles.insert(r));
        return r.id();
    }
    // Reads the table directly, in position order and not in the order of adding, so expected
    // lists are written alphabetically with an empty position first.
    QStringList stored()
    {
        QStringList out;
        for (const auto& r : titles.ordered(QStringLiteral("position"))) out << r.text(fields::titles::position);
        return out;
    }
    QString current(settings::PositionsScreen& s)
    {
        const data::Record* r = s.currentRecord();
        return r ? r->text(fields::titles::position) : QStringLiteral("<none>");
    }
    // Must stay declared before titles, which is built from env.db; members are constructed in
    // declaration order.
    ScreenDesk env;
    data::Table titles{env.db, tbl::titles};
};

// The cases fix how protection is matched: leading blanks are ignored and longer texts such as
// NATIONAL DIRECTORS are covered, but PRESIDENT inside VICE PRESIDENT does not count, nor does
// NATIONAL alone.
TEST_F(PositionsTest, ProtectedPositionsStayOthersGoWithoutAQuestion)
{
    const struct {
        const char* position;
        bool kept;
    } cases[] = {
        {"PRESIDENT", true},
        {"PRESIDENT ELECT", true},
        {"SECRETARY-TREASURER", true},
        {"NATIONAL DIRECTOR", true},
        {"NATIONAL DIRECTORS", true},
        {"  PRESIDENT", true},
        {"VICE PRESIDENT", false},
        {"STUDENT SECRETARY", false},
        {"", false},
        {"NATIONAL DIRECTOR'S AIDE", true},
        {"NATIONAL", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        // SetUp runs once for the whole test, so each case clears the rows and recorded calls of
        // the one before; otherwise the counts below would add up.
        ASSERT_TRUE(titles.zap());
        env.ia.clearCalls();
        add(QStringLiteral("AAA FIRST"));
        const qint64 id = add(QString::fromLatin1(c.position));
        add(QStringLiteral("ZZZ LAST"));
        settings::PositionsScreen s(env.ctx);
        testsupport::showScreen(s);
        // Goes by id because the row's place changes with the case: the empty text sorts before
        // AAA FIRST, VICE PRESIDENT after it.
        ASSERT_TRUE(s.grid()->goToId(id));
        click(s.button("Delete"));
        EXPECT_TRUE(env.ia.callsOf("message").isEmpty());  // never a question
        EXPECT_EQ(titles.byId(id).has_value(), c.kept);
        if (c.kept) {
            ASSERT_EQ(env.ia.callsOf("timed").size(), 1);
            EXPECT_EQ(env.ia.callsOf("timed")[0].text, "THIS TITLE CANNOT BE DELETED...");
            EXPECT_EQ(env.ia.callsOf("timed")[0].seconds, 2);
            EXPECT_EQ(env.ia.bells(), 1);
            ASSERT_TRUE(s.grid()->currentRecord());
            EXPECT_EQ(s.grid()->currentRecord()->id(), id);
        } else {
            EXPECT_TRUE(env.ia.callsOf("timed").isEmpty());
            EXPECT_EQ(env.ia.bells(), 0);
            EXPECT_EQ(current(s), "AAA FIRST");  // the list goes to its first row
        }
        // Three rows were added, so a refused delete leaves 3 and a completed one 2.
        EXPECT_EQ(titles.count(), c.kept ? 3 : 2);
    }
}

TEST_F(PositionsTest, AddEditAndCancelThroughTheScreen)
{
    // The flag is set here so that the later rename can show it survives an edit.
    add(QStringLiteral("SECRETARY"), true);
    add(QStringLiteral("DIRECTOR"));
    // A known topic is set before opening, so a change made by the screen would show.
    env.state.set(vars::xcid, QStringLiteral("utilities"));
    settings::registerReferenceScreens(env.registry);
    ASSERT_TRUE(env.open(QStringLiteral("sttitle"), [&](ui::Screen& screen) {
        auto& s = static_cast<settings::PositionsScreen&>(screen);
        EXPECT_EQ(s.windowTitle(), "Positions");
        EXPECT_EQ(s.grid()->recordModel()->headerText(0), "Title");
        EXPECT_EQ(env.state.str(vars::xcid), "utilities");  // no topic of its own
        auto* field = s.findChild<ui::MaskedEdit*>(QStringLiteral("position"));
        ASSERT_NE(field, nullptr);
        EXPECT_FALSE(field->focusPolicy() & Qt::TabFocus);

        click(s.button("Add"));
        EXPECT_EQ(env.state.str(vars::add_upd), "A");
        EXPECT_FALSE(s.grid()->isVisible());
        EXPECT_EQ(field->value(), "");
        QTest::keyClicks(field, "vice president");
        click(s.saveButton());
        // Back in the list the mode is a single blank, not an empty string.
        EXPECT_EQ(env.state.str(vars::add_upd), " ");
        EXPECT_EQ(s.state(), ui::GridEditor::State::List);
        EXPECT_EQ(stored(), QStringList({"DIRECTOR", "SECRETARY", "VICE PRESIDENT"}));
        ASSERT_TRUE(titles.first(QStringLiteral("position='VICE PRESIDENT'")));
        EXPECT_FALSE(titles.first(QStringLiteral("position='VICE PRESIDENT'"))->logical(fields::titles::natsend));
        // After a save the list stands on its first row, not on the row just added.
        EXPECT_EQ(current(s), "DIRECTOR");

        // A protected position can be changed; the row keeps its natsend.
        s.grid()->goToRow(1);
        click(s.button("Edit"));
        EXPECT_EQ(env.state.str(vars::add_upd), "C");
        // Rows count from zero: in DIRECTOR, SECRETARY, VICE PRESIDENT, row 1 is SECRETARY.
        EXPECT_EQ(field->value(), "SECRETARY");
        // The old text is selected so that typing replaces it.
        field->selectAll();
        QTest::keyClicks(field, "assistant secretary");
        click(s.saveButton());
        EXPECT_EQ(stored(), QStringList({"ASSISTANT SECRETARY", "DIRECTOR", "VICE PRESIDENT"}));
        ASSERT_TRUE(titles.first(QStringLiteral("position='ASSISTANT SECRETARY'")));
        EXPECT_TRUE(titles.first(QStringLiteral("position='ASSISTANT SECRETARY'"))->logical(fields::titles::natsend));

        // No longer protected, it can now go.
        click(s.button("Delete"));
        // No row was chosen before this delete: the save had left the list on its first row, by
        // then ASSISTANT SECRETARY.
        EXPECT_EQ(stored(), QStringList({"DIRECTOR", "VICE PRESIDENT"}));

        s.grid()->goToRow(1);
        click(s.button("Edit"));
        field->selectAll();
        QTest::keyClicks(field, "changed");
        click(s.cancelButton());
        EXPECT_EQ(env.state.str(vars::add_upd), " ");
        EXPECT_EQ(stored(), QStringList({"DIRECTOR", "VICE PRESIDENT"}));
        // Cancel also returns to the first row, although VICE PRESIDENT was being edited.
        EXPECT_EQ(current(s), "DIRECTOR");

        // An empty entry and a repeated one are both saved.
        click(s.button("Add"));
        click(s.saveButton());
        click(s.button("Add"));
        QTest::keyClicks(field, "DIRECTOR");
        click(s.saveButton());
        EXPECT_EQ(stored(), QStringList({"", "DIRECTOR", "DIRECTOR", "VICE PRESIDENT"}));

        ASSERT_TRUE(env.tables.useShared(tbl::rider));
        click(s.button("Exit"));
        EXPECT_FALSE(s.isVisible());
        EXPECT_TRUE(env.tables.holdsShared(tbl::rider));  // the menu closes the tables, not this screen
    }));
    // Checked after the screen has closed, so it covers the whole session, including the delete
    // and the empty and repeated entries.
    EXPECT_TRUE(env.ia.callsOf("message").isEmpty());
}

TEST_F(PositionsTest, TypeAheadSearchesThePositions)
{
    add(QStringLiteral("DIRECTOR"));
    add(QStringLiteral("NATIONAL DIRECTOR"));
    add(QStringLiteral("PRESIDENT"));
    settings::PositionsScreen s(env.ctx);
    testsupport::showScreen(s);
    QTest::keyClicks(s.grid(), "na");
    EXPECT_EQ(current(s), "NATIONAL DIRECTOR");
    // The typed letters take the place of the Title heading, in capitals.
    EXPECT_EQ(s.grid()->recordModel()->headerText(0), "NA");
}

}  // namespace
