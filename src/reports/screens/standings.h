/*
 * Declares the standings screen built directly on ui::Screen, which therefore keeps its own output
 * row and table holds and paints its own background.
 */
#pragma once

#include "data/tablehold.h"
#include "ui/screen.h"

#include <memory>
#include <vector>

namespace ui {
class OptionGroup;
class OutputRow;
class RecordGrid;
class TableSource;
}  // namespace ui

namespace reports {

// `indevrpt1`, "Individual Event Standings": one event's season standings.
class StandingsScreen : public ui::Screen {
    Q_OBJECT
public:
    explicit StandingsScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);
    ~StandingsScreen() override;
    ui::RecordGrid* events() const { return events_; }
    ui::OptionGroup* position() const { return position_; }
    ui::OutputRow* outputs() const { return outputs_; }

protected:
    void closing() override;
    void paintEvent(QPaintEvent*) override;

private:
    void eventChanged();
    // Builds the rows anew on each call; 0 prints, 2 exports, and other values preview.
    void output(int which);
    std::unique_ptr<ui::TableSource> eventRows_;
    // The screen is the Qt parent of these widgets and deletes them, so plain pointers are enough.
    ui::RecordGrid* events_ = nullptr;
    ui::OptionGroup* position_ = nullptr;
    ui::OutputRow* outputs_ = nullptr;
    std::vector<data::TableHold> held_;  // the tables it reads, shared
};

}  // namespace reports
