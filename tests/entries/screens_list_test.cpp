/*
 * Drives the entries list "scores1" with simulated clicks and keys: its sort orders, marking a
 * member's entries as paid, quick entry of times in draw order, the rodeo filter and the hand-over
 * to the edit screen. The fixture stores three entries before each test, and a test adds its
 * further records before it opens the list. Quick entry is set up in a fixed order, first rodeo,
 * then go, then event, since the event list stays hidden until a go is chosen. Typed values are
 * read back from the table through entry(), which shows that they were stored and not merely
 * displayed.
 */
#include <QCheckBox>
#include <QHeaderView>

#include "data/appvars.h"
#include "data/names.h"
#include "entries/screens/entrieslist.h"
#include "screens_fixture.h"

using namespace entrytest;
using entries::EntriesList;

namespace {

// Member 101 with two entries at rodeo 12 and one at rodeo 14, all owed.
struct EntriesListScreen : ::testing::Test, EntryDesk {
    EntriesListScreen()
    {
        // This rodeo has all three go flags set, so its go list offers a 2nd Go, unlike that of
        // rodeo 12.
        add("rodeo", {{"rodnum", 14},
                      {"rname", "FALL RODEO"},
                      {"rcity", "CASPER"},
                      {"fstgo", true},
                      {"secgo", true},
                      {"shtgo", true}});
        // Amounts due are in hundredths: 60.00 and 35.00 at rodeo 12, 40.00 at rodeo 14.
        scores(1001, 12, "SPRING RODEO", "BAREBACK", 6000);
        scores(1002, 12, "SPRING RODEO", "BARREL RACING", 3500);
        scores(1003, 14, "FALL RODEO", "BAREBACK", 4000);
    }
    // Stores one entry; the defaults make it John Smith's in SAT PERF. pos1 is the place in the
    // draw of the 2nd go, where 0 means not drawn.
    data::Record scores(qint64 scnum, qint64 rodnum, const char* rname, const char* event, qint64 due,
                        const char* rider = "SMITH, JOHN", qint64 ridnum = 101, const char* perf = "SAT PERF",
                        qint64 pos1 = 0)
    {
        return add("scores", {{"scnum", scnum},
                              {"rodnum", rodnum},
                              {"rname", rname},
                              {"event", event},
                              {"perfname", perf},
                              {"ridnum", ridnum},
                              {"rider", rider},
                              {"totdue", QVariant::fromValue(money(due))},
                              {"posdraw1", pos1}});
    }
    // Goes from the entry number to the record's id and from there to its present row, so the
    // result is right in any sort order. It has to be asked again after each re-sort.
    int rowOfScnum(EntriesList& s, qint64 scnum)
    {
        return s.rows().indexOfId(testsupport::foundRow(entry(scnum), "scores").id());
    }
    // Reads the colour the model hands out for the contestant cell, not painted pixels.
    QColor nameCell(EntriesList& s, qint64 scnum)
    {
        return s.grid()
            ->model()
            ->index(rowOfScnum(s, scnum), EntriesList::kContestant)
            .data(Qt::BackgroundRole)
            .value<QBrush>()
            .color();
    }
    // The click goes to the viewport because visualRect gives its rectangle in viewport
    // coordinates.
    void rightClick(EntriesList& s, qint64 scnum)
    {
        const QRect r = s.grid()->visualRect(s.grid()->model()->index(rowOfScnum(s, scnum), EntriesList::kContestant));
        QTest::mouseClick(s.grid()->viewport(), Qt::RightButton, {}, r.center());
        settle();
    }
    QString header(EntriesList& s, int column)
    {
        return s.grid()->model()->headerData(column, Qt::Horizontal).toString();
    }
    // Looks at the first row only and lets it stand for the whole column.
    bool editable(EntriesList& s, int column)
    {
        return s.grid()->model()->flags(s.grid()->model()->index(0, column)) & Qt::ItemIsEditable;
    }
    void openList(std::function<void(EntriesList&)> drive) { runAs<EntriesList>("scores1", std::move(drive)); }
};

}  // namespace

