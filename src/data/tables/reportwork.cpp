#include "data/tables/tables.h"

namespace data::tables {

// One result of the top event report: a 1st-go or 2nd-go entry's event points.
TableDef topevent()
{
    TableDef t;
    t.name = "topevent";
    t.kind = TableKind::Work;
    t.fields = {text("ridname", 36), num("tpts", 7, 2), num("taapts", 7, 2),
                num("numrod", 3),    num("ridnum", 7),  text("event", 20)};
    t.tags = {IndexTag{QStringLiteral("evpts"), {{QStringLiteral("event"), true}, {QStringLiteral("tpts"), true}}}};
    return t;
}

// The entries with 2nd-go event points, for the top event report.
TableDef toptemp1()
{
    TableDef t = scores();
    t.name = "toptemp1";
    t.kind = TableKind::Work;
    t.tags.clear();
    return t;
}

}  // namespace data::tables

namespace data::tables {

// Team entries still without a partner, for the orphans report.
TableDef trorphans()
{
    TableDef t = scores();
    t.name = "trorphans";
    t.kind = TableKind::Work;
    t.tags.clear();
    return t;
}

}  // namespace data::tables

namespace data::tables {

namespace {
TableDef scoresCopy(const char* name)
{
    TableDef t = scores();
    t.name = QString::fromLatin1(name);
    t.kind = TableKind::Work;
    t.tags.clear();
    return t;
}
TableDef standing(const char* name)
{
    TableDef t;
    t.name = QString::fromLatin1(name);
    t.kind = TableKind::Work;
    t.fields = {text("event", 20),  text("rider", 36), num("pts", 9, 2), num("teampos", 1),
                num("aapts", 9, 2), num("ridnum", 7),  num("knt", 3)};
    return t;
}
}  // namespace

// The event standings: the selected entries, the counted ones, one row per member.
TableDef indttmp()
{
    return scoresCopy("indttmp");
}
TableDef tpts()
{
    TableDef t = scoresCopy("tpts");
    t.fields << num("knt", 3);
    return t;
}
TableDef indtevnt()
{
    TableDef t = standing("indtevnt");
    t.tags = {tag("ridnum", {"ridnum"})};
    return t;
}
TableDef indevent()
{
    return standing("indevent");
}

}  // namespace data::tables

namespace data::tables {

namespace {
TableDef allAround(const char* name)
{
    TableDef t = scores();
    t.name = QString::fromLatin1(name);
    t.kind = TableKind::Work;
    t.tags.clear();
    t.fields << text("mf", 1) << num("totpoints", 8, 2);
    for (const char* e : {"event1", "event2", "event3", "event4", "event5", "event6"}) t.fields << text(e, 20);
    for (const char* e : {"event1pts", "event2pts", "event3pts", "event4pts", "event5pts", "event6pts"})
        t.fields << num(e, 7, 2);
    return t;
}
}  // namespace

// All-around by rodeo: the entries in scope, one row per member, the chosen sex ranked.
TableDef tpts2()
{
    return allAround("tpts2");
}
TableDef tpts1()
{
    return allAround("tpts1");
}
TableDef tpoints()
{
    return allAround("tpoints");
}

}  // namespace data::tables

namespace data::tables {

// Side pot: the side-pot entries of a rodeo, the fee descriptions of its fee lines.
TableDef jpot()
{
    return scoresCopy("jpot");
}
TableDef feeline()
{
    TableDef t;
    t.name = "feeline";
    t.kind = TableKind::Free;
    t.fields = {text("sdesc", 40)};
    t.tags = {tag("sdesc", {"sdesc"})};
    return t;
}
TableDef tmpline()
{
    TableDef t;
    t.name = "tmpline";
    t.kind = TableKind::Work;
    t.fields = {text("sdesc", 40)};
    return t;
}

// Trailer tickets: each member's entries per event over all rodeos.
TableDef tktcount()
{
    TableDef t;
    t.name = "tktcount";
    t.kind = TableKind::Work;
    t.fields = {num("ridnum", 7), text("event", 20), text("rider", 36), num("cnt", 4), num("bknum", 5)};
    t.tags = {tag("ridevent", {"ridnum", "event"})};
    return t;
}

}  // namespace data::tables

namespace data::tables {

// Individual scores: the entries with 1st-go points of the picked rodeo and member(s).
TableDef allscore()
{
    return scoresCopy("allscore");
}

}  // namespace data::tables
