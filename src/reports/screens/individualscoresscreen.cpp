/*
 * Reports the scores of one member, or of all, for a selected rodeo. Clicking a member or a rodeo,
 * or ticking the all box, calls rebuild(), which keeps the result in rows_; request() builds
 * nothing and only packs what is already there. A member pick also writes xrider and xfullname to
 * the application state and requeries two views, one of which supplies the spreadsheet for a
 * single member. Since rows_ starts empty, a pick has to come before a printed report.
 */
#include "reports/screens/individualscoresscreen.h"

#include <QCheckBox>
#include <QLabel>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/names.h"
#include "reports/indscores.h"
#include "reports/screens/output.h"
#include "ui/listscreen.h"
#include "ui/picbuttons.h"
#include "ui/recordtablemodel.h"

namespace reports {

IndividualScoresScreen::IndividualScoresScreen(const ui::AppContext& ctx, QWidget* parent)
    : ReportScreen(ctx, QStringLiteral("indstat"), parent)
{
    setWindowTitle(QStringLiteral("Individual Scores"));
    ui::WindowLook look;
    look.closeButton = true;
    setWindowLook(look);
    setHelpId(QStringLiteral("notfound"), ui::HelpPolicy::OnActivate);
    ctx.state->set(vars::xfullname, QStringLiteral(" "));
    ctx.state->set(vars::xchoice, false);
    // Reset before the views below are opened with this state; 0 means that nobody has been picked
    // yet.
    ctx.state->set(vars::xrider, 0);
    holdTables({tbl::sysinfo, tbl::rider, tbl::rodeo, tbl::scores, tbl::ridevent});

    memberLabel_ = new QLabel(QStringLiteral("Select a Member"), this);
    memberLabel_->setGeometry(20, 12, 200, 20);
    memberRows_ = std::make_unique<ui::TableSource>(*ctx.db, tbl::rider, QStringLiteral("lname"));
    members_ = new ui::RecordGrid(
        ctx, *memberRows_,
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
    connect(all_, &QCheckBox::toggled, this, [this](bool on) {
        this->ctx().state->set(vars::xchoice, on);
        members_->setVisible(!on);
        memberLabel_->setVisible(!on);
        // Clearing the box does not rebuild, so rows_ then still holds the rows of all members
        // until the next click, and request() narrows them by xrider.
        if (on) rebuild();
    });

    auto* l = new QLabel(QStringLiteral("Select a Rodeo"), this);
    l->setGeometry(320, 12, 200, 20);
    rodeoRows_ = std::make_unique<ui::TableSource>(*ctx.db, tbl::rodeo, QStringLiteral("rnum"));
    rodeos_ = new ui::RecordGrid(ctx, *rodeoRows_, {ui::ColumnSpec(QStringLiteral("Rodeo"), fields::rodeo::rname, 220)},
                                 this);
    rodeos_->setObjectName(QStringLiteral("rodeoList"));
    rodeos_->setGeometry(320, 34, 242, 220);
    rodeos_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(rodeos_, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) { pickRodeo(i.row()); });

    scoresView_ = std::make_unique<data::View>(*ctx.db, QStringLiteral("indscorview"));
    scoresView_->open(*ctx.state);
    seasonView_ = std::make_unique<data::View>(*ctx.db, QStringLiteral("rideview"));
    seasonView_->open(*ctx.state);

    addOutputRow(QRect(60, 300, 480, 40));
    setFixedSize(580, 360);
}

IndividualScoresScreen::~IndividualScoresScreen() = default;

void IndividualScoresScreen::pickMember(int row)
{
    // The grid is moved first, since currentRecord() here and in rebuild() reads the current row
    // and not the clicked one.
    members_->goToRow(row);
    const data::Record* m = members_->currentRecord();
    if (!m) return;
    ctx().state->set(vars::xrider, m->integer(fields::rider::ridnum));
    ctx().state->set(vars::xfullname, m->text(fields::rider::fullname));
    rebuild();
    // Requeried only after xrider and xfullname are set, as both views are given the state.
    scoresView_->requery(*ctx().state);
    seasonView_->requery(*ctx().state);
}

void IndividualScoresScreen::pickRodeo(int row)
{
    // The rodeo is not copied to the state; rebuild() reads it from the list, so the row must be
    // current by then.
    rodeos_->goToRow(row);
    rebuild();
}

void IndividualScoresScreen::rebuild()
{
    const data::Record* rodeo = rodeos_->currentRecord();
    const data::Record* member = members_->currentRecord();
    // 0 asks for all members, and -1 marks that none is current, so a missing member is not taken
    // for all. A member numbered 57 is passed as 57.
    const qint64 ridnum = all_->isChecked() ? 0 : (member ? member->integer(fields::rider::ridnum) : -1);
    const data::Result<QList<data::Record>> built =
        buildAllScore(*ctx().db, *ctx().tables, rodeo ? rodeo->integer(fields::rodeo::rodnum) : 0, ridnum, work_);
    // Overwritten before the outcome is checked, so the rows of an earlier build do not remain
    // after a failure.
    rows_ = built.value;
    if (!built) showReportOutcome(ctx(), built.outcome);
}

std::optional<ReportScreen::Request> IndividualScoresScreen::request(Output which)
{
    const bool all = all_->isChecked();
    Request r;
    if (which == Output::Spreadsheet) {
        if (all) {
            r.sheetName = QStringLiteral("allscore");
            r.sheetDef = data::findTable(tbl::allscore);
            r.report.rows = rows_;
        } else {
            r.sheetName = QStringLiteral("indscorview");
            // Points into scoresView_, which must stay alive for as long as the request is used.
            r.sheetDef = &scoresView_->table();
            r.report.rows = scoresView_->records();
        }
        return r;
    }
    r.report.layout = all ? QStringLiteral("indscore1") : QStringLiteral("indscore");
    r.report.rows = rows_;
    if (!all) {
        // Copied into the lambda, so the filter keeps the number picked now: with 57, only rows
        // whose ridnum is 57 pass.
        const qint64 picked = ctx().state->integer(vars::xrider);
        r.report.condition = [picked](const data::Record& row) {
            return row.integer(fields::allscore::ridnum) == picked;
        };
    }
    return r;
}

void IndividualScoresScreen::closing()
{
    // rebuild() passes this same hold to each build; it is given back before the base class does
    // its own closing.
    work_.release();
    ReportScreen::closing();
}

}  // namespace reports
