/*
 * Checks the weekend report from its small helpers up to the screen: name matching, the heading,
 * the average over up to three rodeos and the high point by sex. The fixture adds three rodeos and
 * two events, and each test adds its own runs through run before it builds. Rodeos are chosen by
 * list and row on the screen, or by number in a WeekendChoice, where 0 means none. Results are
 * read back from recpt99, the returned ranking, the preview or a PDF. The first rodeo leads the
 * average: without it the average has no rows.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QSqlQuery>

#include "data/appvars.h"
#include "data/delivered.h"
#include "data/names.h"
#include "data/table.h"
#include "readback.h"
#include "reports/screens/output.h"
#include "reports/screens/register.h"
#include "reports/screens/weekendscreen.h"
#include "reports/weekend.h"
#include "support/screenfixture.h"
#include "taken.h"
#include "ui/listscreen.h"
#include "ui/outputrow.h"

using namespace testsupport;

namespace {

class Weekend : public ::testing::Test, public ScreenDesk {
protected:
    Weekend()
    {
        reports::registerScreens(registry);
        data::deliverFiles(path());
        // by number FALL stands first, by date last
        add("rodeo", {{"rodnum", 3}, {"rname", " FALL "}, {"rdate", "2026-10-03"}});
        add("rodeo", {{"rodnum", 1}, {"rname", "SPRING"}, {"rdate", "2026-04-11"}});
        add("rodeo", {{"rodnum", 2}, {"rname", "SUMMER"}, {"rdate", "2026-07-18"}});
        add("events", {{"event", "BARREL RACING"}, {"t_or_s", "T"}});
        add("events", {{"event", "BULL RIDING"}, {"t_or_s", "S"}});
    }
    // The defaults of 0 matter: a run added without pts has no event points and so stays out of
    // the high point, while tyme and score each serve only one kind of event.
    void run(qint64 rodnum, qint64 ridnum, const char* event, const char* tyme, const char* aapts,
             const char* score = "0", const char* pts = "0")
    {
        add("scores", {{"rodnum", rodnum},
                       {"ridnum", ridnum},
                       {"rider", QStringLiteral("RIDER %1").arg(ridnum)},
                       {"event", event},
                       {"tyme", tyme},
                       {"score", score},
                       {"aapts", aapts},
                       {"pts", pts}});
    }
    // member: total / total points, in ranking order
    static QStringList summary(const QList<data::Record>& rows, bool withTotal = true)
    {
        QStringList out;
        for (const auto& r : rows)
            out << QStringLiteral("%1 %2/%3")
                       .arg(r.integer(fields::recpt99::ridnum))
                       .arg(withTotal ? r.fixed(fields::recpt99::gtotal).toString() : QString("-"),
                            r.fixed(fields::recpt99::gtotalpts).toString());
        return out;
    }
    // picks the rodeos (by name, in date order: SPRING 0, SUMMER 1, FALL 2) into the lists
    static void choose(reports::WeekendScreen& s, std::initializer_list<std::pair<int, int>> picks)
    {
        for (auto [list, row] : picks) s.pick(list, row);
    }
    // Takes the latest preview, so a preview must exist: callers assert the count first, as last()
    // on an empty list is not allowed.
    QStringList previewLines() const
    {
        return std::dynamic_pointer_cast<const reports::PageDocument>(ia.previews().last())->model().lines();
    }
};

}  // namespace

TEST(WeekendMatch, ShorterOfTwoNamesAndEmptyNames)
{
    // Both names are trimmed and then compared over the length of the shorter, so "BARREL RACING "
    // matches " BARREL". Blank names are a case of their own: a comparison over zero characters
    // would match everything, but a blank name may match only another blank one.
    struct Case {
        const char *a, *b;
        bool match;
    } cases[] = {
        {"BARREL RACING", "BARREL RACING", true},
        {"BARREL", "BARREL RACING", true},
        {"BARREL RACING ", " BARREL", true},
        {"POLE BENDING", "BARREL RACING", false},
        {"", "BARREL RACING", false},
        {"BARREL RACING", "  ", false},
        {"", " ", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reports::shorterMatch(c.a, c.b), c.match) << "'" << c.a << "' / '" << c.b << "'";
}

TEST(WeekendHeading, ChosenNamesInListOrder)
{
    const std::array<QString, 3> names{"SPRING", "SUMMER", "FALL"};
    // The bare name is used only when the first rodeo stands alone. A second or third rodeo alone
    // still gets its parentheses, as the last case shows.
    EXPECT_EQ(reports::weekendHeading({1, 0, 0}, names), "SPRING");
    EXPECT_EQ(reports::weekendHeading({1, 2, 0}, names), "(SPRING)(SUMMER)");
    EXPECT_EQ(reports::weekendHeading({1, 2, 3}, names), "(SPRING)(SUMMER)(FALL)");
    EXPECT_EQ(reports::weekendHeading({1, 0, 3}, names), "(SPRING)(FALL)");
    EXPECT_EQ(reports::weekendHeading({0, 2, 0}, names), "(SUMMER)");
}

TEST_F(Weekend, TimedAverageOverThreeRodeos)
{
    // Member 101 has no run at rodeo 3 and so takes 100 there in place of a time, the same figure
    // that 102 has as a stored time at rodeo 2.
    run(1, 101, "BARREL RACING", "15.123", "5");
    run(2, 101, "BARREL RACING", "15.456", "3");
    run(1, 102, "BARREL RACING", "14.900", "8");
    run(2, 102, "BARREL RACING", "100", "0");  // calculated, no time
    run(3, 102, "BARREL RACING", "15.000", "6");
    run(1, 103, "BARREL RACING", "10.005", "1");
    run(2, 103, "BARREL RACING", "10", "1");
    run(1, 104, "", "1", "9");               // an empty event is in no event's average
    run(2, 105, "BARREL RACING", "9", "9");  // not at the first rodeo: not in the average
    run(1, 101, "POLE BENDING", "20", "4");

    runAs<reports::WeekendScreen>("wkend", [&](reports::WeekendScreen& s) {
        EXPECT_EQ(s.windowTitle(), "Rodeo Entries Scores/Times");
        EXPECT_FALSE(s.closable());
        EXPECT_EQ(s.outputs()->button(ui::OutSpreadsheet), nullptr);
        EXPECT_EQ(state.str(vars::xcid), "notfound");
        ASSERT_EQ(s.rodeoList(2)->count(), 3);
        EXPECT_EQ(s.rodeoList(2)->itemText(0), "SPRING") << "every rodeo by date";
        // No rodeo is preselected, so a list left alone counts as no choice.
        EXPECT_EQ(s.rodeoList(0)->currentIndex(), -1);
        QStringList m1;
        for (const auto& r : rows("m1")) m1 << r.text(fields::m1::rname);
        // m1 keeps the leading blank of " FALL ", while the name stored on choosing it, checked
        // below in xmname3, is trimmed.
        EXPECT_EQ(m1, (QStringList{"SPRING", "SUMMER", " FALL"}));

        choose(s, {{0, 0}, {1, 1}, {2, 2}});
        EXPECT_EQ(state.integer(vars::xm3), 3);
        EXPECT_EQ(state.str(vars::xmname3), "FALL");
        // Clicks the middle of the first row through the viewport, because that is the widget that
        // receives mouse events in an item view.
        QTest::mouseClick(s.events()->viewport(), Qt::LeftButton, {},
                          s.events()->visualRect(s.events()->model()->index(0, 0)).center());
        EXPECT_EQ(state.str(vars::xevent), "BARREL RACING");
        click(s.outputs()->button(ui::OutScreen));
        ASSERT_EQ(ia.previews().size(), 1);
        EXPECT_EQ(state.str(vars::xmname4), "(SPRING)(SUMMER)(FALL)");
        const QStringList lines = previewLines();
        EXPECT_FALSE(lines.filter("(SPRING)(SUMMER)(FALL)").isEmpty()) << lines.join("\n").toStdString();
        EXPECT_FALSE(lines.filter("130.58").isEmpty());
    });
    const QList<data::Record> ranking = rows("recpt99", {}, {});
    // 101: 15.123 + 15.456 + 100 = 130.579; 103: 120.005 rounds away from zero
    EXPECT_EQ(summary(ranking), (QStringList{"103 120.01/2.00", "102 129.90/14.00", "101 130.58/8.00"}));
    EXPECT_EQ(ranking.value(2).fixed(fields::recpt99::go2).toString(), "15.456");
    EXPECT_EQ(ranking.value(2).fixed(fields::recpt99::go3).toString(), "100.000");
    // Members 101, 102, 103 and 105. The last is collected here although the ranking leaves him
    // out.
    EXPECT_EQ(count("recpt2"), 4) << "the second rodeo's entries in the event";

    // Takes away all runs of rodeo 3 while it stays chosen below. The 100 for a missing run must
    // then not be added for anyone: 101 drops from 130.58 to 30.58, and 103 from 120.01 to 20.01.
    ASSERT_TRUE(db.exec("DELETE FROM scores WHERE rodnum=3"));
    reports::WeekendChoice c;
    c.rodnum = {1, 2, 3};
    c.event = "BARREL RACING";
    c.tors = "T";
    reports::WeekendReport out;
    QString err;
    ASSERT_TRUE(taken(reports::buildWeekendAverage(db, tables, c), out, &err)) << err.toStdString();
    EXPECT_EQ(summary(out.ranking), (QStringList{"103 20.01/2.00", "101 30.58/8.00", "102 114.90/8.00"}))
        << "a third rodeo without a run in the event adds nothing";
    EXPECT_EQ(out.layout, "wkend1");
}

TEST_F(Weekend, ScoredAverageAndPartialChoices)
{
    run(1, 201, "BULL RIDING", "0", "2", "70");
    run(1, 201, "BULL RIDING", "0", "1", "60");  // two entries: two rows, each merged with the first run elsewhere
    run(1, 202, "BULL RIDING", "0", "3", "75");
    run(2, 201, "BULL RIDING", "0", "4", "81.5");
    run(2, 201, "BULL RIDING", "0", "5", "90");
    run(3, 203, "BARREL RACING", "12", "1");

    reports::WeekendChoice c;
    c.event = "BULL RIDING";
    c.tors = "S";
    reports::WeekendReport out;
    QString err;
    c.rodnum = {1, 2, 0};
    ASSERT_TRUE(taken(reports::buildWeekendAverage(db, tables, c), out, &err)) << err.toStdString();
    // Scores rank from the highest down. Both entries of 201 are joined to his first run at rodeo
    // 2: 70 + 81.5 = 151.50 and 60 + 81.5 = 141.50, with points 2 + 4 and 1 + 4. The 90 is not
    // used.
    EXPECT_EQ(summary(out.ranking), (QStringList{"201 151.50/6.00", "201 141.50/5.00", "202 75.00/3.00"}))
        << "no run at the second rodeo adds 0 to a score";
    EXPECT_EQ(out.layout, "wkend2");

    c.rodnum = {1, 3, 0};  // the second rodeo has no entry in the event
    ASSERT_TRUE(taken(reports::buildWeekendAverage(db, tables, c), out, &err));
    EXPECT_EQ(summary(out.ranking), (QStringList{"202 75.00/3.00", "201 70.00/2.00", "201 60.00/1.00"}));

    c.rodnum = {0, 2, 1};  // no first rodeo: nothing to print
    ASSERT_TRUE(taken(reports::buildWeekendAverage(db, tables, c), out, &err));
    // out still held the previous ranking before this call, so the empty list shows that a build
    // without rows also replaces the old value.
    EXPECT_TRUE(out.ranking.isEmpty());
    EXPECT_TRUE(out.layout.isEmpty());

    runAs<reports::WeekendScreen>("wkend", [&](reports::WeekendScreen& s) {
        // Only the second list is set, so a rodeo is chosen and the "NO RODEOS SELECTED..."
        // message does not apply, yet the average has nothing to print.
        choose(s, {{1, 1}});
        click(s.outputs()->button(ui::OutScreen));
        EXPECT_TRUE(ia.previews().isEmpty());
        EXPECT_TRUE(ia.timedTexts().isEmpty()) << "no output and no message";
        EXPECT_EQ(state.str(vars::xmname4), "(SUMMER)");
        click(s.highPoint());
        click(s.outputs()->button(ui::OutScreen));
        EXPECT_EQ(ia.previews().size(), 1) << "the high point shows its layout also without rows";
    });
    // All runs of this test were added with pts left at 0, so the high point preview had no rows
    // to show.
    EXPECT_EQ(count("recpt99"), 0);
}

TEST_F(Weekend, HighPointBySexOverTwoRodeos)
{
    add("rider", {{"ridnum", 401}, {"morf", "F"}});
    add("rider", {{"ridnum", 402}, {"morf", "M"}});
    add("rider", {{"ridnum", 403}, {"morf", "F"}});
    add("rider", {{"ridnum", 405}, {"morf", "M"}});
    // Swaps the last two values into run's order, where aapts comes before score and pts. The
    // totals add up aapts; pts only decides whether a run counts.
    auto hp = [&](qint64 rodnum, qint64 ridnum, const char* event, const char* pts, const char* aapts) {
        run(rodnum, ridnum, event, "0", aapts, "0", pts);
    };
    hp(1, 401, "POLE BENDING", "9", "4");
    hp(1, 401, "BARREL RACING", "0", "3");  // no event points: not counted
    hp(2, 401, "POLE BENDING", "8", "5");
    hp(1, 402, "CALF ROPING", "10", "7");
    hp(2, 403, "GOAT TYING", "6", "2");
    hp(2, 403, "BREAKAWAY ROPING", "5", "1");
    hp(1, 400, "GOAT TYING", "1", "1");  // no member 400: blank sex, not 401's
    hp(1, 405, "TIE DOWN", "1", "1");
    hp(2, 405, "TIE DOWN", "1", "60");
    hp(2, 405, "TEAM ROPING", "1", "50");  // sums beyond the column's 99.99 are kept

    runAs<reports::WeekendScreen>("wkend", [&](reports::WeekendScreen& s) {
        choose(s, {{0, 0}, {1, 1}});
        click(s.highPoint());
        EXPECT_FALSE(s.events()->isVisibleTo(&s));
        EXPECT_TRUE(state.flag(vars::xchoice9));
        // Set before the click that prints, so that the output lands in hp.pdf, which is read back
        // after the screen has closed.
        ia.answerPrinterToPdf(path() + "/hp.pdf");
        click(s.outputs()->button(ui::OutPrinter));
        EXPECT_EQ(state.str(vars::xevent), "All Events");
        click(s.highPoint());
        EXPECT_TRUE(s.events()->isVisibleTo(&s));
        EXPECT_EQ(state.str(vars::xevent), "All Events") << "until a cell of the list has the focus";
    });
    const QList<data::Record> ranking = rows("recpt99");
    // Grouped by sex, blank first, then F, then M, with the highest points first in each group.
    // 401 has 4 + 5 = 9.00, because the 3 from the barrels came without event points.
    EXPECT_EQ(summary(ranking, false),
              (QStringList{"400 -/1.00", "401 -/9.00", "403 -/3.00", "405 -/111.00", "402 -/7.00"}));
    QStringList detail;
    for (const auto& r : ranking)
        detail << QStringLiteral("%1 %2 %3 %4")
                      .arg(r.text(fields::recpt99::mf), r.fixed(fields::recpt99::aapts).toString(),
                           r.fixed(fields::recpt99::go2pts).toString(), r.text(fields::recpt99::event));
    // aapts holds one run and go2pts the sum of the member's others, whatever the rodeo. 403 ran
    // only at rodeo 2, yet has 1.00 and 2.00; 405 has 1.00 and 60 + 50 = 110.00. The event shown
    // is that of the run in aapts.
    EXPECT_EQ(detail, (QStringList{" 1.00 0.00 GOAT TYING", "F 4.00 5.00 POLE BENDING", "F 1.00 2.00 BREAKAWAY ROPING",
                                   "M 1.00 110.00 TIE DOWN", "M 7.00 0.00 CALF ROPING"}));
    const QString text = reportstest::pdfText(path() + "/hp.pdf");
    EXPECT_TRUE(text.contains("All Events")) << text.toStdString();
    EXPECT_TRUE(text.contains("(SPRING)(SUMMER)"));
    EXPECT_TRUE(text.contains("111.00"));
}

TEST_F(Weekend, NothingChosenOtherStationAndExit)
{
    run(1, 101, "BARREL RACING", "15", "5");
    // A second station on the same database, whose holds compete with those of the screen.
    Station other(db);
    runAs<reports::WeekendScreen>("wkend", [&](reports::WeekendScreen& s) {
        click(s.outputs()->button(ui::OutScreen));
        EXPECT_EQ(ia.timedTexts(), QStringList{"NO RODEOS SELECTED..."});
        EXPECT_EQ(ia.callsOf("timed").value(0).seconds, 2);
        EXPECT_EQ(ia.bells(), 1);
        EXPECT_TRUE(ia.previews().isEmpty());

        choose(s, {{0, 0}});
        ASSERT_TRUE(other.tables.useShared("recpt99"));
        // The answer is queued before the click, since the refused build puts up a message that
        // needs one.
        ia.answerMessage(ui::Button::Ok);
        click(s.outputs()->button(ui::OutScreen));
        EXPECT_EQ(ia.messageTexts(), QStringList{data::dataInUseMessage()});
        EXPECT_TRUE(ia.previews().isEmpty());
        EXPECT_TRUE(s.isVisible());
        other.tables.closeAll();

        // The same click now succeeds with the choice still in place. One rodeo in the first list
        // is enough for a preview, though no event was clicked.
        click(s.outputs()->button(ui::OutScreen));
        ASSERT_EQ(ia.previews().size(), 1);
        EXPECT_EQ(state.str(vars::xmname4), "SPRING");
        // Held across the exit on purpose: leaving the screen drops recpt1 and recpt2 but has to
        // leave recpt3, which another station is using.
        ASSERT_TRUE(other.tables.useShared("recpt3"));
        click(s.outputs()->button(ui::OutExit));
    });
    QStringList kept;
    for (QSqlQuery q = db.query("SELECT name FROM sqlite_master WHERE type='table'"); q.next();)
        kept << q.value(0).toString();
    for (const char* t : {"recpt4", "recpt99", "m1", "m2", "m3", "recpt3"}) EXPECT_TRUE(kept.contains(t)) << t;
    for (const char* t : {"recpt1", "recpt2"}) EXPECT_FALSE(kept.contains(t)) << t;
    EXPECT_TRUE(tables.held().isEmpty());
}
