/*
 * Sets up a grid editor over the sale items table, with entry fields for a description and a
 * minimum amount. Free functions build the settings and columns, because the base constructor
 * needs them before this object's own members exist. The constructor then adds the entry widgets
 * and binds them to table fields.
 */
#include "settings/screens/salesitemsscreen.h"

#include <QHeaderView>

#include "data/appvars.h"
#include "data/names.h"
#include "ui/maskededit.h"

namespace settings {

namespace {

ui::GridEditor::Settings salesSettings()
{
    ui::GridEditor::Settings s;
    s.deleteQuestion = ui::GridEditor::DeleteQuestion{};
    s.deleteQuestion->title = QStringLiteral("Warning");
    s.deleteQuestion->text = QStringLiteral("Are you sure you want to DELETE this Sale Item?");
    s.deleteQuestion->defaultButton = ui::Button::Yes;
    s.answerVariable = vars::ans;
    s.afterSave = ui::GridEditor::Landing::SavedRow;
    s.afterCancel = ui::GridEditor::Landing::SameRow;
    // The deleted row is gone, so there is no row of its own to come back to as there is after a
    // save or a cancel.
    s.afterDelete = ui::GridEditor::Landing::FirstRow;
    return s;
}

QList<ui::ColumnSpec> salesColumns()
{
    ui::ColumnSpec desc;
    desc.caption = QStringLiteral("Description of Sale");
    desc.field = fields::saleitems::saledesc;
    desc.width = 400;
    ui::ColumnSpec min;
    min.caption = QStringLiteral("$ Minimum");
    min.field = fields::saleitems::mindoll;
    min.width = 100;
    min.show = ui::ColumnSpec::Show::Money;
    return {desc, min};
}

}  // namespace

SalesItemsScreen::SalesItemsScreen(const ui::AppContext& ctx, QWidget* parent)
    : GridEditor(ctx, QStringLiteral("sales1"), QStringLiteral("Sales Items"),
                 std::make_unique<ui::TableSource>(*ctx.db, tbl::saleitems), salesColumns(), salesSettings(), parent)
{
    setHelpId(QStringLiteral("sales"), ui::HelpPolicy::OnActivate);
    setClosesAllTablesOnExit(true);
    ui::WindowLook look;
    look.closeButton = look.minimiseButton = look.maximiseButton = true;
    setWindowLook(look);
    grid()->horizontalHeader()->setStretchLastSection(true);

    desc_ = new ui::MaskedEdit(this);
    desc_->setWidth(50);
    desc_->setObjectName(fields::saleitems::saledesc);
    desc_->setMinimumWidth(380);
    addEntryField(QStringLiteral("Description of Sale"), desc_);
    minimum_ = new ui::MoneyEdit(QStringLiteral("9,999.99"), this);
    minimum_->setObjectName(fields::saleitems::mindoll);
    minimum_->setMaximumWidth(100);
    addEntryField(QStringLiteral("$ Minimum"), minimum_);
    // The same field constants name the widgets and the bindings, so change them together. The
    // amount's binding takes its mask from the widget, which keeps the number format in one place.
    bindEntry({ui::BoundField(fields::saleitems::saledesc),
               ui::BoundField(fields::saleitems::mindoll).masked(minimum_->mask())});
}

void SalesItemsScreen::closing()
{
    // The base class finishes its own closing before the tables are closed.
    GridEditor::closing();
    // Closed from its title bar too, it closes every table as "Exit" does.
    closeAllTables();
}

}  // namespace settings
