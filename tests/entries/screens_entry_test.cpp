/*
 * Drives the entry screen "scores2" through its add, change and delete modes with simulated
 * clicks, then reads the tables back. What the screen shows is checked inside the function given
 * to openEntry; what was stored is mostly checked after that call returns. The change and delete
 * cases first save an entry in add mode, because they open on entry 1001. Messages are recorded by
 * ia, which is also given the answer to a question before the step that asks it. Many helpers find
 * a grid row by its text, so a test names a member, rodeo or event and not a position.
 */
#include <QLineEdit>

#include "data/appvars.h"
#include "data/names.h"
#include "screens_fixture.h"
#include "ui/picbuttons.h"

using namespace entrytest;
using entries::ScoresEntry;

namespace {
// GoogleTest builds a new fixture for each test, so each one starts its numbering afresh: the
// first saved entry is 1001 with cnum 5001.
struct ScoresEntryScreen : ::testing::Test, EntryDesk {};
}  // namespace

TEST_F(ScoresEntryScreen, AddModeSavesEveryTickedRowAndStaysOpenBlank)
{
    // Two values are queued for the two rows saved below. They must be in place before the save,
    // since the rannum of 5.0 expected on entry 1001 rests on them.
    random.pushUniform(0.05);
    random.pushUniform(0.5);
    openEntry("A", 0, [&](ScoresEntry& s) {
        EXPECT_EQ(s.windowTitle(), "Scores Entry Screen");
        EXPECT_FALSE(s.closable());
        EXPECT_EQ(state.str(vars::xcid).trimmed(), "scores2");
        // No performances are listed until a rodeo is picked; picking SPRING RODEO below brings
        // the four rows.
        EXPECT_EQ(s.perfGrid()->rowCount(), 0);
        EXPECT_TRUE(s.button("Save Entry")->isVisible());
        EXPECT_FALSE(s.button("View Fees")->isVisible());
        EXPECT_FALSE(s.button("Delete")->isVisible());
        pickMember(s, "SMITH");
        pickRodeo(s, "SPRING RODEO");
        // A failed ASSERT returns from this function only, so the table checks after openEntry
        // would still run.
        ASSERT_EQ(s.perfGrid()->rowCount(), 4);
        tickEvent(s, "BAREBACK");
        tickEvent(s, "BARREL RACING");
        EXPECT_EQ(child<QLineEdit>(s, "rider")->text(), "SMITH, JOHN");
        press(s, "Save Entry");
        // blank and ready for the next member, on the member just entered
        EXPECT_EQ(child<QLineEdit>(s, "rider")->text(), "");
        // The save clears the ticks but keeps the rodeo's performances listed, which is why
        // BAREBACK can still be found a few lines down.
        EXPECT_FALSE(s.isTicked(0));
        ASSERT_TRUE(s.memberGrid()->currentRecord());
        EXPECT_EQ(s.memberGrid()->currentRecord()->integer(fields::rider::ridnum), 101);
        EXPECT_EQ(s.perfGrid()->item(rowOf(s, s.perfGrid(), 1, "BAREBACK"), 0)->text(), "SAT PERF");
        // a timed event was saved last: its time box is open for the next entry
        EXPECT_TRUE(child<QWidget>(s, "tyme")->isEnabled());
        EXPECT_FALSE(child<QWidget>(s, "score")->isEnabled());
    });
    // One save stores both rows, each with its own pair of numbers: BAREBACK gets 1001 and 5001,
    // BARREL RACING 1002 and 5002.
    ASSERT_TRUE(entry(1001));
    EXPECT_EQ(entry(1001)->integer(fields::scores::cnum), 5001);
    EXPECT_EQ(entry(1001)->text(fields::scores::event), "BAREBACK");
    EXPECT_DOUBLE_EQ(entry(1001)->realValue(fields::scores::rannum), 5.0);
    ASSERT_TRUE(entry(1002));
    EXPECT_EQ(entry(1002)->integer(fields::scores::cnum), 5002);
    EXPECT_EQ(entry(1002)->text(fields::scores::ridecity), "CODY, WY");
    ASSERT_TRUE(stats("BARREL RACING"));
    // Money is given in hundredths, so 3500 is a fee of 35.00.
    EXPECT_EQ(stats("BARREL RACING")->fixed(fields::rstats::feeamt), money(3500));
    // Each of the two rows adds one ridevent record and one c_email record.
    EXPECT_EQ(count("ridevent", "ridnum=101"), 2);
    EXPECT_EQ(count("c_email"), 2);
    const QStringList timed = ia.timedTexts();
    EXPECT_TRUE(timed.contains("*** BAREBACK ***SCORE record added..."));
    EXPECT_TRUE(timed.contains("*** BARREL RACING ***SCORE record added..."));
}

