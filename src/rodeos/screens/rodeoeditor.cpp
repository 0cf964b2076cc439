/*
 * Runs the rodeo editor as one screen copy of the rodeo shared by four tab pages, with shared
 * table holds around it. The constructor builds views, pages and buttons; aboutToRun() takes the
 * holds, opens the views and loads or starts the rodeo, and activated() renews the holds and
 * rereads a stored rodeo whenever the screen comes back. Pages work on the copy in st_ directly
 * and report changes through copyChanged(), which makes the others show it again. The user leaves
 * through save(), remove() or cancel(), and closing() lets the holds go.
 */
#include "rodeos/screens/rodeoeditor.h"

#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/names.h"
#include "data/tableuse.h"
#include "data/view.h"
#include "rodeos/editor.h"
#include "rodeos/screens/financialspage.h"
#include "rodeos/screens/generalpage.h"
#include "rodeos/screens/payoutpage.h"
#include "rodeos/screens/performancespage.h"
#include "ui/interaction.h"
#include "ui/picbuttons.h"

namespace rodeos {

namespace {

// The tables the editor reads through its views and lists.
const QStringList& editorTables()
{
    // holdTables() takes one shared hold for each name here, so a table that a new view reads
    // belongs in this list too.
    static const QStringList t{tbl::rstats, tbl::roditems, tbl::rodsess, tbl::rodeofee, tbl::pnames, tbl::events};
    return t;
}

}  // namespace

QStringList RodeoEditor::pageCaptions()
{
    // The order must match pages_ in the constructor, which pairs captions and pages by index.
    return {QStringLiteral("General Rodeo Information"), QStringLiteral("Payout Breakdown"),
            QStringLiteral("Financials"), QStringLiteral("Performances")};
}

// The copy is a blank rodeo until aboutToRun() fills it; Change is passed as the fallback mode for
// add_upd.
RodeoEditor::RodeoEditor(const ui::AppContext& ctx, QWidget* parent)
    : ui::Screen(ctx, QStringLiteral("rodeo4"), parent),
      mode_(data::editModeFrom(ctx.state->str(vars::add_upd), data::EditMode::Change))
{
    setWindowTitle(caption());
    setHelpId(QStringLiteral("rodeo3-1"), ui::HelpPolicy::None);  // stored by activated() and the pages

    st_.mode = mode_;
    st_.copy = blankRodeo();
    rstatview_ = std::make_unique<data::View>(*ctx.db, QStringLiteral("rstatview"));
    perfview1_ = std::make_unique<data::View>(*ctx.db, QStringLiteral("perfview1"));
    rodfeeview_ = std::make_unique<data::View>(*ctx.db, QStringLiteral("rodfeeview"));
    // The pages take st_ by reference, so these pointers are set before the pages are built. The
    // unique_ptr members own the views and are destroyed before the QWidget base deletes the
    // pages, so a page's destructor must not use them.
    st_.rstatview = rstatview_.get();
    st_.perfview1 = perfview1_.get();
    st_.rodfeeview = rodfeeview_.get();

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("pages"));
    general_ = new GeneralPage(ctx, st_, tabs_);
    auto* payout = new PayoutPage(ctx, st_, tabs_);
    financials_ = new FinancialsPage(ctx, st_, tabs_);
    performances_ = new PerformancesPage(ctx, st_, tabs_);
    pages_ = {general_, payout, financials_, performances_};
    const QStringList captions = pageCaptions();
    for (int i = 0; i < pages_.size(); ++i) {
        tabs_->addTab(pages_[i], captions[i]);
        RodeoPage* p = pages_[i];
        connect(p, &RodeoPage::copyChanged, this, [this, p] { copyChangedBy(p); });
    }
    v->addWidget(tabs_, 1);

