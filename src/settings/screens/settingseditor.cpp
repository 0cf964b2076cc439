/*
 * Builds the form for the settings record and writes each field back as the user leaves it, so
 * there is no separate save step. The build functions create the widgets and fill fields_, the
 * constructor hands that list to the form binder, and load() puts the stored values on screen and
 * into shown_. When a field is left, edited() reads its widget and leave() passes that value and
 * the one in shown_ to leaveField(), then acts on the outcome. The FTP password and the encryption
 * choices bypass the binder and have their own handlers.
 */
#include "settings/screens/settingseditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "data/appstate.h"
#include "data/database.h"
#include "data/names.h"
#include "data/options.h"
#include "data/settings.h"
#include "data/tableuse.h"
#include "settings/fieldrules.h"
#include "ui/formbinder.h"
#include "ui/interaction.h"
#include "ui/maskededit.h"
#include "ui/picbuttons.h"
#include "ui/spinners.h"

namespace settings {

namespace {

// Stands for a stored password: the screen never holds the password itself.
const QString kPasswordStandIn(8, QLatin1Char('*'));

// Made without a parent: the layout it is added to hands it to the group box or block.
QLabel* label(const QString& text)
{
    return new QLabel(text);
}

// The caption doubles as the object name, so rewording a button also changes the name it can be
// found by.
ui::SmButt* smButton(const QString& caption, QWidget* parent)
{
    auto* b = new ui::SmButt(caption, true, parent);
    b->setObjectName(caption);
    b->setFixedSize(160, 40);
    return b;
}

}  // namespace

// The order matters here. The build functions fill fields_ and encryption_, so they run before the
// binder is made, and load() comes last because it shows values through the binder. copy_ starts
// as a blank record of the sysinfo table, which load() replaces when the record can be read.
SettingsEditor::SettingsEditor(const ui::AppContext& ctx, QWidget* parent)
    : ui::Screen(ctx, QStringLiteral("utfile"), parent), copy_(data::findTable(tbl::sysinfo))
{
    setWindowTitle(caption());
    ui::WindowLook look;
    look.closeButton = true;
    setWindowLook(look);
    setHelpId(QStringLiteral("notfound"), ui::HelpPolicy::OnActivate);

    // Every field in sight at 1024x768: association and season down the left,
    // the officers beside them, mail and web upload below the officers.
    auto* content = new QWidget(this);
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(8, 6, 8, 0);
    grid->setVerticalSpacing(4);
    grid->addWidget(buildAssociation(), 0, 0);
    grid->addWidget(buildSeason(), 1, 0);
    grid->addWidget(buildOfficers(), 0, 1, 1, 2);
    grid->addWidget(buildMail(), 1, 1);
    grid->addWidget(buildWeb(), 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);

    auto* buttonRow = new QWidget(this);
    auto* buttons = new QHBoxLayout(buttonRow);
    buttons->setContentsMargins(0, 4, 0, 6);
    buttons->addStretch(1);
    ui::SmButt* finals = smButton(QStringLiteral("Finals Points"), buttonRow);
    connect(finals, &ui::SmButt::clicked, this, [this] { openChild(QStringLiteral("fpoints")); });
    buttons->addWidget(finals);
    ui::SmButt* exit = smButton(QStringLiteral("Exit (saved)"), buttonRow);
    connect(exit, &ui::SmButt::clicked, this, &SettingsEditor::exitSaved);
    buttons->addWidget(exit);
    buttons->addStretch(1);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(content, 1);
    outer->addWidget(buttonRow);
    QSize want = sizeHint();
    // At least 980 wide, but capped at 1000 by 720: a hint of 700 x 600 opens at 980 x 600, and
    // one of 1100 x 800 at 1000 x 720.
    want.setWidth(std::max(want.width(), 980));
    resize(want.boundedTo(QSize(1000, 720)));

    // The boxes keep the widths this layout gives them.
    QHash<QWidget*, int> widths;
    // Maximum widths are noted before the binder exists and put back after it is made, so a limit
    // it sets on a box does not last. The password and encryption boxes are not in fields_ and
    // take no part in this.
    for (const ui::BoundField& f : std::as_const(fields_))
        if (QWidget* w = content->findChild<QWidget*>(f.field)) widths.insert(w, w->maximumWidth());
    binder_ = new ui::FormBinder(content, copy_, fields_, this);
    for (auto it = widths.cbegin(); it != widths.cend(); ++it) it.key()->setMaximumWidth(it.value());
    // Nothing goes into the copy as it is typed: leaving a field writes it into the record.
    binder_->setLive(false);
    // The value is read from the widget at the moment of leaving, since copy_ still holds the one
    // shown before.
    binder_->onAnyLeave([this](const QString& field) { leave(field, edited(field)); });

    if (ctx.tables) {
        sysinfo_ = data::TableHold(*ctx.tables, tbl::sysinfo, data::TableHold::Mode::Shared);
        // A hold that was not granted counts as refused only if the table cannot be read without
        // it. The constructor just notes this; aboutToRun() tells the user.
        refused_ = !sysinfo_ && !sysinfo_.readsWithoutHold();
    }
    load();
}

// Problems found during construction are reported here. A refused hold comes first and closes the
// screen, so the lost password is mentioned only when the user can stay and type a new one.
void SettingsEditor::aboutToRun()
{
    ui::Screen::aboutToRun();
    if (refused_) {
        ctx().interaction->tell(caption(), sysinfo_.refusalMessage(), ui::Icon::Stop);
        closeScreen();
    } else if (passwordLost_) {
        ctx().interaction->tell(caption(), lostPasswordMessage(), ui::Icon::Warning);
    }
}

// ---- the groups

QWidget* SettingsEditor::buildAssociation()
{
    auto* box = new QGroupBox(QStringLiteral("Association"));
    auto* g = new QGridLayout(box);
    int row = 0;
    g->addWidget(label(QStringLiteral("Organization Name")), row, 0);
    g->addWidget(textBox(fields::sysinfo::regname), row, 1, 1, 3);
    ++row;
    g->addWidget(label(QStringLiteral("Org. #")), row, 0);
    g->addWidget(textBox(fields::sysinfo::regnum), row, 1);
    ++row;
    g->addWidget(label(QStringLiteral("Address")), row, 0);
    g->addWidget(textBox(fields::sysinfo::raddr1), row, 1, 1, 3);
    ++row;
    g->addWidget(textBox(fields::sysinfo::raddr2), row, 1, 1, 3);
    ++row;
    g->addWidget(label(QStringLiteral("City")), row, 0);
    g->addWidget(textBox(fields::sysinfo::rcity), row, 1);
    g->addWidget(label(QStringLiteral("ST")), row, 2);
    {
        ui::MaskedEdit* st = textBox(fields::sysinfo::rstate);
        // The box takes the column's width from the table definition, and the left alignment below
        // keeps the grid cell from stretching it.
        ui::sizeToField(st, data::findTable(tbl::sysinfo)->field(fields::sysinfo::rstate)->width);
        g->addWidget(st, row, 3, Qt::AlignLeft);
    }
    ++row;
    g->addWidget(label(QStringLiteral("Zipcode")), row, 0);
    g->addWidget(textBox(fields::sysinfo::rzip), row, 1);
    ++row;
    g->addWidget(label(QStringLiteral("Phone")), row, 0);
    g->addWidget(textBox(fields::sysinfo::rphone), row, 1);
    g->addWidget(label(QStringLiteral("Fax")), row, 2);
    g->addWidget(textBox(fields::sysinfo::rfax), row, 3);
    ++row;
    g->addWidget(label(QStringLiteral("Email Address")), row, 0, Qt::AlignTop);
    g->addWidget(memoBox(fields::sysinfo::offemail), row, 1, 1, 3);
    return box;
}

// Field names are put together from the officer's number, so n = 2 gives off2name, off2title,
// off2phone, off2fax, off2cell and off2email. The sysinfo table must have columns with these names
// for each officer from 1 to 4.
QWidget* SettingsEditor::buildOfficers()
{
    auto* box = new QGroupBox(QStringLiteral("Officers"));
    auto* outer = new QGridLayout(box);
    for (int n = 1; n <= 4; ++n) {
        const QString p = QStringLiteral("off%1").arg(n);
        auto* block = new QWidget;
        auto* g = new QGridLayout(block);
        g->setContentsMargins(0, 0, 0, 0);
        g->addWidget(label(QStringLiteral("Officer #%1").arg(n)), 0, 0);
        g->addWidget(textBox(p + "name"), 0, 1, 1, 3);
        g->addWidget(label(QStringLiteral("Title")), 1, 0);
        g->addWidget(textBox(p + "title"), 1, 1, 1, 3);
        g->addWidget(label(QStringLiteral("Phone")), 2, 0);
        g->addWidget(textBox(p + "phone"), 2, 1);
        g->addWidget(label(QStringLiteral("Fax")), 2, 2);
        g->addWidget(textBox(p + "fax"), 2, 3);
        g->addWidget(label(QStringLiteral("Cell")), 3, 0);
        g->addWidget(textBox(p + "cell"), 3, 1);
        g->addWidget(label(QStringLiteral("Email Address")), 4, 0, Qt::AlignTop);
        g->addWidget(memoBox(p + "email"), 4, 1, 1, 3);
        // Two blocks to a row: officers 1 and 2 land in row 0, columns 0 and 1; officers 3 and 4
        // in row 1, columns 0 and 1.
        outer->addWidget(block, (n - 1) / 2, (n - 1) % 2);
    }
    return box;
}

QWidget* SettingsEditor::buildMail()
{
    auto* box = new QGroupBox(QStringLiteral("Mail"));
    auto* g = new QGridLayout(box);
    g->addWidget(label(QStringLiteral("Name on Sent Emails")), 0, 0, Qt::AlignTop);
    g->addWidget(memoBox(fields::sysinfo::emname), 0, 1);
    g->addWidget(label(QStringLiteral("SMTP Mail Server Name")), 1, 0, Qt::AlignTop);
    g->addWidget(memoBox(fields::sysinfo::smtpname), 1, 1);
    g->addWidget(label(data::encryptionChoiceName(data::kSmtpEncryption)), 2, 0);
    g->addWidget(encryptionBox(data::kSmtpEncryption), 2, 1, Qt::AlignLeft);
    g->addWidget(checkBox(fields::sysinfo::confmail, QStringLiteral("Automtically Generate Confirmation Emails?")), 3,
                 0, 1, 2);
    // Row 4 is empty and takes the spare height, so the fields above stay together at the top.
    g->setRowStretch(4, 1);
    return box;
}

QWidget* SettingsEditor::buildSeason()
{
    auto* box = new QGroupBox(QStringLiteral("Season"));
    auto* g = new QGridLayout(box);
    int row = 0;
    g->addWidget(label(QStringLiteral("Current Season")), row, 0);
    // Kept as a member because edited() recognises the spinner by its pointer, not by its type.
    season_ = new ui::RangeSpinner;
    season_->setObjectName(fields::sysinfo::curryear);
    season_->setRanges(kSeasonMin, kSeasonMax);
    season_->setSingleStep(1);
    fields_ << ui::BoundField(fields::sysinfo::curryear);
    connect(season_, &ui::RangeSpinner::typedOutOfRange, this, [this](int) {
        ctx().interaction->timed(
            QStringLiteral("The season must be a year from %1 to %2.").arg(kSeasonMin).arg(kSeasonMax), 2, true);
    });
    // Leaving it, the spinner's own check of a typed value runs first (it was connected first).
    g->addWidget(season_, row++, 1);
    g->addWidget(label(QStringLiteral("# of Rodeos to Count")), row, 0);
    g->addWidget(textBox(fields::sysinfo::numrod), row++, 1);
    g->addWidget(label(QStringLiteral("State/Prov.:")), row, 0);
    g->addWidget(textBox(fields::sysinfo::ropest), row++, 1);
    g->addWidget(label(QStringLiteral("Ticket Count")), row, 0);
    g->addWidget(textBox(fields::sysinfo::tktcnt), row++, 1);
    g->addWidget(label(QStringLiteral("Required # of events to be eligible for All Around")), row, 0);
    g->addWidget(textBox(fields::sysinfo::aarequire), row++, 1);
    g->addWidget(checkBox(fields::sysinfo::dolltrack, QStringLiteral("Track money due  for every event entry?")), row++,
                 0, 1, 2);
    g->addWidget(checkBox(fields::sysinfo::regcnt, QStringLiteral("State has more than 1 region?")), row++, 0, 1, 2);
    g->addWidget(checkBox(fields::sysinfo::tristate, QStringLiteral("Multiple states represented in a rodeo?")), row++,
                 0, 1, 2);
    // After the last row++ this is the first unused row, which takes the spare height.
    g->setRowStretch(row, 1);
    return box;
}

QWidget* SettingsEditor::buildWeb()
{
    auto* box = new QGroupBox(QStringLiteral("Web Upload"));
    auto* g = new QGridLayout(box);
    g->addWidget(label(QStringLiteral("FTP Host Name")), 0, 0);
    g->addWidget(textBox(fields::sysinfo::ftphost), 0, 1);
    g->addWidget(label(data::encryptionChoiceName(data::kFtpEncryption)), 1, 0);
    g->addWidget(encryptionBox(data::kFtpEncryption), 1, 1, Qt::AlignLeft);
    g->addWidget(label(QStringLiteral("FTP User Name")), 2, 0);
    g->addWidget(textBox(fields::sysinfo::ftpuser), 2, 1);
    g->addWidget(label(QStringLiteral("FTP Password")), 3, 0);
    // Left out of fields_ on purpose of its handling: the binder neither loads nor reads this box.
    // load(), eventFilter() and passwordLeft() look after it instead.
    password_ = new QLineEdit;
    password_->setObjectName(fields::sysinfo::ftppass);
    password_->setEchoMode(QLineEdit::Password);
    password_->installEventFilter(this);
    connect(password_, &QLineEdit::textEdited, this, [this] { passwordRetyped_ = true; });
    // Enter writes the password while the cursor is still in the box; passwordLeft() allows for
    // that.
    connect(password_, &QLineEdit::returnPressed, this, &SettingsEditor::passwordLeft);
    g->addWidget(password_, 3, 1);
    g->addWidget(label(QStringLiteral("Home Page Address")), 4, 0);
    g->addWidget(textBox(fields::sysinfo::homepage), 4, 1);
    g->setRowStretch(5, 1);
    return box;
}

// ---- the controls

ui::MaskedEdit* SettingsEditor::textBox(const QString& field)
{
    // Creating the box also adds its field to fields_, which is how the binder gets to know it. A
    // field with no rule gets an empty mask.
    const FieldRule* rule = editorField(field);
    auto* e = new ui::MaskedEdit;
    e->setObjectName(field);
    // Without a mask the field's width from its definition.
    fields_ << ui::BoundField(field).masked(rule ? rule->mask : QString());
    return e;
}

QPlainTextEdit* SettingsEditor::memoBox(const QString& field)
{
    auto* e = new QPlainTextEdit;
    e->setObjectName(field);
    // Tab moves on to the next field instead of going into the text, so leaving by keyboard works
    // as in the one-line boxes.
    e->setTabChangesFocus(true);
    e->setFixedHeight(48);
    fields_ << ui::BoundField(field);
    return e;
}

QCheckBox* SettingsEditor::checkBox(const QString& field, const QString& text)
{
    auto* c = new QCheckBox(text);
    c->setObjectName(field);
    fields_ << ui::BoundField(field);
    return c;
}

// The choice writes its option when it is picked.
QComboBox* SettingsEditor::encryptionBox(const QString& option)
{
    auto* c = new QComboBox;
    // load() reads the option back from this object name, so it must stay the option's own name.
    c->setObjectName(option);
    // Each item carries its enum value as data, so the order of the list can change without
    // changing what is stored.
    for (const data::Encryption e : {data::Encryption::Required, data::Encryption::Offered, data::Encryption::Off})
        c->addItem(data::encryptionCaption(e), static_cast<int>(e));
    // activated is sent when the user picks an item, not when code sets the index, so
    // showEncryption() does not cause a write.
    connect(c, &QComboBox::activated, this, [this, c, option] {
        const auto chosen = static_cast<data::Encryption>(c->currentData().toInt());
        if (data::setEncryptionOption(*ctx().db, option, chosen)) return;
        ctx().interaction->tell(caption(), ctx().db->lastError().userMessage(), ui::Icon::Stop);
        // The write failed, so the box goes back to the choice read from the options.
        showEncryption(c, option);
    });
    encryption_ << c;
    return c;
}

void SettingsEditor::showEncryption(QComboBox* box, const QString& option)
{
    // findData() gives -1 for a value that is not in the list, which leaves the box with nothing
    // selected.
    box->setCurrentIndex(box->findData(static_cast<int>(data::encryptionOption(*ctx().db, option))));
}

bool SettingsEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Opening a context menu or switching to another window also takes the focus away. Neither
        // counts as leaving, so a half-typed password is not written then.
        const bool leaving = reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
        if (watched == password_ && leaving) passwordLeft();
    } else if (event->type() == QEvent::FocusIn && watched == password_ && !passwordRetyped_) {
        // A new password is typed from scratch, never onto the stand-in.
        password_->clear();
    }
    // The event is passed on, so the box still does its own focus handling.
    return ui::Screen::eventFilter(watched, event);
}

