/*
 * Drives the check screens as a user would, with clicks and typed text, and then reads the
 * database, the recorded messages, PDFs, previews and workbooks to see what came of it. Most tests
 * open the register and reach the generation, printing and report screens through its buttons.
 * Those open inside the click, so the handler for a screen, and the answer to a message, printer
 * or file dialog, must be set before the click that brings it up. The screens share one database,
 * clock, printer and set of variables from the fixture.
 */
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRadioButton>

#include "data/appvars.h"
#include "data/delivered.h"
#include "data/names.h"
#include "data/settings.h"
#include "reports/checks/screens/checkgeneration.h"
#include "reports/checks/screens/checkprinting.h"
#include "reports/checks/screens/checkregister.h"
#include "reports/checks/screens/checkregisterreports.h"
#include "reports/checks/screens/chkregister.h"
#include "reports/readback.h"
#include "reports/screens/output.h"
#include "support/screenfixture.h"
#include "ui/dateedit.h"
#include "ui/listscreen.h"
#include "ui/maskededit.h"
#include "ui/optiongroup.h"
#include "ui/picbuttons.h"

using namespace testsupport;

namespace {

data::Fixed money(const char* text)
{
    return data::Fixed::parse(QString::fromLatin1(text), 2);
}

// Sets up a desk with the check screens registered, the delivered files in place and the clock at
// 06/20/2011, the date that manual checks and voids must show. The association gets a name and a
// street but no city or state, which the print test needs for its look at stray commas.
class CheckScreens : public ::testing::Test, public ScreenDesk {
protected:
    CheckScreens()
    {
        reports::registerCheckScreens(registry);
        EXPECT_TRUE(data::deliverFiles(path()).isEmpty());
        data::Settings s(db);
        s.writeField("regname", "PLAINS HS RODEO");
        s.writeField("raddr1", "1 MAIN");
        clock.setToday(QDate(2011, 6, 20));
    }
    QList<data::Record> checks() { return data::Table(db, "chkreg").select(); }
    // Reads the grid's shown text and not the table, so it tests the order and content the user
    // sees. Padding is trimmed.
    QStringList column(ui::RecordGrid* g, int c)
    {
        QStringList l;
        for (int r = 0; r < g->model()->rowCount(); ++r) l << g->model()->index(r, c).data().toString().trimmed();
        return l;
    }
    // The words are deliberately not the wording of the amount, so a test can see whether a screen
    // kept the stored text or worked it out anew.
    void addCheck(int number, const char* payee, const char* amount = "5.00", const char* date = "2011-06-01")
    {
        add("chkreg", {{"chknum", number},
                       {"paidto", payee},
                       {"chkamt", QVariant::fromValue(money(amount))},
                       {"chkdate", date},
                       {"engamt", "stored words"}});
    }
    void inRegister(std::function<void(reports::CheckRegister&)> drive)
    {
        runAs<reports::CheckRegister>("chkreg", drive);
    }
};

TEST_F(CheckScreens, ManualCheckEditVoidAndDelete)
{
    addCheck(120, "PRINTED");
    addCheck(0, "FIRST");
    addCheck(0, "SECOND");
    inRegister([&](reports::CheckRegister& s) {
        EXPECT_EQ(s.windowTitle(), "Check Register");
        EXPECT_FALSE(s.closable());
        // The grid is sorted by number, with 0 first, and equal numbers stay in the order they
        // were added.
        EXPECT_EQ(column(s.grid(), 1), (QStringList{"FIRST", "SECOND", "PRINTED"})) << "unprinted first, as added";
        EXPECT_EQ(s.grid()->model()->headerData(4, Qt::Horizontal).toString(), "$ Amount");

        // A manual check: the face, the words written when the amount is left.
        click(s.button("Manual Check"));
        ASSERT_TRUE(s.inEntryMode());
        EXPECT_FALSE(s.button("VIOD")->isVisible());
        EXPECT_TRUE(s.button("Save")->isVisible());
        EXPECT_TRUE(s.payee()->hasFocus());
        EXPECT_EQ(s.number()->text(), "0");
        EXPECT_EQ(s.date()->date(), QDate(2011, 6, 20));
        EXPECT_TRUE(s.words()->text().isEmpty());
        // Tab passes over the words, as they are made from the amount and not typed.
        EXPECT_EQ(s.words()->focusPolicy() & Qt::TabFocus, 0);
        QTest::keyClicks(s.payee(), "BOB JONES");
        // Leaving the amount box writes the words; until then they are empty. "100" gives 31
        // characters, two blanks and 77 asterisks, 110 in all.
        typeAndLeave(s.amount(), "100");
        EXPECT_EQ(s.words()->text(), "One Hundred  and 00/100 Dollars  " + QString(77, '*'));
        click(s.button("Save"));
        EXPECT_FALSE(s.inEntryMode());
        // After Save the grid stands on its first row again, FIRST, and not on the new check. The
        // Edit that follows relies on this.
        EXPECT_EQ(s.grid()->currentRow(), 0);

        // Edit keeps the stored words unless the amount box is entered; Cancel writes nothing.
        click(s.button("Edit"));
        EXPECT_EQ(s.payee()->text(), "FIRST");
        EXPECT_EQ(s.words()->text(), "stored words");
        // Only the payee is changed here, and the amount box is not entered.
        replaceText(s.payee(), "FIRST ONE");
        click(s.button("Save"));
        click(s.button("Edit"));
        replaceText(s.payee(), "NOT KEPT");
        // This leaves the amount box, which rewrites the words on screen, so Cancel has a payee,
        // an amount and words to drop.
        typeAndLeave(s.amount(), "7.05");
        click(s.button("Cancel"));

        // Void and delete ask first (No is the default).
        ia.answerMessage(ui::Button::Yes, "VOID");
        // The first row is still the edited check, now FIRST ONE. Once voided it keeps number 0
        // and with it its row, so row 1 is still SECOND.
        click(s.button("VIOD"));
        ia.answerMessage(ui::Button::No, "DELETE");
        s.grid()->goToRow(1);
        // Answered No: the check stays and the grid does not move, so the next Delete is for the
        // same row and removes it after Yes.
        click(s.button("Delete"));
        ia.answerMessage(ui::Button::Yes, "DELETE");
        click(s.button("Delete"));
        click(s.button("Exit"));
        EXPECT_FALSE(s.isVisible());
    });
    const auto asked = ia.callsOf("message");
    ASSERT_EQ(asked.size(), 3);
    EXPECT_EQ(asked[0].title, "Warning....");
    EXPECT_EQ(asked[0].text, "Are you sure you want to VOID this Check entry?");
    EXPECT_EQ(asked[0].icon, ui::Icon::Stop);
    EXPECT_EQ(asked[0].defaultButton, ui::Button::No);
    EXPECT_EQ(asked[1].text, "Are you sure you want to DELETE this Check entry?");

    const QList<data::Record> c = checks();
    // The table is read in stored order, unlike the grid, so PRINTED comes first and the manual
    // check last.
    ASSERT_EQ(c.size(), 3) << "SECOND deleted";
    EXPECT_EQ(c[0].text(fields::chkreg::paidto), "PRINTED");
    EXPECT_EQ(c[1].text(fields::chkreg::paidto), "VOIDED  -06/20/2011") << "FIRST ONE voided";
    EXPECT_EQ(c[1].fixed(fields::chkreg::chkamt), money("0.00"));
    // A void writes this fixed text, not the "Zero and 00/100 Dollars" with asterisks that the
    // amount's own wording would give.
    EXPECT_EQ(c[1].text(fields::chkreg::engamt), "0 and 0/100 Dollars");
    EXPECT_EQ(c[2].text(fields::chkreg::paidto), "BOB JONES");
    EXPECT_EQ(c[2].fixed(fields::chkreg::chkamt), money("100.00"));
    EXPECT_EQ(c[2].text(fields::chkreg::chkdate), "2011-06-20");
    // A manual check is saved without a number and gets one when it is printed, like a generated
    // one.
    EXPECT_EQ(c[2].integer(fields::chkreg::chknum), 0);
    // Leaving the screen must give up the tables it held, even after a cancelled edit and a
    // refused delete.
    EXPECT_TRUE(tables.held().isEmpty());
}

TEST_F(CheckScreens, AnEditOfACheckVoidedAtAnotherStationWritesNothingAndSaysSo)
{
    addCheck(0, "FIRST");
    // A second connection to the same folder plays the other station.
    data::Database other;
    ASSERT_TRUE(other.open(path()));
    inRegister([&](reports::CheckRegister& s) {
        click(s.button("Edit"));
        replaceText(s.payee(), "FIRST ONE");
        // The row changes while the edit is open. Save has to notice that it no longer matches
        // what was read, or it would put the old amount back on a voided check.
        ASSERT_TRUE(other.exec("UPDATE chkreg SET chkamt=0, paidto='VOIDED', engamt='0 and 0/100 Dollars'"));
        ia.answerMessage(ui::Button::Ok, "changed at another station");
        click(s.button("Save"));
        // The refused Save wrote nothing, and Cancel then ends the edit without a second message.
        click(s.button("Cancel"));
        click(s.button("Exit"));
    });
    const auto told = ia.callsOf("message");
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].text, data::changedElsewhereMessage());
    // The other station's values stand: neither the payee typed here nor the old amount of 5.00
    // came back.
    ASSERT_EQ(checks().size(), 1);
    EXPECT_EQ(checks()[0].text(fields::chkreg::paidto), "VOIDED");
    EXPECT_EQ(checks()[0].fixed(fields::chkreg::chkamt), money("0.00"));
}

