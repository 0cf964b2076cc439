#pragma once

#include <QWidget>

#include "data/outcome.h"
#include "data/record.h"
#include "ui/appcontext.h"

namespace data {
class View;
}

namespace rodeos {

// What the rodeo editor shares with its pages: the screen copy of the rodeo
// record, the edit mode and the buffered views the editor opened.
struct RodeoEditorState {
    data::Record copy;  // screen copy of the `rodeo` row
    data::EditMode mode = data::EditMode::Change;
    bool isAdd() const { return mode == data::EditMode::Add; }
    data::View* rstatview = nullptr;
    data::View* ritemview = nullptr;  // stays null: the "Financials" page keeps the items (rodeos::FinancialItems)
    data::View* perfview1 = nullptr;
    data::View* rodfeeview = nullptr;
};

// One page of the rodeo editor. The editor calls these at fixed moments.
class RodeoPage : public QWidget {
    Q_OBJECT
public:
    RodeoPage(const ui::AppContext& ctx, RodeoEditorState& state, QWidget* parent = nullptr)
        : QWidget(parent), ctx_(ctx), st_(state)
    {
    }
    // Help id stored when the page becomes active; empty = keep the one there.
    virtual QString helpId() const = 0;
    // The editor became active (open, or a child screen closed) after it
    // reloaded or kept the screen copy; the page shows the copy's values.
    virtual void activated() = 0;
    // The page came to the front.
    virtual void shown() {}
    // Before "Save" writes the screen copy: put pending edits into the copy
    // (the payout page: `payplace` from the places spinner).
    virtual void flush() {}
    // Whether the editor's form buttons show while this page is in front.
    virtual bool showsFormButtons() const { return true; }
    // True: bringing the page to the front leaves the form buttons as they are
    // (showsFormButtons() is then not asked).
    virtual bool keepsFormButtons() const { return false; }
    // True: the page has a "Delete" of its own, and the editor's "Delete" is
    // hidden while the page is in front.
    virtual bool hasOwnDelete() const { return false; }
    // Another page changed the screen copy (copyChanged()); show its values
    // again without the activation rules.
    virtual void showCopy() {}

signals:
    // The page changed the screen copy (e.g. another page shows the same field).
    void copyChanged();

protected:
    ui::AppContext ctx_;
    RodeoEditorState& st_;
};

}  // namespace rodeos