// The same rule is checked at two moments, because a tick can only be compared with stored entries
// once a member is picked.
TEST_F(ScoresEntryScreen, DuplicateTicksAreRefusedAtTheTickAndAgainAtTheSave)
{
    openEntry("A", 0, [&](ScoresEntry& s) {
        pickMember(s, "SMITH");
        pickRodeo(s, "SPRING RODEO");
        tickEvent(s, "BAREBACK");
        press(s, "Save Entry");
        ASSERT_TRUE(entry(1001));

        // ticked again with the member picked: refused at once
        pickMember(s, "SMITH");
        pickRodeo(s, "SPRING RODEO");
        // Earlier messages are dropped so that the exact comparison below sees nothing but the
        // refusal of this tick.
        ia.clearCalls();
        tickEvent(s, "BAREBACK");
        EXPECT_EQ(ia.timedTexts(), QStringList({"SMITH, JOHN is already entered in BAREBACK INVALID ENTRY!!!"}));
        EXPECT_EQ(ia.callsOf("timed").value(0).seconds, 3);
        EXPECT_EQ(ia.bells(), 1);
        EXPECT_FALSE(s.isTicked(rowOf(s, s.perfGrid(), 1, "BAREBACK")));
        // The refused tick leaves nothing to save, so the button stays hidden until BARREL RACING
        // is accepted.
        EXPECT_FALSE(s.button("Save Entry")->isVisible());
        tickEvent(s, "BARREL RACING");
        EXPECT_TRUE(s.button("Save Entry")->isVisible());
        press(s, "Save Entry");
        ASSERT_TRUE(entry(1002));

        // ticked before the member is picked: the save refuses it
        pickRodeo(s, "SPRING RODEO");
        // The last save blanked the member, so this tick passes unchallenged. Picking the member
        // first would bring the refusal here and the save would never be tested.
        tickEvent(s, "BAREBACK");
        pickMember(s, "SMITH");
        ia.clearCalls();
        press(s, "Save Entry");
        EXPECT_TRUE(ia.timedTexts().contains("SMITH, JOHN is already entered in BAREBACK INVALID ENTRY!!!"));
    });
    // Only the two accepted entries took numbers; a refusal moves neither counter.
    EXPECT_EQ(counter("scnum"), 1002);
    EXPECT_EQ(counter("cnum"), 5002);
}

// The missing member is reported before the missing performance, so each refusal is reached by
// mending the one before it.
TEST_F(ScoresEntryScreen, SaveRefusalsOfTheFirstTests)
{
    openEntry("A", 0, [&](ScoresEntry& s) {
        press(s, "Save Entry");
        ASSERT_EQ(ia.timedTexts().size(), 1);
        EXPECT_EQ(ia.timedTexts()[0], "A contestant has not been selected...");
        EXPECT_EQ(ia.callsOf("timed")[0].seconds, 0);  // until a key
        pickMember(s, "SMITH");
        ia.clearCalls();
        press(s, "Save Entry");
        EXPECT_EQ(ia.timedTexts(), QStringList({"NO PERFORMANCE/EVENT CHOSEN..."}));
        // picked once, saved, picked again without the rodeo: the row is refused
        pickMember(s, "SMITH");
        pickRodeo(s, "SPRING RODEO");
        tickEvent(s, "BAREBACK");
        press(s, "Save Entry");
        pickMember(s, "SMITH");
        // The save dropped the chosen rodeo but left its rows on show, so a row can be ticked
        // although no rodeo is selected.
        tickEvent(s, "BARREL RACING");
        ia.clearCalls();
        press(s, "Save Entry");
        EXPECT_EQ(ia.timedTexts(), QStringList({"A Contestant, Rodeo, and a performance MUST be selected first..."}));
    });
    EXPECT_EQ(count("scores"), 1);
}

