// Screen clss1 "Classifications", pnames "Performances": a reference list of one text per row.
#pragma once

#include "ui/grideditor.h"

namespace ui {
class MaskedEdit;
}  // namespace ui

namespace settings {

// A reference list of one text per row: classifications ("clss1") and
// performance names ("pnames").
class OneTextListScreen : public ui::GridEditor {
    Q_OBJECT
public:
    struct Kind {
        QString screen, caption, table, order, header, field, label, mask, question, helpId;
        int width = 0;           // characters, without a mask
        bool focusField = true;  // Add and Edit put the cursor into the field
    };
    static Kind classifications();
    static Kind performanceNames();

    OneTextListScreen(const ui::AppContext& ctx, const Kind& kind, QWidget* parent = nullptr);

private:
    Kind kind_;
    ui::MaskedEdit* edit_;
};

}  // namespace settings