// ---- values

void SettingsEditor::load()
{
    // These choices are kept in the options and not in the record, so they are shown even if the
    // record cannot be read.
    for (QComboBox* c : std::as_const(encryption_)) showEncryption(c, c->objectName());
    const std::optional<data::Record> row = data::Settings(*ctx().db).read();
    // Without a record shown_ stays empty, and leave() then writes nothing for any field.
    if (!row) return;
    copy_ = *row;
    for (const FieldRule& rule : editorFields()) {
        if (rule.control == Control::Password) continue;
        const QVariant stored = row->raw(row->def()->fieldIndex(rule.field));
        shown_.insert(rule.field, stored);
        display(rule.field, stored);
    }
    passwordStored_ = !row->text(fields::sysinfo::ftppass).isEmpty();
    // A password the folder's key no longer opens is asked for again, not shown as stored.
    passwordLost_ = passwordStored_ && data::Settings(*ctx().db).ftpPasswordLost();
    // With this cleared the box starts empty, and it stays so until a new password has been
    // written.
    if (passwordLost_) passwordStored_ = false;
    password_->setText(passwordStored_ ? kPasswordStandIn : QString());
    passwordRetyped_ = false;
}

// The stored value goes into the copy as it is (a season outside the spinner's
// range is shown as it is).
void SettingsEditor::display(const QString& field, const QVariant& stored)
{
    // The copy is set first because the binder fills the widget from it.
    copy_.setRaw(copy_.def()->fieldIndex(field), stored);
    binder_->load(field);
    // A value put in by code does not count as the user's change.
    if (auto* e = binder_->widgetAs<ui::MaskedEdit>(field)) e->setModified(false);
}

