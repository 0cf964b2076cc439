/*
 * Draws the order of go for one rodeo, performance, event and go-round, and lets the user correct
 * it before it is stored. The choices made in the frame go into the shared application state; once
 * ready() finds them complete, requery() reads the entries into rows_ and keeps a copy in
 * originals_. Process, Reverse Order and typing change rows_ alone, and showRows() rebuilds the
 * list from it. save() hands both copies to saveDrawField(), while cancel() goes back to
 * originals_. The draw log is the exception: it is written as soon as an action happens.
 */
#include "entries/screens/eventdraw.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/clock.h"
#include "data/names.h"
#include "entries/draw.h"
#include "ui/action.h"
#include "ui/interaction.h"
#include "ui/optiongroup.h"
#include "ui/picbuttons.h"

namespace entries {

EventDraw::EventDraw(const ui::AppContext& ctx, QWidget* parent)
    : DrawFrame(ctx, QStringLiteral("draw1"),
                {{QStringLiteral("Rodeo"), QStringLiteral("Date")},
                 {220, 80},
                 320,
                 {QStringLiteral("1st Go"), QStringLiteral("2nd go"), QStringLiteral("Short Go")}},
                {tbl::events, tbl::rodeo, tbl::rodsess, tbl::scores, tbl::trope}, parent)
{
    setWindowTitle(QStringLiteral("Event Draw"));
    setHelpId(QStringLiteral("edraw"), ui::HelpPolicy::OnActivate);

    makeWorkList(QStringLiteral("drawlist"),
                 {QStringLiteral("Contestant"), QStringLiteral("Draw"), QStringLiteral("Avg."), QStringLiteral("Pick"),
                  QStringLiteral("Random #")},
                 {260, 60, 80, 50, 160});
    outer_->addWidget(list_, 1);
    reverse_ = addButtonRow({QStringLiteral("Process"), QStringLiteral("Save"), QStringLiteral("Cancel")},
                            QStringLiteral("Reverse Order"));

    connect(process_, &ui::SmButt::clicked, this,
            [this] { ui::guard(this->ctx(), windowTitle(), [this] { process(); }); });
    connect(reverse_, &QPushButton::clicked, this, &EventDraw::reverse);
    // Bound to clicked, which setChecked() does not emit, so setManual() called from code adds no
    // manual count to the draw log.
    connect(manual_, &QCheckBox::clicked, this,
            [this] { ui::guard(this->ctx(), windowTitle(), [this] { manualClicked(); }); });
    connect(list_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        ui::guard(this->ctx(), windowTitle(), [this, item] { itemChanged(item); });
    });

    avgField_ = fields::scores::scoreavg;
    view_ = std::make_unique<data::View>(*ctx.db, QStringLiteral("edrawview"));
    resize(1000, 640);
}

EventDraw::~EventDraw() = default;

void EventDraw::clearRun()
{
    for (int i = 0; i < goes_->count(); ++i) goes_->option(i)->hide();
    reverse_->hide();
    setManual(false);
}

QStringList EventDraw::rodeoCells(const data::Record& rodeo) const
{
    return {rodeo.text(fields::rodeo::rname), shownDate(rodeo, fields::rodeo::rdate)};
}

// The texts are trimmed because an event of blanks only, as save() leaves behind, must count as
// not chosen.
bool EventDraw::ready() const
{
    const data::AppState& s = *ctx().state;
    return s.integer(vars::xrodnum) != 0 && !s.str(vars::xperfname).trimmed().isEmpty() &&
           !s.str(vars::xevent).trimmed().isEmpty() && go() > 0;
}

// Needs a chosen go; showRows() and itemChanged() test go() first and fall back to posdraw when
// there is none.
QString EventDraw::field() const
{
    return positionField(go());
}

void EventDraw::requery()
{
    ctx().db->clearError();
    if (!view_->requery(*ctx().state)) failed(QStringLiteral("The entries to draw could not be read."));
    rows_ = view_->records();
    // The Pick mark lives in the list only: every read starts unticked.
    for (auto& r : rows_) r.setLogical(fields::scores::dselect, false);
    // Copied after the unticking, so cancel() also brings the rows back without Pick marks.
    // Numbers drawn but not saved are lost here, as rows_ has just been replaced.
    originals_ = rows_;
    typed_ = false;
    showRows();
    if (!rows_.isEmpty()) list_->setCurrentCell(0, 0);
}

