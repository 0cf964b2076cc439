/*
 * Opens the help screen for a topic named in xcid and checks its caption, its text and what it
 * writes back to the help table. Most tests set xcid, queue a handler for hlpform and call open(),
 * which runs that handler before it returns; the table is then read directly to see what was
 * stored. The later tests cover when text is written, which tables are held meanwhile, and how a
 * held table or a failed write is told.
 */
#include "data/appvars.h"
#include "data/names.h"
#include "help_fixture.h"

using namespace helptest;

namespace {

const QString kPrefix = QStringLiteral("Context Senitive HELP for:          ");

// Shows one topic and leaves without typing. The handler fills the local result by reference,
// which works because open() does not return before the screen has closed. If the screen never
// ran, opened stays false.
Shown openHelp(Station& st, const QString& xcid)
{
    Shown shown;
    st.state.set(vars::xcid, xcid);
    st.ia.onScreen("hlpform", recordAndExit(shown));
    EXPECT_TRUE(st.registry.open("hlpform", st.ctx, nullptr));
    return shown;
}

}  // namespace

TEST(HelpCaption, TenBlanksAndTheTrimmedHeadingBetweenStars)
{
    EXPECT_EQ(app::HelpScreen::captionFor("  Main Menu "),
              QStringLiteral("Context Senitive HELP for:") + QString(10, ' ') + QStringLiteral("**Main Menu**"));
    // An empty heading leaves the four stars with nothing between them. The tests below use this
    // caption as the sign that no heading was found.
    EXPECT_EQ(app::HelpScreen::captionFor(""), kPrefix + "****");
}

TEST_F(HelpTest, ShowsTheTopicOfXcidReadOnlyAsPlainText)
{
    setTopic("qvmain", "  Main Menu ", "Line one <b>not bold</b>\nLine two");
    // The id is padded with 24 blanks to 30 characters and must still find the topic.
    const Shown shown = openHelp(st, QStringLiteral("qvmain").leftJustified(30));
    ASSERT_TRUE(shown.opened);
    EXPECT_EQ(shown.caption, kPrefix + "**Main Menu**");
    EXPECT_EQ(shown.text, "Line one <b>not bold</b>\nLine two");
    EXPECT_TRUE(shown.readOnly);
}

TEST_F(HelpTest, OnlyAnExactTopicIsShown)
{
    // Neither a topic the id begins, nor one that begins with the id, nor the
    // next higher key, nor another case.
    struct Case {
        const char* xcid;
        // "class" begins the topic classifications, "qvmai" begins qvmain, and "rdw" sorts just
        // before rdx. Blanks around the id are the one difference that is accepted.
        bool found;
    } cases[] = {{"class", false}, {"qvmai", false},     {"rdw", false},    {"QVMAIN", false},
                 {"", false},      {"qvmain    ", true}, {"  qvmain", true}};
    setTopic("qvmain", "Main Menu", "main text");
    // The near misses prove something only if the topics they nearly match exist, so that is
    // checked first.
    ASSERT_EQ(topicRows(folder.db, "classifications").size(), 1);
    ASSERT_EQ(topicRows(folder.db, "rdx").size(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xcid);
        const Shown shown = openHelp(st, c.xcid);
        if (c.found) {
            EXPECT_EQ(shown.caption, kPrefix + "**Main Menu**");
            EXPECT_EQ(shown.text, "main text");
        } else {
            // An unknown topic still opens the screen, with an empty heading and no text.
            EXPECT_EQ(shown.caption, kPrefix + "****");
            EXPECT_EQ(shown.text, "");
        }
    }
}

TEST_F(HelpTest, AddedTextIsStoredAndSeenByAnotherStation)
{
    const QString before = topicRows(folder.db, "eentry").value(0).text(fields::volqhelp::details);
    // value(0) gives an empty record when no row is found, so this also catches a missing topic.
    ASSERT_FALSE(before.isEmpty());
    const int topics = topicCount(folder.db);

    st.state.set(vars::xcid, "eentry");
    Shown shown;
    st.ia.onScreen("hlpform", addText(" Barrels run first at our rodeos.", &shown));
    ASSERT_TRUE(st.registry.open("hlpform", st.ctx, nullptr));
    EXPECT_EQ(shown.text, before);

    // A second station on the same folder reads it from the table, and its F1 shows it.
    data::Database other;
    // Its own connection sees only what has really been stored in the folder.
    ASSERT_TRUE(other.open(folder.path()));
    const QString after = topicRows(other, "eentry").value(0).text(fields::volqhelp::details);
    const int at = static_cast<int>(after.indexOf(" Barrels run first at our rodeos."));
    ASSERT_GE(at, 0) << after.toStdString();
    // The added sentence is 33 characters long, its leading blank included. Cutting it out
    // wherever it stands must give back the old text, so the test does not fix the place of
    // insertion.
    EXPECT_EQ(QString(after).remove(at, 33), before);  // the old text stays whole
    // The same count shows that the existing row was changed and no second one added.
    EXPECT_EQ(topicCount(other), topics);
    Station second(other);
    const Shown again = openHelp(second, "eentry");
    EXPECT_EQ(again.text, after);
    // No other topic changed.
    EXPECT_EQ(topicRows(other, "qvmain").value(0).text(fields::volqhelp::details),
              topicRows(folder.db, "qvmain").value(0).text(fields::volqhelp::details));
}

