#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <functional>
#include <memory>

#include "ui/appcontext.h"

namespace ui {

class Calculator;
class Calendar;

// The hot keys of the whole run, as an application-wide event filter so they
// also fire while a modal screen or a message box is in front: F1 help for
// `xcid`, F2 calculator, F3 calendar, F4 the e-mail list, and whatever keys a
// screen registers for as long as it is open (Alt+F1, Alt+X).
class HotKeys : public QObject {
    Q_OBJECT
public:
    using Handle = quint64;

    explicit HotKeys(const AppContext& ctx, QObject* parent = nullptr);
    ~HotKeys() override;

    void install();  // on the application
    void uninstall();

    // The latest registration of a key wins; unregistering it brings back the one before.
    Handle registerKey(const QKeySequence& key, std::function<void()> action);
    void unregisterKey(Handle h);
    bool isBound(const QKeySequence& key) const;

    // Opens a screen by name over the screen in front (not when that screen is
    // already in front); the screen below is activated again afterwards.
    void openOver(const QString& name);

    Calculator* calculator();  // made on first use
    Calendar* calendar();
    void showCalculator();
    void showCalendar();
    QWidget* windowInFront() const;
    // Hides both desk accessories (the exit routine).
    void closeAccessories();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Binding {
        Handle handle;
        QKeyCombination key;
        std::function<void()> action;
    };
    AppContext ctx_;
    QList<Binding> bindings_;
    Handle next_ = 1;
    std::unique_ptr<Calculator> calculator_;
    std::unique_ptr<Calendar> calendar_;
    bool installed_ = false;
};

}  // namespace ui
