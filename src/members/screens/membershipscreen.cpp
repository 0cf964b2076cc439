/*
 * Runs the entry form for one member on a working copy, copy_, taken from the run-wide state when
 * the screen opens. The build methods create the widgets and collect their field names, and bind()
 * then joins these to the copy through the form binder. Edits and field exits write into copy_ and
 * can change related values, such as the age, the member number or the position held. The member's
 * row is written only when save() passes the copy to MemberRoll; a refused save leaves the form
 * open with everything typed still in it.
 */
#include "members/screens/membershipscreen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/names.h"
#include "data/tableuse.h"
#include "members/masks.h"
#include "members/riderrecord.h"
#include "members/screens/screencopy.h"
#include "ui/dateedit.h"
#include "ui/fieldcheck.h"
#include "ui/formbinder.h"
#include "ui/interaction.h"
#include "ui/maskededit.h"
#include "ui/optiongroup.h"
#include "ui/picbuttons.h"
#include "ui/spinners.h"

namespace members {

namespace {

// The order of the entries below is the order on the screen, since buildEvents places the boxes by
// position in the array.
struct FlagCaption {
    data::Name field;
    const char* caption;
};
// The event interests, then the sponsor teams.
constexpr FlagCaption kFlags[] = {
    {fields::rider::bcalf, "Tiedown Roping"},       {fields::rider::bsteer, "Steer Wrestling"},
    {fields::rider::bbare, "Bareback Riding"},      {fields::rider::bsaddle, "Saddle Bronc"},
    {fields::rider::bbull, "Bull Riding"},          {fields::rider::gteam, "Team Roping"},
    {fields::rider::gbarrel, "Barrel Racing"},      {fields::rider::gpole, "Pole Bending"},
    {fields::rider::gqueen, "Queen's Contest"},     {fields::rider::ggoat, "Goat Tying"},
    {fields::rider::gbreak, "Breakaway"},           {fields::rider::gcut, "Cutting"},
    {fields::rider::bchute, "Chute Dogging"},       {fields::rider::ribbon, "Ribbon Roping"},
    {fields::rider::bacsaddle, "Saddle Bronc-BAC"}, {fields::rider::bacbare, "Bareback-BAC"},
    {fields::rider::rifle, "Rifle Shoot"},          {fields::rider::trap, "Trap Shoot"},
    {fields::rider::quirnt, "Quirn Team"},          {fields::rider::quirnet, "Elite Team"},
    {fields::rider::quirnat, "Academic Team"},      {fields::rider::quirncapt, "Quirn Captain"},
};

// Number fields shown in masked edits.
const QStringList kNumberFields = {fields::rider::ridnum,   fields::rider::age,    fields::rider::bcknum,
                                   fields::rider::fbacknum, fields::rider::region, fields::rider::jhyrs};

// Skips whatever is not a digit: "1 2" goes from 1 to 1 * 10 + 2 = 12, and a blank text gives 0.
// The masks of the number fields allow at most six digits, so the sum cannot overflow.
qint64 digitsValue(const QString& s)
{
    qint64 v = 0;
    for (QChar c : s)
        if (c.isDigit()) v = v * 10 + c.digitValue();
    return v;
}

QLabel* caption(const QString& text, QWidget* parent)
{
    return new QLabel(text, parent);
}

}  // namespace

MembershipScreen::MembershipScreen(const ui::AppContext& ctx, QWidget* parent)
    : Screen(ctx, QStringLiteral("rider4"), parent)
{
    setWindowTitle(QStringLiteral("Membership Entry Screen"));
    setHelpId(QString(), ui::HelpPolicy::None);  // F1 shows the member list's topic

    data::AppState& st = *ctx.state;
    mode_ = data::editModeFrom(st.str(vars::add_upd), data::EditMode::Change);
    ropest_ = st.str(vars::xropest).trimmed();
    curryear_ = static_cast<int>(st.integer(vars::xcurryear));
    copy_ = loadScreenCopy(st);
    // The number of decimals shown is the screen's own: its spinners show whole
    // numbers, and nothing run-wide is changed that would have to be restored.
    opening_ = openCopy(copy_, mode_, ropest_, curryear_);
    // The division and number found at opening also stay in opening_, because chooseDivision needs
    // them after the copy has moved on to other values.
    st.set(vars::xclss, opening_.storedClss);
    st.set(vars::xnatmemnum, opening_.storedNatmemnum);
    st.set(vars::xchoice9, opening_.grade);

    // The hold is kept in the screen and not in a local variable, so it is not given up when the
    // constructor returns.
    if (ctx.tables) titles_ = data::TableHold(*ctx.tables, tbl::titles, data::TableHold::Mode::Shared);
    // Has to be read before build(), which fills the position list from it once.
    if (ctx.db) positions_ = positionList(*ctx.db);

    // build() ends with bind(), which creates binder_, and showCopy() works through binder_, so
    // these two calls cannot change places.
    build();
    showCopy();
}

MembershipScreen::~MembershipScreen() = default;

// ---- fields

// Each helper makes the widget under the field's name and lists the field for
// the binder; `typed` fields take what the user types into the copy at once.
ui::MaskedEdit* MembershipScreen::textField(const QString& field, bool upper)
{
    auto* e = new ui::MaskedEdit(this);
    // bind() looks the widget up again by this name, so it must be exactly the field's name.
    e->setObjectName(field);
    e->setSelectOnEntry(true);
    fields_ << ui::BoundField(field).upperCase(upper);
    typed_ << field;
    return e;
}

ui::MaskedEdit* MembershipScreen::maskedField(const QString& field, const QString& mask)
{
    auto* e = new ui::MaskedEdit(mask, this);
    e->setObjectName(field);
    e->setSelectOnEntry(true);
    fields_ << ui::BoundField(field).masked(mask);
    typed_ << field;
    return e;
}

ui::DateEdit* MembershipScreen::dateField(const QString& field)
{
    auto* d = new ui::DateEdit(this);
    d->setObjectName(field);
    d->setSelectOnEntry(true);
    // Dates are not listed in typed_, so they are not stored by the general typing handler. The
    // birth date, for one, enters the copy only in leaveBday, after it has been accepted.
    fields_ << ui::BoundField(field);
    return d;
}

QCheckBox* MembershipScreen::flagBox(const QString& field, const QString& text)
{
    auto* b = new QCheckBox(text, this);
    b->setObjectName(field);
    fields_ << ui::BoundField(field);
    typed_ << field;
    return b;
}

ui::OptionGroup* MembershipScreen::optionField(const QString& field, const QStringList& captions,
                                               const QStringList& values)
{
    auto* o = new ui::OptionGroup(captions, Qt::Horizontal, this);
    o->setObjectName(field);
    // Captions and values are matched by position, so both lists need the same length and order:
    // option 1 of the school type shows "Private" and stands for "PRIVATE".
    fields_ << ui::BoundField(field).choices(values);
    return o;
}

ui::RangeSpinner* MembershipScreen::spinnerField(const QString& field, int lo, int hi)
{
    auto* r = new ui::RangeSpinner(this);
    r->setObjectName(field);
    r->setRanges(lo, hi);
    // A typed value outside lo to hi is answered with the bell alone; this handler does not touch
    // the copy.
    connect(r, &ui::RangeSpinner::typedOutOfRange, this, [this] { ctx().interaction->bell(); });
    fields_ << ui::BoundField(field);
    return r;
}

// A typed field into the copy. Numbers take the digits the mask shows, so a
// gap left between typed digits is no error.
void MembershipScreen::storeTyped(const QString& field)
{
    // A field added to kNumberFields needs a masked edit behind it, since the widget is fetched as
    // one. An emptied number field is stored as 0.
    if (kNumberFields.contains(field))
        copy_.setInteger(field, digitsValue(binder_->widgetAs<ui::MaskedEdit>(field)->value()));
    else
        binder_->store(field);
}

void MembershipScreen::bind()
{
    // The boxes keep the widths this layout gives them.
    QHash<QWidget*, int> widths;
    // The maximum widths, such as 40 for the state and age boxes, are noted before the binder is
    // created and put back right after it.
    for (const ui::BoundField& f : std::as_const(fields_))
        if (QWidget* w = findChild<QWidget*>(f.field)) widths.insert(w, w->maximumWidth());
    binder_ = new ui::FormBinder(this, copy_, fields_, this);
    for (auto it = widths.cbegin(); it != widths.cend(); ++it) it.key()->setMaximumWidth(it.value());
    // Only what the user types reaches the copy: a mask or a value the screen
    // changes does not rewrite what was typed before.
    binder_->setLive(false);
    // f is captured as a copy, because the handler runs long after this loop has ended.
    for (const QString& f : std::as_const(typed_)) binder_->onEdit(f, [this, f] { storeTyped(f); });
    // These fields need only a plain store. The division, the grade, the birth date and the
    // insurance date are missing here because they have handlers of their own below.
    for (const data::Name f : {fields::rider::morf, fields::rider::plenz_yrs, fields::rider::schtype,
                               fields::rider::memyear, fields::rider::membdate})
        binder_->onEdit(f, [this, f] { binder_->store(f); });
    binder_->onLeave(fields::rider::st, [this] { leaveSt(); });
    binder_->onLeave(fields::rider::bday, [this] { leaveBday(); });
    binder_->onLeave(fields::rider::inssent, [this] { leaveInssent(); });
    binder_->onLeave(fields::rider::natmemnum, [this] { leaveNatmemnum(); });
    // Reads the tick from the copy, so it relies on the handler registered for member in the
    // typed_ loop having stored it already.
    binder_->onEdit(fields::rider::member, [this] { setMemberTick(copy_.logical(fields::rider::member)); });
    binder_->onEdit(fields::rider::clss, [this] { chooseDivision(clss_->choice()); });
    binder_->onLeave(fields::rider::clss, [this] { leaveDivision(); });
    binder_->onEdit(fields::rider::grade, [this] {
        // A spinner value outside 6 to 12 empties the grade. xchoice9 is then worked out from the
        // text just stored and not from v, so the two agree.
        const int v = grade_->value();
        copy_.setText(fields::rider::grade, v >= 6 && v <= 12 ? gradeText(v) : QString());
        ctx().state->set(vars::xchoice9, gradeValue(copy_.text(fields::rider::grade)));
    });
}

// Laid out to fit a 1024x768 display with its title bar: three columns of
// sections over the events and the buttons.
void MembershipScreen::build()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(4, 4, 4, 4);
    root->setSpacing(4);
    auto* columns = new QHBoxLayout;
    root->addLayout(columns);
    auto section = [&](const QString& title) {
        auto* g = new QGroupBox(title, this);
        auto* grid = new QGridLayout(g);
        grid->setVerticalSpacing(3);
        grid->setContentsMargins(6, 4, 6, 4);
        columns->addWidget(g, 1);
        return grid;
    };
    buildContact(section(QStringLiteral("Contestant")));
    buildMembership(section(QStringLiteral("Membership")));
    buildSchool(section(QStringLiteral("School and Family")));
    root->addWidget(buildEvents());
    root->addLayout(buildButtons());
    resize(990, 690);
    // Must stay last: a field listed after this call would get no handler and would not be filled
    // by showCopy().
    bind();
}