TEST_F(CheckScreens, GenerationByClickingARodeoAndAnEvent)
{
    add("rodeo", {{"rodnum", 12}, {"rname", "SPRING FLING"}, {"rcity", "ABILENE"}, {"rdate", "2011-06-14"}});
    // The event list is filled from the sessions and the money comes from the scores, so both rows
    // need the same rodnum and event.
    add("rodsess", {{"rodnum", 12}, {"perfname", "SATURDAY"}, {"event", "BARREL RACING"}});
    add("scores", {{"rodnum", 12},
                   {"rname", "SPRING FLING"},
                   {"event", "BARREL RACING"},
                   {"rider", "SMITH, JANE"},
                   {"paytot", QVariant::fromValue(money("250.25"))}});
    inRegister([&](reports::CheckRegister& s) {
        ia.onScreen("chkreg1", [&](ui::Screen& g) {
            auto& gen = dynamic_cast<reports::CheckGeneration&>(g);
            activate(gen);
            // The variable starts at 0, meaning no rodeo. The choice is passed on through these
            // variables, so the test reads them after each click.
            EXPECT_EQ(state.integer(vars::xrodnum), 0);
            EXPECT_TRUE(gen.closable());
            EXPECT_EQ(gen.performances()->model()->rowCount(), 0) << "no rodeo chosen yet";
            // The click goes to the centre of a cell in the viewport, as a user's would, and sets
            // both the number and the name of the rodeo. The event list is filled by it.
            QTest::mouseClick(gen.rodeos()->viewport(), Qt::LeftButton, {},
                              gen.rodeos()->visualRect(gen.rodeos()->model()->index(0, 1)).center());
            EXPECT_EQ(state.integer(vars::xrodnum), 12);
            EXPECT_EQ(state.str(vars::xchoice), "SPRING FLING");
            ASSERT_EQ(gen.performances()->model()->rowCount(), 1);
            QTest::mouseClick(gen.performances()->viewport(), Qt::LeftButton, {},
                              gen.performances()->visualRect(gen.performances()->model()->index(0, 0)).center());
            EXPECT_EQ(state.str(vars::xchoice1), "BARREL RACING");
            click(gen.button("Select"));
            EXPECT_FALSE(gen.isVisible());
        });
        click(s.button("Generate Checks"));
        EXPECT_TRUE(s.button("Generate Checks")->isVisible());
        EXPECT_EQ(column(s.grid(), 1), QStringList{"JANE SMITH"});

        // Again: refused by the duplicate test; "Select" with nothing chosen writes nothing.
        ia.onScreen("chkreg1", [&](ui::Screen& g) {
            // The columns are the other way round from the first run, the rodeo's first and the
            // event's second, to show that a click on either column chooses the row.
            auto& gen = dynamic_cast<reports::CheckGeneration&>(g);
            activate(gen);
            QTest::mouseClick(gen.rodeos()->viewport(), Qt::LeftButton, {},
                              gen.rodeos()->visualRect(gen.rodeos()->model()->index(0, 0)).center());
            QTest::mouseClick(gen.performances()->viewport(), Qt::LeftButton, {},
                              gen.performances()->visualRect(gen.performances()->model()->index(0, 1)).center());
            click(gen.button("Select"));
        });
        click(s.button("Generate Checks"));
        // Select without a click: the empty "()" in the message shows that the choice of the run
        // before is cleared when the screen opens.
        ia.onScreen("chkreg1", [&](ui::Screen& g) {
            activate(g);
            click(dynamic_cast<reports::CheckGeneration&>(g).button("Select"));
        });
        click(s.button("Generate Checks"));
    });
    EXPECT_EQ(ia.timedTexts(),
              (QStringList{"Process Complete for SPRING FLING(BARREL RACING)",
                           "Checks have already been written for this event...", "Process Complete for ()"}));
    for (const auto& t : ia.callsOf("timed")) {
        EXPECT_EQ(t.seconds, 2);
        EXPECT_TRUE(t.bellFirst);
    }
    // Three runs and one check: the refused run and the empty one wrote nothing.
    EXPECT_EQ(checks().size(), 1);
}

