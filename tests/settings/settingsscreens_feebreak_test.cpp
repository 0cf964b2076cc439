/*
 * Runs the Entry Fee Breakdown screen against a temporary database holding two classifications.
 * Tests put fee lines straight into the table or type them through the screen, then compare the
 * screen's list with the stored rows. They follow the numbering of new lines across
 * classifications, the question before a delete, a save that collides with another station's
 * change, and the choice of classification after a child screen.
 */
#include <QCheckBox>
#include <QComboBox>

#include "data/appvars.h"
#include "data/names.h"
#include "settings/screens/feebreakdown.h"
#include "settingsscreens_fixture.h"

using namespace settingsscreens;
using settings::FeeBreakdown;

namespace {

class FeeBreakdownScreen : public ScreenTest {
protected:
    // Adds the classifications in a fixed order that the tests rely on: the screen opens on HIGH
    // SCHOOL, and index 1 of its list is JUNIOR HIGH.
    FeeBreakdownScreen()
    {
        for (const char* c : {"HIGH SCHOOL", "JUNIOR HIGH"}) {
            data::Table t(db, tbl::ridclass);
            data::Record r = t.blank();
            r.setText(fields::feebrk::ridclss, c);
            EXPECT_TRUE(t.insert(r));
        }
    }
    // Inserts directly with a number chosen by the test, passing by the numbering that the screen
    // does for a new line.
    void addLine(qint64 lnum, const char* cls, const QString& desc)
    {
        data::Table t(db, tbl::feebrk);
        data::Record r = t.blank();
        r.setInteger(fields::feebrk::lnum, lnum);
        r.setText(fields::feebrk::ridclss, cls);
        r.setText(fields::feebrk::sdesc, desc);
        ASSERT_TRUE(t.insert(r));
    }
    // Reads the table and not the screen, so a test can tell what was stored from what is
    // displayed; shown() is its counterpart for the screen.
    QList<data::Record> lines(const char* cls)
    {
        return data::Table(db, tbl::feebrk).select("ridclss=?", {QString::fromLatin1(cls)}, "lnum");
    }
    // Opens the screen by its registered name and hands it to the test as a FeeBreakdown. A screen
    // of another type ends the callback before drive is called.
    void runFees(std::function<void(FeeBreakdown&)> drive)
    {
        run("feebreak", [drive](ui::Screen& s) {
            auto* f = dynamic_cast<FeeBreakdown*>(&s);
            ASSERT_NE(f, nullptr);
            drive(*f);
        });
    }
    static QStringList shown(FeeBreakdown& f)
    {
        QStringList l;
        for (int i = 0; i < f.source().size(); ++i) l << f.source().row(i).text(fields::feebrk::sdesc);
        return l;
    }
    // Goes through one whole add: each value is typed and its field left, as a user would do,
    // before Save. The screen must be showing its list beforehand and is back there afterwards.
    // keep ticks uamt, which is otherwise left as the new line has it.
    static void addThroughScreen(FeeBreakdown& f, const QString& desc, const char* amt, const char* nsamt, bool keep)
    {
        click(f.button("Add"));
        ASSERT_EQ(f.state(), ui::GridEditor::State::Entry);
        EXPECT_FALSE(child(f, "ridclss")->isVisible()) << "the classification is fixed while adding";
        typeAndLeave(child(f, "sdesc"), desc);
        typeAndLeave(child(f, "amt"), amt);
        typeAndLeave(child(f, "nsamt"), nsamt);
        if (keep) click(child(f, "uamt"));
        click(f.saveButton());
        EXPECT_EQ(f.state(), ui::GridEditor::State::List);
    }
};

TEST_F(FeeBreakdownScreen, AnEmptyClassificationListSaysWhereClassesAreAdded)
{
    const QString hint = "No classifications yet: add them under Utilities, Classes.";
    // Removes the two classes that the fixture's constructor added.
    ASSERT_TRUE(db.exec("DELETE FROM ridclass"));
    runFees([&](FeeBreakdown& f) {
        auto* classes = child<QComboBox>(f, "ridclss");
        EXPECT_EQ(classes->count(), 0);
        EXPECT_EQ(classes->placeholderText(), hint);
        // Measured in the box's own font, so a list sized for its empty contents would fail here.
        EXPECT_GE(classes->width(), classes->fontMetrics().horizontalAdvance(hint)) << "the line shows whole";
    });
    // With classifications the list shows the first one, and no hint.
    ASSERT_TRUE(db.exec("INSERT INTO ridclass (ridclss) VALUES ('HIGH SCHOOL')"));
    runFees([&](FeeBreakdown& f) {
        auto* classes = child<QComboBox>(f, "ridclss");
        EXPECT_EQ(classes->currentText(), "HIGH SCHOOL");
        EXPECT_TRUE(classes->placeholderText().isEmpty());
    });
}

TEST_F(FeeBreakdownScreen, TheFirstLineEverIsNumberOne)
{
    runFees([&](FeeBreakdown& f) {
        EXPECT_EQ(f.windowTitle(), "Entry Fee Breakdown");
        EXPECT_EQ(state.str(vars::xcid), "entry fees");
        EXPECT_EQ(f.classification(), "HIGH SCHOOL");
        // The amounts are typed as text: 12.50 is stored as 1250 hundredths and 7 as 700.
        addThroughScreen(f, "Office Fee", "12.50", "7", true);
        EXPECT_EQ(shown(f), QStringList{"Office Fee"});
        click(f.button("Exit"));
    });
    const QList<data::Record> hs = lines("HIGH SCHOOL");
    ASSERT_EQ(hs.size(), 1);
    EXPECT_EQ(hs[0].integer(fields::feebrk::lnum), 1);
    EXPECT_EQ(hs[0].fixed(fields::feebrk::amt), data::Fixed(1250, 2));
    EXPECT_EQ(hs[0].fixed(fields::feebrk::nsamt), data::Fixed(700, 2));
    EXPECT_TRUE(hs[0].logical(fields::feebrk::uamt));
    // Only uamt was ticked, so onetime must stay off.
    EXPECT_FALSE(hs[0].logical(fields::feebrk::onetime));
    EXPECT_TRUE(tables.held().isEmpty()) << "Exit closes all tables";
}

TEST_F(FeeBreakdownScreen, ANewClassificationsFirstLineFollowsTheHighestOfAll)
{
    // Numbers 1 to 7 all belong to HIGH SCHOOL, which leaves JUNIOR HIGH without a line of its
    // own.
    for (int n = 1; n <= 7; ++n) addLine(n, "HIGH SCHOOL", QStringLiteral("HS line %1").arg(n));
    runFees([&](FeeBreakdown& f) {
        EXPECT_EQ(shown(f).size(), 7);
        auto* box = child<QComboBox>(f, "ridclss");
        box->setCurrentIndex(1);
        EXPECT_EQ(f.classification(), "JUNIOR HIGH");
        EXPECT_TRUE(shown(f).isEmpty());
        addThroughScreen(f, "Insurance", "5", "5", false);
        EXPECT_EQ(shown(f), QStringList{"Insurance"}) << "the list stays on the chosen classification";
        EXPECT_EQ(box->currentText(), "JUNIOR HIGH");
    });
    const QList<data::Record> jh = lines("JUNIOR HIGH");
    ASSERT_EQ(jh.size(), 1);
    // The highest number over all classifications is 7, so this line gets 8 and not 1.
    EXPECT_EQ(jh[0].integer(fields::feebrk::lnum), 8);
    EXPECT_EQ(lines("HIGH SCHOOL").size(), 7);
    EXPECT_EQ(data::Table(db, tbl::ridclass).count(), 2) << "choosing a classification writes nothing";
}

TEST_F(FeeBreakdownScreen, EditKeepsNumberAndClassAndOnlyYesDeletes)
{
    // One line in each classification, so a delete that reached beyond the chosen line would show.
    addLine(4, "HIGH SCHOOL", "Stall");
    addLine(9, "JUNIOR HIGH", "Other");
    runFees([&](FeeBreakdown& f) {
        click(f.button("Edit"));
        EXPECT_EQ(child<QLineEdit>(f, "sdesc")->text(), "Stall");
        typeAndLeave(child(f, "sdesc"), "Stall Rent");
        click(f.saveButton());

        // The answer is prepared before the click because the question is asked and answered while
        // the click is being handled.
        ia.answerMessage(ui::Button::No, "Fee Breakdow");
        click(f.button("Delete"));
        EXPECT_EQ(shown(f), QStringList{"Stall Rent"});
        EXPECT_TRUE(f.button("Delete")->isVisible()) << "the buttons come back whatever the answer";

        ia.answerMessage(ui::Button::Yes);
        click(f.button("Delete"));
        EXPECT_TRUE(shown(f).isEmpty());
    });
    const auto asked = ia.callsOf("message");
    // An exact count guards the indexing below and shows that each delete asked once.
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0].title, "Warning....");
    EXPECT_EQ(asked[0].text, "Are you sure you want to DELETE this Fee Breakdow entry?");
    EXPECT_EQ(asked[0].icon, ui::Icon::Stop);
    // With No as the default, pressing Enter at the question keeps the line.
    EXPECT_EQ(asked[0].defaultButton, ui::Button::No);
    EXPECT_TRUE(lines("HIGH SCHOOL").isEmpty());
    ASSERT_EQ(lines("JUNIOR HIGH").size(), 1) << "the other classification's line stays";
}

