/*
 * Runs the backup and restore screens on a temporary data folder with a scripted user. Answers to
 * messages and file dialogs are queued before the click that needs them, and the recorded calls
 * are compared with the texts the user would see. The tests then read the written archives, copies
 * and tables to check the effect. Data to be restored or imported is made in a second folder, so
 * that it can be told from the station's own.
 */
#include <QFileInfo>
#include <QRadioButton>
#include <QTableView>

#include "data/appvars.h"
#include "data/names.h"
#include "data/owntable.h"
#include "exchange/archive.h"
#include "exchange/filecopy.h"
#include "exchange/rodeoscores.h"
#include "exchange/screens/copyfilescreen.h"
#include "exchange/screens/pickrodeoscreen.h"
#include "exchange/screens/register.h"
#include "exchange/screens/restfilescreen.h"
#include "exchange_fixture.h"
#include "support/screenfixture.h"
#include "ui/optiongroup.h"
#include "ui/picbuttons.h"

using namespace testsupport;
using Call = ScriptedInteraction::Call;

namespace {

// Folder has to stay the first base, because Station is constructed from its db.
struct Desk : extest::Folder, Station {
    Desk() : Station(db)
    {
        exchange::registerScreens(registry);
        // A fixed time makes the archive names predictable: 9 November 2012 gives 110912, that is
        // month, day and two-digit year.
        clock.setNow(QDateTime(QDate(2012, 11, 9), QTime(14, 5, 9)));
    }
    void addRodeo(qint64 n, const QString& name)
    {
        add("rodeo", {{"rodnum", n}, {"rname", name}, {"rcity", "CODY"}, {"rdate", "2012-06-12"}});
    }
    // The calls of kinds that the user sees, as "kind:text" (bells marked "!").
    QStringList seen() const
    {
        QStringList r;
        for (const Call& c : ia.calls()) {
            if (c.kind == "screen") continue;
            // A message carries its title before the text and a timed note its seconds after it,
            // so an entry can read "!timed:Copy Complete...|2s".
            QString t = c.kind + ":" + (c.kind == "message" ? c.title + "|" + c.text : c.text);
            if (c.kind == "timed") t += QStringLiteral("|%1s").arg(c.seconds);
            if (c.bellFirst) t.prepend("!");
            r << t;
        }
        return r;
    }
};

template <class S>
S& as(ui::Screen& s)
{
    auto* p = dynamic_cast<S*>(&s);
    EXPECT_NE(p, nullptr);
    return *p;
}

// Clicks the option instead of setting the choice, so the screen reacts as it does for a user. On
// the copy screen this is what opens the rodeo picker for option 0.
void choose(ui::OptionGroup* g, int i)
{
    click(g->option(i));
}

// Title and text in the form seen() gives, without the leading kind. The file name follows from
// the clock set in Desk.
const QString kRodeoBox =
    "INFORMATION....|THE FILE DT110912.ZIP HAS BEEN GENERATED IN THE \"ZIPS\" FOLDER!\nTHIS IS THE FILE YOU NEED TO "
    "ATTACH TO\nAN EMAIL AND SEND TO THE RODEO SECRETARY!";

}  // namespace

