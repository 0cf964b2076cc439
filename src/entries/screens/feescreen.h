// Screen feescore "Entry Fee Breakdowns": the draft's held fee lines with the entry's payment fields.
#pragma once

#include "entries/draft.h"
#include "ui/screen.h"

class QCheckBox;
class QTableWidget;

namespace ui {
class DateEdit;
class MaskedEdit;
class MoneyEdit;
class SmButt;
}  // namespace ui

namespace entries {

// "O.K." leaves every change in the draft.
class FeeScreen : public ui::Screen {
    Q_OBJECT
public:
    FeeScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);
    QTableWidget* lines() const { return lines_; }
    ui::SmButt* button(const QString& caption) const;
    static constexpr int kAmountColumn = 1;

private:
    void showLines(int current);
    void lineEdited(int row, int column);
    void showTotal();
    void addLine();
    void deleteLine();
    void ok();

    DraftPtr draft_;
    QTableWidget* lines_ = nullptr;
    ui::MoneyEdit* total_ = nullptr;
    ui::MoneyEdit* paid_ = nullptr;
    ui::MaskedEdit* check_ = nullptr;
    ui::DateEdit* checkDate_ = nullptr;
    QCheckBox* cash_ = nullptr;
    QCheckBox* nsf_ = nullptr;
    bool showing_ = false;
};

}  // namespace entries
