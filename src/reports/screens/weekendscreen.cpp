/*
 * Merges up to three picked rodeos into a weekend average for one event or a high point report.
 * pick() stores each rodeo's number and name in the application state, and request() collects them
 * from there, adds the grid's current event and calls one of two builders. The high point box
 * hides the event part and selects the builder. leave() removes the work the builders use before
 * the base class leaves.
 */
#include "reports/screens/weekendscreen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPainter>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/names.h"
#include "reports/screens/output.h"
#include "ui/listscreen.h"
#include "ui/look.h"
#include "ui/picbuttons.h"
#include "ui/recordtablemodel.h"

namespace reports {

namespace {

// Turns each byte into one character, so the text passed in must be Latin-1.
QString s(const char* name)
{
    return QString::fromLatin1(name);
}

QLabel* label(QWidget* parent, const QString& text, const QRect& at, bool bold = true)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(at);
    QFont f = l->font();
    f.setBold(bold);
    l->setFont(f);
    return l;
}

const char* const kListCaptions[] = {"Please select the 1st rodeo to merge", "Please select the 2nd rodeo to merge",
                                     "Please select the 3rd rodeo to merge"};

// The rodeo picked in each list, and its name.
const data::Name kPicked[] = {vars::xm1, vars::xm2, vars::xm3};
// Indexed by list number like kPicked and kListCaptions, so the three arrays must keep the same
// order.
const data::Name kPickedName[] = {vars::xmname1, vars::xmname2, vars::xmname3};

}  // namespace

WeekendScreen::WeekendScreen(const ui::AppContext& ctx, QWidget* parent) : ReportScreen(ctx, s("wkend"), parent)
{
    setWindowTitle(s("Rodeo Entries Scores/Times"));
    setHelpId(s("notfound"), ui::HelpPolicy::OnActivate);
    const QPixmap icon = ui::loadPicture(s("graphics/icons/book03.ico"));
    if (!icon.isNull()) setWindowIcon(icon);
    holdTables({tbl::rodeo, tbl::events});
    data::AppState& state = *ctx.state;
    // The picks live in the application state and would outlast the window, so they are reset to
    // match the blank lists.
    for (int i = 0; i < 3; ++i) {
        state.set(kPicked[i], 0);
        state.set(kPickedName[i], QString());
    }
    state.set(vars::xmname4, QString());
    state.set(vars::xchoice9, false);
    state.set(vars::xevent, QString());

    const data::Result<QList<data::Record>> lists = buildRodeoLists(*ctx.db, *ctx.tables);
    // Taken even when the build failed: the outcome is shown and the screen still opens with the
    // rows that came back. Box rows and rodeos_ share the same index, which pick() relies on, so
    // the list must not be reordered later.
    rodeos_ = lists.value;
    if (!lists) showReportOutcome(ctx, lists.outcome);

    for (int i = 0; i < 3; ++i) {
        // Each list sits 58 pixels below the one before: captions at 14, 72 and 130, boxes at 36,
        // 94 and 152.
        label(this, s(kListCaptions[i]), QRect(20, 14 + i * 58, 300, 20));
        auto* list = new QComboBox(this);
        list->setObjectName(QStringLiteral("rodeo%1").arg(i + 1));
        list->setGeometry(20, 36 + i * 58, 300, 26);
        for (const data::Record& r : rodeos_) list->addItem(r.text(fields::rodeo::rname));
        // A combo box selects the first item added to it by itself; -1 makes it blank again, in
        // step with the cleared picks.
        list->setCurrentIndex(-1);
        // activated is sent for a choice by the user and not for setCurrentIndex(), so pick() can
        // set the row without calling itself again.
        connect(list, &QComboBox::activated, this, [this, i](int row) { pick(i, row); });
        lists_[i] = list;
    }
    label(this, s("You can merge up to 3 rodeo's scores/times at one time"), QRect(20, 196, 340, 20), false);
    label(this, s("(If you need less than 3, just leave the other s blank)"), QRect(20, 216, 340, 20), false);

    // The frames are created before the prompt and the grid because later siblings are stacked on
    // top.
    for (const QRect& at : {QRect(376, 8, 248, 262), QRect(382, 14, 236, 28), QRect(382, 46, 236, 218)}) {
        auto* shape = new QFrame(this);
        shape->setFrameShape(QFrame::Box);
        shape->setGeometry(at);
        ui::markBackdrop(shape);
        eventPart_ << shape;
    }
    eventPart_ << label(this, s("NOW CLICK ON AN EVENT..."), QRect(388, 18, 224, 20));
    eventRows_ = std::make_unique<ui::TableSource>(*ctx.db, tbl::events, s("ev"));
    events_ = new ui::RecordGrid(ctx, *eventRows_, {ui::ColumnSpec(s("Event"), fields::events::event, 190)}, this);
    events_->setObjectName(s("eventList"));
    events_->setGeometry(388, 50, 224, 208);
    events_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    events_->installEventFilter(this);
    events_->viewport()->installEventFilter(this);
    // Row changes count only while the grid has the focus, so a current row set by the program
    // does not become the chosen event in xevent.
    connect(events_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (events_->hasFocus()) noteEvent();
    });
    eventPart_ << events_;

    highPoint_ = new QCheckBox(s("High Point Report"), this);
    highPoint_->setObjectName(s("highPoint"));
    highPoint_->setGeometry(20, 246, 200, 24);
    // Hides the event prompt, grid and frames while the box is ticked, and brings them back when
    // it is cleared.
    connect(highPoint_, &QCheckBox::toggled, this, [this](bool on) {
        this->ctx().state->set(vars::xchoice9, on);
        for (QWidget* w : eventPart_) w->setVisible(!on);
    });

    addOutputRow(QRect(20, 284, 400, 40), ui::OutPrinter | ui::OutScreen | ui::OutExit);
    setFixedSize(644, 340);
}

