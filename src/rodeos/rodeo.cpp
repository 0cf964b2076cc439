/*
 * Wraps one `rodeo` record so that it is tied to that table's definition from construction on.
 */
#include "rodeos/rodeo.h"

#include "rodeos/stats.h"

namespace rodeos {

const data::TableDef& Rodeo::def()
{
    // Looked up once on first use and shared by all rodeos.
    static const data::TableDef* d = data::findTable(tbl::rodeo);
    return *d;
}

Rodeo::Rodeo() : rec_(&def()) {}

Rodeo::Rodeo(data::Record r) : rec_(std::move(r))
{
    // A null record is swapped for a blank one, so the typed accessors have fields to work on.
    if (rec_.isNull()) rec_ = data::Record(&def());
}

void Rodeo::setTotals(const StatsTotals& t)
{
    rec_.setInteger(fields::rodeo::contotal, t.contotal);
    rec_.setInteger(fields::rodeo::enttotal, t.enttotal);
    rec_.setFixed(fields::rodeo::feetotal, t.feetotal);
    rec_.setFixed(fields::rodeo::adoltotal, t.adoltotal);
    rec_.setFixed(fields::rodeo::paytotal, t.paytotal);
}

const QStringList& Rodeo::totalFields()
{
    // Keep this list in step with setTotals.
    static const QStringList f{fields::rodeo::contotal, fields::rodeo::enttotal, fields::rodeo::feetotal,
                               fields::rodeo::adoltotal, fields::rodeo::paytotal};
    return f;
}

}  // namespace rodeos
