#pragma once

#include <memory>

#include "data/appvars.h"
#include "rodeos/screens/rodeopage.h"

class QComboBox;

namespace ui {
class MaskedEdit;
class MoneyEdit;
class RecordGrid;
class SmButt;
class ViewSource;
}  // namespace ui

namespace rodeos {

// "Performances": the rodeo's performances over `perfview1`. Add and Edit work
// on a copy of the performance; Save and Delete commit at once.
class PerformancesPage : public RodeoPage {
    Q_OBJECT
public:
    PerformancesPage(const ui::AppContext& ctx, RodeoEditorState& state, QWidget* parent = nullptr);
    ~PerformancesPage() override;

    QString helpId() const override { return {}; }
    bool keepsFormButtons() const override { return true; }
    bool hasOwnDelete() const override { return true; }
    void activated() override {}
    void shown() override;

    // The view was read again elsewhere (the rodeo's date was applied).
    void refreshList();
    bool inEntry() const { return entry_; }
    ui::RecordGrid* grid() const { return grid_; }

private:
    void add();
    void edit();
    void remove();
    void save();
    void cancel();
    void setEntry(bool on);
    void loadLists();
    void showCopyFields();
    QString modeVariable() const { return vars::add_upd1; }

    std::unique_ptr<ui::ViewSource> source_;
    ui::RecordGrid* grid_ = nullptr;
    QWidget* listButtons_ = nullptr;
    QWidget* entryPanel_ = nullptr;
    QComboBox* perfname_ = nullptr;
    QComboBox* event_ = nullptr;
    ui::MaskedEdit* tstart_ = nullptr;
    ui::MaskedEdit* perfdur_ = nullptr;
    ui::MoneyEdit* ridmax_ = nullptr;
    ui::MoneyEdit* ridcurr_ = nullptr;
    QList<data::Record> events_;
    data::Record copy_;
    int row_ = -1;  // the performance being changed; -1 while adding
    bool entry_ = false;
};

}  // namespace rodeos
