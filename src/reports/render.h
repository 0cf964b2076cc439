#pragma once

#include "reports/pagemodel.h"

#include <QString>

class QPagedPaintDevice;
class QPainter;

namespace reports {

// Paints one page at `pointsToDevice` device units per point.
void paintPage(QPainter& painter, const Page& page, double pointsToDevice, const QString& pictureFolder = {});

// The one renderer: every page of the model onto a paged device (a printer or
// a PDF writer), the page size taken from the model. False with a message when
// the device refuses.
bool renderPages(QPagedPaintDevice& device, const PageModel& model, QString* error, const QString& pictureFolder = {});

// The model as a PDF file.
bool writePdf(const QString& path, const PageModel& model, QString* error, const QString& pictureFolder = {});

}  // namespace reports
