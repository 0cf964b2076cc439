/*
 * Exercises the real QtInteraction with actual windows. Most of its calls block in an event loop,
 * so each test first schedules a callback with soon() that plays the user: it reads what is on the
 * screen, then presses a key or clicks a button. The blocking call returns because of that, and
 * the recorded values are checked afterwards. The last test nests two such loops, a menu and its
 * child screen.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "data/appstate.h"
#include "data/appvars.h"
#include "support/qtprint.h"
#include "ui/qtinteraction.h"
#include "ui/registry.h"
#include "ui/screen.h"

namespace {

// Searches by object name among the top-level windows. The result may be null, and the window
// found may be hidden.
QWidget* messageWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "messageWindow") return w;
    return nullptr;
}

// Empty when the message window does not exist, is hidden or has no label, so an empty result
// means that no message is showing.
QString shownText()
{
    QWidget* w = messageWindow();
    if (!w || !w->isVisible()) return {};
    QLabel* l = w->findChild<QLabel*>();
    return l ? l->text() : QString();
}

// Runs `f` once the event loop of whatever waits next gets going.
void soon(int ms, std::function<void()> f)
{
    // Has to be scheduled before the blocking call, since the test's next statement runs only once
    // that call has returned.
    QTimer::singleShot(ms, qApp, std::move(f));
}

}  // namespace

TEST(QtInteraction, TimedMessagesCloseByTimeOrKey)
{
    ui::QtInteraction ia;
    QWidget focus;
    focus.show();

    QElapsedTimer t;
    t.start();
    QString during;
    // 50 ms falls well inside the 0.3 seconds for which the message stays up.
    soon(50, [&] { during = shownText(); });
    ia.timed("Record saved...", 0.3);
    // The lower bound leaves some slack below 300 ms for timer accuracy; the upper one is wide
    // enough for a slow machine.
    EXPECT_GE(t.elapsed(), 250);
    EXPECT_LT(t.elapsed(), 3000);
    EXPECT_EQ(during, "Record saved...");
    EXPECT_EQ(shownText(), "") << "gone once its time is up";

    // A key press ends the wait early, and goes no further.
    bool keyReachedWidget = false;
    // Notes a key press that arrives at the widget and returns false, so the event carries on as
    // if it were not watched.
    struct Watch : QObject {
        bool* hit;
        explicit Watch(bool* h) : hit(h) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::KeyPress) *hit = true;
            return false;
        }
    } watch(&keyReachedWidget);
    focus.installEventFilter(&watch);
    t.restart();
    soon(100, [&] { QTest::keyClick(&focus, Qt::Key_A); });
    ia.timed("Download finished...", 8);
    // Far below the 8 seconds asked for, so the key and not the time ended the wait.
    EXPECT_LT(t.elapsed(), 3000);
    EXPECT_FALSE(keyReachedWidget);

    // Without a time it waits for the key.
    t.restart();
    soon(300, [&] { QTest::keyClick(&focus, Qt::Key_Space); });
    ia.untilKey("Press a key");
    EXPECT_GE(t.elapsed(), 250);
    EXPECT_EQ(shownText(), "");
}

TEST(QtInteraction, NoWaitMessagesReplaceEachOther)
{
    ui::QtInteraction ia;
    QWidget focus;
    focus.show();
    // Returns at once, so the text can be read directly without a scheduled callback.
    ia.timedNoWait("Downloaded: 100 bytes (Alt-X to cancel)");
    EXPECT_EQ(shownText(), "Downloaded: 100 bytes (Alt-X to cancel)");
    ia.timedNoWait("Downloaded: 200 bytes (Alt-X to cancel)");
    EXPECT_EQ(shownText(), "Downloaded: 200 bytes (Alt-X to cancel)");

    // A key takes it down, and still reaches the screen.
    bool reached = false;
    struct Watch : QObject {
        bool* hit;
        explicit Watch(bool* h) : hit(h) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::KeyPress) *hit = true;
            return false;
        }
    } watch(&reached);
    focus.installEventFilter(&watch);
    QTest::keyClick(&focus, Qt::Key_B);
    // Lets any work queued by the key press run before the window is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(reached);
    EXPECT_EQ(shownText(), "");

    ia.timedNoWait("Working...");
    ia.clearMessages();
    EXPECT_EQ(shownText(), "");
}

TEST(QtInteraction, MessageBoxButtonsAndDefault)
{
    ui::QtInteraction ia;
    QString title, text;
    QString defaultText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The values are copied while the box is open, as it is no longer the active modal widget
    // after ask() returns.
    soon(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
        // Yes is clicked while No is the default, so the answer cannot simply be the default
        // handed back.
        box->button(QMessageBox::Yes)->click();
    });
    const ui::Button answer =
        ia.ask("Warning....", "Are you sure you want to DELETE this EVENT entry?", ui::Icon::Stop, ui::Button::No);
    EXPECT_EQ(answer, ui::Button::Yes);
    EXPECT_EQ(title, "Warning....");
    EXPECT_EQ(text, "Are you sure you want to DELETE this EVENT entry?");
    EXPECT_EQ(icon, QMessageBox::Critical);
    // The ampersand marks the shortcut letter and is part of the button's text.
    EXPECT_EQ(defaultText, "&No");
}

TEST(QtInteraction, OpenFileOffersNew)
{
    ui::QtInteraction ia;
    ui::FileDialog d;
    d.title = "Select or Create";
    d.caption = "Excel Files";
    d.extension = "XLS";
    d.okText = "Select";
    d.offerNew = true;
    QString title, ok;
    soon(0, [&] {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        title = dlg->windowTitle();
        ok = dlg->labelText(QFileDialog::Accept);
        QPushButton* neu = nullptr;
        // The added button is found by its text among the child widgets, which requires Qt's own
        // dialog and not a native one.
        for (QPushButton* b : dlg->findChildren<QPushButton*>())
            if (b->text() == "New") neu = b;
        ASSERT_NE(neu, nullptr);
        neu->click();
    });
    const ui::FileAnswer a = ia.openFile(d);
    EXPECT_EQ(a.kind, ui::FileAnswer::New);
    EXPECT_TRUE(a.path.isEmpty());
    EXPECT_EQ(title, "Select or Create");
    EXPECT_EQ(ok, "Select");

    // Closing the window without a choice must count as cancelled, even with the New button on
    // offer.
    soon(0, [&] { QApplication::activeModalWidget()->close(); });
    EXPECT_EQ(ia.openFile(d).kind, ui::FileAnswer::Cancelled);
}

TEST(QtInteraction, PicturePickerOffersPickAndCancel)
{
    ui::QtInteraction ia;
    QString title, pick, cancel, filters;
    soon(0, [&] {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        title = dlg->windowTitle();
        pick = dlg->labelText(QFileDialog::Accept);
        cancel = dlg->labelText(QFileDialog::Reject);
        filters = dlg->nameFilters().join(' ');
        dlg->reject();
    });
    EXPECT_TRUE(ia.pickPicture("Please Select a picture").isEmpty());
    EXPECT_EQ(title, "Please Select a picture");
    EXPECT_EQ(pick, "Pick");
    EXPECT_EQ(cancel, "Cancel");
    for (const char* type : {"*.bmp", "*.jpg", "*.gif"}) EXPECT_TRUE(filters.contains(type)) << filters.toStdString();
}

TEST(QtInteraction, AScreenHiddenForAChildKeepsRunning)
{
    ui::QtInteraction ia;
    data::AppState state;
    ui::ScreenRegistry registry;
    QMainWindow host;
    host.show();
    ui::AppContext ctx;
    ctx.state = &state;
    ctx.interaction = &ia;
    ctx.registry = &registry;
    ctx.host = &host;
    for (const char* n : {"qvmain", "reports"})
        registry.add(n, [n](const ui::AppContext& c, QWidget* parent) {
            auto s = std::make_unique<ui::Screen>(c, QString::fromLatin1(n), parent);
            s->setHelpId(QString::fromLatin1(n), ui::HelpPolicy::OnActivate);
            return s;
        });
    QStringList steps;
    soon(0, [&] {
        ui::Screen* menu = registry.current();
        ASSERT_NE(menu, nullptr);
        // Scheduled before openChild, which blocks, so it runs inside the child's loop, when
        // current() is already the child.
        soon(0, [&] {
            steps << QString("child %1, menu %2")
                         .arg(registry.current()->screenName(), menu->isVisible() ? "shown" : "hidden");
            registry.current()->closeScreen();
        });
        // The second argument asks for the menu to be hidden meanwhile. Hiding it must not end the
        // menu's own loop, or the steps after this call would go wrong.
        menu->openChild("reports", true);
        steps << QString("back, menu %1, xcid %2").arg(menu->isVisible() ? "shown" : "hidden", state.str(vars::xcid));
        // Closes the menu in a later turn of its loop, after this callback has finished.
        soon(0, [menu] { menu->closeScreen(); });
    });
    registry.open("qvmain", ctx, &host);
    // xcid is "qvmain" again because the menu stores its help id anew when it is activated after
    // the child closes.
    EXPECT_EQ(steps, (QStringList{"child reports, menu hidden", "back, menu shown, xcid qvmain"}));
}
