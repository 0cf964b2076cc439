/*
 * Tests two kinds of screen on a test database: a list screen over a table, and a grid editor over
 * a view that holds its changes until they are saved. The list tests click headers and buttons,
 * change rows behind the screen's back, and check the current row, colours, hook counts and held
 * tables. The editor tests go from the list to the entry fields and back, then compare the stored
 * fees with what was typed. Each fixture empties its table first, and the view is opened only
 * after xrodnum is set, because its filter reads that variable.
 */
#include <QBrush>
#include <QTest>

#include "data/appvars.h"
#include "data/names.h"
#include "data/table.h"
#include "data/view.h"
#include "support/screenfixture.h"
#include "ui/grideditor.h"
#include "ui/listscreen.h"
#include "ui/maskededit.h"

using testsupport::click;
using testsupport::ScreenDesk;

namespace {

// A header without a colour of its own gives an invalid QColor, which the tests can tell apart
// from black.
QColor headerBackground(ui::RecordGrid* g, int c)
{
    const QVariant v = g->recordModel()->headerData(c, Qt::Horizontal, Qt::BackgroundRole);
    return v.isValid() ? v.value<QBrush>().color() : QColor();
}

// A list screen that counts what reaches its hooks.
class EventList : public ui::ListScreen {
public:
    explicit EventList(const ui::AppContext& ctx)
        : ListScreen(ctx, QStringLiteral("evlist"), QStringLiteral("Events"),
                     std::make_unique<ui::TableSource>(*ctx.db, tbl::events, QStringLiteral("porder")), columns())
    {
    }
    static QList<ui::ColumnSpec> columns()
    {
        ui::ColumnSpec ev{QStringLiteral("*Event"), QStringLiteral("event"), 150, QStringLiteral("ev"), true};
        ui::ColumnSpec order{QStringLiteral("*Order"), QStringLiteral("porder"), 60, QStringLiteral("porder")};
        // Only this column takes typing in the grid; the tests rely on the event column refusing
        // it.
        order.editable = true;
        // No order is named here, so a sort on this column is refused.
        ui::ColumnSpec stock{QStringLiteral("Stock?"), QStringLiteral("roughstock"), 60};
        return {ev, order, stock};
    }
    int edits = 0, deletes = 0, emptyEdits = 0, emptyDeletes = 0;

protected:
    // The hooks count and do not pass the call on, so a click on Edit or Delete changes no row.
    void onEdit(const data::Record&) override { ++edits; }
    void onDelete(const data::Record&) override { ++deletes; }
    void onEditEmpty() override { ++emptyEdits; }
    void onDeleteEmpty() override { ++emptyDeletes; }
};

qint64 addEvent(data::Database& db, const QString& name, int order, bool stock = false)
{
    data::Table t(db, tbl::events);
    data::Record r = t.blank();
    r.setText(fields::events::event, name);
    r.setInteger(fields::events::porder, order);
    r.setLogical(fields::events::roughstock, stock);
    // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns nothing.
    // The id is read after the insert, and callers use it to find the row again.
    EXPECT_TRUE(t.insert(r));
    return r.id();
}

class ListScreenTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(data::Table(env.db, tbl::events).zap()); }
    QString current(ui::RecordGrid* g) const
    {
        const data::Record* r = g->currentRecord();
        return r ? r->text(fields::events::event) : QString();
    }
    ScreenDesk env;
};

TEST_F(ListScreenTest, StarHeadersSortAndRecolourOthersDoNothing)
{
    // The two orders are opposite: TIE DOWN leads by porder, BAREBACK by name. The first row
    // therefore shows which order is in force.
    addEvent(env.db, QStringLiteral("TIE DOWN"), 1, false);
    addEvent(env.db, QStringLiteral("BAREBACK"), 2, true);
    EventList list(env.ctx);
    testsupport::showScreen(list);
    ui::RecordGrid* g = list.grid();
    EXPECT_EQ(current(g), "TIE DOWN");
    EXPECT_FALSE(headerBackground(g, 0).isValid());  // start colours until a header is clicked
    // Row 1 is BAREBACK, the one event added with its stock flag set.
    EXPECT_EQ(g->recordModel()->data(g->recordModel()->index(1, 2), Qt::CheckStateRole).toInt(), Qt::Checked);

    EXPECT_FALSE(g->sortBy(2));  // "Stock?" does not sort
    EXPECT_FALSE(headerBackground(g, 0).isValid());

    g->goToRow(1);
    ASSERT_TRUE(g->sortBy(0));
    EXPECT_EQ(current(g), "BAREBACK");  // the first row of the new order
    EXPECT_EQ(g->currentIndex().column(), 0);
    // The sorted column turns blue and the others red, even "Stock?", which cannot sort. The next
    // sort below must swap the two colours and leave no second blue header.
    EXPECT_EQ(headerBackground(g, 0), QColor(0, 0, 160));
    EXPECT_EQ(headerBackground(g, 1), QColor(182, 10, 35));
    EXPECT_EQ(headerBackground(g, 2), QColor(182, 10, 35));
    EXPECT_EQ(g->recordModel()->headerData(2, Qt::Horizontal, Qt::ForegroundRole).value<QBrush>().color(),
              QColor(Qt::white));

    ASSERT_TRUE(g->sortBy(1));
    EXPECT_EQ(current(g), "TIE DOWN");
    EXPECT_EQ(headerBackground(g, 0), QColor(182, 10, 35));
    EXPECT_EQ(headerBackground(g, 1), QColor(0, 0, 160));
}

