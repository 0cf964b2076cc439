#pragma once

#include <QHash>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace calc {

// Go-rounds by index: the 1st go, the 2nd go, the short go, the average.
enum Go { First = 0, Second = 1, Short = 2, Average = 3 };
inline constexpr int kGoRounds = 4;
// The go-round form of a field: "pts", "pts1", "pts2", "ptsavg".
QString goField(const char* base, int go);

// Values are the stored integers: times in thousandths, scores in tenths,
// points and money in hundredths.
inline constexpr std::int64_t kNoTime = 100000;  // 100.000

// One `scores` row, with what the calculation reads and writes.
struct Entry {
    std::int64_t id = 0;  // hidden id: the order entries were added
    std::int64_t scnum = 0, cnum = 0, rodnum = 0, ridnum = 0, ridnumt = 0, cnumt = 0, posdraw2 = 0;
    QString event;  // trimmed
    bool finalrod = false;
    int teampos = 0;
    std::array<std::int64_t, 4> score{}, tyme{}, pts{}, aapts{}, payout{}, estand{};
    std::int64_t paytot = 0, spts = 0, ptsbonus = 0;
};

// The rules of one `rodeo` row.
struct Rodeo {
    std::int64_t rodnum = 0;
    QString rname;  // trimmed
    bool finalrod = false, dentry = false;
    std::array<bool, 4> held{};                                  // fstgo, secgo, shtgo, avggo
    std::array<std::int64_t, 4> pointsPct{}, payPct{}, aaPct{};  // hundredths of a percent
    int evplace = 0, evcount = 0, aaplace = 0, aacount = 0;
    std::array<int, 20> lev{}, rlev{};                     // [1..19]
    std::array<std::array<std::int64_t, 11>, 11> split{};  // split[n][k] = payN_k, hundredths
};

struct Event {
    QString event;  // trimmed
    int porder = 0;
    QString tOrS;  // "T", "S" or other
    bool tevent = false, countaa = false;
    QString etype;
    int lev = 1;
};

struct FeeRow {
    std::int64_t rodnum = 0;
    QString event;  // trimmed
    std::int64_t fee = 0, payout = 0, adddoll = 0;
};

struct StatRow {
    std::int64_t id = 0;  // 0: appended by the run
    std::int64_t rodnum = 0;
    QString event;
    std::int64_t rcount = 0, feeamt = 0, addoll = 0, prizeamt = 0;
};

struct Member {
    std::int64_t id = 0, ridnum = 0, aapts = 0;
};

// One `ridevent` row.
struct SeasonRow {
    std::int64_t ridnum = 0;
    QString event;
    int teampos = 0;
    QString etype;
    std::int64_t pts = 0, aapts = 0, payout = 0;
    std::int64_t pPts = 0, pAapts = 0, eorder = 0;
};

// Every row a run reads, loaded once.
struct Season {
    std::vector<Rodeo> rodeos;
    std::vector<Event> events;  // running order
    std::vector<FeeRow> fees;   // stored order
    std::vector<StatRow> stats;
    std::vector<Member> members;
    std::vector<Entry> entries;  // hidden id order
    std::vector<SeasonRow> totals;
    std::int64_t bonusPoints = 0;  // xbpts, hundredths

    // What the run rebuilt, for the store.
    std::vector<std::int64_t> statsRebuilt;  // rodeos whose statistics were rebuilt
    bool totalsRebuilt = false;              // `totals`, members' aapts and every paytot
    bool positionsBuilt = false;             // `ranked` (ridepts) and `ranked1` (ridepts1)
    std::vector<SeasonRow> ranked, ranked1;
    bool bonusBuilt = false;                              // `finalsRows` (sbonus) and `bonusRows` (evbonus)
    std::vector<int> finalsRows;                          // entries
    std::vector<std::pair<int, std::int64_t>> bonusRows;  // entry (the member's best), its bonus

    const Rodeo* rodeo(std::int64_t rodnum) const;
    const Event* event(const QString& name) const;  // exact trimmed name
};

}  // namespace calc