// What a field holds as typed, before any mask or width is applied: the value
// the write on leaving compares with the one shown.
QVariant SettingsEditor::edited(const QString& field) const
{
    // The widget's type decides how it is read; the season is matched by pointer and widened to a
    // 64-bit integer. A widget of none of these kinds gives an invalid QVariant.
    QWidget* w = binder_->widget(field);
    if (auto* e = qobject_cast<ui::MaskedEdit*>(w)) return e->value();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return m->toPlainText();
    if (auto* c = qobject_cast<QCheckBox*>(w)) return c->isChecked();
    if (w == season_) return qint64(season_->value());
    return {};
}

void SettingsEditor::leave(const QString& field, const QVariant& edited)
{
    // Fields that load() did not show have no earlier value to compare with, so they are not
    // written.
    if (!shown_.contains(field)) return;
    const LeaveResult r = leaveField(*ctx().db, field, shown_.value(field), edited);
    switch (r.outcome) {
        case LeaveOutcome::Unchanged:
            break;
        case LeaveOutcome::Written:
            // The stored value becomes the new basis for comparison, not the typed one, since the
            // write may have applied a mask or width. If 10 was shown and 12 is stored, the next
            // leave is compared with 12.
            shown_.insert(field, r.stored);
            break;
        case LeaveOutcome::Refused:
            ctx().interaction->timed(r.message, 2, true);
            // shown_ was not touched, so this puts back the last value read or written.
            display(field, shown_.value(field));
            break;
        case LeaveOutcome::Failed:
            // The typed value stays in the field, so leaving it again tries again.
            ctx().interaction->tell(caption(), r.message, ui::Icon::Stop);
            break;
    }
}

