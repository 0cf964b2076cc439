/*
 * Turns the working copy of a member into a stored row, either as a new member or as a change to
 * an existing one. Both kinds of save run the same checks first, build the row to write from the
 * copy, bring it into its stored form with applyInvariants and then hand it to the table. The copy
 * passed in is not modified, so the caller reads the final values from the returned SaveResult. A
 * failing step ends the save at once with its outcome filled in.
 */
#include "members/riderrecord.h"

#include "data/names.h"
#include "data/settings.h"
#include "data/table.h"
#include "members/rider.h"

namespace members {

// Fields left out, such as email and the clothing sizes, keep the case they were typed in.
const QStringList& upperCaseFields()
{
    static const QStringList f = {
        fields::rider::fname,   fields::rider::lname,  fields::rider::addr1,  fields::rider::addr2,
        fields::rider::city,    fields::rider::st,     fields::rider::zip,    fields::rider::natmemnum,
        fields::rider::ropinst, fields::rider::title,  fields::rider::school, fields::rider::moth_f,
        fields::rider::moth_l,  fields::rider::fath_f, fields::rider::fath_l, fields::rider::coname};
    return f;
}

// Besides being checked for control characters in refused(), these fields are what saveChanges()
// copies and names as columns to update. A field missing here is not saved by a change. ridnum is
// absent, so a change cannot renumber a member.
const QStringList& screenFields()
{
    static const QStringList f = {
        fields::rider::fname,     fields::rider::lname,   fields::rider::addr1,    fields::rider::addr2,
        fields::rider::city,      fields::rider::st,      fields::rider::zip,      fields::rider::email,
        fields::rider::phone,     fields::rider::cphone,  fields::rider::ssn,      fields::rider::bday,
        fields::rider::age,       fields::rider::morf,    fields::rider::rookie,   fields::rider::member,
        fields::rider::natmemnum, fields::rider::bcknum,  fields::rider::fbacknum, fields::rider::memyear,
        fields::rider::membdate,  fields::rider::region,  fields::rider::ropinst,  fields::rider::clss,
        fields::rider::plenz_yrs, fields::rider::jhyrs,   fields::rider::school,   fields::rider::schtype,
        fields::rider::grade,     fields::rider::moth_f,  fields::rider::moth_l,   fields::rider::fath_f,
        fields::rider::fath_l,    fields::rider::coname,  fields::rider::title,    fields::rider::natsend,
        fields::rider::shirt,     fields::rider::jeans,   fields::rider::boots,    fields::rider::hat,
        fields::rider::jacket,    fields::rider::inssent, fields::rider::bcalf,    fields::rider::bsteer,
        fields::rider::bbare,     fields::rider::bsaddle, fields::rider::bbull,    fields::rider::gteam,
        fields::rider::gbarrel,   fields::rider::gpole,   fields::rider::gqueen,   fields::rider::ggoat,
        fields::rider::gbreak,    fields::rider::gcut,    fields::rider::bchute,   fields::rider::ribbon,
        fields::rider::bacsaddle, fields::rider::bacbare, fields::rider::rifle,    fields::rider::trap,
        fields::rider::quirnt,    fields::rider::quirnet, fields::rider::quirnat,  fields::rider::quirncapt,
    };
    return f;
}

QString fullName(const QString& lname, const QString& fname)
{
    // " Smith " and "Jo" give "Smith, Jo"; two blank names still give ", ".
    return lname.trimmed() + QStringLiteral(", ") + fname.trimmed();
}

QString rnumberFor(qint64 regnum)
{
    // 7 becomes "07" and 12 stays "12"; a longer number is not cut, so 123 stays "123".
    return QString::number(regnum).rightJustified(2, QLatin1Char('0'));
}

data::Record blankRider()
{
    return Rider().record();
}

void applyInvariants(data::Record& r)
{
    // Capitals come first so that fullname is built from the converted names: "smith" and "jo" end
    // as "SMITH, JO".
    for (const auto& f : upperCaseFields()) r.setText(f, r.text(f).toUpper());
    r.setText(fields::rider::fullname, fullName(r.text(fields::rider::lname), r.text(fields::rider::fname)));
}

namespace {
// The first failing check of "Save" as the box it shows; true when one failed.
bool refused(const data::Record& copy, SaveResult& res)
{
    // Before a member number is taken, so a refused save leaves no gap.
    for (const QString& f : screenFields()) {
        // Each name in the list must exist in the rider table, because the definition found for it
        // is dereferenced here.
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
    // An empty result can mean no such member or a database error; saveChanges() tells the two
    // apart by lastError().
    data::Table rider(db_, tbl::rider);
    return rider.first(QStringLiteral("ridnum=?"), {ridnum});
}

SaveResult MemberRoll::addMember(const data::Record& copy)
{
    SaveResult res;
    if (refused(copy, res)) return res;
    data::Settings settings(db_);
    // Read before the counter is touched, so unreadable settings do not use up a member number.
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
    Rider added;
    data::Record& row = added.record();
    // The copy goes in first because the lines below replace some of what it brings: its ridnum,
    // its rnumber and its notes.
    row.copyFieldsFrom(copy);
    added.setRidnum(n.value);
    row.setText(fields::rider::rnumber, rnumberFor(sys->integer(fields::sysinfo::regnum)));
    row.setText(fields::rider::notes, QString());
    applyInvariants(row);
    data::Table rider(db_, tbl::rider);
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
    std::optional<data::Record> stored = byRidnum(Rider(copy).ridnum());
    if (!stored) {
        res.outcome = db_.lastError()
                          ? data::Outcome::fromError(db_.lastError())
                          : data::Outcome::failed(QStringLiteral(
                                "This member is no longer on the roll; it was deleted at another station."));
        return res;
    }
    // Starting from the stored row gives the id needed for the update, and the row handed back
    // also carries the columns the screen does not edit.
    data::Record row = *stored;
    for (const auto& f : screenFields()) row.set(f, copy.raw(f));
    applyInvariants(row);
    QStringList written = screenFields();
    // applyInvariants has just rebuilt fullname from the names; left out of the update, the table
    // would keep the old one.
    written << fields::rider::fullname;
    data::Table rider(db_, tbl::rider);
    if (!rider.updateFields(row.id(), written, row)) {
        res.outcome = data::Outcome::fromError(db_.lastError());
        return res;
    }
    res.outcome = data::Outcome::done(QStringLiteral("Membership record changes have been saved..."), 2);
    res.row = row;
    return res;
}

}  // namespace members
