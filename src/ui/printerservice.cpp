#include "ui/printerservice.h"

#include "ui/interaction.h"

#include <QPrinter>

namespace ui {

PrinterService::PrinterService() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

PrinterService::~PrinterService() = default;

bool PrinterService::choose(Interaction& ia, const QString& docName)
{
    printer_->setDocName(docName);
    return ia.choosePrinter(*printer_);
}

}  // namespace ui
