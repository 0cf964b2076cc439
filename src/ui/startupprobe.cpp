/*
 * Watches the application's events for the first exposure of one named top-level widget, then
 * prints the time and ends the process. The filter has to be installed after the application
 * object exists and before that widget shows.
 */
#include "ui/startupprobe.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace ui {

namespace {

class Probe : public QObject {
public:
    explicit Probe(const QString& name) : QObject(qApp), name_(name) {}

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (ev->type() != QEvent::Expose) return false;
        auto* window = qobject_cast<QWindow*>(obj);
        // Expose events also arrive when a window becomes covered or hidden, and those do not
        // count.
        if (!window || !window->isExposed()) return false;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->windowHandle() != window || w->objectName() != name_) continue;
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count();
            std::printf("%lld\n", static_cast<long long>(ns));
            // _Exit() runs no destructors and need not flush stdio, so the line is pushed out
            // first.
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }

private:
    QString name_;
};

}  // namespace

void installStartupProbe(const QString& windowName)
{
    if (!qEnvironmentVariableIsSet("RD_STARTUP_PROBE") || !qApp) return;
    qApp->installEventFilter(new Probe(windowName));
}

}  // namespace ui
