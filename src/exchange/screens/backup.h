#pragma once

#include "data/tablehold.h"
#include "ui/screen.h"

#include <QHash>

class QTableView;

namespace ui {
class OptionGroup;
class RecordTableModel;
class SmButt;
class TableSource;
}  // namespace ui

namespace exchange {

// "Copy Files for Backup" (`copyfile`): the backup archives, the single-rodeo
// scores file, and the copy of an archive to a floppy or another place.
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

// "Rodeo Selection" (`pickrodeo`): the rodeo whose entries go into the
// single-rodeo scores file, stored in `xrodnum`.
class PickRodeoScreen : public ui::Screen {
    Q_OBJECT
public:
    static QString caption() { return QStringLiteral("Rodeo Selection"); }
    PickRodeoScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);
    ~PickRodeoScreen() override;

    QTableView* grid() const { return grid_; }
    ui::SmButt* selectButton() const { return select_; }

protected:
    void closing() override;

private:
    void choose();

    std::unique_ptr<ui::TableSource> source_;
    ui::RecordTableModel* model_ = nullptr;
    QTableView* grid_ = nullptr;
    ui::SmButt* select_ = nullptr;
    data::TableHold rodeo_;
};

// "Restore Files From Backup" (`restfile`): restores a backup archive or
// imports a rodeo data file.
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
