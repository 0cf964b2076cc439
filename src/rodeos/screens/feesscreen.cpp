/*
 * Edits a rodeo's fee rows in a view, with one set of amount fields serving browsing, adding and
 * changing. The mode decides which list and buttons show, and boundRow() turns it into the view
 * row that every read and write of the fields goes through. Typing writes to the view at once, and
 * leaving one of the four fee amounts also recomputes association share and payout. Saving and
 * cancelling both end in backToList(), which returns to browsing on a suitable row. The row index
 * has to be set before entry mode starts, because the fields are filled from it.
 */
#include "rodeos/screens/feesscreen.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/names.h"
#include "data/table.h"
#include "data/tableuse.h"
#include "data/view.h"
#include "rodeos/fees.h"
#include "ui/emptyhint.h"
#include "ui/formbinder.h"
#include "ui/interaction.h"
#include "ui/listscreen.h"
#include "ui/maskededit.h"
#include "ui/picbuttons.h"

namespace rodeos {

namespace {

QList<ui::ColumnSpec> feeColumns()
{
    using Show = ui::ColumnSpec::Show;
    auto money = [](const char* caption, const QString& field, int width) {
        return ui::ColumnSpec(QString::fromLatin1(caption), field, width, {}, false, Show::Money);
    };
    return {
        ui::ColumnSpec(QStringLiteral("Event"), fields::rodeofee::event, 160),
        money("Fee", fields::rodeofee::fee, 70),
        money("Stock Charge", fields::rodeofee::stcharge, 90),
        money("Awards Fee", fields::rodeofee::awards, 80),
        money("Office Fee", fields::rodeofee::offfee, 75),
        money("Assoc. Fee", fields::rodeofee::apcent, 75),
        money("Payout", fields::rodeofee::payout, 70),
        money("Added Money", fields::rodeofee::adddoll, 90),
    };
}

QList<ui::ColumnSpec> eventColumns()
{
    return {ui::ColumnSpec(QStringLiteral("Event"), fields::events::event, 170)};
}

// Takes the focus-in of the event list: entering it writes its event too.
class FocusWatch : public QObject {
public:
    FocusWatch(QObject* parent, std::function<void()> onFocus) : QObject(parent), onFocus_(std::move(onFocus)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn) onFocus_();
        // The event is passed on, so the list still handles its own focus change.
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> onFocus_;
};

}  // namespace

FeesScreen::FeesScreen(const ui::AppContext& ctx, QWidget* parent) : ui::Screen(ctx, QStringLiteral("fees"), parent)
{
    setWindowTitle(caption());
    setHelpId(QStringLiteral("notfound"), ui::HelpPolicy::OnActivate);

    // The view comes first because the fee source is built on it; as the earlier member it is also
    // destroyed after the source.
    view_ = std::make_unique<data::View>(*ctx.db, QStringLiteral("rodfeeview"));
    feeSource_ = std::make_unique<ui::ViewSource>(*view_, *ctx.state);
    eventSource_ = std::make_unique<ui::TableSource>(*ctx.db, tbl::events, QStringLiteral("porder"));

    auto* outer = new QVBoxLayout(this);
    if (const QPixmap pic = ui::loadPicture(QStringLiteral("entryfee1.png")); !pic.isNull()) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("picture"));
        l->setPixmap(pic);
        outer->addWidget(l, 0, Qt::AlignHCenter);
    }

    auto* lists = new QHBoxLayout;
    outer->addLayout(lists, 1);
    feeGrid_ = new ui::RecordGrid(ctx, *feeSource_, feeColumns(), this);
    feeGrid_->setObjectName(QStringLiteral("feeList"));
    lists->addWidget(feeGrid_, 1);
    eventGrid_ = new ui::RecordGrid(ctx, *eventSource_, eventColumns(), this);
    eventGrid_->setObjectName(QStringLiteral("eventList"));
    ui::setEmptyHint(eventGrid_, QStringLiteral("No events yet: add them under Utilities, Event Listing."));
    eventGrid_->hide();
    lists->addWidget(eventGrid_);

    auto* form = new QFormLayout;
    outer->addLayout(form);
    // Registers each field under its table field name, which showRow and writeField use as the key
    // into the view's row. Typed fields write back; the others only display computed amounts,
    // which may be negative.
    auto makeField = [this](const QString& name, const QString& mask, bool typed) {
        auto* e = new ui::MoneyEdit(mask, this);
        e->setObjectName(name);
        e->setMaximumWidth(100);
        fields_.insert(name, e);
        if (typed) {
            e->setSelectOnEntry(true);
            // textEdited is emitted for typing but not for text set by the program, so filling the
            // fields from a row does not write back through here.
            connect(e, &QLineEdit::textEdited, this, [this, name] { writeField(name); });
        } else {
            ui::markReadOnly(e);  // skipped by Tab
            e->setAllowNegative(true);
        }
        return e;
    };
    const QList<std::pair<QString, QString>> amounts{{QStringLiteral("Event Fee:"), fields::rodeofee::fee},
                                                     {QStringLiteral("Stock Charge:"), fields::rodeofee::stcharge},
                                                     {QStringLiteral("Awards Fee:"), fields::rodeofee::awards},
                                                     {QStringLiteral("Office Fee:"), fields::rodeofee::offfee}};
    for (const auto& [label, name] : amounts) {
        ui::MoneyEdit* e = makeField(name, QStringLiteral("999.99"), true);
        // Leaving one of these four starts the arithmetic. The init capture is there because
        // `name` is a structured binding, which a lambda cannot portably capture by its plain name
        // before C++20.
        connect(e, &ui::MoneyEdit::left, this, [this, name = name] { amountLeft(name); });
        form->addRow(label, e);
    }
    ui::MoneyEdit* added = makeField(fields::rodeofee::adddoll, QStringLiteral("9,999.99"), true);
    // Added money is written without running the arithmetic, so share and payout stay as they are.
    connect(added, &ui::MoneyEdit::left, this, [this] { writeField(fields::rodeofee::adddoll); });
    form->addRow(QStringLiteral("Added Money:"), added);
    auto* assocRow = new QHBoxLayout;
    // Kept out of `fields_` because the rate belongs to the rodeo; showRow would otherwise look
    // for it in the fee row.
    assocShown_ = new ui::MoneyEdit(QStringLiteral("99.9"), this);
    assocShown_->setObjectName(fields::rodeo::assocfee);
    ui::markReadOnly(assocShown_);
    assocShown_->setMaximumWidth(60);
    assocRow->addWidget(assocShown_);
    // The share in dollars next to the rate: named, so the two are not taken for one.
    auto* share = makeField(fields::rodeofee::apcent, QStringLiteral("999.99"), false);
    auto* shareName = new QLabel(QStringLiteral("Assoc. $:"), this);
    shareName->setBuddy(share);
    assocRow->addWidget(shareName);
    assocRow->addWidget(share);
    assocRow->addStretch(1);
    form->addRow(QStringLiteral("Assoc. %:"), assocRow);
    form->addRow(QStringLiteral("Payout $:"), makeField(fields::rodeofee::payout, QStringLiteral("999.99"), false));

    auto* row = new QHBoxLayout;
    outer->addLayout(row);
    row->addStretch(1);
    const QList<std::pair<QString, void (FeesScreen::*)()>> buttons{
        {QStringLiteral("Add"), &FeesScreen::add},       {QStringLiteral("Edit"), &FeesScreen::edit},
        {QStringLiteral("Delete"), &FeesScreen::remove}, {QStringLiteral("Exit"), &FeesScreen::exit},
        {QStringLiteral("Save"), &FeesScreen::save},     {QStringLiteral("Cancel"), &FeesScreen::cancel},
    };
    // The caption doubles as the key in `buttons_`. setMode looks buttons up by these same texts
    // and uses the result unchecked, so a changed caption must be changed there too.
    for (const auto& [text, action] : buttons) {
        auto* b = new ui::SmButt(text, false, this);
        b->setObjectName(text);
        b->setFixedSize(110, 36);
        connect(b, &ui::SmButt::clicked, this, action);
        buttons_.insert(text, b);
        row->addWidget(b);
    }
    row->addStretch(1);

    // During an entry the fields stay on `row_`, so moves of the hidden fee list must not reload
    // them.
    connect(feeGrid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (mode_ == Mode::Rest) showRow();
    });
    connect(eventGrid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { eventMoved(); });
    eventGrid_->installEventFilter(new FocusWatch(this, [this] { eventMoved(); }));
    // Clicking an event chooses it and moves straight on to the fee amount.
    connect(eventGrid_, &QAbstractItemView::clicked, this, [this] {
        if (mode_ != Mode::Rest) fields_.value(fields::rodeofee::fee)->setFocus(Qt::OtherFocusReason);
    });
    // Runs after the lists and buttons are built, since it shows and hides them.
    setMode(Mode::Rest);
    // Fixed: the lists and buttons that come and go with the mode never resize it.
    setFixedSize(780, 520);
}

