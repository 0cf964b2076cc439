#pragma once

#include "data/tabledef.h"

// One function per table; each lives in its own file in this folder and lists
// the fields in their frozen order (exports copy whole rows in this order).
namespace data::tables {
TableDef sysinfo();
TableDef rider();
TableDef titles();
TableDef events();
TableDef ridclass();
TableDef pnames();
TableDef saleitems();
TableDef feebrk();
TableDef ritemlist();
TableDef roditems();
TableDef rodeo();
TableDef rodeofee();
TableDef rodsess();
TableDef rstats();
TableDef volqhelp();
TableDef scores();
TableDef feescore();
TableDef rstock();
TableDef ridevent();
TableDef trope();
// the web site's work tables and announcement
TableDef rodeoweb();
TableDef scoreweb();
TableDef namefile();
TableDef announce();
TableDef top14();
TableDef toptemp();
TableDef states();
TableDef c_email();
// work tables of the copy screens
TableDef tmprodeo();
TableDef blr();
TableDef rodtemp();
TableDef sfeetemp();
// work tables of the calculation
TableDef sbonus();
TableDef evbonus();
TableDef ridepts();
TableDef ridepts1();
// the query screen's data dictionary
TableDef aadict();
// work tables of the season points
TableDef oscores();
TableDef oscores1();
// maintenance and exchange
TableDef aalist();
TableDef ridsales();
TableDef aaleaders();
TableDef i_email();
// work tables of the reports
TableDef jsheet();
TableDef topevent();
TableDef toptemp1();
TableDef trorphans();
TableDef indttmp();
TableDef tpts();
TableDef indtevnt();
TableDef indevent();
TableDef tpts2();
TableDef tpts1();
TableDef tpoints();
TableDef jpot();
TableDef feeline();
TableDef tmpline();
TableDef tktcount();
TableDef allscore();
// magazine files and state separation
TableDef tstscore();
TableDef sctemp();
TableDef sctemp1();
TableDef sctemp2();
TableDef sctemp3();
TableDef scortemp();
TableDef sfnound();
TableDef statedir();
// the check register, its counter and the number words
TableDef chkreg();
TableDef chkcount();
TableDef chktext();
// work tables and the page buffer of the nationals report
TableDef natdata();
TableDef natdata1();
TableDef natpage(int page, bool b = false);
TableDef freport();
// the weekend report
TableDef m1();
TableDef m2();
TableDef m3();
TableDef recpt1();
TableDef recpt2();
TableDef recpt3();
TableDef recpt4();
TableDef recpt99();
// the program's own options
TableDef rdoption();
}  // namespace data::tables
