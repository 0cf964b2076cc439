// Screen file2mag1 and file2mag "Generate File For Magazine": a rodeo's magazine file, new or older layout.
#pragma once

#include <memory>
#include <vector>

#include "data/tablehold.h"
#include "ui/screen.h"

class QLineEdit;
class QTableView;

namespace ui {
class RecordTableModel;
class SmButt;
class TableSource;
}  // namespace ui

namespace exchange {

class MagazineScreen : public ui::Screen {
    Q_OBJECT
public:
    static QString caption() { return QStringLiteral("Generate File For Magazine"); }
    MagazineScreen(const ui::AppContext& ctx, bool older, QWidget* parent = nullptr);
    ~MagazineScreen() override;

    QTableView* rodeos() const { return grid_; }
    ui::SmButt* button(const QString& caption) const;
    QLineEdit* status() const { return status_; }

protected:
    void closing() override;

private:
    void pick(int row);
    void generate();
    void closeAllTables();

    bool older_;
    bool picked_ = false;
    std::unique_ptr<ui::TableSource> source_;
    ui::RecordTableModel* model_ = nullptr;
    QTableView* grid_ = nullptr;
    QLineEdit* status_ = nullptr;
    ui::SmButt* generate_ = nullptr;
    ui::SmButt* exit_ = nullptr;
    std::vector<data::TableHold> held_;  // the tables it reads, shared
};

}  // namespace exchange
