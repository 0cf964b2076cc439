// Screen calcseason "Season Points Calculation": adds the ordinary rodeos' points to the finals entries.
#pragma once

#include <memory>

#include "data/rowsource.h"
#include "data/tablehold.h"
#include "ui/screen.h"

namespace ui {
class RecordGrid;
class SmButt;
}  // namespace ui

namespace finals {

class SeasonPointsScreen : public ui::Screen {
    Q_OBJECT
public:
    static QString caption() { return QStringLiteral("Season Points Calculation"); }
    explicit SeasonPointsScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);
    ~SeasonPointsScreen() override;

    ui::RecordGrid* rodeos() const { return grid_; }
    ui::SmButt* button(const QString& caption) const;

protected:
    void closing() override;

private:
    void addSeasonPoints();

    std::unique_ptr<data::RowSource> source_;
    ui::RecordGrid* grid_ = nullptr;
    data::TableHold rodeo_;
};

}  // namespace finals
