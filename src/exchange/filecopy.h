#pragma once

#include <QString>

#include "data/outcome.h"

namespace exchange {

// A floppy disk holds no more than this.
inline constexpr qint64 kFloppyBytes = 1440000;
// Where "Floppy (A:)" copies to; tests point it elsewhere.
QString floppyFolder();
void setFloppyFolder(const QString& folder);

struct FileCopy {
    enum Result { Copied, TooLarge, Failed };
    Result result = Failed;
    data::Outcome outcome = data::Outcome::failed({});  // TooLarge: refused, with no message of its own
    bool ok() const { return result == Copied; }
};

// Copies `source` under its own name into `folder`, replacing a file of that
// name; files larger than a floppy holds are refused.
FileCopy copyToFloppy(const QString& source, const QString& folder);
// Copies `source` to `target` (replacing it) by way of a temporary file, so a
// failed copy leaves the old target; copying a file onto itself is refused.
FileCopy copyFileTo(const QString& source, const QString& target);

}  // namespace exchange
