// Screen rentry "Roughstock Data": the animals of every rodeo, entered for one rodeo, performance and event.
#pragma once

#include <memory>

#include "data/record.h"
#include "data/view.h"
#include "entries/stock.h"
#include "ui/recordtablemodel.h"
#include "ui/screen.h"

class QLineEdit;
class QWidget;

namespace ui {
class RecordGrid;
class SmButt;
}  // namespace ui

namespace entries {

// "Copy Stock" copies one rodeo's animals to another.
class StockEntry : public ui::Screen {
    Q_OBJECT
public:
    explicit StockEntry(const ui::AppContext& ctx, QWidget* parent = nullptr);
    ~StockEntry() override;

    ui::RecordGrid* rodeoList() const { return rodeos_; }
    ui::RecordGrid* performanceList() const { return perfs_; }
    ui::RecordGrid* stockList() const { return stock_; }
    QLineEdit* nameBox() const { return name_; }
    ui::SmButt* button(const QString& caption) const;
    bool entryMode() const { return entryMode_; }

    void aboutToRun() override;
    // What a right-click on the stock list does.
    void deleteAllOfCurrentRodeo();

protected:
    void activated() override;
    void closing() override;

private:
    void chooseRodeo();
    void choosePerformance();
    void add();
    void edit();
    void remove();
    void save();
    void cancel();
    void exitScreen();
    void copyStock();
    void setEntryMode(bool on);
    void setSaveCaption(const QString& caption);
    void placeListsOn(qint64 rodnum, const QString& perfname, const QString& event);

    std::unique_ptr<ui::TableSource> rodeoSource_;
    std::unique_ptr<data::View> perfView_;
    std::unique_ptr<ui::ViewSource> perfSource_;
    std::unique_ptr<ui::TableSource> stockSource_;
    ui::RecordGrid* rodeos_;
    ui::RecordGrid* perfs_;
    ui::RecordGrid* stock_;
    QLineEdit* name_;
    QWidget* listBar_;
    QWidget* entryBar_;
    QHash<QString, ui::SmButt*> buttons_;
    data::Record copy_;
    data::Record read_;  // the animal being changed, as it was read
    qint64 editId_ = 0;
    bool entryMode_ = false;
};

}  // namespace entries
