#pragma once

#include <memory>

#include "rodeos/screens/rodeopage.h"

class QCheckBox;
class QLineEdit;
class QToolButton;

namespace ui {
class DateEdit;
class FormBinder;
class ListSource;
class MaskedEdit;
class MoneyEdit;
class RecordGrid;
class SmPicBtn;
}  // namespace ui

namespace rodeos {

// "General Rodeo Information": the rodeo's name, place, date, go-rounds with
// their percentages, points and entry rules, the statistics grid with its
// totals and "Re-calculate Stats ". Every field writes into the screen copy as
// it is typed.
class GeneralPage : public RodeoPage {
    Q_OBJECT
public:
    static QString statsCaption() { return QStringLiteral("Re-calculate Stats "); }

    GeneralPage(const ui::AppContext& ctx, RodeoEditorState& state, QWidget* parent = nullptr);
    ~GeneralPage() override;

    QString helpId() const override { return QStringLiteral("rodeo3-1"); }
    void activated() override;
    void showCopy() override;

    void setStatsRows(const QList<data::Record>& rows);
    ui::RecordGrid* statsGrid() const { return statsGrid_; }

signals:
    void helpRequested();  // the help picture: the points help
    void datesApplied();   // leaving "Date:" rewrote the performances' dates

private:
    struct GoRound {
        QString flag;
        QStringList fields;  // "% of Payout:", "% of Event Points:", "% of AA Points"
    };
    void showGoRounds();
    void dateLeft();
    void recalculate();

    QList<GoRound> goRounds_;
    ui::FormBinder* binder_ = nullptr;
    ui::MaskedEdit* name_ = nullptr;
    ui::MaskedEdit* city_ = nullptr;
    ui::DateEdit* date_ = nullptr;
    std::unique_ptr<ui::ListSource> stats_;
    ui::RecordGrid* statsGrid_ = nullptr;
    ui::SmPicBtn* recalc_ = nullptr;
    QToolButton* help_ = nullptr;
};

}  // namespace rodeos
