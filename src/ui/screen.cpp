/*
 * Carries a screen through its life: set-up, first show, activation, child screens and a single
 * close. start() runs these steps in order and stops when the screen closes itself on the way.
 * Opening a child blocks until it closes, after which this screen is shown again if it was hidden
 * and is activated once more. The closing flag ties the paths together, since a screen that has
 * closed must be neither shown nor activated again.
 */
#include "ui/screen.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "data/appstate.h"
#include "data/appvars.h"
#include "ui/interaction.h"
#include "ui/registry.h"

namespace ui {

Screen::Screen(const AppContext& ctx, const QString& name, QWidget* parent)
    : QDialog(parent ? parent : ctx.host), ctx_(ctx), name_(name)
{
    setObjectName(name);
    // Modal to the windows below it only, so the desk accessories (top-level
    // windows of their own) still take input while a screen is in front.
    setWindowModality(parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
    setWindowLook(WindowLook{});
}

void Screen::setWindowLook(const WindowLook& look)
{
    look_ = look;
    Qt::WindowFlags f = Qt::Dialog | Qt::CustomizeWindowHint;
    if (look.titleBar) {
        f |= Qt::WindowTitleHint;
        if (look.closeButton || look.minimiseButton || look.maximiseButton) f |= Qt::WindowSystemMenuHint;
        if (look.closeButton) f |= Qt::WindowCloseButtonHint;
        if (look.minimiseButton) f |= Qt::WindowMinimizeButtonHint;
        if (look.maximiseButton) f |= Qt::WindowMaximizeButtonHint;
    } else {
        f |= Qt::FramelessWindowHint;
    }
    if (look.staysOnTop) f |= Qt::WindowStaysOnTopHint;
    // Changing the flags of a visible window hides it in Qt, so the visibility is read first and
    // restored after.
    const bool wasVisible = isVisible();
    setWindowFlags(f);
    if (wasVisible) show();
}

void Screen::setClosable(bool titleBarClose)
{
    WindowLook l = look_;
    l.closeButton = titleBarClose;
    setWindowLook(l);
}

void Screen::storeHelpId(const QString& id)
{
    if (ctx_.state) ctx_.state->set(vars::xcid, id.left(30));
}

void Screen::setHelpId(const QString& id, HelpPolicy policy)
{
    helpId_ = id;
    policy_ = policy;
    // Before the start the id is only remembered; aboutToRun() or activate() stores it when the
    // policy says so.
    if (started_ && (policy == HelpPolicy::PerPage || policy == HelpPolicy::OnActivate)) storeHelpId(id);
}

void Screen::setPageHelpId(const QString& id)
{
    helpId_ = id;
    if (policy_ == HelpPolicy::PerPage && started_) storeHelpId(id);
}

void Screen::aboutToRun()
{
    if (policy_ == HelpPolicy::OnOpen) storeHelpId(helpId_);
}

bool Screen::start()
{
    if (started_) return !closing_;
    aboutToRun();
    if (closing_) return false;
    show();
    // Set before activate(), so that a page id given from the activated() hook is stored at once.
    started_ = true;
    activate();
    return !closing_;
}

void Screen::activate()
{
    if (policy_ == HelpPolicy::OnActivate || policy_ == HelpPolicy::PerPage) storeHelpId(helpId_);
    activated();
    emit becameActive();
}

bool Screen::openChild(const QString& name, bool hideSelf, const QString& caption)
{
    if (!ctx_.registry) return false;
    // An unregistered name cancels the hiding, which keeps this screen visible under the message.
    hideSelf = hideSelf && ctx_.registry->has(name);
    // A hidden window makes a poor owner: the child would drop behind the host
    // at its first click. It takes the nearest visible window below instead.
    QWidget* owner = this;
    if (hideSelf) {
        owner = parentWidget() ? parentWidget()->window() : nullptr;
        while (owner && !owner->isVisible()) owner = owner->parentWidget() ? owner->parentWidget()->window() : nullptr;
        if (!owner) owner = ctx_.host;
        hide();
    }
    const bool opened = ctx_.registry->open(name, ctx_, owner, caption);
    // The screen may have been closed while the child ran; showing it again would bring back a
    // finished dialog.
    if (hideSelf && !closing_) {
        show();
        update();
    }
    if (opened && !closing_) activate();
    return opened;
}

void Screen::done(int r)
{
    if (closing_) return;  // a screen closes once
    // Set before the closing() hook, so a close requested from inside the hook returns at once
    // instead of recursing.
    closing_ = true;
    closing();
    QDialog::done(r);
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
    // A spontaneous event comes from the window system, while close() called in the program is not
    // subject to the title bar rule.
    if (e->spontaneous()) {
        // The title bar's close button.
        if (!look_.closeButton) {
            e->ignore();
            return;
        }
        closedFromTitleBar_ = true;
    }
    e->accept();
    done(QDialog::Rejected);
}

void Screen::reject()
{
    // Esc reaches reject() through QDialog; only allowed screens close that way.
    if (escapeCloses_) done(QDialog::Rejected);
}

void Screen::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Only the first show centres the screen; when it returns after a child or a change of flags
    // it keeps its place.
    if (!centred_ && !e->spontaneous()) {
        centred_ = true;
        centre();
    }
}

void Screen::centre()
{
    QRect over;
    if (ctx_.host && ctx_.host->isVisible())
        over = ctx_.host->frameGeometry();
    else if (parentWidget() && parentWidget()->window()->isVisible())
        over = parentWidget()->window()->frameGeometry();
    else if (QScreen* s = QGuiApplication::primaryScreen())
        over = s->availableGeometry();
    if (over.isEmpty()) return;
    QRect g = frameGeometry();
    // A 480 by 180 frame over an 800 by 600 host at 0,0 lands at 160,210.
    g.moveCenter(over.center());
    move(g.topLeft());
}

}  // namespace ui
