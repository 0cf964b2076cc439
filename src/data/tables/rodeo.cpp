/*
 * Builds the rodeo layout from a fixed list of fields, then lets two loops append the numbered
 * ones. tmprodeo, rodeoweb and the m1 to m3 lists start from this definition, so a field added or
 * moved here changes them too. Of these, rodeoweb alone keeps the tags as well.
 */
#include "data/tables/tables.h"

namespace data::tables {

TableDef rodeo()
{
    TableDef t;
    t.name = "rodeo";
    // These 36 fields come first; the loops add 2 x 19 = 38 place bands and 1 + 2 + ... + 10 = 55
    // splits, 129 fields altogether, with the splits running pay1_1, pay2_1, pay2_2, pay3_1.
    t.fields = {
        num("rodnum", 6),       text("rname", 30),      text("rcity", 20),      date("rdate"),
        logical("fstgo"),       logical("secgo"),       logical("shtgo"),       logical("avggo"),
        num("fstpcent", 6, 2),  num("secpcent", 6, 2),  num("shtpcent", 6, 2),  num("avgpcent", 6, 2),
        num("fstpoints", 6, 2), num("secpoints", 6, 2), num("shtpoints", 6, 2), num("avgpoints", 6, 2),
        num("fstaa", 6, 2),     num("secaa", 6, 2),     num("shtaa", 6, 2),     num("avgaa", 6, 2),
        num("evplace", 2),      num("evcount", 3),      num("aaplace", 2),      num("aacount", 3),
        logical("dentry"),      num("rotgoat", 1),      num("assocfee", 4, 1),  logical("cutting"),
        logical("twoentry"),    logical("finalrod"),    num("contotal", 5),     num("enttotal", 5),
        num("feetotal", 9, 2),  num("adoltotal", 9, 2), num("paytotal", 9, 2),  num("payplace", 2),
    };
    // place bands of payout level 1, then of every other level
    for (const char* prefix : {"lev", "rlev"})
        for (int k = 1; k <= 19; ++k)
            t.fields += FieldDef{QString::fromLatin1(prefix) + QString::number(k), FieldKind::Number, 3, 0};
    // payout splits: pay<N>_<k>, place k of N places paid
    for (int n = 1; n <= 10; ++n)
        for (int k = 1; k <= n; ++k) t.fields += FieldDef{QString("pay%1_%2").arg(n).arg(k), FieldKind::Number, 6, 2};
    t.tags = {
        tag("rnum", {"rodnum"}),
        tag("rname", {"rname"}),
        tag("rcity", {"rcity"}),
        tag("rdate", {"rdate"}),
    };
    return t;
}

}  // namespace data::tables
