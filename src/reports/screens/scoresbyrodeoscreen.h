// Screen rodrpt1 "Scores by Rodeo": one go-round of one rodeo, ranked within each event.
#pragma once

#include <memory>

#include "reports/scoresbyrodeo.h"
#include "reports/screens/reportscreen.h"

namespace ui {
// Forward declarations are enough for the pointers below, and they keep the widget headers out of
// files that include this one.
class OptionGroup;
class RecordGrid;
class TableSource;
}  // namespace ui

namespace reports {

// Relies on its base for the output row, the table holds and the button handling, and adds the
// selection controls and the request made from them.
class ScoresByRodeoScreen : public ReportScreen {
    Q_OBJECT
public:
    explicit ScoresByRodeoScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);
    ~ScoresByRodeoScreen() override;

    ui::RecordGrid* rodeos() const { return rodeos_; }
    ui::RecordGrid* events() const { return events_; }
    ui::OptionGroup* entriesChoice() const { return entries_; }
    ui::OptionGroup* eventsChoice() const { return which_; }
    ui::OptionGroup* goRound() const { return go_; }
    // Reads the shared state variables and the current grid records, not the option groups, so a
    // change to those variables elsewhere alters the result.
    ScoresChoice choice() const;

protected:
    std::optional<Request> request(Output which) override;

private:
    void rodeoChanged();

    // These feed the rodeo and event grids, which are built over them by reference.
    std::unique_ptr<ui::TableSource> rodeoRows_, eventRows_;
    ui::RecordGrid* rodeos_ = nullptr;
    ui::RecordGrid* events_ = nullptr;
    QWidget* eventLabel_ = nullptr;
    ui::OptionGroup* entries_ = nullptr;
    ui::OptionGroup* which_ = nullptr;
    ui::OptionGroup* go_ = nullptr;
};

}  // namespace reports
