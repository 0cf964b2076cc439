#pragma once

#include <memory>

#include "rodeos/items.h"
#include "rodeos/screens/rodeopage.h"

class QVBoxLayout;

namespace ui {
class DateEdit;
class ListSource;
class MaskedEdit;
class MoneyEdit;
class OptionGroup;
class RecordGrid;
class SmButt;
class SmPicBtn;
}  // namespace ui

namespace rodeos {

// "Financials": the rodeo's income and expense items with their totals. The
// entry controls write straight into the item in hand; the page's "Save" and
// "Delete" store at once. While a rodeo is being added the items belong to
// that add alone until the editor's "Save" stores them under the new number.
class FinancialsPage : public RodeoPage {
    Q_OBJECT
public:
    FinancialsPage(const ui::AppContext& ctx, RodeoEditorState& state, QWidget* parent = nullptr);
    ~FinancialsPage() override;

    QString helpId() const override { return QStringLiteral("rodeo3-3"); }
    bool showsFormButtons() const override { return false; }
    bool hasOwnDelete() const override { return true; }
    void activated() override {}
    void shown() override;

    bool open();  // reads the items (the editor's opening)
    QList<data::Record> itemsOfThisAdd() const { return items_.itemsOfThisAdd(); }
    const FinancialItems& items() const { return items_; }
    ui::RecordGrid* grid() const { return grid_; }
    bool inEntry() const { return row_ >= 0; }

private:
    void add();
    void edit();
    void remove();
    void save();
    void cancel();
    void enterItem(int row);
    void showList(int highlight = 0);
    void showTotals();
    void failed();

    FinancialItems items_;
    QVBoxLayout* layout_ = nullptr;
    std::unique_ptr<ui::ListSource> rows_;
    ui::RecordGrid* grid_ = nullptr;
    QWidget* listButtons_ = nullptr;
    QWidget* entryPanel_ = nullptr;
    ui::OptionGroup* choice_ = nullptr;
    ui::DateEdit* date_ = nullptr;
    ui::MaskedEdit* desc_ = nullptr;
    ui::MoneyEdit* amt_ = nullptr;
    ui::MoneyEdit* income_ = nullptr;
    ui::MoneyEdit* expense_ = nullptr;
    ui::MoneyEdit* net_ = nullptr;
    int row_ = -1;  // the item in hand
};

}  // namespace rodeos
