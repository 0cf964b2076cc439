// Screen draw2 "Stock Draw": an animal of the rodeo's roughstock for every entry of one performance and event.
#pragma once

#include <memory>

#include "data/view.h"
#include "entries/screens/drawframe.h"

namespace entries {

// The base DrawFrame calls into this class through the overrides, and list_ comes from there,
// while stock_ belongs to this class.
class StockDraw : public DrawFrame {
    Q_OBJECT
public:
    explicit StockDraw(const ui::AppContext& ctx, QWidget* parent = nullptr);
    ~StockDraw() override;

    QTableWidget* entryList() const { return list_; }
    QTableWidget* stockList() const { return stock_; }

    // DrawColumn takes its value from kDrawColumn and the names after it count on from there: were
    // kDrawColumn 1, Roughstock would be 2, Avg 3 and PickColumn 4. A name put in between moves
    // the ones behind it.
    enum Column { Contestant, DrawColumn = kDrawColumn, Roughstock, Avg, PickColumn };

private:
    void rodeoClicked(int row, int column) override;
    void performanceClicked(int row) override;
    void goChosen(int option) override;
    void save() override;
    void cancel() override;
    void requery() override;
    void showRows() override;
    QStringList rodeoCells(const data::Record& rodeo) const override;

    void process();
    void itemChanged(QTableWidgetItem* item);

    void entriesQuery();
    void finishDraw(const QString& message);

    QTableWidget* stock_;
    std::unique_ptr<data::View> entries_;
    std::unique_ptr<data::View> animals_;
};

}  // namespace entries
