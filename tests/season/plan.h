#pragma once

// The season both stations work through: one association, its members, its
// rodeos and who enters what. The same plan on every run and in both processes.

#include <QList>
#include <QString>
#include <QStringList>

namespace data {
class Clock;
class Database;
class Random;
}  // namespace data

namespace season {

struct EventPlan {
    const char* name;
    const char* tOrS;  // "T" timed, "S" scored
    bool team;
    bool rough;
    int porder;
};
const QList<EventPlan>& events();

inline constexpr int kMembers = 60;
inline constexpr int kFirstMember = 101;
inline constexpr int kRodeos = 4;  // the last one is the finals rodeo
inline constexpr int kFinalsRodeo = 4;

struct RodeoPlan {
    int rodnum;
    const char* rname;
    const char* rcity;
    int month, day;
};
const QList<RodeoPlan>& rodeos();

// One planned entry: member `ridnum` in `event` at rodeo `rodnum`; in a team
// event `teampos` is 1 (header) or 2 (heeler) and `partner` the other member.
struct EntryPlan {
    int rodnum;
    int ridnum;
    QString event;
    int teampos = 0;
    int partner = 0;
};
QList<EntryPlan> plannedEntries(int rodnum);

// The association's settings, reference lists, members and rodeos with their
// bands, splits, places, fees, performances and financial items, written
// through the tables as the setup screens store them.
bool setUpAssociation(data::Database& db, QString* error);

// Makes every planned entry of rodeo `rodnum` through the entry save, with its
// fee lines and, in a team event, its partner. Returns the entries stored.
int enterRodeo(data::Database& db, const data::Clock& clock, data::Random& random, int rodnum, QString* error);

// A result for entry `scnum` in go-round `go` (0 first, 1 second, 2 short):
// times in thousandths (about 1 in 12 a no-time, 0), scores in tenths.
qint64 plannedResult(qint64 scnum, int go, bool scored);

}  // namespace season
