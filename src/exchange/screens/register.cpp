#include "exchange/screens/register.h"

#include "ui/registry.h"

namespace exchange {

void registerScreens(ui::ScreenRegistry& registry) { (void)registry; }

}  // namespace exchange