// A field marked required by a red "*" after it.
QWidget* MembershipScreen::required(QWidget* w)
{
    auto* box = new QWidget(this);
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    // The layout moves w from the screen into box, one level deeper. bind() still finds it,
    // because findChild searches through all levels.
    h->addWidget(w, 1);
    auto* star = new QLabel(QStringLiteral("*"), box);
    star->setStyleSheet(QStringLiteral("color: rgb(192,0,0); font-weight: bold;"));
    h->addWidget(star);
    return box;
}

// A captioned row at the foot of a section.
void MembershipScreen::row(QGridLayout* grid, const QString& text, QWidget* w)
{
    // rowCount() serves as the next free row. Qt counts an empty grid as having one row, so the
    // first field of a section lands in row 1.
    const int r = grid->rowCount();
    if (!text.isEmpty()) grid->addWidget(caption(text, this), r, 0);
    grid->addWidget(w, r, 1);
}

void MembershipScreen::buildContact(QGridLayout* grid)
{
    row(grid, QStringLiteral("First Name:"), required(textField(fields::rider::fname, true)));
    row(grid, QStringLiteral("Last Name:"), required(textField(fields::rider::lname, true)));
    row(grid, QStringLiteral("Address:"), textField(fields::rider::addr1, true));
    row(grid, QString(), textField(fields::rider::addr2, true));
    row(grid, QStringLiteral("City:"), textField(fields::rider::city, true));
    {
        auto* line = new QWidget(this);
        auto* h = new QHBoxLayout(line);
        h->setContentsMargins(0, 0, 0, 0);
        ui::MaskedEdit* st = textField(fields::rider::st, true);
        st->setMaximumWidth(40);
        h->addWidget(st);
        h->addWidget(caption(QStringLiteral("Zip:"), line));
        // This mask fits the state the copy holds at opening; setZipMask replaces it when the
        // state changes.
        h->addWidget(maskedField(fields::rider::zip, zipMask(copy_.text(fields::rider::st))), 1);
        row(grid, QStringLiteral("St:"), line);
    }
    row(grid, QStringLiteral("Email Address:"), textField(fields::rider::email, false));
    row(grid, QStringLiteral("Phone:"), maskedField(fields::rider::phone, QStringLiteral("999-999-9999")));
    row(grid, QStringLiteral("Cell/Alt Phone:"), maskedField(fields::rider::cphone, QStringLiteral("999-999-9999")));
    row(grid, QStringLiteral("SSN:"), maskedField(fields::rider::ssn, QStringLiteral("999-99-9999")));
    {
        row(grid, QStringLiteral("Birth Date:"), required(dateField(fields::rider::bday)));
    }
    {
        auto* line = new QWidget(this);
        auto* h = new QHBoxLayout(line);
        h->setContentsMargins(0, 0, 0, 0);
        // The reference year is no rider field. It is left out of fields_, so the binder does not
        // handle it, and showCopy() fills it from xlastyear.
        refYear_ = new QLineEdit(line);
        refYear_->setObjectName(QStringLiteral("refyear"));
        ui::markReadOnly(refYear_);
        refYear_->setMaximumWidth(60);
        h->addWidget(refYear_);
        // The age can be typed, but the value is replaced when the user leaves an accepted birth
        // date, or leaves the insurance date while the copy holds a valid birth date.
        ui::MaskedEdit* age = maskedField(fields::rider::age, QStringLiteral("99"));
        age->setMaximumWidth(40);
        h->addWidget(age);
        h->addStretch(1);
        row(grid, QStringLiteral("Age as of August 1st"), line);
    }
    morf_ = optionField(fields::rider::morf, {QStringLiteral("Male"), QStringLiteral("Female")},
                        {QStringLiteral("M"), QStringLiteral("F")});
    row(grid, QString(), required(morf_));
    // Gives the spare height to an empty row below the last field, which keeps the fields together
    // at the top.
    grid->setRowStretch(grid->rowCount(), 1);
}