TEST_F(EntriesListScreen, OpensInMemberOrderWithTheOwedNamesGrey)
{
    // An entry with nothing due gives the white case, and its name sorts ahead of SMITH, so row 0
    // proves the member order.
    scores(1004, 12, "SPRING RODEO", "BAREBACK", 0, "ADAMS, SUE", 105);
    openList([&](EntriesList& s) {
        EXPECT_EQ(s.windowTitle(), "Scores");
        EXPECT_FALSE(s.closable());
        EXPECT_EQ(state.str(vars::xcid).trimmed(), "scores1");
        EXPECT_EQ(state.str(vars::pubgo), " ");
        EXPECT_EQ(s.rows().row(0).text(fields::scores::rider), "ADAMS, SUE");
        EXPECT_EQ(nameCell(s, 1001), QColor(224, 224, 224));
        EXPECT_EQ(nameCell(s, 1004), QColor(Qt::white));
        QStringList captions;
        for (int c = 0; c < s.grid()->model()->columnCount(); ++c) captions << header(s, c);
        EXPECT_EQ(captions, QStringList({"*Contestant", "*Rodeo", "*Event", "Draw", "Performance", "Score", "Time",
                                         "Points", "All Around"}));
        // Column 2 is the event column; clicking its header replaces the member order.
        clickHeader(s.grid(), 2);
        EXPECT_EQ(s.rows().order(), "event");
    });
}

TEST_F(EntriesListScreen, RightClickMarksTheMembersEntriesAtTheRodeo)
{
    openList([&](EntriesList& s) {
        // The answer is matched by a piece of the question's text and must be queued before the
        // click that asks it.
        ia.answerMessage(ui::Button::Yes, "Amount Owed");
        rightClick(s, 1001);
        const auto box = ia.callsOf("message").last();
        EXPECT_EQ(box.title, "Question...");
        // The sum covers the member's entries at the clicked rodeo: 60.00 + 35.00 = 95.00. The
        // 40.00 owed at rodeo 14 is left out.
        EXPECT_EQ(box.text, "Amount Owed: $  95.00\nMark ALL this members entries as PAID?");
        EXPECT_EQ(box.icon, ui::Icon::Question);
        EXPECT_EQ(box.defaultButton, ui::Button::Yes);
        ASSERT_TRUE(entry(1001));
        EXPECT_EQ(entry(1001)->fixed(fields::scores::amtpaid), money(6000));
        ASSERT_TRUE(entry(1002));
        EXPECT_EQ(entry(1002)->fixed(fields::scores::amtpaid), money(3500));
        ASSERT_TRUE(entry(1003));
        // The entry at the other rodeo stays unpaid.
        EXPECT_EQ(entry(1003)->fixed(fields::scores::amtpaid), money(0));
        EXPECT_EQ(nameCell(s, 1001), QColor(Qt::white));
        EXPECT_EQ(nameCell(s, 1002), QColor(Qt::white));
        // Repainting the marked rows must not lose the cursor: it stands on the entry that was
        // clicked.
        ASSERT_TRUE(s.grid()->currentRecord());
        EXPECT_EQ(s.grid()->currentRecord()->integer(fields::scores::scnum), 1001);

        // With nothing left to pay, the same click offers the reverse, and Yes sets both paid
        // amounts back to zero.
        ia.answerMessage(ui::Button::Yes, "UNPAID");
        rightClick(s, 1001);
        EXPECT_EQ(ia.callsOf("message").last().text, "Amount Owed: $   0.00\nMark ALL This Members entries as UNPAID?");
        EXPECT_EQ(entry(1001)->fixed(fields::scores::amtpaid), money(0));
        EXPECT_EQ(entry(1002)->fixed(fields::scores::amtpaid), money(0));
        EXPECT_EQ(nameCell(s, 1002), QColor(224, 224, 224));

        // judged on what the member owes at the rodeo, not on the clicked entry
        ASSERT_TRUE(db.exec("UPDATE scores SET amtpaid=totdue WHERE scnum=1001"));
        // Entry 1001 is now paid and 1002 is not, so 35.00 remains and the PAID question comes up.
        // "PAID" also occurs in "UNPAID", so it is the full text below that tells which one was
        // asked.
        ia.answerMessage(ui::Button::No, "PAID");
        rightClick(s, 1001);
        EXPECT_EQ(ia.callsOf("message").last().text, "Amount Owed: $  35.00\nMark ALL this members entries as PAID?");
        EXPECT_EQ(entry(1002)->fixed(fields::scores::amtpaid), money(0));
    });
}

