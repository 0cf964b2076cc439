/*
 * Declares the screen on which the running order of an event is drawn. Clicks arrive in the
 * private handlers, which change rows_ or read it again and then have showRows() redraw the list.
 * The widgets are children of the screen and deleted by Qt, while view_ is owned here.
 */
#pragma once

#include "data/names.h"
#include "data/record.h"
#include "data/view.h"
#include "ui/screen.h"

#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace ui {
class OptionGroup;
class SmButt;
}  // namespace ui

namespace entries {

// The event draw: the order of go of one rodeo, performance, event and go-round.
class EventDraw : public ui::Screen {
    Q_OBJECT
public:
    explicit EventDraw(const ui::AppContext& ctx, QWidget* parent = nullptr);
    ~EventDraw() override;

    QTableWidget* rodeoList() const { return rodeos_; }
    QTableWidget* performanceList() const { return perfs_; }
    QTableWidget* drawList() const { return list_; }
    ui::OptionGroup* goOptions() const { return goes_; }
    QCheckBox* manualBox() const { return manual_; }
    QWidget* button(const QString& caption) const;
    // The rows as the list holds them now, drawn numbers included.
    const QList<data::Record>& rows() const { return rows_; }

    void aboutToRun() override;

    // Columns of the draw list.
    enum Column { Contestant, DrawColumn, Avg, PickColumn, RandomColumn };

protected:
    void activated() override;
    void closing() override;

private:
    void rodeoClicked(int row, int column);
    void performanceClicked(int row);
    void goChosen(int option);
    void process();
    void reverse();
    void save();
    void cancel();
    void exitScreen();
    void manualClicked();
    void itemChanged(QTableWidgetItem* item);

    bool ready() const;
    int go() const;
    QString field() const;
    void requery();
    void tickAll();
    void showWorkButtons(bool on);
    void setStatus(bool shortGo = false);
    void showGoOptions();
    void showRows();
    void setManual(bool on);
    void loadRodeos();
    void loadPerformances();
    void failed(const QString& what);

    QTableWidget* rodeos_;
    QTableWidget* perfs_;
    QTableWidget* list_;
    ui::OptionGroup* goes_;
    QLineEdit* status_;
    QCheckBox* manual_;
    ui::SmButt* process_;
    ui::SmButt* save_;
    ui::SmButt* cancel_;
    ui::SmButt* exit_;
    QPushButton* reverse_;

    std::unique_ptr<data::View> view_;
    // Index n matches row n of the rodeo list; perfRows_ does the same for the performances.
    QList<data::Record> rodeoRows_;
    QList<data::Record> perfRows_;
    QList<data::Record> rows_;
    // rows_ as last read and in the same order; cancel() copies it back.
    QList<data::Record> originals_;
    // Row of the clicked rodeo, -1 before the first click.
    int rodeoRow_ = -1;
    // Field behind the Avg. column, set to tymeavg or scoreavg by a performance click.
    QString avgField_ = fields::scores::scoreavg;
    // Passed to saveDrawField(); also turns on the teammate messages.
    bool teamEvent_ = false;
    // Set when the short go is chosen; until then the Pick boxes cannot be clicked.
    bool pickEditable_ = false;
    bool typed_ = false;  // a number was typed by hand since the rows were read
};

}  // namespace entries
