/*
 * Gives screen tests a data folder, a context wired to test doubles, and helpers that act on
 * controls through real mouse and key events. A test stores its rows first, then calls run, which
 * registers a handler and opens the screen by name; the handler works the screen, and the table
 * helpers read back what was stored. The helpers process pending events after each action, so a
 * test can check the effect on its next line.
 */
#pragma once

#include "data/appstate.h"
#include "data/clock.h"
#include "data/table.h"
#include "data/tableuse.h"
#include "rodeos/screens/feecopyregister.h"
#include "rodeos/screens/register.h"
#include "support/scriptedinteraction.h"
#include "support/tempfolder.h"
#include "ui/appcontext.h"
#include "ui/registry.h"
#include "ui/screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QSqlQuery>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace screens2 {

using Fields = std::initializer_list<std::pair<const char*, QVariant>>;

// Takes whole cents: money(2700) is 27.00.
inline data::Fixed money(qint64 cents) { return data::Fixed(cents, 2); }

// An empty screen that lets a name be opened without its real content.
class Stub : public ui::Screen {
public:
    Stub(const ui::AppContext& ctx, const QString& name, QWidget* parent) : ui::Screen(ctx, name, parent) {}
};

// A data folder with the rodeo screens, the fee and copy screens and a scripted user.
class Screens : public ::testing::Test, public testsupport::DataFolder {
public:
    Screens() : tables(path())
    {
        // The context only points at the fixture's members, so a screen opened with it must not
        // outlive the fixture.
        ctx.db = &db;
        ctx.state = &state;
        ctx.tables = &tables;
        ctx.interaction = &io;
        ctx.registry = &registry;
        ctx.clock = &clock;
        ctx.random = &random;
        rodeos::registerScreens(registry);
        rodeos::registerFeeAndCopyScreens(registry);
        registry.add(QStringLiteral("hlp1"), [](const ui::AppContext& c, QWidget* parent) {
            return std::make_unique<Stub>(c, QStringLiteral("hlp1"), parent);
        });
    }

    // Runs screen `name` in front, driven by `h`.
    void run(const QString& name, std::function<void(ui::Screen&)> h)
    {
        // The handler has to be registered before the screen is opened below. It waits for an
        // active window because keyboard focus depends on one; if that fails, h is not run.
        io.onScreen(name, [h](ui::Screen& s) {
            s.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
            h(s);
        });
        ASSERT_TRUE(registry.open(name, ctx, nullptr));
    }

    // Starts from a blank record, so fields not named keep the table's blank values. A field name
    // is used as given.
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
    std::optional<data::Record> rodeo(qint64 rodnum)
    {
        return data::Table(db, QStringLiteral("rodeo")).first(QStringLiteral("rodnum=?"), {rodnum});
    }
    void setCounter(const char* name, qint64 v)
    {
        // A column name can't be bound as a parameter, so it is put into the statement text, while
        // the value is bound. There is no WHERE: each row of sysinfo is set.
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE sysinfo SET %1=?").arg(QString::fromLatin1(name)), {v}));
    }
    qint64 counter(const char* name)
    {
        QSqlQuery q = db.query(QStringLiteral("SELECT %1 FROM sysinfo").arg(QString::fromLatin1(name)));
        // Returns -1 when sysinfo has no row, which no counter set by a test would equal.
        return q.next() ? q.value(0).toLongLong() : -1;
    }

    data::AppState state;
    testsupport::ScriptedInteraction io;
    ui::ScreenRegistry registry;
    data::TableUse tables;
    data::ManualClock clock;
    data::Random random{7};
    ui::AppContext ctx;
};

template <class T>
T* child(QObject& parent, const QString& name)
{
    // A missing control is recorded as a failure but still returned as null, because a fatal
    // assertion needs a function returning void. Callers must check the pointer before using it.
    T* c = parent.findChild<T*>(name);
    EXPECT_TRUE(c) << "no control " << name.toStdString();
    return c;
}

// A mouse click as the user makes it (the picture buttons take the focus first).
inline void click(QWidget* w)
{
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString() << " is hidden";
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    QCoreApplication::processEvents();
}

// Enters a field, replaces its text by typing, and leaves it with Tab.
inline void typeAndLeave(QLineEdit* e, const QString& text)
{
    // The assertions end just this helper, not the test that called it.
    ASSERT_TRUE(e);
    ASSERT_TRUE(e->isEnabled() && !e->isReadOnly()) << e->objectName().toStdString();
    e->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    ASSERT_TRUE(e->hasFocus()) << e->objectName().toStdString();
    // The old text is cleared first, so what is typed never mixes with it.
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, text);
    // Leaving by Tab is what sets off a field's rules, and it moves the focus on to the next
    // control. A later call therefore leaves that control too and may run its rules.
    QTest::keyClick(e, Qt::Key_Tab);
    QCoreApplication::processEvents();
}

// A click on one of a spinner's arrows.
inline void clickArrow(QSpinBox* s, bool up)
{
    ASSERT_TRUE(s);
    // The arrows are not widgets of their own, so their place is asked of the style. The option is
    // filled by hand because the spinner's own method for it is protected.
    QStyleOptionSpinBox opt;
    opt.initFrom(s);
    opt.rect = s->rect();
    opt.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    opt.buttonSymbols = s->buttonSymbols();
    opt.frame = s->hasFrame();
    opt.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect r = s->style()->subControlRect(QStyle::CC_SpinBox, &opt, up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, s);
    QTest::mouseClick(s, Qt::LeftButton, {}, r.center());
    QCoreApplication::processEvents();
}

}  // namespace screens2
