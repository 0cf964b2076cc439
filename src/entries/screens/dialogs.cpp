/*
 * Builds the small dialogs around an entry and joins them through one draft held in the
 * application state. The fee, team and quick-add dialogs fetch that shared draft when built, so
 * what one leaves in it the next one finds. Choosing a team position sets the state variables,
 * then opens the candidate list if it has rows, and then the fee lines if money is tracked, so the
 * steps in between depend on their order. Quick add passes its new member to the database at once,
 * while the fee and partner dialogs change the draft and state variables. The performance and
 * notes dialogs show data without editing it.
 */
#include "entries/screens/dialogs.h"

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/names.h"
#include "data/outcome.h"
#include "data/table.h"
#include "data/view.h"
#include "entries/fees.h"
#include "entries/quickadd.h"
#include "ui/action.h"
#include "ui/buttons.h"
#include "ui/dateedit.h"
#include "ui/formbinder.h"
#include "ui/interaction.h"
#include "ui/maskededit.h"
#include "ui/optiongroup.h"
#include "ui/picbuttons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace entries {

namespace {

// Returns the draft already held in the state, or creates an empty one and stores it there.
// Screens built this way share one object and can use draft_ without a null check, even when
// opened with no entry in progress.
DraftPtr heldDraft(data::AppState& st)
{
    DraftPtr d = draftIn(st);
    if (!d) {
        d = std::make_shared<Draft>();
        holdDraft(st, d);
    }
    return d;
}

// Starts with no rows, so the caller must set the row count before filling it. Single selection of
// whole rows lets a double-click on any cell stand for the whole line.
QTableWidget* readOnlyList(QWidget* parent, const QStringList& captions)
{
    auto* t = new QTableWidget(0, static_cast<int>(captions.size()), parent);
    t->setHorizontalHeaderLabels(captions);
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    return t;
}

// The row must already exist in the table, which takes ownership of the new items.
void putRow(QTableWidget* t, int row, const QStringList& cells)
{
    for (int c = 0; c < cells.size(); ++c) t->setItem(row, c, new QTableWidgetItem(cells[c]));
}

}  // namespace

// ---- feescore

FeeScreen::FeeScreen(const ui::AppContext& ctx, QWidget* parent)
    : ui::Screen(ctx, QStringLiteral("feescore"), parent), draft_(heldDraft(*ctx.state))
{
    setWindowTitle(QStringLiteral("Entry Fee Breakdowns"));
    setHelpId(QStringLiteral("scorefees"), ui::HelpPolicy::OnActivate);
    auto* layout = new QVBoxLayout(this);
    lines_ = new QTableWidget(0, 2, this);
    lines_->setObjectName(QStringLiteral("lines"));
    lines_->setHorizontalHeaderLabels({QStringLiteral("Description"), QStringLiteral("Amount ")});
    lines_->verticalHeader()->hide();
    lines_->setColumnWidth(0, 280);
    lines_->setColumnWidth(1, 90);
    lines_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lines_->setSelectionMode(QAbstractItemView::SingleSelection);
    lines_->setMinimumSize(400, 200);
    // Connected before the first fill, so showLines() depends on showing_ to keep its own cell
    // writes from being taken as user edits.
    connect(lines_, &QTableWidget::cellChanged, this, &FeeScreen::lineEdited);
    layout->addWidget(lines_);

    auto* form = new QFormLayout;
    total_ = new ui::MoneyEdit(QStringLiteral("9,999.99"), this);
    total_->setObjectName(QStringLiteral("totdue"));
    ui::markReadOnly(total_);
    paid_ = new ui::MoneyEdit(QStringLiteral("9,999.99"), this);
    paid_->setObjectName(QStringLiteral("amtpaid"));
    check_ = new ui::MaskedEdit(QStringLiteral("9999999"), this);
    check_->setObjectName(QStringLiteral("chknum"));
    checkDate_ = new ui::DateEdit(this);
    checkDate_->setObjectName(QStringLiteral("chkdate"));
    cash_ = new QCheckBox(QStringLiteral("Cash"), this);
    cash_->setObjectName(QStringLiteral("cash"));
    nsf_ = new QCheckBox(QStringLiteral("Returned (NSF)?"), this);
    nsf_->setObjectName(QStringLiteral("nsf"));
    form->addRow(QStringLiteral("Total Due:"), total_);
    form->addRow(QStringLiteral("Check Amt:"), paid_);
    form->addRow(QStringLiteral("Check #:"), check_);
    form->addRow(QStringLiteral("Check Date:"), checkDate_);
    form->addRow(cash_);
    form->addRow(nsf_);
    layout->addLayout(form);

    // The payment fields are loaded once here and go back into the draft only in ok(). The fee
    // lines work differently: edits to them reach the draft as they are made.
    const data::Record& copy = draft_->copy.record();
    paid_->setValue(copy.fixed(fields::scores::amtpaid));
    check_->setValue(copy.text(fields::scores::chknum));
    checkDate_->setIsoValue(copy.text(fields::scores::chkdate));
    cash_->setChecked(copy.logical(fields::scores::cash));
    nsf_->setChecked(copy.logical(fields::scores::nsf));

    auto* bar = new QHBoxLayout;
    for (const auto& [caption, action] : {std::pair{QStringLiteral("Add Line"), &FeeScreen::addLine},
                                          std::pair{QStringLiteral("Delete Line"), &FeeScreen::deleteLine},
                                          std::pair{QStringLiteral("O.K."), &FeeScreen::ok}}) {
        ui::SmButt* b = ui::makeButton(caption, this);
        // The lambda keeps its own copy of the member pointer, because the list the loop runs over
        // is gone by the time a button is clicked.
        connect(b, &ui::SmButt::clicked, this, [this, action] { (this->*action)(); });
        bar->addWidget(b);
    }
    layout->addLayout(bar);
    showLines(0);
    lines_->setFocus();
}