TEST_F(CheckScreens, PrintNumbersTheUnnumberedChecksOnlyOnceThePrinterIsChosen)
{
    ASSERT_TRUE(db.exec("UPDATE chkcount SET chkcnt=140"));
    addCheck(120, "D PRINTED");
    addCheck(0, "A FIRST");
    addCheck(0, "B SECOND");
    addCheck(0, "C THIRD");
    // The comment has a \r between its lines, as generated stubs do; the print is searched for
    // that line break below.
    ASSERT_TRUE(db.exec("UPDATE chkreg SET comments=? WHERE paidto='A FIRST'",
                        {"SPRING FLING - ABILENE (06/14/2011)\rEvent: BARREL RACING     Placed: 1.0"}));
    const QString pdf = QDir(path()).filePath("checks.pdf");
    inRegister([&](reports::CheckRegister& s) {
        // Cancelled at the printer dialog: nothing numbered.
        ia.answerPrinter(false);
        ia.onScreen("chkprint", [&](ui::Screen& p) {
            activate(p);
            click(dynamic_cast<reports::CheckPrinting&>(p).button("Print"));
        });
        click(s.button("Print Checks"));
        // The numbers are given only after the printer is chosen. Given before, a cancelled dialog
        // would use up 141 to 143 with no page to show for them.
        EXPECT_EQ(column(s.grid(), 0), (QStringList{"0", "0", "0", "120"}));

        ia.answerPrinterToPdf(pdf);
        ia.onScreen("chkprint", [&](ui::Screen& p) {
            auto& pr = dynamic_cast<reports::CheckPrinting&>(p);
            activate(pr);
            EXPECT_EQ(pr.windowTitle(), "Print Checks");
            // The box shows the counter plus one, and 141 again proves that the cancelled run took
            // nothing.
            EXPECT_EQ(pr.nextNumber()->text(), "141");
            click(pr.button("Print"));
            EXPECT_FALSE(pr.isVisible());
        });
        click(s.button("Print Checks"));
        // The register has read its rows again after printing: with numbers given, the checks sort
        // behind 120.
        EXPECT_EQ(column(s.grid(), 0), (QStringList{"120", "141", "142", "143"}));
        ia.onScreen("chkprint", [&](ui::Screen& p) {
            auto& pr = dynamic_cast<reports::CheckPrinting&>(p);
            activate(pr);
            EXPECT_EQ(pr.nextNumber()->text(), "144");
            click(pr.button("Cancel"));
        });
        click(s.button("Print Checks"));
    });
    const QString text = reportstest::pdfText(pdf);
    // The text of each page ends in a form feed, so counting them counts the pages.
    EXPECT_EQ(text.count('\f'), 3) << "one check a page";
    for (const char* seen : {"A FIRST", "B SECOND", "C THIRD", "Check # 141", "Check # 143", "PLAINS HS RODEO"})
        EXPECT_TRUE(text.contains(seen)) << seen;
    EXPECT_FALSE(text.contains("D PRINTED"));
    // The stub prints line by line.
    const QStringList lines = text.split('\n');
    // The association has no city or state: no stray comma under its name.
    for (const QString& l : lines) EXPECT_FALSE(l.simplified().startsWith(",")) << l.toStdString();
    // Finds the stub by its first line. The event has to be on the line after it; if the \r were
    // printed as an ordinary character, both would share one line.
    const auto stub =
        std::find_if(lines.begin(), lines.end(), [](const QString& l) { return l.contains("ABILENE (06"); });
    ASSERT_NE(stub, lines.end());
    EXPECT_FALSE(stub->contains("Event:"));
    EXPECT_TRUE((stub + 1)->contains("Event: BARREL RACING"));
    EXPECT_EQ(reports::lastCheckNumber(db), 143);
}

