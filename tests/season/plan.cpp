/*
 * Produces a fixed test season: its events, members, rodeos, entries and results, and writes them
 * to a database. Choices that should look random come from mix() over member, rodeo, entry and
 * go-round numbers, so separate processes reach the same plan without exchanging anything.
 * setUpAssociation() must succeed before enterRodeo(), which looks up the member, rodeo and
 * performance rows it wrote. enterRodeo() then walks plannedEntries() in order and stores the
 * entries one by one through the EntryStore, and that order matters for teams.
 */
#include "plan.h"

#include <QDate>

#include "data/database.h"
#include "data/fixed.h"
#include "data/names.h"
#include "data/table.h"
#include "entries/draft.h"
#include "entries/fees.h"
#include "entries/save.h"

namespace season {

namespace {

// Thirty surnames for two groups of thirty members, so a surname occurs once among the girls and
// once among the boys. The lookup below uses k % 30, so the length must stay 30. O'NEIL carries an
// apostrophe into the data.
const char* const kLast[] = {"ABBOTT", "BAKER",  "CRUZ",  "DIAZ",   "EVANS",  "FOSTER", "GARCIA", "HAYES",
                             "IRWIN",  "JONES",  "KANE",  "LOPEZ",  "MILLER", "NOLAN",  "OWENS",  "PRICE",
                             "QUINN",  "REED",   "SMITH", "TATE",   "UPTON",  "VANCE",  "WARD",   "YOUNG",
                             "ZAMORA", "O'NEIL", "BLACK", "CARTER", "DUNN",   "ELLIS"};
// Six names to match the % 6 in the lookup; a shorter array would be read past its end.
const char* const kGirls[] = {"AMY", "BETH", "CARA", "DANA", "ELLA", "FAYE"};
const char* const kBoys[] = {"AL", "BO", "CY", "DEL", "ED", "FINN"};

bool isGirl(int ridnum)
{
    // With 60 members from 101 on, 101 to 130 are girls and 131 to 160 boys. Numbers outside that
    // range are not rejected.
    return ridnum < kFirstMember + kMembers / 2;
}

// A small deterministic mix, the same on every platform.
quint32 mix(quint64 x)
{
    // Unsigned arithmetic wraps the same way everywhere, and the shifts bring high bits down into
    // the low ones that the callers' remainders depend on. Changing a constant or a step changes
    // the planned entries and results altogether.
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    return static_cast<quint32>(x);
}

bool put(data::Database& db, const char* table, const QList<QPair<QString, QVariant>>& fields, QString* error)
{
    data::Table t(db, QString::fromLatin1(table));
    // Starts from a blank record, so callers name just the fields that matter to them.
    data::Record r = t.blank();
    for (const auto& [name, value] : fields) r.set(name, value);
    if (t.insert(r)) return true;
    *error = QStringLiteral("%1: %2").arg(QString::fromLatin1(table), db.lastError().message);
    return false;
}

data::Fixed money(qint64 cents)
{
    // The integer counts the smallest unit at two decimals: money(2500) is 25.00.
    return data::Fixed(cents, 2);
}

}  // namespace

const QList<EventPlan>& events()
{
    // These names are repeated as literals in plannedEntries() and in the countaa test, so a
    // rename must be made in all of them; otherwise enterRodeo() finds no performance for the
    // event.
    static const QList<EventPlan> all = {
        {"BAREBACK", "S", false, true, 1},       {"CALF ROPING", "T", false, false, 2},
        {"BARREL RACING", "T", false, false, 3}, {"GOAT TYING", "T", false, false, 4},
        {"TEAM ROPING", "T", true, false, 5},    {"POLE BENDING", "T", false, false, 6},
        {"BULL RIDING", "S", false, true, 7},
    };
    return all;
}

const QList<RodeoPlan>& rodeos()
{
    // Numbers run from 1 to kRodeos, and the finals must keep the number kFinalsRodeo.
    // setUpAssociation() stores kRodeos as the last number used, so adding a rodeo means raising
    // that constant too.
    static const QList<RodeoPlan> all = {
        {1, "SPRING RODEO", "LARAMIE", 4, 16},
        {2, "SUMMER RODEO", "CODY", 6, 11},
        {3, "FALL RODEO", "CASPER", 9, 19},
        {4, "STATE FINALS", "DOUGLAS", 10, 24},
    };
    return all;
}

QList<EntryPlan> plannedEntries(int rodnum)
{
    QList<EntryPlan> out;
    for (int ridnum = kFirstMember; ridnum < kFirstMember + kMembers; ++ridnum) {
        // Rodeo numbers stay below 131, so no two pairs of member and rodeo share a seed.
        const quint32 m = mix(quint64(ridnum) * 131 + rodnum);
        const int k = ridnum - kFirstMember;
        QStringList evs;
        if (isGirl(ridnum)) {
            // every girl runs barrels; two of goat tying and pole bending by turns
            evs << "BARREL RACING";
            // A remainder of 0 leaves pole bending, 1 leaves goat tying, and 2 keeps both, so
            // about a third of the girls enter three events.
            if (m % 3 != 0) evs << "GOAT TYING";
            if (m % 3 != 1) evs << "POLE BENDING";
        } else {
            // A remainder of 3 by 4 is always odd, so the boys who skip calf roping are all
            // bareback riders: m = 7 gives BAREBACK alone, m = 6 gives BULL RIDING and CALF
            // ROPING.
            evs << ((m % 2) ? "BAREBACK" : "BULL RIDING");
            if (m % 4 != 3) evs << "CALF ROPING";
        }
        // The list is never empty here, so removing is allowed. A girl keeps at least barrels; a
        // boy with BAREBACK alone, as for m = 15, is left without an individual event.
        if (rodnum == kFinalsRodeo && m % 5 == 0) evs.removeLast();  // fewer at the finals
        for (const QString& e : evs) out.push_back({rodnum, ridnum, e});
        // the last twenty boys rope as ten teams of header and heeler
        if (!isGirl(ridnum) && k >= kMembers - 20) {
            // k runs from 40 to 59 here and pairs even with next odd: 141 is header to heeler 142.
            // Members are visited in rising order, so a header always precedes the heeler in the
            // list, which enterRodeo() needs. kMembers must stay even, or the pairs shift and the
            // last header has no partner.
            const bool header = (k % 2) == 0;
            out.push_back(
                {rodnum, ridnum, QStringLiteral("TEAM ROPING"), header ? 1 : 2, header ? ridnum + 1 : ridnum - 1});
        }
    }
    return out;
}

qint64 plannedResult(qint64 scnum, int go, bool scored)
{
    // go stays below 7, so entry and go-round together give a distinct seed. For m = 1234 a scored
    // event yields 600 + 34 = 634, or 63.4, and a timed one 14000 + 1234 = 15234, or 15.234. The
    // result hangs on scnum, so an entry stored under another number gets another result.
    const quint32 m = mix(quint64(scnum) * 7 + go);
    if (scored) return (m % 12 == 0) ? 0 : 600 + m % 300;  // 60.0 to 89.9
    if (m % 12 == 0) return 0;                             // a no-time
    return 14000 + m % 6000;                               // 14.000 to 19.999
}

bool setUpAssociation(data::Database& db, QString* error)
{
    // Everything below belongs to one transaction, and the commit at the end is the single point
    // of success: an early return leaves without committing, with the reason in *error.
    data::Transaction tx(db);
    if (!tx.ok()) {
        *error = db.lastError().message;
        return false;
    }
    // This is an UPDATE, so the settings row must already exist; on an empty table it would
    // succeed and change nothing.
    if (!db.exec(
            QStringLiteral("UPDATE sysinfo SET regnum=1, regname=?, rcity=?, rstate=?, rphone=?, curryear=?, numrod=?, "
                           "ropest=?, confmail=1, smtpname=?, emname=?, offemail=?, homepage=?"),
            {"WYOMING HIGH SCHOOL RODEO", "CASPER", "WY", "307-555-0100", 2026, 3, "WY", "127.0.0.1", "WYHSRA Office",
             "office@example.org", "www.example.org"})) {
        *error = db.lastError().message;
        return false;
    }
    // The name is a char pointer, so the BULL RIDING test wraps it in a QString to compare the
    // text and not the addresses. Bull riding is the one event stored with countaa false.
    for (const EventPlan& e : events())
        if (!put(db, "events",
                 {{"event", e.name},
                  {"porder", e.porder},
                  {"t_or_s", e.tOrS},
                  {"tevent", e.team},
                  {"roughstock", e.rough},
                  {"countaa", QString::fromLatin1(e.name) != "BULL RIDING"},
                  {"lev", 1},
                  {"etype", e.rough ? "RS" : "TE"}},
                 error))
            return false;
    // Both classes are stored, but the fee breakdown lines that follow are for HS alone.
    for (const char* c : {"HS", "JH"})
        if (!put(db, "ridclass", {{"ridclss", c}}, error)) return false;
    // the class's fee breakdown: a one-time office charge and a stock charge in rough-stock events
    if (!put(db, "feebrk",
             {{"lnum", 2},
              {"ridclss", "HS"},
              {"sdesc", "Office Charge"},
              {"amt", "10.00"},
              {"nsamt", "10.00"},
              {"uamt", true},
              {"onetime", true}},
             error) ||
        !put(db, "feebrk",
             {{"lnum", 3},
              {"ridclss", "HS"},
              {"sdesc", "Stock Charge"},
              {"amt", "15.00"},
              {"nsamt", "0.00"},
              {"uamt", true},
              {"onetime", false}},
             error))
        return false;

    for (int ridnum = kFirstMember; ridnum < kFirstMember + kMembers; ++ridnum) {
        const int k = ridnum - kFirstMember;
        const bool girl = isGirl(ridnum);
        const QString lname = QString::fromLatin1(kLast[k % 30]);
        // Division comes first: the first name changes after every five members. For k = 7 that is
        // 7 / 5 % 6 = 1, giving HAYES, BETH. The thirty surnames and the split by sex keep full
        // names unique.
        const QString fname = QString::fromLatin1(girl ? kGirls[k / 5 % 6] : kBoys[k / 5 % 6]);
        // Remainders of k spread the variety: every seventh member is JH in grade 7 or 8, the
        // others HS in grades 9 to 12; every fourth has MT as ropinst; two in three have no email.
        // Member 101 gets the natmemnum WY0101.
        if (!put(db, "rider",
                 {{"ridnum", ridnum},
                  {"lname", lname},
                  {"fname", fname},
                  {"fullname", lname + ", " + fname},
                  {"morf", girl ? "F" : "M"},
                  {"city", k % 2 ? "CASPER" : "CODY"},
                  {"st", "WY"},
                  {"ropinst", k % 4 == 3 ? "MT" : "WY"},
                  {"natmemnum", QStringLiteral("WY%1").arg(ridnum, 4, 10, QLatin1Char('0'))},
                  {"clss", k % 7 == 6 ? "JH" : "HS"},
                  {"member", true},
                  {"memyear", 2026},
                  {"grade", k % 7 == 6 ? QString::number(7 + k % 2) : QString::number(9 + k % 4)},
                  {"bcknum", 200 + k},
                  {"email", k % 3 == 0 ? QStringLiteral("rider%1@example.org").arg(ridnum) : QString()}},
                 error))
            return false;
    }
    // The member rows carry numbers chosen here, so the counter is set by hand to the last one,
    // 101 + 60 - 1 = 160. Left lower, a number taken from it could repeat a member's.
    if (!db.exec(QStringLiteral("UPDATE sysinfo SET ridnum=?"), {kFirstMember + kMembers - 1})) {
        *error = db.lastError().message;
        return false;
    }

    for (const RodeoPlan& p : rodeos()) {
        const bool finals = p.rodnum == kFinalsRodeo;
        // The four percentages add up to 100.00 and are the same at all rodeos, but the second,
        // short and average go-rounds are switched on for the finals alone.
        QList<QPair<QString, QVariant>> f = {{"rodnum", p.rodnum},    {"rname", p.rname},
                                             {"rcity", p.rcity},      {"rdate", QDate(2026, p.month, p.day)},
                                             {"fstgo", true},         {"secgo", finals},
                                             {"shtgo", finals},       {"avggo", finals},
                                             {"fstpoints", "100.00"}, {"secpoints", "100.00"},
                                             {"shtpoints", "100.00"}, {"avgpoints", "100.00"},
                                             {"fstpcent", "50.00"},   {"secpcent", "25.00"},
                                             {"shtpcent", "15.00"},   {"avgpcent", "10.00"},
                                             {"fstaa", "100.00"},     {"secaa", "100.00"},
                                             {"shtaa", "100.00"},     {"avgaa", "100.00"},
                                             {"evplace", 6},          {"evcount", 10},
                                             {"aaplace", 6},          {"aacount", 100},
                                             {"finalrod", finals},    {"payplace", 4}};
        // place bands: up to 3 entries 1 place, 4-9 2, 10-15 3, 16-24 4, then 5
        const int lev[] = {1, 3, 4, 9, 10, 15, 16, 24, 25, 999};
        for (int i = 0; i < 10; ++i) {
            f.push_back({QStringLiteral("lev%1").arg(i + 1), lev[i]});
            f.push_back({QStringLiteral("rlev%1").arg(i + 1), lev[i]});
        }
        // payN_P is the share of place P when N places are paid, and the shares for one N must add
        // up to 100.
        f.push_back({"pay1_1", "100.00"});
        f.push_back({"pay2_1", "60.00"});
        f.push_back({"pay2_2", "40.00"});
        f.push_back({"pay3_1", "50.00"});
        f.push_back({"pay3_2", "30.00"});
        f.push_back({"pay3_3", "20.00"});
        f.push_back({"pay4_1", "40.00"});
        f.push_back({"pay4_2", "30.00"});
        f.push_back({"pay4_3", "20.00"});
        f.push_back({"pay4_4", "10.00"});
        // Gives 30, 25, 20, 15 and 10 percent for the five places, again 100 in all.
        for (int k = 1; k <= 5; ++k)
            f.push_back({QStringLiteral("pay5_%1").arg(k), QString::number(35 - 5 * k) + ".00"});
        if (!put(db, "rodeo", f, error)) return false;
        for (const EventPlan& e : events()) {
            // The payout part stays below the fee, 25.00 of 40.00 or 30.00 of 50.00 in a team
            // event. The added money grows with the rodeo number, from 50.00 at the first to
            // 200.00 at the finals, so a mix-up between rodeos changes the purse.
            if (!put(db, "rodeofee",
                     {{"rodnum", p.rodnum},
                      {"event", e.name},
                      {"fee", QVariant::fromValue(money(e.team ? 5000 : 4000))},
                      {"payout", QVariant::fromValue(money(e.team ? 3000 : 2500))},
                      {"adddoll", QVariant::fromValue(money(p.rodnum * 5000))}},
                     error))
                return false;
            const char* perf = e.rough ? "SAT PERF" : "FRI PERF";
            // One performance per event and rodeo, so the lookup by those two in enterRodeo() has
            // a single row to find.
            if (!put(db, "rodsess",
                     {{"rodnum", p.rodnum},
                      {"perfname", perf},
                      {"perfnum", e.rough ? 2 : 1},
                      {"event", e.name},
                      {"ridmax", 99},
                      {"t_or_s", e.tOrS},
                      {"tevent", e.team}},
                     error))
                return false;
        }
        // financial items: the arena's rent and the judges as expenses, a sponsor as income
        const struct {
            int line;
            const char* kind;
            const char* desc;
            const char* amt;
        } items[] = {{1, "E", "ARENA RENT", "500.00"}, {2, "E", "JUDGES", "300.00"}, {3, "I", "SPONSOR", "750.00"}};
        for (const auto& it : items)
            if (!put(db, "roditems",
                     {{"rodnum", p.rodnum},
                      {"linenum", it.line},
                      {"i_or_e", it.kind},
                      {"roddate", QDate(2026, p.month, p.day)},
                      {"roddesc", it.desc},
                      {"amt", it.amt}},
                     error))
                return false;
    }
    // As with the members, the counter follows the numbers written directly above.
    if (!db.exec(QStringLiteral("UPDATE sysinfo SET rodnum=?"), {kRodeos})) {
        *error = db.lastError().message;
        return false;
    }
    if (!tx.commit()) {
        *error = db.lastError().message;
        return false;
    }
    return true;
}

int enterRodeo(data::Database& db, const data::Clock& clock, data::Random& random, int rodnum, QString* error)
{
    // One store serves the whole rodeo. The first failure ends the run with -1 and a message
    // naming the cause; nothing here takes back the entries added before it.
    entries::EntryStore store(db, clock, random);
    data::Table riders(db, tbl::rider);
    data::Table perfs(db, tbl::rodsess);
    data::Table scores(db, tbl::scores);
    const auto rodeo = data::Table(db, tbl::rodeo).first(QStringLiteral("rodnum=?"), {rodnum});
    if (!rodeo) {
        *error = QStringLiteral("no rodeo %1").arg(rodnum);
        return -1;
    }
    int stored = 0;
    for (const EntryPlan& p : plannedEntries(rodnum)) {
        entries::Draft d;
        const auto member = riders.first(QStringLiteral("ridnum=?"), {p.ridnum});
        if (!member) {
            *error = QStringLiteral("no member %1").arg(p.ridnum);
            return -1;
        }
        // The member goes into the draft before the fee lines are built, because buildFeeLines()
        // is given that draft to work from.
        d.copy.takeMember(*member);
        d.copy.record().setText(fields::scores::rname, rodeo->text(fields::rodeo::rname));
        const auto perf = perfs.first(QStringLiteral("rodnum=? AND trim(event)=?"), {rodnum, p.event});
        if (!perf) {
            *error = QStringLiteral("no performance of %1").arg(p.event);
            return -1;
        }
        const entries::FeeBuild fb = entries::buildFeeLines(db, d, rodnum, p.event, entries::FeeCaller::EntryScreen);
        if (!fb.ok()) {
            *error = fb.outcome.message;
            return -1;
        }
        if (p.teampos == 2) {
            // the heeler picks the header entered just before
            const auto header =
                scores.first(QStringLiteral("rodnum=? AND ridnum=? AND trim(event)=?"), {rodnum, p.partner, p.event});
            if (header) d.partner = entries::Entry(*header);
        }
        const entries::RowResult r = store.add(d, *perf, p.teampos);
        if (!r.outcome.ok()) {
            *error = QStringLiteral("entry of %1 in %2: %3").arg(p.ridnum).arg(p.event, r.outcome.message);
            return -1;
        }
        // Counts just the entries whose add succeeded, so on a full run the result equals the
        // length of the planned list.
        ++stored;
    }
    return stored;
}

}  // namespace season
