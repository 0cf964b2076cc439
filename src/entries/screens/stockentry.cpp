/*
 * Shows rodeos, the performances of the chosen rodeo and the stored animals, and switches between
 * browsing the animals and entering one. Choosing a rodeo or performance writes it to the shared
 * application state, and save() later reads the place of the animal from there. The letter in
 * add_upd says whether the entry is an addition, a change or a deletion, so add(), edit() and
 * remove() set it before entry mode begins. The database writes themselves are done by the
 * functions of entries/stock.h, whose outcomes are presented here.
 */
#include "entries/screens/stockentry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/names.h"
#include "data/outcome.h"
#include "data/table.h"
#include "data/tableuse.h"
#include "entries/screens/drawframe.h"
#include "entries/stock.h"
#include "rodeos/copies.h"
#include "ui/action.h"
#include "ui/buttons.h"
#include "ui/interaction.h"
#include "ui/listscreen.h"
#include "ui/picbuttons.h"

namespace entries {

namespace {

// Both aboutToRun() and activated() ask for this one list, so the screen holds the same tables
// whichever of them ran last.
const QStringList kTables = {tbl::rodeo, tbl::rstock, tbl::rodsess};

// Letters turn to upper case while they are typed.
class UpperCase : public QValidator {
public:
    using QValidator::QValidator;
    // QValidator hands the text over by reference, so changing it here changes what the box shows.
    // Acceptable is returned for everything, the empty text too: an empty name is refused only in
    // saveStock(), and the length is limited by the box.
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

}  // namespace

StockEntry::StockEntry(const ui::AppContext& ctx, QWidget* parent) : ui::Screen(ctx, QStringLiteral("rentry"), parent)
{
    setWindowTitle(QStringLiteral("Roughstock Data"));
    setHelpId(QStringLiteral("sentry"), ui::HelpPolicy::OnActivate);
    data::Database& db = *ctx.db;
    // Must come before the first requery of perfView_, which reads the state: a rodeo number left
    // by another screen would otherwise still be there. Zero also makes the first rodeo with a
    // nonzero number count as a change in chooseRodeo().
    ctx.state->set(vars::xrodnum, 0);

    rodeoSource_ = std::make_unique<ui::TableSource>(db, tbl::rodeo, QStringLiteral("rname"));
    rodeoSource_->reload();
    perfView_ = std::make_unique<data::View>(db, QStringLiteral("perfview"));
    perfView_->requery(*ctx.state);
    perfSource_ = std::make_unique<ui::ViewSource>(*perfView_, *ctx.state);
    stockSource_ = std::make_unique<ui::TableSource>(db, tbl::rstock, QStringLiteral("rnamee"));
    stockSource_->reload();

    rodeos_ = new ui::RecordGrid(
        ctx, *rodeoSource_,
        {{QStringLiteral("Rodeo"), fields::rodeo::rname, 220}, {QStringLiteral("Date"), fields::rodeo::rdate, 80}},
        this);
    rodeos_->setObjectName(QStringLiteral("rodeos"));
    perfs_ = new ui::RecordGrid(ctx, *perfSource_,
                                {{QStringLiteral("Performance"), fields::rodsess::perfname, 170},
                                 {QStringLiteral("Date"), fields::rodsess::perfdate, 80},
                                 {QStringLiteral("Event"), fields::rodsess::event, 150},
                                 {QStringLiteral("Max #"), fields::rodsess::ridmax, 50}},
                                this);
    perfs_->setObjectName(QStringLiteral("performances"));
    stock_ =
        new ui::RecordGrid(ctx, *stockSource_,
                           {{QStringLiteral("*Rodeo"), fields::rstock::rnumname, 220, QStringLiteral("rnamee"), true},
                            {QStringLiteral("Performance"), fields::rstock::perfname, 170},
                            {QStringLiteral("*Event"), fields::rstock::event, 150, QStringLiteral("event"), true},
                            {QStringLiteral("*Roughstock"), fields::rstock::sname, 200, QStringLiteral("sname"), true}},
                           this);
    stock_->setObjectName(QStringLiteral("stock"));
    stock_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position in the signal is not used; the rodeo comes from the current record of the stock
    // list.
    connect(stock_, &QWidget::customContextMenuRequested, this,
            [this] { ui::guard(this->ctx(), windowTitle(), [this] { deleteAllOfCurrentRodeo(); }); });

    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("sname"));
    name_->setMaxLength(30);
    name_->setValidator(new UpperCase(name_));

