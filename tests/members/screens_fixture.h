#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "data/appvars.h"
#include "data/names.h"
#include "data/settings.h"
#include "data/table.h"
#include "members/screens/register.h"
#include "members/screens/screencopy.h"
#include "support/screenfixture.h"

namespace memberscreens {

using namespace testsupport;

// A data folder of an association with state code "TX", association number 5,
// season 2011 and the member counter at 41, with the member screens registered.
struct MemberDesk : ScreenDesk {
    MemberDesk()
    {
        EXPECT_TRUE(db.exec("UPDATE sysinfo SET ropest=?, regnum=?, curryear=?, ridnum=?", {"TX", 5, 2011, 41}));
        state.loadSettingsCopies(*data::Settings(db).read());
        clock.setToday(QDate(2011, 3, 1));
        members::registerScreens(registry);
        data::Table titles(db, tbl::titles);
        EXPECT_TRUE(titles.zap());  // the office's own list in place of the delivered one
        for (auto [pos, nat] : {std::pair{"SECRETARY", false}, {"PRESIDENT", true}}) {
            data::Record t = titles.blank();
            t.setText(fields::titles::position, pos);
            t.setLogical(fields::titles::natsend, nat);
            EXPECT_TRUE(titles.insert(t));
        }
    }

    qint64 counter() { return data::Settings(db).read()->integer(fields::rider::ridnum); }

    // A complete member as the membership entry screen would have saved it.
    data::Record addRider(qint64 ridnum, const QString& lname, const QString& fname, const QString& clss = "HS",
                          const QString& natmemnum = "TX0012")
    {
        data::Table rider(db, tbl::rider);
        data::Record r = rider.blank();
        r.setInteger(fields::rider::ridnum, ridnum);
        r.setText(fields::rider::lname, lname);
        r.setText(fields::rider::fname, fname);
        r.setText(fields::rider::fullname, lname + ", " + fname);
        r.setText(fields::rider::morf, "M");
        r.setDate(fields::rider::bday, QDate(1995, 8, 2));
        r.setInteger(fields::rider::age, 14);
        r.setLogical(fields::rider::member, true);
        r.setText(fields::rider::clss, clss);
        r.setText(fields::rider::natmemnum, natmemnum);
        r.setText(fields::rider::ropinst, "TX");
        r.setText(fields::rider::grade, "9");
        r.setText(fields::rider::st, "TX");
        r.setInteger(fields::rider::memyear, 2011);
        EXPECT_TRUE(rider.insert(r));
        return r;
    }
    std::optional<data::Record> rider(qint64 ridnum) { return data::Table(db, tbl::rider).first("ridnum=?", {ridnum}); }

    // Opens rider4 as the member list would: `mode` "A" with a blank copy, "C" with `row`.
    void openEntry(const QString& mode, const data::Record* row, testsupport::ScriptedInteraction::ScreenHandler h)
    {
        state.set(vars::add_upd, mode);
        if (row)
            members::storeScreenCopy(state, *row);
        else
            members::blankScreenCopy(state);
        ASSERT_TRUE(open("rider4", std::move(h)));
    }
};

}  // namespace memberscreens
