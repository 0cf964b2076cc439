/*
 * Holds the rules for the settings fields and writes a field's value once it has really changed.
 * editorFields() gives each field its control and mask; leaveField() brings the old and new values
 * to a common form, compares them and writes only a difference. The finals points take their own
 * path, leaveFinalsAmount(), which also renews the stored total in the same transaction. Both
 * report an outcome, a message and the value the caller should regard as stored.
 */
#include "settings/fieldrules.h"

#include "data/database.h"
#include "data/mask.h"
#include "data/names.h"
#include "data/settings.h"

namespace settings {

namespace {

// For example, xs(3) gives the mask XXX.
QString xs(int n)
{
    return QString(n, QLatin1Char('X'));
}

QList<FieldRule> makeEditorFields()
{
    QList<FieldRule> r = {
        {fields::sysinfo::regname, Control::Text, xs(30)},  {fields::sysinfo::regnum, Control::Text, "99"},
        {fields::sysinfo::raddr1, Control::Text, xs(40)},   {fields::sysinfo::raddr2, Control::Text, xs(40)},
        {fields::sysinfo::rcity, Control::Text, xs(25)},    {fields::sysinfo::rstate, Control::Text, "!!"},
        {fields::sysinfo::rzip, Control::Text, xs(10)},     {fields::sysinfo::rphone, Control::Text, kPhoneMask},
        {fields::sysinfo::rfax, Control::Text, kPhoneMask}, {fields::sysinfo::offemail, Control::MultiLine, {}},
    };
    // Adds off1name to off4email, six fields for each number. The names must match the sysinfo
    // fields, since sysinfoField() looks them up by name.
    for (int n = 1; n <= 4; ++n) {
        const QString p = QStringLiteral("off%1").arg(n);
        r += {
            {p + "name", Control::Text, xs(30)},      {p + "title", Control::Text, xs(15)},
            {p + "phone", Control::Text, kPhoneMask}, {p + "fax", Control::Text, kPhoneMask},
            {p + "cell", Control::Text, kPhoneMask},  {p + "email", Control::MultiLine, {}},
        };
    }
    r += {
        {fields::sysinfo::emname, Control::MultiLine, {}}, {fields::sysinfo::smtpname, Control::MultiLine, {}},
        {fields::sysinfo::confmail, Control::Check, {}},   {fields::sysinfo::curryear, Control::Spinner, {}},
        {fields::sysinfo::numrod, Control::Text, "99"},    {fields::sysinfo::ropest, Control::Text, "!!"},
        {fields::sysinfo::tktcnt, Control::Text, "99"},    {fields::sysinfo::aarequire, Control::Text, "9"},
        {fields::sysinfo::dolltrack, Control::Check, {}},  {fields::sysinfo::regcnt, Control::Check, {}},
        {fields::sysinfo::tristate, Control::Check, {}},   {fields::sysinfo::ftphost, Control::Text, {}},
        {fields::sysinfo::ftpuser, Control::Text, {}},     {fields::sysinfo::ftppass, Control::Password, {}},
        {fields::sysinfo::homepage, Control::Text, {}},
    };
    return r;
}

const data::FieldDef* sysinfoField(const QString& field)
{
    const data::TableDef* def = data::findTable(tbl::sysinfo);
    return def ? def->field(field) : nullptr;
}

// A value of an editor field in the form it is stored and compared in.
QVariant comparable(const FieldRule& rule, const data::FieldDef& f, const QVariant& v)
{
    // Both sides of a comparison go through here, so a difference of form alone does not count as
    // an edit: a check box is compared as a bool, a spinner as a 64-bit integer.
    switch (rule.control) {
        case Control::Check:
            return v.toBool();
        case Control::Spinner:
            return v.toLongLong();
        case Control::Password:
            return v.toString();
        case Control::MultiLine:
            return data::Record::normalise(f, v);
        case Control::Text:
            break;
    }
    // The mask applies only to strings; a value of another type goes straight to normalise().
    if (!rule.mask.isEmpty() && v.typeId() == QMetaType::QString)
        return data::Record::normalise(f, applyMask(rule.mask, v.toString()));
    return data::Record::normalise(f, v);
}

// Takes its message from lastError(), so it must be called before another database call can
// replace the error.
LeaveResult failed(data::Database& db, const QVariant& stored)
{
    LeaveResult r;
    r.outcome = LeaveOutcome::Failed;
    r.message = db.lastError().userMessage();
    r.stored = stored;
    return r;
}

}  // namespace

const QList<FieldRule>& editorFields()
{
    // Built once at first use and never changed afterwards, so the pointers editorField() returns
    // stay valid.
    static const QList<FieldRule> fields = makeEditorFields();
    return fields;
}

const FieldRule* editorField(const QString& field)
{
    for (const FieldRule& r : editorFields())
        if (r.field == field) return &r;
    return nullptr;
}

QString applyMask(const QString& mask, const QString& typed)
{
    return data::applyMask(mask, typed);
}

// An unknown field, or one without a mask, gives the text back unchanged.
QString fitToField(const QString& field, const QString& typed)
{
    const FieldRule* rule = editorField(field);
    return rule && !rule->mask.isEmpty() ? applyMask(rule->mask, typed) : typed;
}

bool seasonInRange(qint64 year)
{
    return year >= kSeasonMin && year <= kSeasonMax;
}

// The result's stored value follows the outcome: the old value when the edit is unchanged, refused
// or failed, the new one after a write.
LeaveResult leaveField(data::Database& db, const QString& field, const QVariant& shown, const QVariant& edited)
{
    const FieldRule* rule = editorField(field);
    const data::FieldDef* f = sysinfoField(field);
    LeaveResult r;
    r.stored = shown;
    // The field needs both an editor rule and a definition in sysinfo; without either, nothing is
    // written.
    if (!rule || !f) {
        r.outcome = LeaveOutcome::Failed;
        r.message = QStringLiteral("The setting %1 cannot be written here.").arg(field);
        return r;
    }
    const QVariant before = comparable(*rule, *f, shown);
    const QVariant after = comparable(*rule, *f, edited);
    r.stored = before;
    if (before == after) return r;
    // The year is checked only after a change, so a stored value outside the range can be left as
    // it stands.
    if (field == QLatin1String("curryear") && !seasonInRange(after.toLongLong())) {
        r.outcome = LeaveOutcome::Refused;
        r.message = QStringLiteral("The season must be a year from %1 to %2.").arg(kSeasonMin).arg(kSeasonMax);
        return r;
    }
    data::Settings s(db);
    const bool ok =
        rule->control == Control::Password ? s.writeFtpPassword(after.toString()) : s.writeField(field, after);
    if (!ok) return failed(db, before);
    r.outcome = LeaveOutcome::Written;
    r.stored = after;
    return r;
}

// ---- finals maximum points ----

const QStringList& finalsFields()
{
    // These are the parts of the total. ftpts, where the sum is stored, must stay out of the list,
    // or the old total would be added to the new one.
    static const QStringList f{fields::sysinfo::fspts, fields::sysinfo::f1go, fields::sysinfo::f2go,
                               fields::sysinfo::fsgo,  fields::sysinfo::fago, fields::sysinfo::fbpts};
    return f;
}

data::Fixed finalsTotal(const data::Record& sysinfo)
{
    data::Fixed total(0, 2);
    for (const QString& f : finalsFields()) total += sysinfo.fixed(f);
    return total.rounded(2);
}

// Fixed takes a scaled whole number here: 99999 with two decimals is 999.99. Both limits are
// allowed.
bool finalsAmountInRange(const data::Fixed& amount)
{
    return amount >= data::Fixed(0, 2) && amount <= data::Fixed(99999, 2);
}

FinalsLeave leaveFinalsAmount(data::Database& db, const QString& field, const data::Fixed& shown,
                              const data::Fixed& edited)
{
    FinalsLeave r;
    r.amount.stored = QVariant::fromValue(shown);
    if (!finalsFields().contains(field)) {
        r.amount.outcome = LeaveOutcome::Failed;
        r.amount.message = QStringLiteral("The setting %1 is not one of the finals points.").arg(field);
        return r;
    }
    // Rounding comes before the comparison, so an edit from 12.34 to 12.341 counts as unchanged.
    const data::Fixed before = shown.rounded(2), after = edited.rounded(2);
    const bool changed = before != after;
    if (changed && !finalsAmountInRange(after)) {
        r.amount.outcome = LeaveOutcome::Refused;
        r.amount.message = QStringLiteral("The points must lie between 0.00 and 999.99.");
        return r;
    }
    // The transaction runs even when the amount did not change, so the total is recomputed from
    // the stored parts each time. The amount and the total share one commit.
    data::Transaction tx(db);
    if (!tx.ok()) {
        r.amount = failed(db, r.amount.stored);
        return r;
    }
    data::Settings s(db);
    if (changed && !s.writeField(field, QVariant::fromValue(after))) {
        r.amount = failed(db, r.amount.stored);
        return r;
    }
    // Clearing the error first lets a missing record be told from a failed read: both give no row,
    // but only the failed read leaves an error.
    db.clearError();
    const auto row = s.read();
    if (!row) {
        r.amount = failed(db, r.amount.stored);
        if (!db.lastError()) r.amount.message = QStringLiteral("The settings record is missing.");
        return r;
    }
    // The row was read after the write, so the sum includes the new amount: with parts 100 and 50
    // and the rest 0, changing 50 to 60 gives 160.
    r.total = finalsTotal(*row);
    if (!s.writeField(fields::sysinfo::ftpts, QVariant::fromValue(r.total)) || !tx.commit()) {
        r.amount = failed(db, r.amount.stored);
        return r;
    }
    r.amount.outcome = changed ? LeaveOutcome::Written : LeaveOutcome::Unchanged;
    r.amount.stored = QVariant::fromValue(after);
    return r;
}

}  // namespace settings