TEST_F(ScoresEntryScreen, AFailingRowIsNamedAndEndsTheWalk)
{
    // The trigger aborts on the message of the second of three ticked rows, which leaves one row
    // before the failure and one after it.
    ASSERT_TRUE(
        db.exec("CREATE TRIGGER broken BEFORE INSERT ON c_email WHEN NEW.msg LIKE '%BARREL RACING%' "
                "BEGIN SELECT RAISE(ABORT, 'broken'); END"));
    openEntry("A", 0, [&](ScoresEntry& s) {
        pickMember(s, "SMITH");
        pickRodeo(s, "SPRING RODEO");
        tickEvent(s, "BAREBACK");
        tickEvent(s, "BARREL RACING");
        tickEvent(s, "GOAT TYING");
        press(s, "Save Entry");
    });
    EXPECT_TRUE(entry(1001));
    // Nothing of the failing row remains, neither its scores record nor its step of the counters,
    // while BAREBACK, saved before it, stands. GOAT TYING has no stats because the walk stopped.
    EXPECT_EQ(count("scores"), 1);
    EXPECT_FALSE(stats("BARREL RACING"));
    EXPECT_FALSE(stats("GOAT TYING"));
    EXPECT_EQ(counter("scnum"), 1001);
    EXPECT_EQ(counter("cnum"), 5001);
    // All recorded calls are searched, whatever their kind, so the check depends on the row being
    // named and not on how the message is shown.
    bool named = false;
    for (const auto& c : ia.calls())
        if (c.text.contains("BARREL RACING (SAT PERF)")) named = true;
    EXPECT_TRUE(named);
}

TEST_F(ScoresEntryScreen, DeleteAsksAndClosesEitherWay)
{
    openEntry("A", 0, [&](ScoresEntry& s) {
        pickMember(s, "SMITH");
        pickRodeo(s, "SPRING RODEO");
        tickEvent(s, "BAREBACK");
        press(s, "Save Entry");
    });
    // No has to come first: it leaves entry 1001 in place for the second round, which Yes then
    // deletes.
    for (ui::Button answer : {ui::Button::No, ui::Button::Yes}) {
        ia.answerMessage(answer, "Are you sure you want to DELETE this scores entry?");
        openEntry("D", 1001, [&](ScoresEntry& s) {
            EXPECT_FALSE(s.button("Save Entry")->isVisible());
            EXPECT_TRUE(s.button("View Fees")->isVisible());
            EXPECT_TRUE(s.button("Delete")->isVisible());
            EXPECT_EQ(child<QLineEdit>(s, "rider")->text(), "SMITH, JOHN");
            const int bareback = rowOf(s, s.perfGrid(), 1, "BAREBACK");
            // The entry's own row shows a grey cell in the tick column.
            EXPECT_EQ(s.perfGrid()->item(bareback, ScoresEntry::kEnterColumn)->background().color(),
                      QColor(192, 192, 192));
            tickEvent(s, "BARREL RACING");  // the column takes no ticks
            EXPECT_TRUE(s.isTicked(bareback));
            EXPECT_FALSE(s.isTicked(rowOf(s, s.perfGrid(), 1, "BARREL RACING")));
            press(s, "Delete");
            EXPECT_FALSE(s.isVisible());
        });
        // The last message is taken because the calls of the first round are still in the record
        // during the second.
        const auto box = ia.callsOf("message").last();
        EXPECT_EQ(box.title, "Warning....");
        EXPECT_EQ(box.icon, ui::Icon::Stop);
        EXPECT_EQ(box.defaultButton, ui::Button::No);
        EXPECT_EQ(count("scores"), answer == ui::Button::Yes ? 0 : 1);
    }
    ASSERT_TRUE(stats("BAREBACK"));
    // Deleting brings the event's count and fees down to zero but keeps the stats record itself.
    // The ridevent and c_email records also outlive the entry.
    EXPECT_EQ(stats("BAREBACK")->integer(fields::rstats::rcount), 0);
    EXPECT_EQ(stats("BAREBACK")->fixed(fields::rstats::feeamt), money(0));
    EXPECT_EQ(count("ridevent"), 1);
    EXPECT_EQ(count("c_email"), 1);
    // ridcurr reads 1 even though the only entry is gone, so the delete does not lower it.
    EXPECT_EQ(performance("BAREBACK").integer(fields::rodsess::ridcurr), 1);
}

