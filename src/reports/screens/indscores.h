#pragma once

#include "data/tablehold.h"
#include "data/view.h"
#include "ui/screen.h"

#include <memory>
#include <vector>

class QCheckBox;

namespace ui {
class OutputRow;
class RecordGrid;
class TableSource;
}  // namespace ui

namespace reports {

// `indstat`, "Individual Scores": the entries that earned points at a rodeo,
// for one picked member or every member.
class IndividualScoresScreen : public ui::Screen {
    Q_OBJECT
public:
    explicit IndividualScoresScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);
    ~IndividualScoresScreen() override;
    ui::RecordGrid* members() const { return members_; }
    ui::RecordGrid* rodeos() const { return rodeos_; }
    QCheckBox* allMembers() const { return all_; }
    ui::OutputRow* outputs() const { return outputs_; }
    // A click on a member's cell (row of the member picker).
    void pickMember(int row);
    // A click on a rodeo's cell.
    void pickRodeo(int row);

protected:
    void closing() override;
    void paintEvent(QPaintEvent*) override;

private:
    void rebuild();
    void output(int which);
    std::unique_ptr<ui::TableSource> memberRows_, rodeoRows_;
    std::unique_ptr<data::View> scoresView_, seasonView_;
    ui::RecordGrid* members_ = nullptr;
    ui::RecordGrid* rodeos_ = nullptr;
    QWidget* memberLabel_ = nullptr;
    QCheckBox* all_ = nullptr;
    ui::OutputRow* outputs_ = nullptr;
    QList<data::Record> rows_;  // the rows the last pick built; none before a first pick
    std::vector<data::TableHold> held_;  // the tables it reads, shared
    data::TableHold work_;                // its work table, this station's own
};

}  // namespace reports
