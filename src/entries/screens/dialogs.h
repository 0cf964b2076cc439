#pragma once

#include "entries/draft.h"
#include "ui/screen.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QTableWidget;
class QTextEdit;

namespace data {
class View;
}

namespace ui {
class DateEdit;
class MaskedEdit;
class MoneyEdit;
class OptionGroup;
class SmButt;
}  // namespace ui

namespace entries {

// "Entry Fee Breakdowns" (feescore): the draft's held fee lines with the
// entry's payment fields; "O.K." leaves every change in the draft.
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

// "Team Position" (teamsel): the member heads or heels; the partner on offer
// is picked in tpos1, then the fee lines are built while money is tracked.
class TeamPosition : public ui::Screen {
    Q_OBJECT
public:
    TeamPosition(const ui::AppContext& ctx, QWidget* parent = nullptr);
    ui::OptionGroup* options() const { return options_; }

private:
    void choose(int option);
    DraftPtr draft_;
    ui::OptionGroup* options_ = nullptr;
    bool chosen_ = false;
};

// "Please Select the Other Team Member" (tpos1): a double-click puts the
// partner into the draft; nothing is written.
class TeamPartner : public ui::Screen {
    Q_OBJECT
public:
    TeamPartner(const ui::AppContext& ctx, QWidget* parent = nullptr);
    ~TeamPartner() override;
    QTableWidget* list() const { return list_; }

protected:
    void activated() override;

private:
    void pick(int row);
    DraftPtr draft_;
    std::unique_ptr<data::View> view_;
    QTableWidget* list_ = nullptr;
};

// "Quick Add Screen" (qrider): a member added with a handful of fields.
class QuickAdd : public ui::Screen {
    Q_OBJECT
public:
    QuickAdd(const ui::AppContext& ctx, QWidget* parent = nullptr);

protected:
    void activated() override;

private:
    void save();
    DraftPtr draft_;
    ui::MaskedEdit* first_ = nullptr;
    ui::MaskedEdit* last_ = nullptr;
    QCheckBox* rookie_ = nullptr;
    QCheckBox* member_ = nullptr;
    QComboBox* classes_ = nullptr;
    ui::OptionGroup* sex_ = nullptr;
};

// "Performance Information" (rperfdisp): the rodeo's performances with their counts.
class PerformanceDisplay : public ui::Screen {
    Q_OBJECT
public:
    PerformanceDisplay(const ui::AppContext& ctx, QWidget* parent = nullptr);
    QTableWidget* list() const { return list_; }

private:
    QTableWidget* list_ = nullptr;
};

// "NOTES / COMMENTS" (rnotes): the notes of the member the entry screen stands on.
class MemberNotes : public ui::Screen {
    Q_OBJECT
public:
    MemberNotes(const ui::AppContext& ctx, QWidget* parent = nullptr);
    QTextEdit* text() const { return text_; }

private:
    QTextEdit* text_ = nullptr;
};

}  // namespace entries
