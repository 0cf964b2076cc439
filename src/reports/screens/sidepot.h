#pragma once

#include "data/tablehold.h"
#include "ui/screen.h"

#include <memory>
#include <vector>

class QSpinBox;

namespace ui {
class OutputRow;
class RecordGrid;
class TableSource;
}  // namespace ui

namespace reports {

// `spot`, "Side Pot ": the side-pot entries of a rodeo.
class SidePotScreen : public ui::Screen {
    Q_OBJECT
public:
    explicit SidePotScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);
    ~SidePotScreen() override;
    ui::RecordGrid* rodeos() const { return rodeos_; }
    ui::OutputRow* outputs() const { return outputs_; }

protected:
    void activated() override;
    void closing() override;
    void paintEvent(QPaintEvent*) override;

private:
    void output(int which);
    std::unique_ptr<ui::TableSource> rodeoRows_;
    ui::RecordGrid* rodeos_ = nullptr;
    ui::OutputRow* outputs_ = nullptr;
    std::vector<data::TableHold> held_;  // the tables it reads, shared
    data::TableHold feeline_;             // the fee descriptions, this station's own
};

// `tktrpt`, "Trailer Tickets": each member's entries per event against the rodeos required.
class TicketsScreen : public ui::Screen {
    Q_OBJECT
public:
    explicit TicketsScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);
    QSpinBox* required() const { return required_; }
    ui::OutputRow* outputs() const { return outputs_; }

protected:
    void closing() override;
    void paintEvent(QPaintEvent*) override;

private:
    void preview();
    QSpinBox* required_ = nullptr;
    ui::OutputRow* outputs_ = nullptr;
};

}  // namespace reports