// findChild matches on the object name, so this lookup relies on makeButton giving each button its
// caption as name. The result is null when there is no match.
ui::SmButt* FeeScreen::button(const QString& caption) const { return findChild<ui::SmButt*>(caption); }

// Redraws the whole table from the draft, puts the cursor on row `current` and refreshes the
// total. The draft is the source and the table only a picture of it, so code that changes the
// lines calls this afterwards.
void FeeScreen::showLines(int current)
{
    // setItem emits cellChanged. Without this flag each cell written here would enter
    // lineEdited(), which calls showLines() again.
    showing_ = true;
    lines_->setRowCount(static_cast<int>(draft_->lines.size()));
    for (int i = 0; i < draft_->lines.size(); ++i) {
        const data::Record& l = draft_->lines[i];
        lines_->setItem(i, 0, new QTableWidgetItem(l.text(fields::feescore::sdesc)));
        auto* amt = new QTableWidgetItem(l.fixed(fields::feescore::amt).toString());
        amt->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lines_->setItem(i, kAmountColumn, amt);
    }
    showing_ = false;
    // The clamp keeps the cursor on a real row: after deleting row 2 of three lines, two are left
    // and the cursor goes to row 1. An empty list is skipped because the upper bound would be -1,
    // below the lower one.
    if (!draft_->lines.isEmpty()) lines_->setCurrentCell(std::clamp(current, 0, static_cast<int>(draft_->lines.size()) - 1), 0);
    showTotal();
}

// Takes a finished cell edit into the draft line with the same index. Table row and draft line
// must therefore stay in the same order.
void FeeScreen::lineEdited(int row, int column)
{
    if (showing_ || row < 0 || row >= draft_->lines.size()) return;
    data::Record& l = draft_->lines[row];
    // The text is copied out first, since the redraw at the end replaces the item it came from.
    const QString text = lines_->item(row, column)->text();
    if (column == 0) {
        l.setText(fields::feescore::sdesc, text);
    } else {
        bool ok = false;
        const data::Fixed v = data::Fixed::parse(text, 2, &ok);
        // An amount is accepted from -9,999.99 to 9,999.99, that is 999999 units at two decimals,
        // the same width the total's mask shows. Typing 10000.00 gives 1000000 units and is
        // refused, leaving the draft's old amount in place.
        if (ok && v.units() <= 999999 && v.units() >= -999999) l.setFixed(fields::feescore::amt, v);
    }
    // Redraws after a refused amount too, so the rejected text gives way to the stored value and
    // the total agrees with the lines.
    showLines(row);
}

