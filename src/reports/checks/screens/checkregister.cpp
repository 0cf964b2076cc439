/*
 * Keeps the check register on two stacked pages: the list of checks, and a check face for entering
 * or editing one. startEntry() fills the face from copy_ and switches to it; save() gathers the
 * fields back into copy_ and inserts or updates, while cancelEntry() drops them. Whether an entry
 * is new or a change is carried in the shared state variable add_upd and confirmed by record ids.
 * Generating, printing and reporting are done by other screens opened over the list, which is read
 * again afterwards.
 */
#include "reports/checks/screens/checkregister.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/names.h"
#include "data/outcome.h"
#include "data/settings.h"
#include "data/table.h"
#include "ui/action.h"
#include "ui/dateedit.h"
#include "ui/interaction.h"
#include "ui/listscreen.h"
#include "ui/maskededit.h"
#include "ui/picbuttons.h"

namespace reports {

namespace {

QList<ui::ColumnSpec> registerColumns()
{
    return {{QStringLiteral("Check #"), fields::chkreg::chknum, 70},
            {QStringLiteral("Paid To:"), fields::chkreg::paidto, 220},
            {QStringLiteral("Rodeo Name"), fields::chkreg::rodname, 200},
            {QStringLiteral("City"), fields::chkreg::city, 130},
            {QStringLiteral("$ Amount"), fields::chkreg::chkamt, 90}};
}

ui::SmButt* smallButton(const QString& caption, QWidget* parent)
{
    auto* b = new ui::SmButt(caption, false, parent);
    // The caption doubles as the object name by which button() finds it.
    b->setObjectName(caption);
    b->setFixedSize(118, 38);
    b->init();
    return b;
}

// The stub is kept with CR between its lines; the memo box shows them as lines.
QString memoShown(const QString& stored)
{
    // replace() works in place, so it is given a copy and the stored text stays as it is.
    return QString(stored).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}
// The reverse of memoShown(), applied on saving: a memo shown as two lines goes back as one text
// with a CR between them.
QString memoStored(const QString& shown)
{
    return QString(shown).replace(QLatin1Char('\n'), QLatin1Char('\r'));
}

}  // namespace

CheckRegister::CheckRegister(const ui::AppContext& ctx, QWidget* parent)
    : ui::Screen(ctx, QStringLiteral("chkreg"), parent)
{
    setWindowTitle(caption());
    setHelpId({}, ui::HelpPolicy::None);  // F1 shows the reports menu's topic
    // The hold on these tables lasts while the screen is open; closing() and exit() release it.
    if (ctx.tables) hold_ = data::TableHold::shared(*ctx.tables, {tbl::sysinfo, tbl::chkreg, tbl::chktext});
    // Read once here and used by leaveAmount() for the life of the screen.
    numberWords_ = readNumberWords(*ctx.db);
    // The check number is the order of the list.
    source_ = std::make_unique<ui::TableSource>(*ctx.db, tbl::chkreg, QStringLiteral("chknum"));
    copy_ = source_->blank();

    auto* lay = new QVBoxLayout(this);
    pages_ = new QStackedWidget(this);
    lay->addWidget(pages_, 1);

    grid_ = new ui::RecordGrid(ctx, *source_, registerColumns(), this);
    grid_->setObjectName(QStringLiteral("checks"));
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setMinimumSize(740, 300);
    // The list is added first and the face second, which makes them pages 0 and 1; inEntryMode(),
    // startEntry() and showList() count on these numbers.
    pages_->addWidget(grid_);

    // The check face.
    auto* face = new QWidget(this);
    face->setObjectName(QStringLiteral("face"));
    auto* g = new QGridLayout(face);
    // The settings record may be missing; each text then comes out empty and the label keeps only
    // its line breaks and punctuation.
    const std::optional<data::Record> sys = data::Settings(*ctx.db).read();
    auto sysText = [&](const char* f) { return sys ? sys->text(QString::fromLatin1(f)).trimmed() : QString(); };
    auto* assoc =
        new QLabel(sysText("regname") + QLatin1Char('\n') + sysText("raddr1") + QLatin1Char('\n') + sysText("rcity") +
                       QStringLiteral(", ") + sysText("rstate") + QStringLiteral("  ") + sysText("rzip"),
                   face);
    assoc->setObjectName(QStringLiteral("association"));
    g->addWidget(assoc, 0, 0, 1, 3);
    number_ = new QLabel(face);
    number_->setObjectName(QStringLiteral("chknum"));
    number_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    g->addWidget(number_, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("DATE:"), face), 1, 2, Qt::AlignRight);
    date_ = new ui::DateEdit(face);
    date_->setObjectName(QStringLiteral("chkdate"));
    g->addWidget(date_, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("PAY TO THE ORDER OF:"), face), 2, 0);
    payee_ = new QLineEdit(face);
    payee_->setObjectName(QStringLiteral("paidto"));
    payee_->setMaxLength(40);
    g->addWidget(payee_, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("$"), face), 2, 2, Qt::AlignRight);
    // The picture ends at 9,999,999.99, the highest amount amountInWords() can put into words.
    amount_ = new ui::MoneyEdit(QStringLiteral("9,999,999.99"), face);
    amount_->setObjectName(QStringLiteral("chkamt"));
    amount_->setSelectOnEntry(true);
    // The words follow the amount when the cursor leaves it, not on each keystroke.
    connect(amount_, &ui::MoneyEdit::left, this, [this] { leaveAmount(); });
    g->addWidget(amount_, 2, 3);
    words_ = new QLineEdit(face);
    words_->setObjectName(QStringLiteral("engamt"));
    // As wide as the padded result of amountInWords(), so setting it cuts nothing off.
    words_->setMaxLength(kWordsWidth);
    words_->setFocusPolicy(Qt::ClickFocus);  // Tab passes it by; a click enters it
    g->addWidget(words_, 3, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("DOLLARS"), face), 3, 3);
    g->addWidget(new QLabel(QStringLiteral("MEMO"), face), 4, 0, Qt::AlignTop);
    memo_ = new QPlainTextEdit(face);
    memo_->setObjectName(QStringLiteral("comments"));
    // Tab leaves the memo for the date instead of putting a tab character into the text.
    memo_->setTabChangesFocus(true);
    g->addWidget(memo_, 4, 1, 1, 3);
    g->setColumnStretch(1, 1);
    pages_->addWidget(face);
    // The order is payee, amount, memo, date, which differs from the order in which the fields
    // were made.
    setTabOrder(payee_, amount_);
    setTabOrder(amount_, memo_);
    setTabOrder(memo_, date_);

    listButtons_ = new QWidget(this);
    auto* lb = new QHBoxLayout(listButtons_);
    // Eight buttons side by side within 1000 px.
    lb->setContentsMargins(0, 0, 0, 0);
    lb->setSpacing(4);
    // Makes one button of the list page; the buttons stand in the order of the calls below.
    auto addList = [&](const QString& caption, std::function<void()> action) {
        ui::SmButt* b = smallButton(caption, listButtons_);
        connect(b, &ui::SmButt::clicked, this, std::move(action));
        lb->addWidget(b);
    };
    addList(QStringLiteral("Generate Checks"), [this] {
        // The constructor's parameter ctx hides the method of that name, so the lambdas reach the
        // method through this.
        this->ctx().state->set(vars::add_upd, QStringLiteral("A"));
        this->ctx().state->set(vars::xrodnum, 0);
        openOver(QStringLiteral("chkreg1"));
    });
    addList(QStringLiteral("Manual Check"), [this] { startEntry(true); });
    addList(QStringLiteral("Edit"), [this] { startEntry(false); });
    addList(QStringLiteral("Print Checks"), [this] { openOver(QStringLiteral("chkprint")); });
    addList(QStringLiteral("Delete"), [this] { ui::guard(this->ctx(), caption(), [this] { deleteCheck(); }); });
    addList(QStringLiteral("Print Report"), [this] { openOver(QStringLiteral("chkrpt1")); });
    addList(QStringLiteral("VIOD"), [this] { ui::guard(this->ctx(), caption(), [this] { voidCheck(); }); });
    addList(QStringLiteral("Exit"), [this] { exit(); });
    lay->addWidget(listButtons_);

    faceButtons_ = new QWidget(this);
    auto* fb = new QHBoxLayout(faceButtons_);
    fb->addStretch(1);
    ui::SmButt* saveButton = smallButton(QStringLiteral("Save"), faceButtons_);
    connect(saveButton, &ui::SmButt::clicked, this, [this] { ui::guard(this->ctx(), caption(), [this] { save(); }); });
    fb->addWidget(saveButton);
    ui::SmButt* cancelButton = smallButton(QStringLiteral("Cancel"), faceButtons_);
    connect(cancelButton, &ui::SmButt::clicked, this, [this] { cancelEntry(); });
    fb->addWidget(cancelButton);
    fb->addStretch(1);
    lay->addWidget(faceButtons_);
    // The screen opens on the list, so only one of the two button rows shows at a time.
    faceButtons_->hide();
}

