/*
 * Ranks members by event from a chosen number of counted results and sends the rows to the
 * printer, the preview or a spreadsheet. The number starts from xnumrod, is mirrored in xchoice,
 * and is read from the spin box when output() builds the rows. The table holds in held_ last until
 * the Exit button or closing() clears them.
 */
#include "reports/screens/topevent.h"

#include "data/appstate.h"
#include "data/tableuse.h"
#include "reports/screens/output.h"
#include "reports/topevent.h"
#include "ui/outputrow.h"
#include "ui/picbuttons.h"

#include <QLabel>
#include <QPainter>
#include <QSpinBox>

namespace reports {

TopEventScreen::TopEventScreen(const ui::AppContext& ctx, QWidget* parent) : ui::Screen(ctx, QStringLiteral("top14"), parent)
{
    setWindowTitle(QStringLiteral("Top Event Report"));
    ui::WindowLook look;
    look.closeButton = true;
    setWindowLook(look);
    held_ = data::holdEach(*ctx.tables, {QStringLiteral("rider"), QStringLiteral("ridclass"), QStringLiteral("scores")});

    // Keeps the starting number inside the spin box range: 0 becomes 1, 8 stays 8 and 35 becomes
    // 20.
    const int start = qBound(1, static_cast<int>(ctx.state->integer(QStringLiteral("xnumrod"))), 20);
    // Set by hand because the spin box is connected to xchoice only after its first value is in
    // place.
    ctx.state->set(QStringLiteral("xchoice"), start);
    count_ = new QSpinBox(this);
    count_->setObjectName(QStringLiteral("count"));
    count_->setRange(1, 20);
    count_->setValue(start);
    count_->setGeometry(250, 30, 70, 28);
    auto* name = new QLabel(QStringLiteral("Results counted per member:"), this);
    name->setGeometry(20, 30, 224, 28);
    name->setBuddy(count_);
    connect(count_, &QSpinBox::valueChanged, this, [this](int v) { this->ctx().state->set(QStringLiteral("xchoice"), v); });

    outputs_ = new ui::OutputRow(ui::kAllOutputs, this);
    outputs_->setGeometry(20, 80, 480, 40);
    connect(outputs_, &ui::OutputRow::printerClicked, this, [this] { output(0); });
    connect(outputs_, &ui::OutputRow::screenClicked, this, [this] { output(1); });
    connect(outputs_, &ui::OutputRow::spreadsheetClicked, this, [this] { output(2); });
    // Exit drops the holds and closes the tables before it asks the screen to close.
    connect(outputs_, &ui::OutputRow::exitClicked, this, [this] {
        held_.clear();
        this->ctx().tables->closeAll();
        closeScreen();
    });
    setFixedSize(500, 140);
}

// The values of which are 0 for the printer, 1 for the preview and 2 for the spreadsheet. Rows are
// built anew on each call, so a changed number takes effect at the next output.
void TopEventScreen::output(int which)
{
    const data::Result<QList<data::Record>> built = buildTopEvents(*ctx().db, *ctx().tables, count_->value());
    if (!built) {
        showReportOutcome(ctx(), built.outcome);
        return;
    }
    const QList<data::Record>& rows = built.value;
    const data::TableDef& def = *data::findTable(QStringLiteral("top14"));
    if (which == 2) {
        exportRows(ctx(), QStringLiteral("top14"), def, rows);
        return;
    }
    ReportRequest r;
    r.layout = QStringLiteral("top14");
    r.rows = rows;
    if (which == 0)
        printReport(ctx(), r);
    else
        previewReport(ctx(), r);
}

// Repeats the cleanup of the Exit button for a close that comes another way; clearing an already
// empty held_ does nothing.
void TopEventScreen::closing()
{
    held_.clear();
    ctx().tables->closeAll();
}

void TopEventScreen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    ui::paintTextBack(p, rect());
}

}  // namespace reports
