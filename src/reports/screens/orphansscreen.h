// Screen payrpt1 "Team Roping Orphans": the team entries of a rodeo still without a partner.
#pragma once

#include <memory>

#include "reports/screens/reportscreen.h"

namespace ui {
class RecordGrid;
class TableSource;
}  // namespace ui

namespace reports {

class OrphansScreen : public ReportScreen {
    Q_OBJECT
public:
    explicit OrphansScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);
    ~OrphansScreen() override;
    ui::RecordGrid* rodeos() const { return rodeos_; }

protected:
    std::optional<Request> request(Output which) override;
    void closing() override;

private:
    std::unique_ptr<ui::TableSource> rodeoRows_;
    ui::RecordGrid* rodeos_ = nullptr;
    data::TableHold work_;  // its work table, this station's own
};

}  // namespace reports