TEST_F(HelpTest, TextTypedForATopicWithoutRowGetsARow)
{
    const int topics = topicCount(folder.db);
    // Opening and leaving without typing adds nothing.
    st.state.set(vars::xcid, "memlist");
    // Goes through "Add Your Own Help Text" but types nothing, so unlocking the box alone must not
    // create a row.
    st.ia.onScreen("hlpform", addText(QString()));
    ASSERT_TRUE(st.registry.open("hlpform", st.ctx, nullptr));
    EXPECT_EQ(topicCount(folder.db), topics);

    st.ia.onScreen("hlpform", addText("Our own notes"));
    ASSERT_TRUE(st.registry.open("hlpform", st.ctx, nullptr));
    const auto rows = topicRows(folder.db, "memlist");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].text(fields::volqhelp::details), "Our own notes");
    EXPECT_EQ(topicCount(folder.db), topics + 1);

    const Shown shown = openHelp(st, "memlist");
    EXPECT_EQ(shown.text, "Our own notes");
    // The new row has text but no heading.
    EXPECT_EQ(shown.caption, kPrefix + "****");
}

TEST_F(HelpTest, TextIsWrittenWhenTheBoxIsLeftAndOnClosing)
{
    st.state.set(vars::xcid, "sales");
    st.ia.onScreen("hlpform", [this](ui::Screen& s) {
        s.activateWindow();
        // Focus changes reach the widgets only in an active window, and the write on leaving the
        // box depends on them.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
        QPlainTextEdit* e = helpText(s);
        click(s.findChild<QWidget*>("addHelpText"));
        // The typing replaces the delivered text, so the stored value can be compared as a whole.
        e->selectAll();
        QTest::keyClicks(e, "first");
        // Leaving the box writes while the screen is still open.
        s.findChild<QWidget*>("exitHelp")->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(topicRows(folder.db, "sales").value(0).text(fields::volqhelp::details), "first");
        e->setFocus(Qt::TabFocusReason);
        // The caret is still behind "first", so this continues the text instead of replacing it.
        QTest::keyClicks(e, " second");
        // Closed while the box still has the focus: written before it closes.
        s.closeScreen();
    });
    ASSERT_TRUE(st.registry.open("hlpform", st.ctx, nullptr));
    EXPECT_EQ(topicRows(folder.db, "sales").value(0).text(fields::volqhelp::details), "first second");
}

TEST_F(HelpTest, HoldsOnlyTheHelpTableWhileOpen)
{
    // A hold taken before the help screen opens; closing help must give up its own table and leave
    // this one.
    ASSERT_TRUE(st.tables.useShared(tbl::events));
    st.state.set(vars::xcid, "qvmain");
    bool heldWhileOpen = false;
    st.ia.onScreen("hlpform", [&](ui::Screen& s) {
        heldWhileOpen = st.tables.holdsShared("volqhelp");
        s.closeScreen();
    });
    ASSERT_TRUE(st.registry.open("hlpform", st.ctx, nullptr));
    EXPECT_TRUE(heldWhileOpen);
    EXPECT_FALSE(st.tables.holdsShared("volqhelp"));
    EXPECT_TRUE(st.tables.holdsShared("events"));
}

TEST_F(HelpTest, HelpTableHeldExclusiveElsewhereIsTold)
{
    data::TableUse elsewhere(folder.path());
    ASSERT_TRUE(elsewhere.useExclusive(tbl::volqhelp));
    st.state.set(vars::xcid, "qvmain");
    // The handler is there only to fail the test if the screen runs in spite of the hold.
    st.ia.allowScreen("hlpform", [](ui::Screen&) { ADD_FAILURE() << "help ran without its table"; });
    st.ia.answerMessage(ui::Button::Ok, data::dataInUseMessage());
    st.registry.open("hlpform", st.ctx, nullptr);
    EXPECT_FALSE(st.tables.holdsShared("volqhelp"));
}

TEST_F(HelpTest, AFailedWriteIsToldOnce)
{
    const QString before = topicRows(folder.db, "rider1").value(0).text(fields::volqhelp::details);
    // The trigger stops updates but not inserts, so the topic must already have a row for the
    // write to fail.
    ASSERT_TRUE(
        folder.db.exec("CREATE TRIGGER broken BEFORE UPDATE ON volqhelp BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    st.state.set(vars::xcid, "rider1");
    st.ia.onScreen("hlpform", [](ui::Screen& s) {
        s.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
        click(s.findChild<QWidget*>("addHelpText"));
        QTest::keyClicks(helpText(s), "lost?");
        click(s.findChild<QWidget*>("exitHelp"));
    });
    st.ia.answerMessage(ui::Button::Ok, "could not be saved");
    ASSERT_TRUE(st.registry.open("hlpform", st.ctx, nullptr));
    // Leaving the box and closing the screen both write, yet the failure may be reported only
    // once.
    EXPECT_EQ(st.ia.callsOf("message").size(), 1);
    EXPECT_EQ(topicRows(folder.db, "rider1").value(0).text(fields::volqhelp::details), before);
}