void MembershipScreen::buildMembership(QGridLayout* grid)
{
    row(grid, QStringLiteral("Rookie:"), flagBox(fields::rider::rookie, QString()));
    {
        row(grid, QStringLiteral("Member?:"), required(flagBox(fields::rider::member, QString())));
    }
    {
        // A starting mask only; chooseDivision sets the one that goes with the chosen division.
        ui::MaskedEdit* nat = maskedField(fields::rider::natmemnum, natMask(QString()));
        // The prefix stays: entering the field puts the cursor after it.
        nat->setSelectOnEntry(false);
        // The cursor is placed in eventFilter, which sees the focus events of this field through
        // the filter installed here.
        nat->installEventFilter(this);
        row(grid, QStringLiteral("PLENZ Member #:"), required(nat));
    }
    row(grid, QStringLiteral("Back #:"), maskedField(fields::rider::bcknum, QStringLiteral("99999")));
    {
        ui::MaskedEdit* fb = maskedField(fields::rider::fbacknum, QStringLiteral("999999"));
        // Click focus takes the field out of the Tab order; the mouse still reaches it.
        fb->setFocusPolicy(Qt::ClickFocus);
        row(grid, QStringLiteral("Finals Back #:"), fb);
    }
    memyear_ = spinnerField(fields::rider::memyear, 2010, 2050);
    row(grid, QStringLiteral("Membership Year:"), memyear_);
    row(grid, QStringLiteral("Memebership Date:"), required(dateField(fields::rider::membdate)));
    row(grid, QStringLiteral("Region/District"), maskedField(fields::rider::region, QStringLiteral("99")));
    {
        ui::MaskedEdit* ropinst = textField(fields::rider::ropinst, true);
        // last() is the entry that textField has just appended, so no other field may be created
        // between these two lines.
        fields_.last().readOnlyField();
        row(grid, QStringLiteral("Member of what state"), required(ropinst));
    }
    // The division is the screen's own: choosing one may change the member number.
    clss_ = optionField(fields::rider::clss, {QStringLiteral("HS"), QStringLiteral("JH")},
                        {QStringLiteral("HS"), QStringLiteral("JH")});
    row(grid, QStringLiteral("Division:"), required(clss_));
    const QStringList years = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
    plenz_ = optionField(fields::rider::plenz_yrs, years, years);
    row(grid, QStringLiteral("Years in Assoc.\n(include current year):"), plenz_);
    row(grid, QStringLiteral("Years in JH?"), maskedField(fields::rider::jhyrs, QStringLiteral("9")));
    {
        // For display only. The number of a new member is set by addMember during the save,
        // whatever the copy holds.
        ui::MaskedEdit* rid = maskedField(fields::rider::ridnum, QStringLiteral("999999"));
        fields_.last().readOnlyField();
        row(grid, QStringLiteral("Internal Membership #:"), rid);
    }
    grid->setRowStretch(grid->rowCount(), 1);
}

