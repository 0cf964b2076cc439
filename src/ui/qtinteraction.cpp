/*
 * Turns each request for the user's attention into a Qt dialog or message window and hands back
 * the answer. Every request except the bell starts with clearMessages(), so a message window left
 * standing never stays up beside the next prompt. The dialogs run their own event loop and return
 * when they close; a message marked `noWait` returns at once and leaves an event filter behind to
 * take its window down. The message window is built once, then hidden and shown again with new
 * text. parentForDialog() gives the dialogs their parent and the message window its place.
 */
#include "ui/qtinteraction.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "ui/previewwindow.h"
#include "ui/screen.h"

namespace ui {

namespace {

QMessageBox::Icon qtIcon(Icon i)
{
    switch (i) {
        case Icon::Information:
            return QMessageBox::Information;
        case Icon::Question:
            return QMessageBox::Question;
        case Icon::Warning:
            return QMessageBox::Warning;
        case Icon::Stop:
            return QMessageBox::Critical;
        case Icon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// message() also maps the default button through here, so a value outside the four cases looks for
// the OK button.
QMessageBox::StandardButton qtButton(Button b)
{
    switch (b) {
        case Button::Ok:
            return QMessageBox::Ok;
        case Button::Cancel:
            return QMessageBox::Cancel;
        case Button::Yes:
            return QMessageBox::Yes;
        case Button::No:
            return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

// Closes the message window at the first key press or click anywhere; while
// `swallow` is set the input that closes it goes no further.
class Dismisser : public QObject {
public:
    Dismisser(std::function<void()> onDismiss, bool swallow) : onDismiss_(std::move(onDismiss)), swallow_(swallow) {}

protected:
    // Installed on the application, so it sees each event before the object it is meant for;
    // returning true stops it there.
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
            case QEvent::KeyPress:
            case QEvent::MouseButtonPress:
                // One key press can pass an application filter more than once on its way from
                // window to widget, so the callback is held to a single run.
                if (!fired_) {
                    fired_ = true;
                    onDismiss_();
                }
                return swallow_;
            // These never dismiss the message, but a swallowing filter holds them back too, so the
            // windows below don't see half a click.
            case QEvent::KeyRelease:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
                return swallow_;
            default:
                return false;
        }
    }

private:
    std::function<void()> onDismiss_;
    bool swallow_;
    bool fired_ = false;
};

}  // namespace

QtInteraction::QtInteraction(QWidget* host) : host_(host) {}

// The message window has no parent to delete it, so it is deleted here and takes its label along.
// The filter goes first because its callback uses this object.
QtInteraction::~QtInteraction()
{
    clearMessages();
    delete window_.data();
}

QWidget* QtInteraction::parentForDialog() const
{
    // The screen in front, not a desk accessory that happens to be active.
    if (QWidget* m = QApplication::activeModalWidget()) return m;
    // Null once the host has been destroyed; dialogs then open without a parent.
    return host_.data();
}

Button QtInteraction::message(const MessageBox& box)
{
    clearMessages();
    if (box.bellFirst) bell();
    QWidget* parent = parentForDialog();
    QMessageBox mb(qtIcon(box.icon), box.title, box.text, QMessageBox::NoButton, parent);
    // With a parent, the box blocks that window and its ancestors. Without one, exec() makes it
    // modal to the whole application.
    if (parent) mb.setWindowModality(Qt::WindowModal);
    // `buttons` is a bit mask: Yes and No set adds those two. The platform's style decides where
    // they sit, not the order here.
    for (Button b : {Button::Yes, Button::No, Button::Ok, Button::Cancel}) {
        if (box.buttons & static_cast<int>(b)) mb.addButton(qtButton(b));
    }
    // An empty mask gets an OK. It must be in place before the default button is looked up below.
    if (mb.buttons().isEmpty()) mb.addButton(QMessageBox::Ok);
    if (QAbstractButton* d = mb.button(qtButton(box.defaultButton))) mb.setDefaultButton(static_cast<QPushButton*>(d));
    // Esc answers Cancel or No when the box offers one, else nothing.
    if (box.buttons & static_cast<int>(Button::Cancel))
        mb.setEscapeButton(QMessageBox::Cancel);
    else if (box.buttons & static_cast<int>(Button::No))
        mb.setEscapeButton(QMessageBox::No);
    const int r = mb.exec();
    switch (r) {
        case QMessageBox::Yes:
            return Button::Yes;
        case QMessageBox::No:
            return Button::No;
        case QMessageBox::Cancel:
            return Button::Cancel;
        case QMessageBox::Ok:
            return Button::Ok;
        // Any other result is reported as the default button, even if the box didn't show that
        // one.
        default:
            return box.defaultButton;
    }
}

void QtInteraction::showMessageWindow(const QString& text)
{
    if (!window_) {
        // Built without a parent, so it can stand over whichever window is in front at the time
        // and outlive it.
        window_ = new QFrame(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        window_->setObjectName(QStringLiteral("messageWindow"));
        window_->setFrameShape(QFrame::Box);
        window_->setLineWidth(1);
        window_->setAutoFillBackground(true);
        QPalette pal = window_->palette();
        pal.setColor(QPalette::Window, QColor(255, 255, 225));
        pal.setColor(QPalette::WindowText, QColor(0, 0, 0));
        window_->setPalette(pal);
        auto* lay = new QHBoxLayout(window_);
        lay->setContentsMargins(14, 8, 14, 8);
        label_ = new QLabel(window_);
        QFont f = label_->font();
        f.setPointSize(11);
        label_->setFont(f);
        lay->addWidget(label_);
    }
    label_->setText(text);
    // The size must follow the new text before the move, which counts back from the right edge by
    // the window's width.
    window_->adjustSize();
    // Upper right of the window in front, as the message windows always sat.
    QWidget* over = parentForDialog();
    // With the area's right edge at 1919 and a message 300 wide, x is 1919 - 300 - 12 = 1607. No
    // window in front, or an empty frame, falls back to the primary screen.
    QRect area = over ? over->frameGeometry() : QRect();
    if (area.isEmpty())
        if (QScreen* s = QGuiApplication::primaryScreen()) area = s->availableGeometry();
    window_->move(area.right() - window_->width() - 12, area.top() + 12);
    window_->show();
    window_->raise();
}

void QtInteraction::timedMessage(const TimedMessage& msg)
{
    clearMessages();
    if (msg.bellFirst) bell();
    // The bell has rung by now, so an empty text with `noWait` and no seconds is just a bell. An
    // empty text without `noWait` still waits below.
    if (msg.text.isEmpty() && msg.seconds <= 0 && msg.noWait) return;
    if (!msg.text.isEmpty()) showMessageWindow(msg.text);
    if (msg.noWait) {
        // Stays until the next message or a key press, which goes on as usual.
        auto* d = new Dismisser([this] { QTimer::singleShot(0, qApp, [this] { clearMessages(); }); }, false);
        // On the heap because it outlives this call; clearMessages() finds it here and deletes it.
        // That is why the callback puts the clearing off to the next turn of the event loop:
        // called directly, it would delete the filter while its eventFilter() is still running.
        // `seconds` plays no part in this branch.
        dismisser_ = d;
        qApp->installEventFilter(d);
        return;
    }
    QEventLoop loop;
    // Swallows its input, so the key that ends the wait doesn't also act on the screen below.
    Dismisser d([&loop] { loop.quit(); }, true);
    qApp->installEventFilter(&d);
    QTimer timer;
    // Two seconds start a timer of 2000 ms, and input can still end the wait sooner. With zero or
    // less, only a key or click ends it.
    if (msg.seconds > 0) {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(static_cast<int>(msg.seconds * 1000));
    }
    loop.exec();
    qApp->removeEventFilter(&d);
    if (window_) window_->hide();
}

void QtInteraction::clearMessages()
{
    if (dismisser_) {
        // The application object may already be gone when the destructor calls this.
        if (qApp) qApp->removeEventFilter(dismisser_);
        delete dismisser_;
        dismisser_ = nullptr;
    }
    // Only hidden, so that the next message can use it again.
    if (window_) window_->hide();
}

void QtInteraction::bell()
{
    QApplication::beep();
}

namespace {

// An extension "Txt" without a caption gives "Txt files (*.txt *.TXT);;All files (*)". Both
// spellings are listed for file systems that tell case apart.
QString filterFor(const FileDialog& d)
{
    const QString ext = d.extension.trimmed();
    if (ext.isEmpty()) return QStringLiteral("All files (*)");
    const QString caption = d.caption.isEmpty() ? ext + QStringLiteral(" files") : d.caption;
    return QStringLiteral("%1 (*.%2 *.%3);;All files (*)").arg(caption, ext.toLower(), ext.toUpper());
}

}  // namespace

FileAnswer QtInteraction::openFile(const FileDialog& d)
{
    clearMessages();
    QFileDialog dlg(parentForDialog(), d.title, d.directory, filterFor(d));
    // The button box that "New" is added to can be found only in Qt's own dialog, not in the
    // platform's.
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    // A name that doesn't exist yet is accepted too, so the caller can't take the chosen file as
    // present.
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setOption(QFileDialog::DontConfirmOverwrite);
    if (!d.extension.isEmpty()) dlg.setDefaultSuffix(d.extension.toLower());
    if (!d.okText.isEmpty()) dlg.setLabelText(QFileDialog::Accept, d.okText);
    bool chosenNew = false;
    if (d.offerNew) {
        if (auto* box = dlg.findChild<QDialogButtonBox*>()) {
            QPushButton* nb = box->addButton(QStringLiteral("New"), QDialogButtonBox::ActionRole);
            // An action button doesn't close the dialog by itself. The click rejects it, and the
            // flag tells "New" from a plain cancel after exec().
            QObject::connect(nb, &QPushButton::clicked, &dlg, [&] {
                chosenNew = true;
                dlg.reject();
            });
        }
    }
    FileAnswer a;
    if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty()) {
        a.kind = FileAnswer::Chosen;
        a.path = dlg.selectedFiles().first();
    } else if (chosenNew) {
        a.kind = FileAnswer::New;
    }
    return a;
}

// Gives an empty string when cancelled. Replacing an existing file is confirmed by the dialog,
// since that question isn't switched off as in openFile().
QString QtInteraction::saveFile(const FileDialog& d)
{
    clearMessages();
    QFileDialog dlg(parentForDialog(), d.title, d.directory, filterFor(d));
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    if (!d.extension.isEmpty()) dlg.setDefaultSuffix(d.extension.toLower());
    if (!d.okText.isEmpty()) dlg.setLabelText(QFileDialog::Accept, d.okText);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
    return dlg.selectedFiles().first();
}

QString QtInteraction::pickPicture(const QString& title)
{
    clearMessages();
    QFileDialog dlg(parentForDialog(), title, QString(),
                    QStringLiteral("Pictures (*.bmp *.jpg *.jpeg *.gif *.BMP *.JPG *.JPEG *.GIF)"));
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setLabelText(QFileDialog::Accept, QStringLiteral("Pick"));
    dlg.setLabelText(QFileDialog::Reject, QStringLiteral("Cancel"));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
    return dlg.selectedFiles().first();
}

QString QtInteraction::pickFolder(const QString& title)
{
    clearMessages();
    QFileDialog dlg(parentForDialog(), title);
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setFileMode(QFileDialog::Directory);
    dlg.setOption(QFileDialog::ShowDirsOnly);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
    return dlg.selectedFiles().first();
}

// The dialog works on the caller's printer itself, so accepted choices are found there afterwards.
bool QtInteraction::choosePrinter(QPrinter& printer)
{
    clearMessages();
    QPrintDialog dlg(&printer, parentForDialog());
    return dlg.exec() == QDialog::Accepted;
}

void QtInteraction::preview(std::shared_ptr<const PrintDocument> document)
{
    clearMessages();
    if (!document) return;
    // Passing this object on lets the preview ask for its printer through the same seam. The
    // window lives for this call only and shares the document meanwhile.
    PreviewWindow w(std::move(document), this, parentForDialog(), printers_);
    w.exec();
}

void QtInteraction::runScreen(Screen& screen)
{
    clearMessages();
    // A local loop rather than QDialog::exec(): a screen that hides itself
    // while a child is open must not end its own run.
    QEventLoop loop;
    // A screen can finish inside start(), before the loop runs. quit() does nothing then, and
    // without this flag exec() would wait for a signal that has already passed.
    bool done = false;
    const auto c = QObject::connect(&screen, &QDialog::finished, &loop, [&] {
        done = true;
        loop.quit();
    });
    if (screen.start() && !done) loop.exec();
    // The screen belongs to the caller and can finish again, so its link to these locals is cut.
    QObject::disconnect(c);
}

}  // namespace ui
