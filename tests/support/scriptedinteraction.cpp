/*
 * Plays the user for code that asks through the interaction interface. Each request is first
 * recorded in calls_, then prompts take the oldest answer from the queue of their kind, while
 * timed messages, bells and previews need none. A prompt with an empty queue fails the test
 * without stopping it and gets a harmless reply, so the code under test runs on. Screens are run
 * by name with a handler and waited for until they finish. Whatever is still queued at the end is
 * reported by the destructor.
 */
#include "support/scriptedinteraction.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QPointer>
#include <QPrinter>
#include <QTimer>

#include "ui/screen.h"

namespace testsupport {

namespace {
std::string s(const QString& q)
{
    return q.toStdString();
}
}  // namespace

// Screens set up with allowScreen() are not checked, since they may open any number of times, none
// included. printerFiles_ needs no check because it grows and shrinks together with printers_.
ScriptedInteraction::~ScriptedInteraction()
{
    if (!messages_.isEmpty()) ADD_FAILURE() << messages_.size() << " expected message box(es) never came";
    if (!openFiles_.isEmpty() || !saveFiles_.isEmpty() || !pictures_.isEmpty() || !folders_.isEmpty())
        ADD_FAILURE() << "an expected file dialog never came";
    if (!printers_.isEmpty()) ADD_FAILURE() << "an expected printer dialog never came";
    // A name keeps its entry in once_ after its last handler was taken, so the queue must be
    // looked at, not the key.
    for (auto it = once_.cbegin(); it != once_.cend(); ++it)
        if (!it.value().isEmpty()) ADD_FAILURE() << "screen " << s(it.key()) << " was expected but never opened";
}

void ScriptedInteraction::answerMessage(ui::Button answer, const QString& textContains)
{
    messages_.enqueue({answer, textContains});
}
void ScriptedInteraction::answerOpenFile(const ui::FileAnswer& a)
{
    openFiles_.enqueue(a);
}
void ScriptedInteraction::answerSaveFile(const QString& path)
{
    saveFiles_.enqueue(path);
}
void ScriptedInteraction::answerPicture(const QString& path)
{
    pictures_.enqueue(path);
}
void ScriptedInteraction::answerFolder(const QString& path)
{
    folders_.enqueue(path);
}
void ScriptedInteraction::answerPrinter(bool ok)
{
    printers_.enqueue(ok);
    // Each entry of printers_ has its partner in printerFiles_; an empty path leaves the printer's
    // output as it is. Queue both or the later answers shift against each other.
    printerFiles_.enqueue(QString());
}

void ScriptedInteraction::onScreen(const QString& name, ScreenHandler h)
{
    // Several handlers for one name are used in the order they were queued, one for each run.
    once_[name].enqueue(std::move(h));
}

void ScriptedInteraction::allowScreen(const QString& name, ScreenHandler h)
{
    allowedNames_.insert(name);
    allowed_[name] = std::move(h);
}

ui::Button ScriptedInteraction::message(const ui::MessageBox& box)
{
    Call c;
    c.kind = QStringLiteral("message");
    c.title = box.title;
    c.text = box.text;
    c.icon = box.icon;
    c.buttons = box.buttons;
    c.defaultButton = box.defaultButton;
    c.bellFirst = box.bellFirst;
    calls_ << c;
    if (messages_.isEmpty()) {
        ADD_FAILURE() << "unexpected message box \"" << s(box.title) << "\": " << s(box.text);
        return box.defaultButton;
    }
    const MessageAnswer a = messages_.dequeue();
    // A wrong text or a missing button is only noted as a failure: the answer is still used up and
    // returned, so later boxes keep their own answers.
    if (!a.contains.isEmpty() && !box.text.contains(a.contains) && !box.title.contains(a.contains))
        ADD_FAILURE() << "message box \"" << s(box.title) << "\": " << s(box.text) << " does not contain \""
                      << s(a.contains) << "\"";
    if (!(box.buttons & static_cast<int>(a.answer)))
        ADD_FAILURE() << "message box \"" << s(box.title) << "\" offers no button " << static_cast<int>(a.answer);
    return a.answer;
}

// Returns at once whatever msg.seconds says, so a test checks the wanted delay from the record and
// does not sit through it.
void ScriptedInteraction::timedMessage(const ui::TimedMessage& msg)
{
    Call c;
    c.kind = QStringLiteral("timed");
    c.text = msg.text;
    c.seconds = msg.seconds;
    c.bellFirst = msg.bellFirst;
    c.noWait = msg.noWait;
    calls_ << c;
}

void ScriptedInteraction::bell()
{
    Call c;
    c.kind = QStringLiteral("bell");
    calls_ << c;
}

void ScriptedInteraction::clearMessages()
{
    Call c;
    c.kind = QStringLiteral("clear");
    calls_ << c;
}

ui::FileAnswer ScriptedInteraction::openFile(const ui::FileDialog& d)
{
    Call c;
    c.kind = QStringLiteral("openFile");
    c.title = d.title;
    c.file = d;
    calls_ << c;
    if (openFiles_.isEmpty()) {
        ADD_FAILURE() << "unexpected open-file dialog \"" << s(d.title) << "\"";
        return {};
    }
    return openFiles_.dequeue();
}

QString ScriptedInteraction::saveFile(const ui::FileDialog& d)
{
    Call c;
    c.kind = QStringLiteral("saveFile");
    c.title = d.title;
    c.file = d;
    calls_ << c;
    if (saveFiles_.isEmpty()) {
        ADD_FAILURE() << "unexpected save-as dialog \"" << s(d.title) << "\"";
        return {};
    }
    return saveFiles_.dequeue();
}

QString ScriptedInteraction::pickPicture(const QString& title)
{
    Call c;
    c.kind = QStringLiteral("picture");
    c.title = title;
    calls_ << c;
    if (pictures_.isEmpty()) {
        ADD_FAILURE() << "unexpected picture dialog \"" << s(title) << "\"";
        return {};
    }
    return pictures_.dequeue();
}

QString ScriptedInteraction::pickFolder(const QString& title)
{
    Call c;
    c.kind = QStringLiteral("folder");
    c.title = title;
    calls_ << c;
    if (folders_.isEmpty()) {
        ADD_FAILURE() << "unexpected folder dialog \"" << s(title) << "\"";
        return {};
    }
    return folders_.dequeue();
}

bool ScriptedInteraction::choosePrinter(QPrinter& printer)
{
    Call c;
    c.kind = QStringLiteral("printer");
    calls_ << c;
    if (printers_.isEmpty()) {
        ADD_FAILURE() << "unexpected printer dialog";
        return false;
    }
    // Taken before the result below so that both queues move on by one, even when the dialog is
    // refused.
    const QString file = printerFiles_.dequeue();
    if (!file.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
    }
    return printers_.dequeue();
}

void ScriptedInteraction::answerPrinterToPdf(const QString& path)
{
    printers_.enqueue(true);
    printerFiles_.enqueue(path);
}

void ScriptedInteraction::preview(std::shared_ptr<const ui::PrintDocument> document)
{
    Call c;
    c.kind = QStringLiteral("preview");
    c.title = document ? document->title() : QString();
    calls_ << c;
    // A null document is kept too, so previews_ has one entry for each preview call.
    previews_ << document;
}

void ScriptedInteraction::runScreen(ui::Screen& screen)
{
    const QString name = screen.screenName();
    Call c;
    c.kind = QStringLiteral("screen");
    c.text = name;
    calls_ << c;

    ScreenHandler handler;
    bool known = false;
    auto once = once_.find(name);
    // Queued handlers come before the allowed one. With two queued and the name also allowed, runs
    // one and two use the queue and the third uses the allowed handler.
    if (once != once_.end() && !once.value().isEmpty()) {
        // Taken out of the queue before it runs, so a handler that opens the same screen again
        // gets the next one and not itself.
        handler = once.value().dequeue();
        known = true;
    } else if (allowedNames_.contains(name)) {
        handler = allowed_.value(name);
        known = true;
    }
    if (!known) {
        // The screen is never started here, so no handler sees it and nothing is waited for.
        ADD_FAILURE() << "unexpected screen " << s(name);
        return;
    }

    bool done = false;
    // Connected before start(), so that a screen finishing during start() or inside its handler is
    // noticed. The lambda writes to a local variable, which is why it is disconnected before
    // returning.
    const auto conn = QObject::connect(&screen, &QDialog::finished, [&done] { done = true; });
    // A screen that refuses to start counts as finished. Its handler is skipped but already used
    // up, so the destructor does not report it.
    if (!screen.start()) done = true;
    if (!done) {
        if (handler)
            handler(screen);
        else
            screen.closeScreen();
    }
    if (!done) {
        QEventLoop loop;
        const auto q = QObject::connect(&screen, &QDialog::finished, &loop, &QEventLoop::quit);
        QTimer timer;
        timer.setSingleShot(true);
        // The loop quits only on finished, so the timeout closes the screen instead of ending the
        // loop itself.
        QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
            ADD_FAILURE() << "screen " << s(name) << " did not close within " << timeoutMs_ << " ms";
            screen.closeScreen();
        });
        timer.start(timeoutMs_);
        if (!done) loop.exec();
        QObject::disconnect(q);
    }
    QObject::disconnect(conn);
}

