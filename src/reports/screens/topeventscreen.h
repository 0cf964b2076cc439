// Screen top14 "Top Event Report": the members ranked within each event by their best results.
#pragma once

#include "reports/screens/reportscreen.h"

class QSpinBox;

namespace reports {

class TopEventScreen : public ReportScreen {
    Q_OBJECT
public:
    explicit TopEventScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);
    QSpinBox* count() const { return count_; }

protected:
    std::optional<Request> request(Output which) override;

private:
    QSpinBox* count_ = nullptr;
};

}  // namespace reports
