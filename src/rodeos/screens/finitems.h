// Screen finitems "Financial Items": the financial-items template every new rodeo copies.
#pragma once

#include "ui/grideditor.h"

namespace ui {
class MaskedEdit;
class MoneyEdit;
class OptionGroup;
}  // namespace ui

namespace rodeos {

// The financial-items template `finitems` over `ritemlist`: the standard items
// every new rodeo receives a copy of. Every write takes effect at once.
class FinItems : public ui::GridEditor {
    Q_OBJECT
public:
    static QString caption() { return QStringLiteral("Financial Items"); }
    static QString deleteQuestion()
    {
        return QStringLiteral("Are you sure you want to DELETE this Financial item entry?");
    }

    FinItems(const ui::AppContext& ctx, QWidget* parent);

protected:
    void storeEntry(data::Record& copy) override;
    void onEdit(const data::Record& current) override;
    void onDelete(const data::Record& current) override;

private:
    void setChoice(int xchoice);  // 0 none, 1 "Income", 2 "Expense"

    ui::OptionGroup* choice_ = nullptr;
    ui::MoneyEdit* linenum_ = nullptr;
    ui::MaskedEdit* desc_ = nullptr;
    ui::MoneyEdit* amt_ = nullptr;
};

}  // namespace rodeos
