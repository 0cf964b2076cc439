/*
 * Declares a screen that offers lists of rodeos and events with three option groups and gathers
 * the selection into one ScoresChoice. It derives directly from ui::Screen and so keeps its own
 * output row and table holds.
 */
#pragma once

#include "data/tablehold.h"
#include "reports/scoresbyrodeo.h"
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

// `rodrpt1`, "Scores by Rodeo": one go-round of one rodeo, ranked within each event.
class ScoresByRodeoScreen : public ui::Screen {
    Q_OBJECT
public:
    explicit ScoresByRodeoScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);
    // Has to be defined where ui::TableSource is a complete type, because destroying the
    // unique_ptr members deletes objects of that type.
    ~ScoresByRodeoScreen() override;

    ui::RecordGrid* rodeos() const { return rodeos_; }
    ui::RecordGrid* events() const { return events_; }
    ui::OptionGroup* entriesChoice() const { return entries_; }
    ui::OptionGroup* eventsChoice() const { return which_; }
    ui::OptionGroup* goRound() const { return go_; }
    ui::OutputRow* outputs() const { return outputs_; }
    ScoresChoice choice() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void rodeoChanged();
    void output(int which);

    // The row sources are owned here, while the widgets below are plain pointers that stay null
    // until they are assigned.
    std::unique_ptr<ui::TableSource> rodeoRows_, eventRows_;
    ui::RecordGrid* rodeos_ = nullptr;
    ui::RecordGrid* events_ = nullptr;
    QWidget* eventLabel_ = nullptr;
    ui::OptionGroup* entries_ = nullptr;
    ui::OptionGroup* which_ = nullptr;
    ui::OptionGroup* go_ = nullptr;
    ui::OutputRow* outputs_ = nullptr;
    std::vector<data::TableHold> held_;  // the tables it reads, shared
};

}  // namespace reports
