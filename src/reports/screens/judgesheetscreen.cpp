/*
 * Adds a performance list and a choice of draw to the shared draw sheet screen, and turns the
 * selection into a judge sheet request. A change of rodeo updates which draws are offered, and
 * request() refuses to go on until one has been chosen. The printer button is routed to the screen
 * preview, while the spreadsheet goes straight out.
 */
#include "reports/screens/judgesheetscreen.h"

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

JudgeSheetScreen::JudgeSheetScreen(const ui::AppContext& ctx, QWidget* parent)
    : DrawSheetScreen(ctx, QStringLiteral("judgerpt"), SheetKind::Judge, parent)
{
    setWindowTitle(QStringLiteral("Judge Sheets"));
    ui::makePicture(QStringLiteral("jsheet.png"), QRect(668, 20, 150, 120), this);
    // An empty xchoice2 means that no draw is chosen, which is what chosenGo() tests. It is
    // cleared before the requery, which is passed the same state.
    ctx.state->set(vars::xchoice2, QString());
    perfView_->requery(*ctx.state);

    addHeading(QStringLiteral("Select a Performance"), QRect(300, 12, 250, 20));
    perfs_ = new ui::RecordGrid(ctx, *perfRows_,
                                {ui::ColumnSpec(QStringLiteral("Perf"), fields::rodsess::perfname, 120),
                                 ui::ColumnSpec(QStringLiteral("Date"), fields::rodsess::perfdate, 80),
                                 ui::ColumnSpec(QStringLiteral("Event"), fields::rodsess::event, 130)},
                                this);
    perfs_->setObjectName(QStringLiteral("perfList"));
    perfs_->setGeometry(300, 34, 352, 200);
    perfs_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    go_->setChoice(-1);
    go_->setGeometry(20, 246, 140, 80);
    outputs()->setGeometry(180, 270, 480, 40);
    setFixedSize(840, 330);

    connect(rodeos_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { rodeoChanged(); });
    connect(perfs_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { performanceChanged(); });
    // Run once by hand, because a row that was already current before the connections were made
    // sends no signal to them.
    rodeoChanged();
}

void JudgeSheetScreen::rodeoChanged()
{
    DrawSheetScreen::rodeoChanged();
    const data::Record* r = rodeos_->currentRecord();
    const data::Name flags[] = {fields::rodeo::fstgo, fields::rodeo::secgo, fields::rodeo::shtgo};
    // Option i follows flag i, so both lists must keep the same order. A rodeo with fstgo and
    // shtgo set but not secgo shows options 0 and 2; with no current rodeo all three are hidden.
    for (int i = 0; i < 3; ++i) go_->option(i)->setVisible(r && r->logical(flags[i]));
}

int JudgeSheetScreen::chosenGo() const
{
    // xchoice may hold a number even when nothing was picked here, so it counts only once xchoice2
    // has text.
    return ctx().state->str(vars::xchoice2).isEmpty() ? 0 : static_cast<int>(ctx().state->integer(vars::xchoice));
}

// the judge sheets are looked at before they are printed
ReportScreen::Output JudgeSheetScreen::route(Output pressed) const
{
    return pressed == Output::Printer ? Output::Screen : pressed;
}

std::optional<ReportScreen::Request> JudgeSheetScreen::request(Output which)
{
    if (chosenGo() == 0) {
        ui::TimedMessage m;
        m.text = QStringLiteral("Please select a draw...");
        m.bellFirst = true;
        ctx().interaction->timedMessage(m);
        return std::nullopt;
    }
    Request r;
    // A false result from build() ends the request without a further message from this method.
    if (!build(r.report.rows)) return std::nullopt;
    if (which == Output::Spreadsheet) {
        r.sheetName = QStringLiteral("jsheet");
        r.sheetDef = &jsheetDef(kind_);
        r.sheetOptions = ui::judgeSheetExport();
        return r;
    }
    setHeadings();
    r.report.layout = QStringLiteral("evdraw");
    r.report.def = &jsheetDef(kind_);
    // The line filter applies to the report only; the spreadsheet branch has already returned with
    // the rows unfiltered.
    r.report.condition = printedLines(chosenGo());
    return r;
}

}  // namespace reports
