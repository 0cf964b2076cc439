/*
 * Makes screens from factories kept by name and runs each one modally. The running list works as a
 * stack: a screen opened from another is appended behind it and removed when its run ends, so the
 * last entry is the one in front.
 */
#include "ui/registry.h"

#include "ui/interaction.h"
#include "ui/screen.h"

namespace ui {

void ScreenRegistry::add(const QString& name, Factory f)
{
    factories_[name] = std::move(f);
}

QString ScreenRegistry::notAvailableText(const QString& caption)
{
    return QStringLiteral("The screen \"%1\" is not available yet in this version of the program.").arg(caption);
}

QStringList ScreenRegistry::names() const
{
    QStringList n = factories_.keys();
    n.sort();
    return n;
}

bool ScreenRegistry::isRunning(const QString& name) const
{
    for (const Screen* s : running_)
        if (s->screenName() == name) return true;
    return false;
}

bool ScreenRegistry::open(const QString& name, const AppContext& ctx, QWidget* parent, const QString& caption)
{
    // Recorded before the lookup, so a name that opens nothing is listed too.
    opened_ << name;
    auto it = factories_.find(name);
    if (it == factories_.end()) {
        if (ctx.interaction)
            ctx.interaction->tell(notAvailableTitle(), notAvailableText(caption.isEmpty() ? name : caption),
                                  Icon::Information);
        return false;
    }
    if (!ctx.interaction) return false;
    std::unique_ptr<Screen> s = it.value()(ctx, parent);
    if (!s) return false;
    // The list holds a plain pointer while `s` owns the screen, so the entry has to go before `s`
    // is destroyed on return.
    running_.append(s.get());
    if (onOpen) onOpen(*s);
    ctx.interaction->runScreen(*s);
    running_.removeOne(s.get());
    return true;
}

}  // namespace ui
