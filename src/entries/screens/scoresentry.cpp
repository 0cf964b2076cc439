/*
 * Adds, changes and deletes a scores entry on a working copy held in the draft. Picking a member,
 * a rodeo and performances fills that copy and a set of application state variables, while the
 * binder moves values between the copy and the boxes. Handlers that change the copy therefore call
 * takeFields first and showCopy afterwards, or typed text would be lost. Save Entry runs
 * completeRow for the dialogs and then EntryStore, for each ticked performance when adding and for
 * the one ticked when changing. closingSteps returns a screen that stays open to an unticked
 * state.
 */
#include "entries/screens/scoresentry.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/clock.h"
#include "data/names.h"
#include "data/outcome.h"
#include "data/table.h"
#include "data/view.h"
#include "entries/fees.h"
#include "entries/save.h"
#include "ui/action.h"
#include "ui/buttons.h"
#include "ui/formbinder.h"
#include "ui/interaction.h"
#include "ui/maskededit.h"
#include "ui/picbuttons.h"
#include "ui/registry.h"

namespace entries {

namespace {

const QString kTitle = QStringLiteral("Scores Entry Screen");

QLabel* newLabel(QWidget* parent, const QString& text)
{
    return new QLabel(text, parent);
}

QList<ui::ColumnSpec> memberColumns()
{
    ui::ColumnSpec last(QStringLiteral("*Last Name"), fields::rider::lname, 130);
    last.ingrid = true;
    return {last, ui::ColumnSpec(QStringLiteral("First Name"), fields::rider::fname, 110)};
}

QList<ui::ColumnSpec> rodeoColumns()
{
    return {ui::ColumnSpec(QStringLiteral("Rodeo"), fields::rodeo::rname, 200)};
}

// The results block: row caption, the four fields, mask, what may be typed.
struct ResultRow {
    const char* caption;
    // The order is first go, second go, short go, average. buildResults relies on it: index 3 is
    // the average and the lower ones are go-rounds.
    data::Name fields[4];
    const char* masks[4];
    bool editable;  // points and all-around points
    bool goBoxes;   // score and time: the go-round boxes open after a save
};
// The averages of score and time have one more digit than their go-rounds because they hold a sum:
// three scores of 999.9 make 2999.7, which needs the mask 9999.9.
const ResultRow kResults[] = {
    {"Score:",
     {fields::scores::score, fields::scores::score1, fields::scores::score2, fields::scores::scoreavg},
     {"999.9", "999.9", "999.9", "9999.9"},
     false,
     true},
    {"Time:",
     {fields::scores::tyme, fields::scores::tyme1, fields::scores::tyme2, fields::scores::tymeavg},
     {"999.999", "999.999", "999.999", "9999.999"},
     false,
     true},
    {"Points:",
     {fields::scores::pts, fields::scores::pts1, fields::scores::pts2, fields::scores::ptsavg},
     {"999.99", "999.99", "999.99", "999.99"},
     true,
     false},
    {"AA Points:",
     {fields::scores::aapts, fields::scores::aapts1, fields::scores::aapts2, fields::scores::aaptsavg},
     {"999.99", "999.99", "999.99", "999.99"},
     true,
     false},
    {"Payout:",
     {fields::scores::payout, fields::scores::payout1, fields::scores::payout2, fields::scores::payoutavg},
     {"9999.99", "9999.99", "9999.99", "9999.99"},
     false,
     false},
    {"Standing:",
     {fields::scores::estand, fields::scores::estand1, fields::scores::estand2, fields::scores::estandavg},
     {"999", "999", "999", "999"},
     false,
     false},
};

}  // namespace

ScoresEntry::ScoresEntry(const ui::AppContext& ctx, QWidget* parent)
    : ui::Screen(ctx, QStringLiteral("scores2"), parent)
{
    setWindowTitle(kTitle);
    setHelpId(QStringLiteral("scores2"), ui::HelpPolicy::OnOpen);
    ui::WindowLook look;
    look.closeButton = false;
    setWindowLook(look);

    data::AppState& st = *ctx.state;
    const data::EditMode m = data::editModeFrom(st.str(vars::add_upd), data::EditMode::Add);
    // Whatever is neither Change nor Delete ends up as Add.
    mode_ = m == data::EditMode::Change ? Mode::Change : m == data::EditMode::Delete ? Mode::Delete : Mode::Add;
    draft_ = heldDraft(st);
    // Adding starts from a blank draft. For the other modes the draft must already hold the
    // entry's copy, and its id is kept in entryId_ because store.change and store.remove find the
    // entry by it.
    if (mode_ == Mode::Add) {
        draft_->blank();
    } else {
        entryId_ = draft_->copy.id();
        // Keeps the record as it stood before any box could alter it. One that is already there is
        // not overwritten.
        if (!draft_->read) draft_->read = draft_->copy.record();
    }

    // The grids are built on references to these sources, so the sources have to exist before
    // buildLayout runs.
    memberRows_ = std::make_unique<ui::TableSource>(*ctx.db, tbl::rider, QStringLiteral("lname"));
    rodeoRows_ = std::make_unique<ui::TableSource>(*ctx.db, tbl::rodeo, QStringLiteral("rnum"));
    buildLayout();
    // Comes last because it moves the grids, fills the performance table and loads the boxes
    // through the binder.
    openingSteps();
}

ScoresEntry::~ScoresEntry() = default;

QWidget* ScoresEntry::button(const QString& caption) const
{
    return buttons_.value(caption);
}
QWidget* ScoresEntry::field(const QString& name) const
{
    return fields_.value(name);
}

void ScoresEntry::buildLayout()
{
    auto* top = new QGridLayout(this);
    buildPickers(top);
    // The two box builders add their fields to this list, and the binder is made from it, so
    // bindCopy has to follow both. It also looks boxes up in fields_, which the same builders
    // fill.
    ui::FieldList bound;
    top->addLayout(buildCopyBoxes(bound), 2, 0);
    top->addLayout(buildResults(bound), 2, 1, 1, 2);
    bindCopy(bound);
    top->addLayout(buildButtons(), 3, 0, 1, 3);
}

// The member, rodeo and performance lists the entry is picked from, with their captions.
void ScoresEntry::buildPickers(QGridLayout* top)
{
    members_ = new ui::RecordGrid(ctx(), *memberRows_, memberColumns(), this);
    members_->setObjectName(QStringLiteral("members"));
    members_->setMinimumSize(270, 220);
    // Only a click picks a member. Moving the grid from code, as goToMember does, emits no clicked
    // signal and so leaves the copy alone.
    connect(members_, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) { pickMember(i.row()); });
    rodeos_ = new ui::RecordGrid(ctx(), *rodeoRows_, rodeoColumns(), this);
    rodeos_->setObjectName(QStringLiteral("rodeos"));
    rodeos_->setMinimumSize(230, 220);
    connect(rodeos_, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) { pickRodeo(i.row()); });
    perfs_ = new QTableWidget(0, 3, this);
    perfs_->setObjectName(QStringLiteral("perfs"));
    perfs_->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Event"), QStringLiteral("Enter")});
    perfs_->verticalHeader()->hide();
    perfs_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    perfs_->setSelectionMode(QAbstractItemView::NoSelection);
    perfs_->setColumnWidth(0, 120);
    perfs_->setColumnWidth(1, 120);
    perfs_->setColumnWidth(2, 44);
    perfs_->setMinimumSize(310, 220);
    // Clicks on the name and event columns do nothing; only the Enter column ticks.
    connect(perfs_, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (column == kEnterColumn) tick(row);
    });

    top->addWidget(newLabel(this, QStringLiteral("Select a Contestant:")), 0, 0);
    top->addWidget(newLabel(this, QStringLiteral("Select a Rodeo:")), 0, 1);
    top->addWidget(newLabel(this, QStringLiteral("Select a Performance/Event:")), 0, 2);
    top->addWidget(members_, 1, 0);
    top->addWidget(rodeos_, 1, 1);
    top->addWidget(perfs_, 1, 2);
}

