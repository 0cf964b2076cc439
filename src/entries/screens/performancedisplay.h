// Screen rperfdisp "Performance Information": the rodeo's performances with their counts.
#pragma once

#include "ui/screen.h"

class QTableWidget;

namespace entries {

class PerformanceDisplay : public ui::Screen {
    Q_OBJECT
public:
    PerformanceDisplay(const ui::AppContext& ctx, QWidget* parent = nullptr);
    QTableWidget* list() const { return list_; }

private:
    QTableWidget* list_ = nullptr;
};

}  // namespace entries
