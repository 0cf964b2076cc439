#pragma once

#include "data/tablehold.h"
#include "ui/screen.h"

#include <vector>

class QSpinBox;

namespace ui {
class OutputRow;
}

namespace reports {

// `top14`, "Top Event Report": the members ranked within each event by their best results.
class TopEventScreen : public ui::Screen {
    Q_OBJECT
public:
    explicit TopEventScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);
    QSpinBox* count() const { return count_; }
    ui::OutputRow* outputs() const { return outputs_; }

protected:
    void closing() override;
    void paintEvent(QPaintEvent*) override;

private:
    void output(int which);
    QSpinBox* count_ = nullptr;
    ui::OutputRow* outputs_ = nullptr;
    std::vector<data::TableHold> held_;  // the tables it reads, shared
};

}  // namespace reports
