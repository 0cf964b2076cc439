// Screen indevrpt1 "Individual Event Standings": one event's season standings.
#pragma once

#include <memory>

#include "reports/screens/reportscreen.h"

namespace ui {
class OptionGroup;
class OutputRow;
class RecordGrid;
class TableSource;
}  // namespace ui

namespace reports {

class StandingsScreen : public ReportScreen {
    Q_OBJECT
public:
    explicit StandingsScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);
    ~StandingsScreen() override;
    ui::RecordGrid* events() const { return events_; }
    ui::OptionGroup* position() const { return position_; }

protected:
    // Returns no request when the standings could not be built; the outcome has been shown by
    // then.
    std::optional<Request> request(Output which) override;

private:
    // Copies the current event to the application state and drops the position picked for the
    // previous one.
    void eventChanged();
    std::unique_ptr<ui::TableSource> eventRows_;
    // Both widgets are deleted by the screen as their Qt parent.
    ui::RecordGrid* events_ = nullptr;
    ui::OptionGroup* position_ = nullptr;
};

}  // namespace reports
