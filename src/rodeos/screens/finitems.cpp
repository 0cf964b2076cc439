#include "rodeos/screens/finitems.h"

#include <QBoxLayout>
#include <QRadioButton>
#include <QStackedWidget>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/names.h"
#include "rodeos/screens/columns.h"
#include "ui/maskededit.h"
#include "ui/optiongroup.h"
#include "ui/picbuttons.h"

namespace rodeos {

namespace {

QList<ui::ColumnSpec> columns()
{
    using Show = ui::ColumnSpec::Show;
    return {
        column(QStringLiteral("Income / Expense"), fields::ritemlist::i_or_e, 120, Show::Auto),
        column(QStringLiteral("*Order"), fields::ritemlist::linenum, 70, Show::Number, QStringLiteral("linenum")),
        column(QStringLiteral("*Description"), fields::ritemlist::roddesc, 320, Show::Auto, QStringLiteral("roddesc")),
        column(QStringLiteral("$ Amount"), fields::ritemlist::amt, 100, Show::Money),
    };
}

ui::GridEditor::Settings templateSettings()
{
    ui::GridEditor::Settings s;
    s.modeVariable = vars::add_upd;
    ui::GridEditor::DeleteQuestion q;
    q.text = FinItems::deleteQuestion();
    s.deleteQuestion = q;
    return s;
}

}  // namespace

FinItems::FinItems(const ui::AppContext& ctx, QWidget* parent)
    : ui::GridEditor(ctx, QStringLiteral("finitems"), caption(),
                     std::make_unique<ui::TableSource>(*ctx.db, tbl::ritemlist), columns(), templateSettings(), parent)
{
    setHelpId(QStringLiteral("income"), ui::HelpPolicy::OnActivate);
    setClosesAllTablesOnExit(true);

    choice_ = new ui::OptionGroup({QStringLiteral("Income"), QStringLiteral("Expense")}, Qt::Vertical, entryPage());
    choice_->setObjectName(fields::ritemlist::i_or_e);
    choice_->setFocusProxy(choice_->option(0));
    linenum_ = new ui::MoneyEdit(QStringLiteral("99999"), entryPage());
    linenum_->setObjectName(fields::ritemlist::linenum);
    linenum_->setSelectOnEntry(true);
    linenum_->setMaximumWidth(90);
    desc_ = new ui::MaskedEdit(entryPage());
    desc_->setObjectName(fields::ritemlist::roddesc);
    desc_->setWidth(50);
    amt_ = new ui::MoneyEdit(QStringLiteral("999,999.99"), entryPage());
    amt_->setObjectName(fields::ritemlist::amt);
    amt_->setSelectOnEntry(true);
    amt_->setMaximumWidth(120);
    // The entry controls carry no captions of their own.
    addEntryField(QString(), choice_);
    addEntryField(QString(), linenum_);
    addEntryField(QString(), desc_);
    addEntryField(QString(), amt_);
    // The income/expense choice is kept by hand: onEdit shows it, storeEntry codes it.
    bindEntry({ui::BoundField(fields::ritemlist::linenum).masked(linenum_->mask()),
               ui::BoundField(fields::ritemlist::roddesc),
               ui::BoundField(fields::ritemlist::amt).masked(amt_->mask())});
    connect(choice_, &ui::OptionGroup::chosen, this, [this](int i) { this->ctx().state->set(vars::xchoice, i + 1); });

    // "Save" and "Cancel" of this screen are the small picture buttons; they
    // stand in the places of the pattern's own two, which stay hidden.
    for (ui::SmButt* plain : {saveButton(), cancelButton()}) {
        auto* pic = new ui::SmPicBtn(ctx.state, plain->parentWidget());
        pic->setObjectName(plain->buttCaption());
        pic->setCaption(plain->buttCaption());
        pic->setFixedSize(110, 40);
        connect(pic, &ui::SmPicBtn::clicked, plain, &ui::SmButt::clicked);
        // The layout hands back the replaced item, which is ours to delete.
        if (auto* row = qobject_cast<QBoxLayout*>(plain->parentWidget()->layout()))
            delete row->replaceWidget(plain, pic);
        plain->hide();
    }

    setChoice(0);
    resize(680, 420);
}

void FinItems::setChoice(int xchoice)
{
    ctx().state->set(vars::xchoice, xchoice);
    choice_->setChoice(xchoice - 1);
}

void FinItems::onEdit(const data::Record& current)
{
    setChoice(current.text(fields::ritemlist::i_or_e).trimmed() == QLatin1String("I") ? 1 : 2);
    ui::GridEditor::onEdit(current);
}

void FinItems::onDelete(const data::Record& current)
{
    // The buttons are out of reach while the question is open.
    buttonBars()->hide();
    ui::GridEditor::onDelete(current);
    buttonBars()->show();
}

void FinItems::storeEntry(data::Record& copy)
{
    // Neither option chosen counts as "Expense".
    ui::GridEditor::storeEntry(copy);
    copy.setText(fields::ritemlist::i_or_e, choice_->choice() == 0 ? QStringLiteral("I") : QStringLiteral("E"));
}

}  // namespace rodeos
