#include "members/riderrecord.h"

#include "data/settings.h"
#include "data/table.h"

namespace members {

const QStringList& upperCaseFields()
{
    static const QStringList f = {"fname",  "lname",   "addr1",  "addr2",  "city",   "st",     "zip",   "natmemnum",
                                  "ropinst", "title",  "school", "moth_f", "moth_l", "fath_f", "fath_l", "coname"};
    return f;
}

const QStringList& screenFields()
{
    static const QStringList f = {
        "fname",  "lname",   "addr1",     "addr2",   "city",     "st",      "zip",    "email",     "phone",
        "cphone", "ssn",     "bday",      "age",     "morf",     "rookie",  "member", "natmemnum", "bcknum",
        "fbacknum", "memyear", "membdate", "region", "ropinst",  "clss",    "plenz_yrs", "jhyrs",  "school",
        "schtype", "grade",  "moth_f",    "moth_l",  "fath_f",   "fath_l",  "coname", "title",     "natsend",
        "shirt",  "jeans",   "boots",     "hat",     "jacket",   "inssent",
        "bcalf",  "bsteer",  "bbare",     "bsaddle", "bbull",    "gteam",   "gbarrel", "gpole",    "gqueen",
        "ggoat",  "gbreak",  "gcut",      "bchute",  "ribbon",   "bacsaddle", "bacbare", "rifle",  "trap",
        "quirnt", "quirnet", "quirnat",   "quirncapt",
    };
    return f;
}

QString fullName(const QString& lname, const QString& fname)
{
    return lname.trimmed() + QStringLiteral(", ") + fname.trimmed();
}

QString rnumberFor(qint64 regnum) { return QString::number(regnum).rightJustified(2, QLatin1Char('0')); }

data::Record blankRider() { return data::Record(data::findTable(QStringLiteral("rider"))); }

void applyInvariants(data::Record& r)
{
    for (const auto& f : upperCaseFields()) r.setText(f, r.text(f).toUpper());
    r.setText("fullname", fullName(r.text("lname"), r.text("fname")));
}

namespace {
// The first failing check of "Save" as the box it shows; true when one failed.
bool refused(const data::Record& copy, SaveResult& res)
{
    // Before a member number is taken, so a refused save leaves no gap.
    for (const QString& f : screenFields()) {
        const QString why = data::controlCharacterRefusal(*copy.def()->field(f), copy.raw(f));
        if (why.isEmpty()) continue;
        res.outcome = data::Outcome::refused(why);
        res.focusField = f;
        return true;
    }
    const auto r = checkSave(copy);
    if (!r) return false;
    res.outcome = data::Outcome::refused(r->text).inBox(r->title, r->stopIcon ? data::Icon::Stop : data::Icon::None);
    res.outcome.bell = r->bell;
    res.focusField = r->field;
    return true;
}
}  // namespace

std::optional<data::Record> MemberRoll::byRidnum(qint64 ridnum)
{
    data::Table rider(db_, QStringLiteral("rider"));
    return rider.first(QStringLiteral("ridnum=?"), {ridnum});
}

SaveResult MemberRoll::addMember(const data::Record& copy)
{
    SaveResult res;
    if (refused(copy, res)) return res;
    data::Settings settings(db_);
    const auto sys = settings.read();
    if (!sys) {
        res.outcome = db_.lastError() ? data::Outcome::fromError(db_.lastError())
                                      : data::Outcome::failed(QStringLiteral("The settings record cannot be read."));
        return res;
    }
    const data::NextNum n = settings.nextnum(data::Counter::ridnum);
    if (!n.ok()) {
        res.outcome = data::Outcome::fromError(n.error);
        return res;
    }
    data::Record row = blankRider();
    row.copyFieldsFrom(copy);
    row.setInteger("ridnum", n.value);
    row.setText("rnumber", rnumberFor(sys->integer("regnum")));
    row.setText("notes", QString());
    applyInvariants(row);
    data::Table rider(db_, QStringLiteral("rider"));
    if (!rider.insert(row)) {
        res.outcome = data::Outcome::fromError(db_.lastError());
        return res;
    }
    res.outcome = data::Outcome::done(QStringLiteral("Membership record added..."), 2);
    res.row = row;
    return res;
}

SaveResult MemberRoll::saveChanges(const data::Record& copy)
{
    SaveResult res;
    if (refused(copy, res)) return res;
    const qint64 ridnum = copy.integer("ridnum");
    std::optional<data::Record> stored = byRidnum(ridnum);
    if (!stored) {
        res.outcome = db_.lastError() ? data::Outcome::fromError(db_.lastError())
                                      : data::Outcome::failed(QStringLiteral(
                                            "This member is no longer on the roll; it was deleted at another station."));
        return res;
    }
    data::Record row = *stored;
    for (const auto& f : screenFields()) row.set(f, copy.raw(f));
    applyInvariants(row);
    QStringList written = screenFields();
    written << QStringLiteral("fullname");
    data::Table rider(db_, QStringLiteral("rider"));
    if (!rider.updateFields(row.id(), written, row)) {
        res.outcome = data::Outcome::fromError(db_.lastError());
        return res;
    }
    res.outcome = data::Outcome::done(QStringLiteral("Membership record changes have been saved..."), 2);
    res.row = row;
    return res;
}

}  // namespace members
