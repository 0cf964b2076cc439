/*
 * Builds the page that lists a rodeo's income and expense items and switches it between two
 * states: the list with its Add, Edit and Delete buttons, and a panel for entering one item. The
 * items live in items_; the page changes them there and copies records into rows_, from which the
 * grid draws. row_ tells the states apart: -1 means the list, any other value is the index in
 * items_ of the item being entered. enterItem() starts an entry and showList() ends it, so both
 * have to set up the grid, panel and buttons completely.
 */
#include "rodeos/screens/financialspage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/clock.h"
#include "data/names.h"
#include "rodeos/editor.h"
#include "rodeos/screens/columns.h"
#include "ui/buttons.h"
#include "ui/dateedit.h"
#include "ui/formbinder.h"
#include "ui/interaction.h"
#include "ui/listscreen.h"
#include "ui/maskededit.h"
#include "ui/optiongroup.h"
#include "ui/picbuttons.h"

namespace rodeos {

namespace {

QList<ui::ColumnSpec> columns()
{
    using Show = ui::ColumnSpec::Show;
    return {
        column(QStringLiteral("Income / Expense"), fields::roditems::i_or_e, 120, Show::Auto),
        column(QStringLiteral("Date"), fields::roditems::roddate, 95, Show::Date),
        column(QStringLiteral("Description"), fields::roditems::roddesc, 280, Show::Auto),
        column(QStringLiteral("$ Amount "), fields::roditems::amt, 100, Show::Money),
    };
}

// Negative amounts are allowed because the net can fall below zero: a net of -300.00 has to be
// displayable in the same mask as the other totals.
ui::MoneyEdit* totalField(const QString& name, QWidget* parent)
{
    auto* e = new ui::MoneyEdit(QStringLiteral("999,999.99"), parent);
    e->setObjectName(name);
    e->setAllowNegative(true);
    ui::markReadOnly(e);
    e->setMaximumWidth(110);
    return e;
}

const QString kTitle = QStringLiteral("Rodeo Entry Screen");

}  // namespace

FinancialsPage::FinancialsPage(const ui::AppContext& ctx, RodeoEditorState& state, QWidget* parent)
    : RodeoPage(ctx, state, parent), items_(*ctx.db, state.mode)
{
    setObjectName(QStringLiteral("financialsPage"));
    // The grid draws from this list and not from items_ itself, so a changed item shows up only
    // after setRecords() and a refresh of the grid's model.
    rows_ = std::make_unique<ui::ListSource>(*data::findTable(tbl::roditems));
    auto* v = layout_ = new QVBoxLayout(this);
    grid_ = new ui::RecordGrid(ctx_, *rows_, columns(), this);
    grid_->setObjectName(QStringLiteral("itemGrid"));
    v->addWidget(grid_, 1);

    auto* totals = new QHBoxLayout;
    v->addLayout(totals);
    income_ = totalField(QStringLiteral("tincome"), this);
    expense_ = totalField(QStringLiteral("texpense"), this);
    net_ = totalField(QStringLiteral("botline"), this);
    totals->addStretch(1);
    for (const auto& [caption, field] :
         {std::pair{QStringLiteral("Total Income:"), income_}, std::pair{QStringLiteral("Total Expense:"), expense_},
          std::pair{QStringLiteral("Net Income:"), net_}}) {
        totals->addSpacing(16);
        totals->addWidget(new QLabel(caption, this));
        totals->addWidget(field);
    }
    totals->addStretch(1);

    listButtons_ = new QWidget(this);
    auto* lb = new QHBoxLayout(listButtons_);
    lb->setContentsMargins(0, 0, 0, 0);
    lb->addStretch(1);
    for (const auto& [caption, name, action] :
         {std::tuple{QStringLiteral("Add"), QStringLiteral("itemAdd"), &FinancialsPage::add},
          std::tuple{QStringLiteral("Edit"), QStringLiteral("itemEdit"), &FinancialsPage::edit},
          std::tuple{QStringLiteral("Delete"), QStringLiteral("itemDelete"), &FinancialsPage::remove}}) {
        ui::SmButt* b = ui::makeButton(caption, listButtons_);
        b->setObjectName(name);
        connect(b, &ui::SmButt::clicked, this, action);
        lb->addWidget(b);
    }
    lb->addStretch(1);
    v->addWidget(listButtons_);

    entryPanel_ = new QWidget(this);
    auto* eg = new QGridLayout(entryPanel_);
    choice_ = new ui::OptionGroup({QStringLiteral("Income"), QStringLiteral("Expense")}, Qt::Vertical, entryPanel_);
    choice_->setObjectName(fields::roditems::i_or_e);
    date_ = new ui::DateEdit(entryPanel_);
    date_->setObjectName(fields::roditems::roddate);
    date_->setMaximumWidth(110);
    desc_ = new ui::MaskedEdit(entryPanel_);
    desc_->setObjectName(fields::roditems::roddesc);
    desc_->setWidth(50);
    amt_ = new ui::MoneyEdit(QStringLiteral("999,999.99"), entryPanel_);
    amt_->setObjectName(fields::roditems::amt);
    amt_->setSelectOnEntry(true);
    amt_->setMaximumWidth(110);
    eg->addWidget(choice_, 0, 0, Qt::AlignTop);
    eg->addWidget(date_, 0, 1, Qt::AlignTop);
    eg->addWidget(desc_, 0, 2, Qt::AlignTop);
    eg->addWidget(amt_, 0, 3, Qt::AlignTop);
    auto* saveB = new ui::SmPicBtn(ctx_.state, entryPanel_);
    saveB->setObjectName(QStringLiteral("itemSave"));
    saveB->setCaption(QStringLiteral("Save"));
    saveB->setFixedSize(110, 40);
    auto* cancelB = new ui::SmPicBtn(ctx_.state, entryPanel_);
    cancelB->setObjectName(QStringLiteral("itemCancel"));
    cancelB->setCaption(QStringLiteral("Cancel"));
    cancelB->setFixedSize(110, 40);
    auto* eb = new QHBoxLayout;
    eb->addStretch(1);
    eb->addWidget(saveB);
    eb->addWidget(cancelB);
    eb->addStretch(1);
    eg->addLayout(eb, 1, 1, 1, 3);
    v->addWidget(entryPanel_);
    // Has to stay the last entry of the layout: showList() and enterItem() find it as count() - 1
    // and switch its stretch between 0 and 1. Anything added to v after it would get that stretch
    // instead.
    v->addStretch(0);  // takes the room the shrunk grid leaves while an item is in hand
    entryPanel_->hide();

    connect(saveB, &ui::SmPicBtn::clicked, this, &FinancialsPage::save);
    connect(cancelB, &ui::SmPicBtn::clicked, this, &FinancialsPage::cancel);
    // Run after a handler has written to the item in hand; it puts the updated record back as the
    // grid's single row. The handlers capture it by value because they outlive this constructor.
    auto changed = [this] {
        rows_->setRecords({items_.row(row_)});
        grid_->recordModel()->refresh();
    };
    // Option 0 is "Income", so index 0 passes true and index 1 passes false. With no item in hand
    // there is no row to write to, hence the check on row_ here and in the handlers that follow.
    connect(choice_, &ui::OptionGroup::chosen, this, [this, changed](int i) {
        if (row_ < 0) return;
        items_.choose(row_, i == 0);
        changed();
    });
    // A half-typed date is not passed on: the item keeps its last acceptable date until the text
    // is acceptable again.
    connect(date_, &QLineEdit::textEdited, this, [this, changed] {
        if (row_ < 0 || !date_->isAcceptable()) return;
        items_.setValue(row_, fields::roditems::roddate, date_->isoValue());
        changed();
    });
    connect(desc_, &QLineEdit::textEdited, this, [this, changed] {
        if (row_ < 0) return;
        items_.setValue(row_, fields::roditems::roddesc, desc_->value());
        changed();
    });
    connect(amt_, &QLineEdit::textEdited, this, [this, changed] {
        if (row_ < 0) return;
        items_.setValue(row_, fields::roditems::amt, QVariant::fromValue(amt_->value()));
        changed();
    });
    showTotals();
}

FinancialsPage::~FinancialsPage() = default;

// The list and totals are redrawn even when reading fails; the caller learns of the failure from
// the return value alone.
bool FinancialsPage::open()
{
    const bool ok = items_.open(*ctx_.state);
    showList();
    showTotals();
    return ok;
}

void FinancialsPage::showTotals()
{
    const ItemTotals t = items_.totals();
    income_->setValue(t.income);
    expense_->setValue(t.expense);
    net_->setValue(t.net);
}

// Ends any entry by resetting row_, then undoes what enterItem() did: all records return to the
// grid, its height cap is lifted and the bottom stretch goes back to 0. Unsaved changes are not
// handled here, so save() and cancel() settle them first.
void FinancialsPage::showList(int highlight)
{
    row_ = -1;
    rows_->setRecords(items_.records());
    grid_->setMaximumHeight(QWIDGETSIZE_MAX);
    layout_->setStretch(layout_->count() - 1, 0);
    grid_->recordModel()->refresh();
    grid_->goToRow(highlight);
    entryPanel_->hide();
    listButtons_->show();
}

// row is an index into items_. During the entry the grid holds one record at its own row 0, so its
// current row no longer matches row_; edit() and remove() therefore refuse to run until the entry
// ends.
void FinancialsPage::enterItem(int row)
{
    row_ = row;
    const data::Record& it = items_.row(row);
    {
        // row_ is already set here, so a signal sent while the controls are being filled could
        // write straight back into the item. Blocking covers just this scope, and later typing
        // gets through.
        const QSignalBlocker b1(date_), b2(desc_), b3(amt_);
        date_->setIsoValue(it.text(fields::roditems::roddate));
        desc_->setValue(it.text(fields::roditems::roddesc));
        amt_->setValue(it.fixed(fields::roditems::amt));
    }
    // The grid shrinks to the row in hand.
    rows_->setRecords({it});
    grid_->recordModel()->refresh();
    grid_->goToRow(0);
    // Measured after the refresh so that row 0 is the item in hand. With a header of 25, a row of
    // 24 and a frame of 1, the cap is 25 + 24 + 2 + 2 = 53 pixels.
    grid_->setMaximumHeight(grid_->horizontalHeader()->height() + grid_->rowHeight(0) + 2 * grid_->frameWidth() + 2);
    layout_->setStretch(layout_->count() - 1, 1);
    listButtons_->hide();
    entryPanel_->show();
    desc_->setFocus(Qt::OtherFocusReason);
}

// For a stored rodeo the editor's copy is written to the database first; a failure is reported but
// the page still comes up. An entry in progress is left as it stands, with only the totals
// redrawn.
void FinancialsPage::shown()
{
    // The values of the general and payout pages are stored at once.
    if (!st_.isAdd()) {
        const data::Outcome o = writeRodeoCopy(*ctx_.db, st_.copy);
        if (!o.ok()) ctx_.interaction->tell(kTitle, o.message, ui::Icon::Stop);
    }
    showTotals();
    if (inEntry()) return;
    showList(0);
    grid_->setFocus(Qt::OtherFocusReason);
}

void FinancialsPage::add()
{
    if (inEntry()) return;
    ctx_.state->set(vars::add_upd1, QStringLiteral("A"));
    // The choice keeps showing the option it showed last; the code waits for a choice.
    enterItem(items_.add(ctx_.state->integer(vars::xrodeo), ctx_.clock->today()));
}

void FinancialsPage::edit()
{
    const int r = grid_->currentRow();
    if (inEntry() || r < 0) return;
    ctx_.state->set(vars::add_upd1, QStringLiteral("C"));
    items_.edit(r, ctx_.clock->today());
    // Anything other than "I" after trimming, a blank included, shows as "Expense". This runs
    // before enterItem(), while row_ is still -1, so the handler of the choice would ignore a
    // signal from it.
    choice_->setChoice(items_.row(r).text(fields::roditems::i_or_e).trimmed() == QLatin1String("I") ? 0 : 1);
    enterItem(r);
}

// On failure the message comes first because failed() reads the error from items_, and cancel() is
// a further call on that same object.
void FinancialsPage::remove()
{
    const int r = grid_->currentRow();
    if (inEntry() || r < 0) return;
    if (!items_.remove(r, *ctx_.state)) {
        failed();
        items_.cancel(*ctx_.state);
    }
    // The totals wait for the next Save, Cancel or click on the page.
    showList(r);
}

// When storing fails, row_ stays set and the panel stays open with what was typed, so the user can
// correct it and save again or cancel.
void FinancialsPage::save()
{
    if (!inEntry()) return;
    if (!items_.save(*ctx_.state)) {
        failed();
        return;
    }
    showList(0);
    showTotals();
    grid_->setFocus(Qt::OtherFocusReason);
}

void FinancialsPage::cancel()
{
    if (!inEntry()) return;
    items_.cancel(*ctx_.state);
    showList(0);
    showTotals();
    grid_->setFocus(Qt::OtherFocusReason);
}

void FinancialsPage::failed()
{
    const QString why = items_.lastError();
    ctx_.interaction->tell(kTitle, why, ui::Icon::Stop);
}

}  // namespace rodeos