CheckRegister::~CheckRegister() = default;

ui::SmButt* CheckRegister::button(const QString& caption) const
{
    return findChild<ui::SmButt*>(caption);
}

bool CheckRegister::inEntryMode() const
{
    return pages_->currentIndex() == 1;
}

QDate CheckRegister::today() const
{
    return ctx().clock ? ctx().clock->today() : QDate::currentDate();
}

void CheckRegister::activated()
{
    // Coming back to the screen during an entry must not move the focus or touch the list behind
    // the face.
    if (inEntryMode()) return;
    grid_->refreshAtFirstRow();
    grid_->setFocus();
}

void CheckRegister::closing()
{
    hold_.release();
}

// The list buttons are away while the other screen is open, so no second one can be started from
// them. The list is read again afterwards because that screen may have added or numbered checks.
void CheckRegister::openOver(const QString& screen)
{
    listButtons_->hide();
    openChild(screen);
    listButtons_->show();
    grid_->refreshAtFirstRow();
}

// Opens the face for a new check (add) or for the current row. The state variable set here, A or
// C, is what save() reads to choose between insert and update.
void CheckRegister::startEntry(bool add)
{
    const data::Record* current = grid_->currentRecord();
    if (!add && !current) return;  // nothing to edit in an empty register
    ctx().state->set(vars::add_upd, add ? QStringLiteral("A") : QStringLiteral("C"));
    // A new entry starts from a blank record, so nothing of the check edited before carries over.
    copy_ = source_->blank();
    if (add) {
        // A manual check starts with number 0. The face shows the number in a label, so it cannot
        // be typed here.
        copy_.setInteger(fields::chkreg::chknum, 0);
        copy_.setDate(fields::chkreg::chkdate, today());
    } else {
        copy_ = *current;
        // Kept untouched as the baseline for save(). An added check leaves the old value in it,
        // which is why save() compares the ids before using it.
        read_ = *current;
    }
    number_->setText(QString::number(copy_.integer(fields::chkreg::chknum)));
    payee_->setText(copy_.text(fields::chkreg::paidto));
    amount_->setValue(copy_.fixed(fields::chkreg::chkamt));
    words_->setText(copy_.text(fields::chkreg::engamt));
    memo_->setPlainText(memoShown(copy_.text(fields::chkreg::comments)));
    date_->setIsoValue(copy_.text(fields::chkreg::chkdate));
    listButtons_->hide();
    pages_->setCurrentIndex(1);
    faceButtons_->show();
    payee_->setFocus(Qt::OtherFocusReason);
}

