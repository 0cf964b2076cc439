/*
 * Edits the maximum points for the finals, one settings field per amount, and writes an amount
 * when the cursor leaves it. The constructor reads the settings record once and remembers each
 * value in shown_. leave() then passes the remembered and the typed value to leaveFinalsAmount(),
 * and its outcome decides whether the new value is adopted, taken back or left standing. The total
 * box is read-only and shows what was stored or what the last accepted leave returned.
 */
#include "settings/screens/finalspoints.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "data/database.h"
#include "data/names.h"
#include "data/settings.h"
#include "settings/fieldrules.h"
#include "ui/formbinder.h"
#include "ui/interaction.h"
#include "ui/maskededit.h"
#include "ui/picbuttons.h"

namespace settings {

namespace {

QString captionOf(const QString& field)
{
    static const QHash<QString, QString> captions{
        {"fspts", "Max Points Before Finals"}, {"f1go", "Max Points 1st Go"},  {"f2go", "Max Points 2nd Go"},
        {"fsgo", "Max Points Final Go"},       {"fago", "Max Points Average"}, {"fbpts", "Bonus Points"},
    };
    // A field without an entry in the table is labelled with its own name.
    return captions.value(field, field);
}

}  // namespace

FinalsPoints::FinalsPoints(const ui::AppContext& ctx, QWidget* parent)
    : ui::Screen(ctx, QStringLiteral("fpoints"), parent)
{
    setWindowTitle(caption());
    // No topic of its own: F1 shows the settings editor's.
    setHelpId({}, ui::HelpPolicy::None);

    const std::optional<data::Record> row = data::Settings(*ctx.db).read();
    auto* lay = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    lay->addLayout(form);
    for (const QString& f : finalsFields()) {
        auto* e = new ui::MoneyEdit(QStringLiteral("999.99"));
        e->setObjectName(f);
        e->setSelectOnEntry(true);
        // Without a settings record the amounts start at zero with two decimals.
        const data::Fixed v = row ? row->fixed(f) : data::Fixed(0, 2);
        e->setValue(v);
        shown_.insert(f, v);
        edits_.insert(f, e);
        // f is captured by value because the loop variable is gone by the time the signal fires.
        connect(e, &ui::MoneyEdit::left, this, [this, f] { leave(f); });
        form->addRow(captionOf(f), e);
    }
    total_ = new QLineEdit;
    total_->setObjectName(fields::sysinfo::ftpts);
    ui::markReadOnly(total_);
    total_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The stored total is shown as it is; it is not added up from the amounts until one of them is
    // left.
    total_->setText((row ? row->fixed(fields::sysinfo::ftpts) : data::Fixed(0, 2)).toString());
    form->addRow(kFinalsTotalCaption, total_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* exit = new ui::SmButt(QStringLiteral("Exit"), true, this);
    exit->setObjectName(QStringLiteral("Exit"));
    exit->setFixedSize(120, 40);
    connect(exit, &ui::SmButt::clicked, this, [this] { closeScreen(); });
    buttons->addWidget(exit);
    buttons->addStretch(1);
    lay->addLayout(buttons);
}

void FinalsPoints::leave(const QString& field)
{
    ui::MoneyEdit* e = edits_.value(field);
    const FinalsLeave r = leaveFinalsAmount(*ctx().db, field, shown_.value(field), e->value());
    switch (r.amount.outcome) {
        case LeaveOutcome::Unchanged:
        case LeaveOutcome::Written:
            // The accepted value becomes the "before" side of the next leave.
            shown_.insert(field, e->value().rounded(2));
            total_->setText(r.total.toString());
            break;
        case LeaveOutcome::Refused:
            ctx().interaction->timed(r.amount.message, 2, true);
            // The box goes back to the last accepted value, and shown_ needs no change.
            e->setValue(shown_.value(field));
            break;
        case LeaveOutcome::Failed:
            // The typed value stays in the box while shown_ keeps the old one. Leaving the field
            // again therefore presents the same difference and tries once more.
            ctx().interaction->tell(caption(), r.amount.message, ui::Icon::Stop);
            break;
    }
}

}  // namespace settings
