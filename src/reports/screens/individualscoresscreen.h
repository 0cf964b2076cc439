// Screen indstat "Individual Scores": the entries that earned points at a rodeo, for one member or every member.
#pragma once

#include <memory>

#include "data/tablehold.h"
#include "data/view.h"
#include "reports/screens/reportscreen.h"

class QCheckBox;

namespace ui {
class RecordGrid;
class TableSource;
}  // namespace ui

namespace reports {

class IndividualScoresScreen : public ReportScreen {
    Q_OBJECT
public:
    explicit IndividualScoresScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);
    ~IndividualScoresScreen() override;
    ui::RecordGrid* members() const { return members_; }
    ui::RecordGrid* rodeos() const { return rodeos_; }
    QCheckBox* allMembers() const { return all_; }
    // A click on a member's cell (row of the member picker).
    void pickMember(int row);
    // A click on a rodeo's cell.
    void pickRodeo(int row);

protected:
    std::optional<Request> request(Output which) override;
    void closing() override;

private:
    void rebuild();
    std::unique_ptr<ui::TableSource> memberRows_, rodeoRows_;
    std::unique_ptr<data::View> scoresView_, seasonView_;
    ui::RecordGrid* members_ = nullptr;
    ui::RecordGrid* rodeos_ = nullptr;
    QWidget* memberLabel_ = nullptr;
    QCheckBox* all_ = nullptr;
    QList<data::Record> rows_;  // the rows the last pick built; none before a first pick
    data::TableHold work_;      // its work table, this station's own
};

}  // namespace reports
