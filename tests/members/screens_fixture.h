#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "data/appstate.h"
#include "data/clock.h"
#include "data/settings.h"
#include "data/table.h"
#include "data/tableuse.h"
#include "members/screens/register.h"
#include "members/screens/screencopy.h"
#include "support/scriptedinteraction.h"
#include "support/tempfolder.h"
#include "ui/registry.h"
#include "ui/screen.h"

namespace memberscreens {

// A data folder of an association with state code "TX", association number 5,
// season 2011 and the member counter at 41, with the member screens registered.
struct MemberDesk : testsupport::DataFolder {
    MemberDesk()
    {
        EXPECT_TRUE(db.exec("UPDATE sysinfo SET ropest=?, regnum=?, curryear=?, ridnum=?", {"TX", 5, 2011, 41}));
        state.loadSettingsCopies(*data::Settings(db).read());
        clock.setToday(QDate(2011, 3, 1));
        ctx.db = &db;
        ctx.state = &state;
        ctx.tables = &use;
        ctx.interaction = &ia;
        ctx.registry = &registry;
        ctx.clock = &clock;
        ctx.random = &random;
        members::registerScreens(registry);
        data::Table titles(db, "titles");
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
        ia.onScreen("rider4", std::move(h));
        ASSERT_TRUE(registry.open("rider4", ctx, nullptr));
    }

    data::AppState state;
    data::TableUse use{path()};
    testsupport::ScriptedInteraction ia;
    ui::ScreenRegistry registry;
    data::ManualClock clock;
    data::Random random{7};
    ui::AppContext ctx;
};

// ---- driving a screen

inline void activate(QWidget& w)
{
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
}

template <class W>
W* field(QWidget& s, const QString& name)
{
    W* w = s.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << "no field " << name.toStdString();
    return w;
}

inline void settle()
{
    QCoreApplication::processEvents();
}

inline void focusOn(QWidget* w)
{
    w->setFocus(Qt::TabFocusReason);
    settle();
}

inline void type(QWidget* w, const QString& text)
{
    focusOn(w);
    QTest::keyClicks(w, text);
}

// Check boxes and options are clicked on their indicator, other controls in their middle.
inline void click(QWidget* w)
{
    const bool indicator = qobject_cast<QAbstractButton*>(w) && !qobject_cast<QPushButton*>(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, indicator ? QPoint(6, w->height() / 2) : w->rect().center());
    settle();
}

}  // namespace memberscreens
