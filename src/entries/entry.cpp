#include "entry.h"

namespace entries {

const data::TableDef& Entry::def()
{
    static const data::TableDef* d = data::findTable(QStringLiteral("scores"));
    return *d;
}

Entry::Entry() : rec_(&def()) {}

Entry::Entry(data::Record r) : rec_(std::move(r))
{
    if (rec_.isNull()) rec_ = data::Record(&def());
}

PartnerFields Entry::partner() const
{
    PartnerFields p;
    p.ridnumt = rec_.integer(QStringLiteral("ridnumt"));
    p.ridert = rec_.text(QStringLiteral("ridert"));
    p.ridetcity = rec_.text(QStringLiteral("ridetcity"));
    p.cnumt = rec_.integer(QStringLiteral("cnumt"));
    p.bknumt = rec_.integer(QStringLiteral("bknumt"));
    p.ridertid = rec_.text(QStringLiteral("ridertid"));
    return p;
}

void Entry::setPartner(const PartnerFields& p)
{
    rec_.setInteger(QStringLiteral("ridnumt"), p.ridnumt);
    rec_.setText(QStringLiteral("ridert"), p.ridert);
    rec_.setText(QStringLiteral("ridetcity"), p.ridetcity);
    rec_.setInteger(QStringLiteral("cnumt"), p.cnumt);
    rec_.setInteger(QStringLiteral("bknumt"), p.bknumt);
    rec_.setText(QStringLiteral("ridertid"), p.ridertid);
}

PartnerFields Entry::asPartner() const
{
    PartnerFields p;
    p.ridnumt = ridnum();
    p.ridert = rider();
    p.ridetcity = rec_.text(QStringLiteral("ridecity"));
    p.cnumt = cnum();
    p.bknumt = rec_.integer(QStringLiteral("bknum"));
    p.ridertid = rec_.text(QStringLiteral("riderid"));
    return p;
}

void Entry::takeMember(const data::Record& r)
{
    rec_.setText(QStringLiteral("rider"), riderName(r.text(QStringLiteral("lname")), r.text(QStringLiteral("fname"))));
    rec_.setText(QStringLiteral("ridecity"), riderCity(r.text(QStringLiteral("city")), r.text(QStringLiteral("st"))));
    rec_.setText(QStringLiteral("riderid"), r.text(QStringLiteral("natmemnum")));
    rec_.setInteger(QStringLiteral("bknum"), r.integer(QStringLiteral("bcknum")));
    rec_.setText(QStringLiteral("clss"), r.text(QStringLiteral("clss")));
    rec_.setLogical(QStringLiteral("member"), r.logical(QStringLiteral("member")));
    rec_.setInteger(QStringLiteral("ridnum"), r.integer(QStringLiteral("ridnum")));
}

QString riderName(const QString& lname, const QString& fname)
{
    return data::cutToWidth(data::rtrim(lname) + QStringLiteral(", ") + data::rtrim(fname), 36);
}

QString riderCity(const QString& city, const QString& st)
{
    return city.trimmed() + QStringLiteral(", ") + st;
}

}  // namespace entries
