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
    QIcon icon;
    for (const char* n : {"rodeodesk.ico", "rodeodesk.png"}) {
        const QString path = ui::resolvePicture(QString::fromLatin1(n));
        if (!path.isEmpty()) icon.addFile(path);
    }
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