TEST_F(EntriesListScreen, TheGoListFollowsTheRodeosGoRounds)
{
    openList([&](EntriesList& s) {
        click(s.quickEntry());
        choose(s.quickRodeo(), "SPRING RODEO");
        QStringList goes;
        // Item 0 is left out of the comparison; the go rounds start at item 1.
        for (int i = 1; i < s.goList()->count(); ++i) goes << s.goList()->itemText(i);
        // A go the rodeo does not hold keeps its place as "N/A", so "Short" stays third for both
        // rodeos.
        EXPECT_EQ(goes, QStringList({"1st Go", "N/A", "Short"}));
        EXPECT_EQ(state.integer(vars::xrodnum), 12);
        choose(s.quickRodeo(), "FALL RODEO");
        goes.clear();
        for (int i = 1; i < s.goList()->count(); ++i) goes << s.goList()->itemText(i);
        EXPECT_EQ(goes, QStringList({"1st Go", "2nd Go", "Short"}));
        // Choosing a rodeo alone is not enough; the event list waits for a go.
        EXPECT_FALSE(s.eventList()->isVisible());
    });
}

TEST_F(EntriesListScreen, QuickEntryTakesTimesInTheGosDrawOrder)
{
    perf(14, "SUN PERF", "BARREL RACING");
    perf(14, "MON PERF", "BARREL RACING");
    // Names, numbers and draw places are deliberately out of step, so an order by name or by
    // number would fail the check below. 2004 is undrawn and 2005 belongs to another performance.
    scores(2001, 14, "FALL RODEO", "BARREL RACING", 0, "B, TWO", 201, "SUN PERF", 2);
    scores(2002, 14, "FALL RODEO", "BARREL RACING", 0, "C, ONE", 202, "SUN PERF", 1);
    scores(2003, 14, "FALL RODEO", "BARREL RACING", 0, "A, THREE", 203, "SUN PERF", 3);
    scores(2004, 14, "FALL RODEO", "BARREL RACING", 0, "D, UNDRAWN", 204, "SUN PERF", 0);
    scores(2005, 14, "FALL RODEO", "BARREL RACING", 0, "E, ELSEWHERE", 205, "MON PERF", 1);
    openList([&](EntriesList& s) {
        click(s.quickEntry());
        choose(s.quickRodeo(), "FALL RODEO");
        choose(s.goList(), "2nd Go");
        // The performance is part of the choice because BARREL RACING is run in both SUN PERF and
        // MON PERF.
        choose(s.eventList(), "BARREL RACING  SUN PERF");
        QList<qint64> order;
        for (int i = 0; i < s.rows().size(); ++i) order << s.rows().row(i).integer(fields::scores::scnum);
        // Draw places 1, 2, 3 come first and the undrawn 0 goes last, not first as a plain
        // ascending sort would have it. 2005 in MON PERF is left out.
        EXPECT_EQ(order, QList<qint64>({2002, 2001, 2003, 2004}));
        EXPECT_EQ(header(s, EntriesList::kTime), "2nd Go");
        // The go decides which fields the columns show: for the 2nd go the time column is bound to
        // tyme1 and the draw column to posdraw1.
        EXPECT_EQ(s.grid()->column(EntriesList::kTime).field, "tyme1");
        EXPECT_EQ(s.grid()->column(EntriesList::kDraw).field, "posdraw1");
        EXPECT_EQ(header(s, EntriesList::kScore), "Score");
        EXPECT_TRUE(editable(s, EntriesList::kTime));
        // Barrel racing is a timed event, so only the time column opens for typing.
        EXPECT_FALSE(editable(s, EntriesList::kScore));

        typeInCell(s.grid(), 0, EntriesList::kTime, "15.123");
        ASSERT_TRUE(entry(2002));
        // Times keep three decimals, so 15.123 is stored as 15123.
        EXPECT_EQ(entry(2002)->fixed(fields::scores::tyme1), data::Fixed(15123, 3));
        // The cell takes what the mask "999.999" takes; every other key rings.
        const int bells = ia.bells();
        typeInCell(s.grid(), 1, EntriesList::kTime, "abc");
        EXPECT_EQ(ia.bells(), bells + 3);
        ASSERT_TRUE(entry(2001));
        // All three letters were refused, which leaves the cell without a value, and the time
        // stays zero.
        EXPECT_EQ(entry(2001)->fixed(fields::scores::tyme1), data::Fixed(0, 3));
        typeInCell(s.grid(), 1, EntriesList::kTime, "1000");
        EXPECT_EQ(ia.bells(), bells + 4) << "a fourth digit before the point";
        ASSERT_TRUE(entry(2001));
        // The mask lets three digits stand before the point, so "1000" loses its last key and 100
        // is stored as 100.000.
        EXPECT_EQ(entry(2001)->fixed(fields::scores::tyme1), data::Fixed(100000, 3));
        EXPECT_EQ(s.grid()->model()->index(1, EntriesList::kTime).data().toString(), "100.000");

        // The second click switches quick entry off.
        click(s.quickEntry());
        EXPECT_EQ(header(s, EntriesList::kTime), "2nd Go");
        EXPECT_FALSE(editable(s, EntriesList::kTime));
        // The three entries of the fixture and the five added here make eight.
        EXPECT_EQ(s.rows().size(), 8);  // the bound is lifted, the go's draw order stays
        EXPECT_EQ(s.rows().order(), "presults1");
    });
}

