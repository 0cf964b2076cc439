#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <memory>

#include "ui/appcontext.h"

class QWidget;

namespace ui {

class Screen;

// Screens by name. Subsystems register their screens at start-up; one screen
// opens another by name, never by including it. Tests watch what opened.
class ScreenRegistry {
public:
    using Factory = std::function<std::unique_ptr<Screen>(const AppContext&, QWidget* parent)>;

    void add(const QString& name, Factory f);
    // A screen made from the context and parent alone.
    template <class S>
    void add(const QString& name)
    {
        add(name, [](const AppContext& ctx, QWidget* parent) -> std::unique_ptr<Screen> {
            return std::make_unique<S>(ctx, parent);
        });
    }
    bool has(const QString& name) const { return factories_.contains(name); }
    QStringList names() const;  // every registered name, sorted

    // Makes and runs the screen modally through ctx.interaction. A name that is
    // not built yet shows a "not available yet" message naming the screen by
    // `caption` (what the user pressed; the name when empty) and changes
    // nothing. Returns false when nothing opened.
    bool open(const QString& name, const AppContext& ctx, QWidget* parent, const QString& caption = {});

    // Seen by tests: every name asked for, in order, and the screen now running.
    QStringList opened() const { return opened_; }
    Screen* current() const { return running_.isEmpty() ? nullptr : running_.last(); }
    // Every screen now running, the first opened first.
    QList<Screen*> running() const { return running_; }
    bool isRunning(const QString& name) const;
    std::function<void(Screen&)> onOpen;  // tests drive a screen when it opens

    static QString notAvailableTitle() { return QStringLiteral("Not available yet"); }
    static QString notAvailableText(const QString& caption);

private:
    QHash<QString, Factory> factories_;
    QStringList opened_;
    QList<Screen*> running_;
};

}  // namespace ui
