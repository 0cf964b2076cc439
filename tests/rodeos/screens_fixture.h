#pragma once

#include "data/clock.h"
#include "data/tableuse.h"
#include "data/appstate.h"
#include "data/table.h"
#include "support/tempfolder.h"
#include "rodeos/screens/register.h"
#include "support/scriptedinteraction.h"
#include "ui/appcontext.h"
#include "ui/registry.h"
#include "ui/screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QTest>

namespace rodeotest {

using Fields = std::initializer_list<std::pair<const char*, QVariant>>;

// A screen of another part of the program that the rodeo screens open by name.
class StubScreen : public ui::Screen {
public:
    StubScreen(const ui::AppContext& ctx, const QString& name, QWidget* parent) : ui::Screen(ctx, name, parent) {}
};

// A data folder with the rodeo screens registered and a scripted user.
class RodeoScreens : public ::testing::Test, public testsupport::DataFolder {
public:
    RodeoScreens() : tables(path())
    {
        ctx.db = &db;
        ctx.state = &state;
        ctx.tables = &tables;
        ctx.interaction = &io;
        ctx.registry = &registry;
        ctx.clock = &clock;
        ctx.random = &random;
        rodeos::registerScreens(registry);
        for (const char* name : {"hlp1", "fees", "rodcopy", "entcopy"}) {
            const QString n = QString::fromLatin1(name);
            registry.add(n, [n](const ui::AppContext& c, QWidget* parent) {
                return std::make_unique<StubScreen>(c, n, parent);
            });
        }
        clock.setToday(QDate(2027, 3, 10));
    }

    // Runs screen `name`, driven by `h`.
    void run(const QString& name, testsupport::ScriptedInteraction::ScreenHandler h)
    {
        io.onScreen(name, std::move(h));
        registry.open(name, ctx, nullptr);
    }

    data::Record add(const char* table, Fields fields)
    {
        data::Table t(db, QString::fromLatin1(table));
        data::Record r = t.blank();
        for (const auto& [name, value] : fields) r.set(QString::fromLatin1(name), value);
        EXPECT_TRUE(t.insert(r)) << table;
        return r;
    }
    QList<data::Record> rows(const char* table, const QString& where = {}, const QVariantList& binds = {})
    {
        return data::Table(db, QString::fromLatin1(table)).select(where, binds);
    }
    int count(const char* table, const QString& where = {}, const QVariantList& binds = {})
    {
        return data::Table(db, QString::fromLatin1(table)).count(where, binds);
    }
    void setRodeoCounter(qint64 v) { ASSERT_TRUE(db.exec(QStringLiteral("UPDATE sysinfo SET rodnum=?"), {v})); }
    qint64 rodeoCounter()
    {
        QSqlQuery q = db.query(QStringLiteral("SELECT rodnum FROM sysinfo"));
        return q.next() ? q.value(0).toLongLong() : -1;
    }
    data::Record rodeo(qint64 rodnum, const QString& name, Fields more = {})
    {
        data::Record r = add("rodeo", {{"rodnum", rodnum}, {"rname", name}});
        data::Table t(db, QStringLiteral("rodeo"));
        for (const auto& [f, v] : more) r.set(QString::fromLatin1(f), v);
        EXPECT_TRUE(t.update(r));
        return r;
    }
    std::optional<data::Record> storedRodeo(qint64 rodnum)
    {
        return data::Table(db, QStringLiteral("rodeo")).first(QStringLiteral("rodnum=?"), {rodnum});
    }

    data::AppState state;
    testsupport::ScriptedInteraction io;
    ui::ScreenRegistry registry;
    data::TableUse tables;
    data::ManualClock clock;
    data::Random random{7};
    ui::AppContext ctx;
};

inline data::Fixed money(qint64 cents) { return data::Fixed(cents, 2); }

template <class T>
T* child(QObject& parent, const QString& name)
{
    T* c = parent.findChild<T*>(name);
    EXPECT_TRUE(c) << "no control " << name.toStdString();
    return c;
}

// A click as the user makes it: plain buttons, and the picture buttons by mouse.
inline void click(QWidget* w)
{
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString() << " is hidden";
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->click();
    else
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// Replaces a field's text by typing.
inline void type(QLineEdit* e, const QString& text)
{
    ASSERT_TRUE(e);
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    e->home(false);
    QTest::keyClicks(e, text);
}

// Leaves a field as the Tab key would.
inline void leave(QWidget* w)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &out);
}

// The rodeo editor opened in a mode on a stored rodeo (0: an add), as the list opens it.
inline void prepareEditor(data::AppState& state, const char* mode, qint64 rodnum)
{
    state.set(QStringLiteral("add_upd"), QString::fromLatin1(mode));
    state.set(QStringLiteral("xrodeo"), rodnum);
    state.set(QStringLiteral("xrodnum"), rodnum);
}

}  // namespace rodeotest