TEST_F(EntriesListScreen, TimesTypedWithEnterGoDownTheListInTheOrderOfGo)
{
    perf(14, "SUN PERF", "BARREL RACING");
    scores(2001, 14, "FALL RODEO", "BARREL RACING", 0, "B, TWO", 201, "SUN PERF", 2);
    scores(2002, 14, "FALL RODEO", "BARREL RACING", 0, "C, ONE", 202, "SUN PERF", 1);
    scores(2003, 14, "FALL RODEO", "BARREL RACING", 0, "A, THREE", 203, "SUN PERF", 3);
    scores(2004, 14, "FALL RODEO", "BARREL RACING", 0, "F, FOUR", 204, "SUN PERF", 4);
    scores(2005, 14, "FALL RODEO", "BARREL RACING", 0, "D, UNDRAWN", 205, "SUN PERF", 0);
    // Keys go where the cursor is, as the user's do.
    auto keys = [](const QString& text) {
        // The focus widget is looked up for each key, because the first key opens the cell and the
        // editor then has the focus.
        for (QChar c : text) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        settle();
    };
    auto enter = [] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
        settle();
    };
    openList([&](EntriesList& s) {
        click(s.quickEntry());
        choose(s.quickRodeo(), "FALL RODEO");
        choose(s.goList(), "2nd Go");
        choose(s.eventList(), "BARREL RACING  SUN PERF");
        // Choosing the event puts the cursor in the time column, so typing can start without a
        // click on the grid.
        ASSERT_TRUE(s.grid()->hasFocus());
        ASSERT_EQ(s.grid()->currentColumn(), EntriesList::kTime);
        for (const char* t : {"15.123", "16.2", "17"}) {
            keys(t);
            enter();
        }
        // The three times land in draw order, 2002, 2001, 2003, and missing decimals are filled
        // up: 16.2 becomes 16.200 and 17 becomes 17.000.
        EXPECT_EQ(entry(2002)->fixed(fields::scores::tyme1), data::Fixed(15123, 3));
        EXPECT_EQ(entry(2001)->fixed(fields::scores::tyme1), data::Fixed(16200, 3));
        EXPECT_EQ(entry(2003)->fixed(fields::scores::tyme1), data::Fixed(17000, 3));
        // Each Enter stores the time and moves one row down within the time column, so three of
        // them lead from row 0 to row 3.
        EXPECT_EQ(s.grid()->currentRow(), 3);
        EXPECT_EQ(s.grid()->currentColumn(), EntriesList::kTime);

        const int bells = ia.bells();
        keys("1x");
        EXPECT_EQ(ia.bells(), bells + 1);
        auto* cell = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(), "1") << "the x is not taken";
        // Typing goes on in the same open cell after the refused key: "1" and ".5" make 1.5,
        // stored as 1500.
        keys(".5");
        enter();
        EXPECT_EQ(entry(2004)->fixed(fields::scores::tyme1), data::Fixed(1500, 3));
        // Enter moves on to the undrawn entry, which stands last.
        EXPECT_EQ(s.grid()->currentRecord()->integer(fields::scores::scnum), 2005);
        EXPECT_EQ(ia.bells(), bells + 1);
    });
}