void EventDraw::showRows()
{
    // Filling the table emits itemChanged, which would run the handler below for cells nobody
    // typed in, and that handler calls showRows() again.
    const QSignalBlocker hold(list_);
    const int current = list_->currentRow();
    const QString pos = go() > 0 ? field() : fields::scores::posdraw.str();
    const bool manual = manual_->isChecked();
    list_->clearContents();
    list_->setRowCount(static_cast<int>(rows_.size()));
    for (int i = 0; i < rows_.size(); ++i) {
        const data::Record& r = rows_[i];
        list_->setItem(i, Contestant, cell(r.text(fields::scores::rider)));
        // Position 0 means no number and shows as an empty cell; itemChanged() turns an empty cell
        // back into 0.
        const qint64 p = r.integer(pos);
        auto* d = cell(p > 0 ? QString::number(p) : QString());
        d->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        d->setForeground(kNavy);
        d->setBackground(manual ? QColor(Qt::white) : kShaded);
        if (manual) d->setFlags(d->flags() | Qt::ItemIsEditable);
        list_->setItem(i, DrawColumn, d);
        auto* a = cell(r.fixed(avgField_).toString());
        a->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        list_->setItem(i, Avg, a);
        auto* pick = cell(QString());
        pick->setCheckState(r.logical(fields::scores::dselect) ? Qt::Checked : Qt::Unchecked);
        if (pickEditable_) {
            pick->setFlags(pick->flags() | Qt::ItemIsUserCheckable);
            pick->setBackground(Qt::white);
        }
        list_->setItem(i, PickColumn, pick);
        const double rn = r.realValue(fields::scores::rannum);
        list_->setItem(i, RandomColumn, cell(rn != 0 ? QString::number(rn, 'f', 14) : QString()));
    }
    // The list may be shorter than before, so the old row is clamped: row 7 of a list now holding
    // 5 rows becomes row 4, and -1 (no current row) becomes 0.
    if (!rows_.isEmpty()) list_->setCurrentCell(qBound(0, current, static_cast<int>(rows_.size()) - 1), Contestant);
}

void EventDraw::showWorkButtons(bool on)
{
    setWorkButtons(on, on);
}

// The state variable and the check box are set before showRows(), which reads the box to decide
// whether the draw cells can be edited. Callers also rely on this redraw after changing rows_.
void EventDraw::setManual(bool on)
{
    ctx().state->set(vars::xchoice2, on);
    {
        const QSignalBlocker hold(manual_);
        manual_->setChecked(on);
    }
    showRows();
}

void EventDraw::openWhenReady()
{
    if (!ready()) return;
    requery();
    showWorkButtons(true);
    reverse_->show();
}

// The ticking comes after openWhenReady(), because requery() clears the Pick marks. In the short
// go the rows stay unticked for the user to pick from.
void EventDraw::rodeoClicked(int row, int column)
{
    if (!takeRodeo(row)) return;
    openWhenReady();
    setStatus();
    if (ctx().state->integer(vars::xrodnum) != 0) loadPerformances();
    if (column == 0) showGoOptions();
    if (go() == FirstGo || go() == SecondGo) tickAll();
}

void EventDraw::performanceClicked(int row)
{
    if (!takePerformance(row)) return;
    openWhenReady();
    setStatus();
    if (go() == FirstGo || go() == SecondGo) tickAll();
}

// Before the selection is complete only the list is redrawn, so that its draw column follows the
// chosen go.
void EventDraw::goChosen(int option)
{
    const int g = takeGo(option, {QStringLiteral("1st"), QStringLiteral("2nd"), QStringLiteral("Short")});
    setStatus(g == ShortGo);
    if (ready()) {
        requery();
        if (g != ShortGo) tickAll();
        showWorkButtons(true);
        if (g == SecondGo) reverse_->show();
    } else {
        showRows();
    }
}

void EventDraw::process()
{
    const QString f = field();
    if (!rows_.isEmpty()) {
        QList<bool> taken;
        for (auto& r : rows_) {
            r.setInteger(f, 0);
            // In the first and second go each row takes part; in the short go only ticked ones do.
            // Three rows with the first and last ticked give true, false, true.
            taken << (go() != ShortGo || r.logical(fields::scores::dselect));
        }
        data::Random* random = ctx().random;
        // The callback must return an index from 0 to count - 1, hence the upper bound; without a
        // random source it returns 0 each time. The result is matched to rows_ by position.
        const QList<int> numbers =
            drawNumbers(taken, [random](int count) { return random ? random->range(0, count - 1) : 0; });
        for (int i = 0; i < rows_.size(); ++i) rows_[i].setInteger(f, numbers[i]);
        showRows();
    }
    const data::AppState& s = *ctx().state;
    DrawLog log(*ctx().db, *ctx().clock);
    // Counted even when the list is empty, and a later Cancel does not take it back.
    if (!log.countProcess(s.integer(vars::xrodnum), s.str(vars::xrodeo), s.str(vars::xevent)))
        failed(QStringLiteral("The draw could not be counted in the draw log."));
    ctx().interaction->bell();
    ctx().interaction->timed(QStringLiteral("Draw Complete..."), 1);
    if (!rows_.isEmpty()) list_->setCurrentCell(0, Contestant);
}

