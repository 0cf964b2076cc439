/*
 * Ties two screen classes to fixed text names in the caller's registry, which is not kept here.
 */
#include "members/screens/register.h"

#include "members/screens/memberlistscreen.h"
#include "members/screens/membershipscreen.h"
#include "ui/registry.h"

namespace members {

void registerScreens(ui::ScreenRegistry& registry)
{
    registry.add<MemberListScreen>(QStringLiteral("rider1"));
    registry.add<MembershipScreen>(QStringLiteral("rider4"));
}

}  // namespace members