void SettingsEditor::passwordLeft()
{
    if (passwordRetyped_) {
        data::Settings s(*ctx().db);
        if (!s.writeFtpPassword(password_->text())) {
            const QString why = ctx().db->lastError().userMessage();
            ctx().interaction->tell(caption(), why, ui::Icon::Stop);
            return;  // still retyped: leaving again tries again
        }
        passwordStored_ = !password_->text().isEmpty();
        passwordRetyped_ = false;
    }
    // Still in the field (Enter): what is typed next starts from scratch, never
    // onto the stand-in.
    if (password_->hasFocus())
        password_->clear();
    else
        password_->setText(passwordStored_ ? kPasswordStandIn : QString());
}

// The fields were written as they were left, so nothing is saved here. The record is read again so
// that the program's settings copies come from what is stored, not from the widgets. If that read
// fails, the message is shown and the screen stays open.
void SettingsEditor::exitSaved()
{
    const std::optional<data::Record> row = data::Settings(*ctx().db).read();
    if (!row) {
        const QString why = ctx().db->lastError().userMessage();
        ctx().interaction->tell(caption(), why, ui::Icon::Stop);
        return;
    }
    ctx().state->loadSettingsCopies(*row, false);
    sysinfo_.keep();  // closed with the rest
    if (ctx().tables) ctx().tables->closeAll();
    closeScreen();
}

void SettingsEditor::closing()
{
    // The title bar: values already written stay, the settings copies stay as they were.
    sysinfo_.release();
}

}  // namespace settings
