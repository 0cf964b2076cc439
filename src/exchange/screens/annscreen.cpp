/*
 * Edits a single announcement text held in the first `announce` row by id. aboutToRun() loads the
 * row into the box, and store() writes the box back each time it loses focus and again when Save
 * is clicked. Save and closing both close the tables.
 */
#include "exchange/screens/annscreen.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "data/names.h"
#include "data/table.h"
#include "data/tablehold.h"
#include "data/tableuse.h"
#include "ui/action.h"
#include "ui/buttons.h"
#include "ui/interaction.h"
#include "ui/picbuttons.h"

namespace exchange {

AnnScreen::AnnScreen(const ui::AppContext& ctx, QWidget* parent) : ui::Screen(ctx, QStringLiteral("ann"), parent)
{
    setWindowTitle(QStringLiteral("Announcements"));
    setHelpId(QString(), ui::HelpPolicy::None);
    auto* outer = new QVBoxLayout(this);
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("atext"));
    text_->installEventFilter(this);
    outer->addWidget(text_, 1);
    auto* row = new QHBoxLayout;
    outer->addLayout(row);
    row->addStretch(1);
    save_ = ui::makeButton(QStringLiteral("Save"), this);
    row->addWidget(save_);
    row->addStretch(1);
    connect(save_, &ui::SmButt::clicked, this, [this] { ui::guard(this->ctx(), windowTitle(), [this] { save(); }); });
    resize(520, 320);
}

void AnnScreen::aboutToRun()
{
    // A refused hold does not stop the screen: the text is still loaded, and the refusal is told
    // only after the base class has run.
    QString refusal;
    if (ctx().tables) {
        data::TableHold hold = data::TableHold::shared(*ctx().tables, {tbl::announce});
        if (hold.ok())
            hold.keep();
        else
            refusal = hold.refusalMessage();
    }
    ctx().db->clearError();
    const auto r = data::Table(*ctx().db, tbl::announce).first({}, {}, QStringLiteral("id"));
    text_->setPlainText(r ? r->text(fields::announce::atext) : QString());
    ui::Screen::aboutToRun();
    if (!refusal.isEmpty()) ctx().interaction->tell(windowTitle(), refusal, ui::Icon::Stop);
    text_->setFocus(Qt::OtherFocusReason);
}

bool AnnScreen::eventFilter(QObject* watched, QEvent* event)
{
    // The event still goes on to the base class, so storing never swallows the focus change.
    if (watched == text_ && event->type() == QEvent::FocusOut) ui::guard(ctx(), windowTitle(), [this] { store(); });
    return ui::Screen::eventFilter(watched, event);
}

void AnnScreen::store()
{
    data::Table t(*ctx().db, tbl::announce);
    // Cleared first, so an error presented below belongs to this call and not to earlier work.
    ctx().db->clearError();
    auto r = t.first({}, {}, QStringLiteral("id"));
    const QString text = text_->toPlainText();
    bool ok = false;
    if (r) {
        // Unchanged text ends here without a write, which makes Save's store() cheap when leaving
        // the box has already stored the text.
        if (r->text(fields::announce::atext) == text) return;
        r->setText(fields::announce::atext, text);
        ok = t.updateFields(r->id(), {QStringLiteral("atext")}, *r);
    } else {
        // With no row yet, the first store creates one, even for an empty box.
        data::Record n = t.blank();
        n.setText(fields::announce::atext, text);
        ok = t.insert(n);
    }
    if (!ok) ui::present(*ctx().interaction, data::Outcome::fromError(ctx().db->lastError()).inBox(windowTitle()));
}

void AnnScreen::save()
{
    store();
    if (ctx().tables) ctx().tables->closeAll();
    closeScreen();
}

void AnnScreen::closing()
{
    if (ctx().tables) ctx().tables->closeAll();
}

}  // namespace exchange
