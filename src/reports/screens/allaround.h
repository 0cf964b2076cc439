/*
 * Declares a report screen whose widgets are reached through accessors, while the work stays
 * behind the private output() that the output row's buttons trigger. The chosen sex is not a
 * member but a variable of the application state.
 */
#pragma once

#include "data/tablehold.h"
#include "ui/screen.h"

#include <memory>
#include <vector>

class QCheckBox;

namespace ui {
class OutputRow;
class RecordGrid;
class SmButt;
class TableSource;
}  // namespace ui

namespace reports {

// `mfrpt`, "All Around Male and Female by Rodeo".
class AllAroundScreen : public ui::Screen {
    Q_OBJECT
public:
    explicit AllAroundScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);
    ~AllAroundScreen() override;
    ui::RecordGrid* rodeos() const { return rodeos_; }
    QCheckBox* allRodeos() const { return all_; }
    ui::SmButt* male() const { return male_; }
    ui::SmButt* female() const { return female_; }
    ui::OutputRow* outputs() const { return outputs_; }

protected:
    void closing() override;
    void paintEvent(QPaintEvent*) override;

private:
    // 0 prints, 2 exports, and any other value previews.
    void output(int which);
    // Owned here, unlike the raw widget pointers below, which Qt frees with their parent.
    std::unique_ptr<ui::TableSource> rodeoRows_;
    ui::RecordGrid* rodeos_ = nullptr;
    QCheckBox* all_ = nullptr;
    ui::SmButt* male_ = nullptr;
    ui::SmButt* female_ = nullptr;
    ui::OutputRow* outputs_ = nullptr;
    std::vector<data::TableHold> held_;  // the tables it reads, shared
};

}  // namespace reports
