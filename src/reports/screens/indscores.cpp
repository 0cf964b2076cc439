/*
 * Lets the user pick a rodeo and either one member or all of them, and gathers the matching score
 * entries for print, preview or spreadsheet. A pick leads to rebuild(), which hands both
 * selections to buildAllScore and keeps the result in rows_; output() builds nothing itself and
 * works from what the last pick left. The picked member also goes into the shared state as xrider
 * and xfullname, which the views are requeried with and the single-member report filters on. The
 * table holds taken at the start are given up in closing().
 */
#include "reports/screens/indscores.h"

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/names.h"
#include "data/tableuse.h"
#include "reports/indscores.h"
#include "reports/screens/output.h"
#include "ui/listscreen.h"
#include "ui/outputrow.h"
#include "ui/picbuttons.h"
#include "ui/recordtablemodel.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>

namespace reports {

IndividualScoresScreen::IndividualScoresScreen(const ui::AppContext& ctx, QWidget* parent)
    : ui::Screen(ctx, QStringLiteral("indstat"), parent)
{
    setWindowTitle(QStringLiteral("Individual Scores"));
    ui::WindowLook look;
    look.closeButton = true;
    setWindowLook(look);
    setHelpId(QStringLiteral("notfound"), ui::HelpPolicy::OnActivate);
    // These shared variables are reset before the views open below, because open() is handed the
    // state and would otherwise be given a rider left over from earlier use.
    ctx.state->set(vars::xfullname, QStringLiteral(" "));
    ctx.state->set(vars::xchoice, false);
    ctx.state->set(vars::xrider, 0);
    held_ = data::holdEach(*ctx.tables, {tbl::sysinfo, tbl::rider, tbl::rodeo, tbl::scores, tbl::ridevent});

    memberLabel_ = new QLabel(QStringLiteral("Select a Member"), this);
    memberLabel_->setGeometry(20, 12, 200, 20);
    memberRows_ = std::make_unique<ui::TableSource>(*ctx.db, tbl::rider, QStringLiteral("lname"));
    members_ = new ui::RecordGrid(ctx, *memberRows_,
                                  {ui::ColumnSpec(QStringLiteral("*Last Name"), fields::rider::lname, 150, QStringLiteral("lname"), true),
                                   ui::ColumnSpec(QStringLiteral("First Name"), fields::rider::fname, 110)},
                                  this);
    members_->setObjectName(QStringLiteral("memberList"));
    members_->setGeometry(20, 34, 282, 220);
    members_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(members_, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) { pickMember(i.row()); });

    all_ = new QCheckBox(QStringLiteral("Select ALL Members"), this);
    all_->setObjectName(QStringLiteral("allMembers"));
    all_->setGeometry(20, 262, 200, 24);
    // Only ticking the box rebuilds. Unticking leaves the rows of all members in rows_, and the
    // condition set in output() then narrows the report to the picked member. this->ctx() is
    // spelled out because the constructor's ctx parameter hides the method and is not captured.
    connect(all_, &QCheckBox::toggled, this, [this](bool on) {
        this->ctx().state->set(vars::xchoice, on);
        members_->setVisible(!on);
        memberLabel_->setVisible(!on);
        if (on) rebuild();
    });