TEST_F(ListScreenTest, CurrentRowIsKeptByKeyAcrossRefreshes)
{
    // The gaps between the order numbers leave room to add rows in front or move one without
    // renumbering.
    addEvent(env.db, QStringLiteral("A"), 10);
    const qint64 b = addEvent(env.db, QStringLiteral("B"), 20);
    addEvent(env.db, QStringLiteral("C"), 30);
    EventList list(env.ctx);
    testsupport::showScreen(list);
    ui::RecordGrid* g = list.grid();
    ASSERT_TRUE(g->goToId(b));

    // Another station adds a row before it: the same event stays current.
    addEvent(env.db, QStringLiteral("FIRST"), 1);
    // Activating the screen reads the rows again. They are now FIRST, A, B, C, so B has moved from
    // row 1 to row 2 and is still current.
    list.activate();
    EXPECT_EQ(current(g), "B");
    EXPECT_EQ(g->currentRow(), 2);

    // It deletes the current row: the list stays at that place.
    ASSERT_TRUE(data::Table(env.db, tbl::events).remove(b));
    list.activate();
    EXPECT_EQ(current(g), "C");
}

TEST_F(ListScreenTest, EditAndDeleteReachTheScreenOnlyWithARow)
{
    EventList list(env.ctx);
    testsupport::showScreen(list);
    click(list.button("Edit"));
    click(list.button("Delete"));
    EXPECT_EQ(list.edits + list.deletes, 0);
    EXPECT_EQ(list.emptyEdits, 1);
    EXPECT_EQ(list.emptyDeletes, 1);

    addEvent(env.db, QStringLiteral("A"), 1);
    // Without this the list would still show no rows and the clicks would reach the empty hooks
    // again.
    list.activate();
    click(list.button("Edit"));
    click(list.button("Delete"));
    EXPECT_EQ(list.edits, 1);
    EXPECT_EQ(list.deletes, 1);
}

TEST_F(ListScreenTest, ATypedOrderIsWrittenAndTheRowMovesToItsPlace)
{
    addEvent(env.db, QStringLiteral("A"), 10);
    const qint64 b = addEvent(env.db, QStringLiteral("B"), 20);
    addEvent(env.db, QStringLiteral("C"), 30);
    EventList list(env.ctx);
    testsupport::showScreen(list);
    ui::RecordGrid* g = list.grid();
    ASSERT_TRUE(g->goToId(b));
    ui::RecordTableModel* m = g->recordModel();
    EXPECT_FALSE(m->flags(m->index(1, 0)) & Qt::ItemIsEditable);
    // Row 1, column 1 is the order number of B. The new value 0 sorts before A's 10, so the row
    // has to move to the top and stay current there.
    ASSERT_TRUE(m->setData(m->index(1, 1), 0));
    QTest::qWait(10);  // written once the cell's editor has closed
    // Read through a new table object, so this checks what was stored and not what the grid shows.
    EXPECT_EQ(data::Table(env.db, tbl::events).byId(b)->integer(fields::events::porder), 0);
    EXPECT_EQ(g->currentRow(), 0);
    EXPECT_EQ(current(g), "B");
}

TEST_F(ListScreenTest, ExitClosesEveryTableWhenTheScreenSaysSo)
{
    // Held by the test and not by the list, so it tells an exit that frees the list's own table
    // from one that frees all.
    ASSERT_TRUE(env.tables.useShared(tbl::rodeo));
    {
        EventList list(env.ctx);
        testsupport::showScreen(list);
        EXPECT_TRUE(env.tables.holdsShared(QStringLiteral("events")));
        click(list.button("Exit"));
        EXPECT_FALSE(list.isVisible());
        EXPECT_TRUE(env.tables.holdsShared(QStringLiteral("rodeo")));  // only its own table goes
    }
    EXPECT_FALSE(env.tables.holdsShared(QStringLiteral("events")));
    EventList list(env.ctx);
    testsupport::showScreen(list);
    // Set after the screen is shown and before Exit is clicked; the rodeo table still held from
    // above must now go too.
    list.setClosesAllTablesOnExit(true);
    click(list.button("Exit"));
    EXPECT_TRUE(env.tables.held().isEmpty());
}