// Defined here, where the view and source types are complete; the header only declares them, and
// unique_ptr needs the full type to delete.
FeesScreen::~FeesScreen() = default;

void FeesScreen::aboutToRun()
{
    QString refusal;
    // A shared hold on both tables is kept in `held_` for as long as the screen object lives. A
    // table that can be read without a hold is no obstacle; otherwise the first refusal is
    // remembered and told below. Without a table-use object no holds are taken.
    if (data::TableUse* use = ctx().tables)
        for (const data::Name t : {tbl::rodeofee, tbl::events}) {
            data::TableHold hold(*use, t, data::TableHold::Mode::Shared);
            if (hold)
                held_.push_back(std::move(hold));
            else if (!hold.readsWithoutHold() && refusal.isEmpty())
                refusal = hold.refusalMessage();
        }
    // The view is queried before the fee list is refreshed from it.
    view_->requery(*ctx().state);
    feeGrid_->refreshAtFirstRow();
    eventGrid_->refreshAtFirstRow();
    ui::Screen::aboutToRun();
    if (!refusal.isEmpty()) {
        ctx().interaction->tell(caption(), refusal, ui::Icon::Stop);
        // The zero timer puts the closing off until control is back in the event loop, so the
        // screen is not closed from inside its own start.
        QTimer::singleShot(0, this, [this] { closeScreen(); });
    }
}

