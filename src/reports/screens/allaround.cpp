/*
 * Lets the user pick a rodeo, or all of them, and a sex, then prints, previews or exports the
 * all-around points. The sex buttons only write xchoice in the application state, and nothing is
 * built until an output button calls output(). That method checks the sex, has buildAllAround make
 * the rows and sends them to the spreadsheet export or to a report layout. The tables held at
 * construction are let go in closing().
 */
#include "reports/screens/allaround.h"

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/names.h"
#include "data/tableuse.h"
#include "reports/allaround.h"
#include "reports/screens/output.h"
#include "ui/buttons.h"
#include "ui/listscreen.h"
#include "ui/outputrow.h"
#include "ui/picbuttons.h"
#include "ui/recordtablemodel.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>

namespace reports {

AllAroundScreen::AllAroundScreen(const ui::AppContext& ctx, QWidget* parent) : ui::Screen(ctx, QStringLiteral("mfrpt"), parent)
{
    setWindowTitle(QStringLiteral("All Around Male and Female by Rodeo"));
    setHelpId(QStringLiteral("notfound"), ui::HelpPolicy::OnActivate);
    const QPixmap icon = ui::loadPicture(QStringLiteral("graphics/icons/book03.ico"));
    if (!icon.isNull()) setWindowIcon(icon);
    // Other screens store their own values under xchoice in the same application state, so it
    // starts blank here; a leftover "M" would pass the check in output() without a click.
    ctx.state->set(vars::xchoice, QString());
    ctx.state->set(vars::xchoice3, false);
    held_ = data::holdEach(*ctx.tables, {tbl::rodeo, tbl::rider, tbl::scores});

    auto* l = new QLabel(QStringLiteral("Select a Rodeo"), this);
    l->setGeometry(20, 12, 200, 20);
    rodeoRows_ = std::make_unique<ui::TableSource>(*ctx.db, tbl::rodeo);
    rodeos_ = new ui::RecordGrid(ctx, *rodeoRows_, {ui::ColumnSpec(QStringLiteral("Rodeo"), fields::rodeo::rname, 240)}, this);
    rodeos_->setObjectName(QStringLiteral("rodeoList"));
    rodeos_->setGeometry(20, 34, 262, 220);
    rodeos_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    all_ = new QCheckBox(QStringLiteral("Select ALL Rodeos"), this);
    all_->setObjectName(QStringLiteral("allRodeos"));
    all_->setGeometry(300, 34, 200, 24);
    connect(all_, &QCheckBox::toggled, this, [this](bool on) {
        this->ctx().state->set(vars::xchoice3, on);
        rodeos_->setVisible(!on);
    });
    male_ = ui::makeButton(QStringLiteral("Male"), this);
    male_->move(300, 80);
    female_ = ui::makeButton(QStringLiteral("Female"), this);
    female_->move(300, 124);
    connect(male_, &ui::SmButt::clicked, this, [this] { this->ctx().state->set(vars::xchoice, QStringLiteral("M")); });
    connect(female_, &ui::SmButt::clicked, this, [this] { this->ctx().state->set(vars::xchoice, QStringLiteral("F")); });

    outputs_ = new ui::OutputRow(ui::kAllOutputs, this);
    outputs_->setGeometry(20, 270, 480, 40);
    connect(outputs_, &ui::OutputRow::printerClicked, this, [this] { output(0); });
    connect(outputs_, &ui::OutputRow::screenClicked, this, [this] { output(1); });
    connect(outputs_, &ui::OutputRow::spreadsheetClicked, this, [this] { output(2); });
    connect(outputs_, &ui::OutputRow::exitClicked, this, [this] { closeScreen(); });
    setFixedSize(520, 330);
}

// Defaulted here and not in the header, where ui::TableSource is only forward declared and
// unique_ptr could not delete it.
AllAroundScreen::~AllAroundScreen() = default;

// The button connections pass 0 for the printer, 1 for the screen preview and 2 for the
// spreadsheet.
void AllAroundScreen::output(int which)
{
    const QString sex = ctx().state->str(vars::xchoice);
    if (sex != QLatin1String("M") && sex != QLatin1String("F")) {
        ctx().interaction->timed(QStringLiteral("Please choose Male or Female..."), 2, true);
        return;
    }
    const bool all = all_->isChecked();
    // With no current row the rodeo number falls back to 0 and the title below to an empty string.
    // The all flag travels on its own, next to the number.
    const data::Record* rodeo = rodeos_->currentRecord();
    const data::Result<QList<data::Record>> built =
        buildAllAround(*ctx().db, *ctx().tables, rodeo ? rodeo->integer(fields::rodeo::rodnum) : 0, all, sex);
    if (!built) {
        showReportOutcome(ctx(), built.outcome);
        return;
    }
    const QList<data::Record>& rows = built.value;
    if (which == 2) {
        exportRows(ctx(), QStringLiteral("tpoints"), *data::findTable(tbl::tpoints), rows);
        return;
    }
    // The title has to be in the state before the report runs; the spreadsheet export has already
    // returned and does without it.
    ctx().state->set(vars::xchoice4, all ? QStringLiteral("** ALL Rodeos **")
                                                     : (rodeo ? rodeo->text(fields::rodeo::rname).trimmed() : QString()));
    ReportRequest r;
    r.layout = QStringLiteral("tpoints2");
    r.rows = rows;
    if (which == 0)
        printReport(ctx(), r);
    else
        previewReport(ctx(), r);
}

void AllAroundScreen::closing()
{
    // Emptied first, so that this screen keeps no hold on a table when closeAll() runs.
    held_.clear();
    ctx().tables->closeAll();
}

void AllAroundScreen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    ui::paintTextBack(p, rect());
}

}  // namespace reports