// ---- grid editor over a buffered view

const data::ViewDef& feeView()
{
    // Static, so the reference handed out stays valid for every view built on it.
    static const data::ViewDef v = [] {
        data::ViewDef d;
        d.name = QStringLiteral("patterns_feeview");
        d.table = QStringLiteral("rodeofee");
        // The question mark takes its value from the state variable named in params, so the view
        // holds the fees of one rodeo at a time.
        d.where = QStringLiteral("rodnum=?");
        d.params = {QStringLiteral("xrodnum")};
        // The id settles the order of rows with the same event name.
        d.orderBy = QStringLiteral("event, id");
        return d;
    }();
    return v;
}

class FeeEditor : public ui::GridEditor {
public:
    FeeEditor(const ui::AppContext& ctx, data::View& view, const Settings& s)
        : GridEditor(ctx, QStringLiteral("fees"), QStringLiteral("Fees"),
                     std::make_unique<ui::ViewSource>(view, *ctx.state), columns(), s)
    {
        // The fields are given a Qt parent, which deletes them, so the raw pointers kept below
        // need no cleanup.
        event = new ui::MaskedEdit(this);
        event->setWidth(20);
        event->setObjectName(QStringLiteral("event"));
        addEntryField(QStringLiteral("Event"), event);
        fee = new ui::MoneyEdit(QStringLiteral("999.99"), this);
        fee->setObjectName(QStringLiteral("fee"));
        addEntryField(QStringLiteral("Event Fee:"), fee);
    }
    static QList<ui::ColumnSpec> columns()
    {
        return {ui::ColumnSpec{QStringLiteral("Event"), QStringLiteral("event"), 150},
                ui::ColumnSpec{QStringLiteral("Fee"), QStringLiteral("fee"), 80}};
    }
    data::Record blankCopy() const override
    {
        data::Record r = source().blank();
        // A new row must carry the current rodeo number, or it would fall outside the view's own
        // filter and vanish from the list after saving.
        r.setInteger(fields::rodeofee::rodnum, ctx().state->integer(vars::xrodnum));
        return r;
    }
    void loadEntry(const data::Record& c) override
    {
        event->setValue(c.text(fields::rodeofee::event));
        fee->setValue(c.fixed(fields::rodeofee::fee));
    }
    // The counterpart of loadEntry: a field added to one must be added to the other, or an edit
    // would show or save only part of the row.
    void storeEntry(data::Record& c) override
    {
        c.setText(fields::rodeofee::event, event->value());
        c.setFixed(fields::rodeofee::fee, fee->value());
    }
    ui::MaskedEdit* event;
    ui::MoneyEdit* fee;
};

class GridEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fees.zap());
        env.state.set(vars::xrodnum, 7);
        // The row of rodeo 8 lies outside the filter; it is there to show that saving and deleting
        // leave other rodeos alone.
        for (auto [n, ev] : {std::pair{7, "BAREBACK"}, std::pair{8, "ELSEWHERE"}}) {
            data::Record r = fees.blank();
            r.setInteger(fields::rodeofee::rodnum, n);
            r.setText(fields::rodeofee::event, QString::fromLatin1(ev));
            ASSERT_TRUE(fees.insert(r));
        }
        ASSERT_TRUE(view.open(env.state));
    }
    // Reads the table and not the view, so changes still waiting in the view do not appear. A row
    // comes out as "BAREBACK=0.00".
    QStringList stored()
    {
        QStringList out;
        for (const auto& r : fees.select(QStringLiteral("rodnum=7"), {}, QStringLiteral("event")))
            out << r.text(fields::rodeofee::event) + QLatin1Char('=') + r.fixed(fields::rodeofee::fee).toString();
        return out;
    }
    // Comes first because the table and the view below are built from its database.
    ScreenDesk env;
    data::Table fees{env.db, tbl::rodeofee};
    data::View view{env.db, feeView()};
};

