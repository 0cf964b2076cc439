// Screen feebreak "Entry Fee Breakdown": the fee breakdown lines of each classification.
#pragma once

#include "data/tablehold.h"
#include "ui/grideditor.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace ui {
class MoneyEdit;
}

namespace settings {

class FeeLineSource;

// "Entry Fee Breakdown" (`feebreak`): the fee breakdown lines of the
// classification chosen above the list, numbered across all classifications.
class FeeBreakdown : public ui::GridEditor {
    Q_OBJECT
public:
    static QString caption() { return QStringLiteral("Entry Fee Breakdown"); }
    static QString deleteText() { return QStringLiteral("Are you sure you want to DELETE this Fee Breakdow entry?"); }
    explicit FeeBreakdown(const ui::AppContext& ctx, QWidget* parent = nullptr);
    ~FeeBreakdown() override;

    QString classification() const;

protected:
    data::Record blankCopy() const override;
    void stateChanged(State s) override;
    void activated() override;
    void onDelete(const data::Record& current) override;
    void onDeleteEmpty() override;
    void onExit() override;
    void closing() override;

private:
    FeeLineSource& lines() const;
    void chooseClassification();
    void fillClassifications();

    QWidget* classRow_ = nullptr;
    QComboBox* classes_ = nullptr;
    QLineEdit* sdesc_ = nullptr;
    ui::MoneyEdit* amt_ = nullptr;
    ui::MoneyEdit* nsamt_ = nullptr;
    QCheckBox* uamt_ = nullptr;
    QCheckBox* onetime_ = nullptr;
    data::TableHold classesHold_;
};

}  // namespace settings
