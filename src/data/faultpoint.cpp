#include "data/faultpoint.h"

#include <stdexcept>

namespace data {

namespace {
QString& armed()
{
    static QString name;
    return name;
}
bool g_readOnlyFolders = false;
}  // namespace

void faultPoint(const char* name)
{
    if (!armed().isEmpty() && armed() == QLatin1String(name))
        throw std::runtime_error(std::string("test fault at ") + name);
}

void armFaultPoint(const QString& name) { armed() = name; }

QString armedFaultPoint() { return armed(); }

void simulateReadOnlyFolders(bool on) { g_readOnlyFolders = on; }

bool readOnlyFoldersSimulated() { return g_readOnlyFolders; }

}  // namespace data
