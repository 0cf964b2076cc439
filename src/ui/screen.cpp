#include "ui/screen.h"

#include "data/appstate.h"
#include "ui/interaction.h"
#include "ui/registry.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace ui {

Screen::Screen(const AppContext& ctx, const QString& name, QWidget* parent)
    : QDialog(parent ? parent : ctx.host), ctx_(ctx), name_(name)
{
    setObjectName(name);
    setModal(true);
    setClosable(false);
}

void Screen::setClosable(bool titleBarClose)
{
    titleBarClose_ = titleBarClose;
    Qt::WindowFlags f = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (titleBarClose) f |= Qt::WindowCloseButtonHint;
    setWindowFlags(f);
}

void Screen::setHelpId(const QString& id, HelpPolicy policy)
{
    helpId_ = id;
    policy_ = policy;
    if (started_ && (policy == HelpPolicy::PerPage || policy == HelpPolicy::OnActivate) && ctx_.state)
        ctx_.state->set(QStringLiteral("xcid"), id);
}

void Screen::aboutToRun()
{
    if (!started_ && (policy_ == HelpPolicy::OnOpen || policy_ == HelpPolicy::PerPage) && ctx_.state)
        ctx_.state->set(QStringLiteral("xcid"), helpId_);
    activate();
    started_ = true;
}

void Screen::activate()
{
    if (policy_ == HelpPolicy::OnActivate && ctx_.state) ctx_.state->set(QStringLiteral("xcid"), helpId_);
    activated();
    emit becameActive();
}

void Screen::openChild(const QString& name, bool hideSelf)
{
    if (!ctx_.registry) return;
    if (hideSelf) hide();
    const bool opened = ctx_.registry->open(name, ctx_, this);
    if (hideSelf) show();
    if (opened) activate();
}

void Screen::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && !escapeCloses_) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void Screen::closeEvent(QCloseEvent* e)
{
    if (!titleBarClose_ && e->spontaneous()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void Screen::reject()
{
    // Esc and the title bar reach reject(); only allowed screens close that way.
    if (escapeCloses_ || titleBarClose_) QDialog::reject();
}

}  // namespace ui