void FeesScreen::activated()
{
    readAssocFee();
    showRow();
    if (mode_ == Mode::Rest) feeGrid_->setFocus(Qt::OtherFocusReason);
}

void FeesScreen::closing()
{
    // Clears the mark even when the screen closes in the middle of an add or change.
    ctx().state->set(vars::add_upd1, QString());
}

void FeesScreen::readAssocFee()
{
    const data::AppState& st = *ctx().state;
    // Starts at 0.0 with one decimal and stays so when the variable is unset, holds a bool or has
    // text that does not parse. The text "7.5" gives 7.5.
    data::Fixed editorValue(0, 1);
    if (st.contains(vars::xassocfee)) {
        const QVariant v = st.value(vars::xassocfee);
        if (v.typeId() == qMetaTypeId<data::Fixed>()) {
            editorValue = v.value<data::Fixed>();
        } else if (v.typeId() != QMetaType::Bool) {
            bool ok = false;
            const data::Fixed f = data::Fixed::parse(v.toString(), 1, &ok);
            if (ok) editorValue = f;
        }
    }
    assocfee_ = feeScreenAssocFee(*ctx().db, st.integer(vars::xrodnum), editorValue);
    assocShown_->setValue(assocfee_);
}

int FeesScreen::boundRow() const
{
    // While adding or changing, the remembered row counts, not the fee list's position. An index
    // the view no longer has becomes -1, which callers treat as no row.
    if (mode_ != Mode::Rest) return row_ >= 0 && row_ < view_->size() ? row_ : -1;
    return feeGrid_->currentRow();
}

