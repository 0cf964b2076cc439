#include "entries/screens/stockcopy.h"

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/names.h"
#include "data/table.h"
#include "entries/stock.h"
#include "ui/action.h"
#include "ui/buttons.h"
#include "ui/interaction.h"
#include "ui/picbuttons.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace entries {

StockCopy::StockCopy(const ui::AppContext& ctx, QWidget* parent) : ui::Screen(ctx, QStringLiteral("stcopy"), parent)
{
    setWindowTitle(QStringLiteral("Rodeo Entries to Another Rodeo"));
    setHelpId(QStringLiteral("notfound"), ui::HelpPolicy::OnActivate);
    auto* outer = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    outer->addLayout(g);
    source_ = new QLineEdit(this);
    source_->setObjectName(QStringLiteral("xrname"));
    target_ = new QLineEdit(this);
    target_->setObjectName(QStringLiteral("target"));
    for (QLineEdit* e : {source_, target_}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    targets_ = new ui::RodeoPicker(QStringLiteral("targets"), this);
    g->addWidget(new QLabel(QStringLiteral("Copy Stock FROM Rodeo:"), this), 0, 0);
    g->addWidget(source_, 0, 1);
    auto* pick = new QLabel(QStringLiteral("Pick the TO Rodeo:"), this);
    pick->setBuddy(targets_);
    g->addWidget(pick, 1, 0);
    g->addWidget(targets_, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Copy Stock TO Rodeo:"), this), 2, 0);
    g->addWidget(target_, 2, 1);
    auto* row = new QHBoxLayout;
    outer->addLayout(row);
    row->addStretch(1);
    auto* copyButton = ui::makeButton(QStringLiteral("Copy"), this);
    auto* cancelButton = ui::makeButton(QStringLiteral("Cancel"), this);
    row->addWidget(copyButton);
    row->addWidget(cancelButton);
    row->addStretch(1);
    connect(targets_, &QComboBox::activated, this, &StockCopy::pick);
    connect(copyButton, &ui::SmButt::clicked, this, [this] { ui::guard(this->ctx(), windowTitle(), [this] { copy(); }); });
    connect(cancelButton, &ui::SmButt::clicked, this, [this] { closeScreen(); });
    resize(480, 180);
}

void StockCopy::aboutToRun()
{
    ctx().db->clearError();
    rodeos_ = data::Table(*ctx().db, tbl::tmprodeo).select({}, {}, QStringLiteral("id"));
    targets_->setRodeos(rodeos_);
    picked_.reset();
    target_->clear();
    source_->setText(ctx().state->str(vars::xrname));
    ui::Screen::aboutToRun();
}

void StockCopy::pick(int index)
{
    if (index < 0 || index >= rodeos_.size()) return;
    if (targets_->currentIndex() != index) targets_->setCurrentIndex(index);
    picked_ = rodeos_[index];
    target_->setText(picked_->text(fields::tmprodeo::rname));
    ctx().state->set(vars::xrodnum, picked_->integer(fields::tmprodeo::rodnum));
}

void StockCopy::copy()
{
    std::optional<StockTarget> target;
    if (picked_) target = StockTarget{picked_->integer(fields::tmprodeo::rodnum), picked_->text(fields::tmprodeo::rname)};
    const data::Outcome o = copyStock(*ctx().db, ctx().state->integer(vars::xrodeo), target);
    ui::Interaction& ia = *ctx().interaction;
    if (!o.ok()) {
        // Refused or failed: nothing copied, another pick may follow.
        ui::present(ia, o);
        return;
    }
    ia.timed(QString(), 1);  // a pause before the closing message
    ui::present(ia, o);
    closeScreen();
}

}  // namespace entries
