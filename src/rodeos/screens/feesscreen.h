// Screen fees "Entry Fees": the entry fee rows of the rodeo in hand.
#pragma once

#include <QHash>
#include <memory>
#include <vector>

#include "data/fixed.h"
#include "data/tablehold.h"
#include "ui/screen.h"

namespace data {
class View;
}

namespace ui {
class MoneyEdit;
class RecordGrid;
class SmButt;
class TableSource;
class ViewSource;
}  // namespace ui

namespace rodeos {

// "Entry Fees" (`fees`): the fee rows of the rodeo in `xrodnum` over
// `rodfeeview`. The entry fields show and change the row the fee list stands
// on (the row being added while "Add" is on); changes wait in the view until
// "Save", "Delete" or "Exit" commits them.
//
// The association percentage is the stored rodeo's. A rodeo still being added
// has no stored record: then the editor's unsaved value is used when the
// editor left it in the AppState variable `xassocfee` (a data::Fixed, or its
// text such as "7.5"), else 0.0.
class FeesScreen : public ui::Screen {
    Q_OBJECT
public:
    static QString caption() { return QStringLiteral("Entry Fees"); }
    static QString deleteQuestion() { return QStringLiteral("Are you sure you want to DELETE this Entry Fee?"); }

    FeesScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);
    ~FeesScreen() override;

    void aboutToRun() override;

    ui::RecordGrid* feeList() const { return feeGrid_; }
    ui::RecordGrid* eventList() const { return eventGrid_; }
    ui::SmButt* button(const QString& caption) const { return buttons_.value(caption); }
    ui::MoneyEdit* field(const QString& name) const { return fields_.value(name); }
    data::View& view() const { return *view_; }
    data::Fixed assocFee() const { return assocfee_; }
    // The view row the entry fields are bound to; -1 for none.
    int boundRow() const;

protected:
    void activated() override;
    void closing() override;

private:
    enum class Mode { Rest, Adding, Changing };

    void add();
    void edit();
    void save();
    void cancel();
    void remove();
    void exit();

    void enterRow(Mode mode);
    void backToList(qint64 landOnId);
    void showRow();
    void amountLeft(const QString& field);
    void writeField(const QString& field);
    void eventMoved();
    void readAssocFee();
    void setMode(Mode m);
    bool commitPending();
    QList<qint64> ids() const;

    std::unique_ptr<data::View> view_;
    std::unique_ptr<ui::ViewSource> feeSource_;
    std::unique_ptr<ui::TableSource> eventSource_;
    ui::RecordGrid* feeGrid_ = nullptr;
    ui::RecordGrid* eventGrid_ = nullptr;
    QHash<QString, ui::MoneyEdit*> fields_;
    ui::MoneyEdit* assocShown_ = nullptr;
    QHash<QString, ui::SmButt*> buttons_;
    data::Fixed assocfee_{0, 1};
    Mode mode_ = Mode::Rest;
    int row_ = -1;                // the row being added or changed
    bool placingEvents_ = false;  // the program moves the event list: no write
    std::vector<data::TableHold> held_;
};

}  // namespace rodeos
