// Screen restfile "Restore Files From Backup": restores a backup archive or imports a rodeo data file.
#pragma once

#include <QHash>

#include "data/tablehold.h"
#include "ui/screen.h"

class QTableView;

namespace ui {
class OptionGroup;
class RecordTableModel;
class SmButt;
class TableSource;
}  // namespace ui

namespace exchange {

class RestFileScreen : public ui::Screen {
    Q_OBJECT
public:
    static QString caption() { return QStringLiteral("Restore Files From Backup"); }
    RestFileScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);

    ui::OptionGroup* options() const { return options_; }
    ui::SmButt* button(const QString& caption) const { return buttons_.value(caption); }

protected:
    void closing() override;

private:
    void chooseFile();
    void unzip();
    void closeAllTables();

    ui::OptionGroup* options_ = nullptr;
    QHash<QString, ui::SmButt*> buttons_;
};

}  // namespace exchange
