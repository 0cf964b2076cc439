#pragma once

#include "ui/grideditor.h"

namespace ui {
class MaskedEdit;
class MoneyEdit;
}  // namespace ui

namespace settings {

// A reference list of one text per row: classifications ("clss1") and
// performance names ("pnames").
class OneTextListScreen : public ui::GridEditor {
    Q_OBJECT
public:
    struct Kind {
        QString screen, caption, table, order, header, field, label, mask, question, helpId;
        int width = 0;          // characters, without a mask
        bool focusField = true;  // Add and Edit put the cursor into the field
    };
    static Kind classifications();
    static Kind performanceNames();

    OneTextListScreen(const ui::AppContext& ctx, const Kind& kind, QWidget* parent = nullptr);

protected:

private:
    Kind kind_;
    ui::MaskedEdit* edit_;
};

// "sales1": the sales items with their minimum amounts.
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