TEST_F(EntriesListScreen, TheQuickEntryRowShowsEachCaptionWithItsListInFixedPlaces)
{
    perf(14, "SUN PERF", "BARREL RACING");
    scores(2001, 14, "FALL RODEO", "BARREL RACING", 0, "B, TWO", 201, "SUN PERF", 1);
    openList([&](EntriesList& s) {
        QWidget* rodeoCaption = child(s, "quickRodeoCaption");
        QWidget* goCaption = child(s, "goCaption");
        QWidget* eventCaption = child(s, "eventCaption");
        ASSERT_TRUE(rodeoCaption && goCaption && eventCaption);
        const QList<QWidget*> lists{s.quickRodeo(), s.goList(), s.eventList()};
        // Positions are taken relative to the screen, so lists with different parents can be
        // compared.
        auto places = [&] {
            QList<QRect> r;
            for (QWidget* w : lists) r << QRect(w->mapTo(&s, QPoint(0, 0)), w->size());
            return r;
        };
        EXPECT_FALSE(rodeoCaption->isVisible());
        EXPECT_FALSE(goCaption->isVisible());
        EXPECT_FALSE(eventCaption->isVisible());

        click(s.quickEntry());
        EXPECT_TRUE(rodeoCaption->isVisible());
        EXPECT_TRUE(goCaption->isVisible());
        EXPECT_FALSE(eventCaption->isVisible());
        // Measured while the event list is still hidden, so the comparison below also shows that
        // its appearing shifts neither itself nor the other two.
        const QList<QRect> before = places();
        choose(s.quickRodeo(), "FALL RODEO");
        choose(s.goList(), "1st Go");
        EXPECT_TRUE(eventCaption->isVisible());
        EXPECT_TRUE(s.eventList()->isVisible());
        EXPECT_EQ(places(), before) << "choosing moves nothing";
        for (const QRect& r : places()) EXPECT_TRUE(s.rect().contains(r)) << "past the window's edge";
        // Keeps the rodeo list from taking up the room the other two need.
        EXPECT_LT(s.quickRodeo()->width(), s.width() / 2);

        click(s.quickEntry());
        EXPECT_FALSE(rodeoCaption->isVisible());
        EXPECT_FALSE(goCaption->isVisible());
        EXPECT_FALSE(eventCaption->isVisible());
        EXPECT_FALSE(s.eventList()->isVisible());
    });
}

