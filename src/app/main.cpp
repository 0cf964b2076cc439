#include "app/startup.h"
#include "data/appstate.h"
#include "data/database.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QMessageBox>

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    data::Database db;
    data::AppState state;
    const app::StartupResult r = app::startUp(QDir::currentPath(), db, state);
    if (!r.ok) {
        QMessageBox::critical(nullptr, "RodeoDesk", r.error);
        return 2;
    }
    QMainWindow host;
    host.setWindowTitle("RodeoDesk");
    host.show();
    return qapp.exec();
}
