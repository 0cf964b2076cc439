#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

#include "data/record.h"

namespace data {

class SettingsRow;

// The application-wide variables, by the names the screens use. Each holds the
// value last stored in it, of whatever kind. reset() creates every variable the
// program may hold, with its start value (false where it has none); a name it
// does not create is a mistake: with strict names (debug builds and the tests) reading or
// storing it throws std::logic_error, otherwise it reads as false.
class AppState {
public:
    AppState();  // every variable with its start value

    QVariant value(const QString& name) const;
    void set(const QString& name, const QVariant& v);
    bool contains(const QString& name) const { return vars_.contains(name); }

    static void setStrictNames(bool on);
    static bool strictNames();

    QString str(const QString& name) const;  // false reads as ""
    qint64 integer(const QString& name) const;
    bool flag(const QString& name) const;

    // The settings copies taken from the one sysinfo row. `all` false leaves
    // xregion and xrtype as they are (the settings editor's "Exit (saved)").
    void loadSettingsCopies(const SettingsRow& sysinfo, bool all = true);
    void loadSettingsCopies(const Record& sysinfo, bool all = true);

    void reset();  // start values again

private:
    QHash<QString, QVariant> vars_;
};

}  // namespace data
