// Screen spot "Side Pot ": the side-pot entries of a rodeo.
#pragma once

#include <memory>

#include "data/tablehold.h"
#include "reports/screens/reportscreen.h"

namespace ui {
class RecordGrid;
class TableSource;
}  // namespace ui

namespace reports {

class SidePotScreen : public ReportScreen {
    Q_OBJECT
public:
    explicit SidePotScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);
    ~SidePotScreen() override;
    ui::RecordGrid* rodeos() const { return rodeos_; }

protected:
    void activated() override;
    std::optional<Request> request(Output which) override;
    void closing() override;

private:
    std::unique_ptr<ui::TableSource> rodeoRows_;
    ui::RecordGrid* rodeos_ = nullptr;
    data::TableHold feeline_;  // the fee descriptions, this station's own
};

}  // namespace reports