void FeesScreen::setMode(Mode m)
{
    // The mode, the `add_upd1` mark and the visible controls change together here, so switch modes
    // through this method and not by setting `mode_` alone.
    mode_ = m;
    const bool entry = m != Mode::Rest;
    ctx().state->set(vars::add_upd1, m == Mode::Adding     ? QStringLiteral("A")
                                     : m == Mode::Changing ? QStringLiteral("C")
                                                           : QString());
    feeGrid_->setVisible(!entry);
    eventGrid_->setVisible(entry);
    for (const char* b : {"Add", "Edit", "Delete", "Exit"}) buttons_.value(QString::fromLatin1(b))->setVisible(!entry);
    for (const char* b : {"Save", "Cancel"}) buttons_.value(QString::fromLatin1(b))->setVisible(entry);
}

void FeesScreen::showRow()
{
    const int r = boundRow();
    for (auto it = fields_.cbegin(); it != fields_.cend(); ++it) {
        // With no bound row the fields show 0.00, and the typed ones are disabled so that nothing
        // can be entered without a row to take it.
        it.value()->setValue(r >= 0 ? view_->row(r).fixed(it.key()) : data::Fixed(0, 2));
        if (!it.value()->isReadOnly()) it.value()->setEnabled(r >= 0);
    }
}

void FeesScreen::writeField(const QString& field)
{
    const int r = boundRow();
    ui::MoneyEdit* e = fields_.value(field);
    if (r < 0 || !e) return;
    // Changes the view only; the stored row stays as it is until a commit.
    view_->setValue(r, field, QVariant::fromValue(e->value()));
    feeGrid_->viewport()->update();
}

void FeesScreen::amountLeft(const QString& field)
{
    const int r = boundRow();
    if (r < 0) return;
    // The typed amount must reach the view before the row is copied on the next line, or the
    // arithmetic would use the old amount.
    writeField(field);
    data::Record row = view_->row(r);
    applyFeeArithmetic(row, assocfee_);
    // The arithmetic worked on a copy, so its two results are put back into the view and then
    // shown as the view holds them.
    for (const data::Name f : {fields::rodeofee::apcent, fields::rodeofee::payout}) {
        const QString name = f;
        view_->setValue(r, name, row.raw(name));
        fields_.value(name)->setValue(view_->row(r).fixed(name));
    }
    feeGrid_->viewport()->update();
}

void FeesScreen::eventMoved()
{
    // At rest the list still moves, for example on the refresh at start, and must not alter a fee
    // row. The second flag covers the move made by edit().
    if (mode_ == Mode::Rest || placingEvents_) return;
    const int r = boundRow();
    const data::Record* ev = eventGrid_->currentRecord();
    if (r < 0 || !ev) return;
    view_->setValue(r, fields::rodeofee::event, ev->text(fields::events::event));
}

void FeesScreen::enterRow(Mode mode)
{
    setMode(mode);
    showRow();
}

void FeesScreen::add()
{
    // append gives the index of the new row, which must be in `row_` before enterRow fills the
    // fields.
    row_ = view_->append(newFeeRow(ctx().state->integer(vars::xrodnum)));
    feeGrid_->refresh();
    enterRow(Mode::Adding);
    // The new row takes the event the list stands on when it opens.
    eventMoved();
    eventGrid_->setFocus(Qt::OtherFocusReason);
}

void FeesScreen::edit()
{
    const int r = feeGrid_->currentRow();
    if (r < 0) return;
    row_ = r;
    enterRow(Mode::Changing);
    // Without the flag, moving the list to the row's event would itself write an event into the
    // row. When no event matches, the list stays put and the row keeps its event.
    placingEvents_ = true;
    const QString event = view_->row(r).text(fields::rodeofee::event);
    for (int i = 0; i < eventSource_->size(); ++i)
        if (data::trimmedEqual(eventSource_->row(i).text(fields::rodeofee::event), event)) {
            eventGrid_->goToRow(i);
            break;
        }
    placingEvents_ = false;
    fields_.value(fields::rodeofee::fee)->setFocus(Qt::OtherFocusReason);
}

