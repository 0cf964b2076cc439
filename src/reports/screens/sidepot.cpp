#include "reports/screens/sidepot.h"

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/names.h"
#include "data/tableuse.h"
#include "reports/screens/output.h"
#include "reports/sidepot.h"
#include "reports/worktable.h"
#include "ui/listscreen.h"
#include "ui/outputrow.h"
#include "ui/picbuttons.h"
#include "ui/recordtablemodel.h"

#include <QLabel>
#include <QPainter>
#include <QSpinBox>
#include <limits>

namespace reports {

namespace {

void paintBack(QWidget& w)
{
    QPainter p(&w);
    ui::paintTextBack(p, w.rect());
}

}  // namespace

SidePotScreen::SidePotScreen(const ui::AppContext& ctx, QWidget* parent) : ui::Screen(ctx, QStringLiteral("spot"), parent)
{
    setWindowTitle(QStringLiteral("Side Pot "));
    ui::WindowLook look;
    look.closeButton = true;
    setWindowLook(look);
    held_ = data::holdEach(*ctx.tables, {tbl::rodeo});
    rodeoRows_ = std::make_unique<ui::TableSource>(*ctx.db, tbl::rodeo, QStringLiteral("rnum"));
    rodeos_ = new ui::RecordGrid(ctx, *rodeoRows_, {ui::ColumnSpec(QStringLiteral("Rodeo"), fields::rodeo::rname, 240)}, this);
    rodeos_->setObjectName(QStringLiteral("rodeoList"));
    rodeos_->setGeometry(20, 20, 262, 220);
    rodeos_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    outputs_ = new ui::OutputRow(ui::kAllOutputs, this);
    outputs_->setGeometry(20, 260, 480, 40);
    connect(rodeos_, &QAbstractItemView::clicked, this, [this] {
        const data::Record* r = rodeos_->currentRecord();
        if (r) showReportOutcome(this->ctx(), fillFeeLines(*this->ctx().db, *this->ctx().tables, r->integer(fields::rodeo::rodnum), feeline_));
    });
    connect(outputs_, &ui::OutputRow::printerClicked, this, [this] { output(0); });
    connect(outputs_, &ui::OutputRow::screenClicked, this, [this] { output(1); });
    connect(outputs_, &ui::OutputRow::spreadsheetClicked, this, [this] { output(2); });
    connect(outputs_, &ui::OutputRow::exitClicked, this, [this] {
        held_.clear();
        feeline_.release();
        this->ctx().tables->closeAll();
        closeScreen();
    });
    setFixedSize(520, 320);

    // the fee descriptions start empty, the table held for this station
    QList<data::Record> none;
    showReportOutcome(ctx, rebuildWorkTable(*ctx.db, *ctx.tables, *data::findTable(tbl::feeline), none, feeline_));
}

SidePotScreen::~SidePotScreen() = default;

void SidePotScreen::activated() { rodeos_->setFocus(); }

void SidePotScreen::output(int which)
{
    const data::Record* r = rodeos_->currentRecord();
    const data::Result<QList<data::Record>> built = buildSidePot(*ctx().db, *ctx().tables, r ? r->integer(fields::rodeo::rodnum) : 0);
    if (!built) {
        showReportOutcome(ctx(), built.outcome);
        return;
    }
    const QList<data::Record>& rows = built.value;
    if (which == 2) {
        exportRows(ctx(), QStringLiteral("jpot"), *data::findTable(tbl::jpot), rows,
                   {fields::jpot::event, fields::jpot::rider, fields::jpot::tyme, fields::jpot::score});
        return;
    }
    ReportRequest req;
    req.layout = QStringLiteral("jp");
    req.rows = rows;
    if (which == 0)
        printReport(ctx(), req);
    else
        previewReport(ctx(), req);
}

void SidePotScreen::closing()
{
    held_.clear();
    feeline_.release();
    ctx().tables->closeAll();
}
void SidePotScreen::paintEvent(QPaintEvent*) { paintBack(*this); }

TicketsScreen::TicketsScreen(const ui::AppContext& ctx, QWidget* parent) : ui::Screen(ctx, QStringLiteral("tktrpt"), parent)
{
    setWindowTitle(QStringLiteral("Trailer Tickets"));
    auto* l = new QLabel(QStringLiteral("# of Rodeos Required"), this);
    l->setGeometry(20, 24, 160, 24);
    required_ = new QSpinBox(this);
    required_->setObjectName(QStringLiteral("required"));
    required_->setRange(std::numeric_limits<int>::min(), 30);  // no lower limit
    required_->setValue(static_cast<int>(ctx.state->integer(vars::xtktcnt)));
    required_->setGeometry(190, 22, 70, 28);
    connect(required_, &QSpinBox::valueChanged, this, [this](int v) { this->ctx().state->set(vars::xtktcnt, v); });
    outputs_ = new ui::OutputRow(ui::OutScreen | ui::OutExit, this);
    outputs_->setGeometry(20, 70, 240, 40);
    connect(outputs_, &ui::OutputRow::screenClicked, this, [this] { preview(); });
    connect(outputs_, &ui::OutputRow::exitClicked, this, [this] {
        this->ctx().tables->closeAll();
        closeScreen();
    });
    setFixedSize(300, 130);
}

void TicketsScreen::preview()
{
    ctx().tables->closeAll();
    data::TableHold counted;  // tktcount, while the preview shows it
    const data::Result<QList<data::Record>> built = countTickets(*ctx().db, *ctx().tables, counted);
    if (!built) {
        showReportOutcome(ctx(), built.outcome);
        return;
    }
    const QList<data::Record>& rows = built.value;
    ReportRequest r;
    r.layout = QStringLiteral("tktreport");
    r.rows = rows;
    previewReport(ctx(), r);
    counted.release();
    ctx().tables->closeAll();
}

void TicketsScreen::closing() { ctx().tables->closeAll(); }
void TicketsScreen::paintEvent(QPaintEvent*) { paintBack(*this); }

}  // namespace reports
