// Screen sales1 "Sales Items": the sales items with their minimum amounts.
#pragma once

#include "ui/grideditor.h"

namespace ui {
class MaskedEdit;
class MoneyEdit;
}  // namespace ui

namespace settings {

class SalesItemsScreen : public ui::GridEditor {
    Q_OBJECT
public:
    explicit SalesItemsScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);

protected:
    void closing() override;

private:
    ui::MaskedEdit* desc_;
    ui::MoneyEdit* minimum_;
};

}  // namespace settings