    auto* outer = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    outer->addLayout(g);
    g->addWidget(new QLabel(QStringLiteral("Select an Rodeo"), this), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Select a Performance:"), this), 0, 1);
    g->addWidget(rodeos_, 1, 0);
    g->addWidget(perfs_, 1, 1);
    auto* nameRow = new QHBoxLayout;
    outer->addLayout(nameRow);
    nameRow->addWidget(new QLabel(QStringLiteral("Stock # and/or Name"), this));
    nameRow->addWidget(name_);
    nameRow->addStretch(1);
    outer->addWidget(stock_, 1);
    auto* note = new QLabel(QStringLiteral("*** Right Click on any cell to DELETE ALL stock for that rodeo ***"), this);
    note->setObjectName(QStringLiteral("note"));
    outer->addWidget(note);

    listBar_ = new QWidget(this);
    auto* lb = new QHBoxLayout(listBar_);
    lb->addStretch(1);
    entryBar_ = new QWidget(this);
    auto* eb = new QHBoxLayout(entryBar_);
    eb->addStretch(1);
    // Builds one button of either bar. The button is filed under the caption it starts with, and
    // that key stays when the visible caption changes later. The action is captured by value as a
    // member pointer and runs inside ui::guard, so the methods behind the buttons need no guard of
    // their own.
    auto make = [this](QHBoxLayout* row, const QString& caption, void (StockEntry::*action)()) {
        ui::SmButt* b = ui::makeButton(caption, this);
        row->addWidget(b);
        buttons_.insert(caption, b);
        connect(b, &ui::SmButt::clicked, this,
                [this, action] { ui::guard(this->ctx(), windowTitle(), [this, action] { (this->*action)(); }); });
    };
    make(lb, QStringLiteral("Add"), &StockEntry::add);
    make(lb, QStringLiteral("Edit"), &StockEntry::edit);
    make(lb, QStringLiteral("Delete"), &StockEntry::remove);
    make(lb, QStringLiteral("Exit"), &StockEntry::exitScreen);
    make(lb, QStringLiteral("Copy Stock"), &StockEntry::copyStock);
    make(eb, QStringLiteral("Save"), &StockEntry::save);
    make(eb, QStringLiteral("Cancel"), &StockEntry::cancel);
    // Each bar already has a stretch in front of its buttons; an equal one behind them keeps the
    // group centred.
    lb->addStretch(1);
    eb->addStretch(1);
    outer->addWidget(listBar_);
    outer->addWidget(entryBar_);

    // Entering a row of either list chooses it.
    connect(rodeos_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { chooseRodeo(); });
    // A click on the row that is already current does not raise currentRowChanged, so clicks are
    // connected as well. A click that raises both signals runs chooseRodeo() twice, which does no
    // harm: the second run finds the rodeo number unchanged.
    connect(rodeos_, &QAbstractItemView::clicked, this, [this] { chooseRodeo(); });
    connect(perfs_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { choosePerformance(); });
    // Needed above all after a change of rodeo, when the performance list is put on its first row
    // with the selection signals held back. Clicking that first row changes no current row, and
    // only this connection then chooses it.
    connect(perfs_, &QAbstractItemView::clicked, this, [this] { choosePerformance(); });

    copy_ = stockSource_->blank();
    setEntryMode(false);
    resize(900, 620);
}

StockEntry::~StockEntry() = default;

// Looks up by the caption given at creation, so "Save" finds the button even while it reads
// "Delete". An unknown caption gives a null pointer.
ui::SmButt* StockEntry::button(const QString& caption) const
{
    return buttons_.value(caption);
}

// Clears the choices of rodeo, performance and event, so that nothing can be saved until they are
// chosen on this screen. A refusal to hold the tables is kept and told only after the list is
// filled and the base class has run; it does not stop the screen from opening.
void StockEntry::aboutToRun()
{
    data::AppState& s = *ctx().state;
    s.set(vars::xrodnum, 0);
    s.set(vars::xperfname, QString());
    s.set(vars::xevent, QString());
    const QString refusal = holdDrawTables(ctx(), kTables);
    stock_->refreshAtFirstRow();
    ui::Screen::aboutToRun();
    if (!refusal.isEmpty()) ctx().interaction->tell(windowTitle(), refusal, ui::Icon::Stop);
}

// Asks for the tables again each time the screen becomes active, this time without reporting a
// refusal, and rereads the animals.
void StockEntry::activated()
{
    holdDrawTables(ctx(), kTables);
    stock_->refresh();
}

void StockEntry::closing()
{
    if (ctx().tables) ctx().tables->closeAll();
}

void StockEntry::exitScreen()
{
    if (ctx().tables) ctx().tables->closeAll();
    closeScreen();
}

// Makes the current rodeo the chosen one. The old number is read before the new one is stored,
// because only a real change may drop the performance: going from rodeo 5 to 8 clears it and
// reloads the list, while clicking 5 again keeps the performance already chosen. Without a current
// record the state stays as it is.
void StockEntry::chooseRodeo()
{
    const data::Record* r = rodeos_->currentRecord();
    if (!r) return;
    data::AppState& s = *ctx().state;
    const qint64 before = s.integer(vars::xrodnum);
    s.set(vars::xrodnum, r->integer(fields::rodeo::rodnum));
    copy_.setText(fields::rstock::rnumname, r->text(fields::rodeo::rname));
    if (before != r->integer(fields::rodeo::rodnum)) {
        // Another rodeo: its performances, none chosen yet.
        s.set(vars::xperfname, QString());
        s.set(vars::xevent, QString());
        // Moving to the first row would otherwise raise currentRowChanged and choose that
        // performance unasked. The user has to pick one, and until then saveStock() refuses.
        const QSignalBlocker hold(perfs_->selectionModel());
        perfView_->requery(s);
        perfs_->refreshAtFirstRow();
    }
}

// Stores performance and event together, since a row of this list stands for the pair. The rodeo
// number is left alone; chooseRodeo() has set it.
void StockEntry::choosePerformance()
{
    const data::Record* p = perfs_->currentRecord();
    if (!p) return;
    ctx().state->set(vars::xperfname, p->text(fields::rodsess::perfname));
    ctx().state->set(vars::xevent, p->text(fields::rodsess::event));
}

// The stock list and its bar give way to the entry bar and back. The rodeo and performance lists
// stay visible in both modes, because an entry takes its place from them.
void StockEntry::setEntryMode(bool on)
{
    entryMode_ = on;
    stock_->setVisible(!on);
    listBar_->setVisible(!on);
    entryBar_->setVisible(on);
    name_->setEnabled(on);
}

// Changes only the visible text; the key in buttons_ remains "Save", which is why this lookup
// still works after the caption has become "Delete".
void StockEntry::setSaveCaption(const QString& caption)
{
    buttons_.value(QStringLiteral("Save"))->setButtCaption(caption);
}

// Puts both lists on the place of an animal. The rodeo has to come first: chooseRodeo() reloads
// the performances, and searching them earlier would go through those of another rodeo.
void StockEntry::placeListsOn(qint64 rodnum, const QString& perfname, const QString& event)
{
    for (int i = 0; i < rodeoSource_->size(); ++i)
        if (rodeoSource_->row(i).integer(fields::rodeo::rodnum) == rodnum) {
            rodeos_->goToRow(i);
            break;
        }
    chooseRodeo();
    for (int i = 0; i < perfSource_->size(); ++i) {
        const data::Record& p = perfSource_->row(i);
        // Both parts must match, trimmed: for "Friday" with "Bull Riding", a row "Friday" with
        // "Saddle Bronc" is passed over.
        if (data::trimmedEqual(p.text(fields::rodsess::perfname), perfname) &&
            data::trimmedEqual(p.text(fields::rodsess::event), event)) {
            perfs_->goToRow(i);
            // Called directly because goToRow() need not change the current row: when the match is
            // row 0, the list may stand there already and no signal would choose it.
            choosePerformance();
            break;
        }
    }
}

// Starts an empty entry. The closing chooseRodeo() takes the rodeo that is current even if the
// user never clicks it; a performance already chosen for that same rodeo stays chosen.
void StockEntry::add()
{
    copy_ = stockSource_->blank();
    name_->clear();
    ctx().state->set(vars::add_upd, QStringLiteral("A"));
    setEntryMode(true);
    rodeos_->setFocus(Qt::OtherFocusReason);
    chooseRodeo();
}

void StockEntry::edit()
{
    const data::Record* r = stock_->currentRecord();
    if (!r) return;
    copy_ = *r;
    // The state of the animal before any change. save() passes it on so that only the differing
    // fields are written and a change made meanwhile at another station is noticed.
    read_ = *r;
    editId_ = r->id();
    name_->setText(r->text(fields::rstock::sname));
    ctx().state->set(vars::add_upd, QStringLiteral("C"));
    setEntryMode(true);
    rodeos_->setFocus(Qt::OtherFocusReason);
    // The record pointer belongs to the stock list, which placeListsOn() does not refresh, so its
    // fields can still be read here.
    placeListsOn(r->integer(fields::rstock::rodnum), r->text(fields::rstock::perfname), r->text(fields::rstock::event));
}

void StockEntry::remove()
{
    const data::Record* r = stock_->currentRecord();
    if (!r) return;
    editId_ = r->id();
    // save() goes by this letter, not by the caption of the button.
    ctx().state->set(vars::add_upd, QStringLiteral("D"));
    setSaveCaption(QStringLiteral("Delete"));
    setEntryMode(true);
    if (ctx().interaction->ask(QStringLiteral("Warning...."),
                               QStringLiteral("Are you sure you want to DELETE this Stock entry?"), ui::Icon::Stop,
                               ui::Button::No) == ui::Button::Yes) {
        ui::present(*ctx().interaction, deleteStock(*ctx().db, editId_));
    }
}

// Finishes the entry according to add_upd. A deletion asks first and returns to the list whatever
// the answer. An addition or change collects its place from the state and the rodeo list, and
// leaves the checks to saveStock().
void StockEntry::save()
{
    const QString mode = ctx().state->str(vars::add_upd).trimmed();
    if (data::editModeFrom(mode) == data::EditMode::Delete) {
        if (ctx().interaction->ask(QStringLiteral("Warning...."),
                                   QStringLiteral("Are you sure you want to DELETE this ROUGHSTOCK entry?"),
                                   ui::Icon::Stop, ui::Button::No) == ui::Button::Yes) {
            ui::present(*ctx().interaction, deleteStock(*ctx().db, editId_));
        }
        setSaveCaption(QStringLiteral("Save"));
        setEntryMode(false);
        stock_->refreshAtFirstRow();
        return;
    }
    const data::AppState& s = *ctx().state;
    StockPlace place;
    place.rodnum = s.integer(vars::xrodnum);
    // The number comes from the state but the name from the current row, so the name stays empty
    // when no row is current.
    if (const data::Record* r = rodeos_->currentRecord()) place.rname = r->text(fields::rodeo::rname);
    place.perfname = s.str(vars::xperfname);
    place.event = s.str(vars::xevent);
    // The snapshot is used only if it belongs to the animal being changed. While adding, editId_
    // may still hold the id of an earlier animal; saveStock() does not look at it then.
    const bool changing = data::editModeFrom(mode) == data::EditMode::Change && read_.id() == editId_;
    const data::Outcome o =
        saveStock(*ctx().db, mode, editId_, name_->text(), place, nullptr, changing ? &read_ : nullptr);
    // A refused or failed save leaves entry mode and the typed name as they are, so the user can
    // correct the entry and press the button again.
    if (!o.ok()) {
        ui::present(*ctx().interaction, o);
        return;
    }
    setSaveCaption(QStringLiteral("Save"));
    // After an addition the screen stays in entry mode with the box emptied and focused, and rodeo
    // and performance remain chosen: a row of animals for one performance needs only their names.
    // A change returns to the list.
    if (data::editModeFrom(mode) == data::EditMode::Add) {
        copy_ = stockSource_->blank();
        name_->clear();
        name_->setFocus(Qt::OtherFocusReason);
    } else {
        setEntryMode(false);
    }
    stock_->refreshAtFirstRow();
}

// Leaves entry mode without writing anything. The caption is put back too, since the entry may
// have been a deletion.
void StockEntry::cancel()
{
    setSaveCaption(QStringLiteral("Save"));
    setEntryMode(false);
    copy_ = stockSource_->blank();
    stock_->refreshAtFirstRow();
}

// The rodeo is that of the current animal, not the one chosen in the rodeo list. With no animal
// there is no question and no deletion, only the refresh.
void StockEntry::deleteAllOfCurrentRodeo()
{
    const data::Record* r = stock_->currentRecord();
    if (r && ctx().interaction->ask(QStringLiteral("Warning...."), QStringLiteral("DELETE ALL STOCK FOR THIS RODEO?"),
                                    ui::Icon::Stop, ui::Button::No) == ui::Button::Yes)
        ui::present(*ctx().interaction, deleteAllStock(*ctx().db, r->integer(fields::rstock::rodnum)));
    stock_->refreshAtFirstRow();
}

void StockEntry::copyStock()
{
    listBar_->hide();
    data::AppState& s = *ctx().state;
    const data::Record* r = stock_->currentRecord();
    // The source rodeo travels to the stcopy screen through the state. An empty stock list gives
    // an empty name and number 0.
    s.set(vars::xrname, r ? r->text(fields::rstock::rnumname) : QString());
    s.set(vars::xrodeo, r ? r->integer(fields::rstock::rodnum) : 0);
    // The list of target rodeos has to be built before stcopy opens; if that fails, the message
    // takes the place of the screen.
    if (!rodeos::buildTmprodeo(*ctx().db))
        ui::present(*ctx().interaction,
                    data::Outcome::failed(QStringLiteral("The list of rodeos to copy to could not be made."))
                        .inBox(windowTitle()));
    else
        openChild(QStringLiteral("stcopy"));
    // Reached on both paths, so the bar hidden at the start comes back after a failure as well.
    listBar_->show();
    stock_->refreshAtFirstRow();
}

}  // namespace entries
