#pragma once

#include <memory>

#include "data/appvars.h"
#include "data/tablehold.h"
#include "data/view.h"
#include "reports/jsheet.h"
#include "reports/screens/reportscreen.h"

class QLabel;

namespace ui {
class OptionGroup;
class RecordGrid;
class TableSource;
class ViewSource;
}  // namespace ui

namespace reports {

// What the judge-sheet screen `judgerpt` and the program screen `prgrpt1` share:
// the rodeo list, the performance list of the current rodeo and the go-round choice.
class DrawSheetScreen : public ReportScreen {
    Q_OBJECT
public:
    DrawSheetScreen(const ui::AppContext& ctx, const QString& name, SheetKind kind, QWidget* parent);
    ~DrawSheetScreen() override;

    ui::RecordGrid* rodeos() const { return rodeos_; }
    ui::RecordGrid* performances() const { return perfs_; }
    ui::OptionGroup* goRound() const { return go_; }

protected:
    void closing() override;

    // The rodeo row took the focus: xrodnum, the performances read again.
    virtual void rodeoChanged();
    void performanceChanged();
    SheetChoice choice() const;
    // A bold caption over a list.
    QLabel* addHeading(const QString& text, const QRect& at);
    // Builds jsheet afresh; false (with its message shown) when it could not.
    bool build(QList<data::Record>& lines);
    // The heading variables the layouts print: xchoice4 the rodeo and its date,
    // xchoice5 the performance and its date (none in the short go), xchoice6
    // "T" when the sheet's event is timed.
    void setHeadings();
    virtual int chosenGo() const = 0;
    virtual QString goCaptionVariable() const = 0;

    SheetKind kind_;
    std::unique_ptr<ui::TableSource> rodeoRows_;
    std::unique_ptr<data::View> perfView_;
    std::unique_ptr<ui::ViewSource> perfRows_;
    ui::RecordGrid* rodeos_ = nullptr;
    ui::RecordGrid* perfs_ = nullptr;
    ui::OptionGroup* go_ = nullptr;

private:
    data::TableHold work_;  // its work table, this station's own
};

}  // namespace reports
