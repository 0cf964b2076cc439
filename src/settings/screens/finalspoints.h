// Screen fpoints "Finals Points": the six finals maximum points and their total.
#pragma once

#include <QHash>

#include "data/fixed.h"
#include "ui/screen.h"

class QLineEdit;

namespace ui {
class MoneyEdit;
}

namespace settings {

// "Finals Points" (`fpoints`): the six finals maximum points of the settings
// record, each written when it is left, and their sum "Max Total Points",
// written and shown again each time one of them is left.
class FinalsPoints : public ui::Screen {
    Q_OBJECT
public:
    static QString caption() { return QStringLiteral("Finals Points"); }
    explicit FinalsPoints(const ui::AppContext& ctx, QWidget* parent = nullptr);

private:
    void leave(const QString& field);

    QHash<QString, ui::MoneyEdit*> edits_;
    QHash<QString, data::Fixed> shown_;
    QLineEdit* total_ = nullptr;
};

}  // namespace settings
