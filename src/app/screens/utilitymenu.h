// Screen util1 "Utilities": the utilities menu (recalculation, re-indexing, settings, files, backups and the query
// tools).
#pragma once

#include <QHash>

#include "ui/hotkeys.h"
#include "ui/screen.h"

namespace ui {
class ScreenRegistry;
class SmButt;
}  // namespace ui

namespace app {

// The utilities menu `util1`. `hotKeys` receives Alt+F1 (the query screen's
// dictionary tool) while the menu is open; without it the key stays unbound.
void registerUtilityMenu(ui::ScreenRegistry& registry, ui::HotKeys* hotKeys = nullptr);

class UtilityMenu : public ui::Screen {
    Q_OBJECT
public:
    static QString caption() { return QStringLiteral("Utilities"); }
    // The screen Alt+F1 opens while the menu is open.
    static QString dictionaryScreen() { return QStringLiteral("qdict"); }
    static QString queryScreen() { return QStringLiteral("qdesign"); }

    UtilityMenu(const ui::AppContext& ctx, ui::HotKeys* hotKeys, QWidget* parent = nullptr);
    ~UtilityMenu() override;

    // The menu's buttons by caption.
    ui::SmButt* button(const QString& caption) const { return buttons_.value(caption); }
    QStringList captions() const { return order_; }

protected:
    void closing() override;
    void paintEvent(QPaintEvent*) override;

private:
    void addButton(const QString& caption, std::function<void()> action);
    void open(const QString& screen, bool hideSelf = false);
    void closeAllTables();
    void newMembersToState();
    void releaseHotKey();

    ui::HotKeys* hotKeys_ = nullptr;
    ui::HotKeys::Handle altF1_ = 0;
    QHash<QString, ui::SmButt*> buttons_;
    QStringList order_;
    QString pressed_;  // the caption of the button pressed last
};

}  // namespace app
