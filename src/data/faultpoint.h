#pragma once

#include <QString>

namespace data {

// A named place inside an action where a test can make it fail: faultPoint()
// throws std::runtime_error when a test armed that name, and does nothing otherwise.
void faultPoint(const char* name);
void armFaultPoint(const QString& name);  // an empty name disarms
QString armedFaultPoint();

// For tests that cannot mount a read-only folder: every data folder then acts
// as one on a read-only mount (lock files cannot be opened for writing, EROFS;
// the database opens read-only).
void simulateReadOnlyFolders(bool on);
bool readOnlyFoldersSimulated();

}  // namespace data
