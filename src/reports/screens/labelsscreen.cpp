/*
 * Offers mailing labels for the whole member roll or for one grade, as a printed sheet or as a
 * spreadsheet of address columns. The two controls drive members(), which rereads the riders at
 * each call, and request() wraps that list for whichever output was pressed. The controls are also
 * mirrored into shared state variables, but the selection here is read from the widgets
 * themselves.
 */
#include "reports/screens/labelsscreen.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QSpinBox>
#include <algorithm>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/names.h"
#include "data/table.h"
#include "data/tableuse.h"
#include "reports/screens/memberlistreportscreen.h"
#include "reports/screens/output.h"
#include "ui/look.h"
#include "ui/picbuttons.h"

namespace reports {

namespace {

void paintBackground(QWidget& w, QPainter& p)
{
    ui::paintTextBack(p, w.rect());
}

namespace rider = fields::rider;
const QStringList kLabelColumns{rider::fname, rider::lname, rider::addr1, rider::city, rider::st, rider::zip};

}  // namespace

LabelsScreen::LabelsScreen(const ui::AppContext& ctx, QWidget* parent)
    : ReportScreen(ctx, QStringLiteral("labrpt1"), parent)
{
    setWindowTitle(QStringLiteral("5160 (5960) Labels"));
    ui::WindowLook look;
    look.closeButton = true;
    look.minimiseButton = true;
    look.maximiseButton = true;
    setWindowLook(look);
    holdTables({tbl::rider});
    // These starting values match the unticked box and the grade of 9 set below. The signals are
    // connected only after the widgets are filled, so the initial setup does not write the state
    // itself.
    ctx.state->set(vars::xchoice1, false);
    ctx.state->set(vars::xchoice, 9);

    byGrade_ = new QCheckBox(QStringLiteral("By Grade"), this);
    byGrade_->setObjectName(QStringLiteral("byGrade"));
    byGrade_->setGeometry(300, 60, 120, 24);
    grade_ = new QSpinBox(this);
    grade_->setObjectName(QStringLiteral("grade"));
    grade_->setRange(0, 12);
    grade_->setValue(9);
    grade_->setEnabled(false);
    grade_->setGeometry(300, 92, 70, 26);
    connect(byGrade_, &QCheckBox::toggled, this, [this](bool on) {
        this->ctx().state->set(vars::xchoice1, on);
        grade_->setEnabled(on);
    });
    connect(grade_, &QSpinBox::valueChanged, this, [this](int v) { this->ctx().state->set(vars::xchoice, v); });

    auto* across = new QLabel(QStringLiteral("3 across X 10 down"), this);
    across->setObjectName(QStringLiteral("across"));
    across->setGeometry(40, 240, 200, 20);
    auto* size = new QLabel(QStringLiteral("1\" X 2 5/8\""), this);
    size->setObjectName(QStringLiteral("labelSize"));
    size->setGeometry(40, 262, 200, 20);

    addOutputRow(QRect(20, 300, 480, 40));
    ui::makePicture(QStringLiteral("labels1.png"), QRect(300, 130, 200, 150), this);
    setFixedSize(520, 360);
}

std::optional<ReportScreen::Request> LabelsScreen::request(Output which)
{
    Request r;
    r.report.rows = members();
    // The spreadsheet needs a table definition and a column list on top of the rows; the layout
    // name is filled in for either route.
    if (which == Output::Spreadsheet) {
        r.sheetName = QStringLiteral("rider");
        r.sheetDef = data::findTable(tbl::rider);
        r.columns = kLabelColumns;
    }
    r.report.layout = QStringLiteral("lbl5160");
    return r;
}

QList<data::Record> LabelsScreen::members() const
{
    QList<data::Record> all = ridersByLastName(*ctx().db);
    if (!byGrade_->isChecked()) return all;
    // Grade is stored as text, so the number is turned into text for the comparison: 9 becomes
    // "9", and the stored grade is trimmed first. The list is filtered in reading order, which
    // keeps the last-name order.
    const QString chosen = QString::number(grade_->value());
    QList<data::Record> out;
    for (const data::Record& r : all)
        if (data::prefixMatch(r.text(fields::rider::grade).trimmed(), chosen)) out << r;
    return out;
}

void LabelsScreen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintBackground(*this, p);
    // the sheet: thirty small labels
    p.setPen(QColor(90, 80, 60));
    p.setBrush(Qt::white);
    p.drawRect(40, 20, 170, 210);
    p.setBrush(QColor(250, 248, 240));
    // The steps keep the thirty labels inside the sheet drawn above. The last column starts at 46
    // + 2 * 54 = 154 and ends at 204, short of the right edge at 210; the last row starts at 26 +
    // 9 * 20 = 206 and ends at 223, short of 230.
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 3; ++col) p.drawRoundedRect(46 + col * 54, 26 + row * 20, 50, 17, 3, 3);
}

}  // namespace reports
