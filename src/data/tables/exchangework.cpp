#include "data/tables/tables.h"

namespace data::tables {

namespace {

// The entries' fields plus the totals of the magazine files.
TableDef scoresWithTotals(const char* name)
{
    TableDef t = scores();
    t.name = QString::fromLatin1(name);
    t.kind = TableKind::Work;
    t.tags.clear();
    t.fields << num("totpts", 7, 2) << num("totaapts", 8, 2) << text("mf", 1);
    return t;
}

}  // namespace

TableDef tstscore()
{
    TableDef t;
    t.name = "tstscore";
    t.kind = TableKind::Work;
    // The chosen rodeo's entries with points, in the order of its standings.
    t.fields = {text("event", 20), text("rider", 36), num("score", 5, 1), num("tyme", 7, 3),
                num("pts", 6, 2),  num("pts1", 6, 2), num("pts2", 6, 2),  num("ptsavg", 6, 2)};
    return t;
}

TableDef sctemp()
{
    return scoresWithTotals("sctemp");
}
TableDef sctemp1()
{
    return scoresWithTotals("sctemp1");
}
TableDef sctemp2()
{
    return scoresWithTotals("sctemp2");
}
TableDef sctemp3()
{
    return scoresWithTotals("sctemp3");
}

TableDef scortemp()
{
    TableDef t = scores();
    t.name = "scortemp";
    t.kind = TableKind::Work;
    t.tags.clear();
    t.fields << text("st", 2);
    return t;
}

TableDef sfnound()
{
    TableDef t;
    t.name = "sfnound";
    // The states found among one rodeo's entries, with their entry counts.
    t.fields = {text("state", 2), num("stcount", 4)};
    return t;
}

TableDef statedir()
{
    TableDef t;
    t.name = "statedir";
    // The folder each state's files are copied into.
    t.fields = {text("state", 2), memo("stdir")};
    return t;
}

}  // namespace data::tables
