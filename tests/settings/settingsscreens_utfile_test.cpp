/*
 * Drives the "utfile" settings screen, and the "fpoints" screen it opens, by focus, key and click,
 * and checks the results in three places: the sysinfo record, the copies in state, and the tables
 * still held. A field reaches the record when it is left, while the copies follow only on Exit
 * (saved), so many tests look at both. The steps on a screen sit in a callback, and what must
 * outlast the screen is checked after run() returns.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QPlainTextEdit>

#include "data/appvars.h"
#include "data/names.h"
#include "data/options.h"
#include "settings/screens/settingseditor.h"
#include "settingsscreens_fixture.h"

using namespace settingsscreens;

namespace {

class SettingsEditorScreen : public ScreenTest {
protected:
    SettingsEditorScreen()
    {
        // The starting values that later expectations count from: season 2010, region 3, and bonus
        // points of 5.00, held as 500 with two decimals.
        setSetting("curryear", 2010);
        setSetting("regnum", 3);
        setSetting("fbpts", QVariant::fromValue(data::Fixed(500, 2)));
        // Must come after the settings above, since the copies are taken from the record as it
        // stands now. Loaded earlier, xcurryear, xregion and xbpts would not start at 2010, 3 and
        // 5.00.
        state.loadSettingsCopies(sysinfo());
    }
};

TEST_F(SettingsEditorScreen, FieldsAreStoredThroughTheirMasksWhenLeft)
{
    struct Case {
        const char* field;
        const char* typed;
        const char* stored;
    };
    // Covers both kinds of change and none at all: dashes put into a phone number, letters raised
    // to capitals, and text that must come through as typed.
    const Case cases[] = {
        {"rphone", "5551234567", "555-123-4567"},
        {"off3cell", "5559876543", "555-987-6543"},
        {"rstate", "tx", "TX"},
        {"ropest", "ok", "OK"},
        {"regname", "Plains High School Rodeo", "Plains High School Rodeo"},
        {"rzip", "73301-1234X", "73301-1234"},  // ten characters at most
        {"ftphost", "ftp.example.org", "ftp.example.org"},
    };
    run("utfile", [&](ui::Screen& s) {
        EXPECT_EQ(s.windowTitle(), "Association Information");
        EXPECT_EQ(state.str(vars::xcid), "notfound");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.field);
            typeAndLeave(child(s, c.field), c.typed);
            // In the record as soon as the field is left.
            EXPECT_EQ(sysinfo().text(c.field), c.stored);
        }
        // The memo is a QPlainTextEdit, so it gets its focus, keys and leave one by one here
        // instead of a row in the table above.
        auto* memo = child<QPlainTextEdit>(s, "off2email");
        memo->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(memo, "second@example.org");
        leave(memo);
        EXPECT_EQ(sysinfo().text(fields::sysinfo::off2email), "second@example.org");

        // A check box writes when clicked, without leaving it.
        EXPECT_FALSE(sysinfo().logical(fields::sysinfo::confmail));
        click(child(s, "confmail"));
        EXPECT_TRUE(sysinfo().logical(fields::sysinfo::confmail));
        click(child(s, "Exit (saved)"));
    });
    EXPECT_TRUE(ia.allUsed());
}

TEST_F(SettingsEditorScreen, OnlyAChangedFieldIsWritten)
{
    setSetting("regname", "Old Name");
    setSetting("curryear", 2060);  // outside what the spinner offers
    run("utfile", [&](ui::Screen& s) {
        // Another station renames the association while this screen shows the old name.
        setSetting("regname", "Renamed Elsewhere");
        // The field still shows "Old Name". A leave that always wrote would put that back over the
        // other station's new name.
        auto* name = child<QLineEdit>(s, "regname");
        name->setFocus(Qt::TabFocusReason);
        leave(name);
        EXPECT_EQ(sysinfo().text(fields::sysinfo::regname), "Renamed Elsewhere");

        auto* season = child<QAbstractSpinBox>(s, "curryear");
        EXPECT_EQ(season->text(), "2060");
        season->setFocus(Qt::TabFocusReason);
        // The spinner must neither write nor clamp a value it merely displays: 2060 may not turn
        // into 2050 because the focus passed through.
        leave(season);
        EXPECT_EQ(sysinfo().integer(fields::sysinfo::curryear), 2060) << "an untouched season stays as stored";

        // A typed season outside 2008 to 2050 is refused.
        typeAndLeave(season, "2051");
        // A refused entry leaves the earlier 2060 in the record and shows up as one timed text.
        // The next entry, 2050, is the upper limit itself and is accepted.
        EXPECT_EQ(sysinfo().integer(fields::sysinfo::curryear), 2060);
        EXPECT_EQ(ia.timedTexts().size(), 1);
        typeAndLeave(season, "2050");
        EXPECT_EQ(sysinfo().integer(fields::sysinfo::curryear), 2050);
    });
}

TEST_F(SettingsEditorScreen, ExitSavedRefreshesTheCopiesButRegionAndClosesAllTables)
{
    // Held before the screen opens, so the empty list at the end proves that Exit (saved) closes
    // other holders' tables too, not just the one the screen uses.
    ASSERT_TRUE(tables.useShared(tbl::rider));  // a table of the screen below
    run("utfile", [&](ui::Screen& s) {
        typeAndLeave(child(s, "curryear"), "2011");
        typeAndLeave(child(s, "regnum"), "7");
        typeAndLeave(child(s, "ropest"), "nm");
        EXPECT_EQ(state.integer(vars::xcurryear), 2010) << "copies change only on Exit (saved)";
        click(child(s, "Exit (saved)"));
        EXPECT_FALSE(s.isVisible());
    });
    EXPECT_EQ(sysinfo().integer(fields::sysinfo::curryear), 2011);
    EXPECT_EQ(state.integer(vars::xcurryear), 2011);
    // The last year is the season less one, so 2011 gives 2010 here.
    EXPECT_EQ(state.integer(vars::xlastyear), 2010);
    EXPECT_EQ(state.str(vars::xropest), "NM");
    EXPECT_EQ(sysinfo().integer(fields::sysinfo::regnum), 7);
    EXPECT_EQ(state.str(vars::xregion), "3") << "xregion keeps the number read at start-up";
    EXPECT_TRUE(tables.held().isEmpty()) << tables.held().join(",").toStdString();
}

TEST_F(SettingsEditorScreen, TitleBarCloseKeepsTheValuesButNotTheCopies)
{
    run("utfile", [&](ui::Screen& s) {
        typeAndLeave(child(s, "curryear"), "2011");
        // Leaving the field has already written 2011, so closing has nothing left to save. What it
        // skips is the refresh of the copies, which stay at 2010 and 2009.
        s.close();  // the title bar's close button
    });
    EXPECT_EQ(sysinfo().integer(fields::sysinfo::curryear), 2011);
    EXPECT_EQ(state.integer(vars::xcurryear), 2010);
    EXPECT_EQ(state.integer(vars::xlastyear), 2009);
    EXPECT_FALSE(tables.holdsShared(tbl::sysinfo)) << "the screen gives back its own table";
}

TEST_F(SettingsEditorScreen, FinalsPointsTotalIsRewrittenAtEveryLeave)
{
    struct Step {
        const char* field;
        const char* typed;
        const char* total;
    };
    // Each total builds on the one before: 5 + 100 = 105, then 130, 155, 175 and 205. The last
    // step replaces the stored bonus instead of adding to it: 205 - 5 + 10 = 210.
    const Step steps[] = {
        // The bonus points of 5.00 already stored count until they are changed.
        {"fspts", "100", "105.00"}, {"f1go", "25", "130.00"}, {"f2go", "25", "155.00"},
        {"fsgo", "20", "175.00"},   {"fago", "30", "205.00"}, {"fbpts", "10", "210.00"},
    };
    // Proves that the 5.00 the first total depends on is really there before any step runs.
    ASSERT_EQ(state.value(vars::xbpts).value<data::Fixed>(), data::Fixed(500, 2));
    // Handed over before the editor runs, because the points screen opens in the middle of the
    // editor's own callback, at the click on "Finals Points".
    ia.onScreen("fpoints", [&](ui::Screen& s) {
        // Qt gives keyboard focus only within the active window, so without this wait the leaves
        // that trigger the writes might not happen.
        s.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
        EXPECT_EQ(s.windowTitle(), "Finals Points");
        auto* total = child<QLineEdit>(s, "ftpts");
        EXPECT_TRUE(total->isReadOnly());
        for (const Step& st : steps) {
            SCOPED_TRACE(st.field);
            typeAndLeave(child(s, st.field), st.typed);
            EXPECT_EQ(total->text(), st.total);
            // The total must be stored at each step and not just displayed, hence the second check
            // against the record.
            EXPECT_EQ(sysinfo().fixed(fields::sysinfo::ftpts), data::Fixed::parse(st.total, 2));
        }
        EXPECT_EQ(state.str(vars::xcid), "notfound") << "F1 shows the settings editor's topic";
        click(child(s, "Exit"));
    });
    run("utfile", [&](ui::Screen& s) {
        click(child(s, "Finals Points"));
        EXPECT_TRUE(s.isVisible()) << "the settings editor goes on";
        EXPECT_TRUE(tables.holdsShared(tbl::sysinfo));
        click(child(s, "Exit (saved)"));
    });
    const data::Record r = sysinfo();
    EXPECT_EQ(r.fixed(fields::sysinfo::fspts), data::Fixed(10000, 2));
    EXPECT_EQ(r.fixed(fields::sysinfo::fbpts), data::Fixed(1000, 2));
    EXPECT_EQ(r.fixed(fields::sysinfo::ftpts), data::Fixed(21000, 2));
    // The bonus changed on the inner screen, yet its copy is renewed by the editor's Exit (saved):
    // 1000 with two decimals is 10.00.
    EXPECT_EQ(state.value(vars::xbpts).value<data::Fixed>(), data::Fixed(1000, 2));
}

TEST_F(SettingsEditorScreen, PasswordIsMaskedStoredProtectedAndWrittenOnlyWhenRetyped)
{
    run("utfile", [&](ui::Screen& s) {
        auto* pass = child<QLineEdit>(s, "ftppass");
        EXPECT_EQ(pass->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(pass->text().isEmpty());
        // The quote and the percent sign would show up a value pasted raw into a statement or a
        // format string, as it would then not read back unchanged.
        typeAndLeave(pass, "s3cr'et%");
        EXPECT_NE(pass->text(), "s3cr'et%") << "once written the field shows the stand-in";
        click(child(s, "Exit (saved)"));
    });
    const QString stored = sysinfo().text(fields::sysinfo::ftppass);
    EXPECT_FALSE(stored.isEmpty());
    // The stored text must differ from what was typed, while readFtpPassword() must still give the
    // typed text back.
    EXPECT_FALSE(stored.contains("s3cr'et%"));
    EXPECT_EQ(data::Settings(db).readFtpPassword(), "s3cr'et%");

    run("utfile", [&](ui::Screen& s) {
        auto* pass = child<QLineEdit>(s, "ftppass");
        EXPECT_EQ(pass->echoMode(), QLineEdit::Password);
        EXPECT_FALSE(pass->text().contains("s3cr'et%")) << "the screen never holds the stored password";
        EXPECT_FALSE(pass->text().isEmpty()) << "a stored password shows as masked characters";
        pass->setFocus(Qt::TabFocusReason);
        leave(pass);
        click(child(s, "Exit (saved)"));
    });
    EXPECT_EQ(sysinfo().text(fields::sysinfo::ftppass), stored) << "not retyped, not written";

    // Enter writes the password; typing on at once starts a new one from
    // scratch, never onto the masked stand-in.
    run("utfile", [&](ui::Screen& s) {
        auto* pass = child<QLineEdit>(s, "ftppass");
        focusOn(pass);
        QTest::keyClicks(pass, "first");
        QTest::keyClick(pass, Qt::Key_Return);
        EXPECT_EQ(data::Settings(db).readFtpPassword(), "first");
        QTest::keyClicks(pass, "second");
        leave(pass);
        EXPECT_EQ(data::Settings(db).readFtpPassword(), "second");
        click(child(s, "Exit (saved)"));
    });
}

TEST_F(SettingsEditorScreen, PasswordTheKeyNoLongerOpensIsAskedForAgainAndSealedUnderANewKey)
{
    ASSERT_TRUE(data::Settings(db).writeFtpPassword("old-pass"));
    const QString key = data::Secrets(db.folder()).keyPath();
    // A null array means no key file at all, and "short" makes a file of five bytes. The second
    // round starts from the key and password that the first one left behind.
    for (const QByteArray& damage : {QByteArray(), QByteArray("short")}) {
        SCOPED_TRACE(damage.isNull() ? "key missing" : "key of the wrong size");
        QFile::remove(key);
        if (!damage.isNull()) {
            // The file object ends with this block, which closes and flushes it, so the damaged
            // key is on disk before ftpPasswordLost() looks.
            QFile f(key);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(damage);
        }
        ASSERT_TRUE(data::Settings(db).ftpPasswordLost());
        // Queued ahead of run() so that the message finds its answer. The allUsed() check
        // afterwards proves that it did come up.
        ia.answerMessage(ui::Button::Ok, settings::SettingsEditor::lostPasswordMessage());
        run("utfile", [&](ui::Screen& s) {
            auto* pass = child<QLineEdit>(s, "ftppass");
            EXPECT_TRUE(pass->text().isEmpty()) << "nothing shown as stored";
            typeAndLeave(pass, "new-pass");
            click(child(s, "Exit (saved)"));
        });
        EXPECT_TRUE(ia.allUsed());
        EXPECT_FALSE(data::Settings(db).ftpPasswordLost());
        EXPECT_EQ(data::Settings(db).readFtpPassword(), "new-pass");
        // A full-sized key has taken the place of the missing or five-byte one.
        EXPECT_EQ(QFileInfo(key).size(), 32);
    }
}

TEST_F(SettingsEditorScreen, EachPeersEncryptionChoiceIsShownAndStoredWhenPicked)
{
    // Only the mail choice gets a row, which leaves the ftp box to show its default.
    ASSERT_TRUE(data::setEncryptionOption(db, data::kSmtpEncryption, data::Encryption::Off));
    auto pick = [](QComboBox* box, const QString& caption) {
        const int at = box->findText(caption);
        ASSERT_GE(at, 0) << caption.toStdString();
        box->setCurrentIndex(at);
        // QComboBox emits activated() for a user's choice but not for setCurrentIndex(), so the
        // signal is sent by hand to act as a real pick.
        emit box->activated(at);
    };
    run("utfile", [&](ui::Screen& s) {
        auto* ftp = child<QComboBox>(s, "ftp_encryption");
        auto* mail = child<QComboBox>(s, "smtp_encryption");
        EXPECT_EQ(ftp->currentText(), "When offered") << "no row: when offered";
        EXPECT_EQ(mail->currentText(), "Off");
        pick(ftp, "Off");
        EXPECT_EQ(data::Options(db).value(data::kFtpEncryption), "off");
        pick(mail, "Required");
        EXPECT_EQ(data::Options(db).value(data::kSmtpEncryption), "required");
        click(child(s, "Exit (saved)"));
    });
    run("utfile", [&](ui::Screen& s) {
        EXPECT_EQ(child<QComboBox>(s, "ftp_encryption")->currentText(), "Off");
        EXPECT_EQ(child<QComboBox>(s, "smtp_encryption")->currentText(), "Required");
        click(child(s, "Exit (saved)"));
    });
    // One row for each peer: picking "Required" changed the existing mail row instead of adding
    // another, and the ftp pick added the second.
    EXPECT_EQ(count("rdoption"), 2);
    EXPECT_EQ(count("sysinfo"), 1);
}

}  // namespace
