// Screen wkend "Rodeo Entries Scores/Times": up to three rodeos merged into a weekend average or high point.
#pragma once

#include <array>
#include <memory>

#include "reports/screens/reportscreen.h"
#include "reports/weekend.h"

class QCheckBox;
class QComboBox;

namespace ui {
class RecordGrid;
class TableSource;
}  // namespace ui

namespace reports {

// Up to three rodeos merged into the weekend average of one event or the high
// point of every event.
class WeekendScreen : public ReportScreen {
    Q_OBJECT
public:
    explicit WeekendScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);
    ~WeekendScreen() override;

    QComboBox* rodeoList(int i) const { return lists_[i]; }
    ui::RecordGrid* events() const { return events_; }
    QCheckBox* highPoint() const { return highPoint_; }
    // Chooses the rodeo at `row` in list `list` (0-2), as a pick from the drop-down does.
    void pick(int list, int row);

protected:
    std::optional<Request> request(Output which) override;
    void leave() override;
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void noteEvent();

    QList<data::Record> rodeos_;
    std::array<QComboBox*, 3> lists_{};
    std::unique_ptr<ui::TableSource> eventRows_;
    ui::RecordGrid* events_ = nullptr;
    QList<QWidget*> eventPart_;  // the list, its prompt and the shapes around them
    QCheckBox* highPoint_ = nullptr;
};

}  // namespace reports
