/*
 * Builds the screen that asks for a range of check numbers or dates and sends the matching checks
 * to a printer, a preview or a workbook. Choosing an option runs choose(), which shows the fitting
 * input panel and stores the choice in the shared state. The output buttons read the inputs
 * through range() when clicked, and checksInRange() fetches the rows. Printer and Screen lay these
 * rows out as pages with registerReport() and layOut(), while Spreadsheet writes the records to a
 * sheet. Failed outcomes are told to the user under the screen's caption.
 */
#include "reports/checks/screens/checkregisterreports.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/database.h"
#include "data/names.h"
#include "reports/render.h"
#include "reports/screens/output.h"
#include "reports/workbook.h"
#include "ui/action.h"
#include "ui/dateedit.h"
#include "ui/interaction.h"
#include "ui/optiongroup.h"
#include "ui/picbuttons.h"
#include "ui/printerservice.h"

namespace reports {

namespace {

QLineEdit* numberBox(const QString& name, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    // Up to eight digits, or none, can be typed, so the conversion to a 64-bit number in range()
    // cannot overflow; an empty box converts to 0.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,8}")), e));
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return e;
}

}  // namespace

CheckRegisterReports::CheckRegisterReports(const ui::AppContext& ctx, QWidget* parent)
    : ui::Screen(ctx, QStringLiteral("chkrpt1"), parent)
{
    setWindowTitle(caption());
    setHelpId({}, ui::HelpPolicy::None);
    // 0 stands for no choice yet; choose() later stores 1 or 2.
    ctx.state->set(vars::xchoice, 0);

    auto* lay = new QVBoxLayout(this);
    kind_ = new ui::OptionGroup({QStringLiteral("Check # Range"), QStringLiteral("Date Range")}, Qt::Horizontal, this);
    kind_->setObjectName(QStringLiteral("xchoice"));
    kind_->setChoice(-1);
    connect(kind_, &ui::OptionGroup::chosen, this, [this](int i) { choose(i); });
    lay->addWidget(kind_);

    numbers_ = new QWidget(this);
    auto* ng = new QGridLayout(numbers_);
    first_ = numberBox(QStringLiteral("firstnum"), numbers_);
    last_ = numberBox(QStringLiteral("lastnum"), numbers_);
    ng->addWidget(new QLabel(QStringLiteral("Beginning Check #:"), numbers_), 0, 0);
    ng->addWidget(first_, 0, 1);
    ng->addWidget(new QLabel(QStringLiteral("Ending Check #:"), numbers_), 1, 0);
    ng->addWidget(last_, 1, 1);
    lay->addWidget(numbers_);
    numbers_->hide();

    dates_ = new QWidget(this);
    auto* dg = new QGridLayout(dates_);
    start_ = new ui::DateEdit(dates_);
    start_->setObjectName(QStringLiteral("startdate"));
    end_ = new ui::DateEdit(dates_);
    end_->setObjectName(QStringLiteral("enddate"));
    dg->addWidget(new QLabel(QStringLiteral("Start Date:"), dates_), 0, 0);
    dg->addWidget(start_, 0, 1);
    dg->addWidget(new QLabel(QStringLiteral("End Date:"), dates_), 1, 0);
    dg->addWidget(end_, 1, 1);
    lay->addWidget(dates_);
    dates_->hide();

    auto* row = new QHBoxLayout;
    // The caption doubles as the object name, which is how button() finds a button again.
    auto add = [&](const QString& c, std::function<void()> action) {
        auto* b = new ui::SmButt(c, false, this);
        b->setObjectName(c);
        b->setFixedSize(110, 38);
        b->init();
        connect(b, &ui::SmButt::clicked, this, std::move(action));
        row->addWidget(b);
    };
    // The constructor's parameter ctx hides the method of that name, so this-> is needed to reach
    // the method.
    add(QStringLiteral("Printer"), [this] { ui::guard(this->ctx(), caption(), [this] { toPrinter(); }); });
    add(QStringLiteral("Screen"), [this] { ui::guard(this->ctx(), caption(), [this] { toScreen(); }); });
    add(QStringLiteral("Spreadsheet"), [this] { ui::guard(this->ctx(), caption(), [this] { toSpreadsheet(); }); });
    add(QStringLiteral("Exit"), [this] { closeScreen(); });
    lay->addLayout(row);
}

// Returns null when no button has this caption as its object name.
ui::SmButt* CheckRegisterReports::button(const QString& caption) const
{
    return findChild<ui::SmButt*>(caption);
}

// Resets the inputs but leaves the selected option and the visible panel as they are.
void CheckRegisterReports::activated()
{
    start_->setDate(QDate());
    end_->setDate(QDate());
    first_->setText(QStringLiteral("0"));
    last_->setText(QStringLiteral("0"));
}

void CheckRegisterReports::choose(int option)
{
    // Option 0 is stored as 1 and option 1 as 2, the same shift that range() applies.
    ctx().state->set(vars::xchoice, option + 1);
    numbers_->setVisible(option == 0);
    dates_->setVisible(option == 1);
    if (option == 0) first_->setFocus(Qt::OtherFocusReason);
    if (option == 1) start_->setFocus(Qt::OtherFocusReason);
}

CheckRange CheckRegisterReports::range() const
{
    CheckRange r;
    // With nothing selected, choice() is -1 and becomes 0; the number range gives 1 and the date
    // range 2. The bound keeps any other choice within these three values.
    r.kind = static_cast<RangeKind>(qBound(0, kind_->choice() + 1, 2));
    r.first = first_->text().toLongLong();
    r.last = last_->text().toLongLong();
    r.start = start_->date();
    r.end = end_->date();
    return r;
}

ReportRequest CheckRegisterReports::registerReport() const
{
    ReportRequest r;
    r.layout = layoutName();
    r.rows = checksInRange(*ctx().db, range());
    return r;
}

void CheckRegisterReports::toPrinter()
{
    if (range().kind == RangeKind::None) return;
    // own lives until the end of the method, so the reference below stays valid for the rendering
    // even if it refers to this local object.
    ui::PrinterService own;
    ui::PrinterService& printers = ui::printers(ctx(), own);
    // The printer is chosen first, so cancelling here avoids the query and the layout.
    if (!printers.choose(*ctx().interaction, caption())) return;
    const data::Result<PageModel> pages = layOut(ctx(), registerReport());
    // A failed layout passes its own outcome on, so the single test below reports layout and
    // printing errors alike.
    const data::Outcome printed =
        pages ? renderPages(printers.printer(), pages.value, ctx().db->folder()) : pages.outcome;
    if (!printed.ok()) ctx().interaction->tell(caption(), printed.message, ui::Icon::Stop);
}

void CheckRegisterReports::toScreen()
{
    if (range().kind == RangeKind::None) return;
    const data::Result<PageModel> pages = layOut(ctx(), registerReport());
    if (!pages) {
        ctx().interaction->tell(caption(), pages.message(), ui::Icon::Stop);
        return;
    }
    previewPages(ctx(), pages.value);
}

void CheckRegisterReports::toSpreadsheet()
{
    ui::FileDialog d;
    d.title = QStringLiteral("Select or Create");
    d.caption = QStringLiteral("Excel Files");
    d.extension = QStringLiteral("XLS");
    d.okText = QStringLiteral("Select");
    d.offerNew = true;
    d.directory = ctx().db->folder();
    const ui::FileAnswer a = ctx().interaction->openFile(d);
    if (a.kind != ui::FileAnswer::Chosen || a.path.isEmpty()) return;
    ctx().state->set(vars::gctable, a.path);
    ctx().interaction->untilKey(QStringLiteral(" File \"") + a.path + QStringLiteral("\" has been generated!"));
    // The sheet is built from the table definition and the records, without the register layout
    // that the other two outputs use.
    const Sheet sheet =
        sheetFromRecords(QStringLiteral("chkreg"), *data::findTable(tbl::chkreg), checksInRange(*ctx().db, range()));
    const data::Outcome written = writeWorkbook(a.path, sheet);
    if (!written.ok()) ctx().interaction->tell(caption(), written.message, ui::Icon::Stop);
}

}  // namespace reports
