#pragma once

#include <QString>

#include "data/names.h"
#include "data/record.h"

namespace entries {

// The partner fields of a team entry, as one entry names the other.
struct PartnerFields {
    qint64 ridnumt = 0;
    QString ridert;
    QString ridetcity;
    qint64 cnumt = 0;
    qint64 bknumt = 0;
    QString ridertid = QStringLiteral("0");
};

// One entry: a scores row with typed access to what the entries logic works with.
// Every field stays reachable through record() for screens bound by field name.
class Entry {
public:
    Entry();  // blank
    explicit Entry(data::Record r);

    static const data::TableDef& def();
    static constexpr qint64 kNoEntry = 9999999;  // xscnum of no entry; never an entry's number

    data::Record& record() { return rec_; }
    const data::Record& record() const { return rec_; }
    qint64 id() const { return rec_.id(); }

    qint64 scnum() const { return rec_.integer(fields::scores::scnum); }
    qint64 cnum() const { return rec_.integer(fields::scores::cnum); }
    qint64 rodnum() const { return rec_.integer(fields::scores::rodnum); }
    QString rname() const { return rec_.text(fields::scores::rname); }
    QString event() const { return rec_.text(fields::scores::event); }
    QString perfname() const { return rec_.text(fields::scores::perfname); }
    qint64 ridnum() const { return rec_.integer(fields::scores::ridnum); }
    QString rider() const { return rec_.text(fields::scores::rider); }
    QString clss() const { return rec_.text(fields::scores::clss); }
    bool member() const { return rec_.logical(fields::scores::member); }
    int teampos() const { return static_cast<int>(rec_.integer(fields::scores::teampos)); }
    data::Fixed totdue() const { return rec_.fixed(fields::scores::totdue); }
    data::Fixed amtpaid() const { return rec_.fixed(fields::scores::amtpaid); }
    // What the entry still owes: totdue - amtpaid (unpaid while above 0.00).
    data::Fixed owed() const { return totdue() - amtpaid(); }
    double rannum() const { return rec_.realValue(fields::scores::rannum); }

    PartnerFields partner() const;
    void setPartner(const PartnerFields& p);
    // The partner fields as this entry's partner sees them: this entry's member,
    // name, city, confirmation, back and national numbers.
    PartnerFields asPartner() const;
    bool hasPartner() const { return partner().ridnumt != 0; }

    // The member data a pick copies in: rider, ridecity, riderid, bknum, clss,
    // member, ridnum.
    void takeMember(const data::Record& rider);

private:
    data::Record rec_;
};

// "LAST, FIRST" from the trimmed names, cut to the entry's 36 characters.
QString riderName(const QString& lname, const QString& fname);
// "CITY, ST" from the trimmed city and the state code.
QString riderCity(const QString& city, const QString& st);

}  // namespace entries
