// Screen scores1 "Scores": every entry, with the quick entry of times and scores in order of go.
#pragma once

#include "entries/entryrows.h"
#include "ui/listscreen.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace entries {

// Also the rodeo filter and the paid marking.
class EntriesList : public ui::ListScreen {
    Q_OBJECT
public:
    EntriesList(const ui::AppContext& ctx, QWidget* parent = nullptr);

    EntryRows& rows() const { return *rows_; }
    QCheckBox* quickEntry() const { return quick_; }
    QComboBox* quickRodeo() const { return quickRodeo_; }
    QComboBox* goList() const { return go_; }
    QComboBox* eventList() const { return event_; }
    QCheckBox* filterBox() const { return filter_; }
    QComboBox* filterRodeo() const { return filterRodeo_; }

    static constexpr int kContestant = 0, kDraw = 3, kScore = 5, kTime = 6;

protected:
    void onAdd() override;
    void onEdit(const data::Record& current) override;
    void onDelete(const data::Record& current) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void handOver(const QString& mode, const data::Record* current);
    void applyColumns();
    void closeResults();
    void fillRodeos(QComboBox* box);
    void quickToggled(bool on);
    void rodeoChosen(int index);
    void goChosen(int index);
    void eventChosen(int index);
    void readPerformances();
    bool seek(const QString& goForOrder, bool setColumns);
    void filterToggled(bool on);
    void filterChosen(int index);
    void markPaid(int row);

    EntryRows* rows_;
    QList<ui::ColumnSpec> cols_;
    QCheckBox* quick_ = nullptr;
    QComboBox* quickRodeo_ = nullptr;
    QComboBox* go_ = nullptr;
    QComboBox* event_ = nullptr;
    QCheckBox* filter_ = nullptr;
    QComboBox* filterRodeo_ = nullptr;
    QLabel* rodeoCaption_ = nullptr;
    QLabel* goCaption_ = nullptr;
    QLabel* eventCaption_ = nullptr;
    QList<data::Record> perfRows_;
    bool eventChosen_ = false;
    int openColumn_ = -1;  // the result column open for typing
    int typedRow_ = -1;    // the row whose result cell was just typed
    bool writeFailed_ = false;
};

}  // namespace entries
