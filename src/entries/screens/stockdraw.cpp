/*
 * Gives animals to the entries of one rodeo, performance, event and go, and stores them on
 * request. The choices on the frame go into the app state, and entriesQuery() loads rows_ once all
 * four are there. process() and typed cells change rows_ in memory only; save() passes it with
 * originals_, the copy taken at load, to saveDrawField() and then resets the screen through
 * cancel(). Row i of the list stands for rows_[i], so a change in the order or number of rows_
 * must be followed by showRows().
 */
#include "entries/screens/stockdraw.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/clock.h"
#include "data/names.h"
#include "entries/draw.h"
#include "entries/stockdraw.h"
#include "ui/interaction.h"
#include "ui/picbuttons.h"

namespace entries {

StockDraw::StockDraw(const ui::AppContext& ctx, QWidget* parent)
    : DrawFrame(ctx, QStringLiteral("draw2"),
                {{QStringLiteral("Rodeo")},
                 {240},
                 260,
                 {QStringLiteral("1st Go"), QStringLiteral("2nd Go"), QStringLiteral("Short Go")}},
                {tbl::events, tbl::rodeo, tbl::rodsess, tbl::scores, tbl::rstock}, parent)
{
    setWindowTitle(QStringLiteral("Stock Draw"));
    setHelpId(QStringLiteral("sdraw"), ui::HelpPolicy::OnActivate);

    auto* middle = new QHBoxLayout;
    outer_->addLayout(middle, 1);
    makeWorkList(QStringLiteral("entrylist"),
                 {QStringLiteral("Contestant"), QStringLiteral("Draw"), QStringLiteral("Roughstock"),
                  QStringLiteral("Avg."), QStringLiteral("Pick")},
                 {240, 50, 200, 80, 50});
    middle->addWidget(list_, 3);
    auto* choices = new QVBoxLayout;
    middle->addLayout(choices, 1);
    choices->addWidget(new QLabel(QStringLiteral("Roughstock Choices"), this));
    stock_ = makeDrawList(this, QStringLiteral("stocklist"), {QStringLiteral("Roughstock")}, {200});
    choices->addWidget(stock_);
    addButtonRow({QStringLiteral("Process"), QStringLiteral("Cancel"), QStringLiteral("Save")});

    connect(process_, &ui::SmButt::clicked, this, &StockDraw::process);
    // Whether a name can be typed is a flag on each cell, set while showRows() builds it, so the
    // toggle takes effect through a full rebuild.
    connect(manual_, &QCheckBox::clicked, this, [this](bool on) {
        this->ctx().state->set(vars::xchoice2, on);
        showRows();
    });
    connect(list_, &QTableWidget::itemChanged, this, &StockDraw::itemChanged);

    entries_ = std::make_unique<data::View>(*ctx.db, QStringLiteral("rdrawview"));
    animals_ = std::make_unique<data::View>(*ctx.db, QStringLiteral("stockview"));
    resize(1000, 640);
}

StockDraw::~StockDraw() = default;

QStringList StockDraw::rodeoCells(const data::Record& rodeo) const
{
    return {rodeo.text(fields::rodeo::rname)};
}

void StockDraw::requery()
{
    const data::AppState& s = *ctx().state;
    ctx().db->clearError();
    // The animals are not queried when the entries query has already failed; after the message the
    // method still goes on to fill both lists.
    if (!entries_->requery(s) || !animals_->requery(s))
        ui::present(*ctx().interaction, data::Outcome::fromError(ctx().db->lastError()).inBox(windowTitle()));
    rows_ = entries_->records();
    // The go's draw order, undrawn entries last; the view gives name and number order.
    if (go() > 0) {
        const QString f = positionField(go());
        // Position 0 means not drawn and is compared as the largest number, so positions 0, 3, 1
        // come out as 1, 3, 0. The sort has to be stable to keep the view's order among the
        // undrawn entries.
        std::stable_sort(rows_.begin(), rows_.end(), [&f](const data::Record& a, const data::Record& b) {
            const qint64 pa = a.integer(f), pb = b.integer(f);
            return (pa == 0 ? LLONG_MAX : pa) < (pb == 0 ? LLONG_MAX : pb);
        });
    }
    // Picks are cleared before the copy is taken, so rows_ and originals_ start out equal, row for
    // row.
    for (auto& r : rows_) r.setLogical(fields::scores::dselect, false);
    originals_ = rows_;
    QList<QStringList> shown;
    for (const auto& a : animals_->records()) shown << QStringList{a.text(fields::rstock::sname)};
    fillList(stock_, shown);
    showRows();
}

void StockDraw::entriesQuery()
{
    const data::AppState& s = *ctx().state;
    // Trimming matters here: cancel() sets the event to 20 spaces, which must count as no event.
    if (s.integer(vars::xrodnum) == 0 || s.str(vars::xperfname).trimmed().isEmpty() ||
        s.str(vars::xevent).trimmed().isEmpty() || go() <= 0)
        return;
    requery();
    setWorkButtons(true, true);
}

void StockDraw::showRows()
{
    // Filling the cells would otherwise fire itemChanged on half-built rows, and a change in the
    // Roughstock column calls showRows() again.
    const QSignalBlocker hold(list_);
    // Read before the rebuild, since shrinking the table can move the current row.
    const int current = list_->currentRow();
    const QString pos = positionField(go());
    const bool manual = manual_->isChecked();
    list_->clearContents();
    list_->setRowCount(static_cast<int>(rows_.size()));
    for (int i = 0; i < rows_.size(); ++i) {
        const data::Record& r = rows_[i];
        list_->setItem(i, Contestant, cell(r.text(fields::scores::rider)));
        const qint64 p = r.integer(pos);
        // An undrawn entry shows a blank, not 0.
        auto* d = cell(p > 0 ? QString::number(p) : QString());
        d->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        list_->setItem(i, DrawColumn, d);
        auto* animal = cell(r.text(fields::scores::roughname));
        animal->setForeground(kNavy);
        animal->setBackground(manual ? QColor(Qt::white) : kShaded);
        if (manual) animal->setFlags(animal->flags() | Qt::ItemIsEditable);
        list_->setItem(i, Roughstock, animal);
        auto* a = cell(avgField_.isEmpty() ? QString() : r.fixed(avgField_).toString());
        a->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        list_->setItem(i, Avg, a);
        auto* pick = cell(QString());
        pick->setCheckState(r.logical(fields::scores::dselect) ? Qt::Checked : Qt::Unchecked);
        if (pickEditable_) {
            pick->setFlags(pick->flags() | Qt::ItemIsUserCheckable);
            pick->setBackground(Qt::white);
        }
        list_->setItem(i, PickColumn, pick);
    }
    // The old row is kept within the new range: with 6 rows left, row 9 becomes 5, and -1 (no
    // current row) becomes 0.
    if (!rows_.isEmpty()) list_->setCurrentCell(qBound(0, current, static_cast<int>(rows_.size()) - 1), Contestant);
}

void StockDraw::rodeoClicked(int row, int)
{
    if (!takeRodeo(row)) return;
    entriesQuery();
    setStatus();
    if (ctx().state->integer(vars::xrodnum) != 0) loadPerformances();
    showGoOptions();
    // Has to follow entriesQuery(), because a load clears the picks. The short go gets no
    // tickAll().
    if (go() == FirstGo || go() == SecondGo) tickAll();
}

void StockDraw::performanceClicked(int row)
{
    if (!takePerformance(row)) return;
    entriesQuery();
    // entriesQuery() returns without drawing while a choice is missing, so the list is redrawn
    // here for that case too.
    showRows();
    setStatus();
    showGoOptions();
    if (go() == FirstGo || go() == SecondGo) tickAll();
}

void StockDraw::goChosen(int option)
{
    const int g = takeGo(option, {QStringLiteral("Draw"), QStringLiteral("Draw"), QStringLiteral("Draw")});
    setStatus();
    entriesQuery();
    if (g == ShortGo)
        showRows();
    else
        tickAll();
}

// Common ending for a completed draw, a declined one and one without entries; only the message
// differs.
void StockDraw::finishDraw(const QString& message)
{
    ctx().interaction->bell();
    ctx().interaction->timed(message, 1.5);
    if (!rows_.isEmpty()) list_->setCurrentCell(0, Contestant);
    setWorkButtons(false, true);
}

void StockDraw::process()
{
    // Both buttons go before any work or question starts. Each way out of this method reaches
    // setWorkButtons(false, true), directly or through finishDraw(), and a new return must do the
    // same.
    process_->hide();
    exit_->hide();
    const QList<data::Record> animals = animals_->records();
    if (animals.isEmpty()) {
        ctx().interaction->timed(QStringLiteral("There is no stock to draw from....enter stock first!"), 2);
        setWorkButtons(false, true);
        return;
    }
    // A single entry with an animal, drawn or typed, is enough to ask. Any answer but Yes leaves
    // the names as they are.
    const bool drawnBefore = std::any_of(rows_.begin(), rows_.end(), [](const data::Record& r) {
        return !r.text(fields::scores::roughname).trimmed().isEmpty();
    });
    if (drawnBefore && ctx().interaction->ask(QStringLiteral(" Please Confirm..."),
                                              QStringLiteral("Stock Draw Already Run...RUN AGAIN?"), ui::Icon::Question,
                                              ui::Button::No) != ui::Button::Yes) {
        finishDraw(QStringLiteral("STOCK DRAW NOT RUN..."));
        return;
    }
    if (rows_.isEmpty()) {
        finishDraw(QStringLiteral("NO ENTRIES TO DRAW..."));
        return;
    }
    QStringList names;
    for (const auto& a : animals) names << a.text(fields::rstock::sname);
    // Read from the selected rodeo's row, with 0 standing in when no valid row is selected.
    const int rotgoat = rodeoRow_ >= 0 && rodeoRow_ < rodeoRows_.size()
                            ? static_cast<int>(rodeoRows_[rodeoRow_].integer(fields::rodeo::rotgoat))
                            : 0;
    data::Random* random = ctx().random;
    // The callback turns a count into an index: a count of 8 asks for a number from 0 to 7. With
    // no random source in the context it returns 0 each time, which makes the draw repeatable.
    const QStringList given = drawStock(static_cast<int>(rows_.size()), names, rotgoat, ctx().state->str(vars::xevent),
                                        [random](int count) { return random ? random->range(0, count - 1) : 0; });
    // value(i) gives an empty string past the end of the list, so a short result blanks the
    // remaining names instead of failing. Nothing is stored until save().
    for (int i = 0; i < rows_.size(); ++i) rows_[i].setText(fields::scores::roughname, given.value(i));
    showRows();
    finishDraw(QStringLiteral("Stock Draw Complete..."));
}

// Carries user edits from the cells back into rows_; the list itself is never read when saving.
void StockDraw::itemChanged(QTableWidgetItem* item)
{
    const int i = item->row();
    if (i < 0 || i >= rows_.size()) return;
    if (item->column() == PickColumn) {
        rows_[i].setLogical(fields::scores::dselect, item->checkState() == Qt::Checked);
    } else if (item->column() == Roughstock) {
        // Only the first 25 characters are kept, so a name of 30 loses its last 5, and the redraw
        // shows what was kept. The redraw also replaces the cells, so `item` must not be used
        // after it.
        rows_[i].setText(fields::scores::roughname, item->text().left(25));
        showRows();
    }
}

void StockDraw::save()
{
    if (teamEvent_) ctx().interaction->timed(QStringLiteral("Updating Teammates with Stock Draw ...Please Wait!"), 1);
    // Only the animal's name is passed as the field to save; the ticks in the Pick column are not.
    const data::DbError e = saveDrawField(*ctx().db, rows_, originals_, fields::scores::roughname, teamEvent_);
    if (e) {
        ui::present(*ctx().interaction, data::Outcome::fromError(e).inBox(windowTitle()));
        // rows_ keeps the draw after a failure, so Save can be tried again.
        return;
    }
    if (teamEvent_) ctx().interaction->timed(QStringLiteral("Updating Teammates COMPLETE..."), 0.5);
    cancel();
}

// Drops unsaved changes by loading again, and serves as the reset after a successful save.
void StockDraw::cancel()
{
    ctx().state->set(vars::xevent, QString(20, QLatin1Char(' ')));
    // Called directly because entriesQuery() would stop at the blank event and leave the old rows
    // on the screen.
    requery();
    setWorkButtons(false, false);
    // Undoes the hide in process().
    exit_->show();
}

}  // namespace entries
