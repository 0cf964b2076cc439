// Screen scores2 "Scores Entry Screen": makes, changes or deletes entries on the draft.
#pragma once

#include <QSet>
#include <memory>

#include "data/tablehold.h"
#include "entries/draft.h"
#include "ui/formbinder.h"
#include "ui/listscreen.h"
#include "ui/screen.h"

class QCheckBox;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace entries {

// Adds ("A"), changes ("C") or deletes ("D") on the draft that the entries
// list hands over in "scorecopy".
class ScoresEntry : public ui::Screen {
    Q_OBJECT
public:
    ScoresEntry(const ui::AppContext& ctx, QWidget* parent = nullptr);
    ~ScoresEntry() override;
    // The shared hold on the season totals (`rideview`), kept while the screen is open.
    void keepSeasonHold(data::TableHold hold) { seasonHold_ = std::move(hold); }

    ui::RecordGrid* memberGrid() const { return members_; }
    ui::RecordGrid* rodeoGrid() const { return rodeos_; }
    QTableWidget* perfGrid() const { return perfs_; }
    QWidget* button(const QString& caption) const;
    Draft& draft() { return *draft_; }
    bool isTicked(int perfRow) const { return ticked_.contains(perfRow); }
    int perfRow() const { return perfCurrent_; }

    static constexpr int kEnterColumn = 2;

protected:
    void activated() override;
    void closing() override;

private:
    enum class Mode { Add, Change, Delete };

    void buildLayout();
    void buildPickers(QGridLayout* top);
    QGridLayout* buildCopyBoxes(ui::FieldList& bound);
    QGridLayout* buildResults(ui::FieldList& bound);
    void bindCopy(const ui::FieldList& bound);
    QHBoxLayout* buildButtons();
    QWidget* field(const QString& name) const;
    void showCopy();
    void takeFields();
    void setGoBoxes(const QString& tOrS, bool focus);
    void showButtonsByMode();
    void showNotesButton();

    void openingSteps();
    void readPerformances();
    void showPerformances();
    void goToMember(qint64 ridnum);
    void goToRodeo(qint64 rodnum);
    std::optional<data::Record> pickedRodeo() const;

    void pickMember(int row);
    void pickRodeo(int row);
    void tick(int row);

    void save();
    void saveAdd();
    void saveChange();
    bool completeRow(const data::Record& perf);
    void closingSteps();
    void viewFees();
    void deleteEntry();
    void cancel();
    void perfs();
    void quickAdd();
    void notes();

    Mode mode_ = Mode::Add;
    DraftPtr draft_;
    qint64 entryId_ = 0;  // modes "C" and "D": the stored entry
    std::unique_ptr<ui::TableSource> memberRows_;
    std::unique_ptr<ui::TableSource> rodeoRows_;
    ui::RecordGrid* members_ = nullptr;
    ui::RecordGrid* rodeos_ = nullptr;
    QTableWidget* perfs_ = nullptr;
    QList<data::Record> perfRows_;
    QSet<int> ticked_;
    int perfCurrent_ = -1;
    QHash<QString, QWidget*> buttons_;
    QHash<QString, QWidget*> fields_;
    QStringList goBoxes_;
    std::unique_ptr<ui::FormBinder> binder_;
    data::TableHold seasonHold_;
};

}  // namespace entries