// Reads the first go's numbers from posdraw and writes the second go's to posdraw1, leaving the
// first go as it was. In another go only the message appears. The new numbers stay in memory until
// save().
void EventDraw::reverse()
{
    ctx().interaction->timed(QStringLiteral("PERFORMING REVERSE DRAW FOR 2ND GO...PLEASE WAIT"), 2);
    if (go() != SecondGo) return;
    QList<int> first;
    for (const auto& r : rows_) first << static_cast<int>(r.integer(fields::scores::posdraw));
    const QList<int> second = reverseOrder(first);
    for (int i = 0; i < rows_.size(); ++i) rows_[i].setInteger(fields::scores::posdraw1, second[i]);
    showRows();
}

void EventDraw::manualClicked()
{
    const bool on = manual_->isChecked();
    setManual(on);
    const data::AppState& s = *ctx().state;
    DrawLog log(*ctx().db, *ctx().clock);
    if (!log.countManual(s.integer(vars::xrodnum), s.str(vars::xrodeo), s.str(vars::xevent)))
        failed(QStringLiteral("The change could not be counted in the draw log."));
}

void EventDraw::itemChanged(QTableWidgetItem* item)
{
    const int i = item->row();
    if (i < 0 || i >= rows_.size()) return;
    data::Record& r = rows_[i];
    // A tick changes only the row in memory, is not logged and does not set typed_.
    if (item->column() == PickColumn) {
        r.setLogical(fields::scores::dselect, item->checkState() == Qt::Checked);
        return;
    }
    if (item->column() != DrawColumn) return;
    const QString f = go() > 0 ? field() : fields::scores::posdraw.str();
    const qint64 before = r.integer(f);
    bool ok = false;
    const QString typed = item->text().trimmed();
    qint64 now = typed.isEmpty() ? 0 : typed.toLongLong(&ok);
    // An empty cell leaves ok false, so it is tested first and stays 0. With 12 as the old number,
    // "abc", "-3" or "12000" all keep 12, and the redraw at the end puts 12 back in the cell.
    if (!typed.isEmpty() && (!ok || now < 0 || now > 9999)) now = before;  // not a draw number: keep the old one
    r.setInteger(f, now);
    // Retyping the same number neither writes a log line nor makes save() check the positions.
    if (now != before) {
        typed_ = true;
        const data::AppState& s = *ctx().state;
        DrawLog log(*ctx().db, *ctx().clock);
        if (!log.logChange(s.integer(vars::xrodnum), s.str(vars::xrodeo), s.str(vars::xevent),
                           r.text(fields::scores::rider), before, now))
            failed(QStringLiteral("The change could not be written to the draw log."));
    }
    showRows();
}

void EventDraw::save()
{
    const QString f = field();
    // Only hand-typed numbers are checked; a draw from process() or reverse() alone is saved
    // without the question. Any answer but Yes leaves rows and typed_ untouched, so the next Save
    // asks again.
    if (typed_) {
        QList<int> positions;
        for (const auto& r : rows_) positions << static_cast<int>(r.integer(f));
        if (!positionsConsistent(positions, static_cast<int>(rows_.size())) &&
            ctx().interaction->ask(QStringLiteral(" Please Confirm..."),
                                   QStringLiteral("SOME DRAW NUMBERS REPEAT OR ARE OUT OF RANGE...SAVE ANYWAY?"),
                                   ui::Icon::Question, ui::Button::No) != ui::Button::Yes)
            return;
    }
    if (teamEvent_)
        ctx().interaction->timed(QStringLiteral("Updating Teammates with Draw Position...Please Wait!"), 1.5);
    const data::DbError e = saveDrawField(*ctx().db, rows_, originals_, f, teamEvent_);
    // Leaving here keeps the event, the rows and typed_, so the numbers are still in the list for
    // another Save.
    if (e) {
        ui::present(*ctx().interaction, data::Outcome::fromError(e).inBox(windowTitle()));
        return;
    }
    if (teamEvent_) ctx().interaction->timed(QStringLiteral("Updating Teammates COMPLETE..."), 0.5);
    // Blanking the event makes ready() false, so the work buttons do not come back until an event
    // is chosen again. It precedes requery(), which reads with the state as it then stands.
    ctx().state->set(vars::xevent, QString(20, QLatin1Char(' ')));
    setManual(false);
    requery();
    showWorkButtons(false);
}

// Restores the rows from memory without reading the database. They must be put back before
// setManual(), whose redraw shows them.
void EventDraw::cancel()
{
    rows_ = originals_;
    typed_ = false;
    setManual(false);
}

}  // namespace entries
