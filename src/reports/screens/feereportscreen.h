// Screen feerpt "Event Fees Matrix": five money reports over the fee lines and entries.
#pragma once

#include <memory>

#include "reports/fees.h"
#include "reports/screens/reportscreen.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace ui {
class OptionGroup;
class RecordGrid;
class TableSource;
}  // namespace ui

namespace reports {

// The selection is made in stages: a kind is picked, chooseKind() brings up its lists, and
// request() reads them when an output is asked for.
class FeeReportScreen : public ReportScreen {
    Q_OBJECT
public:
    explicit FeeReportScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);
    ~FeeReportScreen() override;
    ui::OptionGroup* kind() const { return kind_; }
    ui::RecordGrid* rodeos() const { return rodeos_; }
    ui::RecordGrid* events() const { return events_; }
    ui::RecordGrid* descriptions() const { return descriptions_; }
    ui::RecordGrid* members() const { return members_; }
    QComboBox* classes() const { return classes_; }
    QLineEdit* status() const { return status_; }
    QCheckBox* summaryOnly() const { return summary_; }

protected:
    // this screen's "Spreadsheet" prints as "Printer" does
    Output route(Output pressed) const override { return pressed == Output::Spreadsheet ? Output::Printer : pressed; }
    // Returns nullopt when no kind is chosen, the build fails or there are no rows; only the last
    // two tell the user.
    std::optional<Request> request(Output which) override;
    // Also called by request() itself when the result is empty.
    void delivered(Output which) override;

private:
    void chooseKind(int i);
    // Gives None while no option is selected.
    FeeReport current() const;

    // One row source per list, owned here; the raw widget pointers below are freed by Qt with
    // their parent.
    std::unique_ptr<ui::TableSource> rodeoRows_, eventRows_, descRows_, memberRows_;
    ui::OptionGroup* kind_ = nullptr;
    ui::RecordGrid* rodeos_ = nullptr;
    ui::RecordGrid* events_ = nullptr;
    ui::RecordGrid* descriptions_ = nullptr;
    ui::RecordGrid* members_ = nullptr;
    QComboBox* classes_ = nullptr;
    QLabel* classesName_ = nullptr;
    QLineEdit* status_ = nullptr;
    QCheckBox* summary_ = nullptr;
};

}  // namespace reports
