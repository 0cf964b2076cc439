// Screen tktrpt "Trailer Tickets": each member's entries per event against the rodeos required.
#pragma once

#include "data/tablehold.h"
#include "reports/screens/reportscreen.h"

class QSpinBox;

namespace reports {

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
