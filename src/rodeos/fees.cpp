#include "rodeos/fees.h"

#include "data/settings.h"
#include "data/table.h"

namespace rodeos {

using data::Fixed;

FeeFigures feeFigures(const Fixed& fee, const Fixed& stcharge, const Fixed& awards, const Fixed& offfee,
                      const Fixed& assocfee)
{
    const Fixed deductions = stcharge + awards + offfee;
    FeeFigures r;
    r.apcent = Fixed::mulDiv(fee - deductions, assocfee, 100, 2);
    r.payout = (fee - (deductions + r.apcent)).rounded(2);
    return r;
}

QStringList applyFeeArithmetic(data::Record& row, const Fixed& assocfee)
{
    const FeeFigures f = feeFigures(row.fixed("fee"), row.fixed("stcharge"), row.fixed("awards"), row.fixed("offfee"),
                                    assocfee);
    QStringList changed;
    if (row.fixed("apcent") != f.apcent) changed << QStringLiteral("apcent");
    if (row.fixed("payout") != f.payout) changed << QStringLiteral("payout");
    row.setFixed("apcent", f.apcent);
    row.setFixed("payout", f.payout);
    return changed;
}

Fixed feeScreenAssocFee(data::Database& db, qint64 rodnum, const Fixed& editorValue)
{
    data::Table rodeo(db, QStringLiteral("rodeo"));
    const auto stored = rodeo.first(QStringLiteral("rodnum=?"), {rodnum});
    return stored ? stored->fixed("assocfee") : editorValue.rounded(1);
}

data::Record newFeeRow(qint64 rodnum)
{
    data::Record r(data::findTable(QStringLiteral("rodeofee")));
    r.setInteger("rodnum", rodnum);
    return r;
}

data::Outcome saveFeeRows(data::Database& db, data::View& view, const data::AppState& state, int addedRow)
{
    data::Outcome out;
    if (addedRow >= 0 && addedRow < view.size()) {
        const data::NextNum n = data::Settings(db).nextnum(data::Counter::rodfee);
        if (!n.ok()) return data::Outcome::fromError(n.error);
        view.setValue(addedRow, QStringLiteral("rodfee"), n.value);
    }
    db.clearError();
    if (!view.commit()) return data::Outcome::fromError(db.lastError());
    view.requery(state);
    return out;
}

}  // namespace rodeos
