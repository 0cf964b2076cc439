/*
 * Builds the layout of an entry row and the orders it can be read in. rodtemp, toptemp, scoreweb
 * and the weekend report's recpt tables copy this definition, so a change to a field here reaches
 * them as well. They clear the tags, and scoreweb and the recpt tables append their own fields
 * after the last one here.
 */
#include "data/tables/tables.h"

namespace data::tables {

TableDef scores()
{
    TableDef t;
    t.name = "scores";
    // Average fields for score and tyme are one digit wider than those of a single go, because a
    // sum of three goes can carry into another place.
    t.fields = {
        // numbers
        num("scnum", 7),
        num("cnum", 10),
        // rodeo, event and performance
        num("rodnum", 6),
        text("rname", 30),
        logical("finalrod"),
        text("event", 20),
        text("perfname", 30),
        num("perfnum", 5),
        // member data copied when the entry is made
        num("ridnum", 7),
        text("rider", 36),
        text("clss", 20),
        logical("member"),
        text("ridecity", 29),
        text("riderid", 7),
        num("bknum", 5),
        // team partner
        num("teampos", 1),
        num("ridnumt", 7),
        text("ridert", 36),
        text("ridetcity", 29),
        num("cnumt", 10),
        num("bknumt", 5),
        text("ridertid", 7),
        // results per go-round (1st, 2nd, short, average); an average is the sum of three goes
        num("score", 5, 1),
        num("score1", 5, 1),
        num("score2", 5, 1),
        num("scoreavg", 6, 1),
        num("tyme", 7, 3),
        num("tyme1", 7, 3),
        num("tyme2", 7, 3),
        num("tymeavg", 8, 3),
        num("pts", 6, 2),
        num("pts1", 6, 2),
        num("pts2", 6, 2),
        num("ptsavg", 6, 2),
        num("aapts", 6, 2),
        num("aapts1", 6, 2),
        num("aapts2", 6, 2),
        num("aaptsavg", 6, 2),
        num("payout", 7, 2),
        num("payout1", 7, 2),
        num("payout2", 7, 2),
        num("payoutavg", 7, 2),
        num("estand", 3),
        num("estand1", 3),
        num("estand2", 3),
        num("estandavg", 3),
        num("posdraw", 4),
        num("posdraw1", 4),
        num("posdraw2", 4),
        logical("dselect"),
        // totals, season and stock
        num("paytot", 8, 2),
        num("spts", 6, 2),
        num("ptsbonus", 6, 2),
        text("roughname", 25),
        // money
        num("totdue", 7, 2),
        num("amtpaid", 7, 2),
        text("chknum", 7),
        date("chkdate"),
        logical("cash"),
        logical("nsf"),
        // other
        real("rannum", 16, 14),
        logical("mto"),
        logical("vto"),
        logical("rto"),
        logical("jackpot"),
    };
    // The whole payout key runs descending.
    IndexTag byPayout;
    // Built by hand so that each part carries its own descending flag: events run from Z to A, and
    // within one event a payout of 500.00 comes before 200.00.
    byPayout.name = "payout";
    byPayout.parts = {{"event", true}, {"payout", true}};
    // ridnum and ridnumt let a member be looked up both as the rider and as the team partner. The
    // three presults tags differ only in their last part, the draw position of the 1st, 2nd or
    // short go.
    t.tags = {
        tag("rider", {"rider"}),
        tag("event", {"event"}),
        tag("rname", {"rname"}),
        tag("rre", {"rider", "rname", "event"}),
        byPayout,
        tag("ridnumt", {"ridnumt"}),
        tag("ridnum", {"ridnum", "rname", "event", "teampos"}),
        tag("clss", {"clss"}),
        tag("presults", {"rname", "event", "perfname", "posdraw"}),
        tag("presults1", {"rname", "event", "perfname", "posdraw1"}),
        tag("presults2", {"rname", "event", "perfname", "posdraw2"}),
    };
    return t;
}

}  // namespace data::tables
