/*
 * Shows one member's stored notes read-only, looking the member up by the draft's notesOf number
 * while the window is being built.
 */
#include "entries/screens/membernotes.h"

#include <QTextEdit>
#include <QVBoxLayout>

#include "data/appstate.h"
#include "data/names.h"
#include "data/table.h"
#include "entries/draft.h"
#include "ui/buttons.h"
#include "ui/picbuttons.h"

namespace entries {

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
    const DraftPtr d = draftIn(*ctx.state);
    // ScoresEntry::notes sets notesOf just before opening this screen, with 0 for no member.
    // Without a draft, a number or a matching rider row the box stays empty and the window still
    // opens.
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
