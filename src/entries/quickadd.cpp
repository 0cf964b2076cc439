/*
 * Stores a new member from a few typed fields. The names are checked first, then a member number
 * is drawn and the row inserted inside one transaction, and the number is handed back once the
 * commit has succeeded.
 */
#include "entries/quickadd.h"

#include "data/names.h"
#include "data/settings.h"
#include "data/table.h"

namespace entries {

QuickAddResult quickAddMember(data::Database& db, const QuickMember& m)
{
    QuickAddResult res;
    auto refuse = [&](const char* text) {
        res.outcome = data::Outcome::refused(QString::fromLatin1(text))
                          .inBox(QStringLiteral("error..."), data::Icon::Stop)
                          .withBell();
        return res;
    };
    if (m.fname.trimmed().isEmpty()) return refuse("A FIRST NAME MUST BE ENTERED BEFORE SAVING THIS ENTRY...");
    if (m.lname.trimmed().isEmpty()) return refuse("A LAST NAME MUST BE ENTERED BEFORE SAVING THIS ENTRY...");
    data::Transaction tx(db);
    if (!tx.ok()) {
        res.outcome = data::Outcome::fromError(db.lastError());
        return res;
    }
    // Drawn while the transaction is open, so that the number and the row that uses it are
    // committed together.
    const data::NextNum n = data::Settings(db).nextnumJoined(data::Counter::ridnum);
    if (!n.ok()) {
        res.outcome = data::Outcome::fromError(n.error);
        return res;
    }
    data::Table rider(db, tbl::rider);
    data::Record r = rider.blank();
    r.setInteger(fields::rider::ridnum, n.value);
    r.setText(fields::rider::fname, m.fname.toUpper());
    r.setText(fields::rider::lname, m.lname.toUpper());
    r.setText(fields::rider::morf, m.morf);
    r.setLogical(fields::rider::member, m.member);
    r.setText(fields::rider::clss, m.clss);
    r.setLogical(fields::rider::rookie, m.rookie);
    // Built from the trimmed names, unlike fname and lname above, which are only upper-cased: "
    // Smith " and "Ann" give "SMITH, ANN".
    r.setText(fields::rider::fullname,
              m.lname.trimmed().toUpper() + QStringLiteral(", ") + m.fname.trimmed().toUpper());
    if (!rider.insert(r) || !tx.commit()) {
        res.outcome = data::Outcome::fromError(db.lastError());
        return res;
    }
    // Set after the commit, so a refused or failed result keeps ridnum 0.
    res.ridnum = n.value;
    res.outcome = data::Outcome::done(QStringLiteral("Contestant record added..."), 1);
    return res;
}

}  // namespace entries