TEST(ExScreensBackup, FullAndMasterBackupsTellWhereTheArchiveIs)
{
    Desk d;
    d.addScores(4, 3, 1);
    // A choice left over from elsewhere; the screen has to bring it back to 0 when it opens.
    d.state.set(vars::xchoice, 5);
    d.run("copyfile", [&](ui::Screen& s) {
        auto& screen = as<exchange::CopyFileScreen>(s);
        EXPECT_EQ(s.windowTitle(), "Copy Files for Backup");
        EXPECT_FALSE(s.windowLook().closeButton);
        EXPECT_EQ(d.state.str(vars::xcid), "backup");
        EXPECT_EQ(d.state.integer(vars::xchoice), 0);
        // -1 means that no option is chosen, which is why the first click on Zip Data below has no
        // effect.
        EXPECT_EQ(screen.options()->choice(), -1);
        EXPECT_TRUE(screen.options()->option(1)->toolTip().startsWith(
            "Use this backup if you want to send the master data to a Rodeo Secretary.  PREVIOUS"));

        // No option: nothing happens.
        click(screen.button("Zip Data"));
        EXPECT_TRUE(d.seen().isEmpty());

        choose(screen.options(), 2);
        d.ia.answerMessage(ui::Button::Ok, "RODEO SECRETARY");
        click(screen.button("Zip Data"));
        EXPECT_EQ(d.seen(), (QStringList{"!timed:Compression Complete...|2s", "message:" + kRodeoBox}));
        EXPECT_EQ(d.ia.callsOf("message").first().icon, ui::Icon::Information);

        choose(screen.options(), 1);
        // Without this the calls of the first backup would still be in front, and index 1 below
        // would find the first message again.
        d.ia.clearCalls();
        d.ia.answerMessage(ui::Button::Ok, "NS110912.ZIP");
        click(screen.button("Zip Data"));
        // The wording is the same for both archives; just the file name changes.
        EXPECT_EQ(d.seen().value(1), QString(kRodeoBox).replace("DT110912", "NS110912").prepend("message:"));
        click(screen.button("Exit"));
    });
    // The tables object gives the number of rows by table name. The DT archive has the three
    // scores, while the NS archive has no scores table at all, not an empty one.
    EXPECT_EQ(extest::readArchive(d.zips("DT110912.ZIP")).value("tables").toObject().value("scores").toInt(), 3);
    EXPECT_FALSE(extest::readArchive(d.zips("NS110912.ZIP")).value("tables").toObject().contains("scores"));
    EXPECT_TRUE(d.tables.held().isEmpty());
}

TEST(ExScreensBackup, TheSingleRodeoOptionPicksARodeoAndWritesItsFile)
{
    Desk d;
    // Rodeo 9 is added before rodeo 4, so the picker's number order cannot come from the order of
    // insertion. The differing score counts, 2 and 1, tell at the end which rodeo was written.
    d.addRodeo(9, "FALL");
    d.addRodeo(4, "SPRING");
    d.addScores(9, 2, 1);
    d.addScores(4, 1, 10);
    // An old number that must be cleared as the picker opens, before a row is selected.
    d.state.set(vars::xrodnum, 77);
    int picked = 0;
    d.ia.allowScreen("pickrodeo", [&](ui::Screen& s) {
        auto& picker = as<exchange::PickRodeoScreen>(s);
        EXPECT_EQ(s.windowTitle(), "Rodeo Selection");
        EXPECT_FALSE(s.windowLook().closeButton);
        EXPECT_EQ(d.state.integer(vars::xrodnum), 0);
        EXPECT_EQ(d.state.str(vars::xcid), "backup");  // the picker keeps no topic of its own
        QTableView* grid = picker.grid();
        ASSERT_EQ(grid->model()->rowCount(), 2);
        // In rodeo-number order, the lowest highlighted.
        EXPECT_EQ(grid->model()->index(0, 0).data().toString().trimmed(), "4");
        EXPECT_EQ(grid->model()->index(1, 1).data().toString().trimmed(), "FALL");
        EXPECT_EQ(grid->model()->index(0, 3).data().toString(), "06/12/2012");
        EXPECT_EQ(picker.selectButton()->buttCaption(), "          Select");
        // The handler serves both openings. The first time it takes the highlighted row as it
        // stands, rodeo 4; the second time it moves to row 1, rodeo 9.
        if (picked++ == 1) grid->selectRow(1);
        click(picker.selectButton());
    });
    d.run("copyfile", [&](ui::Screen& s) {
        auto& screen = as<exchange::CopyFileScreen>(s);
        choose(screen.options(), 0);
        // The picker has already run and closed inside the click, so the number is there at once.
        // Zip Data uses it for the file name, RODEO4.ROD.
        EXPECT_EQ(d.state.integer(vars::xrodnum), 4);
        d.ia.answerMessage(ui::Button::Ok, "STATE SECRETARY");
        click(screen.button("Zip Data"));
        EXPECT_EQ(d.seen().mid(0, 2),
                  (QStringList{"!timed:Selection Complete...|2s",
                               "message:INFORMATION....|THE FILE RODEO4.ROD HAS BEEN GENERATED IN THE \"ZIPS\" "
                               "FOLDER!\nTHIS IS THE FILE YOU NEED TO ATTACH TO\nAN EMAIL AND SEND TO THE STATE "
                               "SECRETARY!"}));
        // Choosing the option again opens the picker again.
        choose(screen.options(), 0);
        EXPECT_EQ(d.state.integer(vars::xrodnum), 9);
    });
    EXPECT_EQ(d.ia.screensRun().count("pickrodeo"), 2);
    const auto back =
        data::readOwnTable(d.zips("RODEO4.ROD"), data::OwnTableLayout::of(tbl::scores), data::kRodeoScoresKind);
    ASSERT_TRUE(back.ok());
    // One row is rodeo 4's single score; the two scores of rodeo 9 are not in the file.
    EXPECT_EQ(back.rows.size(), 1);
}