// The total due is derived from the lines and never typed. It is written to the draft entry as
// well as shown, so the entry follows every redraw, not just O.K.
void FeeScreen::showTotal()
{
    const data::Fixed sum = draft_->linesTotal();
    draft_->copy.record().setFixed(fields::scores::totdue, sum);
    total_->setValue(sum);
}

void FeeScreen::addLine()
{
    // The pointer refers into the list itself. It is used up by addedLine() before append() runs,
    // and must not be used after that, as appending can move the records.
    const data::Record* last = draft_->lines.isEmpty() ? nullptr : &draft_->lines.last();
    draft_->lines.append(addedLine(last));
    showLines(static_cast<int>(draft_->lines.size()) - 1);
    lines_->setFocus();
}

void FeeScreen::deleteLine()
{
    // currentRow() is -1 when nothing is selected, and then nothing is deleted. Otherwise the
    // cursor lands on the line that moved up into the gap, or on the new last line.
    const int row = lines_->currentRow();
    if (row >= 0 && row < draft_->lines.size()) {
        draft_->lines.removeAt(row);
        showLines(row);
    }
    lines_->setFocus();
}

// Copies the payment fields into the draft entry. This is their only way back, so closing the
// screen by another route leaves the draft's earlier check, date, cash and NSF values.
void FeeScreen::ok()
{
    data::Record& copy = draft_->copy.record();
    copy.setFixed(fields::scores::amtpaid, paid_->value());
    copy.setText(fields::scores::chknum, check_->value().trimmed());
    copy.setText(fields::scores::chkdate, checkDate_->isoValue());
    copy.setLogical(fields::scores::cash, cash_->isChecked());
    copy.setLogical(fields::scores::nsf, nsf_->isChecked());
    showTotal();
    closeScreen();
}

// ---- teamsel

TeamPosition::TeamPosition(const ui::AppContext& ctx, QWidget* parent)
    : ui::Screen(ctx, QStringLiteral("teamsel"), parent), draft_(heldDraft(*ctx.state))
{
    setWindowTitle(QStringLiteral("Team Position"));
    auto* layout = new QVBoxLayout(this);
    options_ = new ui::OptionGroup({QStringLiteral("Header"), QStringLiteral("Heeler")}, Qt::Vertical, this);
    layout->addWidget(options_);
    // The constructor's parameter hides the ctx() method, so the lambda goes through `this->` to
    // reach the screen's context at click time rather than hold on to the parameter.
    connect(options_, &ui::OptionGroup::chosen, this, [this](int i) { ui::guard(this->ctx(), windowTitle(), [this, i] { choose(i); }); });
    resize(220, 110);
}

