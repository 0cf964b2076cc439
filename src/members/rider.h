#pragma once

#include <QDate>
#include <QString>

#include "data/names.h"
#include "data/record.h"

namespace members {

// One member: a rider row with typed access to what the members logic works with.
// Every field stays reachable through record() for screens bound by field name.
class Rider {
public:
    Rider();  // blank
    explicit Rider(data::Record r);

    static const data::TableDef& def();

    data::Record& record() { return rec_; }
    const data::Record& record() const { return rec_; }
    qint64 id() const { return rec_.id(); }

    qint64 ridnum() const { return rec_.integer(fields::rider::ridnum); }
    QString lname() const { return rec_.text(fields::rider::lname); }
    QString fname() const { return rec_.text(fields::rider::fname); }
    QString fullname() const { return rec_.text(fields::rider::fullname); }
    QString clss() const { return rec_.text(fields::rider::clss); }
    QString natmemnum() const { return rec_.text(fields::rider::natmemnum); }
    QString ropinst() const { return rec_.text(fields::rider::ropinst); }
    QString grade() const { return rec_.text(fields::rider::grade); }
    QString title() const { return rec_.text(fields::rider::title); }
    bool member() const { return rec_.logical(fields::rider::member); }
    bool natsend() const { return rec_.logical(fields::rider::natsend); }
    QDate bday() const { return rec_.date(fields::rider::bday); }
    QDate membdate() const { return rec_.date(fields::rider::membdate); }

    void setRidnum(qint64 ridnum) { rec_.setInteger(fields::rider::ridnum, ridnum); }
    void setRopinst(const QString& st) { rec_.setText(fields::rider::ropinst, st); }
    void setMember(bool member) { rec_.setLogical(fields::rider::member, member); }
    // The position held and whether it goes to the national association.
    void setTitle(const QString& title, bool natsend)
    {
        rec_.setText(fields::rider::title, title);
        rec_.setLogical(fields::rider::natsend, natsend);
    }

private:
    data::Record rec_;
};

}  // namespace members
