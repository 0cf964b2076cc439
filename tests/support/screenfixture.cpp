/*
 * Builds a station for the screens under test and drives their controls with simulated mouse and
 * key events. run() goes through runInFront() and open(), which queues a handler with the scripted
 * interaction; that handler activates the screen and then operates it. The mouse helpers and
 * focusOn() process pending events before they return, so a test can look at the result straight
 * away.
 */
#include "support/screenfixture.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTableView>

namespace testsupport {

// ctx takes the addresses of this object's own members, so it is valid only while the Station
// stays in place, and db must outlive it.
Station::Station(data::Database& db) : tables(db.folder())
{
    ctx.db = &db;
    ctx.state = &state;
    ctx.tables = &tables;
    ctx.interaction = &ia;
    ctx.registry = &registry;
    ctx.clock = &clock;
    ctx.random = &random;
    ctx.printers = &printers;
}

void Station::stub(const QString& name, const QString& helpId)
{
    registry.add(name, [name, helpId](const ui::AppContext& c, QWidget* parent) {
        return std::make_unique<StubScreen>(c, name, parent, helpId);
    });
}

bool Station::open(const QString& name, ScriptedInteraction::ScreenHandler h)
{
    ia.onScreen(name, std::move(h));
    return registry.open(name, ctx, nullptr);
}

void Station::runInFront(const QString& name, ScriptedInteraction::ScreenHandler drive)
{
    const bool opened = open(name, [drive](ui::Screen& s) {
        activate(s);
        drive(s);
    });
    ASSERT_TRUE(opened) << name.toStdString();
}

void Station::run(const QString& name, ScriptedInteraction::ScreenHandler drive)
{
    runInFront(name, [drive](ui::Screen& s) {
        drive(s);
        // drive may have closed the screen itself. A failed ASSERT inside drive returns only from
        // drive, so the screen is still closed here instead of waiting out the timeout.
        if (s.isVisible()) s.closeScreen();
    });
}

void activate(QWidget& w)
{
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w)) << w.objectName().toStdString();
}

void click(QWidget* w)
{
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString() << " is hidden";
    // True for check boxes and options, and for tool buttons too: one 200 wide and 20 high is
    // clicked at (6, 10), not near (100, 10), where its caption may already have ended.
    const bool mark = qobject_cast<QAbstractButton*>(w) && !qobject_cast<QPushButton*>(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, mark ? QPoint(6, w->height() / 2) : w->rect().center());
    settle();
}

void clickNamed(QObject& parent, const QString& name)
{
    click(child<QWidget>(parent, name));
}

void clickHeader(QTableView* grid, int column)
{
    ASSERT_NE(grid, nullptr);
    QHeaderView* h = grid->horizontalHeader();
    // The viewport position allows for sideways scrolling: a section starting at 120 and 80 wide
    // is clicked at x 160.
    const QPoint at(h->sectionViewportPosition(column) + h->sectionSize(column) / 2, h->height() / 2);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, at);
    settle();
}

void clickArrow(QSpinBox* s, bool up)
{
    ASSERT_NE(s, nullptr);
    QStyleOptionSpinBox opt;
    opt.initFrom(s);
    opt.rect = s->rect();
    opt.subControls =
        QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    opt.buttonSymbols = s->buttonSymbols();
    opt.frame = s->hasFrame();
    opt.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect r =
        s->style()->subControlRect(QStyle::CC_SpinBox, &opt, up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, s);
    QTest::mouseClick(s, Qt::LeftButton, {}, r.center());
    settle();
}

void focusOn(QWidget* w)
{
    ASSERT_NE(w, nullptr);
    w->setFocus(Qt::TabFocusReason);
    settle();
}

void type(QWidget* w, const QString& text)
{
    focusOn(w);
    QTest::keyClicks(w, text);
}

void replaceText(QWidget* w, const QString& text)
{
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isEnabled()) << w->objectName().toStdString() << " is disabled";
    focusOn(w);
    // hasFocus() is true only in the active window, so a screen that was never activated stops
    // here.
    ASSERT_TRUE(w->hasFocus()) << w->objectName().toStdString() << " takes no focus";
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        ASSERT_FALSE(e->isReadOnly()) << e->objectName().toStdString() << " is read-only";
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        e->home(false);
    } else if (auto* sp = qobject_cast<QAbstractSpinBox*>(w)) {
        sp->selectAll();
        QTest::keyClick(sp, Qt::Key_Delete);
    }
    QTest::keyClicks(w, text);
}

void leave(QWidget* w)
{
    QTest::keyClick(w, Qt::Key_Tab);
    settle();
}

void typeAndLeave(QWidget* w, const QString& text)
{
    replaceText(w, text);
    // A failed ASSERT in replaceText() returns only from that function, so the failure has to be
    // asked for before Tab is sent.
    if (::testing::Test::HasFatalFailure()) return;
    leave(w);
}

}  // namespace testsupport
