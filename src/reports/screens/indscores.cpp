#include "reports/screens/indscores.h"

#include "data/appstate.h"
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
    ctx.state->set(QStringLiteral("xfullname"), QStringLiteral(" "));
    ctx.state->set(QStringLiteral("xchoice"), false);
    ctx.state->set(QStringLiteral("xrider"), 0);
    held_ = data::holdEach(*ctx.tables, {QStringLiteral("sysinfo"), QStringLiteral("rider"), QStringLiteral("rodeo"), QStringLiteral("scores"), QStringLiteral("ridevent")});

    memberLabel_ = new QLabel(QStringLiteral("Select a Member"), this);
    memberLabel_->setGeometry(20, 12, 200, 20);
    memberRows_ = std::make_unique<ui::TableSource>(*ctx.db, QStringLiteral("rider"), QStringLiteral("lname"));
    members_ = new ui::RecordGrid(ctx, *memberRows_,
                                  {ui::ColumnSpec(QStringLiteral("*Last Name"), QStringLiteral("lname"), 150, QStringLiteral("lname"), true),
                                   ui::ColumnSpec(QStringLiteral("First Name"), QStringLiteral("fname"), 110)},
                                  this);
    members_->setObjectName(QStringLiteral("memberList"));
    members_->setGeometry(20, 34, 282, 220);
    members_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(members_, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) { pickMember(i.row()); });

    all_ = new QCheckBox(QStringLiteral("Select ALL Members"), this);
    all_->setObjectName(QStringLiteral("allMembers"));
    all_->setGeometry(20, 262, 200, 24);
    connect(all_, &QCheckBox::toggled, this, [this](bool on) {
        this->ctx().state->set(QStringLiteral("xchoice"), on);
        members_->setVisible(!on);
        memberLabel_->setVisible(!on);
        if (on) rebuild();
    });

    auto* l = new QLabel(QStringLiteral("Select a Rodeo"), this);
    l->setGeometry(320, 12, 200, 20);
    rodeoRows_ = std::make_unique<ui::TableSource>(*ctx.db, QStringLiteral("rodeo"), QStringLiteral("rnum"));
    rodeos_ = new ui::RecordGrid(ctx, *rodeoRows_, {ui::ColumnSpec(QStringLiteral("Rodeo"), QStringLiteral("rname"), 220)}, this);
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

IndividualScoresScreen::~IndividualScoresScreen() = default;

void IndividualScoresScreen::pickMember(int row)
{
    members_->goToRow(row);
    const data::Record* m = members_->currentRecord();
    if (!m) return;
    ctx().state->set(QStringLiteral("xrider"), m->integer(QStringLiteral("ridnum")));
    ctx().state->set(QStringLiteral("xfullname"), m->text(QStringLiteral("fullname")));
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
    const qint64 ridnum = all_->isChecked() ? 0 : (member ? member->integer(QStringLiteral("ridnum")) : -1);
    const data::Result<QList<data::Record>> built =
        buildAllScore(*ctx().db, *ctx().tables, rodeo ? rodeo->integer(QStringLiteral("rodnum")) : 0, ridnum, work_);
    rows_ = built.value;
    if (!built) showReportOutcome(ctx(), built.outcome);
}

void IndividualScoresScreen::output(int which)
{
    const bool all = all_->isChecked();
    if (which == 2) {
        if (all)
            exportRows(ctx(), QStringLiteral("allscore"), *data::findTable(QStringLiteral("allscore")), rows_);
        else
            exportRows(ctx(), QStringLiteral("indscorview"), scoresView_->table(), scoresView_->records());
        return;
    }
    ReportRequest r;
    r.layout = all ? QStringLiteral("indscore1") : QStringLiteral("indscore");
    r.rows = rows_;
    if (!all) {
        const qint64 picked = ctx().state->integer(QStringLiteral("xrider"));
        r.condition = [picked](const data::Record& row) { return row.integer(QStringLiteral("ridnum")) == picked; };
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