// Checks the amount and writes it out in words. Each accepted amount replaces the words line,
// including words typed there by hand.
void CheckRegister::leaveAmount()
{
    const data::Fixed v = amount_->value();
    const QString refused = faceAmountError(v);
    if (!refused.isEmpty()) {
        ctx().interaction->timed(refused, 2, true);
        // The amount goes back to that of copy_, the value the entry was opened with: a check
        // opened at 50.00 shows 50.00 again. The words are not touched, as they still belong to an
        // earlier amount.
        amount_->setValue(copy_.fixed(fields::chkreg::chkamt));
        return;
    }
    ctx().state->set(vars::num, QVariant::fromValue(v));
    const QString eng = amountInWords(v, numberWords_);
    ctx().state->set(vars::eng, eng);
    words_->setText(eng);
}

// Takes the face into copy_, then inserts it or updates the check it was opened from. The list
// returns only when the write succeeded.
void CheckRegister::save()
{
    copy_.setText(fields::chkreg::paidto, payee_->text());
    copy_.setFixed(fields::chkreg::chkamt, amount_->value());
    copy_.setText(fields::chkreg::engamt, words_->text());
    copy_.setText(fields::chkreg::comments, memoStored(memo_->toPlainText()));
    copy_.set(fields::chkreg::chkdate, date_->isoValue());
    data::Table reg(*ctx().db, tbl::chkreg);
    // The state variable alone does not decide: copy_ must be a stored record, and read_ must be
    // that same record, or the check is inserted.
    const bool change = data::editModeFrom(ctx().state->str(vars::add_upd)) == data::EditMode::Change &&
                        copy_.id() > 0 && read_.id() == copy_.id();
    // An edit writes the fields of the face it changed alone, so a number given
    // meanwhile stays, and never over a change made at another station (a void).
    bool ok = false;
    if (change) {
        // Starting from read_ and copying just the five face fields makes the number equal on both
        // sides. If the check was read with number 0 and became 1042 meanwhile, both records still
        // say 0, so the number is not among the changes and 1042 stays.
        data::Record face = read_;
        for (const char* f : {"paidto", "chkamt", "engamt", "comments", "chkdate"})
            face.set(QString::fromLatin1(f), copy_.raw(QString::fromLatin1(f)));
        ok = reg.updateChangedFields(read_, face);
    } else {
        ok = reg.insert(copy_);
    }
    if (!ok) {
        ui::present(*ctx().interaction,
                    data::Outcome::fromError(ctx().db->lastError()).inBox(caption(), ui::Icon::Stop));
        // The face stays open with everything typed, so the user can try again or cancel.
        return;
    }
    copy_ = source_->blank();
    showList();
    grid_->refreshAtFirstRow();
}

