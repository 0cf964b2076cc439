/*
 * Builds small seasons in memory for the calculation tests and reads the results back. A test puts
 * a rodeo and events into a Season, adds entries through Adder, runs the calculation, and passes
 * the row indexes it kept to field to collect one go-round's values. Numbers are written as people
 * read them and converted to the stored integers here.
 */
#pragma once

#include <initializer_list>
#include <ostream>

#include "calc/driver.h"

// GoogleTest finds this through the namespace of the argument type. QString is in the global
// namespace, so the function has to stay outside calctest.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << s.toStdString();
}

namespace calctest {

using calc::Entry;
using calc::Event;
using calc::Rodeo;
using calc::Season;

// Stored units from the numbers as written: times 15.100, scores 80.0, points and money 10.00.
inline std::int64_t ms(double t)
{
    // The cast cuts toward zero, so half a unit is added first, or subtracted for a negative
    // value, to round to the nearest unit. A product just under 15100 still becomes 15100.
    return static_cast<std::int64_t>(t * 1000 + (t >= 0 ? 0.5 : -0.5));
}
inline std::int64_t tenths(double v)
{
    return static_cast<std::int64_t>(v * 10 + (v >= 0 ? 0.5 : -0.5));
}
inline std::int64_t cents(double v)
{
    return static_cast<std::int64_t>(v * 100 + (v >= 0 ? 0.5 : -0.5));
}

// A rodeo with every go-round held at 100 % points, 0 % pay and all-around.
inline Rodeo rodeo(std::int64_t rodnum, const char* name = "SPRING RODEO")
{
    Rodeo r;
    r.rodnum = rodnum;
    r.rname = QString::fromLatin1(name);
    r.held = {true, true, true, true};
    r.pointsPct = {10000, 10000, 10000, 10000};
    // With these two values at 100 % the places earn 10.00, 8.00, 6.00, 4.00 and 2.00.
    r.evplace = 5;
    r.evcount = 10;
    return r;
}

inline Event event(const char* name, const char* tOrS, bool team = false, bool countaa = true, int porder = 1)
{
    Event e;
    e.event = QString::fromLatin1(name);
    e.tOrS = QString::fromLatin1(tOrS);
    e.tevent = team;
    e.countaa = countaa;
    e.porder = porder;
    return e;
}

// Adds entries of one rodeo and event; results are times (timed) or scores (scored) of one go-round.
struct Adder {
    Season& s;
    std::int64_t next = 1;
    int add(std::int64_t rodnum, const char* ev, int go, std::int64_t result, bool scored, int teampos = 0)
    {
        Entry e;
        // One counter feeds all the keys: the third entry gets id 3, ridnum 3 and cnum 1003.
        // Clearing s.entries does not reset it, so keys stay unique, but the returned indexes
        // start at 0 again.
        e.id = next;
        e.scnum = next;
        e.cnum = 1000 + next;
        e.ridnum = next;
        ++next;
        e.rodnum = rodnum;
        e.event = QString::fromLatin1(ev);
        e.teampos = teampos;
        (scored ? e.score : e.tyme)[go] = result;
        s.entries.push_back(e);
        return static_cast<int>(s.entries.size()) - 1;
    }
    std::vector<int> times(std::int64_t rodnum, const char* ev, int go, std::initializer_list<double> ts,
                           int teampos = 0)
    {
        std::vector<int> out;
        for (double t : ts) out.push_back(add(rodnum, ev, go, ms(t), false, teampos));
        return out;
    }
    std::vector<int> scores(std::int64_t rodnum, const char* ev, int go, std::initializer_list<double> vs)
    {
        std::vector<int> out;
        for (double v : vs) out.push_back(add(rodnum, ev, go, tenths(v), true));
        return out;
    }
    // A team: header and heeler linked by cnumt, both with the same time.
    std::pair<int, int> team(std::int64_t rodnum, const char* ev, int go, double t)
    {
        const int h = add(rodnum, ev, go, ms(t), false, 1);
        const int l = add(rodnum, ev, go, ms(t), false, 2);
        // The links can be set only when both entries exist. Indexes are used because the second
        // add may move the vector's storage.
        s.entries[h].cnumt = s.entries[l].cnum;
        s.entries[h].ridnumt = s.entries[l].ridnum;
        s.entries[l].cnumt = s.entries[h].cnum;
        s.entries[l].ridnumt = s.entries[h].ridnum;
        return {h, l};
    }
};

// Values come back in the order of rows, not in order of place.
inline std::vector<std::int64_t> field(const Season& s, const std::vector<int>& rows,
                                       std::array<std::int64_t, 4> Entry::*f, int go)
{
    std::vector<std::int64_t> out;
    for (int i : rows) out.push_back((s.entries[i].*f)[go]);
    return out;
}

inline std::vector<QString> texts(const calc::RunResult& r, calc::Notice::Kind k)
{
    std::vector<QString> out;
    for (const auto& n : r.notices)
        if (n.kind == k) out.push_back(n.text);
    return out;
}

}  // namespace calctest