// The boxes of the copy, bound by field name; every box is also kept by its name.
QGridLayout* ScoresEntry::buildCopyBoxes(ui::FieldList& bound)
{
    auto* boxes = new QGridLayout;
    auto readOnly = [&](const QString& name, int width) {
        // The field's kind decides the class of box. The name must belong to the scores record,
        // since the field definition is used without a null check.
        const bool number = draft_->copy.record().def()->field(name)->kind == data::FieldKind::Number;
        QLineEdit* e = number ? new ui::MaskedEdit(this) : new QLineEdit(this);
        e->setObjectName(name);
        e->setMinimumWidth(width);
        fields_.insert(name, e);
        bound << ui::BoundField(name).readOnlyField();
        return e;
    };
    // The boxes above "Conf. #:" carry no caption of their own: each names what it holds.
    auto named = [](QLineEdit* e, const QString& what) {
        e->setToolTip(what);
        e->setPlaceholderText(what);
        return e;
    };
    // r is the row of the box placed last: ++r opens the next row and a plain r stays on it.
    // Moving one of these lines therefore shifts what comes after it.
    int r = 0;
    boxes->addWidget(named(readOnly(fields::scores::rname, 150), QStringLiteral("Rodeo")), r, 0, 1, 2);
    boxes->addWidget(named(readOnly(fields::scores::event, 150), QStringLiteral("Event")), r, 2, 1, 2);
    boxes->addWidget(named(readOnly(fields::scores::rider, 200), QStringLiteral("Contestant")), ++r, 0, 1, 2);
    boxes->addWidget(named(readOnly(fields::scores::ridnum, 70), QStringLiteral("Member #")), r, 2);
    boxes->addWidget(named(readOnly(fields::scores::perfname, 150), QStringLiteral("Performance")), ++r, 0, 1, 2);
    boxes->addWidget(newLabel(this, QStringLiteral("Conf. #:")), ++r, 0);
    boxes->addWidget(readOnly(fields::scores::cnum, 70), r, 1);
    boxes->addWidget(newLabel(this, QStringLiteral("Draw:")), r, 2);
    boxes->addWidget(readOnly(fields::scores::posdraw, 40), r, 3);
    boxes->addWidget(newLabel(this, QStringLiteral("Stock:")), ++r, 0);
    boxes->addWidget(readOnly(fields::scores::roughname, 150), r, 1, 1, 3);
    boxes->addWidget(newLabel(this, QStringLiteral("Teammate:")), ++r, 0);
    boxes->addWidget(readOnly(fields::scores::ridert, 200), r, 1, 1, 3);

    auto* back = new ui::MaskedEdit(this);
    back->setObjectName(fields::scores::bknum);
    fields_.insert(back->objectName(), back);
    bound << ui::BoundField(fields::scores::bknum).masked(QStringLiteral("99999"));
    auto* season = new ui::MoneyEdit(this);
    season->setObjectName(fields::scores::spts);
    fields_.insert(season->objectName(), season);
    bound << ui::BoundField(fields::scores::spts).masked(QStringLiteral("999.99"));
    boxes->addWidget(newLabel(this, QStringLiteral("Back #:")), ++r, 0);
    boxes->addWidget(back, r, 1);
    boxes->addWidget(newLabel(this, QStringLiteral("Season Pts:")), r, 2);
    boxes->addWidget(season, r, 3);
    // Makes a check box that is bound, named and kept in fields_ in one step; all three use the
    // same field name, so field() and the binder speak of the same box.
    auto tickBox = [&](const QString& name, const QString& caption) {
        auto* c = new QCheckBox(caption, this);
        c->setObjectName(name);
        fields_.insert(name, c);
        bound << ui::BoundField(name);
        return c;
    };
    auto* memberBox = tickBox(fields::scores::member, QStringLiteral("Member:"));
    memberBox->setLayoutDirection(Qt::RightToLeft);
    auto* mto = tickBox(fields::scores::mto, QStringLiteral("Medical Turnout"));
    auto* vto = tickBox(fields::scores::vto, QStringLiteral("Vet Turnout"));
    auto* pot = tickBox(fields::scores::jackpot, QStringLiteral("Side Pot"));
    boxes->addWidget(memberBox, ++r, 0, 1, 2);
    boxes->addWidget(pot, r, 2, 1, 2);
    boxes->addWidget(mto, ++r, 0, 1, 2);
    boxes->addWidget(vto, r, 2, 1, 2);
    return boxes;
}