TEST_F(ScoresEntryScreen, ChangeModeSavesTheTickedRowAndCloses)
{
    openEntry("A", 0, [&](ScoresEntry& s) {
        pickMember(s, "SMITH");
        pickRodeo(s, "SPRING RODEO");
        tickEvent(s, "BAREBACK");
        press(s, "Save Entry");
    });
    // points of the later goes as a calculation leaves them
    ASSERT_TRUE(db.exec("UPDATE scores SET pts1=10000, pts2=10000, ptsavg=10000 WHERE scnum=1001"));
    // The update above must come before this call, because openEntry copies the stored entry into
    // the draft when it opens.
    openEntry("C", 1001, [&](ScoresEntry& s) {
        const int bareback = rowOf(s, s.perfGrid(), 1, "BAREBACK");
        EXPECT_TRUE(s.isTicked(bareback));
        EXPECT_EQ(state.integer(vars::xrodnum), 12);
        EXPECT_EQ(state.integer(vars::xrodeo), 12);
        EXPECT_TRUE(s.button("View Fees")->isVisible());
        // an unticked row keeps the copy
        tickEvent(s, "BAREBACK");
        ia.clearCalls();
        press(s, "Save Entry");
        // The click before this took the tick away, so the save is refused and the screen stays
        // open with the member still shown.
        EXPECT_EQ(ia.timedTexts(), QStringList({"TICK THE PERFORMANCE/EVENT TO SAVE THE CHANGES..."}));
        EXPECT_EQ(child<QLineEdit>(s, "rider")->text(), "SMITH, JOHN");
        // one tick at most; points typed and saved with the 1st go at 100.00
        tickEvent(s, "BAREBACK");
        tickEvent(s, "BARREL RACING");
        // Ticking a second row moves the tick instead of adding one, since a change concerns a
        // single entry.
        EXPECT_FALSE(s.isTicked(bareback));
        typeAndLeave(child<QWidget>(s, "pts"), "100.00");
        // The two boxes exclude each other: clicking mto and then vto leaves vto alone set, as the
        // stored entry shows below.
        clickNamed(s, "mto");
        clickNamed(s, "vto");
        press(s, "Save Entry");
        EXPECT_FALSE(s.isVisible());
    });
    EXPECT_TRUE(ia.timedTexts().contains("SCORES record changes have been saved..."));
    const auto e = entry(1001);
    EXPECT_EQ(e->text(fields::scores::event), "BARREL RACING");
    for (const char* f : {"pts", "pts1", "pts2", "ptsavg"}) EXPECT_EQ(e->fixed(f), money(10000)) << f;
    EXPECT_FALSE(e->logical(fields::scores::mto));
    EXPECT_TRUE(e->logical(fields::scores::vto));
    ASSERT_TRUE(stats("BAREBACK"));
    // The entry changed event, so the count moves with it: BAREBACK goes down to 0 and BARREL
    // RACING up to 1.
    EXPECT_EQ(stats("BAREBACK")->integer(fields::rstats::rcount), 0);
    ASSERT_TRUE(stats("BARREL RACING"));
    EXPECT_EQ(stats("BARREL RACING")->integer(fields::rstats::rcount), 1);
    // A change keeps the entry's number and takes no new one.
    EXPECT_EQ(counter("scnum"), 1001);
}

