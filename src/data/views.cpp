#include "data/appvars.h"
#include "data/names.h"
#include "data/view.h"

namespace data {

// The stored views of the database, by name.
void registerBuiltinViews()
{
    // The fee rows of the rodeo in xrodnum, by event.
    registerView({QStringLiteral("rodfeeview"),
                  tbl::rodeofee,
                  QStringLiteral("rodnum=?"),
                  {vars::xrodnum},
                  QStringLiteral("event, id")});
    // The statistics rows and financial items of the rodeo in xrodeo, as stored.
    registerView(
        {QStringLiteral("rstatview"), tbl::rstats, QStringLiteral("rodnum=?"), {vars::xrodeo}, QStringLiteral("id")});
    registerView(
        {QStringLiteral("ritemview"), tbl::roditems, QStringLiteral("rodnum=?"), {vars::xrodeo}, QStringLiteral("id")});
    // The performances of the rodeo in xrodnum, in the order they were stored:
    // perfview for the entries screens and reports, perfview1 for the rodeo editor.
    for (const char* name : {"perfview", "perfview1"})
        registerView({QString::fromLatin1(name),
                      tbl::rodsess,
                      QStringLiteral("rodnum=?"),
                      {vars::xrodnum},
                      QStringLiteral("id")});
    // The entries of the member in xrider (the individual scores report).
    registerView({QStringLiteral("indscorview"),
                  tbl::scores,
                  QStringLiteral("ridnum=?"),
                  {vars::xrider},
                  QStringLiteral("rname, event, id")});
    // The season rows of the member in xrider.
    registerView({QStringLiteral("rideview"),
                  tbl::ridevent,
                  QStringLiteral("ridnum=?"),
                  {vars::xrider},
                  QStringLiteral("eorder, id")});
    // The fee lines of the entry in xscnum, by line number.
    registerView({QStringLiteral("scfeeview"),
                  tbl::feescore,
                  QStringLiteral("scnum=?"),
                  {vars::xscnum},
                  QStringLiteral("lnum, id")});
    // Team partners on offer: entries without a partner at the rodeo xrodnum in
    // the event xevent holding the position xteampos, never the member xridnum's own.
    registerView({QStringLiteral("teamview"),
                  tbl::scores,
                  QStringLiteral("rodnum=? AND event=rtrim(?) AND teampos=? AND ridnumt=0 AND ridnum<>?"),
                  {vars::xrodnum, vars::xevent, vars::xteampos, vars::xridnum},
                  QStringLiteral("rider, id")});
    // The entries of a draw: rodeo by number, the event, no heeler rows; the
    // performance too, except in the short go (xchoice3 3), which draws over
    // every performance of the rodeo and event. A blank event lists nothing.
    registerView({QStringLiteral("edrawview"),
                  tbl::scores,
                  QStringLiteral("rodnum=? AND trim(event)=trim(?) AND trim(?)<>'' AND teampos<>2"
                                 " AND (?=3 OR trim(perfname)=trim(?))"),
                  {vars::xrodnum, vars::xevent, vars::xevent, vars::xchoice3, vars::xperfname},
                  QStringLiteral("rider, scnum, id")});
    // The entries of a stock draw: rodeo by number, event and performance, no heeler rows.
    registerView({QStringLiteral("rdrawview"),
                  tbl::scores,
                  QStringLiteral("rodnum=? AND trim(event)=trim(?) AND trim(?)<>'' AND teampos<>2"
                                 " AND trim(perfname)=trim(?)"),
                  {vars::xrodnum, vars::xevent, vars::xevent, vars::xperfname},
                  QStringLiteral("rider, scnum, id")});
    // The animals of the rodeo (by number) and event at the chosen performance, as stored.
    registerView({QStringLiteral("stockview"),
                  tbl::rstock,
                  QStringLiteral("rodnum=? AND trim(event)=trim(?) AND trim(?)<>'' AND trim(perfname)=trim(?)"),
                  {vars::xrodnum, vars::xevent, vars::xevent, vars::xperfname},
                  QStringLiteral("id")});
}

}  // namespace data
