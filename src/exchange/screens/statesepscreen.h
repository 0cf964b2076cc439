// Screen statesep "State Separation of Contestants": a rodeo's entries split into a folder per state.
#pragma once

#include <QPoint>
#include <memory>

#include "data/tablehold.h"
#include "ui/screen.h"

class QTableView;

namespace ui {
class RecordTableModel;
class SmButt;
class TableSource;
}  // namespace ui

namespace exchange {

class StateSepScreen : public ui::Screen {
    Q_OBJECT
public:
    static QString caption() { return QStringLiteral("State Separation of Contestants"); }
    StateSepScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);
    // Defined in the source file, because destroying the unique_ptr members needs the full
    // TableSource and here it is only declared.
    ~StateSepScreen() override;

    QTableView* rodeos() const { return rodeoGrid_; }
    QTableView* states() const { return stateGrid_; }
    QTableView* folders() const { return folderGrid_; }
    ui::SmButt* button(const QString& caption) const;

    void aboutToRun() override;

protected:
    void closing() override;
    void moveEvent(QMoveEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // The number of the rodeo in the current row, or -1 if there is none.
    qint64 chosenRodeo() const;
    void beginProcess();
    void appendFiles();
    void chooseFolder(int row);
    void reloadLists();

    // The exclusive hold on both lists, from aboutToRun() until closing().
    data::TableHold lists_;
    // True only once the hold was granted and the counts were emptied. Reading the lists and
    // setting a folder depend on it.
    bool listsOpen_ = false;
    std::unique_ptr<ui::TableSource> rodeoSource_, stateSource_, folderSource_;
    ui::RecordTableModel *rodeoModel_ = nullptr, *stateModel_ = nullptr, *folderModel_ = nullptr;
    QTableView *rodeoGrid_ = nullptr, *stateGrid_ = nullptr, *folderGrid_ = nullptr;
    ui::SmButt *begin_ = nullptr, *append_ = nullptr, *exit_ = nullptr;
    // The position moveEvent() returns the window to; it means nothing until shown_ is true.
    QPoint placed_;
    bool shown_ = false;
};

}  // namespace exchange
