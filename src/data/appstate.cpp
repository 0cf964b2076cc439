#include "data/appstate.h"

#include <QFile>
#include <stdexcept>

namespace data {

namespace {
bool g_strict = false;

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

void AppState::setStrictNames(bool on) { g_strict = on; }
bool AppState::strictNames() { return g_strict; }

AppState::AppState() { reset(); }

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
    // Every other variable starts false until a screen stores its value. To add
    // a variable, add its name here (or give it its start value above).
    static const char* const kStartFalse[] = {
        // rodeo, performance, event and member in hand
        "xrodeo", "xrodnum", "xrname", "xevent", "xperfname", "xperfnum", "xperfdate", "xrider", "xfullname",
        // membership screen
        "xclss", "xnatmemnum",
        // entries, quick entry, paid marking, draws
        "xridnum", "xscnum", "xteampos", "xxteampos", "xclick", "xclick1", "xonetime", "xtmpevent", "xemail",
        "pubrodeo", "pubevent", "pubgo", "xfilt", "xfilt1", "xsc", "xrn", "xrdn", "xolddnum", "xnewdnum", "xdname",
        // calculation
        "xevcount",
        // scratch choices
        "xchoice", "xchoice1", "xchoice2", "xchoice3", "xchoice4", "xchoice5", "xchoice6", "xchoice7", "xchoice8",
        "xchoice9",
        // reports, checks, labels, backup and restore
        "gcfilename", "xcheck", "xgrade", "xm1", "xm2", "xm3", "xmname1", "xmname2", "xmname3", "xmname4",
        // declared and unused
        "xreceipt", "xteamevent", "xteam", "xcutting",
        // the settings copies (loadSettingsCopies)
        "xlogoname", "xbackgr", "xbtnup", "xbtndn", "xregname", "xpicture", "xtristate", "xdolltrack", "xregion",
        "xrtype", "xcurryear", "xlastyear", "xnumrod", "xropest", "xbpts", "xtktcnt",
        // the program's own: the screen copies handed to an edit screen, the rodeo
        // editor's association fee for the entry fees, the sales items' blank copy
        "scorecopy", "ridercopy", "xassocfee", "saledesc", "mindoll",
    };
    for (const char* n : kStartFalse) vars_[QString::fromLatin1(n)] = false;
    for (int i = 1; i <= 30; ++i) vars_[QStringLiteral("xc%1").arg(i)] = false;  // report heading values
    for (int i = 50; i <= 70; ++i) vars_[QStringLiteral("xc%1").arg(i)] = false;
    vars_["xreduce"] = 0;
    vars_["retval"] = true;
    vars_["wincap"] = QStringLiteral("RodeoDesk");
    vars_["winico"] = QStringLiteral("rodeodesk.ico");
    vars_["ground"] = QStringList{QStringLiteral("1st Go"), QStringLiteral("2nd Go"), QStringLiteral("Short")};
}

QVariant AppState::value(const QString& name) const
{
    auto it = vars_.constFind(name);
    if (it != vars_.constEnd()) return *it;
    unknownName(name);
    return QVariant(false);
}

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
