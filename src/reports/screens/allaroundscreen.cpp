/*
 * Offers a rodeo list, an all-rodeos box and two sex buttons, and turns them into a filled Request
 * for the all-around points. The base class ReportScreen supplies the output row and the table
 * holds. This class answers request(), which builds the rows and returns them, or returns nullopt
 * once the user has been told why there is no report. The sex passes through xchoice in the
 * application state, which the buttons write and request() reads.
 */
#include "reports/screens/allaroundscreen.h"

#include <QCheckBox>
#include <QLabel>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/names.h"
#include "reports/allaround.h"
#include "reports/screens/output.h"
#include "ui/buttons.h"
#include "ui/listscreen.h"
#include "ui/picbuttons.h"
#include "ui/recordtablemodel.h"

namespace reports {

AllAroundScreen::AllAroundScreen(const ui::AppContext& ctx, QWidget* parent)
    : ReportScreen(ctx, QStringLiteral("mfrpt"), parent)
{
    setWindowTitle(QStringLiteral("All Around Male and Female by Rodeo"));
    setHelpId(QStringLiteral("notfound"), ui::HelpPolicy::OnActivate);
    const QPixmap icon = ui::loadPicture(QStringLiteral("graphics/icons/book03.ico"));
    if (!icon.isNull()) setWindowIcon(icon);
    // These names are shared through the application state; clearing them makes the user choose a
    // sex anew each time the screen is built.
    ctx.state->set(vars::xchoice, QString());
    ctx.state->set(vars::xchoice3, false);
    holdTables({tbl::rodeo, tbl::rider, tbl::scores});

    auto* l = new QLabel(QStringLiteral("Select a Rodeo"), this);
    l->setGeometry(20, 12, 200, 20);
    rodeoRows_ = std::make_unique<ui::TableSource>(*ctx.db, tbl::rodeo);
    rodeos_ = new ui::RecordGrid(ctx, *rodeoRows_, {ui::ColumnSpec(QStringLiteral("Rodeo"), fields::rodeo::rname, 240)},
                                 this);
    rodeos_->setObjectName(QStringLiteral("rodeoList"));
    rodeos_->setGeometry(20, 34, 262, 220);
    rodeos_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    all_ = new QCheckBox(QStringLiteral("Select ALL Rodeos"), this);
    all_->setObjectName(QStringLiteral("allRodeos"));
    all_->setGeometry(300, 34, 200, 24);
    connect(all_, &QCheckBox::toggled, this, [this](bool on) {
        this->ctx().state->set(vars::xchoice3, on);
        // The list is only hidden; request() still reads its current row and passes the all flag
        // beside it.
        rodeos_->setVisible(!on);
    });
    male_ = ui::makeButton(QStringLiteral("Male"), this);
    male_->move(300, 80);
    female_ = ui::makeButton(QStringLiteral("Female"), this);
    female_->move(300, 124);
    connect(male_, &ui::SmButt::clicked, this, [this] { this->ctx().state->set(vars::xchoice, QStringLiteral("M")); });
    connect(female_, &ui::SmButt::clicked, this,
            [this] { this->ctx().state->set(vars::xchoice, QStringLiteral("F")); });

    addOutputRow(QRect(20, 270, 480, 40));
    setFixedSize(520, 330);
}

// Must stay in this source file, as the header only forward declares ui::TableSource, which
// rodeoRows_ deletes.
AllAroundScreen::~AllAroundScreen() = default;

std::optional<ReportScreen::Request> AllAroundScreen::request(Output which)
{
    // The empty value set by the constructor fails this test, so output is refused until one of
    // the two buttons was clicked.
    const QString sex = ctx().state->str(vars::xchoice);
    if (sex != QLatin1String("M") && sex != QLatin1String("F")) {
        ctx().interaction->timed(QStringLiteral("Please choose Male or Female..."), 2, true);
        return std::nullopt;
    }
    const bool all = all_->isChecked();
    const data::Record* rodeo = rodeos_->currentRecord();
    const data::Result<QList<data::Record>> built =
        buildAllAround(*ctx().db, *ctx().tables, rodeo ? rodeo->integer(fields::rodeo::rodnum) : 0, all, sex);
    if (!built) {
        showReportOutcome(ctx(), built.outcome);
        return std::nullopt;
    }
    Request r;
    r.sheetName = QStringLiteral("tpoints");
    r.sheetDef = data::findTable(tbl::tpoints);
    r.report.rows = built.value;
    // A spreadsheet needs neither layout nor title, so it leaves here with just the sheet name,
    // definition and rows.
    if (which == Output::Spreadsheet) return r;
    ctx().state->set(vars::xchoice4, all ? QStringLiteral("** ALL Rodeos **")
                                         : (rodeo ? rodeo->text(fields::rodeo::rname).trimmed() : QString()));
    r.report.layout = QStringLiteral("tpoints2");
    return r;
}

}  // namespace reports
