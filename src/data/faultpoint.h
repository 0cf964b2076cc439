#pragma once

#include <QString>

namespace data {

// What an armed fault point does when it is reached.
enum class FaultEffect {
    Throw,      // throws std::runtime_error: the action fails and rolls back
    EndProcess  // the process dies on the spot, as by kill -9 (for tests in a child process)
};

// A named place inside an action where a test can make it fail: faultPoint()
// does what a test armed for that name, and nothing otherwise.
void faultPoint(const char* name);
void armFaultPoint(const QString& name, FaultEffect effect = FaultEffect::Throw);  // an empty name disarms
QString armedFaultPoint();

// For tests that cannot mount a read-only folder: every data folder then acts
// as one on a read-only mount (lock files cannot be opened for writing, EROFS;
// the database opens read-only).
void simulateReadOnlyFolders(bool on);
bool readOnlyFoldersSimulated();

}  // namespace data