TEST(ExScreensBackup, AnEmptyPickerGivesRodeoZero)
{
    Desk d;
    d.state.set(vars::xrodnum, 3);
    // The grid has no rows here, and Select still closes the picker. The old number 3 gives way to
    // 0, and the backup writes a file under that number.
    d.ia.onScreen("pickrodeo", [&](ui::Screen& s) { click(as<exchange::PickRodeoScreen>(s).selectButton()); });
    d.run("copyfile", [&](ui::Screen& s) {
        auto& screen = as<exchange::CopyFileScreen>(s);
        choose(screen.options(), 0);
        EXPECT_EQ(d.state.integer(vars::xrodnum), 0);
        d.ia.answerMessage(ui::Button::Ok, "RODEO0.ROD");
        click(screen.button("Zip Data"));
    });
    EXPECT_TRUE(QFileInfo::exists(d.zips("RODEO0.ROD")));
}

TEST(ExScreensBackup, FloppyAndHardDriveCopies)
{
    Desk d;
    QTemporaryDir floppy, elsewhere;
    // The floppy folder is a setting outside the desk, so it outlives this test and is set to a
    // fixed path again at the end.
    exchange::setFloppyFolder(floppy.path());
    auto file = [&](const char* name, qint64 size) {
        // The file is flushed and closed when f goes out of scope, so the size on disk is final
        // before the screen looks at it.
        QFile f(d.zips(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(size, 'z'));
        return f.fileName();
    };
    // The limit is inclusive: a file of exactly kFloppyBytes is copied, one byte more is turned
    // down.
    const QString big = file("BIG.ZIP", exchange::kFloppyBytes + 1), fits = file("FITS.ZIP", exchange::kFloppyBytes);
    d.run("copyfile", [&](ui::Screen& s) {
        auto& screen = as<exchange::CopyFileScreen>(s);
        // Three answers for the three clicks, used in this order: cancelled, too large, fitting.
        d.ia.answerOpenFile({});
        d.ia.answerOpenFile({ui::FileAnswer::Chosen, big});
        d.ia.answerOpenFile({ui::FileAnswer::Chosen, fits});
        for (int i = 0; i < 3; ++i) click(screen.button("Floppy (A:)"));
        EXPECT_EQ(d.seen(), (QStringList{"openFile:", "timed:No file selected...|2s",
                                         "openFile:", "!timed:File is to large to fit on floppy!|2s",
                                         "openFile:", "!timed:Copy Complete...|2s"}));
        EXPECT_EQ(d.ia.callsOf("openFile").first().file.title, "Choose a Compressed File");
        EXPECT_EQ(d.ia.callsOf("openFile").first().file.directory, d.zips().chopped(1));
        EXPECT_FALSE(QFileInfo::exists(floppy.filePath("BIG.ZIP")));
        EXPECT_TRUE(QFileInfo::exists(floppy.filePath("FITS.ZIP")));

        // Hard drive: onto itself is refused; cancelling either dialog copies nothing.
        d.ia.clearCalls();
        d.ia.answerOpenFile({ui::FileAnswer::Chosen, fits});
        d.ia.answerSaveFile(fits);
        d.ia.answerMessage(ui::Button::Ok, "itself");
        click(screen.button("Hard Drive"));
        EXPECT_EQ(d.ia.callsOf("saveFile").first().file.title, "Compressed File:");
        // The save dialog starts at the chosen file's own path, so accepting the proposal
        // unchanged would mean a copy onto itself.
        EXPECT_EQ(d.ia.callsOf("saveFile").first().file.directory, fits);
        d.ia.answerOpenFile({});
        click(screen.button("Hard Drive"));
        d.ia.answerOpenFile({ui::FileAnswer::Chosen, fits});
        d.ia.answerSaveFile({});
        click(screen.button("Hard Drive"));
        // Neither the refused copy nor the two cancelled dialogs left a file behind.
        EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
        d.ia.answerOpenFile({ui::FileAnswer::Chosen, fits});
        d.ia.answerSaveFile(elsewhere.filePath("COPY.ZIP"));
        click(screen.button("Hard Drive"));
        EXPECT_EQ(QFileInfo(elsewhere.filePath("COPY.ZIP")).size(), exchange::kFloppyBytes);
    });
    exchange::setFloppyFolder("/media/floppy0");
}

TEST(ExScreensRestore, RestoreAndImportFromTheScreen)
{
    // The archive and the rodeo data file, made at another office.
    extest::Folder other;
    other.addRows("rider", 4);
    other.addScores(12, 3, 500);
    // The year has to be changed before the archive is written. It comes back later as xcurryear,
    // which shows that a restore also refreshes values already loaded into the running state.
    ASSERT_TRUE(other.db.exec("UPDATE sysinfo SET curryear=2013"));
    const exchange::ArchiveResult dt =
        exchange::writeBackup(other.db, exchange::ArchiveKind::Full, QDateTime(QDate(2011, 2, 3), QTime(8, 0)));
    ASSERT_TRUE(dt.ok());
    data::TableUse otherUse(other.path());
    const exchange::RodeoScoresFile rod = exchange::writeRodeoScores(other.db, otherUse, 12);
    ASSERT_TRUE(rod.ok());

    Desk d;
    // Rodeo 12 exists in both folders and rodeo 7 in this one alone, which separates replacing one
    // rodeo from replacing the whole table.
    d.addScores(12, 1, 1);
    d.addScores(7, 2, 50);
    d.state.set(vars::gcfilename, "left over");
    d.run("restfile", [&](ui::Screen& s) {
        auto& screen = as<exchange::RestFileScreen>(s);
        EXPECT_EQ(s.windowTitle(), "Restore Files From Backup");
        EXPECT_TRUE(s.windowLook().closeButton);
        EXPECT_EQ(d.state.str(vars::xcid), "restfile");
        // A single blank stands for "no file chosen", and Unzip Files answers it with the note
        // checked below.
        EXPECT_EQ(d.state.str(vars::gcfilename), " ");
        click(screen.button("Unzip Files"));
        EXPECT_EQ(d.seen(), QStringList{"timed:No file selected...|2s"});

        // Import: a rodeo data file from zips.
        choose(screen.options(), 1);
        d.ia.clearCalls();
        d.ia.answerOpenFile({ui::FileAnswer::Chosen, rod.path});
        click(screen.button("File Location"));
        const Call pick = d.ia.callsOf("openFile").first();
        EXPECT_EQ(pick.file.title, "Choose a Rodeo Data File");
        EXPECT_EQ(pick.file.extension, "ROD");
        EXPECT_TRUE(pick.file.offerNew);
        EXPECT_EQ(d.state.str(vars::gcfilename), rod.path);
        d.ia.clearCalls();
        click(screen.button("Unzip Files"));
        EXPECT_EQ(d.seen(), (QStringList{"!timed:Importing Scores From: " + rod.path + "|2s",
                                         "!timed:Import of Data Files Complete...|2s"}));
        // The import replaces the rows of rodeo 12: there are 3 from the file, not 1 + 3 = 4.
        // Rodeo 7 keeps its 2 rows.
        EXPECT_EQ(d.count("scores", "rodnum=12"), 3);
        EXPECT_EQ(d.count("scores", "rodnum=7"), 2);

        // Restore: the whole archive; the settings copies follow it.
        choose(screen.options(), 0);
        // The New answer drops the path of the import file chosen before and puts the name back to
        // the blank.
        d.ia.answerOpenFile({ui::FileAnswer::New, {}});
        click(screen.button("File Location"));
        EXPECT_EQ(d.state.str(vars::gcfilename), " ");
        d.ia.answerOpenFile({ui::FileAnswer::Chosen, dt.path});
        click(screen.button("File Location"));
        EXPECT_EQ(d.ia.callsOf("openFile").last().file.title, "Choose a Compressed File");
        d.ia.clearCalls();
        click(screen.button("Unzip Files"));
        EXPECT_EQ(d.seen(), QStringList{"!timed:Expansion of Files Complete...|2s"});
        EXPECT_EQ(d.count("rider"), 4);
        // The restore replaces the table as a whole, so the count falls from 5 to the archive's 3
        // and rodeo 7 is gone.
        EXPECT_EQ(d.count("scores"), 3);
        EXPECT_EQ(d.state.integer(vars::xcurryear), 2013);

        // Held at another station: the in-use message, nothing restored.
        d.add("rider", {});
        // The chosen archive is still set from the last step, so the next click tries the same
        // restore again, now against a held table.
        extest::OtherStation station;
        station.hold(d.path(), "rider");
        d.ia.clearCalls();
        d.ia.answerMessage(ui::Button::Ok, data::dataInUseMessage());
        click(screen.button("Unzip Files"));
        EXPECT_EQ(d.ia.timedTexts(), QStringList{});
        // The rider added before the attempt is still there; a restore would have brought the
        // count back to the archive's 4.
        EXPECT_EQ(d.count("rider"), 5);
        s.close();
    });
    EXPECT_TRUE(d.tables.held().isEmpty());
}

TEST(ExScreensRestore, NoZipsFolderStopsFileLocationWithAMessage)
{
    Desk d;
    ASSERT_TRUE(QDir(d.zips()).removeRecursively());
    d.run("restfile", [&](ui::Screen& s) {
        d.ia.answerMessage(ui::Button::Ok, "zips");
        click(as<exchange::RestFileScreen>(s).button("File Location"));
        // The message takes the place of the file dialog, which is not opened at all.
        EXPECT_TRUE(d.ia.callsOf("openFile").isEmpty());
    });
}

TEST(ExScreensRestore, ControlCharactersBlankedByTheRestoreAreNamed)
{
    extest::Folder other;
    other.addRows("rider", 1, [](int) { return QVariantMap{{"fname", "ANN"}}; });
    const exchange::ArchiveResult dt =
        exchange::writeBackup(other.db, exchange::ArchiveKind::Full, QDateTime(QDate(2011, 2, 3), QTime(8, 0)));
    ASSERT_TRUE(dt.ok());
    QTemporaryDir crafted;
    const QString odd = crafted.filePath("DT020311.ZIP");
    // The archive is altered after it was written: character 27 goes into its rider table, between
    // A and NN, while the desk's own data is untouched.
    extest::craftArchive(dt.path, odd, "sql:UPDATE rider SET fname='A'||char(27)||'NN'");

    Desk d;
    d.run("restfile", [&](ui::Screen& s) {
        auto& screen = as<exchange::RestFileScreen>(s);
        choose(screen.options(), 0);
        d.ia.answerOpenFile({ui::FileAnswer::Chosen, odd});
        click(screen.button("File Location"));
        d.ia.clearCalls();
        d.ia.answerMessage(ui::Button::Ok, "rider.fname");
        click(screen.button("Unzip Files"));
        // The warning names table and column and comes before the completion note, so the restore
        // carries on and finishes.
        EXPECT_EQ(d.seen(), (QStringList{"message:Restore Files From Backup|Control characters in these columns were "
                                         "restored as blanks: rider.fname.",
                                         "!timed:Expansion of Files Complete...|2s"}));
        // The control character is turned into one blank and not dropped, so the name keeps its
        // length of four.
        EXPECT_EQ(d.rows("rider").first().text(fields::rider::fname), "A NN");
        s.close();
    });
}
