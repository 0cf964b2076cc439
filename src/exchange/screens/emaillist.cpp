#include "exchange/screens/emaillist.h"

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

namespace {

// The first line of a recipient list wrapped at 500 characters, at a blank.
QString firstLine(const QString& list)
{
    if (list.size() <= 500) return list;
    const qsizetype cut = list.lastIndexOf(QLatin1Char(' '), 500);
    return list.left(cut > 0 ? cut : 500);
}

QString shownStamp(const QString& stamp)
{
    const QDateTime t = QDateTime::fromString(stamp, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return t.isValid() ? t.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss")) : QString();
}

}  // namespace

EmailList::EmailList(const ui::AppContext& ctx, QWidget* parent) : ui::Screen(ctx, QStringLiteral("email1"), parent)
{
    setWindowTitle(QStringLiteral("Email Listing"));
    setHelpId(QStringLiteral("email"), ui::HelpPolicy::OnActivate);
    source_ = std::make_unique<ui::TableSource>(*ctx.db, tbl::i_email);
    source_->reload();
    grid_ = new ui::RecordGrid(ctx, *source_,
                               {{QStringLiteral("Sender"), fields::i_email::sendname, 200},
                                {QStringLiteral("Date Sent"),
                                 fields::i_email::sdate,
                                 140,
                                 {},
                                 false,
                                 ui::ColumnSpec::Show::Text,
                                 false,
                                 [](const data::Record& r) { return shownStamp(r.text(fields::i_email::sdate)); }},
                                {QStringLiteral("Recipient"),
                                 fields::i_email::recipemail,
                                 320,
                                 {},
                                 false,
                                 ui::ColumnSpec::Show::Text,
                                 false,
                                 [](const data::Record& r) { return firstLine(r.text(fields::i_email::recipemail)); }}},
                               this);
    grid_->setObjectName(QStringLiteral("emails"));
    message_ = new QPlainTextEdit(this);
    message_->setObjectName(QStringLiteral("msg"));
    message_->setReadOnly(true);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(grid_, 2);
    outer->addWidget(new QLabel(QStringLiteral("Message"), this));
    outer->addWidget(message_, 1);
    auto* row = new QHBoxLayout;
    outer->addLayout(row);
    row->addStretch(1);
    for (const char* c : {"Add", "Edit", "Delete", "Exit"}) {
        ui::SmButt* b = ui::makeButton(QString::fromLatin1(c), this);
        buttons_.insert(QString::fromLatin1(c), b);
        row->addWidget(b);
    }
    row->addStretch(1);
    connect(buttons_["Add"], &ui::SmButt::clicked, this, [this] { compose(data::editModeText(data::EditMode::Add)); });
    connect(buttons_["Edit"], &ui::SmButt::clicked, this,
            [this] { compose(data::editModeText(data::EditMode::Change)); });
    connect(buttons_["Delete"], &ui::SmButt::clicked, this,
            [this] { compose(data::editModeText(data::EditMode::Delete)); });
    connect(buttons_["Exit"], &ui::SmButt::clicked, this, [this] { closeScreen(); });
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { showMessage(); });
    resize(720, 480);
}

EmailList::~EmailList() = default;

void EmailList::aboutToRun()
{
    hold_ = screenkit::holdUnlessHeld(ctx().tables, {tbl::i_email});
    // F4 over the list opens nothing more.
    if (ctx().hotKeys) f4_ = ctx().hotKeys->registerKey(QKeySequence(Qt::Key_F4), [] {});
    ui::Screen::aboutToRun();
}

void EmailList::activated()
{
    grid_->refresh();
    showMessage();
    grid_->setFocus(Qt::OtherFocusReason);
}

void EmailList::closing()
{
    if (ctx().hotKeys && f4_) ctx().hotKeys->unregisterKey(f4_);
    f4_ = 0;
    hold_.clear();
}

void EmailList::showMessage()
{
    const data::Record* r = grid_->currentRecord();
    message_->setPlainText(r ? r->text(fields::i_email::msg) : QString());
}

void EmailList::compose(const QString& mode)
{
    const data::Record* r = grid_->currentRecord();
    if (data::editModeFrom(mode) != data::EditMode::Add && !r) return;  // nothing to change or delete
    ctx().state->set(vars::add_upd, mode);
    ctx().state->set(vars::xemail, r && data::editModeFrom(mode) != data::EditMode::Add ? r->id() : 0);
    openChild(QStringLiteral("email"));
}

}  // namespace exchange
