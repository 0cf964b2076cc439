/*
 * Runs screen actions so that a std::exception ends as a message to the user. guard() suits
 * actions without a result, perform() those that return an outcome. Both hand exceptions to
 * caught() and present the result if the context has an interaction.
 */
#include "ui/action.h"

#include <QLoggingCategory>
#include <stdexcept>

#include "data/database.h"
#include "ui/interaction.h"

Q_LOGGING_CATEGORY(lcAction, "rodeodesk.action")

namespace ui {

QString faultMessage(const std::exception& e)
{
    QString why;
    // The two arithmetic errors get a reason the user can understand; other exceptions get the
    // general text.
    if (dynamic_cast<const std::overflow_error*>(&e))
        why = QStringLiteral("a number grew too large to be kept");
    else if (dynamic_cast<const std::domain_error*>(&e))
        why = QStringLiteral("a number had to be divided by zero");
    else
        return QStringLiteral("This could not be done because of a fault in the program. Nothing was stored.");
    return QStringLiteral("This could not be done (%1). Nothing was stored.").arg(why);
}

namespace {
data::Outcome caught(const AppContext& ctx, const QString& title, const std::exception& e)
{
    // Open transactions are undone before the message is made, because its text says that nothing
    // was stored. The exception's own wording goes to the log only.
    if (ctx.db) ctx.db->rollbackAll();
    qCWarning(lcAction).noquote() << title << "|" << e.what();
    data::Outcome o = data::Outcome::failed(faultMessage(e));
    o.inBox(title.isEmpty() ? QStringLiteral("ERROR") : title, data::Icon::Stop).withBell();
    return o;
}
}  // namespace

bool guard(const AppContext& ctx, const QString& title, const std::function<void()>& action)
{
    data::Outcome failure;
    try {
        action();
        return true;
    } catch (const std::exception& e) {
        failure = caught(ctx, title, e);
    }
    if (ctx.interaction) present(*ctx.interaction, failure);
    return false;
}

// Unlike guard(), this presents successful outcomes too.
data::Outcome perform(const AppContext& ctx, const QString& title, const std::function<data::Outcome()>& action)
{
    data::Outcome o;
    try {
        o = action();
    } catch (const std::exception& e) {
        o = caught(ctx, title, e);
    }
    if (ctx.interaction) present(*ctx.interaction, o);
    return o;
}

}  // namespace ui
