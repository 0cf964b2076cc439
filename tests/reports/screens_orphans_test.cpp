/*
 * Enters team scores with and without a partner, opens the orphans screen under the name "payrpt1"
 * and checks that the preview and the spreadsheet list the same unpaired riders. Both outputs are
 * taken inside the screen's run, while the workbook is read back after the exit click.
 */
#include <gtest/gtest.h>

#include <QJsonArray>

#include "data/delivered.h"
#include "readback.h"
#include "reports/screens/orphansscreen.h"
#include "reports/screens/output.h"
#include "reports/screens/register.h"
#include "support/screenfixture.h"
#include "ui/listscreen.h"
#include "ui/outputrow.h"

using namespace testsupport;

TEST(Orphans, UnpairedTeamEntriesHeadersFirst)
{
    ScreenDesk desk;
    reports::registerScreens(desk.registry);
    data::deliverFiles(desk.path());
    desk.add("rodeo", {{"rodnum", 1}, {"rname", "SPRING"}});
    // A partner of 0 in ridnumt marks an entry as unpaired; teampos is 1 for a header and 2 for a
    // heeler.
    auto team = [&](qint64 rodnum, const char* event, const char* rider, int pos, qint64 partner) {
        desk.add("scores", {{"rodnum", rodnum},
                            {"rname", "SPRING"},
                            {"event", event},
                            {"rider", rider},
                            {"teampos", pos},
                            {"ridnumt", partner}});
    };
    // Three of the seven rows should remain: the first two have partners, SOLO is in no team event
    // and OTHER belongs to rodeo 2.
    team(1, "TEAM ROPING", "PAIRED, HD", 1, 7);
    team(1, "TEAM ROPING", "PAIRED, HL", 2, 8);
    team(1, "TEAM ROPING", "ZED, HEELER", 2, 0);
    team(1, "TEAM ROPING", "YOUNG, HEADER", 1, 0);
    team(1, "RIBBON ROPING", "XAVIER, HEADER", 1, 0);
    team(1, "BARREL RACING", "SOLO, ONE", 0, 0);
    team(2, "TEAM ROPING", "OTHER, RODEO", 1, 0);
    desk.runAs<reports::OrphansScreen>("payrpt1", [&](reports::OrphansScreen& s) {
        EXPECT_EQ(s.windowTitle(), "Team Roping Orphans");
        EXPECT_FALSE(s.closable());
        click(s.outputs()->button(ui::OutScreen));
        ASSERT_EQ(desk.ia.previews().size(), 1);
        QStringList names;
        for (const QString& l :
             std::dynamic_pointer_cast<const reports::PageDocument>(desk.ia.previews().first())->model().lines())
            for (const char* n : {"PAIRED", "ZED", "YOUNG", "XAVIER", "SOLO", "OTHER"})
                if (l.contains(n)) names << n;
        // ZED was entered before YOUNG but comes last, since position 2 follows position 1.
        EXPECT_EQ(names, (QStringList{"XAVIER", "YOUNG", "ZED"}));
        desk.ia.answerOpenFile({ui::FileAnswer::Chosen, desk.path() + "/orphans.xls"});
        click(s.outputs()->button(ui::OutSpreadsheet));
        click(s.outputs()->button(ui::OutExit));
    });
    const QJsonArray rows =
        reportstest::readWorkbook(desk.path() + "/orphans.xls")["sheets"].toArray().at(0).toObject()["rows"].toArray();
    // One heading row plus three orphans, with the rider as the single column.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows.at(0).toArray().size(), 1);
    EXPECT_EQ(rows.at(0).toArray().at(0).toObject()["v"].toString(), "rider");
    EXPECT_EQ(rows.at(3).toArray().at(0).toObject()["v"].toString(), "ZED, HEELER");
}
