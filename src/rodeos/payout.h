#pragma once

#include <array>

#include "data/outcome.h"
#include "data/record.h"

namespace rodeos {

// Field names of the payout page. level1 true: `lev<k>`, else `rlev<k>` (k 1..19).
QString bandField(bool level1, int k);
// `pay<n>_<k>` (1 <= k <= n <= 10), and its entry control (the field name + "1").
QString splitField(int n, int k);
QString splitControl(int n, int k);

// Every rule below works on the editor's copy of a `rodeo` record and returns
// the fields whose value it changed (for the redraw).

// Band rule, when a typed upper bound (lev2, lev4 ... lev18, rlev2 ... rlev18)
// is left: 0 changes nothing; band 1 sets pay1_1 to 100.00; a value below 999
// sets the next field of the same table to the value + 1.
QStringList bandRule(data::Record& rodeo, const QString& field);

// Split rule, when a typed split payN_k (k < N) is left: 0.00 changes nothing;
// otherwise payN_N = 100.00 - (payN_1 + ... + payN_(N-1)), negative as it falls.
QStringList splitRule(data::Record& rodeo, const QString& field);

// The places rule for P (1..10; anything else changes nothing): for P up to 9,
// 999 into band fields 2P..19 of the tables asked for; every split above P
// zeroed and its row disabled; rows up to P enabled. `enabled` (row N at index
// N-1) receives the enabled states when given.
QStringList placesRule(data::Record& rodeo, int places, bool openLevel1, bool openLevel2,
                       std::array<bool, 10>* enabled = nullptr);

// A new rodeo's reset before an arrow applies P: lev1 = rlev1 = 1, fields 2..19 of both 0.
QStringList resetBands(data::Record& rodeo);

// The "# of Places to Pay" spinner of one editor session with its three entry
// points, and the enabled state of the 55 split controls (by row).
class PlacesToPay {
public:
    explicit PlacesToPay(data::EditMode mode) : mode_(mode) { enabled_.fill(true); }

    int spinner() const { return spinner_; }
    bool rowEnabled(int n) const { return n >= 1 && n <= 10 && enabled_[n - 1]; }
    bool controlEnabled(const QString& control) const;  // e.g. "pay3_21"

    // Activation of the editor (first show and every return to it). The spinner
    // takes the copy's payplace; in change and delete mode the places rule runs
    // with the open bound into the level-1 table only (the copy has just been
    // read again from the stored rodeo). In add mode nothing else changes.
    QStringList activate(data::Record& copy);
    // After an arrow click moved the spinner to `places`. In add mode both band
    // tables are reset first (P > 0). Up: open bound into both tables; down: into
    // neither. A click that did not move the spinner runs nothing.
    QStringList upClick(data::Record& copy, int places);
    QStringList downClick(data::Record& copy, int places);
    // Typing changes the spinner only (values outside 1..10 are not taken).
    void typed(int places);
    // Save: the copy's payplace takes the spinner's value.
    void storeInto(data::Record& copy) const;

private:
    QStringList arrow(data::Record& copy, int places, bool up);
    data::EditMode mode_;
    int spinner_ = 0;
    std::array<bool, 10> enabled_{};
};

}  // namespace rodeos
