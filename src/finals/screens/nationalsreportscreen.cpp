/*
 * Collects the title holders, the maximum points and the level for the nationals report, then
 * builds and shows its pages. The constructor fills globals with start values, and the input boxes
 * write their changes back to the global that their object name gives. run() reads the level from
 * there, lets NationalsRun build the tables, shows the pages one by one and ends the run before it
 * reports a failure.
 */
#include "finals/screens/nationalsreportscreen.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/names.h"
#include "data/table.h"
#include "data/tableuse.h"
#include "finals/nationals.h"
#include "reports/screens/output.h"
#include "ui/action.h"
#include "ui/interaction.h"
#include "ui/maskededit.h"
#include "ui/optiongroup.h"
#include "ui/outputrow.h"
#include "ui/picbuttons.h"

namespace finals {

namespace {

// The position sets the globals: entry i uses number 2i+1 for the name and 2i+2 for the city, so
// Rookie Boy at 1 has xc3 and xc4.
const QStringList kHolders = {QStringLiteral("Queen:"), QStringLiteral("Rookie Boy:"), QStringLiteral("Rookie Girl:"),
                              QStringLiteral("All-Around Boy:"), QStringLiteral("All-Around Girl:")};
const QStringList kPoints = {QStringLiteral("Max Points Before Finals"), QStringLiteral("Max Points 1st Go"),
                             QStringLiteral("Max Points 2nd Go"),        QStringLiteral("Max Points Final Go"),
                             QStringLiteral("Max Points Average"),       QStringLiteral("Bonus Points"),
                             QStringLiteral("Max Total Points")};
// Must stay in step with kPoints: entry i is the start value of the box labelled by kPoints[i].
const QStringList kSysinfoPoints = {fields::sysinfo::fspts, fields::sysinfo::f1go, fields::sysinfo::f2go,
                                    fields::sysinfo::fsgo,  fields::sysinfo::fago, fields::sysinfo::fbpts,
                                    fields::sysinfo::ftpts};

// Takes i from 0 to 6, giving the numbers 20 to 26; 26 is the total.
QString pointsVar(int i)
{
    return vars::xc(20 + i);
}

}  // namespace

NationalsReportScreen::NationalsReportScreen(const ui::AppContext& ctx, QWidget* parent)
    : ui::Screen(ctx, QStringLiteral("natrpt"), parent)
{
    setWindowTitle(caption());
    ui::WindowLook look;
    look.closeButton = false;
    setWindowLook(look);
    setHelpId({}, ui::HelpPolicy::None);  // F1 shows the reports menu's topic

    // Start values: blank title holders, the stored maximum points, high school.
    if (ctx.tables) ctx.tables->closeAll();
    data::AppState& st = *ctx.state;
    for (int i = 0; i < 5; ++i) {
        st.set(QStringLiteral("xc%1").arg(2 * i + 1), QString(36, QLatin1Char(' ')));
        st.set(QStringLiteral("xc%1").arg(2 * i + 2), QString(25, QLatin1Char(' ')));
    }
    const std::optional<data::Record> sys = data::Table(*ctx.db, tbl::sysinfo).first();
    // Without a sysinfo record the points start at 0. The total starts as the stored value, not as
    // a sum; it is first added up when a points box is left.
    for (int i = 0; i < 7; ++i)
        st.set(pointsVar(i), QVariant::fromValue(sys ? sys->fixed(kSysinfoPoints[i]) : data::Fixed(0, 2)));
    // Counts from 1, while the option group counts from 0: 1 is High School, 2 is Junior High.
    st.set(vars::xchoice, 1);

    auto* lay = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Name:"), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("City:"), this), 0, 2);
    for (int i = 0; i < 5; ++i) {
        grid->addWidget(new QLabel(kHolders[i], this), i + 1, 0);
        auto* name = new ui::MaskedEdit(this);
        name->setObjectName(QStringLiteral("xc%1").arg(2 * i + 1));
        name->setWidth(37);
        name->setUpperCase(true);
        name->setSelectOnEntry(true);
        name->setText(st.str(name->objectName()));
        name->setMinimumWidth(280);
        auto* city = new ui::MaskedEdit(this);
        city->setObjectName(QStringLiteral("xc%1").arg(2 * i + 2));
        city->setWidth(25);
        city->setUpperCase(true);
        city->setSelectOnEntry(true);
        city->setText(st.str(city->objectName()));
        city->setMinimumWidth(200);
        // Connected after setText(), so loading the start text does not write it back to the
        // state.
        for (ui::MaskedEdit* box : {name, city})
            connect(box, &QLineEdit::textChanged, this,
                    [this, box](const QString& t) { this->ctx().state->set(box->objectName(), t); });
        grid->addWidget(name, i + 1, 1);
        grid->addWidget(city, i + 1, 2);
        names_ << name;
        cities_ << city;
    }
    lay->addLayout(grid);

    auto* pts = new QGridLayout;
    for (int i = 0; i < 7; ++i) {
        pts->addWidget(new QLabel(kPoints[i], this), i, 0);
        auto* box = new ui::MoneyEdit(i < 6 ? QStringLiteral("999.99") : QStringLiteral("9999.99"), this);
        box->setObjectName(pointsVar(i));
        box->setValue(st.value(pointsVar(i)).value<data::Fixed>());
        box->setFixedWidth(90);
        if (i < 6) {
            // Typing stores the value at once, so it is in the state even if a button is used
            // next; the total follows only when the box is left.
            connect(box, &QLineEdit::textEdited, this,
                    [this, box] { this->ctx().state->set(box->objectName(), QVariant::fromValue(box->value())); });
            connect(box, &ui::MoneyEdit::left, this, [this, box] {
                this->ctx().state->set(box->objectName(), QVariant::fromValue(box->value()));
                sumPoints();
            });
        } else {
            box->setReadOnly(true);
            box->setFocusPolicy(Qt::NoFocus);  // Tab passes it by
        }
        pts->addWidget(box, i, 1);
        points_ << box;
    }
    level_ = new ui::OptionGroup({QStringLiteral("High School"), QStringLiteral("Junior High")}, Qt::Vertical, this);
    level_->setObjectName(QStringLiteral("xchoice"));
    level_->setChoice(0);
    connect(level_, &ui::OptionGroup::chosen, this, [this](int i) { this->ctx().state->set(vars::xchoice, i + 1); });
    pts->addWidget(level_, 0, 2, 3, 1);
    lay->addLayout(pts);

    outputs_ = new ui::OutputRow(ui::OutPrinter | ui::OutScreen | ui::OutExit, this);
    // Printer and screen do the same here: both call run(), which shows the pages through
    // previewReport().
    connect(outputs_, &ui::OutputRow::printerClicked, this, [this] { run(); });
    connect(outputs_, &ui::OutputRow::screenClicked, this, [this] { run(); });
    connect(outputs_, &ui::OutputRow::exitClicked, this, [this] { closeScreen(); });
    lay->addWidget(outputs_);
}

// Adds the stored globals, not the box contents, so a box must store its value first. Values of
// 10.00, 5.50, 5.50, 0.00, 4.00 and 1.00 give 26.00.
void NationalsReportScreen::sumPoints()
{
    data::Fixed sum(0, 2);
    for (int i = 0; i < 6; ++i) sum += ctx().state->value(pointsVar(i)).value<data::Fixed>();
    ctx().state->set(pointsVar(6), QVariant::fromValue(sum));
    points_[6]->setValue(sum);
}

void NationalsReportScreen::run()
{
    ui::guard(ctx(), caption(), [this] {
        // Any value but 2 counts as high school.
        const Level level = ctx().state->integer(vars::xchoice) == 2 ? Level::JuniorHigh : Level::HighSchool;
        NationalsRun run(*ctx().db, *ctx().tables, *ctx().state, level);
        data::Outcome o = run.start();
        // Each page is shown before the next is filled, because freport holds one record at a
        // time.
        for (int i = 0; o.ok() && i < run.pageCount(); ++i) {
            data::Record page;
            o = run.fill(i, &page);
            if (!o.ok()) break;
            reports::ReportRequest request;
            request.layout = run.page(i).layout;
            request.def = page.def();
            request.rows = {page};
            if (!reports::previewReport(ctx(), request)) break;  // a faulty layout: its message was shown
        }
        // Follows each way out of the loop, a failed start() included, so the holds are given back
        // before a failure message is shown.
        run.finish();
        if (!o.ok()) ui::present(*ctx().interaction, o.inBox(caption(), ui::Icon::Stop));
    });
}

// The base class painting is not called; Qt draws the child widgets over this background
// afterwards.
void NationalsReportScreen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    ui::paintTextBack(p, rect());
}

}  // namespace finals
