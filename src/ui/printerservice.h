#pragma once

#include <QString>
#include <memory>

#include "ui/appcontext.h"

class QPrinter;

namespace ui {

class Interaction;

// The printer the office chose, with its options (copies, duplex, tray,
// colour), kept for the session: every printer dialog opens on it. Each job
// still lays out its own page size and orientation.
class PrinterService {
public:
    PrinterService();
    ~PrinterService();
    PrinterService(const PrinterService&) = delete;
    PrinterService& operator=(const PrinterService&) = delete;

    // The printer dialog over the kept printer, the job named `docName`;
    // false: cancelled.
    bool choose(Interaction& ia, const QString& docName);
    QPrinter& printer();

private:
    std::unique_ptr<QPrinter> printer_;
};

// The session's printer service, or `own` (one job's) where the context has none.
inline PrinterService& printers(const AppContext& ctx, PrinterService& own)
{
    return ctx.printers ? *ctx.printers : own;
}

}  // namespace ui
