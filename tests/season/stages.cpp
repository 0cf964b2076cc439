/*
 * Runs one season in order against a single World. Each function in the table at the end takes the
 * data folder as the earlier ones left it, drives the program's own functions and screens, and
 * checks the outcome with direct SQL or by reading the written files back. Some stages also leave
 * paths and table names in World for later use: the printed programs, the site folder, the
 * restored folder and the tables to compare. The second station is a separate process on the same
 * folder, so clashes over the data are real ones. A fatal assertion leaves just the function or
 * lambda it stands in, so a helper's caller carries on after it, but the running test still counts
 * as failed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QThread>
#include <cstdio>
#include <random>

#include "app/allscreens.h"
#include "app/startup.h"
#include "calc/calcstore.h"
#include "calc/screens/calcscreen.h"
#include "calc/screens/register.h"
#include "data/appvars.h"
#include "data/names.h"
#include "data/settings.h"
#include "data/table.h"
#include "entries/draw.h"
#include "entries/screens/entrieslist.h"
#include "entries/stock.h"
#include "entries/stockdraw.h"
#include "exchange/archive.h"
#include "exchange/magazine.h"
#include "exchange/mailer.h"
#include "exchange/maintenance.h"
#include "exchange/rodeoscores.h"
#include "exchange/statesep.h"
#include "exchange/webgen.h"
#include "finals/natmembers.h"
#include "finals/seasonpoints.h"
#include "plan.h"
#include "reports/checks/checks.h"
#include "reports/checks/screens/checkregisterreports.h"
#include "reports/readback.h"
#include "reports/screens/allaroundscreen.h"
#include "reports/screens/weekendscreen.h"
#include "season.h"
#include "support/screenfixture.h"
#include "ui/buttons.h"
#include "ui/interaction.h"
#include "ui/listscreen.h"
#include "ui/optiongroup.h"
#include "ui/outputrow.h"
#include "ui/picbuttons.h"

namespace season {

using reportstest::pdfText;
using reportstest::readWorkbook;

namespace {

// Failure messages are streamed through std::ostream, which has no operator for QString, so text
// goes through here first.
std::string s(const QString& q)
{
    return q.toStdString();
}

// The second station: its own process on the season's folder.
class SecondStation {
public:
    // Returns as soon as the process is running and does not wait for the job, which lets the
    // caller work on the same folder meanwhile. Follow it with finish() to collect the result.
    void start(World& w, const QString& job, int rodnum)
    {
        // Error output joins normal output, so readAll() in finish() returns both and a failing
        // job's complaint appears in the test message.
        p_.setProcessChannelMode(QProcess::MergedChannels);
        p_.start(stationProgram(), {job, w.folder(), QString::number(rodnum)});
        ASSERT_TRUE(p_.waitForStarted(10000)) << s(p_.errorString());
    }
    // Waits for the job; its last line of output.
    QString finish(int* code = nullptr)
    {
        // Two minutes at most. Running out of time is a non-fatal failure, so whatever was printed
        // so far is still returned for the message.
        EXPECT_TRUE(p_.waitForFinished(120000)) << "the second station did not finish";
        // This is all the output with the outer blanks cut off, so callers search it with
        // contains() and do not compare it whole.
        const QString out = QString::fromUtf8(p_.readAll()).trimmed();
        if (code) *code = p_.exitCode();
        return out;
    }

private:
    // QProcess kills a process that is still running when it is destroyed, so finish() has to be
    // called before the station goes out of scope.
    QProcess p_;
};

// The expected number of entries comes from the plan and not from the database, so comparing it
// with a table count tests the saving itself.
int planned(int rodnum)
{
    return static_cast<int>(plannedEntries(rodnum).size());
}

// ---- set-up

void setUp(World& w)
{
    QString error;
    ASSERT_TRUE(setUpAssociation(w.db, &error)) << s(error);
    // the program never makes the archive folder; the office does, once
    ASSERT_TRUE(QDir(w.folder()).mkpath(QStringLiteral("zips")));
    // a member whose name must be escaped wherever it is published
    ASSERT_TRUE(w.db.exec(QStringLiteral("UPDATE rider SET fname=?, fullname=lname||', '||? WHERE ridnum=?"),
                          {"ANN & <JO>", "ANN & <JO>", 126}));
    // The rename above changes one row and adds none, so the member count still has to equal
    // kMembers.
    EXPECT_EQ(scalar(w.db, "SELECT count(*) FROM rider"), kMembers);
    EXPECT_EQ(scalar(w.db, "SELECT count(*) FROM rodeo"), kRodeos);
    EXPECT_EQ(scalar(w.db, "SELECT count(*) FROM rodeo WHERE finalrod<>0"), 1);
    // The fee and session tables hold as many rows as there are pairs of rodeo and event, so a
    // set-up that misses an event at one rodeo shows up as a lower total.
    EXPECT_EQ(scalar(w.db, "SELECT count(*) FROM rodeofee"), kRodeos * events().size());
    EXPECT_EQ(scalar(w.db, "SELECT count(*) FROM rodsess"), kRodeos * events().size());
}

// ---- entries: station 1 enters the spring and summer rodeos while station 2 enters the fall rodeo

void entries(World& w)
{
    QString error;
    // Rodeo 1 is entered with no other station at work. The overlap comes with rodeos 2 and 3, and
    // rodeo 4 waits until the other process has ended.
    ASSERT_EQ(enterRodeo(w.db, w.clock, w.random, 1, &error), planned(1)) << s(error);
    SecondStation other;
    other.start(w, QStringLiteral("enter"), 3);
    ASSERT_EQ(enterRodeo(w.db, w.clock, w.random, 2, &error), planned(2)) << s(error);
    // Starts at a value that differs from the expected 0, so the check below passes only on the
    // code that finish() stores.
    int code = -1;
    const QString said = other.finish(&code);
    EXPECT_EQ(code, 0) << s(said);
    EXPECT_TRUE(said.contains(QStringLiteral("stored %1").arg(planned(3)))) << s(said);
    ASSERT_EQ(enterRodeo(w.db, w.clock, w.random, 4, &error), planned(4)) << s(error);
    // Counts again from the table, because the numbers above are what enterRodeo() and the other
    // process say of themselves. Rows lost or doubled while both stations were saving would show
    // here.
    for (const RodeoPlan& r : rodeos())
        EXPECT_EQ(scalar(w.db, "SELECT count(*) FROM scores WHERE rodnum=?", {r.rodnum}), planned(r.rodnum))
            << r.rodnum;
    std::printf("the season: %lld members, %d rodeos, %lld entries with %lld fee lines\n",
                scalar(w.db, "SELECT count(*) FROM rider"), kRodeos, scalar(w.db, "SELECT count(*) FROM scores"),
                scalar(w.db, "SELECT count(*) FROM feescore"));
    // the heelers found their headers
    EXPECT_EQ(scalar(w.db, "SELECT count(*) FROM scores WHERE teampos=2 AND cnumt=0"), 0);
    EXPECT_GT(scalar(w.db, "SELECT count(*) FROM feescore WHERE sdesc='Office Charge' AND amt>0"), 0);
}

// ---- draws and results

// Types a typed result into a cell of the entries list as its user does:
// a double-click opens the cell, Return takes the text.
void typeInCell(QAbstractItemView* t, int row, int column, const QString& text)
{
    // visualRect() answers in the viewport's coordinates, which is why the clicks go to viewport()
    // and not to the view itself.
    const QRect r = t->visualRect(t->model()->index(row, column));
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, r.center());
    testsupport::settle();
    // An opened cell puts its editor in focus. If the grid itself still has the focus, the keys
    // would go to the grid and not into a cell, so the helper stops there.
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor, t) << "the cell did not open";
    // With the old text selected, the typed text replaces it; otherwise it could be added to what
    // the cell already shows.
    if (auto* e = qobject_cast<QLineEdit*>(editor)) e->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    testsupport::settle();
    testsupport::settle();
}

// Takes the first item that begins with the text, so callers may give just the start of a longer
// caption. A text with no match is reported as a failure and leaves the box as it was.
void chooseItem(QComboBox* box, const QString& text)
{
    ASSERT_NE(box, nullptr);
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i).startsWith(text)) {
            box->setCurrentIndex(i);
            // QComboBox emits activated only for a choice made by the user, not for
            // setCurrentIndex(), so it is emitted by hand to reach slots connected to that signal.
            // It also goes out when the item was already the current one.
            emit box->activated(i);
            testsupport::settle();
            return;
        }
    ADD_FAILURE() << "no choice " << text.toStdString() << " in " << box->objectName().toStdString();
}

// The spring rodeo's barrel racing times and bareback scores, typed into the
// entries list's quick entry in the go's draw order, as the office does at the arena.
const QStringList kTypedEvents = {QStringLiteral("BARREL RACING"), QStringLiteral("BAREBACK")};

// Fills in the two events that drawAndScore() leaves without results at rodeo 1. The draw must
// already be stored, since the rows are checked for draw order while typing.
void quickEntry(World& w)
{
    testsupport::Station st(w.db);
    app::registerAllScreens(st.registry, nullptr);
    st.runAs<entries::EntriesList>(QStringLiteral("scores1"), [&](entries::EntriesList& list) {
        testsupport::click(list.quickEntry());
        chooseItem(list.quickRodeo(), QStringLiteral("SPRING RODEO"));
        chooseItem(list.goList(), QStringLiteral("1st Go"));
        for (const QString& ev : kTypedEvents) {
            const bool scored = ev == QLatin1String("BAREBACK");
            chooseItem(list.eventList(), ev + QStringLiteral("  ") + (scored ? "SAT PERF" : "FRI PERF"));
            const int n = list.rows().size();
            // The list must show exactly the event's entries at this rodeo. With a row too few, an
            // entry would stay without a result; with one too many, a result would be typed for a
            // foreign entry.
            ASSERT_EQ(n, scalar(w.db, "SELECT count(*) FROM scores WHERE rodnum=1 AND trim(event)=?", {ev}));
            // Starting at 0 with a strict comparison demands positions of at least 1 that rise
            // with each row. Positions 1, 2, 2 would fail at the third row.
            qint64 lastPos = 0;
            for (int i = 0; i < n; ++i) {
                // Fetched anew on each turn, after the previous result was typed, so a list that
                // reorders itself during entry is caught by the position check.
                const data::Record row = list.rows().row(i);
                EXPECT_GT(row.integer(fields::scores::posdraw), lastPos) << "draw order";
                lastPos = row.integer(fields::scores::posdraw);
                // The planned result depends on the entry's number and not on its row, so the
                // check after the screen is closed can work it out again in any order.
                const qint64 v = plannedResult(row.integer(fields::scores::scnum), 0, scored);
                typeInCell(list.grid(), i, scored ? entries::EntriesList::kScore : entries::EntriesList::kTime,
                           data::Fixed(v, scored ? 1 : 3).toString());
            }
        }
        testsupport::click(list.quickEntry());
    });
    // Reads the results back from the table once the screen is done, so a value that was shown in
    // the grid but not saved fails here.
    for (const QString& ev : kTypedEvents) {
        const bool scored = ev == QLatin1String("BAREBACK");
        for (const data::Record& r :
             data::Table(w.db, tbl::scores).select(QStringLiteral("rodnum=1 AND trim(event)=?"), {ev}))
            EXPECT_EQ(r.fixed(scored ? QStringLiteral("score") : QStringLiteral("tyme")),
                      data::Fixed(plannedResult(r.integer(fields::scores::scnum), 0, scored), scored ? 1 : 3))
                << "entry " << r.integer(fields::scores::scnum);
    }
}

void drawAndScore(World& w)
{
    // Works rodeo by rodeo: draw positions and stock for each event first, then the results in one
    // transaction, and for the finals the short go on top. The typed results come last, when the
    // draws of all rodeos are stored.
    data::Table scores(w.db, tbl::scores);
    // The fixed seed gives the same series of numbers on each run, so the draws can be repeated
    // when a later stage fails.
    std::mt19937 gen(11);
    // Gives a number from 0 to count - 1; with a count of 8 that is 0 to 7. The count must be
    // above zero, because a remainder by zero is undefined.
    auto pick = [&gen](int count) { return static_cast<int>(gen() % static_cast<unsigned>(count)); };
    for (const RodeoPlan& r : rodeos()) {
        for (const EventPlan& e : events()) {
            // the event draw: running positions for the 1st go; a team draws by its header
            QList<data::Record> rows = scores.select(
                QStringLiteral("rodnum=? AND trim(event)=?") + (e.team ? QStringLiteral(" AND teampos=1") : QString()),
                {r.rodnum, e.name}, QStringLiteral("id"));
            // Keeps the rows as they were read. QList copies on write, so setting the positions
            // below leaves this list alone, and saveDrawField() receives both the old and the new
            // state.
            const QList<data::Record> before = rows;
            const QList<int> positions = entries::drawNumbers(QList<bool>(rows.size(), true), pick);
            ASSERT_EQ(positions.size(), rows.size());
            // Checks the whole set of positions against the number of entries before anything is
            // written.
            ASSERT_TRUE(entries::positionsConsistent(positions, static_cast<int>(rows.size())));
            for (int i = 0; i < rows.size(); ++i) rows[i].setInteger(fields::scores::posdraw, positions[i]);
            // For a team event the rows hold just the headers. The count of entries without a
            // position at the end of this function includes the heelers, so this save, told that
            // it is a team event, must give them theirs too.
            const data::DbError err = entries::saveDrawField(w.db, rows, before, fields::scores::posdraw, e.team);
            ASSERT_FALSE(err) << s(err.message);
            // the stock draw for the rough stock
            if (e.rough) {
                // Eight animals for each event, named after it: BAREBACK 1 to BAREBACK 8 for the
                // bareback riding. They must be stored before the draw below reads them.
                for (int a = 1; a <= 8; ++a) {
                    const entries::StockPlace place{r.rodnum, QString::fromLatin1(r.rname), QStringLiteral("SAT PERF"),
                                                    QString::fromLatin1(e.name)};
                    const data::Outcome o = entries::saveStock(w.db, QStringLiteral("A"), 0,
                                                               QStringLiteral("%1 %2").arg(e.name).arg(a), place);
                    ASSERT_TRUE(o.ok()) << s(o.message);
                }
                // The names are read back from the table, so the draw works with what was really
                // saved. The order by id keeps the input the same on each run, which the fixed
                // seed relies on.
                const QStringList animals = column(
                    w.db, "SELECT sname FROM rstock WHERE rodnum=? AND trim(event)=? ORDER BY id", {r.rodnum, e.name});
                // Selected again because the position save has changed these rows since they were
                // first read; the old state handed to the next save has to match the table.
                QList<data::Record> drawn = scores.select(QStringLiteral("rodnum=? AND trim(event)=?"),
                                                          {r.rodnum, e.name}, QStringLiteral("id"));
                const QList<data::Record> was = drawn;
                const QStringList given = entries::drawStock(static_cast<int>(drawn.size()), animals, 0, e.name, pick);
                // value() gives an empty string past the end of the list, so a draw that is too
                // short leaves an entry without an animal, and the last check of this function
                // finds it.
                for (int i = 0; i < drawn.size(); ++i) drawn[i].setText(fields::scores::roughname, given.value(i));
                ASSERT_FALSE(entries::saveDrawField(w.db, drawn, was, fields::scores::roughname, false));
            }
        }
        // results of every go-round the rodeo holds; the short go of the finals takes its best ten
        const bool finals = r.rodnum == kFinalsRodeo;
        // One transaction for all results of one rodeo, opened after its draws are saved and
        // committed after the short go is written.
        data::Transaction tx(w.db);
        ASSERT_TRUE(tx.ok());
        for (const EventPlan& e : events()) {
            // These stay without a result here, so that the values found after quickEntry() can
            // only have come from typing.
            if (r.rodnum == 1 && kTypedEvents.contains(QString::fromLatin1(e.name))) continue;
            const bool scored = QString::fromLatin1(e.tOrS) == "S";
            const QString field = scored ? QStringLiteral("score") : QStringLiteral("tyme");
            QList<data::Record> rows =
                scores.select(QStringLiteral("rodnum=? AND trim(event)=?"), {r.rodnum, e.name}, QStringLiteral("id"));
            for (data::Record& row : rows) {
                // The result is planned from an entry number, and both partners must get the same
                // one. For a heeler, cnumt leads to the header's cnum and from there to the
                // header's scnum: if the header has cnum 40 and scnum 12, a heeler with cnumt 40
                // is planned with 12 as well. This relies on cnumt being filled, which the entries
                // stage has checked.
                const qint64 scnum = row.integer(fields::scores::scnum);
                // a team's heeler shares the header's time
                const qint64 key =
                    (e.team && row.integer(fields::scores::teampos) == 2)
                        ? scalar(w.db, "SELECT scnum FROM scores WHERE cnum=?", {row.integer(fields::scores::cnumt)})
                        : scnum;
                // The finals have two go-rounds before the short go, other rodeos just one.
                const int gos = finals ? 2 : 1;
                for (int g = 0; g < gos; ++g) {
                    // The first go uses the plain field name and the second adds a 1, so a scored
                    // event fills score and then score1. The short go further down uses the suffix
                    // 2.
                    const QString f = g == 0 ? field : field + QString::number(g);
                    row.set(f, data::Fixed(plannedResult(key, g, scored), scored ? 1 : 3).toString());
                }
                // The named fields must match those set in the loop above: both go-rounds for the
                // finals, and the first alone elsewhere.
                ASSERT_TRUE(
                    scores.updateFields(row.id(), finals ? QStringList{field, field + "1"} : QStringList{field}, row));
            }
        }
        if (finals) {
            // the ten best of the 1st go come back for the short go, drawn in reverse
            for (const EventPlan& e : events()) {
                const bool scored = QString::fromLatin1(e.tOrS) == "S";
                // The best come first: the highest score or the shortest time. Zero values are
                // filtered out below because a time of 0 would otherwise sort ahead of all real
                // ones, and the id settles ties so that the order is the same on each run.
                const QString order = scored ? QStringLiteral("score DESC") : QStringLiteral("tyme");
                QList<data::Record> best =
                    scores.select(QStringLiteral("rodnum=? AND trim(event)=? AND ") +
                                      (scored ? QStringLiteral("score>0") : QStringLiteral("tyme>0")),
                                  {r.rodnum, e.name}, order + QStringLiteral(", id"));
                // The best entry rides last. With 14 results the count starts at 10, so the best
                // gets position 10 and the tenth gets 1; with 6 results the positions run from 6
                // down to 1.
                int pos = static_cast<int>(std::min<qsizetype>(best.size(), 10));
                for (int i = 0; i < best.size() && i < 10; ++i) {
                    data::Record& b = best[i];
                    b.setInteger(fields::scores::posdraw2, pos--);
                    const QString f = (scored ? QStringLiteral("score") : QStringLiteral("tyme")) + QStringLiteral("2");
                    b.set(f, data::Fixed(plannedResult(b.integer(fields::scores::scnum), 2, scored), scored ? 1 : 3)
                                 .toString());
                    ASSERT_TRUE(scores.updateFields(b.id(), {QStringLiteral("posdraw2"), f}, b));
                }
            }
        }
        // Until here the results are visible only through this connection. The selection for the
        // short go uses the same one, so it already sees them.
        ASSERT_TRUE(tx.commit());
    }
    quickEntry(w);
    // Counts over all rodeos and events, so a heeler that did not take over a position is found
    // here as well.
    EXPECT_EQ(scalar(w.db, "SELECT count(*) FROM scores WHERE posdraw=0"), 0) << "every entry has its running position";
    EXPECT_EQ(scalar(w.db,
                     "SELECT count(*) FROM scores s JOIN events e ON trim(e.event)=trim(s.event) "
                     "WHERE e.roughstock<>0 AND trim(s.roughname)=''"),
              0)
        << "every rough-stock entry drew an animal";
}

// ---- calculation at two stations

std::vector<calc::Press> pressesOf(int rodnum, bool finals)
{
    // The presses go round by round, with all events of one go before the next go, and the average
    // last. With 10 events, an ordinary rodeo gives 10 presses and the finals give 40.
    std::vector<calc::Press> out;
    const int gos[] = {calc::First, calc::Second, calc::Short, calc::Average};
    for (int g : gos) {
        if (!finals && g != calc::First) continue;
        for (const EventPlan& e : events()) {
            calc::Press p;
            p.rodnum = rodnum;
            p.event = QString::fromLatin1(e.name);
            p.go = g;
            // Set just for the averages of the finals; the other presses carry false.
            p.bonus = finals && g == calc::Average;
            out.push_back(p);
        }
    }
    return out;
}

void calculation(World& w)
{
    testsupport::Station st(w.db);
    calc::registerScreens(st.registry);
    // The checks inside the handler run only if the screen really opens. Without this flag, a
    // screen that never appeared would let them all be skipped unnoticed.
    bool opened = false;
    // Station 1 has the calculation open: station 2 cannot calculate meanwhile.
    st.ia.onScreen(QStringLiteral("rodcalc"), [&](ui::Screen& sc) {
        opened = true;
        auto& c = dynamic_cast<calc::CalcScreen&>(sc);
        testsupport::activate(c);
        SecondStation other;
        // The 3 passed here is the rodeo, while the 3 expected back is the exit code for a refused
        // job. Station 1 has not yet chosen a rodeo in this handler, so the refusal comes from the
        // open screen and not from both wanting the same rodeo.
        other.start(w, QStringLiteral("calc"), 3);
        int code = -1;
        const QString said = other.finish(&code);
        EXPECT_EQ(code, 3) << s(said);
        EXPECT_TRUE(said.contains(data::dataInUseMessage())) << s(said);

        // the spring rodeo's 1st go, event by event, through the screen
        QTableView* rodeos = c.rodeoList();
        // Selects row after row until the screen has put rodeo 1 into the station's state, so the
        // test does not depend on the order of the list. If no row leads there, the assertion
        // below stops the handler.
        for (int r = 0; r < rodeos->model()->rowCount() && st.state.integer(vars::xrodnum) != 1; ++r) {
            rodeos->setCurrentIndex(rodeos->model()->index(r, 0));
            testsupport::settle();
        }
        ASSERT_EQ(st.state.integer(vars::xrodnum), 1);
        testsupport::click(c.goRounds()->option(0));
        QTableView* evs = c.eventList();
        // Goes by the rows the screen offers, pressing Calculate once for each event of the chosen
        // go.
        for (int r = 0; r < evs->model()->rowCount(); ++r) {
            evs->setCurrentIndex(evs->model()->index(r, 0));
            testsupport::settle();
            testsupport::click(c.calculateButton());
            EXPECT_EQ(c.statusBox()->text(), QStringLiteral("Complete...")) << r;
        }
        testsupport::click(c.cancelButton());
    });
    st.registry.open(QStringLiteral("rodcalc"), st.ctx, nullptr);
    ASSERT_TRUE(opened) << s(st.ia.messageTexts().join(" | "));
    // Closing the screen must give back all the tables it held. If one stayed in use, the other
    // station's run below could be refused like the first.
    EXPECT_TRUE(st.tables.held().isEmpty());

    // the summer rodeo by the same run the screen makes, while station 2 calculates the fall rodeo
    const calc::RunResult summer = calc::calculate(w.db, pressesOf(2, false), 0);
    ASSERT_TRUE(summer.ok()) << s(summer.outcome.message);
    // The same job as before, now with the screen closed, so this time it must end with code 0. It
    // starts after the summer run has returned and is collected before the finals are calculated.
    SecondStation other;
    other.start(w, QStringLiteral("calc"), 3);
    int code = -1;
    const QString said = other.finish(&code);
    EXPECT_EQ(code, 0) << s(said);
    const calc::RunResult finals = calc::calculate(w.db, pressesOf(kFinalsRodeo, true), 500);
    ASSERT_TRUE(finals.ok()) << s(finals.outcome.message);

    for (const RodeoPlan& r : rodeos())
        EXPECT_GT(scalar(w.db, "SELECT count(*) FROM scores WHERE rodnum=? AND pts>0", {r.rodnum}), 0)
            << "rodeo " << r.rodnum << " has points";
    // These results were written by the other process and are read here over this station's
    // connection, so they show that its work reached the shared folder.
    EXPECT_GT(scalar(w.db, "SELECT count(*) FROM scores WHERE rodnum=3 AND payout>0"), 0)
        << "station 2 paid the fall rodeo";
    EXPECT_GT(scalar(w.db, "SELECT count(*) FROM scores WHERE rodnum=4 AND payout2>0"), 0) << "the short go paid";
    EXPECT_GT(scalar(w.db, "SELECT count(*) FROM rider WHERE aapts>0"), 0);
}

// ---- prize checks: generated by rodeo and event, numbered and printed, once

void checks(World& w)
{
    // A fixed date, so that the checks do not depend on the day the test runs.
    const QDate today(2026, 10, 26);
    int written = 0;
    for (const RodeoPlan& r : rodeos())
        for (const EventPlan& e : events()) {
            const data::Result<int> g =
                reports::generatePrizeChecks(w.db, r.rodnum, QString::fromLatin1(e.name), today);
            // A refusal as duplicate does not stop the stage here. It cannot hide a missing check,
            // since the total below still has to match the number of paid entries.
            ASSERT_TRUE(g.ok() || g.message() == reports::kDuplicateMessage) << s(g.message());
            written += g.value;
        }
    EXPECT_EQ(written, scalar(w.db, "SELECT count(*) FROM scores WHERE paytot>0"));
    // A second request for an event that is already done must be refused, so that nobody is paid
    // twice.
    const data::Result<int> again = reports::generatePrizeChecks(w.db, 1, QStringLiteral("BARREL RACING"), today);
    EXPECT_TRUE(again.outcome.isRefused());
    EXPECT_EQ(again.message(), reports::kDuplicateMessage);

    // The starting number has to be set before numbering. With 40 checks the register must then
    // run from 5001 to 5040, which the lowest and highest number below confirm.
    const data::Outcome numbered = reports::setNextCheckNumber(w.db, 5001);
    ASSERT_TRUE(numbered.ok()) << s(numbered.message);
    int jobs = 0;
    // The function passed in takes the printer's place: it only counts the call and returns a
    // default Outcome, so no paper is needed.
    const data::Result<reports::PrintedChecks> run =
        reports::numberAndPrintChecks(w.db, [&jobs](const QList<data::Record>&) -> data::Outcome {
            ++jobs;
            return {};
        });
    ASSERT_TRUE(run.ok()) << s(run.message());
    EXPECT_EQ(run.value.printed.size(), written);
    EXPECT_EQ(scalar(w.db, "SELECT count(*) FROM chkreg WHERE chknum=0"), 0) << "every check has its number";
    EXPECT_EQ(scalar(w.db, "SELECT min(chknum) FROM chkreg"), 5001);
    EXPECT_EQ(scalar(w.db, "SELECT max(chknum) FROM chkreg"), 5000 + written);
}

// ---- every report of the reports menu to PDF, and every "Spreadsheet" read back

struct ReportRun {
    // The first is the name clicked on the reports menu, the second the registered name of the
    // screen that must open in answer.
    QString button, screen;
    std::function<void(ui::Screen&)> prepare;  // the choices the report needs before it prints
    bool viaPreview = false;                   // its "Printer" shows the preview first
    // Left empty, the report opens straight from the menu and no handler for a screen in between
    // is set.
    QString via = {};                          // a screen opened on the way, and its button
    QString viaButton = {};
};

// Paints a previewed document into a PDF, as printing it would.
bool previewToPdf(const ui::PrintDocument& doc, const QString& path)
{
    // Page size and margins are set before the painter starts, because later changes take effect
    // only from the next page. The margins are zero so that the document's coordinates cover the
    // whole sheet.
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(doc.pageSizePoints(), QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    // The painter is not active when the PDF could not be opened for writing.
    if (!painter.isActive()) return false;
    for (int i = 0; i < doc.pageCount(); ++i) {
        // The writer begins with its first page already open, so a new one is asked for only from
        // the second page on; otherwise the PDF would start with a blank sheet.
        if (i > 0) writer.newPage();
        // The scale turns points, 72 to the inch, into the writer's own dots. At 1200 dots to the
        // inch it is about 16.67, so a page 612 points wide covers 10200 dots.
        doc.paintPage(i, painter, writer.resolution() / 72.0);
    }
    return doc.pageCount() > 0;
}

void chooseFirstRows(ui::Screen& sc)
{
    // Touches only visible groups where nothing is chosen yet, so a default set by the screen
    // stays as it is.
    for (ui::OptionGroup* g : sc.findChildren<ui::OptionGroup*>())
        if (g->isVisibleTo(&sc) && g->choice() < 0 && g->option(0)) testsupport::click(g->option(0));
    for (QTableView* v : sc.findChildren<QTableView*>()) {
        // Hidden and empty lists are passed over; an empty one has no first row to select.
        if (!v->isVisibleTo(&sc) || !v->model() || v->model()->rowCount() == 0) continue;
        if (!v->currentIndex().isValid()) {
            v->setCurrentIndex(v->model()->index(0, 0));
            testsupport::settle();
        }
    }
}

QStringList runReport(World& w, const ReportRun& run, int n)
{
    // Problems are collected as text and returned, so one bad report does not keep the others from
    // running. The handlers for the report, the menu and a screen in between are all set before
    // open() is called, because the screens run inside that call.
    QStringList out;
    testsupport::Station st(w.db);
    app::registerAllScreens(st.registry, nullptr);
    // The number keeps the files of each run apart. Whether a file exists afterwards therefore
    // tells about this report and not about an earlier one.
    const QString pdf = w.scratch->path() + QStringLiteral("/report%1.pdf").arg(n);
    const QString xls = w.scratch->path() + QStringLiteral("/report%1.xls").arg(n);
    bool opened = false;
    st.ia.onScreen(run.screen, [&](ui::Screen& sc) {
        opened = true;
        testsupport::activate(sc);
        // Done before the report's own preparation, so that prepare() has the last word on the
        // choices.
        chooseFirstRows(sc);
        if (run.prepare) run.prepare(sc);
        ui::OutputRow* row = sc.findChild<ui::OutputRow*>();
        // Looks in the output row if the screen has one, and otherwise for a button by its object
        // name. A hidden button counts as missing, so the code below needs to test only for null.
        auto button = [&](ui::OutputButton which, const char* caption) -> ui::SmButt* {
            ui::SmButt* b = row ? row->button(which) : sc.findChild<ui::SmButt*>(QString::fromLatin1(caption));
            return b && b->isVisibleTo(&sc) ? b : nullptr;
        };
        if (!button(ui::OutPrinter, "Printer") && !button(ui::OutScreen, "Screen")) {
            out << run.button + QStringLiteral(": no output buttons");
            sc.closeScreen();
            return;
        }
        // Prints directly where a visible Printer button exists and the report is not marked as
        // going through the preview. In the other cases the Screen button is used and its first
        // preview is painted into the same PDF. The printer's answer is set before the click
        // because the click is what asks for it.
        if (ui::SmButt* p = button(ui::OutPrinter, "Printer"); !run.viaPreview && p) {
            st.ia.answerPrinterToPdf(pdf);
            testsupport::click(p);
        } else if (ui::SmButt* v = button(ui::OutScreen, "Screen")) {
            // a report shown on the screen only: its pages printed from the preview
            testsupport::click(v);
            if (!st.ia.previews().isEmpty()) previewToPdf(*st.ia.previews().first(), pdf);
        }
        // The file name is prepared before the click that asks for it. The feerpt screen is left
        // out of this step.
        if (ui::SmButt* x = button(ui::OutSpreadsheet, "Spreadsheet"); x && run.screen != QLatin1String("feerpt")) {
            st.ia.answerOpenFile({ui::FileAnswer::Chosen, xls});
            testsupport::click(x);
        }
        // A button may already have closed the screen. If it is still open, Exit is tried first
        // and closing it directly is the last resort, since open() below has to return.
        if (sc.isVisible()) {
            if (ui::SmButt* e = button(ui::OutExit, "Exit")) testsupport::click(e);
            if (sc.isVisible()) sc.closeScreen();
        }
    });
    st.ia.allowScreen(QStringLiteral("reports"), [&](ui::Screen& menu) {
        testsupport::activate(menu);
        testsupport::clickNamed(menu, run.button);
        if (menu.isVisible()) menu.closeScreen();
    });
    if (!run.via.isEmpty())
        st.ia.onScreen(run.via, [&](ui::Screen& sc) {
            testsupport::activate(sc);
            testsupport::clickNamed(sc, run.viaButton);
            if (sc.isVisible()) sc.closeScreen();
        });
    st.registry.open(QStringLiteral("reports"), st.ctx, nullptr);
    // If the screen never appeared, there is nothing to read, so this is the only problem
    // reported.
    if (!opened) return {run.button + QStringLiteral(" did not open ") + run.screen};
    // A missing PDF becomes empty text and is reported like a blank one, together with the timed
    // messages shown, which may tell why nothing was printed.
    const QString text = QFileInfo::exists(pdf) ? pdfText(pdf) : QString();
    // webSite() copies this file into the data folder later, so the scratch folder has to live
    // until then.
    if (run.screen == QLatin1String("prgrpt1")) w.programsPdf = pdf;
    if (text.trimmed().isEmpty())
        out << run.button + QStringLiteral(": no printed pages (") + st.ia.timedTexts().join(QStringLiteral(" / ")) +
                   QLatin1Char(')');
    // Only a workbook that was written is judged; a report without one is no problem here.
    if (QFileInfo::exists(xls)) {
        const QJsonObject book = readWorkbook(xls);
        if (book.contains(QStringLiteral("error")) || book[QStringLiteral("sheets")].toArray().isEmpty())
            out << run.button + QStringLiteral(": the workbook cannot be read back: ") +
                       book[QStringLiteral("error")].toString();
    }
    return out;
}

void reportsToPdf(World& w)
{
    // The values after the screen name are the preparation, the preview flag, and the screen in
    // between with its button. Those left out keep their defaults, which is why the check register
    // has to spell out false to reach the last two.
    const QList<ReportRun> runs = {
        {QStringLiteral("Judge Sheets"), QStringLiteral("judgerpt"), {}, true},
        {QStringLiteral("Team Roping Matchups"), QStringLiteral("payrpt1"), {}},
        {QStringLiteral("Scores by Rodeo"), QStringLiteral("rodrpt1"), {}},
        {QStringLiteral("Print Labels"), QStringLiteral("labrpt1"), {}},
        {QStringLiteral("Individual Stats"), QStringLiteral("indstat"), {}},
        {QStringLiteral("Print Programs"), QStringLiteral("prgrpt1"), {}},
        {QStringLiteral("Event Leaders"), QStringLiteral("indevrpt1"), {}},
        {QStringLiteral("Member List"), QStringLiteral("memlist"), {}},
        {QStringLiteral("Event Fees"), QStringLiteral("feerpt"), {}},
        {QStringLiteral("Check register"), QStringLiteral("chkrpt1"),
         [](ui::Screen& sc) {
             // The range begins with the first number given in checks(), so that stage has to come
             // before this one. The upper end merely has to lie above the last number used.
             auto& r = dynamic_cast<reports::CheckRegisterReports&>(sc);
             r.firstNumber()->setText(QStringLiteral("5001"));
             r.lastNumber()->setText(QStringLiteral("99999"));
         },
         false, QStringLiteral("chkreg"), QStringLiteral("Print Report")},
        {QStringLiteral("Top Rodeos"), QStringLiteral("top14"), {}},
        {QStringLiteral("All Around   by Rodeo"), QStringLiteral("mfrpt"),
         [](ui::Screen& sc) { testsupport::click(dynamic_cast<reports::AllAroundScreen&>(sc).female()); }},
        {QStringLiteral("Nationals Report"), QStringLiteral("natrpt"), {}, true},
        {QStringLiteral("\"Weekend\" AVG & AA"), QStringLiteral("wkend"),
         [](ui::Screen& sc) {
             auto& w = dynamic_cast<reports::WeekendScreen&>(sc);
             w.pick(0, 0);  // the season's first rodeo by date, its high point
             testsupport::click(w.highPoint());
         }},
        {QStringLiteral("Side Pot"), QStringLiteral("spot"), {}},
        {QStringLiteral("Trailer Ticket Counts"), QStringLiteral("tktrpt"), {}},
    };
    ui::ScreenRegistry all;
    app::registerAllScreens(all, nullptr);
    QStringList problems, notBuilt;
    int n = 0;
    for (const ReportRun& r : runs) {
        // A name that is not registered is listed in the output and does not fail the stage. It
        // uses up no file number either.
        if (!all.has(r.screen)) {
            notBuilt << r.screen;
            continue;
        }
        problems += runReport(w, r, ++n);
    }
    // Reported only after all runs, so one pass shows all the problems. A single one is enough to
    // mark the stage as failed.
    for (const QString& p : problems) ADD_FAILURE() << p.toStdString();
    if (!notBuilt.isEmpty()) std::printf("reports not built yet: %s\n", qPrintable(notBuilt.join(", ")));
}

// ---- season points into the finals and the national members file

void finalsAndNationals(World& w)
{
    // Needs the results of calculation(), which is why this stage follows it. Later stages then
    // see the finals entries with their season points.
    const data::Outcome o = finals::addSeasonPoints(w.db, *w.tables, 3);
    ASSERT_TRUE(o.ok()) << s(o.message);
    EXPECT_GT(scalar(w.db, "SELECT count(*) FROM scores WHERE rodnum=? AND spts>0", {kFinalsRodeo}), 0)
        << "finals entries carry their season points";
    const finals::NatExport nat =
        finals::exportNationalMembers(w.db, *w.tables, QStringLiteral("WY"), QDate(2026, 10, 30));
    ASSERT_TRUE(nat.ok()) << s(nat.outcome.message);
    // The whole membership must go out, so this has to run before rollOver() removes the leaving
    // grades.
    EXPECT_EQ(nat.exported, kMembers);
    EXPECT_TRUE(QFile::exists(nat.path)) << s(nat.path);
}

// ---- the web site

// A real peer on 127.0.0.1 run by one of the test scripts; it writes its port to a file.
class Peer {
public:
    Peer(const QString& script, const QStringList& args, const QString& portFile)
    {
        p_.start(QStringLiteral("/usr/bin/python3"), QStringList{script} + args);
        // Waits up to 10 seconds, 400 times 25 ms, for the script to write its port. A file left
        // at that path would end the wait at once, so callers name one in a folder of their own.
        for (int t = 0; t < 400 && !QFile::exists(portFile); ++t) QThread::msleep(25);
        QFile f(portFile);
        // If the file is missing or holds no number, port stays or becomes 0, and callers take
        // that as a failed start.
        if (f.open(QIODevice::ReadOnly)) port = f.readAll().trimmed().toInt();
    }
    ~Peer()
    {
        p_.kill();
        // Waits for the killed process to end, so that the QProcess is not destroyed while it is
        // still running.
        p_.waitForFinished(3000);
    }
    int port = 0;

private:
    QProcess p_;
};

void webSite(World& w)
{
    // the association's web space: a real FTP server on this machine
    const QString root = w.scratch->path() + QStringLiteral("/ftp");
    // The folders are made before the server starts, because it is given the site folder as its
    // root.
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/site/results")));
    Peer ftp(QStringLiteral(RD_FTPSERVER),
             {root + QStringLiteral("/site"), root + QStringLiteral("/port"), QStringLiteral("0"),
              root + QStringLiteral("/renamed.log")},
             root + QStringLiteral("/port"));
    ASSERT_GT(ftp.port, 0) << "the FTP server did not start";
    data::Settings settings(w.db);
    // The port is known only once the server runs, so the host setting is written now, before the
    // screen is opened.
    ASSERT_TRUE(settings.writeField(QStringLiteral("ftphost"), QStringLiteral("127.0.0.1:%1").arg(ftp.port)));
    ASSERT_TRUE(settings.writeField(QStringLiteral("ftpuser"), QStringLiteral("office")));
    ASSERT_TRUE(settings.writeFtpPassword(QStringLiteral("s3cret")));

    // the office puts the printed performance programs into the data folder for the index page
    ASSERT_FALSE(w.programsPdf.isEmpty()) << "the programs were not printed";
    for (const char* name : {"satperfhs.pdf", "sunperfhs.pdf"}) {
        // QFile::copy() does not overwrite and fails if the target exists, so a file of that name
        // is removed first.
        QFile::remove(QDir(w.folder()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(QFile::copy(w.programsPdf, QDir(w.folder()).filePath(QString::fromLatin1(name))));
    }

    // "Generate Pages", then "Send to Internet", on the real screen
    testsupport::Station st(w.db);
    app::registerAllScreens(st.registry, nullptr);
    bool sent = false;
    st.ia.onScreen(QStringLiteral("webgen"), [&](ui::Screen& sc) {
        testsupport::activate(sc);
        testsupport::clickNamed(sc, QStringLiteral("Generate Pages"));
        testsupport::clickNamed(sc, QStringLiteral("Send to Internet"));
        // Gives the upload up to 30 seconds, 600 times 50 ms, to finish and close the screen.
        // qWait() keeps the event loop running, which a plain sleep would not, and the screen
        // needs it to go on working.
        for (int t = 0; t < 600 && sc.isVisible(); ++t) QTest::qWait(50);
        // Taken before the forced close below; the other way round, an upload that hung would
        // count as sent.
        sent = !sc.isVisible();
        if (sc.isVisible()) sc.closeScreen();
    });
    st.registry.open(QStringLiteral("webgen"), st.ctx, nullptr);
    ASSERT_TRUE(sent) << "the upload did not end: " << s(st.ia.timedTexts().join(" / "));
    EXPECT_TRUE(st.ia.timedTexts().contains(QStringLiteral("Marrowen DATA HAS BEEN UPDATED...")))
        << s(st.ia.timedTexts().join(" / "));
    // The success text above is a timed one. A message box on top of it would mean that something
    // else was reported, so none may have appeared.
    EXPECT_TRUE(st.ia.messageTexts().isEmpty()) << s(st.ia.messageTexts().join(" / "));
    // the pages are checked as they arrived on the server
    w.siteFolder = root + QStringLiteral("/site/results");
    EXPECT_FALSE(QDir(w.siteFolder).entryList({QStringLiteral("*.htm")}).isEmpty());
    EXPECT_TRUE(QDir(w.siteFolder).entryList({QStringLiteral("*.part")}).isEmpty())
        << "every part was renamed once whole";
}

// ---- an e-mail to the members, through a real mail sink

void mailToMembers(World& w)
{
    const QString box = w.scratch->path() + QStringLiteral("/mail");
    ASSERT_TRUE(QDir().mkpath(box));
    Peer sink(QStringLiteral(RD_SMTPSINK), {box + QStringLiteral("/Maildir"), box + QStringLiteral("/port")},
              box + QStringLiteral("/port"));
    ASSERT_GT(sink.port, 0) << "the mail sink did not start";
    exchange::MailMessage m;
    m.fromName = QStringLiteral("WYHSRA Office");
    m.fromAddress = QStringLiteral("office@example.org");
    // Members without an address are left out, and the addresses are trimmed so that the search in
    // the delivered message finds them exactly.
    m.recipients = column(w.db, "SELECT trim(email) FROM rider WHERE trim(email)<>'' ORDER BY ridnum");
    m.subject = QStringLiteral("Season results are on the web");
    m.html = exchange::plainToHtml(
        QStringLiteral("Results of the state finals are posted.\nGood luck at nationals & thanks!"));
    ASSERT_TRUE(exchange::checkMessage(m).isEmpty()) << s(exchange::checkMessage(m));
    exchange::Mailer mailer;
    mailer.setTimeouts(10, 10);
    const exchange::MailReport r =
        mailer.send(QStringLiteral("127.0.0.1:%1").arg(sink.port), m, QDateTime(QDate(2026, 10, 27), QTime(8, 0)));
    // Both halves are needed: a message that reached some members would pass the first, and one
    // sent to nobody at all could leave the second list empty.
    ASSERT_TRUE(r.anySent() && r.notReached.isEmpty()) << s(r.failure.message);
    QStringList got;
    // The message may appear on disk a little after send() returns, so the folder is polled for up
    // to 5 seconds, 100 times 50 ms.
    for (int t = 0; t < 100 && got.isEmpty(); ++t) {
        got = QDir(box + QStringLiteral("/Maildir/new")).entryList(QDir::Files);
        if (got.isEmpty()) QThread::msleep(50);
    }
    // All members share one message and differ only in the envelope, so exactly one file is
    // expected, however many recipients there are.
    ASSERT_EQ(got.size(), 1) << "one message for every member";
    QFile f(box + QStringLiteral("/Maildir/new/") + got.first());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray raw = f.readAll();
    EXPECT_TRUE(raw.contains("Subject: Season results are on the web"));
    // the sink lists the envelope's recipients; the message's own headers name none of them
    const QString text = QString::fromUtf8(raw);
    // Keeps the headers alone, which end at the first empty line. Without such a line the whole
    // text is searched, so nothing is skipped.
    const QString head =
        text.left(text.indexOf(QStringLiteral("\n\n")) >= 0 ? text.indexOf(QStringLiteral("\n\n")) : text.size());
    for (const QString& line : head.split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("X-RcptTo:"))) {
            for (const QString& a : m.recipients) EXPECT_TRUE(line.contains(a)) << s(a) << " got no copy";
        } else if (line.startsWith(QStringLiteral("To:")) || line.startsWith(QStringLiteral("Cc:"))) {
            EXPECT_FALSE(line.contains(QStringLiteral("rider1"))) << "members go as blind copies: " << s(line);
        }
    }
}

// ---- the magazine file and the state separation of a rodeo's entries

void magazineAndStates(World& w)
{
    const exchange::MagazineRun mag = exchange::writeMagazineFile(w.db, *w.tables, 1, QTime(10, 30));
    ASSERT_TRUE(mag.ok()) << s(mag.outcome.message);
    QFile f(mag.path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << s(mag.path);
    // Latin-1 gives each byte a character, so reading cannot fail on an odd byte in the file.
    const QString text = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(text.contains(exchange::kRodeoBanner));
    EXPECT_TRUE(text.contains(QStringLiteral("BARREL RACING")));

    // members roping for two states; the office points each state at its folder
    const exchange::StateScan scan = exchange::scanStates(w.db, *w.tables, 2);
    ASSERT_TRUE(scan.ok()) << s(scan.outcome.message);
    int counted = 0;
    for (const exchange::StateCount& c : scan.states) {
        // The sum over the states must equal the planned entries of rodeo 2, so an entry left out
        // or counted twice changes the total.
        counted += c.entries;
        // The folder name uses the trimmed state, while the UPDATE below uses the state as the
        // scan returned it, so that it matches the stored row.
        const QString folder = w.scratch->path() + QStringLiteral("/state-") + c.state.trimmed();
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(w.db.exec(QStringLiteral("UPDATE statedir SET stdir=? WHERE state=?"), {folder, c.state}));
    }
    EXPECT_EQ(counted, planned(2));
    ASSERT_EQ(scan.states.size(), 2);
    // Comes after the loop because the folders have to be stored in statedir first.
    const exchange::StateCopy copy = exchange::copyStates(w.db, *w.tables, 2);
    ASSERT_TRUE(copy.ok()) << s(copy.outcome.message);
    EXPECT_EQ(copy.copied.size(), 2);
    // Checks each file in each state's folder. QFileInfo gives a size of 0 for a file that does
    // not exist, so this finds missing files as well as empty ones.
    for (const exchange::StateCount& c : scan.states)
        for (const exchange::StateFile& sf : exchange::stateFiles())
            EXPECT_GT(QFileInfo(w.scratch->path() + QStringLiteral("/state-") + c.state.trimmed() + QLatin1Char('/') +
                                sf.file)
                          .size(),
                      0)
                << s(c.state) << " " << s(sf.file);
}

// ---- backup, restore, the single-rodeo scores file and its import elsewhere

void backupAndRestore(World& w)
{
    // A fixed moment for the backup; the restore below is dated one minute later.
    const QDateTime when(QDate(2026, 10, 31), QTime(18, 0));
    const exchange::ArchiveResult backup = exchange::writeBackup(w.db, exchange::ArchiveKind::Full, when);
    ASSERT_TRUE(backup.ok()) << s(backup.outcome.message);

    // a fresh folder, as on a new office computer, takes the backup whole
    w.restoredFolder = w.scratch->path() + QStringLiteral("/restored");
    ASSERT_TRUE(QDir().mkpath(w.restoredFolder + QStringLiteral("/zips")));
    {
        // The database, the state and the table use of the restored folder end with this block.
        // Only the folder's path and the table names live on in World.
        data::Database fresh;
        data::AppState st;
        const app::StartupResult r = app::startUp(w.restoredFolder, fresh, st);
        ASSERT_TRUE(r.ok()) << s(r.outcome.message);
        // Built on the restored folder, because w.tables belongs to the season's own one.
        data::TableUse use(w.restoredFolder);
        const exchange::RestoreResult rr = exchange::restoreArchive(fresh, use, backup.path, when.addSecs(60));
        ASSERT_TRUE(rr.ok()) << s(rr.outcome.message);
        // The list comes from what the archive says it holds and is not written out here, so a
        // newly archived table joins the comparison by itself.
        w.restoreCompareTables = rr.manifest.tableNames();
    }
    const QStringList never = exchange::tablesNeverArchived();
    // These tables are not carried by a backup, so a row-for-row comparison would fail on them for
    // no reason.
    for (const QString& t : never) w.restoreCompareTables.removeAll(t);
    // Guards against an empty or wrong list, with which the later comparison would pass without
    // comparing anything.
    EXPECT_TRUE(w.restoreCompareTables.contains("scores"));

    // the spring rodeo's scores travel to another association's folder
    const exchange::RodeoScoresFile file = exchange::writeRodeoScores(w.db, *w.tables, 1);
    ASSERT_TRUE(file.ok()) << s(file.outcome.message);
    EXPECT_EQ(file.rows, planned(1));
    const QString other = w.scratch->path() + QStringLiteral("/other");
    ASSERT_TRUE(QDir().mkpath(other + QStringLiteral("/zips")));
    data::Database db2;
    data::AppState st2;
    ASSERT_TRUE(app::startUp(other, db2, st2).ok());
    data::TableUse use2(other);
    const exchange::RodeoScoresImport imp = exchange::importRodeoScores(db2, use2, file.path);
    ASSERT_TRUE(imp.ok()) << s(imp.outcome.message);
    EXPECT_EQ(imp.rows, planned(1));
    // The receiving folder is new, so its whole scores table must hold just the imported rows.
    EXPECT_EQ(scalar(db2, "SELECT count(*) FROM scores"), planned(1));
}

void reindex(World& w)
{
    // Takes the numbers from the program's own list, so a box added there is run here too.
    QList<int> all;
    for (const exchange::ReindexBox& b : exchange::reindexBoxes()) all << b.number;
    const exchange::ReindexRun r = exchange::runReindex(w.db, *w.tables, all, {});
    ASSERT_TRUE(r.ok()) << s(r.outcome.message);
    EXPECT_EQ(r.done, all);
    // SQLite answers with the single row "ok" when it finds nothing wrong and with other rows
    // otherwise, so the whole result is compared and not just its first line.
    EXPECT_EQ(column(w.db, "PRAGMA integrity_check"), QStringList{"ok"}) << "the packed file is whole";
}

// ---- the season roll-over

void rollOver(World& w)
{
    // The grades are noted before the clearing, because afterwards the leaving members are gone
    // and the others already have their new grade.
    QHash<qint64, QString> grades;
    for (const data::Record& r : data::Table(w.db, tbl::rider).select())
        grades.insert(r.integer(fields::rider::ridnum), r.text(fields::rider::grade).trimmed());
    const qint64 scnumBefore = scalar(w.db, "SELECT scnum FROM sysinfo");

    // The new year is stored in sysinfo before the clearing, and the same year is passed to
    // clearData().
    ASSERT_TRUE(w.db.exec(QStringLiteral("UPDATE sysinfo SET curryear=2027")));
    const exchange::ClearRun run = exchange::clearData(w.db, *w.tables, {1, 2, 3, 4, 6}, 2027);
    ASSERT_TRUE(run.ok()) << s(run.outcome.message);

    // Grades 8 and 12 are missing because those members leave. A grade that is not in this table
    // is expected to stay unchanged: 9 becomes 10, while a blank one stays blank.
    const QHash<QString, QString> next = {{"6", "7"}, {"7", "8"}, {"9", "10"}, {"10", "11"}, {"11", "12"}};
    int stayed = 0;
    for (auto it = grades.constBegin(); it != grades.constEnd(); ++it) {
        const auto now = data::Table(w.db, tbl::rider).first(QStringLiteral("ridnum=?"), {it.key()});
        const bool leaves = it.value() == "12" || it.value() == "8";
        if (leaves) {
            EXPECT_FALSE(now) << "member " << it.key() << " of grade " << s(it.value()) << " has left";
            continue;
        }
        ASSERT_TRUE(now) << "member " << it.key() << " stays";
        ++stayed;
        EXPECT_EQ(now->text(fields::rider::grade).trimmed(), next.value(it.value(), it.value())) << it.key();
        EXPECT_EQ(now->integer(fields::rider::memyear), 2027);
    }
    // Without this, a roll-over that removed all members could pass if each of them was in a
    // leaving grade.
    EXPECT_GT(stayed, 0);
    // Last season's rows must be gone from each of these tables.
    for (const char* t : {"scores", "feescore", "rodeo", "rstats", "ridevent", "c_email"})
        EXPECT_EQ(scalar(w.db, QStringLiteral("SELECT count(*) FROM %1").arg(t)), 0) << t;
    // The counter has to survive the clearing; started again, it would hand out entry numbers that
    // last season already used.
    EXPECT_EQ(scalar(w.db, "SELECT scnum FROM sysinfo"), scnumBefore) << "the entry numbers go on next season";
}

}  // namespace

// The order carries the season: the check register report needs the numbered checks, the web site
// needs the printed programs, and the roll-over empties tables that the others read. The list is
// built on the first call, so it is ready when season_test.cpp asks for it while its own constants
// are being initialised. Position and name form the suite name, so the fourth stage is
// Season04_CalculationAtTwoStations. Invariants refer to stages by name as well, so a renamed
// stage must be renamed there too.
const QList<Stage>& stages()
{
    static const QList<Stage> all = {
        {QStringLiteral("AssociationSetUp"), setUp},
        {QStringLiteral("EntriesAtTwoStations"), entries},
        {QStringLiteral("EventAndStockDrawsAndResults"), drawAndScore},
        {QStringLiteral("CalculationAtTwoStations"), calculation},
        {QStringLiteral("SeasonPointsAndNationalMembers"), finalsAndNationals},
        {QStringLiteral("PrizeChecksAndTheirNumbers"), checks},
        {QStringLiteral("EveryReportToPdfAndSpreadsheet"), reportsToPdf},
        {QStringLiteral("WebSiteUploadedOverFtp"), webSite},
        {QStringLiteral("MailToTheMembers"), mailToMembers},
        {QStringLiteral("MagazineFileAndStateSeparation"), magazineAndStates},
        {QStringLiteral("BackupRestoreAndScoresFile"), backupAndRestore},
        {QStringLiteral("ReindexAndPack"), reindex},
        {QStringLiteral("SeasonRollOver"), rollOver},
    };
    return all;
}

}  // namespace season
