/*
 * Builds the editor page for a rodeo's general data and its statistics. The constructor creates
 * the widgets and, alongside them, a list of bound fields; the FormBinder made at its end ties the
 * two together by name. From then on st_.copy is the shared state: typing goes into it, and
 * showCopy() brings the widgets back in line with it. Two fields have side effects, as a go-round
 * tick shows or hides its percentages and leaving the date updates the performances. Recalculating
 * rebuilds the statistics from the copy and then reloads both the grid and the fields.
 */
#include "rodeos/screens/generalpage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "data/appstate.h"
#include "data/names.h"
#include "data/view.h"
#include "rodeos/performances.h"
#include "rodeos/screens/columns.h"
#include "rodeos/stats.h"
#include "ui/dateedit.h"
#include "ui/formbinder.h"
#include "ui/interaction.h"
#include "ui/listscreen.h"
#include "ui/maskededit.h"
#include "ui/picbuttons.h"

namespace rodeos {

namespace {

QList<ui::ColumnSpec> statsColumns()
{
    using Show = ui::ColumnSpec::Show;
    return {
        column(QStringLiteral("Event"), fields::rstats::event, 150, Show::Auto),
        column(QStringLiteral("Count"), fields::rstats::rcount, 50, Show::Number),
        column(QStringLiteral("Fee $"), fields::rstats::feeamt, 80, Show::Money),
        column(QStringLiteral("Added $"), fields::rstats::addoll, 80, Show::Money),
        column(QStringLiteral("Prize $"), fields::rstats::prizeamt, 80, Show::Money),
    };
}

// The object name is set to the field name because the entries in the bound list carry names and
// no widget pointers. A widget whose name differs from its bound field could not be matched to it.
ui::MoneyEdit* number(const QString& mask, const QString& field, QWidget* parent)
{
    auto* e = new ui::MoneyEdit(mask, parent);
    e->setObjectName(field);
    e->setSelectOnEntry(true);
    e->setMaximumWidth(90);
    return e;
}

}  // namespace

GeneralPage::GeneralPage(const ui::AppContext& ctx, RodeoEditorState& state, QWidget* parent)
    : RodeoPage(ctx, state, parent)
{
    setObjectName(QStringLiteral("generalPage"));
    // Filled step by step as the widgets are created and handed to the binder at the end of the
    // constructor. A new input needs both its object name and an entry here, or it will not take
    // part in loading and storing.
    ui::FieldList bound;
    auto* outer = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    outer->addLayout(left, 3);
    outer->addLayout(right, 2);

    // Name, place and date.
    auto* head = new QGridLayout;
    left->addLayout(head);
    auto* rodnum = number(QStringLiteral("999999"), QStringLiteral("rodnum"), this);
    // Bound like the other fields so that the number is loaded from the copy, but marked
    // read-only: the user cannot change it here.
    bound << ui::BoundField(fields::rodeo::rodnum).masked(QStringLiteral("999999")).readOnlyField();
    name_ = new ui::MaskedEdit(this);
    name_->setObjectName(fields::rodeo::rname);
    name_->setWidth(30);
    name_->setToolTip(QStringLiteral("This is just a test..."));
    bound << ui::BoundField(fields::rodeo::rname);
    city_ = new ui::MaskedEdit(this);
    city_->setObjectName(fields::rodeo::rcity);
    city_->setWidth(20);
    bound << ui::BoundField(fields::rodeo::rcity);
    date_ = new ui::DateEdit(this);
    date_->setObjectName(fields::rodeo::rdate);
    date_->setMaximumWidth(110);
    bound << ui::BoundField(fields::rodeo::rdate);
    head->addWidget(new QLabel(QStringLiteral("Rodeo #:"), this), 0, 0);
    head->addWidget(rodnum, 0, 1);
    head->addWidget(new QLabel(QStringLiteral("Rodeo Name:"), this), 1, 0);
    head->addWidget(name_, 1, 1, 1, 3, Qt::AlignLeft);
    head->addWidget(new QLabel(QStringLiteral("City:"), this), 2, 0);
    head->addWidget(city_, 2, 1, Qt::AlignLeft);
    head->addWidget(new QLabel(QStringLiteral("Date:"), this), 2, 2);
    head->addWidget(date_, 2, 3);

    // Go-rounds: a tick and its three percentages, shown only while ticked.
    goRounds_ = {
        {QStringLiteral("fstgo"), {fields::rodeo::fstpcent, fields::rodeo::fstpoints, fields::rodeo::fstaa}},
        {QStringLiteral("secgo"), {fields::rodeo::secpcent, fields::rodeo::secpoints, fields::rodeo::secaa}},
        {QStringLiteral("shtgo"), {fields::rodeo::shtpcent, fields::rodeo::shtpoints, fields::rodeo::shtaa}},
        {QStringLiteral("avggo"), {fields::rodeo::avgpcent, fields::rodeo::avgpoints, fields::rodeo::avgaa}},
    };
    // Runs parallel to goRounds_: the same index k picks the caption here and the flag and
    // percentages there, so both lists need the same order and length.
    const QStringList goCaptions{QStringLiteral("1st Go"), QStringLiteral("2nd Go"), QStringLiteral("Short Go"),
                                 QStringLiteral("Average")};
    auto* rounds = new QGroupBox(QStringLiteral("# of Rounds:"), this);
    rounds->setObjectName(QStringLiteral("rounds"));
    auto* rg = new QGridLayout(rounds);
    rg->addWidget(new QLabel(QStringLiteral("% of Payout:"), rounds), 0, 1);
    rg->addWidget(new QLabel(QStringLiteral("% of Event Points:"), rounds), 0, 2);
    rg->addWidget(new QLabel(QStringLiteral("% of AA Points"), rounds), 0, 3);
    // Row 0 and column 0 hold the headings and the ticks, hence the + 1 on both. With k = 2 and c
    // = 1, the "Short Go" share of event points lands in row 3, column 2. The order of the three
    // names in each go-round must therefore follow the headings.
    for (int k = 0; k < goRounds_.size(); ++k) {
        auto* tick = new QCheckBox(goCaptions[k], rounds);
        tick->setObjectName(goRounds_[k].flag);
        bound << ui::BoundField(goRounds_[k].flag);
        rg->addWidget(tick, k + 1, 0);
        for (int c = 0; c < 3; ++c) {
            auto* e = number(QStringLiteral("999.99"), goRounds_[k].fields[c], rounds);
            bound << ui::BoundField(goRounds_[k].fields[c]).masked(QStringLiteral("999.99"));
            // A hidden field keeps its place, so the rows do not shift.
            QSizePolicy sp = e->sizePolicy();
            sp.setRetainSizeWhenHidden(true);
            e->setSizePolicy(sp);
            rg->addWidget(e, k + 1, c + 1);
        }
    }
    left->addWidget(rounds);

    // Points and entry rules.
    auto* rules = new QGridLayout;
    left->addLayout(rules);
    // Adds a caption and its input in two neighbouring columns and binds the field with the same
    // mask the widget uses. A unit such as "%" shares the input's cell, so the column count stays
    // the same. The capture by reference reaches locals of the constructor, so this must not be
    // stored or used as a slot.
    auto addNumber = [&](const QString& caption, const QString& mask, const QString& field, int row, int col,
                         const QString& unit = {}) {
        auto* e = number(mask, field, this);
        bound << ui::BoundField(field).masked(mask);
        auto* name = new QLabel(caption, this);
        name->setBuddy(e);
        rules->addWidget(name, row, col);
        if (unit.isEmpty()) {
            rules->addWidget(e, row, col + 1);
            return;
        }
        auto* withUnit = new QHBoxLayout;
        withUnit->addWidget(e, 1);
        auto* u = new QLabel(unit, this);
        u->setObjectName(field + QStringLiteral("Unit"));
        withUnit->addWidget(u);
        rules->addLayout(withUnit, row, col + 1);
    };
    // The tick carries its own caption and spans both columns that addNumber() would use for
    // caption and input.
    auto addFlag = [&](const QString& caption, const QString& field, int row, int col) {
        auto* c = new QCheckBox(caption, this);
        c->setObjectName(field);
        bound << ui::BoundField(field);
        rules->addWidget(c, row, col, 1, 2);
    };
    addNumber(QStringLiteral("# Of Event Places:"), QStringLiteral("99"), QStringLiteral("evplace"), 0, 0);
    // This caption appears twice: here it belongs to the event places on its left, one row below
    // to the all-around places. Only the field name tells the two inputs apart.
    addNumber(QStringLiteral("# Of Points for 1st:"), QStringLiteral("999"), QStringLiteral("evcount"), 0, 2);
    addNumber(QStringLiteral("# Of All Around Places:"), QStringLiteral("99"), QStringLiteral("aaplace"), 1, 0);
    addNumber(QStringLiteral("# Of Points for 1st:"), QStringLiteral("999"), QStringLiteral("aacount"), 1, 2);
    addFlag(QStringLiteral("Based on # of Entries"), QStringLiteral("dentry"), 2, 2);
    addNumber(QStringLiteral("Rotate goats after how many riders?:"), QStringLiteral("9"), QStringLiteral("rotgoat"), 3,
              0);
    addNumber(QStringLiteral("Assoc. Fee:"), QStringLiteral("99.9"), QStringLiteral("assocfee"), 3, 2,
              QStringLiteral("%"));
    addFlag(QStringLiteral("Count Cutting?"), QStringLiteral("cutting"), 4, 0);
    addFlag(QStringLiteral("Allow more than 1 entry per event?"), QStringLiteral("twoentry"), 4, 2);
    addFlag(QStringLiteral("Finals Rodeo?"), QStringLiteral("finalrod"), 5, 0);
    left->addStretch(1);

    // Statistics: the grid, the totals, the recalculation and the points help.
    stats_ = std::make_unique<ui::ListSource>(*data::findTable(tbl::rstats));
    statsGrid_ = new ui::RecordGrid(ctx_, *stats_, statsColumns(), this);
    statsGrid_->setObjectName(QStringLiteral("statsGrid"));
    right->addWidget(statsGrid_, 1);
    auto* totals = new QGridLayout;
    right->addLayout(totals);
    const QList<std::pair<QString, QString>> totalFields{
        {QStringLiteral("Contestants"), fields::rodeo::contotal},
        {QStringLiteral("Entries"), fields::rodeo::enttotal},
        {QStringLiteral("Fee $"), fields::rodeo::feetotal},
        {QStringLiteral("Added $"), fields::rodeo::adoltotal},
        {QStringLiteral("Total Prize $"), fields::rodeo::paytotal},
    };
    // The first two entries are plain counts, the remaining three are money, and the mask is
    // chosen by position. Index 1, Entries, gets "99,999", while index 2, Fee $, gets
    // "999,999.99". Inserting or reordering entries means adjusting the i < 2 test too.
    for (int i = 0; i < totalFields.size(); ++i) {
        const bool count = i < 2;
        const QString mask = count ? QStringLiteral("99,999") : QStringLiteral("999,999.99");
        auto* e = number(mask, totalFields[i].second, this);
        // Read-only because these totals are not typed in; they are shown from the copy whenever
        // the binder loads.
        bound << ui::BoundField(totalFields[i].second).masked(mask).readOnlyField();
        totals->addWidget(new QLabel(totalFields[i].first, this), 0, i);
        totals->addWidget(e, 1, i);
    }
    auto* buttons = new QHBoxLayout;
    right->addLayout(buttons);
    recalc_ = new ui::SmPicBtn(ctx_.state, this);
    recalc_->setObjectName(QStringLiteral("recalcStats"));
    recalc_->setCaption(statsCaption());
    recalc_->setFixedSize(170, 44);
    connect(recalc_, &ui::SmPicBtn::clicked, this, &GeneralPage::recalculate);
    help_ = new QToolButton(this);
    help_->setObjectName(QStringLiteral("pointsHelp"));
    const QPixmap helpPicture = ui::loadPicture(QStringLiteral("helpbtn.png"));
    // If the picture cannot be loaded, the style's own question icon is used, so the button never
    // ends up blank for want of the file.
    help_->setIcon(helpPicture.isNull() ? style()->standardIcon(QStyle::SP_MessageBoxQuestion) : QIcon(helpPicture));
    help_->setIconSize(QSize(32, 32));
    help_->setAutoRaise(true);
    // Takes focus by mouse click but is skipped when tabbing through the fields.
    help_->setFocusPolicy(Qt::ClickFocus);
    connect(help_, &QToolButton::clicked, this, &GeneralPage::helpRequested);
    buttons->addWidget(recalc_);
    buttons->addStretch(1);
    buttons->addWidget(help_);

    // Every field writes into the editor's copy as it is typed; "Save" writes the whole copy.
    binder_ = new ui::FormBinder(this, st_.copy, bound, this);
    // Name and city as wide as their fields (the binder caps them; left-aligned they would take their hint).
    for (ui::MaskedEdit* e : {name_, city_}) e->setMinimumWidth(e->maximumWidth());
    binder_->onLeave(fields::rodeo::rdate, [this] { dateLeft(); });
    // A callback for each of the four ticks; any one of them redraws the visibility of all
    // go-rounds, which is harmless because it is worked out afresh from the copy.
    for (const auto& g : goRounds_) binder_->onEdit(g.flag, [this] { showGoRounds(); });
}

GeneralPage::~GeneralPage() = default;

// The order matters little to the copy but both steps are needed: load() fills the widgets, and
// showGoRounds() then matches the visible percentages to the ticks of the loaded rodeo.
void GeneralPage::showCopy()
{
    binder_->load();
    showGoRounds();
}

// Reads the flags from st_.copy and not from the check boxes, so the copy must already hold the
// new tick when this runs. Unticking hides the three percentages without clearing them: their
// values stay in the copy and reappear when the round is ticked again.
void GeneralPage::showGoRounds()
{
    for (const auto& g : goRounds_) {
        const bool on = st_.copy.logical(g.flag);
        for (const auto& f : g.fields) binder_->widget(f)->setVisible(on);
    }
}

// The name can be edited only while a rodeo is being added. Focus is parked on the grid first so
// that name_ does not hold it while being disabled, and the enabled state is set before the final
// setFocus() because Qt gives no focus to a disabled widget.
void GeneralPage::activated()
{
    showCopy();
    statsGrid_->setFocus(Qt::OtherFocusReason);
    name_->setEnabled(st_.isAdd());
    (st_.isAdd() ? name_ : city_)->setFocus(Qt::OtherFocusReason);
}

void GeneralPage::setStatsRows(const QList<data::Record>& rows)
{
    stats_->setRecords(rows);
    statsGrid_->refreshAtFirstRow();
}

// Does nothing for an unacceptable date or when no performance view is there. Otherwise the date
// goes into the copy first, since applyRodeoDate() is given the value read back from it. If
// applying fails, the view is reverted and the error shown, but the copy keeps the new date.
// datesApplied() follows in both cases, so a listener must not take it as proof of success.
void GeneralPage::dateLeft()
{
    if (!date_->isAcceptable() || !st_.perfview1) return;
    st_.copy.setText(fields::rodeo::rdate, date_->isoValue());
    if (!applyRodeoDate(*st_.perfview1, *ctx_.state, st_.copy.date(fields::rodeo::rdate))) {
        st_.perfview1->revert();
        const QString why = ctx_.db->lastError().userMessage();
        ctx_.interaction->tell(QStringLiteral("Rodeo Entry Screen"), why, ui::Icon::Stop);
    }
    emit datesApplied();
}

// A failed rebuild is reported and leaves the grid and fields as they were. For a stored rodeo the
// rows come from the requeried view; if that view is missing or its requery fails, the rows
// returned by the rebuild are used, just as for a new rodeo.
void GeneralPage::recalculate()
{
    const StatsResult r = rebuildStats(*ctx_.db, st_.mode, st_.copy);
    if (!r.outcome.ok()) {
        ctx_.interaction->tell(QStringLiteral("Rodeo Entry Screen"), r.outcome.message, ui::Icon::Stop);
        return;
    }
    // A stored rodeo shows its rows through the view; a new one the rows just
    // built under its number (the view still stands on number 0).
    if (!st_.isAdd() && st_.rstatview && st_.rstatview->requery(*ctx_.state))
        setStatsRows(st_.rstatview->records());
    else
        setStatsRows(r.rows);
    // Reloads the bound fields, the read-only totals among them, so that they match the copy that
    // was passed to the rebuild.
    showCopy();
}

}  // namespace rodeos
