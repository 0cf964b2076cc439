/*
 * Keeps the variables that screens share in one hash from name to QVariant, and converts the
 * stored kind when a value is read. reset(), called by the constructor, creates the known names;
 * reading or storing a name that is not in the hash goes through unknownName().
 * loadSettingsCopies() overwrites some of them with values from the settings row. These are
 * copies, so they need loading again after the row changes or after another reset().
 */
#include "data/appstate.h"

#include <QFile>
#include <stdexcept>

#include "data/appvars.h"
#include "data/names.h"
#include "data/settings.h"

namespace data {

namespace {
// Debug builds and the tests refuse unknown names; a release build reads them as false.
#ifdef NDEBUG
bool g_strict = false;
#else
// One switch for the whole process, shared by all AppState objects.
bool g_strict = true;
#endif

// When RD_APPSTATE_LOG names a file, the name is appended there and nothing is thrown, even in
// strict mode, so a single run can collect many unknown names. Otherwise strict mode throws and
// lenient mode returns to the caller.
void unknownName(const QString& name)
{
    if (const QByteArray log = qgetenv("RD_APPSTATE_LOG"); !log.isEmpty()) {
        QFile f(QString::fromLocal8Bit(log));
        if (f.open(QIODevice::Append)) f.write(name.toUtf8() + '\n');
        return;
    }
    if (g_strict) throw std::logic_error(("AppState has no variable named " + name).toStdString());
}
}  // namespace

void AppState::setStrictNames(bool on)
{
    g_strict = on;
}
bool AppState::strictNames()
{
    return g_strict;
}

AppState::AppState()
{
    reset();
}

// In strict mode the throw comes before the insert, so the hash stays unchanged. Otherwise the new
// name is stored and later reads find it like any other.
void AppState::set(const QString& name, const QVariant& v)
{
    auto it = vars_.find(name);
    if (it == vars_.end()) {
        unknownName(name);
        vars_.insert(name, v);
        return;
    }
    *it = v;
}

// Drops everything, including names added by set() and the settings copies, then builds the start
// values. The kind of a start value matters, because str(), integer() and flag() choose their
// conversion by it.
void AppState::reset()
{
    vars_.clear();
    // A blank is text but counts as unset: flag() trims it and returns false.
    const QString blank(1, QLatin1Char(' '));
    for (const Name* n : {&vars::add_upd, &vars::add_upd1, &vars::currsel, &vars::xlname, &vars::xfname, &vars::ans,
                          &vars::eng, &vars::xon, &vars::currproc})
        vars_[*n] = blank;
    vars_[vars::xcid] = QString(30, QLatin1Char(' '));
    vars_[vars::xstatus] = QString(10, QLatin1Char(' '));
    vars_[vars::gctable] = QString();
    for (const Name* n : {&vars::xpcent1, &vars::xpcent2, &vars::xpcent3, &vars::xpcent4, &vars::x_pts_pct,
                          &vars::x_pay_pct, &vars::x_aa_pct, &vars::num, &vars::xreduce1, &vars::xreducetot})
        vars_[*n] = QVariant::fromValue(Fixed(0, 2));
    // Every other variable starts false until a screen stores its value. To add
    // a variable, add its name to data/appvars.h and here.
    const Name* const startFalse[] = {
        &vars::xrodeo,     &vars::xrodnum,   &vars::xrname,    &vars::xevent,     &vars::xperfname,  &vars::xperfnum,
        &vars::xperfdate,  &vars::xrider,    &vars::xfullname, &vars::xclss,      &vars::xnatmemnum, &vars::xridnum,
        &vars::xscnum,     &vars::xteampos,  &vars::xxteampos, &vars::xclick,     &vars::xclick1,    &vars::xonetime,
        &vars::xtmpevent,  &vars::xemail,    &vars::pubrodeo,  &vars::pubevent,   &vars::pubgo,      &vars::xfilt,
        &vars::xfilt1,     &vars::xsc,       &vars::xrn,       &vars::xrdn,       &vars::xolddnum,   &vars::xnewdnum,
        &vars::xdname,     &vars::xevcount,  &vars::xchoice,   &vars::xchoice1,   &vars::xchoice2,   &vars::xchoice3,
        &vars::xchoice4,   &vars::xchoice5,  &vars::xchoice6,  &vars::xchoice7,   &vars::xchoice8,   &vars::xchoice9,
        &vars::gcfilename, &vars::xcheck,    &vars::xgrade,    &vars::xm1,        &vars::xm2,        &vars::xm3,
        &vars::xmname1,    &vars::xmname2,   &vars::xmname3,   &vars::xmname4,    &vars::xreceipt,   &vars::xteamevent,
        &vars::xteam,      &vars::xcutting,  &vars::xlogoname, &vars::xbackgr,    &vars::xbtnup,     &vars::xbtndn,
        &vars::xregname,   &vars::xpicture,  &vars::xtristate, &vars::xdolltrack, &vars::xregion,    &vars::xrtype,
        &vars::xcurryear,  &vars::xlastyear, &vars::xnumrod,   &vars::xropest,    &vars::xbpts,      &vars::xtktcnt,
        &vars::scorecopy,  &vars::ridercopy, &vars::xassocfee, &vars::saledesc,   &vars::mindoll,
    };
    for (const Name* n : startFalse) vars_[*n] = false;
    // The numbers 31 to 49 are not created, so using one of them counts as an unknown name.
    for (int i = 1; i <= 30; ++i) vars_[vars::xc(i)] = false;  // report heading values
    for (int i = 50; i <= 70; ++i) vars_[vars::xc(i)] = false;
    vars_[vars::xreduce] = 0;
    vars_[vars::retval] = true;
    vars_[vars::wincap] = QStringLiteral("RodeoDesk");
    vars_[vars::winico] = QStringLiteral("rodeodesk.ico");
    vars_[vars::ground] = QStringList{QStringLiteral("1st Go"), QStringLiteral("2nd Go"), QStringLiteral("Short")};
}

QVariant AppState::value(const QString& name) const
{
    auto it = vars_.constFind(name);
    if (it != vars_.constEnd()) return *it;
    unknownName(name);
    return QVariant(false);
}

// The bool case comes first because QVariant would turn false into the text "false"; here a
// variable that still has its start value reads as empty text, and true reads as "T".
QString AppState::str(const QString& name) const
{
    const QVariant v = value(name);
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? QStringLiteral("T") : QString();
    if (v.typeId() == qMetaTypeId<Fixed>()) return v.value<Fixed>().toString();
    return v.toString();
}

// A Fixed is rounded to a whole number first, since its units would otherwise count the decimals
// too. Text is trimmed, so " 12 " gives 12, and text that is no number gives 0.
qint64 AppState::integer(const QString& name) const
{
    const QVariant v = value(name);
    if (v.typeId() == qMetaTypeId<Fixed>()) return v.value<Fixed>().rounded(0).units();
    if (v.typeId() == QMetaType::QString) return v.toString().trimmed().toLongLong();
    return v.toLongLong();
}

// Text is true as soon as it holds anything but white space, so "0" and "false" are true here,
// unlike with QVariant::toBool().
bool AppState::flag(const QString& name) const
{
    const QVariant v = value(name);
    if (v.typeId() == QMetaType::QString) return !v.toString().trimmed().isEmpty();
    return v.toBool();
}

void AppState::loadSettingsCopies(const Record& sysinfo, bool all)
{
    loadSettingsCopies(SettingsRow(sysinfo), all);
}

// Writes straight into the hash, without the check for unknown names that set() makes, so a name
// added here must be added to reset() too.
void AppState::loadSettingsCopies(const SettingsRow& s, bool all)
{
    vars_[vars::xlogoname] = s.logoname();
    vars_[vars::xbackgr] = s.backgr();
    vars_[vars::xbtnup] = s.btnup();
    vars_[vars::xbtndn] = s.btndn();
    vars_[vars::xregname] = s.regname();
    vars_[vars::xpicture] = s.picname();
    vars_[vars::xtristate] = s.tristate();
    vars_[vars::xdolltrack] = s.dolltrack();
    if (all) {
        // The region number is kept as text, unlike the other numbers here.
        vars_[vars::xregion] = QString::number(s.regnum());
        vars_[vars::xrtype] = s.rtype();
    }
    vars_[vars::xcurryear] = qint64(s.curryear());
    // Derived, not read from the row: a current year of 2020 gives 2019.
    vars_[vars::xlastyear] = qint64(s.curryear()) - 1;
    vars_[vars::xnumrod] = qint64(s.numrod());
    vars_[vars::xropest] = s.ropest();
    // Stored as a Fixed, the kind CalcScreen::runCalculation() tests for; with any value that does
    // not convert to it, the run uses 0 bonus points.
    vars_[vars::xbpts] = QVariant::fromValue(s.fbpts());
    vars_[vars::xtktcnt] = qint64(s.tktcnt());
}

}  // namespace data
