/*
 * Lists the positions in a grid editor, sorted by their text, and keeps certain titles from being
 * deleted. The editor settings carry no delete question, so mayDelete() is where this screen can
 * stop a deletion. It asks isProtectedPosition(), which judges by the start of the text.
 */
#include "settings/screens/positionsscreen.h"

#include <QHeaderView>

#include "data/names.h"
#include "ui/maskededit.h"

namespace settings {

const QString PositionsScreen::kRefusal = QStringLiteral("THIS TITLE CANNOT BE DELETED...");

bool isProtectedPosition(const QString& position)
{
    // The comparison is case-sensitive and looks at the beginning. "PRESIDENT ELECT" is protected,
    // while "VICE PRESIDENT" and "President" are not.
    const QString p = position.trimmed();
    for (const char* kept : {"PRESIDENT", "SECRETARY", "NATIONAL DIRECTOR"})
        if (p.startsWith(QLatin1String(kept))) return true;
    return false;
}

namespace {

ui::GridEditor::Settings positionSettings()
{
    ui::GridEditor::Settings s;
    s.clearModeAfterEntry = true;
    s.afterSave = s.afterCancel = s.afterDelete = ui::GridEditor::Landing::FirstRow;
    return s;  // no delete question: positions go at once
}

QList<ui::ColumnSpec> positionColumns()
{
    ui::ColumnSpec c;
    c.caption = QStringLiteral("Title");
    c.field = fields::titles::position;
    c.width = 330;
    c.ingrid = true;
    return {c};
}

}  // namespace

PositionsScreen::PositionsScreen(const ui::AppContext& ctx, QWidget* parent)
    : GridEditor(ctx, QStringLiteral("sttitle"), QStringLiteral("Positions"),
                 std::make_unique<ui::TableSource>(*ctx.db, tbl::titles, QStringLiteral("position")), positionColumns(),
                 positionSettings(), parent)
{
    grid()->horizontalHeader()->setStretchLastSection(true);  // the one column fills the list
    title_ = new ui::MaskedEdit(QString(35, QLatin1Char('!')), this);
    title_->setObjectName(fields::titles::position);
    title_->setFocusPolicy(Qt::ClickFocus);  // outside the Tab order; Add and Edit put the cursor there
    title_->setMinimumWidth(300);
    addEntryField(QStringLiteral("TITLE"), title_);
    // The mask is taken from the widget, so the binding and the entry field cannot differ.
    bindEntry({ui::BoundField(fields::titles::position).masked(title_->mask())});
}

bool PositionsScreen::mayDelete(const data::Record& row)
{
    if (!isProtectedPosition(row.text(fields::titles::position))) return true;
    // The notice needs an interaction object, but the refusal does not: a protected position is
    // kept either way.
    if (ctx().interaction) ctx().interaction->timed(kRefusal, 2, true);
    return false;
}

}  // namespace settings
