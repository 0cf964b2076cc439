/*
 * Carries what the sheet screens share: the rodeo list, the performance view and the go-round
 * choice, plus the steps that build the sheet lines and their headings. A change of rodeo writes
 * xrodnum and rereads the performances; choice() gathers the current selection, and build() and
 * setHeadings() both work from it. The performance grid perfs_ is not created here, so a derived
 * class must create it before rodeoChanged() or choice() runs.
 */
#include "reports/screens/drawsheetscreen.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QRadioButton>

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

// The index plus 1 is the go-round number stored in xchoice, so the order matters: index 0 "1st
// Go" gives 1, index 2 "Short Go" gives 3.
const QStringList kGoCaptions{QStringLiteral("1st Go"), QStringLiteral("2nd Go"), QStringLiteral("Short Go")};

}  // namespace

DrawSheetScreen::DrawSheetScreen(const ui::AppContext& ctx, const QString& name, SheetKind kind, QWidget* parent)
    : ReportScreen(ctx, name, parent), kind_(kind)
{
    setHelpId(QStringLiteral("notfound"), ui::HelpPolicy::OnActivate);
    // Set before perfView_ is opened below with this same state; 0 stands for no rodeo yet.
    ctx.state->set(vars::xrodnum, 0);
    holdTables({tbl::rodeo, tbl::events, tbl::rodsess});

    addHeading(QStringLiteral("Select a Rodeo"), QRect(20, 12, 240, 20));
    rodeoRows_ = std::make_unique<ui::TableSource>(*ctx.db, tbl::rodeo, QStringLiteral("rnum"));
    rodeos_ = new ui::RecordGrid(ctx, *rodeoRows_, {ui::ColumnSpec(QStringLiteral("Rodeo"), fields::rodeo::rname, 240)},
                                 this);
    rodeos_->setObjectName(QStringLiteral("rodeoList"));
    rodeos_->setGeometry(20, 34, 262, 200);
    rodeos_->setEditTriggers(QAbstractItemView::NoEditTriggers);

    perfView_ = std::make_unique<data::View>(*ctx.db, QStringLiteral("perfview"));
    perfView_->open(*ctx.state);
    perfRows_ = std::make_unique<ui::ViewSource>(*perfView_, *ctx.state);

    go_ = new ui::OptionGroup(kGoCaptions, Qt::Vertical, this);
    go_->setObjectName(QStringLiteral("goRound"));
    connect(go_, &ui::OptionGroup::chosen, this, [this](int i) {
        this->ctx().state->set(vars::xchoice, i + 1);
        this->ctx().state->set(goCaptionVariable(), kGoCaptions.value(i));
    });
    addOutputRow(QRect());
}

DrawSheetScreen::~DrawSheetScreen() = default;

void DrawSheetScreen::rodeoChanged()
{
    const data::Record* r = rodeos_->currentRecord();
    // Written before the refresh, because the performance rows are read with the application state
    // at hand.
    ctx().state->set(vars::xrodnum, r ? r->integer(fields::rodeo::rodnum) : 0);
    perfs_->refreshAtFirstRow();
    performanceChanged();
}

void DrawSheetScreen::performanceChanged()
{
    // Only the judge sheet keeps the performance name in the state. Without a current row the
    // stored name stays as it is, and choice() uses it.
    if (kind_ != SheetKind::Judge) return;
    if (const data::Record* p = perfs_->currentRecord())
        ctx().state->set(vars::xperfname, p->text(fields::rodsess::perfname));
}

SheetChoice DrawSheetScreen::choice() const
{
    SheetChoice c;
    if (const data::Record* r = rodeos_->currentRecord()) c.rodnum = r->integer(fields::rodeo::rodnum);
    if (const data::Record* p = perfs_->currentRecord()) {
        // The judge sheet takes the name from xperfname and not from the row, while the event
        // comes from the row for every kind.
        c.perfname = kind_ == SheetKind::Judge ? ctx().state->str(vars::xperfname) : p->text(fields::rodsess::perfname);
        c.event = p->text(fields::rodsess::event);
    } else if (kind_ == SheetKind::Judge) {
        c.perfname = ctx().state->str(vars::xperfname);
    }
    c.go = chosenGo();
    return c;
}

bool DrawSheetScreen::build(QList<data::Record>& lines)
{
    const data::Result<QList<data::Record>> built = rebuildJsheet(*ctx().db, *ctx().tables, kind_, choice(), work_);
    // Replaced even when the build failed, so a caller may use lines only after a true return.
    lines = built.value;
    if (!built) {
        showReportOutcome(ctx(), built.outcome);
        return false;
    }
    return true;
}

void DrawSheetScreen::setHeadings()
{
    data::AppState& st = *ctx().state;
    const SheetChoice c = choice();
    QString rodeo;
    if (const data::Record* r = rodeos_->currentRecord()) {
        rodeo = r->text(fields::rodeo::rname).trimmed();
        const QDate d = r->date(fields::rodeo::rdate);
        if (d.isValid()) rodeo += QStringLiteral("   ") + d.toString(QStringLiteral("MM/dd/yyyy"));
    }
    st.set(vars::xchoice4, rodeo);
    QString perf;
    if (c.go != 3) {
        perf = c.perfname.trimmed();
        for (int i = 0; i < perfView_->size(); ++i) {
            const data::Record& p = perfView_->row(i);
            // Both names are trimmed before comparing, so padding in the stored field does not
            // prevent a match.
            if (p.text(fields::rodsess::perfname).trimmed() != perf) continue;
            const QDate d = p.date(fields::rodsess::perfdate);
            if (d.isValid()) perf += QStringLiteral("   ") + d.toString(QStringLiteral("MM/dd/yyyy"));
            // The search must end at the first match, since perf may now carry the date as well
            // and would no longer equal a plain name.
            break;
        }
    }
    st.set(vars::xchoice5, perf);
    // A blank event, or one not found in the events table, leaves this false and so gives "S".
    bool timed = false;
    if (!c.event.trimmed().isEmpty()) {
        const auto ev = data::Table(*ctx().db, tbl::events).select(QStringLiteral("trim(event)=trim(?)"), {c.event});
        timed = !ev.isEmpty() && ev.first().text(fields::events::t_or_s).trimmed() == QLatin1String("T");
    }
    st.set(vars::xchoice6, timed ? QStringLiteral("T") : QStringLiteral("S"));
}

void DrawSheetScreen::closing()
{
    // build() passes this one hold to each rebuild of the work table; it is given back before the
    // base class does its own closing.
    work_.release();
    ReportScreen::closing();
}

QLabel* DrawSheetScreen::addHeading(const QString& text, const QRect& at)
{
    auto* l = new QLabel(text, this);
    l->setGeometry(at);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

}  // namespace reports
