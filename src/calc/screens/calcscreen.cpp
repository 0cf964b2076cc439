/*
 * Lets the user pick a rodeo, a go-round and an event, then runs the calculation for that one
 * combination and shows its notices. The choice reaches runCalculation() by two routes: rodeo and
 * event come from the current rows of the two lists, go-round and bonus from the shared AppState
 * variables xchoice and xchoice7, which the widgets' signals fill. A list row doubles as an index
 * into rodeoRows_ or eventNames_, so models and lists must keep the same order. The constructor
 * builds and fills the widgets, and activated() then applies the first rodeo.
 */
#include "calc/screens/calcscreen.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "calc/calcstore.h"
#include "data/appstate.h"
#include "data/appvars.h"
#include "data/database.h"
#include "data/names.h"
#include "data/table.h"
#include "data/tableuse.h"
#include "ui/buttons.h"
#include "ui/interaction.h"
#include "ui/look.h"
#include "ui/optiongroup.h"
#include "ui/picbuttons.h"

namespace calc {

namespace {

// Logical fields of a rodeo record, in the order of the options in goRounds_: one index serves
// both, so a change in either order must be made in both.
const char* const kGoFlags[] = {"fstgo", "secgo", "shtgo", "avggo"};

// The model becomes a child of the view and dies with it, so the pointer handed back through
// `model` must not outlive the view. Editing is off because a row's position, not its text,
// identifies the record behind it.
QTableView* makeList(const QString& name, const QString& column, QStandardItemModel*& model, QWidget* parent)
{
    auto* view = new QTableView(parent);
    view->setObjectName(name);
    model = new QStandardItemModel(0, 1, view);
    model->setHorizontalHeaderLabels({column});
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    view->setMinimumSize(240, 220);
    return view;
}

// Gives -1 when the view has no current row, for example when its list is empty; callers test for
// that before using the row as an index.
int currentRow(QTableView* v)
{
    return v->currentIndex().isValid() ? v->currentIndex().row() : -1;
}

}  // namespace

CalcScreen::CalcScreen(const ui::AppContext& ctx, QWidget* parent)
    : ui::Screen(ctx, QStringLiteral("rodcalc"), parent), rodeoRows_(new QList<data::Record>)
{
    setWindowTitle(caption());
    ui::WindowLook look;
    look.closeButton = false;
    setWindowLook(look);
    setHelpId(QStringLiteral("rcalc"), ui::HelpPolicy::OnActivate);

    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    root->addLayout(top);

    auto* rodeoBox = new QGroupBox(QStringLiteral("Select a Rodeo"), this);
    rodeoBox->setObjectName(QStringLiteral("rodeoBox"));
    auto* rv = new QVBoxLayout(rodeoBox);
    rodeos_ = makeList(QStringLiteral("rodeoList"), QStringLiteral("Rodeo"), rodeoModel_, rodeoBox);
    rv->addWidget(rodeos_);
    top->addWidget(rodeoBox);

    auto* middle = new QVBoxLayout;
    auto* goBox = new QGroupBox(QStringLiteral("Select a Go Round"), this);
    goBox->setObjectName(QStringLiteral("goBox"));
    auto* gv = new QVBoxLayout(goBox);
    goRounds_ = new ui::OptionGroup(
        {QStringLiteral("1st Go"), QStringLiteral("2nd Go"), QStringLiteral("Short Go"), QStringLiteral("Average")},
        Qt::Vertical, goBox);
    goRounds_->setObjectName(QStringLiteral("goRounds"));
    gv->addWidget(goRounds_);
    middle->addWidget(goBox);
    bonus_ = new QCheckBox(QStringLiteral("Calculate Bonus Points"), this);
    bonus_->setObjectName(QStringLiteral("bonus"));
    middle->addWidget(bonus_);
    middle->addStretch(1);
    top->addLayout(middle);

    auto* eventBox = new QGroupBox(QStringLiteral("Select an Event"), this);
    eventBox->setObjectName(QStringLiteral("eventBox"));
    auto* ev = new QVBoxLayout(eventBox);
    events_ = makeList(QStringLiteral("eventList"), QStringLiteral("Event"), eventModel_, eventBox);
    ev->addWidget(events_);
    top->addWidget(eventBox);

    status_ = new QLineEdit(this);
    status_->setObjectName(QStringLiteral("status"));
    ui::makeStatusLine(status_);
    root->addWidget(status_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    calculate_ = ui::makeButton(QStringLiteral("Calculate $"), this);
    cancel_ = ui::makeButton(QStringLiteral("Cancel"), this);
    buttons->addWidget(calculate_);
    buttons->addWidget(cancel_);
    buttons->addStretch(1);
    root->addLayout(buttons);

    // Options count from 0 but xchoice counts from 1, so that 0 can mean no choice: "Short Go" is
    // option 2 and is stored as 3. The lambdas write this->ctx() because plain ctx would name the
    // constructor's parameter, which they do not capture.
    connect(goRounds_, &ui::OptionGroup::chosen, this, [this](int i) { this->ctx().state->set(vars::xchoice, i + 1); });
    connect(bonus_, &QCheckBox::toggled, this, [this](bool on) { this->ctx().state->set(vars::xchoice7, on); });
    connect(calculate_, &ui::SmButt::clicked, this, &CalcScreen::runCalculation);
    connect(cancel_, &ui::SmButt::clicked, this, [this] {
        if (this->ctx().tables) this->ctx().tables->closeAll();
        closeScreen();
    });

    // Runs before the connection below, so selecting the first rodeo here does not call
    // pickRodeo(); activated() makes up for that.
    loadLists();
    connect(rodeos_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& now) { pickRodeo(now.row()); });
}

// The screen owns the list it allocated in the constructor; it is no QObject, so no parent deletes
// it.
CalcScreen::~CalcScreen()
{
    delete rodeoRows_;
}

// Clears the choices in the shared state first, so that values stored earlier cannot enter this
// screen's calculation. Each record is then added to its model and its list in the same order.
void CalcScreen::loadLists()
{
    data::AppState& st = *ctx().state;
    st.set(vars::xrodeo, 0);
    st.set(vars::xrodnum, 0);
    st.set(vars::xchoice, 0);
    st.set(vars::xchoice7, false);

    *rodeoRows_ = data::Table(*ctx().db, tbl::rodeo).ordered(QStringLiteral("rnum"));
    for (const data::Record& r : *rodeoRows_) rodeoModel_->appendRow(new QStandardItem(r.text(fields::rodeo::rname)));
    for (const data::Record& e : data::Table(*ctx().db, tbl::events).ordered(QStringLiteral("porder"))) {
        eventNames_ << e.text(fields::events::event);
        eventModel_->appendRow(new QStandardItem(e.text(fields::events::event)));
    }
    if (!rodeoRows_->isEmpty()) rodeos_->setCurrentIndex(rodeoModel_->index(0, 0));
    if (!eventNames_.isEmpty()) events_->setCurrentIndex(eventModel_->index(0, 0));
    goRounds_->setChoice(-1);
    bonus_->setChecked(false);
}

// Stores the rodeo variables again at each activation, which also replaces the zeros that
// loadLists() left in them.
void CalcScreen::activated()
{
    rodeos_->setFocus();
    pickRodeo(currentRow(rodeos_));
}

// Copies the chosen rodeo into the shared state and offers the go-rounds it holds. A row outside
// the list, such as the -1 of an invalid index, leaves the former choice in place.
void CalcScreen::pickRodeo(int row)
{
    if (row < 0 || row >= rodeoRows_->size()) return;
    const data::Record& r = (*rodeoRows_)[row];
    data::AppState& st = *ctx().state;
    st.set(vars::xrname, r.text(fields::rodeo::rname));
    st.set(vars::xrodeo, r.integer(fields::rodeo::rodnum));
    st.set(vars::xrodnum, r.integer(fields::rodeo::rodnum));
    setStatus(QStringLiteral(" Rodeo Selected:  ") + r.text(fields::rodeo::rname).trimmed());
    for (int g = 0; g < 4; ++g) {
        const bool held = r.logical(QString::fromLatin1(kGoFlags[g]));
        goRounds_->option(g)->setVisible(held);
        // a go-round the rodeo does not hold is no longer chosen
        if (!held && goRounds_->choice() == g) {
            // The widget and the state are cleared together because runCalculation() reads
            // xchoice, not the option group. With "Short Go" chosen (g = 2, xchoice 3), moving to
            // a rodeo without shtgo gives choice -1 and xchoice 0.
            goRounds_->setChoice(-1);
            st.set(vars::xchoice, 0);
        }
    }
}

// The immediate repaint() matters: the calculation runs inside the button's slot, and a normal
// update would wait for the event loop, too late to show "Processing...".
void CalcScreen::setStatus(const QString& text)
{
    ctx().state->set(vars::xstatus, text);
    status_->setText(text);
    status_->repaint();
}

void CalcScreen::runCalculation()
{
    const int row = currentRow(rodeos_);
    const int ev = currentRow(events_);
    if (row < 0 || ev < 0) return;
    data::AppState& st = *ctx().state;
    Press p;
    p.rodnum = (*rodeoRows_)[row].integer(fields::rodeo::rodnum);
    p.event = eventNames_[ev];
    // Back from the state's 1-based number to a 0-based go-round; with nothing chosen, 0 becomes
    // -1 and is handed on to calculate() as it is.
    p.go = static_cast<int>(st.integer(vars::xchoice)) - 1;
    p.bonus = st.flag(vars::xchoice7);
    // xbpts starts as plain false and holds a decimal once the settings are loaded, so the type is
    // tested first. The amount is passed in hundredths: 2.5 becomes 250.
    const QVariant bpts = st.value(vars::xbpts);
    const std::int64_t bonusPoints = bpts.canConvert<data::Fixed>() ? bpts.value<data::Fixed>().rounded(2).units() : 0;

    setStatus(QStringLiteral("Processing..."));
    last_ = calculate(*ctx().db, {p}, bonusPoints);
    ui::Interaction& ia = *ctx().interaction;
    st.set(vars::xevent, p.event);
    // A failed run clears "Processing...", shows its outcome and ends here, so its notices are not
    // displayed; last_ still holds the failed result for lastRun().
    if (!last_.ok()) {
        setStatus(QString());
        ui::present(ia, data::Outcome(last_.outcome).inBox(caption()).withBell());
        return;
    }
    // The run collects its notices and they are played back here, in their order, after
    // calculate() has returned.
    for (const Notice& n : last_.notices) {
        switch (n.kind) {
            case Notice::Status:
                setStatus(n.text);
                break;
            case Notice::Timed:
                ia.timed(n.text, n.seconds, n.bell);
                break;
            case Notice::NoWait:
                ia.timedNoWait(n.text, n.bell);
                break;
            case Notice::UntilKey:
                ia.untilKey(n.text, n.bell);
                break;
        }
    }
    setStatus(QStringLiteral("Complete..."));
}

// Gives up the hold on the season totals when the screen closes, without waiting for the object to
// be destroyed.
void CalcScreen::closing()
{
    seasonHold_.release();
}

}  // namespace calc