// School, family, position and sizes.
void MembershipScreen::buildSchool(QGridLayout* grid)
{
    row(grid, QStringLiteral("School:"), textField(fields::rider::school, true));
    schtype_ = optionField(fields::rider::schtype,
                           {QStringLiteral("Public"), QStringLiteral("Private"), QStringLiteral("Home")},
                           {QStringLiteral("PUBLIC"), QStringLiteral("PRIVATE"), QStringLiteral("HOME")});
    row(grid, QString(), schtype_);
    // The grade is stored as its text ("9", "10"...), not as the spinner's number.
    grade_ = spinnerField(fields::rider::grade, 6, 12);
    row(grid, QStringLiteral("Grade:"), required(grade_));
    row(grid, QStringLiteral("Mother's First Name:"), textField(fields::rider::moth_f, true));
    row(grid, QStringLiteral("Mother's Last Name:"), textField(fields::rider::moth_l, true));
    row(grid, QStringLiteral("Father's First Name:"), textField(fields::rider::fath_f, true));
    row(grid, QStringLiteral("Father's Last Name:"), textField(fields::rider::fath_l, true));
    row(grid, QStringLiteral("Company:"), textField(fields::rider::coname, true));
    {
        positionLabel_ = caption(QStringLiteral("If not a member, select position:"), this);
        positionList_ = new QComboBox(this);
        positionList_->setObjectName(QStringLiteral("positions"));
        positionList_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        positionList_->setMinimumContentsLength(12);
        for (const auto& p : positions_) positionList_->addItem(p.position);
        // Qt makes the first item added to an empty combo box the current one, so the selection is
        // cleared after filling; otherwise a position would look chosen already.
        positionList_->setCurrentIndex(-1);
        // activated is sent for a choice by the user only, so the calls that reset the list from
        // code do not run this handler.
        connect(positionList_, &QComboBox::activated, this, [this](int i) {
            // The row in the list doubles as the index into positions_, which holds because the
            // list was filled in that order.
            if (i < 0 || i >= positions_.size()) return;
            choosePosition(copy_, positions_[i]);
            // choosePosition works on the copy, so the title box has to be loaded again to show
            // the result.
            binder_->load(fields::rider::title);
        });
        titleBox_ = new QLineEdit(this);
        titleBox_->setObjectName(fields::rider::title);
        // This box is made without one of the field helpers, so it has to be listed for the binder
        // by hand.
        fields_ << ui::BoundField(fields::rider::title).readOnlyField();
        const int r = grid->rowCount();
        grid->addWidget(positionLabel_, r, 0, 1, 2);
        grid->addWidget(positionList_, r + 1, 0);
        grid->addWidget(titleBox_, r + 1, 1);
    }
    row(grid, QStringLiteral("Shirt/Blouse:"), textField(fields::rider::shirt, false));
    row(grid, QStringLiteral("Jeans:"), textField(fields::rider::jeans, false));
    row(grid, QStringLiteral("Boots:"), textField(fields::rider::boots, false));
    row(grid, QStringLiteral("Hat:"), textField(fields::rider::hat, false));
    row(grid, QStringLiteral("Jacket:"), textField(fields::rider::jacket, false));
    {
        ui::DateEdit* ins = dateField(fields::rider::inssent);
        // Locked at first and reached by mouse only; a double-click, caught in eventFilter,
        // unlocks it.
        ins->setReadOnly(true);
        ins->setFocusPolicy(Qt::ClickFocus);
        ins->installEventFilter(this);
        row(grid, QStringLiteral("Sent to Insurance:"), ins);
    }
    grid->setRowStretch(grid->rowCount(), 1);
}