// Nothing has been written before save(), so dropping the copy is all it takes to abandon an
// entry.
void CheckRegister::cancelEntry()
{
    copy_ = source_->blank();
    showList();
    grid_->refresh();
}

// Undoes the page and button switch made by startEntry(); used after a successful save and after a
// cancel.
void CheckRegister::showList()
{
    faceButtons_->hide();
    pages_->setCurrentIndex(0);
    listButtons_->show();
    grid_->setFocus();
}

void CheckRegister::deleteCheck()
{
    const data::Record* current = grid_->currentRecord();
    if (!current) return;
    // The id is taken before the question, and the row pointer is not used after it.
    const qint64 id = current->id();
    // No is the default, and any answer but Yes leaves the check in place.
    if (ctx().interaction->ask(kWarningTitle, kDeleteQuestion, ui::Icon::Stop, ui::Button::No) != ui::Button::Yes)
        return;
    if (!data::Table(*ctx().db, tbl::chkreg).remove(id))
        ui::present(*ctx().interaction,
                    data::Outcome::fromError(ctx().db->lastError()).inBox(caption(), ui::Icon::Stop));
    // The list is read again after a failure too, as the row may have changed or gone at another
    // station.
    grid_->refresh();
}

// Unlike a delete, this keeps the row: the check stays in the register with amount 0.00 and the
// voided payee.
void CheckRegister::voidCheck()
{
    const data::Record* current = grid_->currentRecord();
    if (!current) return;
    const qint64 id = current->id();
    if (ctx().interaction->ask(kWarningTitle, kVoidQuestion, ui::Icon::Stop, ui::Button::No) != ui::Button::Yes) return;
    // The qualifier is needed: inside the class the plain name means this method, which hides the
    // free function.
    data::Outcome voided = reports::voidCheck(*ctx().db, id, today());
    if (!voided.ok()) ui::present(*ctx().interaction, voided.inBox(caption()));
    grid_->refresh();
}

void CheckRegister::exit()
{
    hold_.release();
    // The screen's own hold is given up before all tables are closed. There may be no table
    // manager, as in the constructor, and then the screen just closes.
    if (ctx().tables) ctx().tables->closeAll();
    closeScreen();
}

}  // namespace reports
