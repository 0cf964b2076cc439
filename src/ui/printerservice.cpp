#include "ui/printerservice.h"

#include <QPrinter>

#include "ui/interaction.h"

namespace ui {

// The printer is made at its first use: making one asks the print system for
// its printers, which the start of the program need not wait for.
PrinterService::PrinterService() = default;

PrinterService::~PrinterService() = default;

bool PrinterService::choose(Interaction& ia, const QString& docName)
{
    printer().setDocName(docName);
    return ia.choosePrinter(*printer_);
}

QPrinter& PrinterService::printer()
{
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

}  // namespace ui
