/*
 * Holds one armed fault and one read-only switch for the whole process; arming a name replaces the
 * one before, and a fault stays armed after it fires.
 */
#include "data/faultpoint.h"

#include <csignal>
#include <stdexcept>

namespace data {

namespace {
struct Armed {
    QString name;
    FaultEffect effect = FaultEffect::Throw;
};
Armed& armed()
{
    static Armed a;
    return a;
}
bool g_readOnlyFolders = false;
}  // namespace

void faultPoint(const char* name)
{
    if (armed().name.isEmpty() || armed().name != QLatin1String(name)) return;
    // SIGKILL cannot be caught, so no destructor or rollback runs.
    if (armed().effect == FaultEffect::EndProcess) std::raise(SIGKILL);
    throw std::runtime_error(std::string("test fault at ") + name);
}

void armFaultPoint(const QString& name, FaultEffect effect)
{
    armed() = {name, effect};
}

QString armedFaultPoint()
{
    return armed().name;
}

void simulateReadOnlyFolders(bool on)
{
    g_readOnlyFolders = on;
}

bool readOnlyFoldersSimulated()
{
    return g_readOnlyFolders;
}

}  // namespace data