QList<ScriptedInteraction::Call> ScriptedInteraction::callsOf(const QString& kind) const
{
    QList<Call> r;
    for (const Call& c : calls_)
        if (c.kind == kind) r << c;
    return r;
}

QStringList ScriptedInteraction::screensRun() const
{
    // Unexpected screens are listed too, as runScreen() records the name before it looks for a
    // handler.
    QStringList r;
    for (const Call& c : callsOf(QStringLiteral("screen"))) r << c.text;
    return r;
}

QStringList ScriptedInteraction::timedTexts() const
{
    QStringList r;
    for (const Call& c : callsOf(QStringLiteral("timed"))) r << c.text;
    return r;
}

QStringList ScriptedInteraction::messageTexts() const
{
    QStringList r;
    for (const Call& c : callsOf(QStringLiteral("message"))) r << c.text;
    return r;
}

// One bell() call, one message box with bellFirst and one timed message without it make 2.
int ScriptedInteraction::bells() const
{
    int n = 0;
    for (const Call& c : calls_)
        if (c.kind == QLatin1String("bell") ||
            ((c.kind == QLatin1String("message") || c.kind == QLatin1String("timed")) && c.bellFirst))
            ++n;
    return n;
}

// Makes the same checks as the destructor, but as an answer and without failing the test, so it
// can be asked midway.
bool ScriptedInteraction::allUsed() const
{
    if (!messages_.isEmpty() || !openFiles_.isEmpty() || !saveFiles_.isEmpty() || !pictures_.isEmpty() ||
        !folders_.isEmpty() || !printers_.isEmpty())
        return false;
    for (const auto& q : once_)
        if (!q.isEmpty()) return false;
    return true;
}

}  // namespace testsupport
