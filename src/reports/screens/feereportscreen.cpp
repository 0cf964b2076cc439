/*
 * Offers five fee reports and shows just the lists the chosen one needs. chooseKind() swaps the
 * widgets, current() turns the option index into a FeeReport, and request() gathers the selections
 * into a FeeChoice, has buildFeeReport make the rows and pairs them with the layout and field
 * definition of that kind. delivered() then moves lists back to their first row. The option order
 * in the constructor and the cases in current() and chooseKind() must agree, since they are joined
 * only by index.
 */
#include "reports/screens/feereportscreen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/names.h"
#include "data/table.h"
#include "reports/screens/output.h"
#include "ui/listscreen.h"
#include "ui/look.h"
#include "ui/optiongroup.h"
#include "ui/picbuttons.h"
#include "ui/recordtablemodel.h"

namespace reports {

namespace {

// Makes a read-only list with one column 22 pixels narrower than the list itself, so a width of
// 230 gives a column of 208. It starts hidden until chooseKind() shows it.
ui::RecordGrid* list(const ui::AppContext& ctx, QWidget* parent, ui::TableSource& rows, const QString& caption,
                     const QString& field, const char* name, const QRect& at)
{
    auto* g = new ui::RecordGrid(ctx, rows, {ui::ColumnSpec(caption, field, at.width() - 22)}, parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setGeometry(at);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->hide();
    return g;
}

}  // namespace

FeeReportScreen::FeeReportScreen(const ui::AppContext& ctx, QWidget* parent)
    : ReportScreen(ctx, QStringLiteral("feerpt"), parent)
{
    setWindowTitle(QStringLiteral("Event Fees Matrix"));
    setHelpId(QStringLiteral("notfound"), ui::HelpPolicy::OnActivate);
    // Matches the unticked summary box created below. Its toggled signal fires only on a change,
    // so the starting value has to be written here.
    ctx.state->set(vars::xchoice, false);
    holdTables({tbl::feescore, tbl::scores, tbl::rodeo, tbl::feebrk, tbl::events, tbl::ridclass, tbl::rider});

    kind_ = new ui::OptionGroup({QStringLiteral("By Rodeo By Classification"), QStringLiteral("By Line Description"),
                                 QStringLiteral("Amount Due -or- Due Back"), QStringLiteral("Contestant Fee Data"),
                                 QStringLiteral("By Rodeo By Event")},
                                Qt::Vertical, this);
    kind_->setObjectName(QStringLiteral("reportKind"));
    // With -1 no report is chosen: current() returns None and request() gives nothing until an
    // option is picked.
    kind_->setChoice(-1);
    kind_->setGeometry(20, 20, 240, 140);
    connect(kind_, &ui::OptionGroup::chosen, this, [this](int i) { chooseKind(i); });

    rodeoRows_ = std::make_unique<ui::TableSource>(*ctx.db, tbl::rodeo);
    eventRows_ = std::make_unique<ui::TableSource>(*ctx.db, tbl::events);
    descRows_ = std::make_unique<ui::TableSource>(*ctx.db, tbl::feebrk);
    memberRows_ = std::make_unique<ui::TableSource>(*ctx.db, tbl::rider, QStringLiteral("lname"));
    // The rodeo, description and member lists and the status line all start at 280,20, and the
    // event list covers the place of the classification box. chooseKind() therefore hides them all
    // before showing any.
    rodeos_ = list(ctx, this, *rodeoRows_, QStringLiteral("Rodeo"), fields::rodeo::rname, "rodeoList",
                   QRect(280, 20, 230, 200));
    events_ = list(ctx, this, *eventRows_, QStringLiteral("Event"), fields::events::event, "eventList",
                   QRect(520, 20, 200, 200));
    descriptions_ = list(ctx, this, *descRows_, QStringLiteral("Fee Descriptions"), fields::feebrk::sdesc,
                         "descriptionList", QRect(280, 20, 300, 200));
    members_ = list(ctx, this, *memberRows_, QStringLiteral("Contestant Name"), fields::rider::fullname, "memberList",
                    QRect(280, 20, 280, 200));

    classes_ = new QComboBox(this);
    classes_->setObjectName(QStringLiteral("classList"));
    // The classes are read once, in id order, so one added while the screen is open does not
    // appear.
    for (const data::Record& c : data::Table(*ctx.db, tbl::ridclass).select({}, {}, QStringLiteral("id")))
        classes_->addItem(c.text(fields::ridclass::ridclss));
    classes_->setGeometry(520, 42, 200, 26);
    classes_->hide();
    classesName_ = new QLabel(QStringLiteral("Classification:"), this);
    classesName_->setGeometry(520, 20, 200, 20);
    classesName_->setBuddy(classes_);
    classesName_->hide();

    status_ = new QLineEdit(this);
    status_->setObjectName(QStringLiteral("status"));
    ui::makeStatusLine(status_);
    status_->setGeometry(280, 20, 300, 26);
    status_->hide();

    summary_ = new QCheckBox(QStringLiteral("Summary Only"), this);
    summary_->setObjectName(QStringLiteral("summaryOnly"));
    summary_->setGeometry(20, 170, 200, 24);
    connect(summary_, &QCheckBox::toggled, this, [this](bool on) { this->ctx().state->set(vars::xchoice, on); });

    addOutputRow(QRect(120, 240, 480, 40));
    setFixedSize(740, 300);
}

// Defined where ui::TableSource is complete, as the four unique_ptr members need that to delete
// their sources.
FeeReportScreen::~FeeReportScreen() = default;

FeeReport FeeReportScreen::current() const
{
    switch (kind_->choice()) {
        case 0:
            return FeeReport::ByClassification;
        case 1:
            return FeeReport::ByDescription;
        case 2:
            return FeeReport::AmountDue;
        case 3:
            return FeeReport::Contestant;
        case 4:
            return FeeReport::ByEvent;
        default:
            return FeeReport::None;
    }
}

void FeeReportScreen::chooseKind(int i)
{
    // Hiding everything first means that an index without a case below leaves the area empty. The
    // casts give the braced list one common element type.
    for (QWidget* w :
         {static_cast<QWidget*>(rodeos_), static_cast<QWidget*>(events_), static_cast<QWidget*>(descriptions_),
          static_cast<QWidget*>(members_), static_cast<QWidget*>(classes_), static_cast<QWidget*>(status_)})
        w->hide();
    classesName_->setVisible(i == 0);
    switch (i) {
        case 0:
            classes_->show();
            rodeos_->show();
            rodeos_->setFocus();
            break;
        case 1:
            descriptions_->show();
            descriptions_->setFocus();
            break;
        case 2:
            // This kind needs no selection, so a message takes the place of a list.
            ctx().state->set(vars::xstatus, QStringLiteral("Amount Due / Due Back is ready..."));
            status_->setText(ctx().state->str(vars::xstatus));
            status_->show();
            break;
        case 3:
            members_->show();
            members_->setFocus();
            break;
        case 4:
            rodeos_->show();
            events_->show();
            rodeos_->setFocus();
            break;
        default:
            break;
    }
}

std::optional<ReportScreen::Request> FeeReportScreen::request(Output which)
{
    const FeeReport kind = current();
    if (kind == FeeReport::None) return std::nullopt;
    FeeChoice c;
    c.kind = kind;
    c.forScreen = which == Output::Screen;
    // Each selection is taken from its widget whatever the kind, hidden or not; c.kind tells the
    // builder which report is meant. A list without a current row leaves the FeeChoice default in
    // place.
    if (const data::Record* r = rodeos_->currentRecord()) c.rodnum = r->integer(fields::rodeo::rodnum);
    if (const data::Record* e = events_->currentRecord()) c.event = e->text(fields::events::event);
    if (const data::Record* d = descriptions_->currentRecord()) c.description = d->text(fields::feebrk::sdesc);
    if (const data::Record* m = members_->currentRecord()) c.ridnum = m->integer(fields::rider::ridnum);
    c.classification = classes_->currentText();
    const data::Result<QList<data::Record>> built = buildFeeReport(*ctx().db, *ctx().tables, c);
    if (!built) {
        showReportOutcome(ctx(), built.outcome);
        return std::nullopt;
    }
    // An empty result is not a failure: the user gets a message, and delivered() is called from
    // here because no request goes back.
    if (built.value.isEmpty()) {
        ctx().interaction->timed(QStringLiteral("There are NO RECORDS to report..."), 2);
        delivered(which);
        return std::nullopt;
    }
    Request r;
    r.report.layout = feeLayout(kind);
    // Only the address is kept, so the definition has to outlive the report that uses it.
    r.report.def = &feeRowsDef(kind);
    r.report.rows = built.value;
    r.report.summaryOnly = summary_->isChecked();
    return r;
}

// After a report (or none to make) the lists go back to their first row.
void FeeReportScreen::delivered(Output which)
{
    // The member list is reset after whichever output was used, the rodeo and description lists
    // only after the screen. AmountDue has no list to reset, and ByEvent leaves the event list
    // where it was.
    const FeeReport kind = current();
    const bool screen = which == Output::Screen;
    if (kind == FeeReport::Contestant) members_->goToRow(0);
    if (screen && (kind == FeeReport::ByClassification || kind == FeeReport::ByEvent)) rodeos_->goToRow(0);
    if (screen && kind == FeeReport::ByDescription) descriptions_->goToRow(0);
}

}  // namespace reports
