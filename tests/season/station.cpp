// The association's second station: its own process, connection, holds and
// screens on the season's data folder. Runs one job and prints what came of it.
//   enter FOLDER RODNUM        makes the rodeo's planned entries through the entry save
//   calc FOLDER RODNUM         opens "Points Calculations" and calculates every event of the rodeo
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <cstdio>

#include "calc/screens/calcscreen.h"
#include "calc/screens/register.h"
#include "data/appstate.h"
#include "data/appvars.h"
#include "data/clock.h"
#include "data/database.h"
#include "plan.h"
#include "support/screenfixture.h"
#include "ui/optiongroup.h"
#include "ui/picbuttons.h"

namespace {

int enter(data::Database& db, int rodnum)
{
    data::Clock clock;
    data::Random random(3);
    QString error;
    const int n = season::enterRodeo(db, clock, random, rodnum, &error);
    if (n < 0) {
        std::printf("failed: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("stored %d\n", n);
    return 0;
}

// Every event of the rodeo's 1st go through the screen, as the secretary does.
int calculate(data::Database& db, int rodnum)
{
    testsupport::Station st(db);
    calc::registerScreens(st.registry);
    bool opened = false, ok = true;
    st.ia.onScreen(QStringLiteral("rodcalc"), [&](ui::Screen& s) {
        opened = true;
        auto& c = dynamic_cast<calc::CalcScreen&>(s);
        c.activateWindow();
        if (!QTest::qWaitForWindowActive(&c)) ok = false;
        QTableView* rodeos = c.rodeoList();
        for (int r = 0; r < rodeos->model()->rowCount() && st.state.integer(vars::xrodnum) != rodnum; ++r) {
            rodeos->setCurrentIndex(rodeos->model()->index(r, 0));
            testsupport::settle();
        }
        if (st.state.integer(vars::xrodnum) != rodnum) ok = false;
        testsupport::click(c.goRounds()->option(0));
        QTableView* evs = c.eventList();
        for (int r = 0; r < evs->model()->rowCount(); ++r) {
            evs->setCurrentIndex(evs->model()->index(r, 0));
            testsupport::settle();
            testsupport::click(c.calculateButton());
            if (c.statusBox()->text() != QStringLiteral("Complete...")) ok = false;
        }
        testsupport::click(c.cancelButton());
    });
    st.registry.open(QStringLiteral("rodcalc"), st.ctx, nullptr);
    if (!opened) {
        const QStringList said = st.ia.messageTexts() + st.ia.timedTexts();
        std::printf("refused: %s\n", qPrintable(said.join(QStringLiteral(" | "))));
        return 3;
    }
    std::printf(ok ? "calculated\n" : "failed\n");
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "America/Chicago");
    data::Database::setBusyTimeoutMs(20000);
    QApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 4) return 64;
    data::Database db;
    if (const data::Outcome opened = db.open(a[2]); !opened.ok()) {
        std::printf("failed: %s\n", qPrintable(opened.message));
        return 2;
    }
    const int rodnum = a[3].toInt();
    const int rc = a[1] == QLatin1String("enter")  ? enter(db, rodnum)
                   : a[1] == QLatin1String("calc") ? calculate(db, rodnum)
                                                   : 64;
    std::fflush(stdout);
    return rc;
}
