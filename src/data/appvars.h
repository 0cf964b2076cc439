#pragma once

#include <QString>

#include "data/name.h"

// The names of the application-wide variables (data::AppState), one constant
// each, so a misspelt name does not compile. AppState::reset() creates exactly
// these, with their start values.
namespace vars {

// start blank (one space)
inline constexpr data::Name add_upd{u"add_upd"};
inline constexpr data::Name add_upd1{u"add_upd1"};
inline constexpr data::Name currsel{u"currsel"};
inline constexpr data::Name xlname{u"xlname"};
inline constexpr data::Name xfname{u"xfname"};
inline constexpr data::Name ans{u"ans"};
inline constexpr data::Name eng{u"eng"};
inline constexpr data::Name xon{u"xon"};
inline constexpr data::Name currproc{u"currproc"};

// start with their own blank text
inline constexpr data::Name xcid{u"xcid"};
inline constexpr data::Name xstatus{u"xstatus"};
inline constexpr data::Name gctable{u"gctable"};

// percentages and amounts, start 0.00
inline constexpr data::Name xpcent1{u"xpcent1"};
inline constexpr data::Name xpcent2{u"xpcent2"};
inline constexpr data::Name xpcent3{u"xpcent3"};
inline constexpr data::Name xpcent4{u"xpcent4"};
inline constexpr data::Name x_pts_pct{u"x_pts_pct"};
inline constexpr data::Name x_pay_pct{u"x_pay_pct"};
inline constexpr data::Name x_aa_pct{u"x_aa_pct"};
inline constexpr data::Name num{u"num"};
inline constexpr data::Name xreduce1{u"xreduce1"};
inline constexpr data::Name xreducetot{u"xreducetot"};

// rodeo, performance, event and member in hand
inline constexpr data::Name xrodeo{u"xrodeo"};
inline constexpr data::Name xrodnum{u"xrodnum"};
inline constexpr data::Name xrname{u"xrname"};
inline constexpr data::Name xevent{u"xevent"};
inline constexpr data::Name xperfname{u"xperfname"};
inline constexpr data::Name xperfnum{u"xperfnum"};
inline constexpr data::Name xperfdate{u"xperfdate"};
inline constexpr data::Name xrider{u"xrider"};
inline constexpr data::Name xfullname{u"xfullname"};

// membership screen
inline constexpr data::Name xclss{u"xclss"};
inline constexpr data::Name xnatmemnum{u"xnatmemnum"};

// entries, quick entry, paid marking, draws
inline constexpr data::Name xridnum{u"xridnum"};
inline constexpr data::Name xscnum{u"xscnum"};
inline constexpr data::Name xteampos{u"xteampos"};
inline constexpr data::Name xxteampos{u"xxteampos"};
inline constexpr data::Name xclick{u"xclick"};
inline constexpr data::Name xclick1{u"xclick1"};
inline constexpr data::Name xonetime{u"xonetime"};
inline constexpr data::Name xtmpevent{u"xtmpevent"};
inline constexpr data::Name xemail{u"xemail"};
inline constexpr data::Name pubrodeo{u"pubrodeo"};
inline constexpr data::Name pubevent{u"pubevent"};
inline constexpr data::Name pubgo{u"pubgo"};
inline constexpr data::Name xfilt{u"xfilt"};
inline constexpr data::Name xfilt1{u"xfilt1"};
inline constexpr data::Name xsc{u"xsc"};
inline constexpr data::Name xrn{u"xrn"};
inline constexpr data::Name xrdn{u"xrdn"};
inline constexpr data::Name xolddnum{u"xolddnum"};
inline constexpr data::Name xnewdnum{u"xnewdnum"};
inline constexpr data::Name xdname{u"xdname"};

// calculation
inline constexpr data::Name xevcount{u"xevcount"};

// scratch choices
inline constexpr data::Name xchoice{u"xchoice"};
inline constexpr data::Name xchoice1{u"xchoice1"};
inline constexpr data::Name xchoice2{u"xchoice2"};
inline constexpr data::Name xchoice3{u"xchoice3"};
inline constexpr data::Name xchoice4{u"xchoice4"};
inline constexpr data::Name xchoice5{u"xchoice5"};
inline constexpr data::Name xchoice6{u"xchoice6"};
inline constexpr data::Name xchoice7{u"xchoice7"};
inline constexpr data::Name xchoice8{u"xchoice8"};
inline constexpr data::Name xchoice9{u"xchoice9"};

// reports, checks, labels, backup and restore
inline constexpr data::Name gcfilename{u"gcfilename"};
inline constexpr data::Name xcheck{u"xcheck"};
inline constexpr data::Name xgrade{u"xgrade"};
inline constexpr data::Name xm1{u"xm1"};
inline constexpr data::Name xm2{u"xm2"};
inline constexpr data::Name xm3{u"xm3"};
inline constexpr data::Name xmname1{u"xmname1"};
inline constexpr data::Name xmname2{u"xmname2"};
inline constexpr data::Name xmname3{u"xmname3"};
inline constexpr data::Name xmname4{u"xmname4"};

// declared and unused
inline constexpr data::Name xreceipt{u"xreceipt"};
inline constexpr data::Name xteamevent{u"xteamevent"};
inline constexpr data::Name xteam{u"xteam"};
inline constexpr data::Name xcutting{u"xcutting"};

// the settings copies (AppState::loadSettingsCopies)
inline constexpr data::Name xlogoname{u"xlogoname"};
inline constexpr data::Name xbackgr{u"xbackgr"};
inline constexpr data::Name xbtnup{u"xbtnup"};
inline constexpr data::Name xbtndn{u"xbtndn"};
inline constexpr data::Name xregname{u"xregname"};
inline constexpr data::Name xpicture{u"xpicture"};
inline constexpr data::Name xtristate{u"xtristate"};
inline constexpr data::Name xdolltrack{u"xdolltrack"};
inline constexpr data::Name xregion{u"xregion"};
inline constexpr data::Name xrtype{u"xrtype"};
inline constexpr data::Name xcurryear{u"xcurryear"};
inline constexpr data::Name xlastyear{u"xlastyear"};
inline constexpr data::Name xnumrod{u"xnumrod"};
inline constexpr data::Name xropest{u"xropest"};
inline constexpr data::Name xbpts{u"xbpts"};
inline constexpr data::Name xtktcnt{u"xtktcnt"};

// the program's own: the screen copies handed to an edit screen, the rodeo editor's association fee for the entry fees,
// the sales items' blank copy
inline constexpr data::Name scorecopy{u"scorecopy"};
inline constexpr data::Name ridercopy{u"ridercopy"};
inline constexpr data::Name xassocfee{u"xassocfee"};
inline constexpr data::Name saledesc{u"saledesc"};
inline constexpr data::Name mindoll{u"mindoll"};

// with start values of their own
inline constexpr data::Name xreduce{u"xreduce"};
inline constexpr data::Name retval{u"retval"};
inline constexpr data::Name wincap{u"wincap"};
inline constexpr data::Name winico{u"winico"};
inline constexpr data::Name ground{u"ground"};

// The report heading values xc1..xc30 and xc50..xc70.
inline QString xc(int n)
{
    return QStringLiteral("xc%1").arg(n);
}

}  // namespace vars
