// Screen sttitle "Positions": the positions a non-member can hold.
#pragma once

#include "ui/grideditor.h"

namespace ui {
class MaskedEdit;
}

namespace settings {

// PRESIDENT, SECRETARY and NATIONAL DIRECTOR positions are kept: a position is
// protected when its text, without outer blanks, begins with one of them.
bool isProtectedPosition(const QString& position);

// "sttitle": the positions a non-member can hold (free table `titles`).
class PositionsScreen : public ui::GridEditor {
    Q_OBJECT
public:
    explicit PositionsScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);

    static const QString kRefusal;  // shown when a protected position is to be deleted

protected:
    bool mayDelete(const data::Record& row) override;

private:
    ui::MaskedEdit* title_;
};

}  // namespace settings
