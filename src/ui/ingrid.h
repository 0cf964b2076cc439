#pragma once

#include <QString>
#include <optional>

class QKeyEvent;

namespace data {
class Clock;
}

namespace ui {

class Interaction;
class RecordGrid;

// The type-ahead search of one grid column. Characters typed while the column
// is current gather, upper-cased, into a search text; the grid moves to the
// first row of its source's present order whose key begins with it, and the
// column header shows the text. A pause longer than kPauseMs plus the
// double-click interval begins a new text.
class InGrid {
public:
    static constexpr qint64 kPauseMs = 2000;

    InGrid(RecordGrid& grid, int column, const data::Clock* clock, Interaction* interaction);

    // Handles one key press; true when the key was taken (its normal effect suppressed).
    bool keyPress(const QKeyEvent& e);
    // The column lost the focus: the header shows its caption again.
    void focusLeft();

    int column() const { return column_; }
    QString searchText() const { return text_; }
    bool isActive() const { return active_; }
    void setActive(bool on) { active_ = on; }  // off: keys have their normal effect
    qint64 pauseMs() const;

private:
    qint64 now() const;
    void seek(int heldRow);

    RecordGrid& grid_;
    int column_;
    const data::Clock* clock_;
    Interaction* interaction_;
    bool active_ = true;
    QString text_;
    std::optional<qint64> lastPress_;
};

}  // namespace ui