// Runs the whole step after a position is picked: records it, sets up the variables for the
// candidate view, offers partners, and builds the fee lines when money is tracked. The screen
// closes at the end, also when fields are missing or the fee build fails.
void TeamPosition::choose(int option)
{
    // Only the first pick counts. A further signal while the steps below are still running would
    // otherwise repeat them.
    if (chosen_) return;
    chosen_ = true;
    data::AppState& st = *ctx().state;
    ui::Interaction& ia = *ctx().interaction;
    Entry& copy = draft_->copy;
    // Option 0, Header, is stored as position 1 and option 1, Heeler, as position 2.
    const int pos = option == 0 ? 1 : 2;
    copy.record().setInteger(fields::scores::teampos, pos);
    st.set(vars::xxteampos, pos);
    ia.timed(QString(), 0.3);
    // Holds the opposite position, the one the partner has to fill: picking Heeler gives 2 for the
    // member and 1 here. It must be set before the candidate view is opened with this state.
    st.set(vars::xteampos, pos == 1 ? 2 : 1);
    // When adding, event and name come from the draft and xrodnum keeps the value it already has.
    // When changing, all three come from the stored row, so edits to these fields in the draft
    // don't affect the candidates.
    const bool adding = data::editModeFrom(st.str(vars::add_upd)) == data::EditMode::Add;
    if (adding) {
        st.set(vars::xevent, copy.event());
        st.set(vars::xrname, copy.rname());
    } else if (const auto stored = data::Table(*ctx().db, tbl::scores).byId(copy.id())) {
        // the stored entry's rodeo and event
        st.set(vars::xevent, stored->text(fields::scores::event));
        st.set(vars::xrname, stored->text(fields::scores::rname));
        st.set(vars::xrodnum, stored->integer(fields::scores::rodnum));
    }
    st.set(vars::xridnum, copy.ridnum());
    st.set(vars::xclick, false);
    // Drops an earlier pick, so with no candidates, or after a cancel, the draft holds no partner.
    draft_->partner.reset();
    // Opened here just to learn whether there is anybody to offer; the partner screen opens its
    // own view. With no rows that screen is skipped and xclick1 is set here, as its activated()
    // would have done.
    data::View candidates(*ctx().db, QStringLiteral("teamview"));
    candidates.open(st);
    if (candidates.size() > 0)
        openChild(QStringLiteral("tpos1"));
    else
        st.set(vars::xclick1, true);
    // Fee lines need a rider, a name and an event; blanks count as missing. With all three present
    // but xdolltrack off, no lines are built and no message appears.
    if (!copy.rider().trimmed().isEmpty() && !copy.rname().trimmed().isEmpty() && !copy.event().trimmed().isEmpty()) {
        if (st.flag(vars::xdolltrack)) {
            const FeeBuild b = buildFeeLines(*ctx().db, *draft_, st.integer(vars::xrodnum),
                                             st.str(vars::xevent), FeeCaller::TeamPosition);
            if (b.ok()) {
                // Set only after a successful build and before the fee screen opens. A failed
                // build shows its outcome and leaves the variable as it was.
                st.set(vars::xonetime, b.oneTimeTaken);
                openChild(QStringLiteral("feescore"));
            } else {
                ui::present(ia, b.outcome);
            }
        }
    } else {
        ia.timed(QStringLiteral("A Contestant, Rodeo, and an Event MUST be selected first..."), 2, true);
    }
    closeScreen();
}

// ---- tpos1

TeamPartner::TeamPartner(const ui::AppContext& ctx, QWidget* parent)
    : ui::Screen(ctx, QStringLiteral("tpos1"), parent), draft_(heldDraft(*ctx.state))
{
    setWindowTitle(QStringLiteral("Please Select the Other Team Member"));
    setHelpId(QStringLiteral("notfound"), ui::HelpPolicy::OnActivate);
    auto* layout = new QVBoxLayout(this);
    list_ = readOnlyList(this, {QStringLiteral("Team Contestant"), QStringLiteral("Event"), QStringLiteral("Position")});
    list_->setObjectName(QStringLiteral("candidates"));
    // The columns share the view's width, whether or not a scroll bar shows.
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->horizontalHeader()->setStretchLastSection(true);
    list_->setColumnWidth(0, 180);
    list_->setColumnWidth(1, 120);
    list_->setMinimumSize(420, 180);
    // Kept as a member because pick() reads the chosen record from it by row number. List row i
    // must stay view row i, so the table must not be sorted on its own.
    view_ = std::make_unique<data::View>(*ctx.db, QStringLiteral("teamview"));
    view_->open(*ctx.state);
    list_->setRowCount(view_->size());
    for (int i = 0; i < view_->size(); ++i)
        putRow(list_, i,
               {view_->row(i).text(fields::scores::rider), view_->row(i).text(fields::scores::event),
                QString::number(view_->row(i).integer(fields::scores::teampos))});
    connect(list_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { pick(row); });
    layout->addWidget(list_);
    layout->addWidget(new QLabel(QStringLiteral("Double-Click to Select -or- Click Cancel"), this));
    ui::SmButt* cancel = ui::makeButton(QStringLiteral("Cancel"), this);
    connect(cancel, &ui::SmButt::clicked, this, [this] {
        // A false xclick together with an empty partner marks that nobody was picked; pick() sets
        // both the other way.
        this->ctx().state->set(vars::xclick, false);
        draft_->partner.reset();
        closeScreen();
    });
    layout->addWidget(cancel, 0, Qt::AlignHCenter);
}