// The events and sponsor teams, skipped by the Tab key.
QGroupBox* MembershipScreen::buildEvents()
{
    auto* events = new QGroupBox(QStringLiteral("Events"), this);
    auto* eg = new QGridLayout(events);
    eg->setVerticalSpacing(2);
    eg->setContentsMargins(6, 2, 6, 2);
    int n = 0;
    for (const auto& f : kFlags) {
        QCheckBox* b = flagBox(f.field, QString::fromLatin1(f.caption));
        b->setFocusPolicy(Qt::ClickFocus);
        // Fills columns of five from top to bottom: n = 7, Pole Bending, goes to row 7 % 5 = 2 and
        // column 7 / 5 = 1. The 22 flags take five columns, the last holding two.
        eg->addWidget(b, n % 5, n / 5);
        ++n;
    }
    return events;
}

QLayout* MembershipScreen::buildButtons()
{
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(caption(QStringLiteral("\"*\" equals required field"), this));
    bottom->addStretch(1);
    auto* saveBtn = new ui::SmButt(QStringLiteral("Save"), false, this);
    auto* exitBtn = new ui::SmButt(QStringLiteral("Exit"), false, this);
    saveBtn->setFixedSize(saveBtn->sizeHint());
    exitBtn->setFixedSize(exitBtn->sizeHint());
    connect(saveBtn, &ui::SmButt::clicked, this, &MembershipScreen::save);
    connect(exitBtn, &ui::SmButt::clicked, this, &MembershipScreen::exit);
    bottom->addWidget(saveBtn);
    bottom->addWidget(exitBtn);
    return bottom;
}

