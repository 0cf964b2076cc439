/*
 * Gathers the table definitions into the one list that findTable() searches. A table whose builder
 * is not called here stays unknown to that lookup, even if its definition compiles. Names must
 * stay unique, since the lookup returns the first match and would never reach a second entry.
 */
#include "data/tables/tables.h"

namespace data {

const QList<TableDef>& allTables()
{
    // Built once, on the first call, and then shared by reference, so pointers into it stay good.
    // Definitions derived from another table call that table's builder themselves, so their place
    // in the list does not matter to them: blr() gets its fields from rodsess() directly. The
    // natpage() calls give page1 to page6, plus page5b for the one with true.
    static const QList<TableDef> all = {
        tables::sysinfo(),   tables::rider(),    tables::titles(),
        tables::events(),    tables::ridclass(), tables::pnames(),
        tables::saleitems(), tables::feebrk(),   tables::ritemlist(),
        tables::roditems(),  tables::rodeo(),    tables::rodeofee(),
        tables::rodsess(),   tables::rstats(),   tables::volqhelp(),
        tables::scores(),    tables::feescore(), tables::rstock(),
        tables::ridevent(),  tables::states(),   tables::tmprodeo(),
        tables::blr(),       tables::rodtemp(),  tables::sfeetemp(),
        tables::aadict(),    tables::aalist(),   tables::ridsales(),
        tables::aaleaders(), tables::i_email(),  tables::tstscore(),
        tables::sctemp(),    tables::sctemp1(),  tables::sctemp2(),
        tables::sctemp3(),   tables::scortemp(), tables::sfnound(),
        tables::statedir(),  tables::c_email(),  tables::trope(),
        tables::rodeoweb(),  tables::scoreweb(), tables::namefile(),
        tables::announce(),  tables::top14(),    tables::toptemp(),
        tables::oscores(),   tables::oscores1(), tables::sbonus(),
        tables::evbonus(),   tables::ridepts(),  tables::ridepts1(),
        tables::jsheet(),    tables::topevent(), tables::toptemp1(),
        tables::trorphans(), tables::indttmp(),  tables::tpts(),
        tables::indtevnt(),  tables::indevent(), tables::tpts2(),
        tables::tpts1(),     tables::tpoints(),  tables::jpot(),
        tables::feeline(),   tables::tmpline(),  tables::tktcount(),
        tables::allscore(),  tables::chkreg(),   tables::chkcount(),
        tables::chktext(),   tables::natdata(),  tables::natdata1(),
        tables::natpage(1),  tables::natpage(2), tables::natpage(3),
        tables::natpage(4),  tables::natpage(5), tables::natpage(5, true),
        tables::natpage(6),  tables::freport(),  tables::m1(),
        tables::m2(),        tables::m3(),       tables::recpt1(),
        tables::recpt2(),    tables::recpt3(),   tables::recpt4(),
        tables::recpt99(),   tables::rdoption(),
    };
    return all;
}

}  // namespace data
