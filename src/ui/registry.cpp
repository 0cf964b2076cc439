#include "ui/registry.h"

#include "ui/interaction.h"
#include "ui/screen.h"

namespace ui {

void ScreenRegistry::add(const QString& name, Factory f) { factories_[name] = std::move(f); }

bool ScreenRegistry::open(const QString& name, const AppContext& ctx, QWidget* parent)
{
    opened_ << name;
    auto it = factories_.find(name);
    if (it == factories_.end()) {
        if (ctx.interaction)
            ctx.interaction->tell(QStringLiteral("Not available"),
                                  QStringLiteral("The screen \"%1\" is not available yet.").arg(name), Icon::Information);
        return false;
    }
    std::unique_ptr<Screen> s = it.value()(ctx, parent);
    if (!s) return false;
    Screen* previous = current_;
    current_ = s.get();
    if (onOpen) onOpen(*s);
    ctx.interaction->runScreen(*s);
    current_ = previous;
    return true;
}

}  // namespace ui
