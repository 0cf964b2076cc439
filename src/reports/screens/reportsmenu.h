// Screen reports "Reports": the menu that opens every report screen.
#pragma once

#include <QHash>
#include <functional>

#include "ui/screen.h"

namespace ui {
class SmButt;
}

namespace reports {

class ReportsMenu : public ui::Screen {
    Q_OBJECT
public:
    static QString caption() { return QStringLiteral("Reports"); }

    explicit ReportsMenu(const ui::AppContext& ctx, QWidget* parent = nullptr);

    ui::SmButt* button(const QString& caption) const { return buttons_.value(caption); }
    QStringList captions() const { return order_; }

protected:
    void closing() override;
    void paintEvent(QPaintEvent*) override;

private:
    void addButton(const QString& caption, std::function<void()> action);
    // The report screens that find the settings record open.
    void openWithSysinfo(const QString& screen, bool hideSelf = false);
    // The last four: every table closed first, no settings record.
    void openClosed(const QString& screen);
    void ensureSysinfo();
    void closeAllTables();
    void changePicture();

    QHash<QString, ui::SmButt*> buttons_;
    QStringList order_;
};

}  // namespace reports
