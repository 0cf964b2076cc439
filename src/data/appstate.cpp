#include "data/appstate.h"

namespace data {

AppState::AppState() { reset(); }

void AppState::reset()
{
    vars_.clear();
    const QString blank(1, QLatin1Char(' '));
    for (const char* n : {"add_upd", "add_upd1", "currsel", "xlname", "xfname", "ans", "eng", "xon", "currproc"})
        vars_[QString::fromLatin1(n)] = blank;
    vars_["xcid"] = QString(30, QLatin1Char(' '));
    vars_["xstatus"] = QString(10, QLatin1Char(' '));
    vars_["gctable"] = QString();
    for (const char* n : {"xpcent1", "xpcent2", "xpcent3", "xpcent4", "x_pts_pct", "x_pay_pct", "x_aa_pct", "num",
                          "xreduce1", "xreducetot"})
        vars_[QString::fromLatin1(n)] = QVariant::fromValue(Fixed(0, 2));
    // The entries, draws and calculation screens' variables, false until a screen
    // stores a value; scorecopy holds the scores entry screen's draft.
    for (const char* n : {"xrodeo", "xrodnum", "xrname", "xevent", "xperfname", "xrider", "xridnum", "xscnum",
                          "xteampos", "xxteampos", "xclick", "xclick1", "xonetime", "xtmpevent", "xemail", "xfilt",
                          "xfilt1", "pubrodeo", "pubevent", "pubgo", "xchoice", "xchoice1", "xchoice2", "xchoice3",
                          "xchoice7", "xevcount", "scorecopy"})
        vars_[QString::fromLatin1(n)] = false;
    vars_["xreduce"] = 0;
    vars_["retval"] = true;
    vars_["wincap"] = QStringLiteral("RodeoDesk");
    vars_["winico"] = QStringLiteral("rodeodesk.ico");
    vars_["ground"] = QStringList{QStringLiteral("1st Go"), QStringLiteral("2nd Go"), QStringLiteral("Short")};
}

QVariant AppState::value(const QString& name) const { return vars_.value(name, QVariant(false)); }

QString AppState::str(const QString& name) const
{
    const QVariant v = value(name);
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? QStringLiteral("T") : QString();
    if (v.typeId() == qMetaTypeId<Fixed>()) return v.value<Fixed>().toString();
    return v.toString();
}

qint64 AppState::integer(const QString& name) const
{
    const QVariant v = value(name);
    if (v.typeId() == qMetaTypeId<Fixed>()) return v.value<Fixed>().rounded(0).units();
    if (v.typeId() == QMetaType::QString) return v.toString().trimmed().toLongLong();
    return v.toLongLong();
}

bool AppState::flag(const QString& name) const
{
    const QVariant v = value(name);
    if (v.typeId() == QMetaType::QString) return !v.toString().trimmed().isEmpty();
    return v.toBool();
}

void AppState::loadSettingsCopies(const Record& s, bool all)
{
    vars_["xlogoname"] = s.text("logoname");
    vars_["xbackgr"] = s.text("backgr");
    vars_["xbtnup"] = s.text("btnup");
    vars_["xbtndn"] = s.text("btndn");
    vars_["xregname"] = s.text("regname");
    vars_["xpicture"] = s.text("picname");
    vars_["xtristate"] = s.logical("tristate");
    vars_["xdolltrack"] = s.logical("dolltrack");
    if (all) {
        vars_["xregion"] = QString::number(s.integer("regnum"));
        vars_["xrtype"] = s.text("rtype");
    }
    vars_["xcurryear"] = s.integer("curryear");
    vars_["xlastyear"] = s.integer("curryear") - 1;
    vars_["xnumrod"] = s.integer("numrod");
    vars_["xropest"] = s.text("ropest");
    vars_["xbpts"] = QVariant::fromValue(s.fixed("fbpts"));
    vars_["xtktcnt"] = s.integer("tktcnt");
}

}  // namespace data