TEST_F(CheckScreens, ChecksPrintOnThePrinterChosenEarlierInTheSession)
{
    addCheck(0, "A FIRST");
    const QString pdf = QDir(path()).filePath("session.pdf");
    // The output is set on the session's shared printer before any screen opens. The dialog
    // changes nothing, so the PDF appears only if printing uses that same printer and not a new
    // one.
    printers.printer().setOutputFormat(QPrinter::PdfFormat);
    printers.printer().setOutputFileName(pdf);
    ia.answerPrinter(true);  // the dialog left as it was
    inRegister([&](reports::CheckRegister& s) {
        ia.onScreen("chkprint", [&](ui::Screen& p) {
            activate(p);
            click(dynamic_cast<reports::CheckPrinting&>(p).button("Print"));
        });
        click(s.button("Print Checks"));
    });
    EXPECT_TRUE(reportstest::pdfText(pdf).contains("A FIRST"));
}

TEST_F(CheckScreens, ATypedNextNumberSetsTheCounterAtOnceAndAsksWhenItIsTaken)
{
    ASSERT_TRUE(db.exec("UPDATE chkcount SET chkcnt=143"));
    addCheck(120, "OLD");
    // The box is the screen's one field: the cursor leaves it for a button.
    auto typeAndClickAway = [](QLineEdit* box, const char* text) {
        replaceText(box, text);
        box->clearFocus();
        settle();
    };
    runAs<reports::CheckPrinting>("chkprint", [&](reports::CheckPrinting& p) {
        // The number is stored when the cursor leaves the box, and a click on Cancel makes it
        // leave. No question is asked, because the register holds no number from 501 up.
        replaceText(p.nextNumber(), "501");
        click(p.button("Cancel"));
    });
    EXPECT_EQ(reports::lastCheckNumber(db), 500) << "kept though Cancel followed";

    ASSERT_TRUE(db.exec("UPDATE chkcount SET chkcnt=143"));
    runAs<reports::CheckPrinting>("chkprint", [&](reports::CheckPrinting& p) {
        // 120 is taken, so the screen asks. After No the counter stays at 143 and the box goes
        // back to 144.
        ia.answerMessage(ui::Button::No, "120");
        typeAndClickAway(p.nextNumber(), "120");
        EXPECT_EQ(reports::lastCheckNumber(db), 143);
        EXPECT_EQ(p.nextNumber()->text(), "144");
        // 100 itself is free, but counting up from it would run into 120, so the question names
        // 120. Yes stores 99, the last number before 100.
        ia.answerMessage(ui::Button::Yes, "120");
        typeAndClickAway(p.nextNumber(), "100");
        EXPECT_EQ(reports::lastCheckNumber(db), 99);
    });
    const auto asked = ia.callsOf("message");
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0].defaultButton, ui::Button::No);
    EXPECT_EQ(asked[0].buttons, ui::Button::Yes | ui::Button::No);
}

