/*
 * Generates the results pages and sends them to the web site by FTP. sendToInternet() connects,
 * sends the files one by one and closes, running the connection and each transfer on a worker
 * thread while the screen's thread goes on serving events. Because events are served, button
 * handlers can be entered during an upload, and busy_ turns them away. The first error ends the
 * upload and leaves the screen open; a complete one closes it.
 */
#include "exchange/screens/webgenscreen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <atomic>
#include <chrono>
#include <thread>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/names.h"
#include "data/options.h"
#include "data/settings.h"
#include "data/tablehold.h"
#include "data/tableuse.h"
#include "exchange/ftpupload.h"
#include "exchange/upload.h"
#include "exchange/webgen.h"
#include "ui/action.h"
#include "ui/buttons.h"
#include "ui/hotkeys.h"
#include "ui/interaction.h"
#include "ui/look.h"
#include "ui/picbuttons.h"

namespace exchange {

namespace {

// While an FTP step runs the screen serves Alt+X alone: every other key and
// mouse input of the application is swallowed.
class OnlyAltX : public QObject {
public:
    // The filter sits on the application object, so it sees the events of every window on this
    // thread for as long as the object lives.
    OnlyAltX() { QCoreApplication::instance()->installEventFilter(this); }
    ~OnlyAltX() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride: {
                const auto* k = static_cast<QKeyEvent*>(e);
                // Only the Alt bit is tested, so Alt+Shift+X gets through as well. Returning true
                // swallows the event.
                return !(k->key() == Qt::Key_X && (k->modifiers() & Qt::AltModifier));
            }
            case QEvent::Shortcut:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::ContextMenu:
                return true;
            // Paint events, timers and queued calls must pass, or the progress texts would never
            // be shown.
            default:
                return false;
        }
    }
};

// Runs one FTP step on a worker thread while this thread keeps serving its
// events (the progress texts, Alt+X); returns once the step is done.
FtpUploader::Result onWorker(const std::function<FtpUploader::Result()>& work)
{
    // Stays in force until the function returns, so it also covers the last round of events below.
    const OnlyAltX gate;
    std::atomic<bool> done{false};
    FtpUploader::Result out;
    std::thread worker([&] {
        // The result is stored before done is set, so whoever sees done as true also finds out
        // complete.
        out = work();
        done = true;
    });
    while (!done.load()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // The short pause keeps the loop from using a whole processor core while there are no
        // events.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    worker.join();
    QCoreApplication::processEvents();  // the last progress texts
    return out;
}

}  // namespace

WebGenScreen::WebGenScreen(const ui::AppContext& ctx, QWidget* parent)
    : ui::Screen(ctx, QStringLiteral("webgen"), parent)
{
    setWindowTitle(QStringLiteral("Dynamic Web Page Generation"));
    setHelpId(QString(), ui::HelpPolicy::None);
    auto* outer = new QVBoxLayout(this);
    status_ = new QLineEdit(this);
    status_->setObjectName(QStringLiteral("xstatus"));
    ui::makeStatusLine(status_);
    status_->setAlignment(Qt::AlignCenter);
    status_->setMinimumWidth(420);
    outer->addWidget(status_);
    auto* row = new QHBoxLayout;
    outer->addLayout(row);
    row->addStretch(1);
    // Each click runs its member function inside ui::guard(), with the window title passed along.
    auto add = [this, row](const QString& caption, void (WebGenScreen::*action)()) {
        ui::SmButt* b = ui::makeButton(caption, this);
        row->addWidget(b);
        buttons_.insert(caption, b);
        connect(b, &ui::SmButt::clicked, this,
                [this, action] { ui::guard(this->ctx(), windowTitle(), [this, action] { (this->*action)(); }); });
    };
    add(QStringLiteral("Generate Pages"), &WebGenScreen::generate);
    add(QStringLiteral("Send to Internet"), &WebGenScreen::sendToInternet);
    add(QStringLiteral("Cancel"), &WebGenScreen::cancel);
    row->addStretch(1);
    resize(480, 120);
}

ui::SmButt* WebGenScreen::button(const QString& caption) const
{
    return buttons_.value(caption);
}

void WebGenScreen::aboutToRun()
{
    showStatus(QStringLiteral("Generate Results Web Pages?"));
    ui::Screen::aboutToRun();
}

void WebGenScreen::closing()
{
    if (ctx().tables) ctx().tables->closeAll();
}

// The state and the field get the same text, so other code can read the status without the widget.
void WebGenScreen::showStatus(const QString& text)
{
    ctx().state->set(vars::xstatus, text);
    status_->setText(text);
}

