// Screen rdx "Re-Index Utility": rebuilds the index tags of the ticked tables and packs the data file.
#pragma once

#include <QHash>
#include <QList>

#include "ui/screen.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace ui {
class OptionGroup;
class SmButt;
}  // namespace ui

namespace exchange {

class RdxScreen : public ui::Screen {
    Q_OBJECT
public:
    static QString caption() { return QStringLiteral("Re-Index Utility"); }
    RdxScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);

    QCheckBox* box(int number) const { return boxes_.value(number - 1); }
    QLabel* pointer(int number) const { return pointers_.value(number - 1); }
    ui::SmButt* button(const QString& caption) const { return buttons_.value(caption); }
    ui::OptionGroup* packOption() const { return pack_; }
    QLineEdit* status() const { return status_; }
    // Every status text shown since the screen opened.
    QStringList statusSeen() const { return statusSeen_; }

protected:
    void closing() override;

private:
    void process();
    void setStatus(const QString& text);
    void showButtons(bool on);
    void closeAllTables();

    QList<QCheckBox*> boxes_;
    QList<QLabel*> pointers_;
    QHash<QString, ui::SmButt*> buttons_;
    ui::OptionGroup* pack_ = nullptr;
    QLineEdit* status_ = nullptr;
    QStringList statusSeen_;
};

}  // namespace exchange