// Every field from the copy, quietly (no field writes back while it is filled).
// The option groups and the grade are shown on activation.
void MembershipScreen::showCopy()
{
    for (const QString& f : binder_->fields()) {
        if (qobject_cast<ui::OptionGroup*>(binder_->widget(f)) || f == QLatin1String("grade")) continue;
        binder_->load(f);
    }
    refYear_->setText(ctx().state->str(vars::xlastyear));
}

// Where the cursor goes for a field a save refused: an entry box, the grade,
// or the first button of a group.
QWidget* MembershipScreen::fieldWidget(const QString& field) const
{
    if (auto* e = binder_->widgetAs<ui::MaskedEdit>(field)) return e;
    if (field == QLatin1String("grade")) return grade_;
    if (field == QLatin1String("morf")) return morf_->option(0);
    if (field == QLatin1String("clss")) return clss_->option(0);
    // A null result is allowed: save() then shows the message and leaves the focus where it is.
    return nullptr;
}

// ---- activation

void MembershipScreen::activated()
{
    // On an add, none of these three groups is set from the copy here.
    if (mode_ == data::EditMode::Change) {
        const QString morf = copy_.text(fields::rider::morf).trimmed();
        // A blank or unknown value gives -1, which leaves both buttons unpicked.
        morf_->setChoice(morf == QLatin1String("M") ? 0 : morf == QLatin1String("F") ? 1 : -1);
        binder_->load(fields::rider::plenz_yrs);
        const QString sch = copy_.text(fields::rider::schtype).trimmed();
        // Anything but PRIVATE or HOME, a blank included, shows as option 0, Public.
        schtype_->setChoice(sch == QLatin1String("PRIVATE") ? 1 : sch == QLatin1String("HOME") ? 2 : 0);
    }
    // Set quietly because an edit signal at this point would run the grade handler and rewrite the
    // copy from the spinner.
    grade_->setValueQuietly(gradeValue(copy_.text(fields::rider::grade)));
    showPositionControls();
    setZipMask();

    const QString clss = copy_.text(fields::rider::clss).trimmed();
    clss_->setChoice(clss == QLatin1String("HS") ? 0 : clss == QLatin1String("JH") ? 1 : -1);
    // The result is either a notice that the division is missing or the member number to show,
    // which is written only when it differs from the one in the copy.
    const DivisionAtActivation div = divisionAtActivation(clss, copy_.text(fields::rider::natmemnum), ropest_);
    if (div.missing) {
        ui::present(*ctx().interaction, *div.missing);
    } else if (div.natmemnum != copy_.text(fields::rider::natmemnum)) {
        setNatmemnum(div.natmemnum);
    }
    // A new member takes the association's state; without one no member can be saved.
    if (mode_ == data::EditMode::Add && ropest_.isEmpty() && !stateHintShown_) {
        // Set before the message opens, so another activation while it is open or after it closes
        // does not show it again.
        stateHintShown_ = true;
        ctx().interaction->tell(windowTitle(), stateSettingHint(), ui::Icon::Information);
    }
}