    formButtons_ = new QWidget(this);
    formButtons_->setObjectName(QStringLiteral("formButtons"));
    auto* row = new QHBoxLayout(formButtons_);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    const QList<std::pair<QString, void (RodeoEditor::*)()>> buttons{
        {QStringLiteral("Save"), &RodeoEditor::save},
        {QStringLiteral("Delete"), &RodeoEditor::remove},
        {QStringLiteral("Fees/Payout"), &RodeoEditor::feesPayout},
        {QStringLiteral("Cancel"), &RodeoEditor::cancel},
    };
    for (const auto& [text, action] : buttons) {
        auto* b = new ui::SmButt(text, false, formButtons_);
        // pageChanged() finds the rodeo's "Delete" by this object name, so changing that caption
        // alone would stop the button from being hidden.
        b->setObjectName(text);
        b->setFixedSize(130, 40);
        // The buttons keep their places while one of them is hidden.
        QSizePolicy keep = b->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        b->setSizePolicy(keep);
        connect(b, &ui::SmButt::clicked, this, action);
        row->addWidget(b);
    }
    row->addStretch(1);
    v->addWidget(formButtons_);

    // Connected after the tabs are added, because QTabWidget emits currentChanged for the first
    // one, when formButtons_ is still null. The first page's help id is therefore stored by
    // activated().
    connect(tabs_, &QTabWidget::currentChanged, this, &RodeoEditor::pageChanged);
    connect(general_, &GeneralPage::helpRequested, this, [this] { openChild(QStringLiteral("hlp1")); });
    connect(general_, &GeneralPage::datesApplied, this, [this] { performances_->refreshList(); });
    resize(980, 640);
}

RodeoEditor::~RodeoEditor()
{
    releaseTables();
}

// A refusal, from a table hold or from beginAdd(), ends the start: the message is shown, the holds
// are released, the screen closes and the base class's aboutToRun() is not called.
void RodeoEditor::aboutToRun()
{
    data::AppState& state = *ctx().state;
    QString refusal;
    holdTables(&refusal);
    if (refusal.isEmpty()) {
        rstatview_->open(state);
        perfview1_->open(state);
        rodfeeview_->open(state);
        // beginAdd() supplies both the copy and its number. In the other modes the record is
        // looked up by xrodeo, and the blank copy stays when none is found.
        if (mode_ == data::EditMode::Add) {
            const NewRodeo n = beginAdd(*ctx().db);
            if (n.outcome.ok()) {
                st_.copy = n.copy;
                state.set(vars::xrodnum, n.rodnum);  // xrodeo stays as the list set it (0)
            } else {
                refusal = n.outcome.message;
            }
        } else if (auto r = storedRodeo(*ctx().db, state.integer(vars::xrodeo))) {
            st_.copy = *r;
        }
    }
    if (!refusal.isEmpty()) {
        tellFailure(refusal);
        releaseTables();
        closeScreen();
        return;
    }
    // The views take xrodnum as the new number left it.
    rstatview_->requery(state);
    perfview1_->requery(state);
    rodfeeview_->requery(state);
    financials_->open();
    // The stats rows are handed over after the requery, because open() ran before an add stored
    // its new xrodnum.
    general_->setStatsRows(rstatview_->records());
    performances_->refreshList();
    ui::Screen::aboutToRun();
}

// In change and delete mode the stored record replaces the copy, so edits not yet saved do not
// survive a visit to a child screen. An add has no stored record and keeps its copy.
void RodeoEditor::activated()
{
    // A close-all may have ended the holds meanwhile. A refusal at this point does not close the
    // screen.
    holdTables();
    if (mode_ != data::EditMode::Add)
        if (auto r = storedRodeo(*ctx().db, st_.copy.integer(fields::rodeo::rodnum))) st_.copy = *r;
    storeHelpId(QStringLiteral("rodeo3-1"));
    // The general page goes last: it takes the focus.
    for (RodeoPage* p : pages_)
        if (p != general_) p->activated();
    general_->activated();
}

void RodeoEditor::closing()
{
    releaseTables();
}

// Brings held_ up to one shared hold per table and can be called repeatedly. After a failure it
// still tries the remaining tables, and refusal receives only the first message. Without a
// TableUse there is nothing to hold and the result is true.
bool RodeoEditor::holdTables(QString* refusal)
{
    data::TableUse* use = ctx().tables;
    if (!use) return true;
    bool ok = true;
    for (const QString& t : editorTables()) {
        auto it = held_.find(t);
        if (it != held_.end()) {
            if (use->holdsShared(t)) continue;
            it->second.keep();  // closed meanwhile by a close-all
            held_.erase(it);
        }
        // A table that can be read without a hold does not count as a failure but gets no entry in
        // held_, so the next call tries it again.
        data::TableHold hold(*use, t, data::TableHold::Mode::Shared);
        if (hold) {
            held_.emplace(t, std::move(hold));
        } else if (!hold.readsWithoutHold()) {
            if (ok && refusal) *refusal = hold.refusalMessage();
            ok = false;
        }
    }
    return ok;
}

