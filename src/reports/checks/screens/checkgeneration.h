// Screen chkreg1 "Checks": the prize checks of one event of a rodeo.
#pragma once

#include <memory>

#include "ui/screen.h"

namespace data {
class View;
}

namespace ui {
class RecordGrid;
class SmButt;
class TableSource;
class ViewSource;
}  // namespace ui

namespace reports {

// A rodeo and one of its events chosen by a click, and "Select", which writes
// the prize checks of that event.
class CheckGeneration : public ui::Screen {
    Q_OBJECT
public:
    static QString caption() { return QStringLiteral("Checks"); }
    explicit CheckGeneration(const ui::AppContext& ctx, QWidget* parent = nullptr);
    ~CheckGeneration() override;

    ui::RecordGrid* rodeos() const { return rodeos_; }
    ui::RecordGrid* performances() const { return performances_; }
    ui::SmButt* button(const QString& caption) const;

private:
    void chooseRodeo(int row);
    void chooseEvent(int row);
    void select();

    std::unique_ptr<ui::TableSource> rodeoSource_;
    std::unique_ptr<data::View> perfview_;
    std::unique_ptr<ui::ViewSource> perfSource_;
    ui::RecordGrid* rodeos_ = nullptr;
    ui::RecordGrid* performances_ = nullptr;
};

}  // namespace reports