QList<qint64> FeesScreen::ids() const
{
    QList<qint64> l;
    for (int i = 0; i < view_->size(); ++i) l << view_->row(i).id();
    return l;
}

void FeesScreen::save()
{
    if (mode_ == Mode::Rest) return;
    // These ids are noted so that an added row can be recognised after the save: if 9 is missing
    // here and present afterwards, the list lands on 9.
    const QList<qint64> before = ids();
    // Taken before the save, because an id still finds the row if its index changes.
    const qint64 editedId = mode_ == Mode::Changing && boundRow() >= 0 ? view_->row(boundRow()).id() : 0;
    // The row index is passed for an add only; a change passes -1.
    const data::Outcome o = saveFeeRows(*ctx().db, *view_, *ctx().state, mode_ == Mode::Adding ? row_ : -1);
    if (!o.ok()) {
        ctx().interaction->tell(caption(), o.message, ui::Icon::Stop);
        // The mode and the row are kept after a failure, so the user can correct the entry or
        // cancel it.
        return;
    }
    qint64 land = editedId;
    if (mode_ == Mode::Adding)
        for (qint64 id : ids())
            if (!before.contains(id)) land = id;
    backToList(land);
}

void FeesScreen::cancel()
{
    if (mode_ == Mode::Rest) return;
    const int r = boundRow();
    qint64 land = 0;
    if (mode_ == Mode::Adding) {
        // An added row is simply taken out of the view again. `land` stays 0, so the list
        // refreshes without looking for a row.
        if (r >= 0) view_->remove(r);
    } else if (r >= 0) {
        // The row goes back to what is stored; other rows keep their pending changes.
        land = view_->row(r).id();
        if (auto stored = data::Table(*ctx().db, tbl::rodeofee).byId(land)) view_->setRecord(r, *stored);
    }
    backToList(land);
}

void FeesScreen::backToList(qint64 landOnId)
{
    // Back at rest before the refresh, so that row moves and the showRow below follow the fee list
    // again. The refresh comes before showRow, which reads the list's current row.
    row_ = -1;
    setMode(Mode::Rest);
    if (landOnId)
        feeGrid_->refreshAt(landOnId);
    else
        feeGrid_->refresh();
    showRow();
    feeGrid_->setFocus(Qt::OtherFocusReason);
}

void FeesScreen::remove()
{
    const int r = feeGrid_->currentRow();
    if (r < 0) return;
    // No is the preset answer, and anything other than Yes leaves the row alone.
    if (ctx().interaction->ask(QStringLiteral("Warning...."), deleteQuestion(), ui::Icon::Stop, ui::Button::No) !=
        ui::Button::Yes)
        return;
    view_->remove(r);
    // Commits at once, with -1 because no row is being added.
    const data::Outcome o = saveFeeRows(*ctx().db, *view_, *ctx().state, -1);
    if (!o.ok()) ctx().interaction->tell(caption(), o.message, ui::Icon::Stop);
    feeGrid_->refresh();
    showRow();
    feeGrid_->setFocus(Qt::OtherFocusReason);
}

bool FeesScreen::commitPending()
{
    if (!view_->isDirty()) return true;
    // Clears an older error first, so the message read below belongs to this commit.
    ctx().db->clearError();
    if (view_->commit()) return true;
    const QString why = ctx().db->lastError().userMessage();
    ctx().interaction->tell(caption(), why, ui::Icon::Stop);
    return false;
}

void FeesScreen::exit()
{
    // Changes typed at rest are kept, not dropped.
    commitPending();
    closeScreen();
}

}  // namespace rodeos
