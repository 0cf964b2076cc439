/*
 * Presents the performances of one rodeo in two exclusive states, a grid with its buttons or an
 * entry panel, and setEntry switches between them. add and edit fill copy_ and row_ and then open
 * the panel, whose signals write the user's input into copy_ as it is made. save therefore works
 * from copy_ and does not read the text fields again. save and remove write through the shared
 * view st_.perfview1 and revert it when the write fails.
 */
#include "rodeos/screens/performancespage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/names.h"
#include "data/table.h"
#include "data/view.h"
#include "rodeos/performances.h"
#include "rodeos/screens/columns.h"
#include "ui/buttons.h"
#include "ui/emptyhint.h"
#include "ui/formbinder.h"
#include "ui/interaction.h"
#include "ui/listscreen.h"
#include "ui/maskededit.h"
#include "ui/picbuttons.h"

namespace rodeos {

namespace {

QList<ui::ColumnSpec> columns()
{
    using Show = ui::ColumnSpec::Show;
    // Duration and current entries have no column here; they appear in the entry panel alone.
    return {
        column(QStringLiteral("Name"), fields::rodsess::perfname, 200, Show::Auto),
        column(QStringLiteral("Event"), fields::rodsess::event, 150, Show::Auto),
        column(QStringLiteral("Starts:"), fields::rodsess::tstart, 70, Show::Auto),
        column(QStringLiteral("Max. # of Contestants"), fields::rodsess::ridmax, 140, Show::Number),
    };
}

ui::SmButt* button(const QString& caption, const QString& name, QWidget* parent)
{
    ui::SmButt* b = ui::makeButton(caption, parent);
    b->setObjectName(name);
    return b;
}

}  // namespace

PerformancesPage::PerformancesPage(const ui::AppContext& ctx, RodeoEditorState& state, QWidget* parent)
    : RodeoPage(ctx, state, parent)
{
    setObjectName(QStringLiteral("performancesPage"));
    // Gives copy_ the shape of a performance from the start; add replaces it with one for the
    // current rodeo, edit with the chosen row.
    copy_ = newPerformance(0);
    // Must exist before the grid, which is constructed on it.
    source_ = std::make_unique<ui::ViewSource>(*st_.perfview1, *ctx_.state);
    auto* v = new QVBoxLayout(this);

    grid_ = new ui::RecordGrid(ctx_, *source_, columns(), this);
    grid_->setObjectName(QStringLiteral("perfGrid"));
    v->addWidget(grid_, 1);

    listButtons_ = new QWidget(this);
    auto* lb = new QHBoxLayout(listButtons_);
    lb->setContentsMargins(0, 0, 0, 0);
    lb->addStretch(1);
    for (const auto& [caption, name, action] :
         {std::tuple{QStringLiteral("Add"), QStringLiteral("perfAdd"), &PerformancesPage::add},
          std::tuple{QStringLiteral("Edit"), QStringLiteral("perfEdit"), &PerformancesPage::edit},
          std::tuple{QStringLiteral("Delete"), QStringLiteral("perfDelete"), &PerformancesPage::remove}}) {
        ui::SmButt* b = button(caption, name, listButtons_);
        connect(b, &ui::SmButt::clicked, this, action);
        lb->addWidget(b);
    }
    lb->addStretch(1);
    v->addWidget(listButtons_);

    entryPanel_ = new QWidget(this);
    auto* ev = new QVBoxLayout(entryPanel_);
    auto* form = new QFormLayout;
    ev->addLayout(form);
    perfname_ = new QComboBox(entryPanel_);
    // The field name doubles as object name, and the width lookup further down finds the table
    // field by it. With another name the lookup yields null and the drop-down keeps its default
    // width.
    perfname_->setObjectName(fields::rodsess::perfname);
    event_ = new QComboBox(entryPanel_);
    event_->setObjectName(fields::rodsess::event);
    tstart_ = new ui::MaskedEdit(QStringLiteral("99:99"), entryPanel_);
    tstart_->setObjectName(fields::rodsess::tstart);
    tstart_->setSelectOnEntry(true);
    perfdur_ = new ui::MaskedEdit(QStringLiteral("99:99"), entryPanel_);
    perfdur_->setObjectName(fields::rodsess::perfdur);
    perfdur_->setSelectOnEntry(true);
    ridmax_ = new ui::MoneyEdit(QStringLiteral("999"), entryPanel_);
    ridmax_->setObjectName(fields::rodsess::ridmax);
    ridmax_->setSelectOnEntry(true);
    ridcurr_ = new ui::MoneyEdit(QStringLiteral("999"), entryPanel_);
    ridcurr_->setObjectName(fields::rodsess::ridcurr);
    // No signal of this field is connected: its value comes from copy_ and is never written back.
    ui::markReadOnly(ridcurr_);
    for (QWidget* w : std::initializer_list<QWidget*>{tstart_, perfdur_, ridmax_, ridcurr_}) w->setMaximumWidth(80);
    // The drop-downs as wide as the names they hold.
    if (const data::TableDef* perf = data::findTable(tbl::rodsess)) {
        for (QComboBox* c : {perfname_, event_})
            if (const data::FieldDef* f = perf->field(c->objectName())) ui::sizeToField(c, f->width);
    }
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    ui::setEmptyHint(perfname_, QStringLiteral("No performance names yet: add them under Utilities, Perf Names."));
    form->addRow(QStringLiteral("Performance Name:"), perfname_);
    form->addRow(QStringLiteral("Event:"), event_);
    form->addRow(QStringLiteral("Start Time:"), tstart_);
    form->addRow(QStringLiteral("Duration(hrs.):"), perfdur_);
    form->addRow(QStringLiteral("Max. Entries:"), ridmax_);
    form->addRow(QStringLiteral("Curr. Entries:"), ridcurr_);
    auto* eb = new QHBoxLayout;
    ev->addLayout(eb);
    eb->addStretch(1);
    ui::SmButt* saveB = button(QStringLiteral("Save"), QStringLiteral("perfSave"), entryPanel_);
    ui::SmButt* cancelB = button(QStringLiteral("Cancel"), QStringLiteral("perfCancel"), entryPanel_);
    connect(saveB, &ui::SmButt::clicked, this, &PerformancesPage::save);
    connect(cancelB, &ui::SmButt::clicked, this, &PerformancesPage::cancel);
    eb->addWidget(saveB);
    eb->addWidget(cancelB);
    eb->addStretch(1);
    ev->addStretch(1);
    v->addWidget(entryPanel_);

    // Qt emits activated for a choice by the user, not for setCurrentIndex, so positioning the
    // lists in add and edit leaves copy_ untouched.
    connect(perfname_, &QComboBox::activated, this,
            [this](int i) { copy_.setText(fields::rodsess::perfname, perfname_->itemText(i)); });
    // The whole event record is handed over, not just its name, which is why the position is
    // looked up in events_ instead of taking the item's text.
    connect(event_, &QComboBox::activated, this, [this](int i) {
        if (i >= 0 && i < events_.size()) chooseEvent(copy_, events_[i]);
    });
    connect(tstart_, &QLineEdit::textEdited, this,
            [this] { copy_.setText(fields::rodsess::tstart, tstart_->value()); });
    connect(perfdur_, &QLineEdit::textEdited, this,
            [this] { copy_.setText(fields::rodsess::perfdur, perfdur_->value()); });
    connect(ridmax_, &QLineEdit::textEdited, this,
            [this] { copy_.setFixed(fields::rodsess::ridmax, ridmax_->value()); });

    // Both calls need the widgets built above: the first fills the drop-downs, the second hides
    // the panel so that the page opens on the grid.
    loadLists();
    setEntry(false);
}

PerformancesPage::~PerformancesPage() = default;

// Runs once, from the constructor, so the lists hold the names and events as they stood when the
// page was built.
void PerformancesPage::loadLists()
{
    perfname_->clear();
    for (const auto& p : data::Table(*ctx_.db, tbl::pnames).ordered(QStringLiteral("perfn")))
        perfname_->addItem(p.text(fields::pnames::perfn));
    event_->clear();
    // events_ and the drop-down are filled in the same order, so item i is events_[i]. edit, save
    // and the event signal rely on this; sorting or filtering just one of them would pick the
    // wrong event.
    events_ = data::Table(*ctx_.db, tbl::events).ordered(QStringLiteral("ev"));
    for (const auto& e : events_) event_->addItem(e.text(fields::events::event));
    // Adding the first item to an empty QComboBox makes it current, so both lists are set back to
    // no selection.
    perfname_->setCurrentIndex(-1);
    event_->setCurrentIndex(-1);
}

void PerformancesPage::shown()
{
    if (!entry_) grid_->setFocus(Qt::OtherFocusReason);
}

// Skipped during entry, when the grid is hidden; save and cancel refresh it on the way back.
void PerformancesPage::refreshList()
{
    if (!entry_) grid_->refresh();
}

// Changes only the flag, visibility and focus. Callers load the fields before turning entry on and
// refresh the grid after turning it off.
void PerformancesPage::setEntry(bool on)
{
    entry_ = on;
    grid_->setVisible(!on);
    listButtons_->setVisible(!on);
    entryPanel_->setVisible(on);
    if (on)
        tstart_->setFocus(Qt::OtherFocusReason);
    else
        grid_->setFocus(Qt::OtherFocusReason);
}

// Leaves out the two drop-downs, which add and edit position themselves.
void PerformancesPage::showCopyFields()
{
    tstart_->setValue(copy_.text(fields::rodsess::tstart));
    perfdur_->setValue(copy_.text(fields::rodsess::perfdur));
    ridmax_->setValue(copy_.fixed(fields::rodsess::ridmax));
    ridcurr_->setValue(copy_.fixed(fields::rodsess::ridcurr));
}

void PerformancesPage::add()
{
    // The shared mode variable is "A" here and "C" in edit.
    ctx_.state->set(modeVariable(), QStringLiteral("A"));
    copy_ = newPerformance(ctx_.state->integer(vars::xrodnum));
    row_ = -1;
    perfname_->setCurrentIndex(-1);
    event_->setCurrentIndex(-1);
    showCopyFields();
    setEntry(true);
}

void PerformancesPage::edit()
{
    const int r = grid_->currentRow();
    if (r < 0) return;
    ctx_.state->set(modeVariable(), QStringLiteral("C"));
    copy_ = source_->row(r);
    row_ = r;
    // The stored name is trimmed because findText compares the full text by default, and padding
    // would prevent a match.
    const int p = perfname_->findText(copy_.text(fields::rodsess::perfname).trimmed());
    perfname_->setCurrentIndex(p >= 0 ? p : (perfname_->count() ? 0 : -1));
    int e = -1;
    // Stops at the first match; the index found serves for both events_ and the drop-down.
    for (int i = 0; i < events_.size(); ++i)
        if (data::trimmedEqual(events_[i].text(fields::events::event), copy_.text(fields::rodsess::event))) {
            e = i;
            break;
        }
    event_->setCurrentIndex(e >= 0 ? e : (event_->count() ? 0 : -1));
    showCopyFields();
    setEntry(true);
}

void PerformancesPage::remove()
{
    const int r = grid_->currentRow();
    if (r < 0) return;
    // A failed delete is reverted in the view before the user is told, and the grid is refreshed
    // in either case.
    if (!deletePerformance(*st_.perfview1, *ctx_.state, r)) {
        st_.perfview1->revert();
        ctx_.interaction->tell(QStringLiteral("Rodeo Entry Screen"), ctx_.db->lastError().userMessage(),
                               ui::Icon::Stop);
    }
    grid_->refresh();
}

void PerformancesPage::save()
{
    if (!entry_) return;
    // The flags come from the event on which the event list stands.
    std::optional<data::Record> ev;
    const int e = event_->currentIndex();
    if (e >= 0 && e < events_.size()) ev = events_[e];
    const qint64 editedId = row_ >= 0 ? copy_.id() : 0;
    // row_ only tells changing from adding. The position is looked up again by id because the view
    // may have been read anew during entry: a performance opened at row 3 may now stand at row 5,
    // or be gone.
    const int at = row_ >= 0 ? st_.perfview1->indexOfId(editedId) : -1;
    // The edited performance is no longer in the view, so entry ends as if cancelled instead of
    // writing to another row.
    if (row_ >= 0 && at < 0) {
        cancel();
        return;
    }
    // For a new performance at is -1. The date comes from the editor's screen copy, so it is the
    // one currently held there.
    if (!savePerformance(*st_.perfview1, *ctx_.state, at, copy_, ev, st_.copy.date(fields::rodeo::rdate))) {
        st_.perfview1->revert();
        const QString why = ctx_.db->lastError().userMessage();
        ctx_.interaction->tell(QStringLiteral("Rodeo Entry Screen"), why, ui::Icon::Stop);
        // The panel stays open, so the user can correct the entry and save again.
        return;
    }
    setEntry(false);
    // An edited performance is found again by its id. After an add, editedId is 0 and the last row
    // of the view is taken, or id 0 if the view is empty.
    if (editedId)
        grid_->refreshAt(editedId);
    else
        grid_->refreshAt(st_.perfview1->size() ? st_.perfview1->row(st_.perfview1->size() - 1).id() : 0);
}

// Reads the view again before showing the grid. copy_ needs no reset, since add and edit overwrite
// it; save also comes here when its row has vanished.
void PerformancesPage::cancel()
{
    if (!entry_) return;
    st_.perfview1->requery(*ctx_.state);
    setEntry(false);
    grid_->refresh();
}

}  // namespace rodeos
