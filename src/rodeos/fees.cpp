/*
 * Works out how an entry fee divides into deductions, association share and payout, and saves the
 * rows of the fee screen. feeFigures does the sums on plain values, and applyFeeArithmetic carries
 * them into a row. The percentage is passed in, normally from feeScreenAssocFee.
 */
#include "rodeos/fees.h"

#include "data/names.h"
#include "data/settings.h"
#include "data/table.h"
#include "rodeos/rodeo.h"

namespace rodeos {

using data::Fixed;

FeeFigures feeFigures(const Fixed& fee, const Fixed& stcharge, const Fixed& awards, const Fixed& offfee,
                      const Fixed& assocfee)
{
    const Fixed deductions = stcharge + awards + offfee;
    FeeFigures r;
    // With a fee of 50.00, deductions of 9.75 and 6 percent, 40.25 x 6 / 100 = 2.415 becomes 2.42,
    // and the payout is 50.00 - 12.17 = 37.83.
    r.apcent = Fixed::mulDiv(fee - deductions, assocfee, 100, 2);
    r.payout = (fee - (deductions + r.apcent)).rounded(2);
    return r;
}

QStringList applyFeeArithmetic(data::Record& row, const Fixed& assocfee)
{
    const FeeFigures f = feeFigures(row.fixed(fields::rodeofee::fee), row.fixed(fields::rodeofee::stcharge),
                                    row.fixed(fields::rodeofee::awards), row.fixed(fields::rodeofee::offfee), assocfee);
    QStringList changed;
    // The comparisons must come before the setters, which overwrite the old values.
    if (row.fixed(fields::rodeofee::apcent) != f.apcent) changed << fields::rodeofee::apcent;
    if (row.fixed(fields::rodeofee::payout) != f.payout) changed << fields::rodeofee::payout;
    row.setFixed(fields::rodeofee::apcent, f.apcent);
    row.setFixed(fields::rodeofee::payout, f.payout);
    return changed;
}

Fixed feeScreenAssocFee(data::Database& db, qint64 rodnum, const Fixed& editorValue)
{
    data::Table rodeo(db, tbl::rodeo);
    const auto stored = rodeo.first(QStringLiteral("rodnum=?"), {rodnum});
    return stored ? Rodeo(*stored).assocfee() : editorValue.rounded(1);
}

data::Record newFeeRow(qint64 rodnum)
{
    data::Record r(data::findTable(tbl::rodeofee));
    r.setInteger(fields::rodeofee::rodnum, rodnum);
    return r;
}

data::Outcome saveFeeRows(data::Database& db, data::View& view, const data::AppState& state, int addedRow)
{
    data::Outcome out;
    if (addedRow >= 0 && addedRow < view.size()) {
        const data::NextNum n = data::Settings(db).nextnum(data::Counter::rodfee);
        if (!n.ok()) return data::Outcome::fromError(n.error);
        // The number has to be in the row before the commit below writes it. An index outside the
        // view takes no number.
        view.setValue(addedRow, fields::rodeofee::rodfee, n.value);
    }
    db.clearError();
    if (!view.commit()) return data::Outcome::fromError(db.lastError());
    view.requery(state);
    return out;
}

}  // namespace rodeos
