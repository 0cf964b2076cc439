// Screen mfrpt "All Around Male and Female by Rodeo": the all-around points of a rodeo or of all, by sex.
#pragma once

#include <memory>

#include "reports/screens/reportscreen.h"

class QCheckBox;

namespace ui {
class RecordGrid;
class SmButt;
class TableSource;
}  // namespace ui

namespace reports {

class AllAroundScreen : public ReportScreen {
    Q_OBJECT
public:
    explicit AllAroundScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);
    ~AllAroundScreen() override;
    ui::RecordGrid* rodeos() const { return rodeos_; }
    QCheckBox* allRodeos() const { return all_; }
    ui::SmButt* male() const { return male_; }
    ui::SmButt* female() const { return female_; }

protected:
    std::optional<Request> request(Output which) override;

private:
    std::unique_ptr<ui::TableSource> rodeoRows_;
    ui::RecordGrid* rodeos_ = nullptr;
    QCheckBox* all_ = nullptr;
    ui::SmButt* male_ = nullptr;
    ui::SmButt* female_ = nullptr;
};

}  // namespace reports
