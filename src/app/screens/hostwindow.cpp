/*
 * Provides the main window that lies behind the screens, and its icon. The window fills the free
 * part of the primary screen and keeps its colour in its palette, from which background() reads it
 * back. A close request is put to the busy test first, and restoreForExit changes the look for the
 * end of the run.
 */
#include "app/screens/hostwindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include "ui/picbuttons.h"

namespace app {

namespace {

// The window icon: one picture file, read when the icon is first drawn. Made
// directly, so no icon engine plugins are looked up for it.
class PictureIcon : public QIconEngine {
public:
    explicit PictureIcon(QString path) : path_(std::move(path)) {}
    // A clone takes just the path and reads the file for itself when it is first needed.
    QIconEngine* clone() const override { return new PictureIcon(path_); }
    bool isNull() override { return path_.isEmpty(); }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // The picture is shrunk to fit but never enlarged: a 32x32 file asked for at 64x64 stays
        // 32x32.
        return picture().size().scaled(size, Qt::KeepAspectRatio).boundedTo(picture().size());
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {picture().size()}; }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize s = actualSize(size, mode, state);
        return s == picture().size() ? picture() : picture().scaled(s, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        p->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

private:
    const QPixmap& picture()
    {
        if (!read_) {
            // Set before loading, so a file that cannot be read is tried once and the picture then
            // stays null.
            read_ = true;
            picture_.load(path_);
        }
        return picture_;
    }
    QString path_;
    QPixmap picture_;
    bool read_ = false;
};

}  // namespace

HostWindow::HostWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("host"));
    setWindowTitle(title());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QString picture = ui::resolvePicture(QStringLiteral("rodeodesk.png"));
    if (picture.isEmpty()) picture = ui::resolvePicture(QStringLiteral("rodeodesk.ico"));
    // QIcon takes ownership of the engine. If neither file is found, no icon is set.
    if (!picture.isEmpty()) setWindowIcon(QIcon(new PictureIcon(picture)));
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("desk"));
    setCentralWidget(central);
    setBackground(navy());
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect area = s->availableGeometry();
        // Window geometry leaves out the frame, so the 30 pixels at the top make room for the
        // title bar.
        setGeometry(area.adjusted(0, 30, 0, 0));
    } else {
        resize(1024, 768);
    }
}

void HostWindow::setBackground(const QColor& c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, c);
    setPalette(pal);
    setAutoFillBackground(true);
    // The central widget covers the window's inner area, so it needs the same colour as the
    // window.
    centralWidget()->setPalette(pal);
    centralWidget()->setAutoFillBackground(true);
}

QColor HostWindow::background() const
{
    return palette().color(QPalette::Window);
}

void HostWindow::restoreForExit()
{
    setWindowTitle(title());
    setWindowIcon(QIcon());
    setBackground(QColor(255, 255, 255));
    // Adding the flag keeps the other window states, and a window that was never shown is left
    // alone.
    if (isVisible()) setWindowState(windowState() | Qt::WindowMaximized);
}

void HostWindow::closeEvent(QCloseEvent* e)
{
    // With no test set, closing is allowed; while the test returns true, the request is dropped
    // and the window stays.
    if (busy_ && busy_()) {
        e->ignore();
        return;
    }
    QMainWindow::closeEvent(e);
}

}  // namespace app
