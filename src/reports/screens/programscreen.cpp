/*
 * Builds the program-printing window on the draw-sheet base and turns its choices into one output
 * request. The constructor resets two shared state variables, refreshes the performance rows, lays
 * out the controls and then runs the rodeo handler once. When an output is asked for, build()
 * fills the rows first; a spreadsheet then gets a sheet name and field definition, while the
 * printer and the preview get headings, a layout and a filter for the chosen go-round.
 */
#include "reports/screens/programscreen.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QRadioButton>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/names.h"
#include "data/table.h"
#include "reports/screens/output.h"
#include "ui/listscreen.h"
#include "ui/look.h"
#include "ui/optiongroup.h"
#include "ui/picbuttons.h"
#include "ui/recordtablemodel.h"

namespace reports {

ProgramScreen::ProgramScreen(const ui::AppContext& ctx, QWidget* parent)
    : DrawSheetScreen(ctx, QStringLiteral("prgrpt1"), SheetKind::Program, parent)
{
    setWindowTitle(QStringLiteral("Print Rodeo Program"));
    ctx.state->set(vars::xchoice, 1);
    ctx.state->set(vars::xchoice1, QString());
    perfView_->requery(*ctx.state);

    addHeading(QStringLiteral("Performance"), QRect(300, 12, 250, 20));
    perfs_ = new ui::RecordGrid(ctx, *perfRows_,
                                {ui::ColumnSpec(QStringLiteral("Performance"), fields::rodsess::perfname, 220)}, this);
    perfs_->setObjectName(QStringLiteral("perfList"));
    perfs_->setGeometry(300, 34, 242, 200);
    perfs_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    back_ = new ui::OptionGroup({QStringLiteral("W/Back #"), QStringLiteral("WO/Back #")}, Qt::Vertical, this);
    back_->setObjectName(QStringLiteral("backNumbers"));
    back_->setChoice(0);
    back_->setGeometry(560, 34, 140, 60);
    go_->setChoice(0);
    go_->setGeometry(20, 246, 140, 80);
    outputs()->setGeometry(180, 270, 480, 40);
    setFixedSize(720, 330);

    connect(rodeos_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { rodeoChanged(); });
    rodeoChanged();
}

int ProgramScreen::chosenGo() const
{
    // Clamps the stored choice to 1 through 3, so 0 gives 1 and 4 gives 3.
    return qBound(1, static_cast<int>(ctx().state->integer(vars::xchoice)), 3);
}

std::optional<ReportScreen::Request> ProgramScreen::request(Output which)
{
    Request r;
    // A false result ends the request here, so nothing is printed, previewed or exported.
    if (!build(r.report.rows)) return std::nullopt;
    if (which == Output::Spreadsheet) {
        r.sheetName = QStringLiteral("jsheet");
        r.sheetDef = &jsheetDef(kind_);
        return r;
    }
    setHeadings();
    // Index 1, "WO/Back #", takes rprogram; the preset index 0 takes rprogram1.
    r.report.layout = back_->choice() == 1 ? QStringLiteral("rprogram") : QStringLiteral("rprogram1");
    r.report.def = &jsheetDef(kind_);
    r.report.condition = printedLines(chosenGo());
    return r;
}

}  // namespace reports
