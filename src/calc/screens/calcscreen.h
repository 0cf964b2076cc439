// Screen rodcalc "Points Calculations": one go-round's results of an event made points and money.
#pragma once

#include <QList>

#include "calc/driver.h"
#include "data/tablehold.h"
#include "ui/screen.h"

class QCheckBox;
class QLineEdit;
class QStandardItemModel;
class QTableView;

namespace data {
class Record;
}

namespace ui {
class OptionGroup;
class ScreenRegistry;
class SmButt;
}  // namespace ui

namespace calc {

class CalcScreen : public ui::Screen {
    Q_OBJECT
public:
    static QString caption() { return QStringLiteral("Points Calculations"); }
    CalcScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);
    ~CalcScreen() override;

    QTableView* rodeoList() const { return rodeos_; }
    QTableView* eventList() const { return events_; }
    ui::OptionGroup* goRounds() const { return goRounds_; }
    QCheckBox* bonusBox() const { return bonus_; }
    QLineEdit* statusBox() const { return status_; }
    ui::SmButt* calculateButton() const { return calculate_; }
    ui::SmButt* cancelButton() const { return cancel_; }

    // The result of the last "Calculate $".
    const RunResult& lastRun() const { return last_; }
    // The exclusive hold on the season totals, kept while the screen is open.
    void keepSeasonHold(data::TableHold hold) { seasonHold_ = std::move(hold); }

protected:
    void activated() override;
    void closing() override;

private:
    void loadLists();
    void pickRodeo(int row);
    void runCalculation();
    void setStatus(const QString& text);

    QTableView* rodeos_ = nullptr;
    QTableView* events_ = nullptr;
    QStandardItemModel* rodeoModel_ = nullptr;
    QStandardItemModel* eventModel_ = nullptr;
    ui::OptionGroup* goRounds_ = nullptr;
    QCheckBox* bonus_ = nullptr;
    QLineEdit* status_ = nullptr;
    ui::SmButt* calculate_ = nullptr;
    ui::SmButt* cancel_ = nullptr;
    QList<data::Record>* rodeoRows_ = nullptr;
    QStringList eventNames_;
    RunResult last_;
    data::TableHold seasonHold_;
};

}  // namespace calc
