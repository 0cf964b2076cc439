/*
 * Builds a radio button for each caption and numbers it by its position in an exclusive button
 * group, so the group's checked id is the choice itself and -1 means none.
 */
#include "ui/optiongroup.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QRadioButton>

namespace ui {

OptionGroup::OptionGroup(const QStringList& captions, Qt::Orientation o, QWidget* parent)
    : QWidget(parent), group_(new QButtonGroup(this))
{
    auto* layout = new QBoxLayout(o == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    layout->setContentsMargins(0, 0, 0, 0);
    group_->setExclusive(true);
    for (int i = 0; i < captions.size(); ++i) {
        auto* b = new QRadioButton(captions[i], this);
        group_->addButton(b, i);
        layout->addWidget(b);
        options_ << b;
    }
    // idClicked comes from a click, not from setChecked(), so setChoice() changes the choice
    // without emitting chosen().
    connect(group_, &QButtonGroup::idClicked, this, &OptionGroup::chosen);
}

int OptionGroup::choice() const
{
    return group_->checkedId();
}

void OptionGroup::setChoice(int i)
{
    if (i >= 0 && i < count()) {
        options_[i]->setChecked(true);
        return;
    }
    // An exclusive group never lets its last option go by itself.
    group_->setExclusive(false);
    for (auto* b : options_) b->setChecked(false);
    group_->setExclusive(true);
}

}  // namespace ui