// ---- division and national member number

void MembershipScreen::chooseDivision(int option)
{
    ui::MaskedEdit* nat = binder_->widgetAs<ui::MaskedEdit>(fields::rider::natmemnum);
    // The number and mask are taken from the widget as they stand now, while the division comes
    // from the copy, which still holds the previous choice.
    const DivisionState current{copy_.text(fields::rider::clss), nat->value(), nat->mask()};
    // The members:: prefix is needed: without it the name would resolve to this method and hide
    // the free function that works out the new state.
    const DivisionState next = members::chooseDivision(mode_, option == 0 ? QStringLiteral("HS") : QStringLiteral("JH"),
                                                       current, opening_.storedClss, opening_.storedNatmemnum, ropest_);
    copy_.setText(fields::rider::clss, next.clss);
    // The mask goes in before the number. The other way round, the new number would have to pass
    // through the mask of the previous division.
    nat->setMask(next.mask);
    setNatmemnum(next.natmemnum);
}

void MembershipScreen::setNatmemnum(const QString& number)
{
    binder_->widgetAs<ui::MaskedEdit>(fields::rider::natmemnum)->setValue(number);
    // With live storing switched off, a value set by the screen does not reach the copy by itself,
    // so both are written here.
    copy_.setText(fields::rider::natmemnum, number);
}

void MembershipScreen::leaveDivision()
{
    // chooseDivision writes the division into the copy, so a blank one means that no button has
    // been picked yet.
    if (!copy_.text(fields::rider::clss).trimmed().isEmpty()) return;
    ui::present(*ctx().interaction, divisionMissingNotice());
    // The cursor goes back, but a button clicked meanwhile still runs, so
    // "Exit" always leaves a screen on which no division was chosen.
    QWidget* back = clss_->option(0);
    // The button is also the timer's context object, so Qt drops the call if the button is
    // destroyed before the timer fires.
    QTimer::singleShot(0, back, [back] { back->setFocus(Qt::OtherFocusReason); });
}

void MembershipScreen::leaveNatmemnum()
{
    // The completion puts the digits after the state's code; without a state
    // it would turn the typed digits into another number.
    if (ropest_.isEmpty()) return;
    ui::MaskedEdit* nat = binder_->widgetAs<ui::MaskedEdit>(fields::rider::natmemnum);
    // The division goes along with the digits, so a number typed in part is completed for the
    // division the copy holds at this moment.
    const QString done = completeNatmemnum(nat->value(), copy_.text(fields::rider::clss));
    if (done != nat->value()) setNatmemnum(done);
}

// ---- zip, birth date, age

void MembershipScreen::leaveSt()
{
    // The state is a typed field, so the copy already holds the new one when the mask is rebuilt
    // from it.
    setZipMask();
}

// The zip is shown again from the copy under the new mask: what the field held
// under the old mask may have lost characters the new one keeps.
void MembershipScreen::setZipMask()
{
    ui::MaskedEdit* zip = binder_->widgetAs<ui::MaskedEdit>(fields::rider::zip);
    {
        // A change signal from the new mask could store the shortened text in the copy, which the
        // load below needs intact. The block ends before that load.
        const QSignalBlocker block(zip);
        zip->setMask(zipMask(copy_.text(fields::rider::st)));
    }
    binder_->load(fields::rider::zip);
}

void MembershipScreen::setAge(int age)
{
    // The copy has to be written first, since the load below fills the box from it.
    copy_.setInteger(fields::rider::age, age);
    binder_->load(fields::rider::age);
}

void MembershipScreen::leaveBday()
{
    ui::DateEdit* bday = binder_->widgetAs<ui::DateEdit>(fields::rider::bday);
    const BirthDateCheck check = checkBirthDate(bday->date(), ctx().clock->today(), curryear_);
    // After a refusal the copy keeps the last accepted date and the age stays as it was, although
    // the box still shows the refused one.
    if (!check.accepted) {
        ctx().interaction->bell();
        ui::keepFocusAfterRefusal(bday);
        return;
    }
    copy_.setDate(fields::rider::bday, bday->date());
    setAge(check.age);
}

