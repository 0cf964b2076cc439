// Screen rodeo4 "Rodeo Entry Screen": the rodeo editor with its four pages.
#pragma once

#include <map>
#include <memory>

#include "data/outcome.h"
#include "data/tablehold.h"
#include "rodeos/screens/rodeopage.h"
#include "ui/screen.h"

class QTabWidget;

namespace data {
class View;
}

namespace ui {
class SmButt;
}

namespace rodeos {

class FinancialsPage;
class GeneralPage;
class PerformancesPage;

// The rodeo editor `rodeo4`: four pages over one screen copy of the rodeo and
// the form buttons "Save", "Delete", "Fees/Payout" and "Cancel". The mode comes
// from `add_upd`; in change and delete mode the copy is read again from the
// stored rodeo at every activation.
class RodeoEditor : public ui::Screen {
    Q_OBJECT
public:
    static QString caption() { return QStringLiteral("Rodeo Entry Screen"); }
    static QStringList pageCaptions();

    RodeoEditor(const ui::AppContext& ctx, QWidget* parent);
    ~RodeoEditor() override;

    void aboutToRun() override;

    data::EditMode mode() const { return mode_; }
    const RodeoEditorState& editorState() const { return st_; }
    QTabWidget* pages() const { return tabs_; }
    RodeoPage* page(int i) const { return pages_.value(i); }
    GeneralPage* generalPage() const { return general_; }
    FinancialsPage* financialsPage() const { return financials_; }
    PerformancesPage* performancesPage() const { return performances_; }
    QWidget* formButtons() const { return formButtons_; }

protected:
    void activated() override;
    void closing() override;

private:
    bool holdTables(QString* refusal = nullptr);
    void releaseTables();
    void pageChanged(int index);
    void copyChangedBy(RodeoPage* page);
    void save();
    void remove();
    void feesPayout();
    void cancel();
    void tellFailure(const QString& message);

    data::EditMode mode_;
    RodeoEditorState st_;
    std::unique_ptr<data::View> rstatview_;
    std::unique_ptr<data::View> perfview1_;
    std::unique_ptr<data::View> rodfeeview_;
    QTabWidget* tabs_ = nullptr;
    QList<RodeoPage*> pages_;
    GeneralPage* general_ = nullptr;
    FinancialsPage* financials_ = nullptr;
    PerformancesPage* performances_ = nullptr;
    QWidget* formButtons_ = nullptr;
    std::map<QString, data::TableHold> held_;
    bool refused_ = false;
};

}  // namespace rodeos
