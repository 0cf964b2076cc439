#pragma once

// Internal to the calculation: the state of one run and its steps.

#include <QHash>
#include <stdexcept>

#include "calc/driver.h"
#include "calc/walk.h"

namespace calc {

// A value that does not fit its field, or another fault that stops the run.
struct RunError : std::runtime_error {
    explicit RunError(const QString& what) : std::runtime_error(what.toStdString()) {}
};

enum class Kind { Timed, Scored, Other };
Kind kindOf(const Event& e);

// The largest stored integer a Number field of `table` holds.
std::int64_t fieldMax(const char* table, const QString& field);

class Engine {
public:
    explicit Engine(Season& s);

    void press(const Press& p);
    void bookkeeping(const std::vector<Press>& presses);
    RunResult& result() { return result_; }

    // Steps, one per go-round.
    void eventPoints(const Rodeo& r, const Event& e, int go, const Frac& pct);
    void allAround(const Rodeo& r, const Event& e, int go, const Frac& pct);
    void finalsAllAround(const Rodeo& r, const Event& e, int go);
    void payout(const Rodeo& r, const Event& e, int go, const Frac& pct);
    void bonus(const Event& e);
    void rodeoStats(std::int64_t rodnum);
    void seasonTotals();
    void positions(const Event& e);

    // The entries of a rodeo in an event (trimmed names), hidden id order.
    const std::vector<int>& entriesOf(std::int64_t rodnum, const QString& event);
    // A go-round view: entries of the rodeo and event ordered best first, equal
    // results by scnum. Points views of a timed 1st, 2nd and short go leave out
    // the no-time; short-go views hold drawn entries and those with a result.
    std::vector<int> view(std::int64_t rodnum, const Event& e, int go, bool points);
    std::int64_t resultOf(const Entry& en, Kind k, int go) const;
    // Team units of a view: a header with its heeler, or a row alone.
    std::vector<std::vector<int>> teamUnits(const std::vector<int>& rows);

    // Writes a value rounded to the field, or stops the run when it does not fit.
    std::int64_t fit(const Frac& v, int scale, std::int64_t max, const Entry& en, const QString& field) const;

    void status(const QString& text) { result_.notices.push_back({Notice::Status, text, 0, false}); }
    void timed(const QString& text, double seconds, bool bell)
    {
        result_.notices.push_back({Notice::Timed, text, seconds, bell});
    }
    void notice(Notice::Kind k, const QString& text, bool bell) { result_.notices.push_back({k, text, 0, bell}); }

    Season& s;

private:
    RunResult result_;
    QHash<QPair<std::int64_t, QString>, std::vector<int>> byRodeoEvent_;
    bool indexed_ = false;
    std::vector<int> averagesBehind_;  // entries whose averages lag their go-round times
};

}  // namespace calc
