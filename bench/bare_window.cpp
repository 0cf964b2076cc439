// The floor of the start-up benchmark: a bare Qt main window with one label.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "ui/startupprobe.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ui::installStartupProbe(QStringLiteral("bare"));
    QMainWindow w;
    w.setObjectName(QStringLiteral("bare"));
    w.setCentralWidget(new QLabel(QStringLiteral("RodeoDesk")));
    w.resize(800, 600);
    w.show();
    return app.exec();
}
