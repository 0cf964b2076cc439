/*
 * Turns key presses in one grid column into a growing search text and moves the grid to the row
 * the source finds for it. keyPress() decides whether a key extends, shortens or leaves the
 * search, and seek() moves the grid and updates the header. The time of the last press is kept
 * between calls to tell a continued text from a new one.
 */
#include "ui/ingrid.h"

#include <QApplication>
#include <QKeyEvent>

#include "data/clock.h"
#include "ui/interaction.h"
#include "ui/listscreen.h"

namespace ui {

InGrid::InGrid(RecordGrid& grid, int column, const data::Clock* clock, Interaction* interaction)
    : grid_(grid), column_(column), clock_(clock), interaction_(interaction)
{
}

qint64 InGrid::now() const
{
    static const data::Clock systemClock{};
    return (clock_ ? clock_ : &systemClock)->monotonicMs();
}

qint64 InGrid::pauseMs() const
{
    // With a double-click interval of 500 ms the limit is 2500: a gap of exactly 2500 ms still
    // continues the text, 2501 begins a new one.
    return kPauseMs + QApplication::doubleClickInterval();
}

bool InGrid::keyPress(const QKeyEvent& e)
{
    if (!active_) return false;
    switch (e.key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
            return false;  // a modifier alone is no key press of its own
        default:
            break;
    }
    const qint64 t = now();
    // The first key after the control is made always begins a new text.
    const bool pause = !lastPress_ || t - *lastPress_ > pauseMs();
    lastPress_ = t;
    const int held = grid_.currentRow();

    if (e.key() == Qt::Key_Backspace) {
        if (text_.isEmpty() || pause) {
            text_.clear();
            if (interaction_) interaction_->bell();
        } else {
            text_.chop(1);
            seek(held);
        }
        return true;
    }
    if (e.key() == Qt::Key_Delete) return true;

    const QString typed = e.text();
    const bool plainChar = !(e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
                           typed.size() == 1 && typed.at(0).unicode() >= 32 && typed.at(0).unicode() < 127;
    if (plainChar) {
        const QString c = typed.toUpper();
        // Typing "s" and then "m" searches for "SM"; after a long pause the "m" searches for "M"
        // alone.
        text_ = pause ? c : text_ + c;
        seek(held);
        return true;
    }
    // Any other key gives the header its caption back and then acts in the grid.
    grid_.recordModel()->restoreCaption(column_);
    return false;
}

void InGrid::seek(int heldRow)
{
    // A negative result means no match: the grid goes back to the row it held, and the header
    // still shows the text.
    const int found = grid_.source().seekPrefix(text_);
    if (found >= 0 && found != heldRow)
        grid_.goToRow(found);
    else if (found < 0 && heldRow >= 0)
        grid_.goToRow(heldRow);
    grid_.recordModel()->showHeaderText(column_, text_);
}

void InGrid::focusLeft()
{
    if (active_) grid_.recordModel()->restoreCaption(column_);
}

}  // namespace ui
