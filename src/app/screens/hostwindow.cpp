#include "app/screens/hostwindow.h"

#include "ui/picbuttons.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

namespace app {

HostWindow::HostWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("host"));
    setWindowTitle(title());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The picture is read when the icon is first drawn: an icon file added with
    // its size is kept by name (an .ico would be read whole at once).
    QIcon icon;
    if (const QString png = ui::resolvePicture(QStringLiteral("rodeodesk.png")); !png.isEmpty())
        icon.addFile(png, QSize(256, 256));
    else if (const QString ico = ui::resolvePicture(QStringLiteral("rodeodesk.ico")); !ico.isEmpty())
        icon.addFile(ico);
    setWindowIcon(icon);
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("desk"));
    setCentralWidget(central);
    setBackground(navy());
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect area = s->availableGeometry();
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
    centralWidget()->setPalette(pal);
    centralWidget()->setAutoFillBackground(true);
}

QColor HostWindow::background() const { return palette().color(QPalette::Window); }

void HostWindow::restoreForExit()
{
    setWindowTitle(title());
    setWindowIcon(QIcon());
    setBackground(QColor(255, 255, 255));
    if (isVisible()) setWindowState(windowState() | Qt::WindowMaximized);
}

void HostWindow::closeEvent(QCloseEvent* e)
{
    if (busy_ && busy_()) {
        e->ignore();
        return;
    }
    QMainWindow::closeEvent(e);
}

}  // namespace app
