/*
 * Runs the rodeo program and judge sheet screens as an operator would and checks what they leave
 * behind: preview lines, rows of the jsheet table and exported workbooks. Each test seeds rodeos,
 * events, performances and entries, opens a screen with runAs and clicks inside the callback.
 * Answers for dialogs are queued on ia before the click that asks for them, and ia also records
 * previews and messages for later checks. Workbooks are read back after runAs returns. A line can
 * be in jsheet and the workbook yet missing from the print, so the tests check these separately.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QPrinter>
#include <QRadioButton>
#include <QSqlQuery>

#include "data/appvars.h"
#include "data/delivered.h"
#include "data/names.h"
#include "readback.h"
#include "reports/screens/judgesheetscreen.h"
#include "reports/screens/output.h"
#include "reports/screens/programscreen.h"
#include "reports/screens/register.h"
#include "support/screenfixture.h"
#include "ui/listscreen.h"
#include "ui/optiongroup.h"
#include "ui/outputrow.h"
#include "ui/picbuttons.h"

using namespace testsupport;

namespace {

class DrawSheets : public ::testing::Test, public ScreenDesk {
protected:
    DrawSheets()
    {
        reports::registerScreens(registry);
        data::deliverFiles(path());
    }
    void rodeo(qint64 num, const char* name, bool shortGo)
    {
        // Both regular go-rounds are on for every rodeo made here; shortGo alone varies, and the
        // judge sheet screen shows or hides its third go-round option by it.
        add("rodeo", {{"rodnum", num}, {"rname", name}, {"fstgo", true}, {"secgo", true}, {"shtgo", shortGo}});
    }
    void event(const char* name, int order, bool rough = false)
    {
        add("events", {{"event", name}, {"porder", order}, {"roughstock", rough}});
    }
    void perf(qint64 rodnum, const char* perfname, const char* ev)
    {
        add("rodsess", {{"rodnum", rodnum}, {"perfname", perfname}, {"event", ev}});
    }
    void entry(Fields f) { add("scores", f); }

    // With no preview yet the index is -1, for which QList::value gives a null pointer; the cast
    // then stays null and the result is an empty list, so a caller sees missing lines instead of a
    // crash.
    QStringList lastPreview()
    {
        auto doc =
            std::dynamic_pointer_cast<const reports::PageDocument>(ia.previews().value(ia.previews().size() - 1));
        return doc ? doc->model().lines() : QStringList();
    }
    QStringList sheetRiders()
    {
        QStringList out;
        for (const auto& r : rows("jsheet", {}, {}))
            out << r.text(fields::jsheet::rider) + "|" + QString::number(r.integer(fields::jsheet::posdraw1));
        return out;
    }
    // Reads one cell per row of the first sheet, header row included, so expected lists begin with
    // the field name. Going through QVariant turns numbers into text, and a cell without a value
    // becomes an empty string.
    static QStringList column(const QJsonObject& book, int c)
    {
        QStringList out;
        for (const auto& row : book["sheets"].toArray().at(0).toObject()["rows"].toArray())
            out << row.toArray().at(c).toObject()["v"].toVariant().toString();
        return out;
    }
};

}  // namespace

TEST_F(DrawSheets, ProgramOfOnePerformanceByRunningOrder)
{
    rodeo(1, "SPRING", true);
    rodeo(2, "SPRING", true);  // the same name, other entries
    event("BARREL RACING", 1);
    event("TEAM ROPING", 10);
    // Running order 0 keeps an event off the printed program but not out of the data: PAGE, SUE is
    // missing from the preview below and comes first in the workbook.
    event("RIBBON ROPING", 0);
    perf(1, "SAT PERF", "BARREL RACING");
    entry({{"scnum", 1},
           {"rodnum", 1},
           {"rname", "SPRING"},
           {"perfname", "SAT PERF"},
           {"event", "BARREL RACING"},
           {"rider", "LANE, MAY"},
           {"posdraw", 1},
           {"mto", true},
           {"bknum", 7}});
    // The teampos 1 row carries the partner in ridert and bknumt, so the pair prints from this one
    // row as "3 HALL, AL #12 / IVES, JO #44".
    entry({{"scnum", 2},
           {"rodnum", 1},
           {"rname", "SPRING"},
           {"perfname", "SAT PERF"},
           {"event", "TEAM ROPING"},
           {"rider", "HALL, AL"},
           {"teampos", 1},
           {"posdraw", 3},
           {"bknum", 12},
           {"ridnumt", 9},
           {"ridert", "IVES, JO"},
           {"bknumt", 44}});
    // The partner's own teampos 2 row must add no line of its own, or the team would appear twice;
    // the expected preview and workbook both leave it out.
    entry({{"scnum", 3},
           {"rodnum", 1},
           {"rname", "SPRING"},
           {"perfname", "SAT PERF"},
           {"event", "TEAM ROPING"},
           {"rider", "IVES, JO"},
           {"teampos", 2},
           {"posdraw", 3},
           {"bknum", 44},
           {"ridert", "HALL, AL"}});
    // Added after HALL, AL but drawn at position 1, so it must print first in the event. With no
    // partner and no back number the line is just "1 KING, ED".
    entry({{"scnum", 4},
           {"rodnum", 1},
           {"rname", "SPRING"},
           {"perfname", "SAT PERF"},
           {"event", "TEAM ROPING"},
           {"rider", "KING, ED"},
           {"teampos", 1},
           {"posdraw", 1}});
    entry({{"scnum", 5},
           {"rodnum", 1},
           {"rname", "SPRING"},
           {"perfname", "SAT PERF"},
           {"event", "RIBBON ROPING"},
           {"rider", "PAGE, SUE"},
           {"posdraw", 1}});
    // Matches rodeo 1 in name, performance and event, so this row stays out only if the lines are
    // picked by rodnum.
    entry({{"scnum", 6},
           {"rodnum", 2},
           {"rname", "SPRING"},
           {"perfname", "SAT PERF"},
           {"event", "BARREL RACING"},
           {"rider", "OTHER, ONE"},
           {"posdraw", 2}});

    runAs<reports::ProgramScreen>("prgrpt1", [&](reports::ProgramScreen& s) {
        EXPECT_EQ(s.windowTitle(), "Print Rodeo Program");
        EXPECT_EQ(state.integer(vars::xchoice), 1);
        EXPECT_EQ(s.goRound()->choice(), 0);
        EXPECT_EQ(s.backNumbers()->choice(), 0);
        EXPECT_EQ(state.integer(vars::xrodnum), 1);
        click(s.outputs()->button(ui::OutScreen));
        EXPECT_EQ(lastPreview(), (QStringList{"SPRING", "SAT PERF", "BARREL RACING", "1 LANE, MAY #7 (MTO)",
                                              "TEAM ROPING", "1 KING, ED", "3 HALL, AL #12 / IVES, JO #44", "Page 1"}));
        click(s.backNumbers()->option(1));
        click(s.outputs()->button(ui::OutScreen));
        // QStringList::contains compares whole lines, so this passes only when both back numbers
        // are gone from the team line.
        EXPECT_TRUE(lastPreview().contains("3 HALL, AL / IVES, JO")) << lastPreview().join("\n").toStdString();

        ia.answerOpenFile({ui::FileAnswer::Chosen, path() + "/prog.xls"});
        click(s.outputs()->button(ui::OutSpreadsheet));
        click(s.outputs()->button(ui::OutExit));
    });
    const QJsonObject book = reportstest::readWorkbook(path() + "/prog.xls");
    EXPECT_EQ(column(book, 3), (QStringList{"rider", "PAGE, SUE", "LANE, MAY", "KING, ED", "HALL, AL"}))
        << "every line, the unprinted too, by running order";
    EXPECT_TRUE(tables.held().isEmpty());
}

TEST_F(DrawSheets, JudgeSheetOfOneEventWithSpareLines)
{
    rodeo(1, "FALL", false);
    rodeo(2, "FALL", false);
    event("BULL RIDING", 12, true);
    perf(1, "FRI PERF", "BULL RIDING");
    // Positions go into posdraw1, which the 2nd Go reads; the first go reads posdraw and the short
    // go posdraw2.
    auto bull = [&](int scnum, qint64 rodnum, const char* rider, int pos) {
        entry({{"scnum", scnum},
               {"rodnum", rodnum},
               {"rname", "FALL"},
               {"perfname", "FRI PERF"},
               {"event", "BULL RIDING"},
               {"rider", rider},
               {"posdraw1", pos}});
    };
    bull(1, 1, "PRICE, MO", 1);
    bull(2, 1, "ORTIZ, LEO", 2);
    // Position 0 means not drawn: the row is stored and sorts first, but the printed sheet leaves
    // it out.
    bull(3, 1, "QUINN, AL", 0);
    bull(4, 2, "OTHER, ONE", 3);

    // A stale name is planted to show that opening the screen overwrites it with the list's
    // current performance.
    state.set(vars::xperfname, "OLD PERF");
    runAs<reports::JudgeSheetScreen>("judgerpt", [&](reports::JudgeSheetScreen& s) {
        EXPECT_EQ(s.windowTitle(), "Judge Sheets");
        EXPECT_FALSE(s.closable());
        EXPECT_EQ(state.str(vars::xperfname).trimmed(), "FRI PERF") << "the performance list's current row";
        EXPECT_TRUE(s.goRound()->option(0)->isVisibleTo(&s));
        EXPECT_TRUE(s.goRound()->option(1)->isVisibleTo(&s));
        EXPECT_FALSE(s.goRound()->option(2)->isVisibleTo(&s)) << "the rodeo holds no short go";

        click(s.outputs()->button(ui::OutScreen));
        EXPECT_EQ(ia.timedTexts(), QStringList{"Please select a draw..."});
        EXPECT_EQ(ia.bells(), 1);
        EXPECT_EQ(ia.callsOf("timed").value(0).seconds, 0);
        // The table check comes first so that count is not run on a table that does not exist yet;
        // either no table or an empty one passes.
        EXPECT_FALSE(db.tableExists("jsheet") && count("jsheet") > 0);

        click(s.goRound()->option(1));
        EXPECT_EQ(state.str(vars::xchoice2), "2nd Go");
        click(s.outputs()->button(ui::OutPrinter));  // the preview too
        EXPECT_EQ(ia.previews().size(), 1);
        const QStringList lines = lastPreview();
        EXPECT_TRUE(lines.contains("1 PRICE, MO")) << lines.join("\n").toStdString();
        EXPECT_TRUE(lines.contains("2 ORTIZ, LEO"));
        // Two drawn riders are followed by three spare lines at position 999, a number that sorts
        // them after the real positions.
        EXPECT_EQ(lines.filter("999").size(), 3);
        EXPECT_TRUE(lines.filter("QUINN").isEmpty());
        EXPECT_TRUE(lines.filter("OTHER").isEmpty());
        EXPECT_EQ(sheetRiders(), (QStringList{"QUINN, AL|0", "PRICE, MO|1", "ORTIZ, LEO|2", "|999", "|999", "|999"}));

        ia.answerOpenFile({ui::FileAnswer::Chosen, path() + "/judge.xls"});
        click(s.outputs()->button(ui::OutSpreadsheet));
        EXPECT_EQ(ia.callsOf("openFile").last().file.title, "Browse or Create");

        // another station holds the sheet lines
        tables.closeAll();
        // The desk's own holds are dropped first so that this second TableUse can take jsheet. It
        // lives until the callback ends, so the next click finds the table in use, shows the
        // message and adds no preview.
        data::TableUse other(path());
        ASSERT_TRUE(other.useShared("jsheet"));
        ia.answerMessage(ui::Button::Ok);
        click(s.outputs()->button(ui::OutScreen));
        EXPECT_EQ(ia.messageTexts().last(), data::dataInUseMessage());
        EXPECT_EQ(ia.previews().size(), 1);
        click(s.outputs()->button(ui::OutExit));
    });
    const QJsonObject book = reportstest::readWorkbook(path() + "/judge.xls");
    EXPECT_EQ(column(book, 3), (QStringList{"rider", "QUINN, AL", "PRICE, MO", "ORTIZ, LEO", "", "", ""}));
}

TEST_F(DrawSheets, ProgramEventsOfOneRunningOrderStayApart)
{
    rodeo(1, "SPRING", true);
    event("BREAKAWAY ROPING", 5);
    event("ALPHA RACE", 5);
    // As text, 100 would sort before 5 and 99; the expected order 5, 99, 100 holds only for a
    // numeric sort.
    event("CUTTING", 100);
    event("DALLY RACE", 99);
    // Only ALPHA RACE gets a rodsess row, yet riders of all four events are expected for the
    // performance.
    perf(1, "SAT PERF", "ALPHA RACE");
    auto run = [&](int scnum, const char* ev, const char* rider, int pos) {
        entry({{"scnum", scnum},
               {"rodnum", 1},
               {"rname", "SPRING"},
               {"perfname", "SAT PERF"},
               {"event", ev},
               {"rider", rider},
               {"posdraw", pos}});
    };
    run(1, "BREAKAWAY ROPING", "BRONK, BO", 1);
    run(2, "ALPHA RACE", "AMES, AL", 2);
    run(4, "ALPHA RACE", "ASH, AB", 1);
    run(3, "ALPHA RACE", "ACRE, AC", 1);  // the same position: entry-number order
    run(5, "CUTTING", "CURT, CY", 1);
    run(6, "DALLY RACE", "DEAN, DI", 1);
    runAs<reports::ProgramScreen>("prgrpt1", [&](reports::ProgramScreen& s) {
        click(s.outputs()->button(ui::OutScreen));
        click(s.outputs()->button(ui::OutExit));
    });
    QStringList order;
    for (const auto& r : rows("jsheet")) order << r.text(fields::jsheet::rider);
    EXPECT_EQ(order, (QStringList{"ACRE, AC", "ASH, AB", "AMES, AL", "BRONK, BO", "DEAN, DI", "CURT, CY"}))
        << "by running order as a number, then event, then position";
    EXPECT_EQ(lastPreview().filter("CURT, CY").size(), 1) << "order 100 prints";
}

TEST_F(DrawSheets, ShortGoTakesEveryPerformanceAndAKeptGoRoundMayFindNothing)
{
    rodeo(1, "SUMMER", true);
    rodeo(2, "WINTER", false);
    event("BARREL RACING", 1);
    perf(1, "FRI PERF", "BARREL RACING");
    perf(1, "SAT PERF", "BARREL RACING");
    perf(2, "FRI PERF", "BARREL RACING");
    entry({{"scnum", 1},
           {"rodnum", 1},
           {"rname", "SUMMER"},
           {"perfname", "FRI PERF"},
           {"event", "BARREL RACING"},
           {"rider", "AVERY, AL"},
           {"posdraw2", 2}});
    entry({{"scnum", 2},
           {"rodnum", 1},
           {"rname", "SUMMER"},
           {"perfname", "SAT PERF"},
           {"event", "BARREL RACING"},
           {"rider", "BLAKE, BO"},
           {"posdraw2", 1}});
    entry({{"scnum", 3},
           {"rodnum", 2},
           {"rname", "WINTER"},
           {"perfname", "FRI PERF"},
           {"event", "BARREL RACING"},
           {"rider", "CRUZ, CY"},
           {"posdraw1", 1}});
    runAs<reports::JudgeSheetScreen>("judgerpt", [&](reports::JudgeSheetScreen& s) {
        click(s.goRound()->option(2));
        EXPECT_EQ(state.str(vars::xchoice2), "Short Go");
        click(s.outputs()->button(ui::OutScreen));
        // The comma filter keeps the rider lines. Both performances contribute, merged by
        // posdraw2: BLAKE, BO of SAT PERF at 1 comes before AVERY, AL of FRI PERF at 2.
        EXPECT_EQ(lastPreview().filter(", "), (QStringList{"1 BLAKE, BO", "2 AVERY, AL"}))
            << lastPreview().join("\n").toStdString();
        QStringList fields;
        // Column 1 of SQLite's table_info result is the field name; id is skipped because the
        // definition's list does not have it.
        for (QSqlQuery q = db.query("PRAGMA table_info(jsheet)"); q.next();)
            if (q.value(1).toString() != "id") fields << q.value(1).toString();
        EXPECT_EQ(fields, reports::jsheetDef(reports::SheetKind::Judge).fieldNames())
            << "the judge sheets' own field list";

        s.rodeos()->goToRow(1);
        EXPECT_FALSE(s.goRound()->option(2)->isVisibleTo(&s));
        EXPECT_EQ(state.str(vars::xchoice2), "Short Go") << "kept, though hidden";
        click(s.outputs()->button(ui::OutScreen));
        EXPECT_TRUE(lastPreview().filter(", ").isEmpty()) << lastPreview().join("\n").toStdString();
        // CRUZ, CY has a position in posdraw1 but none for the short go, so the row is stored and
        // not printed. A count of 1 also shows no spare lines for this event, which is not marked
        // roughstock.
        EXPECT_EQ(count("jsheet"), 1) << "the undrawn line is in the table only";
        click(s.outputs()->button(ui::OutExit));
    });
}

TEST_F(DrawSheets, TheJudgeSheetNamesTheRodeoAndItsDateAndATimedEventGetsATimeBox)
{
    add("rodeo", {{"rodnum", 1}, {"rname", "FALL FINALE"}, {"rdate", "2027-10-02"}, {"fstgo", true}});
    event("BULL RIDING", 1, true);
    add("events", {{"event", "BARREL RACING"}, {"porder", 2}, {"t_or_s", "T"}});
    perf(1, "FRI PERF", "BULL RIDING");
    perf(1, "FRI PERF", "BARREL RACING");
    entry({{"scnum", 1},
           {"rodnum", 1},
           {"rname", "FALL FINALE"},
           {"perfname", "FRI PERF"},
           {"event", "BULL RIDING"},
           {"rider", "PRICE, MO"},
           {"posdraw", 1}});
    entry({{"scnum", 2},
           {"rodnum", 1},
           {"rname", "FALL FINALE"},
           {"perfname", "FRI PERF"},
           {"event", "BARREL RACING"},
           {"rider", "LANE, MAY"},
           {"posdraw", 1}});
    const QString pdf = path() + "/sheet.pdf";
    QStringList timed;
    runAs<reports::JudgeSheetScreen>("judgerpt", [&](reports::JudgeSheetScreen& s) {
        click(s.goRound()->option(0));
        click(s.outputs()->button(ui::OutScreen));
        auto doc = std::dynamic_pointer_cast<const reports::PageDocument>(ia.previews().last());
        // ASSERT_TRUE returns from the callback only; the test body after runAs still runs.
        ASSERT_TRUE(doc);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        const data::Outcome printed = doc->print(printer);
        ASSERT_TRUE(printed.ok()) << printed.message.toStdString();
        // Row 1 is the second performance row, BARREL RACING, whose t_or_s of T gives the sheet
        // its Time column.
        s.performances()->goToRow(1);
        click(s.outputs()->button(ui::OutScreen));
        timed = lastPreview();
        click(s.outputs()->button(ui::OutExit));
    });
    const QString text = reportstest::pdfText(pdf);
    // simplified() collapses runs of white space, so the gap between name and date in the
    // extracted text does not matter. The stored 2027-10-02 prints as 10/02/2027.
    EXPECT_TRUE(text.simplified().contains("FALL FINALE 10/02/2027")) << text.toStdString();
    EXPECT_TRUE(text.contains("Judge 1")) << text.toStdString();
    EXPECT_TRUE(text.contains("PRICE, MO")) << text.toStdString();
    EXPECT_TRUE(timed.contains("Pos Contestant Back # Stock Partner Time")) << timed.join("\n").toStdString();
    EXPECT_TRUE(timed.contains("1 LANE, MAY")) << timed.join("\n").toStdString();
}