TEST_F(EntriesListScreen, APerformanceWithoutEntriesFindsNothing)
{
    openList([&](EntriesList& s) {
        click(s.quickEntry());
        choose(s.quickRodeo(), "SPRING RODEO");
        choose(s.goList(), "1st Go");
        ia.clearCalls();
        // GOAT TYING is on offer because the rodeo has such a performance, though no entry is
        // stored for it.
        choose(s.eventList(), "GOAT TYING");
        EXPECT_EQ(ia.timedTexts(), QStringList({"Nothing found..."}));
        EXPECT_EQ(ia.callsOf("timed")[0].seconds, 1);
        EXPECT_EQ(ia.bells(), 1);
        // Neither column opens, since there is no row to type into.
        EXPECT_FALSE(editable(s, EntriesList::kTime));
        EXPECT_FALSE(editable(s, EntriesList::kScore));
    });
}

TEST_F(EntriesListScreen, TheRodeoFilterHoldsThroughResorts)
{
    openList([&](EntriesList& s) {
        click(s.filterBox());
        choose(s.filterRodeo(), "FALL RODEO");
        // Only entry 1003 belongs to FALL RODEO. Setting the filter also changes the order to
        // presults.
        ASSERT_EQ(s.rows().size(), 1);
        EXPECT_EQ(s.rows().order(), "presults");
        clickHeader(s.grid(), 0);
        // Sorting by another column rebuilds the rows, and the filter must still apply to them.
        EXPECT_EQ(s.rows().size(), 1);
        // a quick entry at another rodeo finds nothing under the filter
        click(s.quickEntry());
        // Entry 1001 would match this choice, but the filter admits rodeo 14 only and the quick
        // entry asks for rodeo 12, so no row meets both.
        choose(s.quickRodeo(), "SPRING RODEO");
        choose(s.goList(), "1st Go");
        ia.clearCalls();
        choose(s.eventList(), "BAREBACK");
        EXPECT_EQ(ia.timedTexts(), QStringList({"Nothing found..."}));
        // After the failed search the list still shows the one filtered row.
        EXPECT_EQ(s.rows().size(), 1);
        // Taking the filter off brings back all three entries and the member order.
        click(s.filterBox());
        EXPECT_EQ(s.rows().size(), 3);
        EXPECT_EQ(s.rows().order(), "rider");
    });
}

TEST_F(EntriesListScreen, EditHandsTheEntryOverAndComesBackOnIt)
{
    openList([&](EntriesList& s) {
        s.grid()->goToRow(rowOfScnum(s, 1002));
        clickHeader(s.grid(), 2);  // by event
        // The row is looked up anew because the sort by event may have moved the entry.
        s.grid()->goToRow(rowOfScnum(s, 1002));
        stub("scores2");  // sees the hand-over as the entry screen finds it
        // Runs when the edit screen opens, so it must be registered before "Edit" is pressed. It
        // has to close the screen for control to come back to the list.
        ia.onScreen("scores2", [&](ui::Screen& e) {
            EXPECT_EQ(state.str(vars::add_upd), "C");
            EXPECT_EQ(state.integer(vars::xrodnum), 12);
            // The rodeo is handed over in xrodnum alone; xrodeo is still 0 at this point.
            EXPECT_EQ(state.integer(vars::xrodeo), 0);
            EXPECT_EQ(state.integer(vars::xscnum), 1002);
            EXPECT_EQ(state.str(vars::xtmpevent), "BARREL RACING");
            // The draft already carries a copy of the chosen entry.
            EXPECT_EQ(entries::draftIn(state)->copy.scnum(), 1002);
            e.closeScreen();
        });
        press(s, "Edit");
        // The list comes back in member order although it was left sorted by event, and the cursor
        // finds the edited entry again.
        EXPECT_EQ(s.rows().order(), "rider");
        ASSERT_TRUE(s.grid()->currentRecord());
        EXPECT_EQ(s.grid()->currentRecord()->integer(fields::scores::scnum), 1002);
    });
}