// The results block: a row of four boxes (three go-rounds and the average) per result.
QGridLayout* ScoresEntry::buildResults(ui::FieldList& bound)
{
    auto* results = new QGridLayout;
    const char* goes[] = {"1st Go", "2nd Go", "Short Go", "Average"};
    for (int c = 0; c < 4; ++c) results->addWidget(newLabel(this, QString::fromLatin1(goes[c])), 0, c + 1);
    int row = 1;
    for (const ResultRow& rr : kResults) {
        results->addWidget(newLabel(this, QString::fromLatin1(rr.caption)), row, 0);
        for (int c = 0; c < 4; ++c) {
            const QString name = rr.fields[c];
            // A field without decimals gets a MaskedEdit and one with decimals a MoneyEdit. The
            // cast only gives both branches the common type QLineEdit.
            const bool whole = draft_->copy.record().def()->field(name)->decimals == 0;
            QLineEdit* e = whole ? static_cast<QLineEdit*>(new ui::MaskedEdit(this)) : new ui::MoneyEdit(this);
            e->setObjectName(name);
            e->setMaximumWidth(80);
            fields_.insert(name, e);
            // Points and all-around points are open in all four boxes, score and time in the three
            // go-rounds only. Their averages are computed in bindCopy, so they stay read-only, as
            // do payout and standing.
            const bool open = rr.editable || (rr.goBoxes && c < 3);
            bound << ui::BoundField(name).masked(QString::fromLatin1(rr.masks[c])).readOnlyField(!open);
            // Until the kind of event is known neither family may be typed in. setGoBoxes and
            // activated later enable the boxes for the event at hand.
            if (rr.goBoxes && c < 3) {
                e->setEnabled(false);
                goBoxes_ << name;
            }
            results->addWidget(e, row, c + 1);
        }
        ++row;
    }
    return results;
}

// The binder of the copy and what leaving a box does.
void ScoresEntry::bindCopy(const ui::FieldList& bound)
{
    binder_ = std::make_unique<ui::FormBinder>(this, draft_->copy.record(), bound);
    binder_->guard(ctx(), kTitle);
    // field returns a plain QWidget. The cast holds because buildCopyBoxes makes this box a
    // QLineEdit or a class derived from it.
    static_cast<QLineEdit*>(field(fields::scores::rname))->setMaxLength(20);
    for (const ResultRow& rr : kResults)
        if (rr.editable)
            for (const data::Name f : rr.fields) field(f)->setFocusPolicy(Qt::ClickFocus);  // skipped by Tab
    // Field names are put together from family and suffix, so tyme with 2 gives tyme2 and with avg
    // gives tymeavg. Leaving any of the three go-round boxes recomputes that family's average.
    for (const QString& family : {QStringLiteral("score"), QStringLiteral("tyme")})
        for (const QString& suffix : {QString(), QStringLiteral("1"), QStringLiteral("2")})
            binder_->onLeave(family + suffix, [this, family] {
                // the average is the plain sum of the three go-rounds
                data::Record& copy = draft_->copy.record();
                // The sum starts with the decimals of its family, three for times and one for
                // scores. Scores of 70.5, 68.0 and 0 give 138.5.
                data::Fixed sum(0, family == QLatin1String("tyme") ? 3 : 1);
                for (const QString& s : {QString(), QStringLiteral("1"), QStringLiteral("2")})
                    sum += copy.fixed(family + s);
                copy.setFixed(family + QStringLiteral("avg"), sum);
                // Only the average is reloaded, so the other boxes keep what they show.
                binder_->load(family + QStringLiteral("avg"));
            });
    // at most one of the two turnouts
    for (const auto& [on, off] :
         {std::pair{fields::scores::mto, fields::scores::vto}, std::pair{fields::scores::vto, fields::scores::mto}})
        binder_->onLeave(on, [this, on, off] {
            draft_->copy.record().setLogical(on, true);
            draft_->copy.record().setLogical(off, false);
            binder_->load(QStringList{on, off});
        });
}

