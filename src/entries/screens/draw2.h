/*
 * Declares a screen with four lists, a go option group, a manual box and work buttons, on which
 * stock is drawn for the entries of a chosen rodeo, performance and event. Row clicks and the go
 * choice each have their own private handler, and process(), save() and cancel() are the work
 * steps. The record lists, the chosen rodeo row and the event flags are the state these steps
 * share.
 */
#pragma once

#include "data/record.h"
#include "data/view.h"
#include "ui/screen.h"

#include <memory>

class QCheckBox;
class QLineEdit;
class QTableWidget;
class QTableWidgetItem;

namespace ui {
class OptionGroup;
class SmButt;
}  // namespace ui

namespace entries {

// The stock draw: an animal of the rodeo's roughstock for every entry of one
// rodeo, performance and event.
class StockDraw : public ui::Screen {
    Q_OBJECT
public:
    explicit StockDraw(const ui::AppContext& ctx, QWidget* parent = nullptr);
    ~StockDraw() override;

    QTableWidget* rodeoList() const { return rodeos_; }
    QTableWidget* performanceList() const { return perfs_; }
    QTableWidget* entryList() const { return list_; }
    QTableWidget* stockList() const { return stock_; }
    ui::OptionGroup* goOptions() const { return goes_; }
    QCheckBox* manualBox() const { return manual_; }
    QWidget* button(const QString& caption) const;

    void aboutToRun() override;

    // Values count from 0, so DrawColumn is 1 and PickColumn is 4; a name put in front shifts the
    // ones after it.
    enum Column { Contestant, DrawColumn, Roughstock, Avg, PickColumn };

protected:
    void activated() override;
    void closing() override;

private:
    void rodeoClicked(int row);
    void performanceClicked(int row);
    void goChosen(int option);
    void process();
    void save();
    void cancel();
    void exitScreen();
    void itemChanged(QTableWidgetItem* item);

    int go() const;
    void entriesQuery();
    void requery();
    void tickAll();
    void setWorkButtons(bool process, bool saveCancel);
    void setStatus();
    void showGoOptions();
    void showRows();
    void loadPerformances();
    void finishDraw(const QString& message);

    // These widget pointers have no initialisers, so the constructor must set each before an
    // accessor hands it out.
    QTableWidget* rodeos_;
    QTableWidget* perfs_;
    QTableWidget* list_;
    QTableWidget* stock_;
    ui::OptionGroup* goes_;
    QLineEdit* status_;
    QCheckBox* manual_;
    ui::SmButt* process_;
    ui::SmButt* cancel_;
    ui::SmButt* save_;
    ui::SmButt* exit_;

    // Both views belong to this screen, start out null and go with it.
    std::unique_ptr<data::View> entries_;
    std::unique_ptr<data::View> animals_;
    QList<data::Record> rodeoRows_;
    QList<data::Record> perfRows_;
    QList<data::Record> rows_;
    QList<data::Record> originals_;
    // An index into rodeoRows_; -1 means no rodeo has been chosen.
    int rodeoRow_ = -1;
    QString avgField_;
    bool teamEvent_ = false;
    bool pickEditable_ = false;
};

}  // namespace entries
