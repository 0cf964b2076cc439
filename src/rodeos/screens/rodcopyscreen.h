// Screen rodcopy "Rodeo Copy Routine": a new rodeo copied from the one in hand.
#pragma once

#include "ui/screen.h"

class QLineEdit;

namespace ui {
class MaskedEdit;
class SmButt;
}  // namespace ui

namespace rodeos {

// "Rodeo Copy Routine" (`rodcopy`): a new rodeo from the one in `xrodeo`
// (name in `xrname`) under a new number and the name typed here.
class RodCopyScreen : public ui::Screen {
    Q_OBJECT
public:
    static QString caption() { return QStringLiteral("Rodeo Copy Routine"); }

    RodCopyScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);

    qint64 copiedRodnum() const { return copied_; }

protected:
    void activated() override;

private:
    void copy();
    void showStatus(const QString& text);

    QLineEdit* source_ = nullptr;
    ui::MaskedEdit* newName_ = nullptr;
    QLineEdit* status_ = nullptr;
    ui::SmButt* copyButton_ = nullptr;
    ui::SmButt* cancelButton_ = nullptr;
    qint64 copied_ = 0;
};

}  // namespace rodeos
