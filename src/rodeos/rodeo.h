#pragma once

#include <QDate>
#include <QString>

#include "data/fixed.h"
#include "data/names.h"
#include "data/record.h"

namespace rodeos {

struct StatsTotals;

// One rodeo: a rodeo row with typed access to what the rodeos logic works with.
// Every field stays reachable through record() for screens bound by field name.
class Rodeo {
public:
    Rodeo();  // blank
    explicit Rodeo(data::Record r);

    static const data::TableDef& def();

    data::Record& record() { return rec_; }
    const data::Record& record() const { return rec_; }
    qint64 id() const { return rec_.id(); }

    qint64 rodnum() const { return rec_.integer(fields::rodeo::rodnum); }
    QString rname() const { return rec_.text(fields::rodeo::rname); }
    QString rcity() const { return rec_.text(fields::rodeo::rcity); }
    QDate rdate() const { return rec_.date(fields::rodeo::rdate); }
    data::Fixed assocfee() const { return rec_.fixed(fields::rodeo::assocfee); }  // percent, one decimal
    int payplace() const { return static_cast<int>(rec_.integer(fields::rodeo::payplace)); }
    bool finalrod() const { return rec_.logical(fields::rodeo::finalrod); }

    void setRodnum(qint64 rodnum) { rec_.setInteger(fields::rodeo::rodnum, rodnum); }
    void setRname(const QString& rname) { rec_.setText(fields::rodeo::rname, rname); }
    void setPayplace(int places) { rec_.setInteger(fields::rodeo::payplace, places); }
    // The five totals of the statistics page.
    void setTotals(const StatsTotals& t);
    // The fields setTotals writes.
    static const QStringList& totalFields();

private:
    data::Record rec_;
};

}  // namespace rodeos
