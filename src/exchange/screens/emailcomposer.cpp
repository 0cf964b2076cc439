#include "exchange/screens/emailcomposer.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/clock.h"
#include "data/names.h"
#include "data/options.h"
#include "data/outcome.h"
#include "data/settings.h"
#include "data/table.h"
#include "data/tableuse.h"
#include "exchange/emaillog.h"
#include "exchange/mailer.h"
#include "exchange/screens/screenkit.h"
#include "ui/action.h"
#include "ui/buttons.h"
#include "ui/interaction.h"
#include "ui/listscreen.h"
#include "ui/picbuttons.h"

namespace exchange {

EmailComposer::EmailComposer(const ui::AppContext& ctx, QWidget* parent)
    : ui::Screen(ctx, QStringLiteral("email"), parent)
{
    setWindowTitle(QStringLiteral("Generate/Send Email"));
    setHelpId(QStringLiteral("email"), ui::HelpPolicy::OnActivate);
    auto* outer = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    outer->addLayout(form);
    sendname_ = new QLineEdit(this);
    sendname_->setObjectName(QStringLiteral("sendname"));
    sendname_->setMaxLength(40);
    sendemail_ = new QLineEdit(this);
    sendemail_->setObjectName(QStringLiteral("sendemail"));
    sendemail_->setMaxLength(50);
    subject_ = new QLineEdit(this);
    subject_->setObjectName(QStringLiteral("subject"));
    subject_->setMaxLength(100);
    msg_ = new QPlainTextEdit(this);
    msg_->setObjectName(QStringLiteral("msg"));
    form->addRow(QStringLiteral("Sender's Name:"), sendname_);
    form->addRow(QStringLiteral("Sender's Email Address:"), sendemail_);
    form->addRow(QStringLiteral("Subject:"), subject_);
    form->addRow(QStringLiteral("Message:"), msg_);

    riders_ = std::make_unique<ui::TableSource>(*ctx.db, tbl::rider, QStringLiteral("fullname"));
    riders_->reload();
    members_ = new ui::RecordGrid(
        ctx, *riders_,
        {{QStringLiteral("Send?"),
          fields::rider::sndmail,
          60,
          {},
          false,
          ui::ColumnSpec::Show::Text,
          false,
          [this](const data::Record& r) { return marked_.contains(r.id()) ? QStringLiteral("Send") : QString(); }},
         {QStringLiteral("Name"), fields::rider::fullname, 240, {}, true},
         {QStringLiteral("Email Address"), fields::rider::email, 260}},
        this);
    members_->setObjectName(QStringLiteral("members"));
    outer->addWidget(new QLabel(QStringLiteral("Recipient List (contestants):"), this));
    outer->addWidget(members_, 1);
    connect(members_, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        if (i.column() == 0) toggleMark(i.row());
    });

    auto* row = new QHBoxLayout;
    outer->addLayout(row);
    row->addStretch(1);
    for (const char* c : {"Save & Send", "Save Only", "Delete", "Cancel"}) {
        ui::SmButt* b = ui::makeButton(QString::fromLatin1(c), this);
        buttons_.insert(QString::fromLatin1(c), b);
        row->addWidget(b);
    }
    row->addStretch(1);
    auto guarded = [this](void (EmailComposer::*action)()) {
        return [this, action] { ui::guard(this->ctx(), windowTitle(), [this, action] { (this->*action)(); }); };
    };
    connect(buttons_["Save & Send"], &ui::SmButt::clicked, this, guarded(&EmailComposer::saveAndSend));
    connect(buttons_["Save Only"], &ui::SmButt::clicked, this, guarded(&EmailComposer::saveOnly));
    connect(buttons_["Delete"], &ui::SmButt::clicked, this, guarded(&EmailComposer::deleteMessage));
    connect(buttons_["Cancel"], &ui::SmButt::clicked, this, guarded(&EmailComposer::cancel));
    resize(760, 620);
}

EmailComposer::~EmailComposer() = default;

void EmailComposer::aboutToRun()
{
    hold_ = screenkit::holdUnlessHeld(ctx().tables, {tbl::rider, tbl::sysinfo, tbl::i_email});
    if (ctx().hotKeys) f4_ = ctx().hotKeys->registerKey(QKeySequence(Qt::Key_F4), [] {});
    mode_ = ctx().state->str(vars::add_upd).trimmed();
    const auto sys = data::Settings(*ctx().db).read();
    server_ = sys ? sys->text(fields::sysinfo::smtpname).trimmed() : QString();
    data::Table log(*ctx().db, tbl::i_email);
    copy_ = log.blank();
    rowId_ = 0;
    if (data::editModeFrom(mode_) != data::EditMode::Add) {
        rowId_ = ctx().state->integer(vars::xemail);
        if (auto r = log.byId(rowId_)) copy_ = *r;
        asRead_ = copy_;
    } else if (sys) {
        copy_.setText(fields::i_email::sendname, sys->text(fields::sysinfo::emname).trimmed());
        copy_.setText(fields::i_email::sendemail, sys->text(fields::sysinfo::offemail).trimmed());
    }
    sendname_->setText(copy_.text(fields::i_email::sendname));
    sendemail_->setText(copy_.text(fields::i_email::sendemail));
    subject_->setText(copy_.text(fields::i_email::subject));
    msg_->setPlainText(copy_.text(fields::i_email::msg));
    members_->refreshAtFirstRow();
    ui::Screen::aboutToRun();
}