TEST_F(CheckScreens, TabOrEnterInTheNumberBoxStoresTheNumber)
{
    // Neither key moves the cursor elsewhere, as there is no other Tab stop, so the number must be
    // stored although the box still has the focus. The counter is set back to 143 for each key.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return}) {
        ASSERT_TRUE(db.exec("UPDATE chkcount SET chkcnt=143"));
        runAs<reports::CheckPrinting>("chkprint", [&](reports::CheckPrinting& p) {
            replaceText(p.nextNumber(), "201");
            QTest::keyClick(p.nextNumber(), key);
            settle();
            EXPECT_TRUE(p.nextNumber()->hasFocus()) << "the box is the one Tab stop";
            EXPECT_EQ(p.nextNumber()->text(), "201");
            p.close();  // the title bar's close button
        });
        EXPECT_EQ(reports::lastCheckNumber(db), 200) << key;
    }
}

TEST_F(CheckScreens, RegisterReportsByNumberOrDateOnScreenPrinterAndWorkbook)
{
    addCheck(501, "FIVE OH ONE", "1.00", "2011-06-01");
    addCheck(502, "FIVE OH TWO", "2.00", "2011-06-02");
    addCheck(505, "FIVE OH FIVE", "5.00", "2011-06-05");
    addCheck(0, "NEW ONE", "7.00", "2011-06-07");
    addCheck(0, "NEW TWO", "8.00", "2011-06-08");
    const QString xls = QDir(path()).filePath("range.xls");
    // Gives the text of one preview. The type is tested with EXPECT because ASSERT needs a
    // function without a return value; a preview of another type gives an empty text and not a
    // crash.
    auto previewLines = [&](int i) {
        auto* doc = dynamic_cast<const reports::PageDocument*>(ia.previews().at(i).get());
        EXPECT_NE(doc, nullptr);
        return doc ? doc->model().lines().join('\n') : QString();
    };
    inRegister([&](reports::CheckRegister& s) {
        // Row 3 is check 502, after the two unnumbered ones and 501. The grid is expected on row 0
        // after the reports, so it has to start elsewhere for that to mean something.
        s.grid()->goToRow(3);
        ia.onScreen("chkrpt1", [&](ui::Screen& sc) {
            auto& r = dynamic_cast<reports::CheckRegisterReports&>(sc);
            activate(r);
            EXPECT_FALSE(r.closable());
            // -1 means no kind is chosen, and the number boxes are hidden until one is.
            EXPECT_EQ(r.kind()->choice(), -1);
            EXPECT_FALSE(r.firstNumber()->isVisible());
            click(r.button("Printer"));
            click(r.button("Screen"));  // no kind: nothing
            EXPECT_TRUE(ia.previews().isEmpty());
            ia.answerOpenFile({ui::FileAnswer::Chosen, xls});
            // Unlike Printer and Screen, Spreadsheet still writes a file without a kind, with the
            // header row and no checks.
            click(r.button("Spreadsheet"));
            EXPECT_EQ(reportstest::readWorkbook(xls)["sheets"].toArray()[0].toObject()["rows"].toArray().size(), 1)
                << "the header alone";

            // Choosing a kind shows its boxes and puts the cursor in the first. Option 0 is by
            // number and option 1 by date.
            click(r.kind()->option(0));
            EXPECT_TRUE(r.firstNumber()->hasFocus());
            typeAndLeave(r.firstNumber(), "502");
            typeAndLeave(r.lastNumber(), "505");
            click(r.button("Screen"));

            click(r.kind()->option(1));
            EXPECT_FALSE(r.firstNumber()->isVisible());
            EXPECT_TRUE(r.startDate()->hasFocus());
            // The dates are typed as digits only, month, day and year, so 06022011 is June 2.
            typeAndLeave(r.startDate(), "06022011");
            typeAndLeave(r.endDate(), "06072011");
            click(r.button("Screen"));
            // The same file is written a second time, so the workbook read below must hold the
            // date range and nothing of the header-only one.
            ia.answerOpenFile({ui::FileAnswer::Chosen, xls});
            click(r.button("Spreadsheet"));
            click(r.button("Exit"));
            EXPECT_FALSE(r.isVisible());
        });
        click(s.button("Print Report"));
        EXPECT_TRUE(s.isVisible());
        EXPECT_EQ(s.grid()->currentRow(), 0);
    });
    ASSERT_EQ(ia.previews().size(), 2);
    const QString numbers = previewLines(0);
    EXPECT_TRUE(numbers.contains("FIVE OH TWO"));
    EXPECT_TRUE(numbers.contains("FIVE OH FIVE"));
    EXPECT_FALSE(numbers.contains("FIVE OH ONE"));
    EXPECT_FALSE(numbers.contains("NEW ONE"));
    // 502 and 505 add up to 2.00 + 5.00; a check outside the range would change the total.
    EXPECT_TRUE(numbers.contains("Total 7.00"));
    const QString dates = previewLines(1);
    EXPECT_TRUE(dates.indexOf("FIVE OH TWO") < dates.indexOf("FIVE OH FIVE"));
    EXPECT_TRUE(dates.indexOf("FIVE OH FIVE") < dates.indexOf("NEW ONE"));
    EXPECT_FALSE(dates.contains("NEW TWO"));

    const QJsonArray rows = reportstest::readWorkbook(xls)["sheets"].toArray()[0].toObject()["rows"].toArray();
    // The header and three checks: June 2, 5 and 7. The end date is included and June 8 is not.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].toArray()[0].toObject()["v"].toString(), "chknum");
    QStringList payees;
    // Starts at 1 to pass over the header row, whose cells hold field names.
    for (int i = 1; i < rows.size(); ++i) payees << rows[i].toArray()[3].toObject()["v"].toString();
    EXPECT_EQ(payees, (QStringList{"FIVE OH TWO", "FIVE OH FIVE", "NEW ONE"}));
    EXPECT_EQ(ia.timedTexts().last(), " File \"" + xls + "\" has been generated!");
}

