#pragma once

#include <QString>

namespace data {

// A named place inside an action where a test can make it fail: faultPoint()
// throws std::runtime_error when a test armed that name, and does nothing otherwise.
void faultPoint(const char* name);
void armFaultPoint(const QString& name);  // an empty name disarms
QString armedFaultPoint();

}  // namespace data
