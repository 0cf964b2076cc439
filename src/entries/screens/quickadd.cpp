/*
 * Collects a new member's name, class, sex and flags, saves them through quickAddMember and hands
 * the result back through the shared draft. On success the draft's copy takes the class and the
 * member flag, and addedMember takes the new number, which the entry screen uses to move its
 * member list. A refused save keeps the screen open, and Cancel leaves the draft as it was.
 */
#include "entries/screens/quickadd.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "data/appstate.h"
#include "data/names.h"
#include "data/table.h"
#include "entries/quickadd.h"
#include "ui/action.h"
#include "ui/buttons.h"
#include "ui/interaction.h"
#include "ui/maskededit.h"
#include "ui/optiongroup.h"
#include "ui/picbuttons.h"

namespace entries {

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
    // The blank first item is what the box starts on, so the class is saved as empty text unless
    // one is chosen.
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
    // Inside this lambda the plain names ctx and save would mean the constructor's parameter and
    // the local button, so both methods are reached through this.
    connect(save, &ui::SmButt::clicked, this,
            [this] { ui::guard(this->ctx(), windowTitle(), [this] { this->save(); }); });
    ui::SmButt* cancel = ui::makeButton(QStringLiteral("Cancel"), this);
    connect(cancel, &ui::SmButt::clicked, this, [this] { closeScreen(); });
    bar->addWidget(save);
    bar->addWidget(cancel);
    layout->addLayout(bar);
}

void QuickAdd::activated()
{
    // An activation clears the choice, so neither sex is preselected.
    sex_->setChoice(-1);
}

void QuickAdd::save()
{
    QuickMember m;
    m.fname = first_->value();
    m.lname = last_->value();
    // Choice 0 gives M and 1 gives F; the cleared choice of -1 gives empty text.
    m.morf = sex_->choice() == 0 ? QStringLiteral("M") : sex_->choice() == 1 ? QStringLiteral("F") : QString();
    m.clss = classes_->currentText();
    m.member = member_->isChecked();
    m.rookie = rookie_->isChecked();
    const QuickAddResult r = quickAddMember(*ctx().db, m);
    ui::present(*ctx().interaction, r.outcome);
    // What was typed stays in the boxes. The cursor goes to the first name if that is blank,
    // otherwise to the last name, whatever the reason for the refusal.
    if (!r.outcome.ok()) {
        (m.fname.trimmed().isEmpty() ? first_ : last_)->setFocus();
        return;
    }
    data::Record& copy = draft_->copy.record();
    copy.setText(fields::scores::clss, m.clss);
    copy.setLogical(fields::scores::member, m.member);
    // The entry screen reads this as soon as its openChild call returns, taking 0 as nobody added,
    // so it must be set before closing.
    draft_->addedMember = r.ridnum;
    closeScreen();
}

}  // namespace entries