QHBoxLayout* ScoresEntry::buildButtons()
{
    // The buttons keep their places whichever of them hide: "Save Entry" and
    // "Delete", never shown together, share one place; a hidden "View Fees"
    // leaves its place empty.
    auto* bar = new QHBoxLayout;
    // The button's action is a member pointer copied into the lambda and run inside ui::guard, so
    // the buttons share one way of handling trouble under the screen's title.
    auto smButton = [&](const QString& caption, void (ScoresEntry::*action)(), QWidget* parent) {
        ui::SmButt* b = ui::makeButton(caption, parent);
        connect(b, &ui::SmButt::clicked, this,
                [this, action] { ui::guard(ctx(), kTitle, [this, action] { (this->*action)(); }); });
        buttons_.insert(caption, b);
        // A layout normally gives a hidden widget's space to its neighbours; keeping the size is
        // what holds the other buttons still when the mode hides one.
        QSizePolicy sp = b->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        b->setSizePolicy(sp);
        return b;
    };
    auto* saveOrDelete = new QWidget(this);
    saveOrDelete->setObjectName(QStringLiteral("saveOrDelete"));
    auto* shared = new QGridLayout(saveOrDelete);
    shared->setContentsMargins(0, 0, 0, 0);
    shared->addWidget(smButton(QStringLiteral("Save Entry"), &ScoresEntry::save, saveOrDelete), 0, 0);
    shared->addWidget(smButton(QStringLiteral("Delete"), &ScoresEntry::deleteEntry, saveOrDelete), 0, 0);
    bar->addWidget(saveOrDelete);
    bar->addWidget(smButton(QStringLiteral("View Fees"), &ScoresEntry::viewFees, this));
    bar->addWidget(smButton(QStringLiteral("Cancel"), &ScoresEntry::cancel, this));
    bar->addWidget(smButton(QStringLiteral("Perfs"), &ScoresEntry::perfs, this));
    bar->addWidget(smButton(QStringLiteral("Quick Add"), &ScoresEntry::quickAdd, this));
    auto plain = [&](const QString& caption, void (ScoresEntry::*action)()) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(caption);
        // Tab passes over this button; it takes the focus only from a click.
        b->setFocusPolicy(Qt::ClickFocus);
        connect(b, &QPushButton::clicked, this,
                [this, action] { ui::guard(ctx(), kTitle, [this, action] { (this->*action)(); }); });
        buttons_.insert(caption, b);
        bar->addWidget(b);
    };
    // It stands last before the stretch, so hiding it moves no other button even though its size
    // is not kept.
    plain(QStringLiteral("NOTES!"), &ScoresEntry::notes);
    bar->addStretch(1);
    return bar;
}

// ---- the copy in the boxes

void ScoresEntry::showCopy()
{
    // Loads the bound boxes from the copy and overwrites what they show, so typing that takeFields
    // has not stored is lost.
    binder_->load();
}

void ScoresEntry::takeFields()
{
    // Has to run before a handler changes the copy. Run afterwards, it would put the old box
    // contents back over the new values.
    binder_->store();
}

void ScoresEntry::setGoBoxes(const QString& tOrS, bool focus)
{
    // Only T opens the time boxes. Other text, blank included, opens the score boxes, so one
    // family is always enabled and the other disabled.
    const bool timed = tOrS.trimmed() == QLatin1String("T");
    for (const data::Name f : {fields::scores::tyme, fields::scores::tyme1, fields::scores::tyme2})
        field(f)->setEnabled(timed);
    for (const data::Name f : {fields::scores::score, fields::scores::score1, fields::scores::score2})
        field(f)->setEnabled(!timed);
    // Focus comes after the enabling above, because a disabled widget cannot take it.
    if (focus) field(timed ? fields::scores::tyme : fields::scores::score)->setFocus();
}

void ScoresEntry::showButtonsByMode()
{
    // Besides Cancel, Add shows Save Entry, Change shows Save Entry and View Fees, and Delete
    // shows Delete and View Fees.
    buttons_.value(QStringLiteral("Save Entry"))->setVisible(mode_ != Mode::Delete);
    buttons_.value(QStringLiteral("View Fees"))->setVisible(mode_ != Mode::Add);
    buttons_.value(QStringLiteral("Delete"))->setVisible(mode_ == Mode::Delete);
    buttons_.value(QStringLiteral("Cancel"))->setVisible(true);
}

void ScoresEntry::showNotesButton()
{
    // Goes by the grid's current row, not by the member in the copy. Notes made of spaces alone
    // count as none.
    const data::Record* r = members_->currentRecord();
    buttons_.value(QStringLiteral("NOTES!"))->setVisible(r && !r->text(fields::rider::notes).trimmed().isEmpty());
}

// ---- opening

