// Screen copyfile "Copy Files for Backup": the backup archives, the single-rodeo scores file and copies of an archive.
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

class CopyFileScreen : public ui::Screen {
    Q_OBJECT
public:
    static QString caption() { return QStringLiteral("Copy Files for Backup"); }
    CopyFileScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);

    ui::OptionGroup* options() const { return options_; }
    ui::SmButt* button(const QString& caption) const { return buttons_.value(caption); }

protected:
    void closing() override;

private:
    void zipData();
    void toFloppy();
    void toHardDrive();
    void closeAllTables();
    // The file chosen in zips, or empty (a message already shown when zips is missing).
    QString chooseArchive(bool* cancelled);

    ui::OptionGroup* options_ = nullptr;
    QHash<QString, ui::SmButt*> buttons_;
};

}  // namespace exchange
