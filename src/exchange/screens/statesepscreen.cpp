/*
 * Shows the rodeos above two working lists, one of states with their score counts and one of
 * states with their folders. aboutToRun() takes both lists for this station and empties the
 * counts; only if that works are they read or edited here. Begin Process scans the chosen rodeo
 * and fills the lists, a click in the folder list sets a state's folder, and Append Files copies
 * the scores. Each grid shows a model over a table source, and reloadLists() brings all three up
 * to date after a change.
 */
#include "exchange/screens/statesepscreen.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMoveEvent>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "data/database.h"
#include "data/names.h"
#include "data/table.h"
#include "data/tableuse.h"
#include "exchange/statesep.h"
#include "ui/buttons.h"
#include "ui/interaction.h"
#include "ui/picbuttons.h"
#include "ui/recordtablemodel.h"

namespace exchange {

namespace {

// The model must have its columns before this is called, because the widths are copied from the
// columns it has at that moment. The last column stretches to fill the grid whatever its width
// says.
QTableView* makeGrid(const QString& name, ui::RecordTableModel* model, QWidget* parent)
{
    auto* g = new QTableView(parent);
    g->setObjectName(name);
    g->setModel(model);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    for (int c = 0; c < model->columnCount(); ++c) g->setColumnWidth(c, model->column(c).width);
    return g;
}

// English grouping is used whatever the system's locale, so 1234 reads 1,234.
QString countText(const data::Record& r)
{
    return QLocale(QLocale::English).toString(r.integer(fields::sfnound::stcount));
}

}  // namespace

StateSepScreen::StateSepScreen(const ui::AppContext& ctx, QWidget* parent)
    : ui::Screen(ctx, QStringLiteral("statesep"), parent)
{
    setWindowTitle(caption());
    setWindowLook({});
    // The screen leaves the other windows usable while it is open.
    setWindowModality(Qt::NonModal);
    setModal(false);
    setHelpId({}, ui::HelpPolicy::None);

    rodeoSource_ = std::make_unique<ui::TableSource>(*ctx.db, tbl::rodeo);
    stateSource_ = std::make_unique<ui::TableSource>(*ctx.db, tbl::sfnound);
    folderSource_ = std::make_unique<ui::TableSource>(*ctx.db, tbl::statedir);
    rodeoModel_ = new ui::RecordTableModel(this);
    rodeoModel_->setSource(rodeoSource_.get());
    rodeoModel_->setColumns({{QStringLiteral("Rodeo #"), fields::rodeo::rodnum, 70},
                             {QStringLiteral("Name"), fields::rodeo::rname, 200},
                             {QStringLiteral("City"), fields::rodeo::rcity, 140},
                             {QStringLiteral("Date"), fields::rodeo::rdate, 90}});
    stateModel_ = new ui::RecordTableModel(this);
    stateModel_->setSource(stateSource_.get());
    ui::ColumnSpec found(QStringLiteral("Scores Found"), fields::sfnound::stcount, 100);
    // Replaces the plain field value with the grouped number from countText().
    found.text = countText;
    stateModel_->setColumns({{QStringLiteral("State"), fields::sfnound::state, 60}, found});
    folderModel_ = new ui::RecordTableModel(this);
    folderModel_->setSource(folderSource_.get());
    folderModel_->setColumns({{QStringLiteral("State"), fields::statedir::state, 60},
                              {QStringLiteral("Files found in:"), fields::statedir::stdir, 300}});

    auto* outer = new QVBoxLayout(this);
    rodeoGrid_ = makeGrid(QStringLiteral("rodeos"), rodeoModel_, this);
    outer->addWidget(rodeoGrid_, 2);
    auto* lists = new QHBoxLayout;
    outer->addLayout(lists, 1);
    stateGrid_ = makeGrid(QStringLiteral("sfnound"), stateModel_, this);
    folderGrid_ = makeGrid(QStringLiteral("statedir"), folderModel_, this);
    lists->addWidget(stateGrid_, 1);
    lists->addWidget(folderGrid_, 2);
    auto* row = new QHBoxLayout;
    outer->addLayout(row);
    row->addStretch(1);
    begin_ = ui::makeButton(QStringLiteral("Begin Process"), this);
    append_ = ui::makeButton(QStringLiteral("Append Files"), this);
    exit_ = ui::makeButton(QStringLiteral("Exit"), this);
    for (auto* b : {begin_, append_, exit_}) row->addWidget(b);
    row->addStretch(1);
    connect(begin_, &ui::SmButt::clicked, this, &StateSepScreen::beginProcess);
    connect(append_, &ui::SmButt::clicked, this, &StateSepScreen::appendFiles);
    connect(exit_, &ui::SmButt::clicked, this, [this] {
        if (this->ctx().tables) this->ctx().tables->closeAll();
        closeScreen();
    });
    // Only the row matters, so a click in either column of the folder list opens the folder
    // choice.
    connect(folderGrid_, &QTableView::clicked, this, [this](const QModelIndex& i) { chooseFolder(i.row()); });
    resize(640, 480);
}

StateSepScreen::~StateSepScreen() = default;

// An unknown caption gives null.
ui::SmButt* StateSepScreen::button(const QString& caption) const
{
    if (caption == QLatin1String("Begin Process")) return begin_;
    if (caption == QLatin1String("Append Files")) return append_;
    if (caption == QLatin1String("Exit")) return exit_;
    return nullptr;
}

// The hold has to come before the zap, since emptying the list needs the table exclusively. If the
// hold is refused, both work buttons are disabled and the two lists are not read, but the rodeos
// still load and Exit still works.
void StateSepScreen::aboutToRun()
{
    ui::Screen::aboutToRun();
    // Both lists are this station's alone while the screen is open.
    lists_ = data::TableHold::exclusive(*ctx().tables, {tbl::sfnound, tbl::statedir});
    if (!lists_) {
        ctx().interaction->tell(caption(), lists_.refusalMessage(), ui::Icon::Stop, true);
        begin_->setEnabled(false);
        append_->setEnabled(false);
    } else {
        // Only the state counts are emptied; the folders in statedir stay from one visit to the
        // next. Should the zap fail, listsOpen_ stays false and the lists are treated as not open.
        listsOpen_ = data::Table(*ctx().db, tbl::sfnound).zap();
    }
    reloadLists();
}

// The screen gives up its own hold first, then closes whatever else is open.
void StateSepScreen::closing()
{
    lists_.release();
    if (ctx().tables) ctx().tables->closeAll();
}

void StateSepScreen::showEvent(QShowEvent* e)
{
    ui::Screen::showEvent(e);
    // Once centred, it stays put.
    QTimer::singleShot(0, this, [this] {
        placed_ = pos();
        shown_ = true;
    });
}

void StateSepScreen::moveEvent(QMoveEvent* e)
{
    ui::Screen::moveEvent(e);
    // Moving back is put off until the current move has been handled. It causes one more move
    // event, but that one reports placed_ itself, so the chain ends there.
    if (shown_ && e->pos() != placed_) QTimer::singleShot(0, this, [this] { move(placed_); });
}

void StateSepScreen::reloadLists()
{
    // Redrawing the rodeo list resets its current row: the chosen rodeo stays chosen.
    const qint64 chosen = chosenRodeo();
    rodeoSource_->reload();
    rodeoModel_->refresh();
    // Without the hold the two lists are left unread, and their models just refresh what they
    // have.
    if (listsOpen_) {
        stateSource_->reload();
        folderSource_->reload();
    }
    stateModel_->refresh();
    folderModel_->refresh();
    // Row 0 is the fallback when nothing was chosen or the rodeo is gone. With rodeos 11, 12 and
    // 15 in the list and 15 chosen, row becomes 2; with 20 chosen, it stays 0.
    int row = 0;
    for (int i = 0; i < rodeoSource_->size(); ++i)
        if (rodeoSource_->row(i).integer(fields::rodeo::rodnum) == chosen) row = i;
    if (rodeoModel_->rowCount() > 0) rodeoGrid_->selectRow(row);
}

// Returns -1 when no row is current. The row is also checked against the source, which may have
// fewer rows than when the grid was last drawn.
qint64 StateSepScreen::chosenRodeo() const
{
    const QModelIndex i = rodeoGrid_->currentIndex();
    if (!i.isValid() || i.row() >= rodeoSource_->size()) return -1;
    return rodeoSource_->row(i.row()).integer(fields::rodeo::rodnum);
}

void StateSepScreen::beginProcess()
{
    ui::Interaction& ia = *ctx().interaction;
    const qint64 rodnum = chosenRodeo();
    if (rodnum < 0) {
        ia.tell(caption(), QStringLiteral("Please choose the rodeo first."), ui::Icon::Information, true);
        return;
    }
    const StateScan scan = scanStates(*ctx().db, *ctx().tables, rodnum);
    // Comes before the check of the result, so that the grids show what the scan left in the
    // tables even if it failed.
    reloadLists();
    if (!scan.ok()) {
        ui::present(ia, data::Outcome(scan.outcome).inBox(caption()).withBell());
        return;
    }
    // Each state in the scan gets its own message, which has to be answered before the next one
    // appears. A state without a folder shows a hint in place of the path.
    for (const StateCount& s : scan.states) {
        const QString folder = s.folder.isEmpty() ? QStringLiteral("(none: choose one by clicking the state)")
                                                  : QDir::toNativeSeparators(s.folder);
        ia.tell(QStringLiteral("Warning...."),
                QStringList{QStringLiteral("A NEW STATE HAS BEEN ADDED TO THE LIST"), s.state,
                            QStringLiteral("MAKE SURE THE FOLDER"), folder,
                            QStringLiteral("EXISTS BEFORE PROCEEDING TO THE \"APPEND FILES\" STEP...")}
                    .join(QLatin1Char('\n')),
                ui::Icon::Stop, true);
    }
    if (stateModel_->rowCount() > 0) stateGrid_->selectRow(0);
    ia.timed(QStringLiteral("This section of the process is COMPLETE..."), 3, true);
    reloadLists();
}

// The row counts within folderSource_, whose order the grid shows. Nothing happens while the lists
// are not open or if the row is out of range.
void StateSepScreen::chooseFolder(int row)
{
    if (!listsOpen_ || row < 0 || row >= folderSource_->size()) return;
    const QString folder = ctx().interaction->pickFolder(QStringLiteral("Files found in:"));
    if (!folderSource_->setField(row, QStringLiteral("stdir"), folder))
        ctx().interaction->tell(caption(), folderSource_->lastError(), ui::Icon::Stop, true);
    // Runs after a failed write too, so the grid goes back to what the table holds.
    reloadLists();
}

// Works from the rodeo number alone: the row selected in the state list does not limit what is
// copied. The screen stays open afterwards, so another rodeo can follow.
void StateSepScreen::appendFiles()
{
    ui::Interaction& ia = *ctx().interaction;
    const qint64 rodnum = chosenRodeo();
    if (rodnum < 0) {
        ia.tell(caption(), QStringLiteral("Please choose the rodeo first."), ui::Icon::Information, true);
        return;
    }
    const StateCopy copy = copyStates(*ctx().db, *ctx().tables, rodnum);
    if (!copy.ok()) {
        ui::present(ia, data::Outcome(copy.outcome).inBox(caption()).withBell());
        return;
    }
    ia.timed(QStringLiteral("COMPLETE...SCORES HAVE BEEN TRANSFERRED!"), 3, true);
}

}  // namespace exchange