WeekendScreen::~WeekendScreen() = default;

void WeekendScreen::pick(int list, int row)
{
    // With five rodeos, rows 0 to 4 are accepted; -1 or 5 leaves the box and the stored pick
    // unchanged.
    if (row < 0 || row >= rodeos_.size()) return;
    // Already true after a choice in the drop-down; needed when pick() is called directly.
    lists_[list]->setCurrentIndex(row);
    const data::Record& r = rodeos_[row];
    ctx().state->set(kPicked[list], r.integer(fields::rodeo::rodnum));
    ctx().state->set(kPickedName[list], r.text(fields::rodeo::rname).trimmed());
    update();
}

// Does nothing without a current record, so xevent keeps its value.
void WeekendScreen::noteEvent()
{
    if (const data::Record* e = events_->currentRecord())
        ctx().state->set(vars::xevent, e->text(fields::events::event));
}

// Entering the grid counts as choosing its current event, even when the row does not change. The
// event is passed on, so the grid still handles its focus as usual.
bool WeekendScreen::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == events_ || watched == events_->viewport()) && event->type() == QEvent::FocusIn) noteEvent();
    return ui::Screen::eventFilter(watched, event);
}

std::optional<ReportScreen::Request> WeekendScreen::request(Output)
{
    data::AppState& state = *ctx().state;
    WeekendChoice c;
    std::array<QString, 3> names;
    // A blank list keeps its slot: with only the second one used, the numbers are 0, that rodeo's
    // number and 0, and the names line up with them.
    for (int i = 0; i < 3; ++i) {
        c.rodnum[i] = state.integer(kPicked[i]);
        names[i] = state.str(kPickedName[i]);
    }
    if (!c.anyChosen()) {
        ctx().interaction->timed(s("NO RODEOS SELECTED..."), 2, true);
        return std::nullopt;
    }
    const bool high = state.flag(vars::xchoice9);
    // Read from the grid and not from xevent, so the current row is used even if it never had the
    // focus.
    if (const data::Record* e = events_->currentRecord()) {
        c.event = e->text(fields::events::event);
        c.tors = e->text(fields::events::t_or_s);
    }
    if (high) state.set(vars::xevent, s("All Events"));
    state.set(vars::xmname4, weekendHeading(c.rodnum, names));
    // Both builders return the same type, so failure, empty layout and delivery are handled once
    // below.
    const data::Result<WeekendReport> built =
        high ? buildHighPoint(*ctx().db, *ctx().tables, c) : buildWeekendAverage(*ctx().db, *ctx().tables, c);
    if (!built) {
        showReportOutcome(ctx(), built.outcome);
        return std::nullopt;
    }
    const WeekendReport& report = built.value;
    // A build can succeed without a layout; the output then ends with no further message from
    // here.
    if (report.layout.isEmpty()) return std::nullopt;
    Request r;
    r.report.layout = report.layout;
    // The definition comes from the same build as the layout and rows, so the three belong
    // together.
    r.report.def = report.def;
    r.report.rows = report.ranking;
    return r;
}

void WeekendScreen::leave()
{
    removeWeekendWork(*ctx().db, *ctx().tables);
    ReportScreen::leave();
}

void WeekendScreen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPixmap back = ui::loadPicture(s("tmplcyan.jpg"));
    // If the picture cannot be loaded, a plain colour fills the window; otherwise the picture is
    // stretched to the window's size.
    if (back.isNull())
        p.fillRect(rect(), QColor(200, 232, 236));
    else
        p.drawPixmap(rect(), back);
}

}  // namespace reports
