/*
 * Runs the web page generator from a small window with a status line and a row of buttons. Each
 * button goes through one guarded call to a member function, and the result of generate() ends up
 * in the status line or in a message. Tables are closed around the generation and again when the
 * screen goes away.
 */
#include "exchange/screens/webgen.h"

#include "data/appstate.h"
#include "data/tableuse.h"
#include "exchange/webgen.h"
#include "ui/action.h"
#include "ui/buttons.h"
#include "ui/interaction.h"
#include "ui/picbuttons.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace exchange {

WebGenScreen::WebGenScreen(const ui::AppContext& ctx, QWidget* parent) : ui::Screen(ctx, QStringLiteral("webgen"), parent)
{
    setWindowTitle(QStringLiteral("Dynamic Web Page Generation"));
    setHelpId(QString(), ui::HelpPolicy::None);
    auto* outer = new QVBoxLayout(this);
    status_ = new QLineEdit(this);
    status_->setObjectName(QStringLiteral("xstatus"));
    status_->setReadOnly(true);
    status_->setFocusPolicy(Qt::NoFocus);
    status_->setAlignment(Qt::AlignCenter);
    status_->setMinimumWidth(420);
    outer->addWidget(status_);
    auto* row = new QHBoxLayout;
    outer->addLayout(row);
    row->addStretch(1);
    // Takes the member function to run as a pointer, so every button gets the same layout, caption
    // key and ui::guard() wrapper.
    auto add = [this, row](const QString& caption, void (WebGenScreen::*action)()) {
        ui::SmButt* b = ui::makeButton(caption, this);
        row->addWidget(b);
        buttons_.insert(caption, b);
        connect(b, &ui::SmButt::clicked, this,
                [this, action] { ui::guard(this->ctx(), windowTitle(), [this, action] { (this->*action)(); }); });
    };
    add(QStringLiteral("Generate Pages"), &WebGenScreen::generate);
    add(QStringLiteral("Send to Internet"), &WebGenScreen::sendToInternet);
    add(QStringLiteral("Cancel"), &WebGenScreen::cancel);
    row->addStretch(1);
    resize(480, 120);
}

ui::SmButt* WebGenScreen::button(const QString& caption) const { return buttons_.value(caption); }

void WebGenScreen::aboutToRun()
{
    showStatus(QStringLiteral("Generate Results Web Pages?"));
    ui::Screen::aboutToRun();
}

void WebGenScreen::closing()
{
    if (ctx().tables) ctx().tables->closeAll();
}

// The text goes to the application state as well as to the field, so the two stay the same.
void WebGenScreen::showStatus(const QString& text)
{
    ctx().state->set(QStringLiteral("xstatus"), text);
    status_->setText(text);
}

// Tables are closed again before the outcome is checked, so a failed run leaves none open. A
// failure is presented as a message and the status line keeps its old text; a success puts its own
// message there.
void WebGenScreen::generate()
{
    if (ctx().tables) ctx().tables->closeAll();
    const data::Outcome o = generateSite(*ctx().db, *ctx().tables, ctx().db->folder());
    if (ctx().tables) ctx().tables->closeAll();
    if (!o.ok()) {
        ui::present(*ctx().interaction, o);
        return;
    }
    if (o.bell) ctx().interaction->bell();
    showStatus(o.message);
}

void WebGenScreen::sendToInternet() {}

void WebGenScreen::cancel()
{
    if (ctx().tables) ctx().tables->closeAll();
    closeScreen();
}

}  // namespace exchange