void ScoresEntry::openingSteps()
{
    data::AppState& st = *ctx().state;
    // activated branches on xclick1: false gives the behaviour of a fresh screen, and completeRow
    // sets it once a row has been through its dialogs.
    st.set(vars::xclick1, false);
    st.set(vars::xteampos, 0);
    st.set(vars::xxteampos, 0);
    st.set(vars::xclick, false);
    members_->refreshAtFirstRow();
    rodeos_->refreshAtFirstRow();
    if (mode_ == Mode::Add) {
        st.set(vars::xscnum, Entry::kNoEntry);
        readPerformances();
    } else {
        const Entry& e = draft_->copy;
        // goToMember falls back to the first row when the number is not in the list. The check
        // that follows keeps that first member from being recorded as the entry's member.
        goToMember(e.ridnum());
        if (const data::Record* m = members_->currentRecord(); m && m->integer(fields::rider::ridnum) == e.ridnum()) {
            st.set(vars::xrider, e.ridnum());
            st.set(vars::xridnum, e.ridnum());
        }
        // The same fallback applies to rodeos, so xrodeo is set only when the current row really
        // is the entry's rodeo.
        goToRodeo(e.rodnum());
        if (auto rodeo = pickedRodeo(); rodeo && rodeo->integer(fields::rodeo::rodnum) == e.rodnum())
            st.set(vars::xrodeo, e.rodnum());
        // Set whether or not the rodeo was found in the list, and before readPerformances, which
        // opens the view on this state.
        st.set(vars::xrodnum, e.rodnum());
        st.set(vars::xscnum, e.scnum());
        readPerformances();
        // Finds the entry's performance by name and event and ticks the first match. This must
        // follow readPerformances, which clears the ticks; without a match nothing is ticked, and
        // saveChange then asks for a tick.
        for (int i = 0; i < perfRows_.size(); ++i)
            if (data::trimmedEqual(perfRows_[i].text(fields::rodsess::perfname), e.perfname()) &&
                data::trimmedEqual(perfRows_[i].text(fields::rodsess::event), e.event())) {
                ticked_.insert(i);
                perfCurrent_ = i;
                st.set(vars::xperfname, perfRows_[i].text(fields::rodsess::perfname));
                st.set(vars::xevent, perfRows_[i].text(fields::rodsess::event));
                break;
            }
        draft_->loadLines(*ctx().db, e.scnum());
        // readPerformances has already drawn the table, but before the tick was set, so it is
        // drawn once more.
        showPerformances();
    }
    showCopy();
}

void ScoresEntry::readPerformances()
{
    data::View perfview(*ctx().db, QStringLiteral("perfview"));
    perfview.open(*ctx().state);
    perfRows_ = perfview.records();
    // Ticks are row numbers into perfRows_ and would point at other performances once the list is
    // read again. The first row becomes current without being ticked, and -1 stands for an empty
    // list.
    ticked_.clear();
    perfCurrent_ = perfRows_.isEmpty() ? -1 : 0;
    showPerformances();
}

void ScoresEntry::showPerformances()
{
    perfs_->setRowCount(static_cast<int>(perfRows_.size()));
    for (int i = 0; i < perfRows_.size(); ++i) {
        auto text = [&](const QString& f) {
            auto* it = new QTableWidgetItem(perfRows_[i].text(f));
            it->setFlags(Qt::ItemIsEnabled);
            return it;
        };
        perfs_->setItem(i, 0, text(fields::rodsess::perfname));
        perfs_->setItem(i, 1, text(fields::rodsess::event));
        auto* mark = new QTableWidgetItem;
        // The item is enabled but not user-checkable, so a click cannot flip the mark by itself.
        // It goes through tick, and the mark shown here follows ticked_.
        mark->setFlags(Qt::ItemIsEnabled);
        mark->setData(Qt::CheckStateRole, ticked_.contains(i) ? Qt::Checked : Qt::Unchecked);
        if (mode_ == Mode::Delete) mark->setBackground(QColor(192, 192, 192));  // read-only in mode "D"
        perfs_->setItem(i, kEnterColumn, mark);
    }
}

void ScoresEntry::goToMember(qint64 ridnum)
{
    // Moves the grid to the member and does not pick them. An unknown number ends on the first
    // row, so a caller that depends on a match has to compare the current record afterwards.
    for (int i = 0; i < memberRows_->size(); ++i)
        if (memberRows_->row(i).integer(fields::rider::ridnum) == ridnum) {
            members_->goToRow(i);
            return;
        }
    members_->goToRow(0);
}

void ScoresEntry::goToRodeo(qint64 rodnum)
{
    for (int i = 0; i < rodeoRows_->size(); ++i)
        if (rodeoRows_->row(i).integer(fields::rodeo::rodnum) == rodnum) {
            rodeos_->goToRow(i);
            return;
        }
    rodeos_->goToRow(0);
}

std::optional<data::Record> ScoresEntry::pickedRodeo() const
{
    // Gives back a copy instead of a pointer to the grid's record, and nullopt when no row is
    // current.
    const data::Record* r = rodeos_->currentRecord();
    return r ? std::optional<data::Record>(*r) : std::nullopt;
}

void ScoresEntry::activated()
{
    data::AppState& st = *ctx().state;
    // Until a row has passed completeRow, an activation sets the buttons by mode and starts at the
    // member list. After that it shows the current performance's event and goes to its first score
    // or time box.
    if (!st.flag(vars::xclick1)) {
        showButtonsByMode();
        members_->setFocus();
    } else if (perfCurrent_ >= 0 && perfCurrent_ < perfRows_.size()) {
        const data::Record& p = perfRows_[perfCurrent_];
        draft_->copy.record().setText(fields::scores::event, p.text(fields::rodsess::event));
        // Only this box is written. A full showCopy would reload the others too and drop typing
        // not yet stored.
        static_cast<QLineEdit*>(field(fields::scores::event))->setText(p.text(fields::rodsess::event));
        const bool timed = p.text(fields::rodsess::t_or_s).trimmed() == QLatin1String("T");
        const QString open = timed ? fields::scores::tyme : fields::scores::score;
        field(open)->setEnabled(true);
        field(timed ? fields::scores::score : fields::scores::tyme)->setEnabled(false);
        field(open)->setFocus();
    }
    showNotesButton();
}

void ScoresEntry::closing() {}

// ---- picks and ticks

