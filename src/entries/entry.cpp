/*
 * Wraps one row of the scores table and copies groups of its columns in and out. takeMember()
 * fills the member's side from a rider row. asPartner() gives that side in the form of partner
 * fields, ready for setPartner() on the other entry of the team.
 */
#include "entry.h"

#include "data/names.h"

namespace entries {

const data::TableDef& Entry::def()
{
    static const data::TableDef* d = data::findTable(tbl::scores);
    return *d;
}

Entry::Entry() : rec_(&def()) {}

Entry::Entry(data::Record r) : rec_(std::move(r))
{
    // A null record is swapped for a blank scores row, so the field access in the other methods
    // has a table definition behind it.
    if (rec_.isNull()) rec_ = data::Record(&def());
}

PartnerFields Entry::partner() const
{
    PartnerFields p;
    p.ridnumt = rec_.integer(fields::scores::ridnumt);
    p.ridert = rec_.text(fields::scores::ridert);
    p.ridetcity = rec_.text(fields::scores::ridetcity);
    p.cnumt = rec_.integer(fields::scores::cnumt);
    p.bknumt = rec_.integer(fields::scores::bknumt);
    p.ridertid = rec_.text(fields::scores::ridertid);
    return p;
}

void Entry::setPartner(const PartnerFields& p)
{
    rec_.setInteger(fields::scores::ridnumt, p.ridnumt);
    rec_.setText(fields::scores::ridert, p.ridert);
    rec_.setText(fields::scores::ridetcity, p.ridetcity);
    rec_.setInteger(fields::scores::cnumt, p.cnumt);
    rec_.setInteger(fields::scores::bknumt, p.bknumt);
    rec_.setText(fields::scores::ridertid, p.ridertid);
}

// Reads the entry's own columns, where partner() reads the ones ending in "t": an entry with
// ridnum 12 and cnum 40 gives ridnumt 12 and cnumt 40.
PartnerFields Entry::asPartner() const
{
    PartnerFields p;
    p.ridnumt = ridnum();
    p.ridert = rider();
    p.ridetcity = rec_.text(fields::scores::ridecity);
    p.cnumt = cnum();
    p.bknumt = rec_.integer(fields::scores::bknum);
    p.ridertid = rec_.text(fields::scores::riderid);
    return p;
}

void Entry::takeMember(const data::Record& r)
{
    rec_.setText(fields::scores::rider, riderName(r.text(fields::rider::lname), r.text(fields::rider::fname)));
    rec_.setText(fields::scores::ridecity, riderCity(r.text(fields::rider::city), r.text(fields::rider::st)));
    rec_.setText(fields::scores::riderid, r.text(fields::rider::natmemnum));
    rec_.setInteger(fields::scores::bknum, r.integer(fields::rider::bcknum));
    rec_.setText(fields::scores::clss, r.text(fields::rider::clss));
    rec_.setLogical(fields::scores::member, r.logical(fields::rider::member));
    rec_.setInteger(fields::scores::ridnum, r.integer(fields::rider::ridnum));
}

QString riderName(const QString& lname, const QString& fname)
{
    // The limit of 36 applies to the joined text, so a long last name takes room from the first
    // name. The comma stays even when a part is empty.
    return data::cutToWidth(data::rtrim(lname) + QStringLiteral(", ") + data::rtrim(fname), 36);
}

QString riderCity(const QString& city, const QString& st)
{
    // Only the city is trimmed; an empty city with "TX" gives ", TX".
    return city.trimmed() + QStringLiteral(", ") + st;
}

}  // namespace entries
