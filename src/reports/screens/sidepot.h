#pragma once

#include "data/tablehold.h"
#include "reports/screens/reportscreen.h"

#include <memory>

class QSpinBox;

namespace ui {
class RecordGrid;
class TableSource;
}  // namespace ui

namespace reports {

// `spot`, "Side Pot ": the side-pot entries of a rodeo.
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

// `tktrpt`, "Trailer Tickets": each member's entries per event against the rodeos required.
class TicketsScreen : public ReportScreen {
    Q_OBJECT
public:
    explicit TicketsScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);
    QSpinBox* required() const { return required_; }

protected:
    std::optional<Request> request(Output which) override;
    void delivered(Output which) override;

private:
    QSpinBox* required_ = nullptr;
    data::TableHold counted_;  // tktcount, while the preview shows it
};

}  // namespace reports
