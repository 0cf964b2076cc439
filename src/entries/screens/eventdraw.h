// Screen draw1 "Event Draw": the order of go of one rodeo, performance, event and go-round.
#pragma once

#include <memory>

#include "data/names.h"
#include "data/view.h"
#include "entries/screens/drawframe.h"

namespace entries {

class EventDraw : public DrawFrame {
    Q_OBJECT
public:
    explicit EventDraw(const ui::AppContext& ctx, QWidget* parent = nullptr);
    ~EventDraw() override;

    QTableWidget* drawList() const { return list_; }
    // The rows as the list holds them now, drawn numbers included.
    const QList<data::Record>& rows() const { return rows_; }

    // Columns of the draw list.
    enum Column { Contestant, DrawColumn = kDrawColumn, Avg, PickColumn, RandomColumn };

private:
    void rodeoClicked(int row, int column) override;
    void performanceClicked(int row) override;
    void goChosen(int option) override;
    void save() override;
    void cancel() override;
    void requery() override;
    void showRows() override;
    void clearRun() override;
    QStringList rodeoCells(const data::Record& rodeo) const override;

    void process();
    void reverse();
    void manualClicked();
    void itemChanged(QTableWidgetItem* item);

    bool ready() const;
    QString field() const;
    void showWorkButtons(bool on);
    void setManual(bool on);
    // Once rodeo, performance, event and go are chosen: the rows, the work buttons and Reverse Order.
    void openWhenReady();

    std::unique_ptr<data::View> view_;
    QPushButton* reverse_;
    bool typed_ = false;  // a number was typed by hand since the rows were read
};

}  // namespace entries
