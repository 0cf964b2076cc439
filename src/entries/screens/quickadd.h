// Screen qrider "Quick Add Screen": a member added with a handful of fields.
#pragma once

#include "entries/draft.h"
#include "ui/screen.h"

class QCheckBox;
class QComboBox;

namespace ui {
class MaskedEdit;
class OptionGroup;
}  // namespace ui

namespace entries {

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

}  // namespace entries
