/*
 * Watches key presses across the application through an event filter on qApp and runs the action
 * bound to the key. The constructor binds F1 to F4, but nothing fires until install() is called.
 * Bindings share one list that is searched from its end, so a later registration hides an earlier
 * one until it is removed. Screens open through the registry, while the calculator and calendar
 * are created on first use and then kept.
 */
#include "ui/hotkeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include "ui/deskaccessories.h"
#include "ui/registry.h"
#include "ui/screen.h"

namespace ui {

HotKeys::HotKeys(const AppContext& ctx, QObject* parent) : QObject(parent), ctx_(ctx)
{
    // Screens opened from here receive this context, and with it a pointer to these hot keys.
    ctx_.hotKeys = this;
    registerKey(QKeySequence(Qt::Key_F1), [this] { openOver(QStringLiteral("hlpform")); });
    registerKey(QKeySequence(Qt::Key_F2), [this] { showCalculator(); });
    registerKey(QKeySequence(Qt::Key_F3), [this] { showCalendar(); });
    registerKey(QKeySequence(Qt::Key_F4), [this] { openOver(QStringLiteral("email1")); });
}

HotKeys::~HotKeys()
{
    uninstall();
}

void HotKeys::install()
{
    if (installed_ || !qApp) return;
    qApp->installEventFilter(this);
    installed_ = true;
}

void HotKeys::uninstall()
{
    // The application object may already be gone when the destructor gets here, hence the test of
    // qApp.
    if (!installed_ || !qApp) return;
    qApp->removeEventFilter(this);
    installed_ = false;
}

HotKeys::Handle HotKeys::registerKey(const QKeySequence& key, std::function<void()> action)
{
    // Real handles start at 1, so 0 tells the caller that nothing was registered.
    if (key.isEmpty()) return 0;
    const Handle h = next_++;
    // Only the first combination of a sequence is kept; a binding for "Ctrl+K, Ctrl+C" would fire
    // on Ctrl+K alone.
    bindings_.append(Binding{h, key[0], std::move(action)});
    return h;
}

void HotKeys::unregisterKey(Handle h)
{
    for (int i = 0; i < bindings_.size(); ++i) {
        if (bindings_[i].handle == h) {
            bindings_.removeAt(i);
            return;
        }
    }
}

bool HotKeys::isBound(const QKeySequence& key) const
{
    if (key.isEmpty()) return false;
    for (const Binding& b : bindings_)
        if (b.key == key[0]) return true;
    return false;
}

bool HotKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* ke = static_cast<QKeyEvent*>(event);
    // Masking drops flags such as the keypad modifier, which would otherwise make the comparison
    // with a plain binding fail.
    const Qt::KeyboardModifiers mods =
        ke->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QKeyCombination combo(mods, static_cast<Qt::Key>(ke->key()));
    for (int i = static_cast<int>(bindings_.size()) - 1; i >= 0; --i) {
        if (bindings_[i].key != combo) continue;
        ke->accept();
        // Holding the key down acts once.
        if (ke->isAutoRepeat()) return true;
        // A copy: the action may register or unregister keys.
        const std::function<void()> action = bindings_[i].action;
        if (action) action();
        return true;
    }
    return false;
}

void HotKeys::openOver(const QString& name)
{
    if (!ctx_.registry) return;
    // A guarded pointer, because the screen may be destroyed while the new one is open; it is
    // tested again before activate().
    QPointer<Screen> below = ctx_.registry->current();
    if (below && below->screenName() == name) return;
    // A modal widget in front becomes the parent, then the current screen, then the host.
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent) parent = below ? static_cast<QWidget*>(below.data()) : ctx_.host;
    const bool opened = ctx_.registry->open(name, ctx_, parent);
    // The screen below stores its help id again and carries on.
    if (opened && below && below->isVisible()) below->activate();
}

Calculator* HotKeys::calculator()
{
    if (!calculator_) calculator_ = std::make_unique<Calculator>();
    return calculator_.get();
}

Calendar* HotKeys::calendar()
{
    if (!calendar_) calendar_ = std::make_unique<Calendar>(ctx_.clock);
    return calendar_.get();
}

QWidget* HotKeys::windowInFront() const
{
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (ctx_.registry && ctx_.registry->current()) return ctx_.registry->current();
    return ctx_.host;
}

void HotKeys::showCalculator()
{
    calculator()->bringToFront(windowInFront(), DeskAccessory::Side::Left);
}

void HotKeys::showCalendar()
{
    calendar()->bringToFront(windowInFront(), DeskAccessory::Side::Right);
}

void HotKeys::closeAccessories()
{
    if (calculator_) calculator_->hide();
    if (calendar_) calendar_->hide();
}

}  // namespace ui