    auto* l = new QLabel(QStringLiteral("Select a Rodeo"), this);
    l->setGeometry(320, 12, 200, 20);
    rodeoRows_ = std::make_unique<ui::TableSource>(*ctx.db, tbl::rodeo, QStringLiteral("rnum"));
    rodeos_ = new ui::RecordGrid(ctx, *rodeoRows_, {ui::ColumnSpec(QStringLiteral("Rodeo"), fields::rodeo::rname, 220)}, this);
    rodeos_->setObjectName(QStringLiteral("rodeoList"));
    rodeos_->setGeometry(320, 34, 242, 220);
    rodeos_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(rodeos_, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) { pickRodeo(i.row()); });

    scoresView_ = std::make_unique<data::View>(*ctx.db, QStringLiteral("indscorview"));
    scoresView_->open(*ctx.state);
    seasonView_ = std::make_unique<data::View>(*ctx.db, QStringLiteral("rideview"));
    seasonView_->open(*ctx.state);

    outputs_ = new ui::OutputRow(ui::kAllOutputs, this);
    outputs_->setGeometry(60, 300, 480, 40);
    connect(outputs_, &ui::OutputRow::printerClicked, this, [this] { output(0); });
    connect(outputs_, &ui::OutputRow::screenClicked, this, [this] { output(1); });
    connect(outputs_, &ui::OutputRow::spreadsheetClicked, this, [this] { output(2); });
    connect(outputs_, &ui::OutputRow::exitClicked, this, [this] { closeScreen(); });
    setFixedSize(580, 360);
}

// Defined here, where TableSource is a complete type: the header only forward-declares it, and
// unique_ptr cannot delete an incomplete type.
IndividualScoresScreen::~IndividualScoresScreen() = default;

void IndividualScoresScreen::pickMember(int row)
{
    members_->goToRow(row);
    const data::Record* m = members_->currentRecord();
    if (!m) return;
    // The state has to be set before the requeries below, since they are passed that state to work
    // from.
    ctx().state->set(vars::xrider, m->integer(fields::rider::ridnum));
    ctx().state->set(vars::xfullname, m->text(fields::rider::fullname));
    rebuild();
    scoresView_->requery(*ctx().state);
    seasonView_->requery(*ctx().state);
}

void IndividualScoresScreen::pickRodeo(int row)
{
    rodeos_->goToRow(row);
    rebuild();
}

void IndividualScoresScreen::rebuild()
{
    const data::Record* rodeo = rodeos_->currentRecord();
    const data::Record* member = members_->currentRecord();
    // Zero asks for every member and -1 stands for no selection, so an empty picker is not
    // mistaken for the ticked box. With the box clear and rider 42 current, 42 is passed; with it
    // ticked, 0 is passed whatever row is current.
    const qint64 ridnum = all_->isChecked() ? 0 : (member ? member->integer(fields::rider::ridnum) : -1);
    const data::Result<QList<data::Record>> built =
        buildAllScore(*ctx().db, *ctx().tables, rodeo ? rodeo->integer(fields::rodeo::rodnum) : 0, ridnum, work_);
    // Assigned before the outcome is tested, so a failed build also replaces the rows of the
    // previous pick.
    rows_ = built.value;
    if (!built) showReportOutcome(ctx(), built.outcome);
}

// The buttons pass 0 for printer, 1 for screen and 2 for spreadsheet. A single member's
// spreadsheet is taken from scoresView_, while the other outputs use rows_.
void IndividualScoresScreen::output(int which)
{
    const bool all = all_->isChecked();
    if (which == 2) {
        if (all)
            exportRows(ctx(), QStringLiteral("allscore"), *data::findTable(tbl::allscore), rows_);
        else
            exportRows(ctx(), QStringLiteral("indscorview"), scoresView_->table(), scoresView_->records());
        return;
    }
    ReportRequest r;
    r.layout = all ? QStringLiteral("indscore1") : QStringLiteral("indscore");
    r.rows = rows_;
    if (!all) {
        const qint64 picked = ctx().state->integer(vars::xrider);
        // The rider number is captured by value, so the filter keeps the member chosen at the time
        // of the press.
        r.condition = [picked](const data::Record& row) { return row.integer(fields::allscore::ridnum) == picked; };
    }
    if (which == 0)
        printReport(ctx(), r);
    else
        previewReport(ctx(), r);
}

void IndividualScoresScreen::closing()
{
    held_.clear();
    work_.release();
    ctx().tables->closeAll();
}

void IndividualScoresScreen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    ui::paintTextBack(p, rect());
}

}  // namespace reports