// Defined here, where data::View is a complete type. The header only declares that class, and
// destroying the unique_ptr needs its full definition.
TeamPartner::~TeamPartner() = default;

// Records that the partner list was shown, whether it ends in a pick or a cancel.
void TeamPartner::activated() { ctx().state->set(vars::xclick1, true); }

// Copies the candidate's own name, city, id and back number into the partner columns of the draft
// entry, and keeps the whole candidate as the draft's partner. A row outside the view is ignored
// and the screen stays open.
void TeamPartner::pick(int row)
{
    if (row < 0 || row >= view_->size()) return;
    const Entry candidate(view_->row(row));
    Entry& copy = draft_->copy;
    data::Record& r = copy.record();
    r.setText(fields::scores::ridert, candidate.rider());
    r.setText(fields::scores::ridetcity, candidate.record().text(fields::scores::ridecity));
    r.setText(fields::scores::ridertid, candidate.record().text(fields::scores::riderid));
    r.setInteger(fields::scores::bknumt, candidate.record().integer(fields::scores::bknum));
    draft_->partner = candidate;
    ctx().state->set(vars::xclick, true);
    closeScreen();
}

// ---- qrider

QuickAdd::QuickAdd(const ui::AppContext& ctx, QWidget* parent)
    : ui::Screen(ctx, QStringLiteral("qrider"), parent), draft_(heldDraft(*ctx.state))
{
    setWindowTitle(QStringLiteral("Quick Add Screen"));
    setHelpId(QStringLiteral("qadd"), ui::HelpPolicy::OnActivate);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    first_ = new ui::MaskedEdit(this);
    first_->setObjectName(QStringLiteral("fname"));
    first_->setWidth(15);
    first_->setUpperCase(true);
    last_ = new ui::MaskedEdit(this);
    last_->setObjectName(QStringLiteral("lname"));
    last_->setWidth(20);
    last_->setUpperCase(true);
    rookie_ = new QCheckBox(this);
    rookie_->setObjectName(QStringLiteral("rookie"));
    member_ = new QCheckBox(this);
    member_->setObjectName(QStringLiteral("member"));
    classes_ = new QComboBox(this);
    classes_->setObjectName(QStringLiteral("clss"));
    // The blank first item is the initial choice, so no classification is assumed for the member.
    classes_->addItem(QString());
    for (const auto& c : data::Table(*ctx.db, tbl::ridclass).select())
        classes_->addItem(c.text(fields::ridclass::ridclss));
    sex_ = new ui::OptionGroup({QStringLiteral("Male"), QStringLiteral("Female")}, Qt::Horizontal, this);
    sex_->setObjectName(QStringLiteral("morf"));
    form->addRow(QStringLiteral("First Name:"), first_);
    form->addRow(QStringLiteral("Last Name:"), last_);
    form->addRow(QStringLiteral("Rookie:"), rookie_);
    form->addRow(QStringLiteral("Member?:"), member_);
    form->addRow(QStringLiteral("Classification:"), classes_);
    form->addRow(sex_);
    layout->addLayout(form);
    auto* bar = new QHBoxLayout;
    ui::SmButt* save = ui::makeButton(QStringLiteral("Save"), this);
    connect(save, &ui::SmButt::clicked, this, [this] { ui::guard(this->ctx(), windowTitle(), [this] { this->save(); }); });
    ui::SmButt* cancel = ui::makeButton(QStringLiteral("Cancel"), this);
    connect(cancel, &ui::SmButt::clicked, this, [this] { closeScreen(); });
    bar->addWidget(save);
    bar->addWidget(cancel);
    layout->addLayout(bar);
}

// Clears the choice on activation, so neither sex is preselected. At -1 save() passes an empty
// string for it.
void QuickAdd::activated() { sex_->setChoice(-1); }

