// Screen chkreg "Check Register": the check register, with prize checks, manual checks and voids.
#pragma once

#include <memory>

#include "data/record.h"
#include "data/tablehold.h"
#include "reports/checks/checks.h"
#include "ui/screen.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QStackedWidget;

namespace ui {
class DateEdit;
class MoneyEdit;
class RecordGrid;
class SmButt;
class TableSource;
}  // namespace ui

namespace reports {

// The checks in number order, prize checks from the payouts, manual checks on
// a check face, void, delete, and the doors to check printing and the register
// reports.
class CheckRegister : public ui::Screen {
    Q_OBJECT
public:
    static QString caption() { return QStringLiteral("Check Register"); }
    explicit CheckRegister(const ui::AppContext& ctx, QWidget* parent = nullptr);
    ~CheckRegister() override;

    ui::RecordGrid* grid() const { return grid_; }
    ui::SmButt* button(const QString& caption) const;
    bool inEntryMode() const;

    // The check face.
    QLineEdit* payee() const { return payee_; }
    ui::MoneyEdit* amount() const { return amount_; }
    QLineEdit* words() const { return words_; }
    QPlainTextEdit* memo() const { return memo_; }
    ui::DateEdit* date() const { return date_; }
    QLabel* number() const { return number_; }

protected:
    void activated() override;
    void closing() override;

private:
    void openOver(const QString& screen);
    void startEntry(bool add);
    void leaveAmount();
    void save();
    void cancelEntry();
    void deleteCheck();
    void voidCheck();
    void showList();
    void exit();
    QDate today() const;

    std::unique_ptr<ui::TableSource> source_;
    ui::RecordGrid* grid_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QWidget* listButtons_ = nullptr;
    QWidget* faceButtons_ = nullptr;
    QLabel* number_ = nullptr;
    QLineEdit* payee_ = nullptr;
    ui::MoneyEdit* amount_ = nullptr;
    QLineEdit* words_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    ui::DateEdit* date_ = nullptr;
    data::Record copy_;
    data::Record read_;  // the check being edited, as it was read
    data::TableHold hold_;
    NumberWords numberWords_;
};

}  // namespace reports
