#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include "data/appvars.h"
#include "data/names.h"
#include "data/table.h"
#include "fixture.h"
#include "rodeos/screens/feecopyregister.h"
#include "rodeos/screens/register.h"
#include "support/screenfixture.h"

namespace rodeotest {

using namespace testsupport;

// A data folder with the rodeo screens registered and a scripted user; the
// help screen stands in.
class RodeoDesk : public ::testing::Test, public ScreenDesk {
protected:
    RodeoDesk()
    {
        rodeos::registerScreens(registry);
        stub(QStringLiteral("hlp1"));
    }
};

// The rodeo list and editor; the fee and copy screens stand in.
class RodeoScreens : public RodeoDesk {
public:
    RodeoScreens()
    {
        for (const char* name : {"fees", "rodcopy", "entcopy"}) stub(QString::fromLatin1(name));
        clock.setToday(QDate(2027, 3, 10));
    }

    data::Record rodeo(qint64 rodnum, const QString& name, Fields more = {})
    {
        data::Record r = add("rodeo", {{"rodnum", rodnum}, {"rname", name}});
        data::Table t(db, tbl::rodeo);
        for (const auto& [f, v] : more) r.set(QString::fromLatin1(f), v);
        EXPECT_TRUE(t.update(r));
        return r;
    }
    std::optional<data::Record> storedRodeo(qint64 rodnum)
    {
        return data::Table(db, tbl::rodeo).first(QStringLiteral("rodnum=?"), {rodnum});
    }
};

// The rodeo screens with the fee and copy screens.
class Screens : public RodeoDesk {
public:
    Screens() { rodeos::registerFeeAndCopyScreens(registry); }

    std::optional<data::Record> rodeo(qint64 rodnum)
    {
        return data::Table(db, tbl::rodeo).first(QStringLiteral("rodnum=?"), {rodnum});
    }
};

// The rodeo editor opened in a mode on a stored rodeo (0: an add), as the list opens it.
inline void prepareEditor(data::AppState& state, const char* mode, qint64 rodnum)
{
    state.set(vars::add_upd, QString::fromLatin1(mode));
    state.set(vars::xrodeo, rodnum);
    state.set(vars::xrodnum, rodnum);
}

}  // namespace rodeotest
