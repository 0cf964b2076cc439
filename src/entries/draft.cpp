#include "entries/draft.h"

#include "data/appstate.h"
#include "data/table.h"

namespace entries {

data::Fixed Draft::linesTotal() const
{
    data::Fixed sum(0, 2);
    for (const auto& l : lines) sum += l.fixed(QStringLiteral("amt"));
    return sum;
}

bool Draft::loadLines(data::Database& db, qint64 scnum)
{
    data::Table fees(db, QStringLiteral("feescore"));
    db.clearError();
    lines = fees.select(QStringLiteral("scnum=?"), {scnum}, QStringLiteral("lnum, id"));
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

void Draft::nextRow()
{
    data::Record& r = copy.record();
    r.setFixed(QStringLiteral("amtpaid"), data::Fixed(0, 2));
    r.setText(QStringLiteral("chknum"), QString());
    r.setText(QStringLiteral("chkdate"), QString());
    for (const char* f : {"scnum", "cnum", "teampos", "ridnumt", "cnumt"}) r.setInteger(QString::fromLatin1(f), 0);
    for (const char* f : {"ridert", "ridetcity", "ridertid"}) r.setText(QString::fromLatin1(f), QString());
    lines.clear();
    readLines.clear();
    oneTimeLines.clear();
    partner.reset();
}

DraftPtr draftIn(const data::AppState& state)
{
    const QVariant v = state.value(QStringLiteral("scorecopy"));
    return v.typeId() == qMetaTypeId<DraftPtr>() ? v.value<DraftPtr>() : DraftPtr();
}

void holdDraft(data::AppState& state, DraftPtr draft)
{
    state.set(QStringLiteral("scorecopy"), QVariant::fromValue(std::move(draft)));
}

}  // namespace entries
