// Screen chkprint "Print Checks": numbers the unnumbered checks and prints them.
#pragma once

#include "ui/screen.h"

class QLineEdit;

namespace ui {
class SmButt;
}

namespace reports {

// The next check number, and "Print", which numbers the unnumbered checks and
// prints them on the check layout.
class CheckPrinting : public ui::Screen {
    Q_OBJECT
public:
    static QString caption() { return QStringLiteral("Print Checks"); }
    static QString layoutName() { return QStringLiteral("chkrpt-2"); }
    explicit CheckPrinting(const ui::AppContext& ctx, QWidget* parent = nullptr);

    QLineEdit* nextNumber() const { return next_; }
    ui::SmButt* button(const QString& caption) const;

protected:
    void activated() override;

private:
    void showCounter();
    void leaveNumber();
    void print();

    QLineEdit* next_ = nullptr;
    QString shown_;
};

}  // namespace reports
