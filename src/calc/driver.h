#pragma once

#include <QString>
#include <vector>

#include "calc/rows.h"
#include "data/outcome.h"

namespace calc {

// One press of "Calculate $": the picked rodeo, the chosen event (its name in
// the events list), the chosen go-round (-1 none, else a Go) and the bonus box.
struct Press {
    std::int64_t rodnum = 0;
    QString event;
    int go = -1;
    bool bonus = false;
};

// What a run tells the user, in order, after it has been stored.
struct Notice {
    enum Kind {
        Status,   // the status line
        Timed,    // a timed message for `seconds`
        NoWait,   // a message shown without waiting
        UntilKey  // a message that stays until a key
    };
    Kind kind = Status;
    QString text;
    double seconds = 0;
    bool bell = false;
    friend bool operator==(const Notice&, const Notice&) = default;
};

struct RunResult {
    data::Outcome outcome;  // failed: what failed; the run is then not to be stored
    std::vector<Notice> notices;
    bool averageReAdded = false;  // an average press re-added every entry's averages
    bool ok() const { return outcome.ok(); }
};

// Runs the presses over the loaded rows, in order, then the bookkeeping once:
// the statistics of every rodeo pressed, the season totals and the standings
// of the last press's event. Changes the rows in place.
RunResult run(Season& season, const std::vector<Press>& presses);

}  // namespace calc
