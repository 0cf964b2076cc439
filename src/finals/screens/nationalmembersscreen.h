// Screen natdata "Export Members to National Office": writes the national members file.
#pragma once

#include "ui/screen.h"

class QLineEdit;

namespace ui {
class SmButt;
}

namespace finals {

class NationalMembersScreen : public ui::Screen {
    Q_OBJECT
public:
    static QString caption() { return QStringLiteral("Export Members to National Office"); }
    explicit NationalMembersScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);

    ui::SmButt* button(const QString& caption) const;
    QLineEdit* status() const { return status_; }

private:
    void generate();

    QLineEdit* status_ = nullptr;
    ui::SmButt* cancel_ = nullptr;
};

}  // namespace finals