void ScoresEntry::pickMember(int row)
{
    if (row < 0 || row >= memberRows_->size()) return;
    // Typing is stored before the member is taken over, since showCopy at the end reloads the
    // boxes from the copy.
    takeFields();
    const data::Record m = memberRows_->row(row);
    // Read before takeMember so that the old and new class can be compared; the result decides
    // whether the held fee lines stay.
    const QString before = draft_->copy.clss();
    draft_->copy.takeMember(m);
    if (!data::trimmedEqual(before, draft_->copy.clss())) {
        // Lines of another class are dropped from the draft; the save stores the change.
        draft_->lines.clear();
    }
    data::AppState& st = *ctx().state;
    st.set(vars::xrider, m.integer(fields::rider::ridnum));
    st.set(vars::xridnum, m.integer(fields::rider::ridnum));
    // In Change the entry stays the same while its member changes, so the state goes on naming its
    // number.
    if (mode_ == Mode::Change) st.set(vars::xscnum, draft_->copy.scnum());
    showCopy();
    showNotesButton();
}

void ScoresEntry::pickRodeo(int row)
{
    if (row < 0 || row >= rodeoRows_->size()) return;
    takeFields();
    const data::Record r = rodeoRows_->row(row);
    // The copy takes only the rodeo's name and finalrod flag here. The picked rodeo's number goes
    // into the state, and the copy keeps its own for the comparison further down.
    data::Record& copy = draft_->copy.record();
    copy.setText(fields::scores::rname, r.text(fields::rodeo::rname));
    copy.setLogical(fields::scores::finalrod, r.logical(fields::rodeo::finalrod));
    data::AppState& st = *ctx().state;
    const qint64 rodnum = r.integer(fields::rodeo::rodnum);
    st.set(vars::xrodeo, rodnum);
    st.set(vars::xrodnum, rodnum);
    // The view is opened on the state, so both rodeo variables must be set before this call. It
    // also clears the ticks made for the rodeo picked before.
    readPerformances();
    // True only when the rodeo picked is the one the entry already belongs to. Its performance
    // then becomes current again but is not ticked, so a change has to be confirmed with a new
    // tick.
    if (mode_ != Mode::Add && rodnum == draft_->copy.rodnum()) {
        for (int i = 0; i < perfRows_.size(); ++i)
            if (data::trimmedEqual(perfRows_[i].text(fields::rodsess::perfname), draft_->copy.perfname()) &&
                data::trimmedEqual(perfRows_[i].text(fields::rodsess::event), draft_->copy.event())) {
                perfCurrent_ = i;
                break;
            }
        if (perfCurrent_ >= 0) {
            const data::Record& p = perfRows_[perfCurrent_];
            st.set(vars::xperfname, p.text(fields::rodsess::perfname));
            st.set(vars::xevent, p.text(fields::rodsess::event));
            copy.setText(fields::scores::event, p.text(fields::rodsess::event));
        }
    }
    showCopy();
}

void ScoresEntry::tick(int row)
{
    // In Delete the list is for looking only, so clicks on it are ignored.
    if (mode_ == Mode::Delete || row < 0 || row >= perfRows_.size()) return;
    takeFields();
    if (ticked_.contains(row)) {
        // A second click on a ticked row takes the tick back.
        ticked_.remove(row);
        showPerformances();
        return;
    }
    const data::Record& p = perfRows_[row];
    data::Record& copy = draft_->copy.record();
    data::AppState& st = *ctx().state;
    // The current row moves even if the tick is refused below, and the copy and the state already
    // name this performance by then.
    perfCurrent_ = row;
    copy.setText(fields::scores::perfname, p.text(fields::rodsess::perfname));
    copy.setText(fields::scores::event, p.text(fields::rodsess::event));
    st.set(vars::xperfname, p.text(fields::rodsess::perfname));
    st.set(vars::xevent, p.text(fields::rodsess::event));
    QWidget* saveButton = buttons_.value(QStringLiteral("Save Entry"));
    if (mode_ == Mode::Add) {
        const auto rodeo = pickedRodeo();
        const bool twoEntries = rodeo && rodeo->logical(fields::rodeo::twoentry);
        // Adding refuses a second entry of the same member in the same event of a rodeo, unless
        // the rodeo's twoentry flag allows it.
        if (!twoEntries && alreadyEntered(*ctx().db, draft_->copy.ridnum(), st.integer(vars::xrodnum),
                                          p.text(fields::rodsess::event))) {
            // The refused row stays unticked. The button comes back with the next accepted tick,
            // among other places.
            saveButton->hide();
            ctx().interaction->bell();
            ctx().interaction->timed(duplicateMessage(draft_->copy.rider(), p.text(fields::rodsess::event)), 3);
            showCopy();
            showPerformances();
            return;
        }
    } else {
        // A change concerns one entry, so a new tick replaces the old one. When adding, several
        // rows may be ticked and each is saved as an entry of its own.
        ticked_.clear();
    }
    ticked_.insert(row);
    saveButton->show();
    showCopy();
    showPerformances();
}

// ---- "Save Entry"

void ScoresEntry::save()
{
    takeFields();
    ui::Interaction& ia = *ctx().interaction;
    // The number is tested as well as the name because quickAdd sets it to 0 while leaving the
    // name in the copy.
    if (draft_->copy.rider().trimmed().isEmpty() || draft_->copy.ridnum() == 0) {
        ia.untilKey(QStringLiteral("A contestant has not been selected..."), true);
        closingSteps();
        return;
    }
    // Delete mode has no branch here; its work is done by deleteEntry.
    if (mode_ == Mode::Add)
        saveAdd();
    else if (mode_ == Mode::Change)
        saveChange();
}