// Hands the typed fields to quickAddMember() and touches the draft only when that succeeds, so a
// refused member leaves no trace in the entry.
void QuickAdd::save()
{
    QuickMember m;
    m.fname = first_->value();
    m.lname = last_->value();
    m.morf = sex_->choice() == 0 ? QStringLiteral("M") : sex_->choice() == 1 ? QStringLiteral("F") : QString();
    m.clss = classes_->currentText();
    m.member = member_->isChecked();
    m.rookie = rookie_->isChecked();
    const QuickAddResult r = quickAddMember(*ctx().db, m);
    // Presented before the check, so the user sees the outcome of a success as well as of a
    // failure.
    ui::present(*ctx().interaction, r.outcome);
    // The screen stays open with its fields intact. The cursor goes to the first name if that is
    // blank, otherwise to the last name.
    if (!r.outcome.ok()) {
        (m.fname.trimmed().isEmpty() ? first_ : last_)->setFocus();
        return;
    }
    data::Record& copy = draft_->copy.record();
    copy.setText(fields::scores::clss, m.clss);
    copy.setLogical(fields::scores::member, m.member);
    // Passes the new member's number on through the shared draft, where it can be read after this
    // screen has closed.
    draft_->addedMember = r.ridnum;
    closeScreen();
}

// ---- rperfdisp

PerformanceDisplay::PerformanceDisplay(const ui::AppContext& ctx, QWidget* parent)
    : ui::Screen(ctx, QStringLiteral("rperfdisp"), parent)
{
    setWindowTitle(QStringLiteral("Performance Information"));
    setClosable(true);
    auto* layout = new QVBoxLayout(this);
    list_ = readOnlyList(this, {QStringLiteral("Date"), QStringLiteral("Name"), QStringLiteral("Event"), QStringLiteral("Max. #"),
                                QStringLiteral("Curr. #")});
    list_->setObjectName(QStringLiteral("performances"));
    list_->setMinimumSize(520, 220);
    // A local view is enough here: the cells hold text made from the rows, and nothing looks a
    // record up later. The counts are those read when the screen was built.
    data::View perfview(*ctx.db, QStringLiteral("perfview"));
    perfview.open(*ctx.state);
    list_->setRowCount(perfview.size());
    for (int i = 0; i < perfview.size(); ++i) {
        const data::Record& p = perfview.row(i);
        putRow(list_, i,
               {p.date(fields::rodsess::perfdate).toString(QStringLiteral("MM/dd/yyyy")), p.text(fields::rodsess::perfname),
                p.text(fields::rodsess::event), QString::number(p.integer(fields::rodsess::ridmax)),
                QString::number(p.integer(fields::rodsess::ridcurr))});
    }
    layout->addWidget(list_);
    ui::SmButt* ok = ui::makeButton(QStringLiteral("O.K."), this);
    connect(ok, &ui::SmButt::clicked, this, [this] { closeScreen(); });
    layout->addWidget(ok, 0, Qt::AlignHCenter);
}

// ---- rnotes

MemberNotes::MemberNotes(const ui::AppContext& ctx, QWidget* parent) : ui::Screen(ctx, QStringLiteral("rnotes"), parent)
{
    setWindowTitle(QStringLiteral("NOTES / COMMENTS"));
    ui::WindowLook look;
    look.staysOnTop = true;
    setWindowLook(look);
    auto* layout = new QVBoxLayout(this);
    text_ = new QTextEdit(this);
    text_->setObjectName(QStringLiteral("notes"));
    text_->setReadOnly(true);
    // Uses draftIn() rather than heldDraft(), so looking at notes doesn't create a draft. The
    // pointer may be null and is checked below.
    const DraftPtr d = draftIn(*ctx.state);
    // A notesOf of zero means no member. Then, or when no rider row has that number, the text
    // stays empty.
    if (d && d->notesOf)
        if (const auto m = data::Table(*ctx.db, tbl::rider).first(QStringLiteral("ridnum=?"), {d->notesOf}))
            text_->setPlainText(m->text(fields::rider::notes));
    layout->addWidget(text_);
    ui::SmButt* back = ui::makeButton(QStringLiteral("Return"), this);
    connect(back, &ui::SmButt::clicked, this, [this] { closeScreen(); });
    layout->addWidget(back, 0, Qt::AlignHCenter);
    resize(420, 300);
}

}  // namespace entries