void EmailComposer::activated()
{
    const bool del = data::editModeFrom(mode_) == data::EditMode::Delete;
    buttons_["Save & Send"]->setVisible(!del);
    buttons_["Save Only"]->setVisible(true);
    buttons_["Delete"]->setVisible(del);
    buttons_["Cancel"]->setVisible(!del);
    if (del) return;
    const auto sys = data::Settings(*ctx().db).read();
    if (!sys) return;
    if (sendname_->text().trimmed().isEmpty()) sendname_->setText(sys->text(fields::sysinfo::emname).trimmed());
    if (sendemail_->text().trimmed().isEmpty()) sendemail_->setText(sys->text(fields::sysinfo::offemail).trimmed());
}

void EmailComposer::closing()
{
    marked_.clear();
    if (ctx().hotKeys && f4_) ctx().hotKeys->unregisterKey(f4_);
    f4_ = 0;
    hold_.clear();
}

void EmailComposer::toggleMark(int row)
{
    if (row < 0 || row >= riders_->size()) return;
    const data::Record& m = riders_->row(row);
    if (marked_.contains(m.id())) {
        marked_.remove(m.id());
    } else if (m.text(fields::rider::email).trimmed().isEmpty()) {
        ctx().interaction->untilKey(QStringLiteral("Contestant DOES NOT have an Email Address!"));
        return;
    } else {
        marked_.insert(m.id());
    }
    QStringList list;
    for (int i = 0; i < riders_->size(); ++i)
        if (marked_.contains(riders_->row(i).id())) list << riders_->row(i).text(fields::rider::email).trimmed();
    copy_.setText(fields::i_email::recipemail, list.join(QStringLiteral(", ")));
    members_->recordModel()->refresh();
    members_->goToRow(row);
}

void EmailComposer::takeFields()
{
    copy_.setText(fields::i_email::sendname, sendname_->text());
    copy_.setText(fields::i_email::sendemail, sendemail_->text());
    copy_.setText(fields::i_email::subject, subject_->text());
    // Line breaks are kept as CR LF.
    QString body = msg_->toPlainText();
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    body.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    copy_.setText(fields::i_email::msg, body);
}

bool EmailComposer::writeCopy()
{
    data::Table log(*ctx().db, tbl::i_email);
    ctx().db->clearError();
    bool ok = false;
    if (data::editModeFrom(mode_) == data::EditMode::Add && rowId_ == 0) {
        data::Record r = log.blank();
        r.copyFieldsFrom(copy_);
        ok = log.insert(r);
        if (ok) {
            rowId_ = r.id();
            asRead_ = r;
        }
    } else {
        // Only what this screen changed is written, never over another station's change.
        copy_.setId(rowId_);
        data::Transaction tx(*ctx().db);
        ok = tx.ok() && log.updateChangedFields(asRead_, copy_) && tx.commit();
        if (ok) asRead_ = copy_;
    }
    if (!ok) ui::present(*ctx().interaction, data::Outcome::fromError(ctx().db->lastError()).inBox(windowTitle()));
    return ok;
}

void EmailComposer::saveAndSend()
{
    takeFields();
    MailMessage m;
    m.fromName = sendname_->text().trimmed();
    m.fromAddress = sendemail_->text().trimmed();
    m.subject = subject_->text().trimmed();
    m.recipients = splitAddresses(copy_.text(fields::i_email::recipemail));
    m.html = plainToHtml(copy_.text(fields::i_email::msg).trimmed());
    const QString why = checkMessage(m);
    if (!why.isEmpty()) {
        ctx().interaction->tell(windowTitle(), why, ui::Icon::Stop);
        return;
    }
    if (!writeCopy()) return;
    const QDateTime now = ctx().clock ? ctx().clock->now() : QDateTime::currentDateTime();
    Mailer mailer;
    mailer.setEncryption(data::encryptionOption(*ctx().db, data::kSmtpEncryption));
    const MailReport r = mailer.send(server_, m, now);
    if (r.anySent()) {
        // The send time is stored once a message went out.
        data::Outcome stored = storeSendTime(*ctx().db, rowId_, now);
        if (!stored.ok()) ui::present(*ctx().interaction, stored.inBox(windowTitle()));
    }
    ui::present(*ctx().interaction, mailOutcome(r, windowTitle()));
    finish();
}

void EmailComposer::saveOnly()
{
    takeFields();
    if (!writeCopy()) return;
    finish();
}

void EmailComposer::deleteMessage()
{
    if (ctx().interaction->ask(QStringLiteral("Warning...."),
                               QStringLiteral("Are you sure you want to DELETE this Email entry?"), ui::Icon::Stop,
                               ui::Button::No) == ui::Button::Yes) {
        ctx().db->clearError();
        if (!data::Table(*ctx().db, tbl::i_email).remove(rowId_))
            ui::present(*ctx().interaction, data::Outcome::fromError(ctx().db->lastError()).inBox(windowTitle()));
    }
    finish();
}

void EmailComposer::cancel()
{
    finish();
}

void EmailComposer::finish()
{
    marked_.clear();
    closeScreen();
}

}  // namespace exchange