void MembershipScreen::leaveInssent()
{
    ui::DateEdit* ins = binder_->widgetAs<ui::DateEdit>(fields::rider::inssent);
    // Stored as text in ISO form; an entry that is not acceptable leaves the copy's value alone.
    if (ins->isAcceptable()) copy_.setText(fields::rider::inssent, ins->isoValue());
    // The age is worked out again on each exit from this field, even when the insurance date did
    // not change, provided the birth date in the copy is valid.
    const QDate bday = copy_.date(fields::rider::bday);
    if (bday.isValid()) setAge(ageOn(bday, curryear_));
}

// ---- member tick and position

void MembershipScreen::setMemberTick(bool on)
{
    setMember(copy_, on);
    // setMember has worked on the copy alone, so the title box is brought in line with it here.
    binder_->load(fields::rider::title);
    // Clears the earlier choice, so the list does not show it when the tick is taken off and the
    // controls come back.
    if (on) positionList_->setCurrentIndex(-1);
    showPositionControls();
}

void MembershipScreen::showPositionControls()
{
    // Positions are offered to people who are not members, so the three controls appear and
    // disappear together with the tick.
    const bool shown = !copy_.logical(fields::rider::member);
    positionLabel_->setVisible(shown);
    positionList_->setVisible(shown);
    titleBox_->setVisible(shown);
}

bool MembershipScreen::eventFilter(QObject* watched, QEvent* event)
{
    // The filters are installed while the sections are being built, and binder_ exists only from
    // bind() on.
    if (!binder_) return Screen::eventFilter(watched, event);  // still being built
    if (watched == binder_->widgetAs<ui::MaskedEdit>(fields::rider::natmemnum) && event->type() == QEvent::FocusIn) {
        auto* nat = binder_->widgetAs<ui::MaskedEdit>(fields::rider::natmemnum);
        // An event filter runs before the field handles the event itself. The zero timer places
        // the cursor after that, so the field's own focus handling cannot move it away again.
        QTimer::singleShot(0, nat, [nat] { nat->setCursorPosition(static_cast<int>(nat->value().size())); });
    }
    if (watched == binder_->widgetAs<ui::DateEdit>(fields::rider::inssent) &&
        event->type() == QEvent::MouseButtonDblClick) {
        ui::DateEdit* ins = binder_->widgetAs<ui::DateEdit>(fields::rider::inssent);
        // The lock is not put back, so the date stays open for editing until the screen closes.
        ins->setReadOnly(false);
        ins->setStyleSheet(QStringLiteral("color: rgb(0,0,128);"));
    }
    // Neither case above swallows the event; the base class decides what happens to it.
    return Screen::eventFilter(watched, event);
}

// ---- save and exit

void MembershipScreen::save()
{
    if (!ctx().db) return;
    MemberRoll roll(*ctx().db);
    const SaveResult res = mode_ == data::EditMode::Add ? roll.addMember(copy_) : roll.saveChanges(copy_);
    // Only a failing check names a field, so this separates input the user can correct from
    // failures such as a database error, which are handled below.
    if (!res.focusField.isEmpty()) {
        // res is const, so the hint about the state setting is appended to a copy of the outcome.
        data::Outcome refusal = res.outcome;
        if (res.focusField == QLatin1String("ropinst") && ropest_.isEmpty())
            refusal.message += QStringLiteral("\n\n") + stateSettingHint();
        ui::present(*ctx().interaction, refusal);
        if (QWidget* w = fieldWidget(res.focusField)) w->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!res.ok()) {
        ui::present(*ctx().interaction, data::Outcome(res.outcome).inBox(windowTitle()));
        return;
    }
    // The member list reads this number to find the saved row; for a new member it is the one
    // taken during the save.
    ctx().state->set(vars::xrider, res.row.integer(fields::rider::ridnum));
    ui::present(*ctx().interaction, res.outcome);
    // Reached after a successful save only, so a refusal or failure leaves the shared screen copy
    // as it was.
    blankScreenCopy(*ctx().state);
    closeScreen();
}

void MembershipScreen::exit()
{
    closeScreen();
}

void MembershipScreen::closing()
{
    // A blank is neither the "A" nor the "C" that the member list sets, so the mode of this visit
    // does not linger in the run-wide state.
    ctx().state->set(vars::add_upd, QStringLiteral(" "));
}

}  // namespace members
