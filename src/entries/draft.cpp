/*
 * Fills, clears and hands round the entry being worked on. AppState holds it as a shared pointer,
 * so a change made through one copy of the pointer is seen through the others. draftIn() gives a
 * null pointer when there is no draft, while heldDraft() makes and stores one.
 */
#include "entries/draft.h"

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/names.h"
#include "data/table.h"

namespace entries {

data::Fixed Draft::linesTotal() const
{
    data::Fixed sum(0, 2);
    for (const auto& l : lines) sum += l.fixed(fields::feescore::amt);
    return sum;
}

bool Draft::loadLines(data::Database& db, qint64 scnum)
{
    data::Table fees(db, tbl::feescore);
    db.clearError();
    lines = fees.select(QStringLiteral("scnum=?"), {scnum}, QStringLiteral("lnum, id"));
    // Both lists are replaced even when the read fails, so the result has to be checked before
    // they are used.
    readLines = lines;
    oneTimeLines.clear();
    return !db.lastError();
}

void Draft::blank()
{
    copy = Entry();
    read.reset();
    lines.clear();
    readLines.clear();
    oneTimeLines.clear();
    partner.reset();
}

// Unlike blank(), this leaves `read` as it is, so a row set there is still what asRead() returns.
void Draft::nextRow()
{
    data::Record& r = copy.record();
    r.setFixed(fields::scores::amtpaid, data::Fixed(0, 2));
    r.setText(fields::scores::chknum, QString());
    r.setText(fields::scores::chkdate, QString());
    for (const data::Name f : {fields::scores::scnum, fields::scores::cnum, fields::scores::teampos,
                               fields::scores::ridnumt, fields::scores::cnumt})
        r.setInteger(f, 0);
    for (const data::Name f : {fields::scores::ridert, fields::scores::ridetcity, fields::scores::ridertid})
        r.setText(f, QString());
    lines.clear();
    readLines.clear();
    oneTimeLines.clear();
    partner.reset();
}

DraftPtr draftIn(const data::AppState& state)
{
    const QVariant v = state.value(vars::scorecopy);
    return v.typeId() == qMetaTypeId<DraftPtr>() ? v.value<DraftPtr>() : DraftPtr();
}

void holdDraft(data::AppState& state, DraftPtr draft)
{
    state.set(vars::scorecopy, QVariant::fromValue(std::move(draft)));
}

DraftPtr heldDraft(data::AppState& state)
{
    DraftPtr d = draftIn(state);
    if (!d) {
        d = std::make_shared<Draft>();
        holdDraft(state, d);
    }
    return d;
}

}  // namespace entries