// The dialogs of one ticked row, on the draft alone: the team position and
// partner of a team event, else the fee lines and the fee screen. False when
// the row cannot be saved.
bool ScoresEntry::completeRow(const data::Record& perf)
{
    data::AppState& st = *ctx().state;
    const QString event = perf.text(fields::rodsess::event);
    // A team event takes the team dialog and never the fee lines built here. An event that is
    // neither a team event nor covered by the xdolltrack flag needs no dialog and goes straight
    // on.
    if (perf.logical(fields::rodsess::tevent)) {
        if (!ctx().registry->has(QStringLiteral("teamsel"))) return false;
        openChild(QStringLiteral("teamsel"));
    } else if (st.flag(vars::xdolltrack)) {
        const FeeBuild b =
            buildFeeLines(*ctx().db, *draft_, perf.integer(fields::rodsess::rodnum), event, FeeCaller::EntryScreen);
        // When the lines cannot be built the reason is shown and the row refused before the fee
        // screen opens.
        if (!b.ok()) {
            ui::present(*ctx().interaction, b.outcome);
            return false;
        }
        // Each build overwrites xonetime, and closingSteps clears it at the end of the save.
        st.set(vars::xonetime, b.oneTimeTaken);
        buttons_.value(QStringLiteral("Save Entry"))->show();
        openChild(QStringLiteral("feescore"));
    }
    setGoBoxes(perf.text(fields::rodsess::t_or_s), true);
    st.set(vars::xclick1, true);
    return true;
}

void ScoresEntry::saveAdd()
{
    data::AppState& st = *ctx().state;
    ui::Interaction& ia = *ctx().interaction;
    QList<int> rows(ticked_.begin(), ticked_.end());
    // Entries are saved from the top of the list down, whatever order the rows were ticked in.
    std::sort(rows.begin(), rows.end());
    if (rows.isEmpty()) {
        ia.timed(QStringLiteral("NO PERFORMANCE/EVENT CHOSEN..."), 2, true);
        closingSteps();
        return;
    }
    EntryStore store(*ctx().db, *ctx().clock, *ctx().random);
    const auto rodeo = pickedRodeo();
    if (rodeo) st.set(vars::xrodeo, rodeo->integer(fields::rodeo::rodnum));
    for (int row : rows) {
        const data::Record perf = perfRows_[row];
        Entry& copy = draft_->copy;
        st.set(vars::xperfname, perf.text(fields::rodsess::perfname));
        st.set(vars::xevent, perf.text(fields::rodsess::event));
        copy.record().setText(fields::scores::event, perf.text(fields::rodsess::event));
        // A row that lacks something is reported and passed over; the remaining ticked rows still
        // get their turn.
        if (copy.rider().trimmed().isEmpty() || copy.rname().trimmed().isEmpty() ||
            perf.text(fields::rodsess::event).trimmed().isEmpty()) {
            ia.timed(QStringLiteral("A Contestant, Rodeo, and a performance MUST be selected first..."), 2, true);
            continue;
        }
        const bool twoEntries = rodeo && rodeo->logical(fields::rodeo::twoentry);
        // tick made the same check, but before anything in this loop was stored. With two
        // performances of one event ticked, both pass there; the first is saved and the second is
        // caught here.
        if (!twoEntries && alreadyEntered(*ctx().db, copy.ridnum(), perf.integer(fields::rodsess::rodnum),
                                          perf.text(fields::rodsess::event))) {
            ia.timed(duplicateMessage(copy.rider(), perf.text(fields::rodsess::event)), 3, true);
            continue;
        }
        // Fee lines belong to a single entry, so those left from the row before, or from an
        // earlier visit to the fee screen, must go before the dialogs build new ones.
        draft_->lines.clear();
        draft_->readLines.clear();
        if (!completeRow(perf)) continue;
        const RowResult r = store.add(*draft_, perf, static_cast<int>(st.integer(vars::xxteampos)));
        ui::present(ia, r.outcome);
        // A failed outcome ends the loop and leaves the later rows unsaved. Another outcome, a
        // refusal included, goes on to the next row.
        if (r.outcome.isFailed()) break;
        // Remembers the member for goToMember after the loop, by which time the draft has been
        // made ready for another row.
        if (r.outcome.ok()) st.set(vars::xridnum, draft_->copy.ridnum());
        draft_->nextRow();
        // The team positions are reset so that the next row, which may be no team event, does not
        // pass this row's position to the store.
        st.set(vars::xteampos, 0);
        st.set(vars::xxteampos, 0);
        st.set(vars::xclick, false);
        st.set(vars::xscnum, Entry::kNoEntry);
    }
    // Reads the performances again after the saves and clears the ticks with them.
    readPerformances();
    memberRows_->reload();
    members_->refresh();
    // Runs after the reload, which may change the row order, and before xridnum is set back to 0
    // below.
    goToMember(st.integer(vars::xridnum));
    st.set(vars::xrider, 0);
    st.set(vars::xridnum, 0);
    closingSteps();
}