TEST_F(CheckScreens, RegisterWorkbookShowsTextAmountsAndCommentLinesAsTheRegisterReads)
{
    // The payee has a curly apostrophe, an accent and a comma, and the comment has a line break:
    // the text most easily spoiled on the way into a workbook.
    add("chkreg", {{"chknum", 601},
                   {"paidto", QString::fromUtf8("O’BRIEN, RENÉE")},
                   {"chkamt", QVariant::fromValue(money("32.50"))},
                   {"chkdate", "2011-06-01"},
                   {"engamt", "THIRTY TWO AND 50/100 DOLLARS"},
                   {"comments", "ENTRY FEE\rREFUNDED"},
                   {"placenum", QVariant::fromValue(data::Fixed(20, 1))}});
    const QString xls = QDir(path()).filePath("register.xls");
    inRegister([&](reports::CheckRegister& s) {
        ia.onScreen("chkrpt1", [&](ui::Screen& sc) {
            auto& r = dynamic_cast<reports::CheckRegisterReports&>(sc);
            activate(r);
            click(r.kind()->option(0));
            typeAndLeave(r.firstNumber(), "601");
            typeAndLeave(r.lastNumber(), "601");
            ia.answerOpenFile({ui::FileAnswer::Chosen, xls});
            click(r.button("Spreadsheet"));
            click(r.button("Exit"));
        });
        click(s.button("Print Report"));
    });
    const QJsonObject book = reportstest::readWorkbookFormats(xls);
    ASSERT_FALSE(book.contains("error")) << book["error"].toString().toStdString();
    EXPECT_EQ(book["warnings"].toString(), "");
    const QJsonArray rows = book["rows"].toArray();
    ASSERT_EQ(rows.size(), 2);
    const QJsonArray check = rows[1].toArray();
    EXPECT_EQ(check[3].toObject()["v"].toString(), QString::fromUtf8("O’BRIEN, RENÉE"));
    // The stored \r becomes \n in the cell, as that is the line break inside a spreadsheet cell.
    EXPECT_EQ(check[5].toObject()["v"].toString(), "ENTRY FEE\nREFUNDED");
    // Numbers go out as numbers with a format, not as text: none, two and one decimals for the
    // check number, the amount and the place.
    EXPECT_EQ(check[0].toObject()["fmt"].toString(), "0");
    EXPECT_EQ(check[2].toObject()["fmt"].toString(), "0.00");
    EXPECT_EQ(check[7].toObject()["fmt"].toString(), "0.0");
    const QJsonArray widths = book["widths"].toArray();
    // Widths are stored in 1/256 of a character, hence the division. Long text stops at 50
    // characters so that one column does not fill the screen.
    EXPECT_GE(widths[3].toDouble() / 256, 40) << "the payee as wide as its field";
    EXPECT_EQ(widths[4].toDouble() / 256, 50) << "the check face text at the cap";
    EXPECT_EQ(checks().first().text(fields::chkreg::comments), "ENTRY FEE\rREFUNDED")
        << "the stored comment keeps its line break";

    QTemporaryDir dir;
    QString warnings;
    const QString csv = reportstest::convertedCsv(xls, dir.filePath("register.csv"), &warnings);
    EXPECT_EQ(warnings, "");
    // The workbook is converted to CSV to read it as another program would show it: the date as
    // month/day/year, the amount with both decimals, and the payee in quotes because of its comma.
    EXPECT_TRUE(csv.contains(QString::fromUtf8("601,06/01/2011,32.50,\"O’BRIEN, RENÉE\""))) << csv.toStdString();
}

}  // namespace
