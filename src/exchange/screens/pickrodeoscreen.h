// Screen pickrodeo "Rodeo Selection": the rodeo whose entries go into the single-rodeo scores file, kept in xrodnum.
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

}  // namespace exchange
