#pragma once

#include <QString>

#include "data/outcome.h"
#include "reports/pagemodel.h"

class QPagedPaintDevice;
class QPainter;

namespace reports {

// Paints one page at `pointsToDevice` device units per point.
void paintPage(QPainter& painter, const Page& page, double pointsToDevice, const QString& pictureFolder = {});

// The one renderer: every page of the model onto a paged device (a printer or
// a PDF writer), the page size taken from the model. Fails with a message when
// the device refuses.
data::Outcome renderPages(QPagedPaintDevice& device, const PageModel& model, const QString& pictureFolder = {});

// The model as a PDF file.
data::Outcome writePdf(const QString& path, const PageModel& model, const QString& pictureFolder = {});

}  // namespace reports