void ScoresEntry::saveChange()
{
    data::AppState& st = *ctx().state;
    ui::Interaction& ia = *ctx().interaction;
    // Picking a rodeo clears the ticks, so the performance must be ticked again before a change is
    // saved. Returning without closingSteps leaves the screen and its edits as they are.
    if (perfCurrent_ < 0 || !ticked_.contains(perfCurrent_)) {
        ia.timed(QStringLiteral("TICK THE PERFORMANCE/EVENT TO SAVE THE CHANGES..."), 2, true);
        return;
    }
    const data::Record perf = perfRows_[perfCurrent_];
    Entry& copy = draft_->copy;
    st.set(vars::xperfname, perf.text(fields::rodsess::perfname));
    st.set(vars::xevent, perf.text(fields::rodsess::event));
    copy.record().setText(fields::scores::event, perf.text(fields::rodsess::event));
    if (const auto rodeo = pickedRodeo()) st.set(vars::xrodeo, rodeo->integer(fields::rodeo::rodnum));
    if (copy.rider().trimmed().isEmpty() || copy.rname().trimmed().isEmpty() ||
        perf.text(fields::rodsess::event).trimmed().isEmpty()) {
        ia.timed(QStringLiteral("A Contestant, Rodeo, and a performance MUST be selected first..."), 2, true);
        closingSteps();
        return;
    }
    data::Table scores(*ctx().db, tbl::scores);
    // The rodeo is compared with the entry as stored in the table, not with the copy being edited.
    // The refusal keeps the tick and the edits, so another performance can be chosen.
    const auto stored = scores.byId(entryId_);
    if (stored && perf.integer(fields::rodsess::rodnum) != stored->integer(fields::scores::rodnum)) {
        ia.timed(QStringLiteral("AN ENTRY CANNOT BE MOVED TO ANOTHER RODEO..."), 2, true);
        return;
    }
    // Nothing has been written at this point, so giving up here leaves the stored entry as it was.
    if (!completeRow(perf)) {
        closingSteps();
        return;
    }
    EntryStore store(*ctx().db, *ctx().clock, *ctx().random);
    const RowResult r = store.change(*draft_, entryId_, perf, static_cast<int>(st.integer(vars::xxteampos)));
    ui::present(ia, r.outcome);
    st.set(vars::xscnum, Entry::kNoEntry);
    st.set(vars::xclick, false);
    // Success blanks the draft and closes the screen. Otherwise the screen stays open with the
    // edited copy, but closingSteps takes the tick away, so a new try starts with ticking again.
    if (r.outcome.ok()) {
        draft_->blank();
        closeScreen();
        return;
    }
    closingSteps();
}

void ScoresEntry::closingSteps()
{
    ticked_.clear();
    ctx().state->set(vars::xonetime, false);
    // Only Add starts over with an empty draft. In Change the copy is still the entry being edited
    // and has to survive a refused save.
    if (mode_ == Mode::Add) draft_->blank();
    showPerformances();
    showCopy();
    showNotesButton();
    members_->setFocus();
}

// ---- the other buttons

void ScoresEntry::viewFees()
{
    // The fee screen works on this same draft, so typing is stored first, and the boxes are
    // reloaded from the copy once it returns.
    takeFields();
    openChild(QStringLiteral("feescore"));
    showCopy();
}

void ScoresEntry::deleteEntry()
{
    ui::Interaction& ia = *ctx().interaction;
    if (ia.ask(QStringLiteral("Warning...."), QStringLiteral("Are you sure you want to DELETE this scores entry?"),
               ui::Icon::Stop, ui::Button::No) == ui::Button::Yes) {
        EntryStore store(*ctx().db, *ctx().clock, *ctx().random);
        // The entry is found by the id kept when the screen opened, not by anything in the boxes.
        // A message appears only when the outcome is not ok.
        const data::Outcome o = store.remove(entryId_);
        if (!o.ok()) ui::present(ia, o);
    }
    draft_->blank();
    closeScreen();
}

void ScoresEntry::cancel()
{
    data::AppState& st = *ctx().state;
    // Sets the state back to neutral values, a single space for texts and 0 or kNoEntry for
    // numbers, so nothing read later takes this entry for the current one.
    st.set(vars::add_upd, QStringLiteral(" "));
    st.set(vars::xrider, 0);
    st.set(vars::xrodeo, 0);
    st.set(vars::xevent, QStringLiteral(" "));
    st.set(vars::xscnum, Entry::kNoEntry);
    ticked_.clear();
    // Edits to the entry live only in the draft until a save, so blanking it discards them. A
    // member added through quickAdd has already been stored by that screen and stays.
    draft_->blank();
    closeScreen();
}

void ScoresEntry::perfs()
{
    takeFields();
    openChild(QStringLiteral("rperfdisp"));
}

void ScoresEntry::quickAdd()
{
    takeFields();
    data::Record& copy = draft_->copy.record();
    // The number, class and member flag of the member picked before are cleared first. QuickAdd
    // writes the class and the flag again after a successful save, and save refuses the entry
    // while the number is 0.
    copy.setInteger(fields::scores::ridnum, 0);
    copy.setText(fields::scores::clss, QString());
    copy.setLogical(fields::scores::member, false);
    // Reset so that a number left by an earlier quick add is not taken for a new one when the
    // screen is cancelled.
    draft_->addedMember = 0;
    openChild(QStringLiteral("qrider"));
    // The member list was read before the new rider existed, so it must be reloaded before
    // goToMember can find the number.
    memberRows_->reload();
    members_->refresh();
    if (draft_->addedMember) goToMember(draft_->addedMember);
    showCopy();
    showNotesButton();
}

void ScoresEntry::notes()
{
    const data::Record* m = members_->currentRecord();
    // The notes screen finds its member through this field alone, so it is set before the screen
    // opens. It follows the grid's current row, as showNotesButton does, with 0 when there is
    // none.
    draft_->notesOf = m ? m->integer(fields::rider::ridnum) : 0;
    openChild(QStringLiteral("rnotes"));
}

}  // namespace entries