TEST_F(GridEditorTest, SaveCommitsTheViewAndCancelDropsTheRow)
{
    ui::GridEditor::Settings s;
    s.modeVariable = QStringLiteral("add_upd1");
    s.clearModeAfterEntry = true;
    // The question has to exist before its text can be set through the arrow.
    s.deleteQuestion = ui::GridEditor::DeleteQuestion{};
    s.deleteQuestion->text = QStringLiteral("Are you sure you want to DELETE this Entry Fee?");
    FeeEditor ed(env.ctx, view, s);
    testsupport::showScreen(ed);
    ASSERT_EQ(ed.grid()->recordModel()->rowCount(), 1);

    click(ed.button("Add"));
    EXPECT_EQ(ed.state(), ui::GridEditor::State::Entry);
    EXPECT_EQ(env.state.str(vars::add_upd1), "A");
    EXPECT_FALSE(ed.grid()->isVisible());
    EXPECT_FALSE(ed.button("Add")->isVisible());
    EXPECT_TRUE(ed.saveButton()->isVisible());
    QTest::keyClicks(ed.event, "BULL RIDING");
    ed.fee->setText(QStringLiteral("40.5"));
    click(ed.saveButton());
    EXPECT_EQ(ed.state(), ui::GridEditor::State::List);
    EXPECT_EQ(env.state.str(vars::add_upd1), " ");
    // The fee typed as 40.5 is stored with two decimals. BAREBACK has 0.00 because the setup gave
    // it no fee.
    EXPECT_EQ(stored(), QStringList({"BAREBACK=0.00", "BULL RIDING=40.50"}));
    ASSERT_TRUE(ed.currentRecord());
    EXPECT_EQ(ed.currentRecord()->text(fields::rodeofee::event), "BULL RIDING");  // the saved row is current

    click(ed.button("Add"));
    QTest::keyClicks(ed.event, "STEER WRESTLING");
    click(ed.cancelButton());
    // Cancel takes the added row out of the view again; a row left waiting there would be written
    // by the next save.
    EXPECT_EQ(view.size(), 2);
    EXPECT_FALSE(view.isDirty());
    EXPECT_EQ(stored().size(), 2);

    ed.grid()->goToRow(0);
    click(ed.button("Edit"));
    EXPECT_EQ(ed.event->value(), "BAREBACK");
    ed.fee->setText(QStringLiteral("25"));
    click(ed.saveButton());
    EXPECT_EQ(stored(), QStringList({"BAREBACK=25.00", "BULL RIDING=40.50"}));
    EXPECT_EQ(ed.currentRecord()->text(fields::rodeofee::event), "BAREBACK");

    // The answer is lined up before the click, because the question is asked and answered while
    // the click is being handled.
    env.ia.answerMessage(ui::Button::No);
    click(ed.button("Delete"));
    ASSERT_EQ(env.ia.callsOf("message").size(), 1);
    EXPECT_EQ(env.ia.callsOf("message")[0].title, "Warning....");
    EXPECT_EQ(env.ia.callsOf("message")[0].defaultButton, ui::Button::No);
    EXPECT_EQ(env.ia.callsOf("message")[0].icon, ui::Icon::Stop);
    EXPECT_EQ(stored().size(), 2);
    env.ia.answerMessage(ui::Button::Yes);
    click(ed.button("Delete"));
    EXPECT_EQ(stored(), QStringList({"BULL RIDING=40.50"}));
    EXPECT_EQ(fees.count(QStringLiteral("rodnum=8")), 1);
}

TEST_F(GridEditorTest, AnEmptyListIgnoresEditAndDeleteUnlessTheScreenAsks)
{
    env.state.set(vars::xrodnum, 99);
    // Changing the variable does not touch an open view; the filter is applied again only here,
    // and no fee has rodeo 99.
    ASSERT_TRUE(view.requery(env.state));
    {
        FeeEditor ed(env.ctx, view, ui::GridEditor::Settings{});
        testsupport::showScreen(ed);
        click(ed.button("Edit"));
        click(ed.button("Delete"));  // no question: the scripted user fails on any
        EXPECT_EQ(ed.state(), ui::GridEditor::State::List);
    }
    ui::GridEditor::Settings s;
    s.editOnEmptyOpensBlank = true;
    s.askOnEmptyDelete = true;
    s.deleteQuestion = ui::GridEditor::DeleteQuestion{};
    s.deleteQuestion->text = QStringLiteral("Are you sure you want to DELETE this EVENT entry?");
    FeeEditor ed(env.ctx, view, s);
    testsupport::showScreen(ed);
    click(ed.button("Edit"));
    EXPECT_EQ(ed.state(), ui::GridEditor::State::Entry);
    // These settings name no mode variable, so the mode goes to add_upd, and it says change, not
    // add, although the entry is blank.
    EXPECT_EQ(env.state.str(vars::add_upd), "C");
    EXPECT_EQ(ed.event->value(), "");
    QTest::keyClicks(ed.event, "GHOST");
    click(ed.saveButton());
    EXPECT_EQ(ed.state(), ui::GridEditor::State::List);
    EXPECT_EQ(fees.count(), 2);  // nothing was there to change
    env.ia.answerMessage(ui::Button::Yes);
    click(ed.button("Delete"));
    // One question in all: the editor with default settings asked nothing, and this one asked
    // although there was no row to delete.
    EXPECT_EQ(env.ia.callsOf("message").size(), 1);
    EXPECT_EQ(fees.count(), 2);
}

}  // namespace
