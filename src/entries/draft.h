#pragma once

#include <QList>
#include <QMetaType>
#include <QSet>
#include <memory>
#include <optional>

#include "entries/entry.h"

namespace data {
class AppState;
class Database;
}  // namespace data

namespace entries {

// What the scores entry screen holds while an entry is made or changed: the
// entry copy, the fee lines held for it and the partner picked for it. The
// screen's dialogs change it; only the save writes tables.
struct Draft {
    Entry copy;
    // A changed entry as the screen read it: the save writes only what the
    // screen changed against it. Without one the copy counts as read.
    std::optional<data::Record> read;
    // feescore lines held for the entry, in their order. A stored line keeps its
    // id; a line built from the breakdown carries a negative id of its own until
    // it is stored, one added by hand 0.
    QList<data::Record> lines;
    QList<data::Record> readLines;  // the stored lines as they were read (a changed entry)
    QSet<qint64> oneTimeLines;      // the built lines that came from a one-time breakdown line
    std::optional<Entry> partner;   // the partner's entry as it was read at the pick
    qint64 addedMember = 0;         // the member the quick add just stored
    qint64 notesOf = 0;             // the member whose notes are shown

    bool holdsLines() const { return !lines.isEmpty(); }
    data::Fixed linesTotal() const;  // the sum of the held lines' amounts, 2 decimals

    // Reads the stored lines of entry `scnum` as the held lines.
    bool loadLines(data::Database& db, qint64 scnum);
    // The row the save compares the copy with: `read`, else the copy itself.
    const data::Record& asRead() const { return read ? *read : copy.record(); }
    // Blank copy, no lines, no partner.
    void blank();
    // Between two ticked rows of one save: the payment of the last row, its
    // numbers and its partner go; member data, results and marks stay.
    void nextRow();
};

using DraftPtr = std::shared_ptr<Draft>;

// The draft travels as one AppState value, "scorecopy".
DraftPtr draftIn(const data::AppState& state);
void holdDraft(data::AppState& state, DraftPtr draft);
// The draft held in AppState; a blank one is held first when there is none.
DraftPtr heldDraft(data::AppState& state);

}  // namespace entries

Q_DECLARE_METATYPE(entries::DraftPtr)
