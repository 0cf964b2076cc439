/*
 * Edits the rows of a list on the list's own screen by switching two stacks, one of pages and one
 * of button bars, between index 0 for the list and index 1 for the entry page. Add and Edit place
 * a record in copy_ and load the bound fields from it; Save moves the fields back into copy_,
 * writes it through the row source and commits, while Cancel reverts the source. The mode variable
 * in the application state decides whether a save appends or updates, so it must keep its value
 * while a row is in hand.
 */
#include "ui/grideditor.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "data/appstate.h"
#include "data/outcome.h"
#include "ui/buttons.h"

namespace ui {

GridEditor::GridEditor(const AppContext& ctx, const QString& name, const QString& caption,
                       std::unique_ptr<RowSource> src, const QList<ColumnSpec>& columns, const Settings& settings,
                       QWidget* parent)
    : ListScreen(ctx, name, caption, std::move(src), columns, parent), settings_(settings)
{
    // The binder looks its fields up in the record's table, so the copy takes the source's layout
    // before bindEntry() can run.
    copy_ = source().blank();

    entryPage_ = new QWidget(pages());
    auto* outer = new QVBoxLayout(entryPage_);
    form_ = new QFormLayout;
    outer->addLayout(form_);
    outer->addStretch(1);
    pages()->addWidget(entryPage_);

    auto* bar = new QWidget(buttonBars());
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    for (const QString& cap : {QStringLiteral("Save"), QStringLiteral("Cancel")}) {
        SmButt* b = makeButton(cap, bar);
        row->addWidget(b);
        registerButton(cap, b);
        connect(b, &SmButt::clicked, this, [this, cap] {
            // A click that arrives while the list is showing is dropped, so nothing is saved
            // without a row in hand.
            if (state_ != State::Entry) return;
            if (cap == QLatin1String("Save"))
                onSave();
            else
                onCancel();
        });
    }
    row->addStretch(1);
    buttonBars()->addWidget(bar);
}

QString GridEditor::mode() const
{
    return ctx().state ? ctx().state->str(settings_.modeVariable) : QString();
}

void GridEditor::setMode(const QString& m)
{
    if (ctx().state) ctx().state->set(settings_.modeVariable, m);
}

void GridEditor::addEntryField(const QString& label, QWidget* field)
{
    form_->addRow(label, field);
    if (!firstField_) firstField_ = field;
}

void GridEditor::bindEntry(const FieldList& fields)
{
    // Deleting the old binder first lets a subclass bind again with another field list. The binder
    // holds a reference to copy_, so other methods assign to copy_ and the object itself stays in
    // place.
    delete binder_;
    binder_ = new FormBinder(entryPage_, copy_, fields, this);
    // Typed values stay in the widgets until storeEntry(), so Cancel has no edits to take back out
    // of the copy.
    binder_->setLive(false);
}

void GridEditor::loadEntry(const data::Record& copy)
{
    if (!binder_) return;
    // The binder shows only copy_, so any other record is copied into it first; openEntry() passes
    // copy_ itself.
    if (&copy != &copy_) copy_ = copy;
    binder_->load();
}

void GridEditor::storeEntry(data::Record& copy)
{
    if (!binder_) return;
    binder_->store();
    if (&copy == &copy_) return;
    // store() has just filled copy_. Another record receives the bound fields only, and its
    // remaining values stand.
    for (const QString& f : binder_->fields()) copy.set(f, copy_.raw(f));
}

void GridEditor::setState(State s)
{
    // Set before the stateChanged() hook and the focus change, so code they run already sees the
    // new state.
    state_ = s;
    const int i = s == State::List ? 0 : 1;
    pages()->setCurrentIndex(i);
    buttonBars()->setCurrentIndex(i);
    stateChanged(s);
    if (s == State::List)
        grid()->setFocus(Qt::OtherFocusReason);
    else if (settings_.focusFirstField && firstField_)
        firstField_->setFocus(Qt::OtherFocusReason);
}

void GridEditor::openEntry(const QString& m, const data::Record& copy, int editRow)
{
    // The mode is set ahead of loadEntry() and stateChanged(), so an override of either can tell
    // adding from changing.
    setMode(m);
    copy_ = copy;
    editRow_ = editRow;
    loadEntry(copy_);
    setState(State::Entry);
}

void GridEditor::onAdd()
{
    openEntry(data::editModeText(data::EditMode::Add), blankCopy(), -1);
}

void GridEditor::onEdit(const data::Record& current)
{
    openEntry(data::editModeText(data::EditMode::Change), current, grid()->currentRow());
}

void GridEditor::onEditEmpty()
{
    if (settings_.editOnEmptyOpensBlank) openEntry(data::editModeText(data::EditMode::Change), blankCopy(), -1);
}

bool GridEditor::writeCopy()
{
    savedId_ = 0;
    if (data::editModeFrom(mode()) == data::EditMode::Add) {
        // The new row's index comes back, negative when the row was refused. The id is read
        // through that index once the commit has succeeded.
        const int i = source().appendRow(copy_);
        if (i < 0 || !source().commit()) return false;
        savedId_ = source().row(i).id();
        return true;
    }
    // Mode "C" with row -1 comes from onEditEmpty(). Save then succeeds with savedId_ still 0, and
    // land() does a plain refresh.
    if (editRow_ < 0) return true;  // nothing was there to change
    if (!source().updateRow(editRow_, copy_) || !source().commit()) return false;
    savedId_ = source().row(editRow_).id();
    return true;
}

void GridEditor::onSave()
{
    storeEntry(copy_);
    if (!writeCopy()) {
        const QString why = source().lastError();
        const bool stale = source().lastFailureStale();
        if (ctx().interaction)
            ctx().interaction->tell(QStringLiteral("ERROR"),
                                    why.isEmpty() ? QStringLiteral("The entry could not be saved.") : why, Icon::Stop);
        // Any other failure leaves the entry page open with the typed values and the mode
        // unchanged, so the user can correct them and save again.
        if (stale) {
            // The row in hand is no longer the one read: back to the rows as they are now.
            copy_ = blankCopy();
            editRow_ = -1;
            if (settings_.clearModeAfterEntry) setMode(QStringLiteral(" "));
            setState(State::List);
            land(settings_.afterCancel);
        }
        return;
    }
    copy_ = blankCopy();
    editRow_ = -1;
    if (settings_.clearModeAfterEntry) setMode(QStringLiteral(" "));
    setState(State::List);
    land(settings_.afterSave, savedId_);
}

void GridEditor::onCancel()
{
    source().revert();
    copy_ = blankCopy();
    editRow_ = -1;
    if (settings_.clearModeAfterEntry) setMode(QStringLiteral(" "));
    setState(State::List);
    land(settings_.afterCancel);
}

Button GridEditor::askDelete()
{
    const DeleteQuestion& q = *settings_.deleteQuestion;
    // Without an interaction the answer is No, so a delete that needs confirming does not happen.
    const Button a = ctx().interaction ? ctx().interaction->ask(q.title, q.text, q.icon, q.defaultButton) : Button::No;
    if (!settings_.answerVariable.isEmpty() && ctx().state)
        ctx().state->set(settings_.answerVariable, a == Button::Yes ? QStringLiteral("Y") : QStringLiteral("N"));
    return a;
}

void GridEditor::onDelete(const data::Record& current)
{
    if (!mayDelete(current)) return;
    // Taken before the question is shown, so the removal uses the row that was current when Delete
    // was chosen.
    const int row = grid()->currentRow();
    if (settings_.deleteQuestion && askDelete() != Button::Yes) {
        grid()->refresh();
        return;
    }
    if (!source().removeRow(row) || !source().commit()) {
        source().revert();
        const QString why = source().lastError();
        if (ctx().interaction)
            ctx().interaction->tell(QStringLiteral("ERROR"),
                                    why.isEmpty() ? QStringLiteral("The row could not be deleted.") : why, Icon::Stop);
    }
    land(settings_.afterDelete);
}

void GridEditor::onDeleteEmpty()
{
    if (settings_.deleteQuestion && settings_.askOnEmptyDelete) askDelete();
}

void GridEditor::land(Landing where, qint64 id)
{
    switch (where) {
        case Landing::SavedRow:
            // Id 0 means no saved row is known, as after Cancel, which passes none; the case then
            // falls through to a refresh in place.
            if (id) {
                grid()->refreshAt(id);
                break;
            }
            [[fallthrough]];
        case Landing::SameRow:
            grid()->refresh();
            break;
        case Landing::FirstRow:
            grid()->refreshAtFirstRow();
            break;
    }
}

void GridEditor::activated()
{
    // While a row is in hand the list stays as it was: the copy belongs to its row.
    if (state_ == State::Entry) return;
    ListScreen::activated();
}

}  // namespace ui
