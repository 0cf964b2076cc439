#pragma once

#include "data/settings.h"
#include "data/table.h"
#include "members/screens/register.h"
#include "members/screens/screencopy.h"
#include "support/screenfixture.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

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
        data::Table titles(db, "titles");
        EXPECT_TRUE(titles.zap());  // the office's own list in place of the delivered one
        for (auto [pos, nat] : {std::pair{"SECRETARY", false}, {"PRESIDENT", true}}) {
            data::Record t = titles.blank();
            t.setText("position", pos);
            t.setLogical("natsend", nat);
            EXPECT_TRUE(titles.insert(t));
        }
    }

    qint64 counter() { return data::Settings(db).read()->integer("ridnum"); }

    // A complete member as the membership entry screen would have saved it.
    data::Record addRider(qint64 ridnum, const QString& lname, const QString& fname, const QString& clss = "HS",
                          const QString& natmemnum = "TX0012")
    {
        data::Table rider(db, "rider");
        data::Record r = rider.blank();
        r.setInteger("ridnum", ridnum);
        r.setText("lname", lname);
        r.setText("fname", fname);
        r.setText("fullname", lname + ", " + fname);
        r.setText("morf", "M");
        r.setDate("bday", QDate(1995, 8, 2));
        r.setInteger("age", 14);
        r.setLogical("member", true);
        r.setText("clss", clss);
        r.setText("natmemnum", natmemnum);
        r.setText("ropinst", "TX");
        r.setText("grade", "9");
        r.setText("st", "TX");
        r.setInteger("memyear", 2011);
        EXPECT_TRUE(rider.insert(r));
        return r;
    }
    std::optional<data::Record> rider(qint64 ridnum) { return data::Table(db, "rider").first("ridnum=?", {ridnum}); }

    // Opens rider4 as the member list would: `mode` "A" with a blank copy, "C" with `row`.
    void openEntry(const QString& mode, const data::Record* row, testsupport::ScriptedInteraction::ScreenHandler h)
    {
        state.set("add_upd", mode);
        if (row)
            members::storeScreenCopy(state, *row);
        else
            members::blankScreenCopy(state);
        ASSERT_TRUE(open("rider4", std::move(h)));
    }
};

}  // namespace memberscreens
