#pragma once

#include "data/tablehold.h"
#include "ui/screen.h"

#include <memory>
#include <vector>

namespace ui {
class OutputRow;
class RecordGrid;
class TableSource;
}  // namespace ui

namespace reports {

// `payrpt1`, "Team Roping Orphans": the team entries of a rodeo still without a partner.
class OrphansScreen : public ui::Screen {
    Q_OBJECT
public:
    explicit OrphansScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);
    ~OrphansScreen() override;
    ui::RecordGrid* rodeos() const { return rodeos_; }
    ui::OutputRow* outputs() const { return outputs_; }

protected:
    void closing() override;
    void paintEvent(QPaintEvent*) override;

private:
    void output(int which);
    std::unique_ptr<ui::TableSource> rodeoRows_;
    ui::RecordGrid* rodeos_ = nullptr;
    ui::OutputRow* outputs_ = nullptr;
    std::vector<data::TableHold> held_;  // the tables it reads, shared
    data::TableHold work_;                // its work table, this station's own
};

}  // namespace reports