// Does nothing while an upload is running, as the files being sent would change underneath it.
// Tables are closed before and after the generator, even when it fails.
void WebGenScreen::generate()
{
    if (busy_) return;
    if (ctx().tables) ctx().tables->closeAll();
    const data::Outcome o = generateSite(*ctx().db, *ctx().tables, ctx().db->folder());
    if (ctx().tables) ctx().tables->closeAll();
    if (!o.ok()) {
        ui::present(*ctx().interaction, o);
        return;
    }
    if (o.bell) ctx().interaction->bell();
    showStatus(o.message);
}

// Each way out after the hot key is registered must call release(); otherwise busy_ would stay set
// and the buttons would do nothing.
void WebGenScreen::sendToInternet()
{
    if (busy_) return;
    busy_ = true;
    ui::Interaction& ia = *ctx().interaction;
    data::Database& db = *ctx().db;
    data::Settings settings(db);
    const auto sys = settings.read();
    // Without a settings record, host and user stay empty and the connection attempt is left to
    // report the problem.
    const QString host = sys ? sys->text(fields::sysinfo::ftphost) : QString();
    const QString user = sys ? sys->text(fields::sysinfo::ftpuser) : QString();
    const QString password = settings.readFtpPassword();

    FtpUploader ftp;
    ftp.setEncryption(data::encryptionOption(db, data::kFtpEncryption));
    // The call can come from the worker thread, which must not touch the screen. The numbers are
    // copied into a queued call that onWorker() serves in its event loop.
    ftp.setProgress([this](qint64 bytes, int reads) {
        // Told on the screen's thread, in the order the transfer reports it.
        QMetaObject::invokeMethod(
            this,
            [this, bytes, reads] {
                const FtpProgressMessage m = ftpProgressMessage(bytes, reads);
                if (!m.show) return;
                if (m.noWait)
                    ctx().interaction->timedNoWait(m.text);
                else
                    ctx().interaction->timed(m.text, m.seconds);
            },
            Qt::QueuedConnection);
    });
    ia.timedNoWait(QStringLiteral("Alt-x to abort transfer..."));
    ui::HotKeys::Handle key = 0;
    // The handler refers to the local ftp object, so the key must be unregistered before this
    // function returns.
    if (ctx().hotKeys) key = ctx().hotKeys->registerKey(QKeySequence(Qt::ALT | Qt::Key_X), [&ftp] { ftp.cancel(); });
    // A key of 0 means that none is registered, as when the context has no hot keys.
    auto release = [&] {
        if (ctx().hotKeys && key) ctx().hotKeys->unregisterKey(key);
        key = 0;
        busy_ = false;
    };
    ia.timed(QStringLiteral("Connecting to Marrowen Website...please wait!"), 3);
    FtpUploader::Result r = onWorker([&] { return ftp.connect(host, user, password); });
    if (!r.ok()) {
        release();
        ia.message({QStringLiteral("Problem!"), QStringLiteral("CONNECT ERROR %1... \r%2").arg(r.code).arg(r.text),
                    ui::Icon::None});
        return;
    }
    ia.timed(QStringLiteral("Beginning process to update Website data..."), 2);
    const QDir folder(db.folder());
    QStringList names;
    {
        // The shared hold covers only the building of the list. It ends with this block, so the
        // table is not held during the transfers.
        data::TableHold hold = data::TableHold::shared(*ctx().tables, {tbl::namefile});
        names = uploadList(db);
    }
    for (const QString& name : names) {
        // A name that is not a bare file name is not sent. It gets an error result instead and so
        // takes the same way out as a failed transfer.
        if (!isBareFileName(name))
            r = {37, QStringLiteral("\"%1\" is not a file of the data folder.").arg(name)};
        else
            r = onWorker([&] { return ftp.send(folder.filePath(name), QStringLiteral("results/") + name); });
        // The first failure stops the loop; files sent before it stay on the server. The
        // connection is closed and the key released before the message, so the screen is usable
        // again once it is answered.
        if (!r.ok()) {
            ftp.close();
            release();
            ia.message({QStringLiteral("Problem!"),
                        QStringLiteral("FILE TRANSFER (SEND) ERROR %1...  \r%2").arg(r.code).arg(r.text),
                        ui::Icon::None});
            return;
        }
        ia.timed(QStringLiteral("TRANSFER OF FILE ") + name + QStringLiteral("...  "), 1);
    }
    ftp.close();
    ia.timed(QStringLiteral("Marrowen Website Closed"), 2);
    release();
    ia.timed(QStringLiteral("Marrowen DATA HAS BEEN UPDATED..."), 3);
    // Reached only after every file was sent, so a failed upload leaves this file in the data
    // folder.
    QFile::remove(folder.filePath(QStringLiteral("trope.xls")));
    if (ctx().tables) ctx().tables->closeAll();
    closeScreen();
}

void WebGenScreen::cancel()
{
    // The screen cannot be closed from here during a transfer, since sendToInternet() is still
    // running on it; Alt+X is the way to stop.
    if (busy_) return;
    if (ctx().tables) ctx().tables->closeAll();
    closeScreen();
}

}  // namespace exchange
