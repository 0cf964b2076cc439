#pragma once

#include "ui/appcontext.h"

namespace app {

// The exit routine: message windows and every open window closed, the host
// window's title and colour put back, every table hold of this station and
// the database closed. Running it again finds nothing left to do.
void getout(const ui::AppContext& ctx);

}  // namespace app
