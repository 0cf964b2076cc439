/*
 * Builds a grid editor for a table with one text per row, driven by a Kind that names the table,
 * field, captions, mask and help topic. Two factory functions supply the kinds for classifications
 * and performance names. The constructor turns a Kind into the row source, the single column and
 * the editor settings, then adds one entry field bound to the same column.
 */
#include "settings/screens/onetextlistscreen.h"

#include <QHeaderView>

#include "data/names.h"
#include "ui/maskededit.h"

namespace settings {

OneTextListScreen::Kind OneTextListScreen::classifications()
{
    Kind k;
    k.screen = QStringLiteral("clss1");
    k.caption = QStringLiteral("Classifications");
    k.table = tbl::ridclass;  // in the order the rows were added
    k.header = QStringLiteral("Contestant Classification");
    k.field = fields::ridclass::ridclss;
    k.label = QStringLiteral("Contestant Classification");
    // Twenty mask characters limit the entry to 20 places, so width stays 0 and is not used.
    k.mask = QString(20, QLatin1Char('!'));
    k.question = QStringLiteral("Are you sure you want to DELETE this CLASS entry?");
    k.helpId = QStringLiteral("classifications");
    return k;
}

OneTextListScreen::Kind OneTextListScreen::performanceNames()
{
    Kind k;
    k.screen = QStringLiteral("pnames");
    k.caption = QStringLiteral("Performances");
    k.table = tbl::pnames;
    // Rows are sorted by the name itself, unlike the classifications, which set no order.
    k.order = QStringLiteral("perfn");
    k.header = QStringLiteral("Performance Names");
    k.field = fields::pnames::perfn;
    k.label = QStringLiteral("Performance Name");
    // This kind has no mask, so the constructor takes the length of the entry field from here.
    k.width = 30;
    k.question = QStringLiteral("Are you sure you want to DELETE this PERFORMANCE entry?");
    k.helpId = QStringLiteral("classifications");  // the two screens share their help topic
    k.focusField = false;
    return k;
}

namespace {

ui::GridEditor::Settings listSettings(const QString& question, bool focusField)
{
    ui::GridEditor::Settings s;
    // The question is optional and must be given a value before its text can be set on the next
    // line.
    s.deleteQuestion = ui::GridEditor::DeleteQuestion{};
    s.deleteQuestion->text = question;
    s.focusFirstField = focusField;
    // The grid follows the saved row, which in a sorted list may stand anywhere.
    s.afterSave = ui::GridEditor::Landing::SavedRow;
    s.afterCancel = ui::GridEditor::Landing::SameRow;
    s.afterDelete = ui::GridEditor::Landing::SameRow;
    return s;
}

QList<ui::ColumnSpec> oneColumn(const OneTextListScreen::Kind& k)
{
    ui::ColumnSpec c;
    c.caption = k.header;
    c.field = k.field;
    c.width = 320;
    return {c};
}

}  // namespace

// The base class arguments read the parameter kind, not kind_, because members are initialised
// after the base class.
OneTextListScreen::OneTextListScreen(const ui::AppContext& ctx, const Kind& kind, QWidget* parent)
    : GridEditor(ctx, kind.screen, kind.caption, std::make_unique<ui::TableSource>(*ctx.db, kind.table, kind.order),
                 oneColumn(kind), listSettings(kind.question, kind.focusField), parent),
      kind_(kind)
{
    setHelpId(kind.helpId, ui::HelpPolicy::OnActivate);
    setClosesAllTablesOnExit(true);
    grid()->horizontalHeader()->setStretchLastSection(true);  // the one column fills the list
    edit_ = new ui::MaskedEdit(kind.mask, this);
    // With a mask the length follows from the mask, so the width applies to mask-less kinds alone.
    if (kind.mask.isEmpty()) edit_->setWidth(kind.width);
    edit_->setObjectName(kind.field);
    edit_->setMinimumWidth(300);
    addEntryField(kind.label, edit_);
    bindEntry({ui::BoundField(kind.field).masked(kind.mask)});
}

}  // namespace settings