TEST_F(FeeBreakdownScreen, ASaveOverALineAnotherStationChangedWritesNothingAndSaysSo)
{
    addLine(4, "HIGH SCHOOL", "Stall");
    data::Database other;
    // A second connection to the same data plays the other station.
    ASSERT_TRUE(other.open(path()));
    runFees([&](FeeBreakdown& f) {
        click(f.button("Edit"));
        typeAndLeave(child(f, "sdesc"), "Stall Rent");
        // The change comes after Edit has loaded the line as Stall and before Save, so the stored
        // line no longer matches the one the edit began from.
        ASSERT_TRUE(other.exec("UPDATE feebrk SET sdesc='Stalls' WHERE lnum=4"));
        ia.answerMessage(ui::Button::Ok, "changed at another station");
        click(f.saveButton());
    });
    const auto told = ia.callsOf("message");
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].text, data::changedElsewhereMessage());
    ASSERT_EQ(lines("HIGH SCHOOL").size(), 1);
    // The other station's Stalls remains; Stall Rent was not written over it.
    EXPECT_EQ(lines("HIGH SCHOOL")[0].text(fields::feebrk::sdesc), "Stalls");
}

TEST_F(FeeBreakdownScreen, ComingBackFromAnotherScreenChoosesTheFirstClassification)
{
    addLine(1, "HIGH SCHOOL", "HS fee");
    // A bare screen is enough here, since only leaving the fee screen and coming back matters.
    registry.add("probe", [](const ui::AppContext& c, QWidget* p) {
        return std::make_unique<ui::Screen>(c, QStringLiteral("probe"), p);
    });
    ia.allowScreen("probe");
    runFees([&](FeeBreakdown& f) {
        // Moves off the first classification, so that the return to HIGH SCHOOL below can be
        // noticed.
        child<QComboBox>(f, "ridclss")->setCurrentIndex(1);
        EXPECT_TRUE(shown(f).isEmpty());
        f.openChild("probe");
        EXPECT_EQ(f.classification(), "HIGH SCHOOL");
        EXPECT_EQ(shown(f), QStringList{"HS fee"});
        EXPECT_EQ(state.str(vars::xcid), "entry fees");
    });
}

}  // namespace
