// Screen chkrpt1 "Check Register Reports": the checks of a range of numbers or dates.
#pragma once

#include "reports/checks/checks.h"
#include "reports/screens/output.h"
#include "ui/screen.h"

class QLineEdit;

namespace ui {
class DateEdit;
class OptionGroup;
class SmButt;
}  // namespace ui

namespace reports {

// The checks of a range of numbers or dates on the register layout, on the
// printer, the screen or a workbook.
class CheckRegisterReports : public ui::Screen {
    Q_OBJECT
public:
    static QString caption() { return QStringLiteral("Check Register Reports"); }
    static QString layoutName() { return QStringLiteral("chkrpt1"); }
    explicit CheckRegisterReports(const ui::AppContext& ctx, QWidget* parent = nullptr);

    ui::OptionGroup* kind() const { return kind_; }
    QLineEdit* firstNumber() const { return first_; }
    QLineEdit* lastNumber() const { return last_; }
    ui::DateEdit* startDate() const { return start_; }
    ui::DateEdit* endDate() const { return end_; }
    ui::SmButt* button(const QString& caption) const;
    CheckRange range() const;
    ReportRequest registerReport() const;  // the checks in range on the register layout

protected:
    void activated() override;

private:
    void choose(int option);
    void toPrinter();
    void toScreen();
    void toSpreadsheet();

    ui::OptionGroup* kind_ = nullptr;
    QWidget* numbers_ = nullptr;
    QWidget* dates_ = nullptr;
    QLineEdit* first_ = nullptr;
    QLineEdit* last_ = nullptr;
    ui::DateEdit* start_ = nullptr;
    ui::DateEdit* end_ = nullptr;
};

}  // namespace reports