// Clearing an empty map does nothing, so closing(), the destructor and a refused start may all
// call this, in any order.
void RodeoEditor::releaseTables()
{
    held_.clear();
}

void RodeoEditor::pageChanged(int index)
{
    // QTabWidget reports -1 when no tab is current; value() turns that into null.
    RodeoPage* p = pages_.value(index);
    if (!p) return;
    if (!p->helpId().isEmpty()) storeHelpId(p->helpId());
    if (!p->keepsFormButtons()) formButtons_->setVisible(p->showsFormButtons());
    // A click meant for the page's own "Delete" must never reach the rodeo's.
    if (QWidget* del = formButtons_->findChild<QWidget*>(QStringLiteral("Delete"))) del->setVisible(!p->hasOwnDelete());
    // This comes last, so the page finds the help id and the buttons already set.
    p->shown();
}

// The page that made the change is left out. A showCopy() must not emit copyChanged(): two pages
// doing so would call each other without end.
void RodeoEditor::copyChangedBy(RodeoPage* page)
{
    for (RodeoPage* p : pages_)
        if (p != page) p->showCopy();
}

void RodeoEditor::tellFailure(const QString& message)
{
    ctx().interaction->tell(caption(), message, ui::Icon::Stop);
}

void RodeoEditor::save()
{
    // The flush has to come first: saveRodeo() takes payplace from the copy, and the payout page
    // puts its spinner value there in flush().
    for (RodeoPage* p : pages_) p->flush();
    const data::Outcome o =
        saveRodeo(*ctx().db, mode_, st_.copy, static_cast<int>(st_.copy.integer(fields::rodeo::payplace)),
                  financials_->itemsOfThisAdd());
    if (!o.ok()) {
        // A missing name, recognised by its message text, gives up the save and closes the editor
        // after a key press. Any other failure leaves the editor open, so the user can correct the
        // entry and save again.
        if (o.message != kNoNameMessage) {
            tellFailure(o.message);
            return;
        }
        ctx().interaction->untilKey(o.message, o.bell);
        closeScreen();
        return;
    }
    if (!o.message.isEmpty()) ctx().interaction->timed(o.message, o.seconds, o.bell);
    closeScreen();
}

void RodeoEditor::remove()
{
    // A rodeo being added is not stored yet: "Delete" leaves like "Cancel".
    if (mode_ == data::EditMode::Add) {
        cancel();
        return;
    }
    ui::Interaction& in = *ctx().interaction;
    if (in.ask(kDeleteTitle, kDeleteQuestion, ui::Icon::Stop, ui::Button::No) == ui::Button::Yes) {
        // The rodeo is found by xrodeo, as in aboutToRun(). On failure the editor stays open and
        // keeps its holds.
        const data::Outcome o = deleteRodeo(*ctx().db, *ctx().tables, ctx().state->integer(vars::xrodeo));
        if (!o.ok()) {
            tellFailure(o.message);
            return;
        }
        ctx().tables->closeAll();
        for (auto& h : held_) h.second.keep();  // closed with the rest
        held_.clear();
    }
    in.timed(kDeleteDone, 2, true);
    closeScreen();
}

void RodeoEditor::feesPayout()
{
    // Both variables are set before the child opens. When it closes, activated() reloads the copy
    // of a stored rodeo.
    ctx().state->set(vars::xrodnum, st_.copy.integer(fields::rodeo::rodnum));
    // A rodeo being added has no stored association fee yet: the fee screen takes this one.
    ctx().state->set(vars::xassocfee, QVariant::fromValue(st_.copy.fixed(fields::rodeo::assocfee)));
    openChild(QStringLiteral("fees"));
}

// Resets add_upd to a blank and xrodeo to 0, so no mode or chosen rodeo is left behind, and does
// not save the copy. remove() takes the same exit for an add.
void RodeoEditor::cancel()
{
    ctx().state->set(vars::add_upd, QStringLiteral(" "));
    ctx().state->set(vars::xrodeo, 0);
    closeScreen();
}

}  // namespace rodeos
