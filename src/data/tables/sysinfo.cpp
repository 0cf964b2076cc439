/*
 * Builds the sysinfo definition in three steps that fix the field order: the region's address
 * fields, four numbered groups, then the remaining settings. It defines no tags.
 */
#include "data/tables/tables.h"

namespace data::tables {

TableDef sysinfo()
{
    TableDef t;
    t.name = "sysinfo";
    t.fields = {
        text("regname", 30), num("regnum", 2), text("raddr1", 40), text("raddr2", 40), text("rcity", 25),
        text("rstate", 2),   text("rzip", 10), text("rphone", 12), text("rfax", 12),   memo("offemail"),
    };
    // Appends 4 x 6 = 24 fields, one whole group before the next: off1name to off1email, then
    // off2name and so on. Swapping the group and field order would change the row layout.
    for (int n = 1; n <= 4; ++n) {
        const QString p = QString("off%1").arg(n);
        t.fields += {{p + "name", FieldKind::Text, 30, 0},  {p + "title", FieldKind::Text, 15, 0},
                     {p + "phone", FieldKind::Text, 12, 0}, {p + "fax", FieldKind::Text, 12, 0},
                     {p + "cell", FieldKind::Text, 12, 0},  {p + "email", FieldKind::Memo, 0, 0}};
    }
    // rodnum, scnum, cnum, stnum and rodfee at the end have the same widths as the fields of those
    // names in rodeo, scores, rstock and rodeofee.
    t.fields += {
        memo("emname"),       memo("smtpname"),      logical("confmail"),   num("curryear", 4),  num("numrod", 2),
        text("ropest", 2),    num("tktcnt", 2),      logical("dolltrack"),  logical("tristate"), logical("regcnt"),
        num("aarequire", 1),  num("fspts", 6, 2),    num("f1go", 6, 2),     num("f2go", 6, 2),   num("fsgo", 6, 2),
        num("fago", 6, 2),    num("fbpts", 6, 2),    num("ftpts", 7, 2),    text("btnup", 100),  text("btndn", 100),
        text("picname", 254), text("logoname", 100), text("backgr", 100),   text("rtype", 10),   text("ftphost", 100),
        text("ftpuser", 60),  memo("ftppass"),       text("homepage", 200), num("ridnum", 10),   num("rodnum", 6),
        num("scnum", 7),      num("cnum", 10),       num("stnum", 10),      num("rodfee", 10),
    };
    return t;
}

}  // namespace data::tables