TEST_F(ScoresEntryScreen, HoldsTheSeasonTotalsWhileOpen)
{
    openEntry("A", 0, [&](ScoresEntry&) { EXPECT_TRUE(tables.holdsShared("ridevent")); });
    EXPECT_FALSE(tables.holdsShared("ridevent"));
    // a calculation screen at another station has them to itself
    data::TableUse calculating(db.folder());
    // The exclusive hold can be had only because the closed screen released its shared one. It
    // lasts through the open below, which therefore fails with the data-in-use message.
    ASSERT_TRUE(calculating.useExclusive("ridevent"));
    ia.answerMessage(ui::Button::Ok, data::dataInUseMessage());
    EXPECT_FALSE(registry.open("scores2", ctx, nullptr));
}

TEST_F(ScoresEntryScreen, ButtonsKeepTheirPlacesInEveryModeAndTheCaptionlessBoxesAreNamed)
{
    // Saves entry 1001, which modes C and D open on.
    openEntry("A", 0, [&](ScoresEntry& s) {
        pickMember(s, "SMITH");
        pickRodeo(s, "SPRING RODEO");
        tickEvent(s, "BAREBACK");
        press(s, "Save Entry");
    });
    const QStringList captions{"Save Entry", "View Fees", "Cancel", "Perfs", "Quick Add"};
    // Waits for the layout to finish, then measures each button relative to the screen, so neither
    // its parent widget nor the window's position matters. Buttons hidden in a mode are measured
    // too.
    auto places = [&](ScoresEntry& s) {
        settle();
        QList<QRect> at;
        for (const QString& c : captions) at << QRect(s.button(c)->mapTo(&s, QPoint(0, 0)), s.button(c)->size());
        return at;
    };
    QHash<QString, QList<QRect>> byMode;
    QRect deleteAt;
    for (const char* mode : {"A", "C", "D"}) {
        openEntry(mode, QString(mode) == "A" ? 0 : 1001, [&](ScoresEntry& s) {
            byMode[mode] = places(s);
            if (QString(mode) == "D")
                deleteAt = QRect(s.button("Delete")->mapTo(&s, QPoint(0, 0)), s.button("Delete")->size());
            if (QString(mode) == "A") {
                for (const auto& [name, what] :
                     {std::pair{"rname", "Rodeo"}, std::pair{"event", "Event"}, std::pair{"rider", "Contestant"},
                      std::pair{"ridnum", "Member #"}, std::pair{"perfname", "Performance"}})
                    EXPECT_EQ(child<QLineEdit>(s, name)->toolTip(), what) << name;
                // "Quick Add" is one of the screen's picture buttons, of their size.
                EXPECT_NE(dynamic_cast<ui::SmButt*>(s.button("Quick Add")), nullptr);
                EXPECT_EQ(s.button("Quick Add")->size(), s.button("Perfs")->size());
            }
            // Leaves without saving or deleting, so entry 1001 is still there for the next mode.
            s.closeScreen();
        });
    }
    EXPECT_EQ(byMode["A"], byMode["C"]);
    EXPECT_EQ(byMode["A"], byMode["D"]);
    // Item 0 is "Save Entry", the first of the captions; value(0) yields an empty rectangle
    // instead of failing if nothing was measured.
    EXPECT_EQ(deleteAt, byMode["D"].value(0)) << "Delete stands where Save Entry stood";
}
