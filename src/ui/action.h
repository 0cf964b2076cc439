#pragma once

#include <QString>
#include <functional>

#include "data/outcome.h"
#include "ui/appcontext.h"

namespace ui {

// The edge of a user action (what a button does). An exception escaping the
// action (unknown field, table, tag or view; a number overflow or a division
// by zero) is caught here: every transaction still open is rolled back, the
// fault goes to the log, and the user is told what could not be done in a box
// titled `title` (the screen's caption). The screen stays usable.
// Returns false when the action ended by an exception.
bool guard(const AppContext& ctx, const QString& title, const std::function<void()>& action);

// The same for an action that returns an Outcome: the outcome (or the failure
// after an exception) is shown with present() and returned.
data::Outcome perform(const AppContext& ctx, const QString& title, const std::function<data::Outcome()>& action);

// The sentence shown for an exception escaping an action: a fixed one (the
// exception's own text is logged, never shown), or the reason for an arithmetic fault.
QString faultMessage(const std::exception& e);

}  // namespace ui
