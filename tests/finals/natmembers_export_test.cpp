/*
 * Tests the export of members to a file of their own, from the button on the screen to the rows,
 * columns and permissions of what is written. The fixture sets the state code and the date, which
 * together make the file name, and seeds four riders of whom three qualify. Each test presses the
 * button in a fresh screen run, with the answer to the expected message queued beforehand. The
 * file is then read back through the data layer, and once directly through SQLite.
 */
#include <sys/stat.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSqlQuery>

#include "data/appvars.h"
#include "data/names.h"
#include "data/owntable.h"
#include "finals/natmembers.h"
#include "finals/screens/nationalmembersscreen.h"
#include "finals/screens/register.h"
#include "support/screenfixture.h"
#include "ui/picbuttons.h"

using namespace testsupport;

namespace {

// State code TX, 2 April 2012; in stored order P (member), Q (no member,
// title PRESIDENT), R (neither) and S (member, with notes).
class NationalMembers : public ::testing::Test, public ScreenDesk {
protected:
    NationalMembers()
    {
        finals::registerScreens(registry);
        state.set(vars::xropest, "TX");
        clock.setToday(QDate(2012, 4, 2));
        // The folder has to exist beforehand: the export does not create it, as the refusal test
        // shows.
        EXPECT_TRUE(QDir(path()).mkdir("export"));
        member(1, "P", true, "", "");
        member(2, "Q", false, "PRESIDENT", "");
        member(3, "R", false, "", "");
        member(4, "S", true, "", "private");
    }
    void member(int ridnum, const char* lname, bool isMember, const char* title, const char* notes)
    {
        add("rider", {{"ridnum", ridnum},
                      {"lname", lname},
                      {"member", isMember},
                      {"title", title},
                      {"notes", notes},
                      {"ssn", "555-00-000" + QString::number(ridnum)}});
    }
    QString exportPath(const QString& name) const { return QDir(path()).filePath("export/" + name); }
    // Hidden files are listed too, so a temporary file left behind by the export would be noticed.
    QStringList exported() const { return QDir(QDir(path()).filePath("export")).entryList(QDir::Files | QDir::Hidden); }
    // Reads the file back through the same layout and kind the export uses and gives the last
    // names of its rows. A file that cannot be read fails the test here, and the comparison in the
    // caller follows.
    QStringList namesIn(const QString& name)
    {
        const data::OwnTableContents c =
            data::readOwnTable(exportPath(name), finals::nationalMembersLayout(), data::kNationalMembersKind);
        EXPECT_TRUE(c.ok()) << c.outcome.message.toStdString();
        QStringList names;
        for (const auto& row : c.rows) names << row.record.text(fields::rider::lname);
        return names;
    }
    // Presses "Generate File" once on a fresh screen; `drive` looks at the screen afterwards.
    void generate(std::function<void(finals::NationalMembersScreen&)> after = {})
    {
        runAs<finals::NationalMembersScreen>("natdata", [&](finals::NationalMembersScreen& s) {
            click(s.button("Generate File"));
            if (after) after(s);
        });
    }
};

TEST_F(NationalMembers, WritesMembersAndPositionHoldersWithoutNotes)
{
    // Opening must clear this, or the status of an earlier run would show before anything was
    // done.
    state.set(vars::xchoice, "left over");
    ASSERT_TRUE(tables.useShared(tbl::scores));  // a table of the menu below
    const QString file = exportPath("TX-04022012.mbr");
    // The answer is queued before the run because the message comes up while the click is still
    // being handled. The text is only a piece of the message, which is compared in full below.
    ia.answerMessage(ui::Button::Ok, "PLEASE EMAIL THIS FILE");
    runAs<finals::NationalMembersScreen>("natdata", [&](finals::NationalMembersScreen& s) {
        EXPECT_EQ(s.windowTitle(), "Export Members to National Office");
        EXPECT_TRUE(s.closable());
        EXPECT_EQ(s.helpPolicy(), ui::HelpPolicy::None);
        EXPECT_TRUE(tables.held().isEmpty()) << "opening closes all tables";
        EXPECT_EQ(state.str(vars::xchoice), "");
        EXPECT_EQ(state.str(vars::xchoice1), "");
        EXPECT_EQ(child<QLabel>(s, "text2")->text(), "NO DATA WILL BE LOST OR ALTERED IN ANY WAY!");
        EXPECT_EQ(s.status()->focusPolicy() & Qt::TabFocus, 0) << "Tab skips the status box";
        ui::SmButt* gen = s.button("Generate File");
        EXPECT_EQ(gen->fontSize(), 10);
        EXPECT_TRUE(gen->fontBold());
        ASSERT_NE(s.button("Cancel"), nullptr);

        click(gen);
        EXPECT_EQ(s.status()->text(), "PROCESS COMPLETE...");
        // After success there is nothing left to cancel, so the button is now called Exit.
        EXPECT_EQ(s.button("Cancel"), nullptr);
        ASSERT_NE(s.button("Exit"), nullptr);
        EXPECT_TRUE(s.isVisible());
    });
    const auto box = ia.callsOf("message");
    ASSERT_EQ(box.size(), 1);
    EXPECT_EQ(box[0].title, "PLEASE READ");
    EXPECT_EQ(box[0].icon, ui::Icon::Information);
    EXPECT_TRUE(box[0].bellFirst);
    EXPECT_EQ(box[0].text, "THE FILE " + file +
                               " HAS BEEN GENERATED IN YOUR 'EXPORT' FOLDER...\rPLEASE EMAIL THIS FILE TO THE NATIONAL "
                               "OFFICE");
    EXPECT_EQ(state.str(vars::xchoice1), file);
    EXPECT_EQ(state.str(vars::xchoice), "PROCESS COMPLETE...");
    EXPECT_TRUE(tables.held().isEmpty());

    // P and S come in as members and Q by the title alone. R has neither and is left out.
    EXPECT_EQ(namesIn("TX-04022012.mbr"), (QStringList{"P", "Q", "S"}));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
    // Masking drops the file type bits. The mode must allow only the owner to read and write,
    // since the rows carry the ssn column.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    {
        // The connection and the query live in this inner block because Qt wants both gone before
        // removeDatabase is called.
        QSqlDatabase peek = QSqlDatabase::addDatabase("QSQLITE", "peek");
        peek.setDatabaseName(file);
        ASSERT_TRUE(peek.open());
        QSqlQuery q(peek);
        // Sorting by cid gives the columns in table order, so the comparison covers their order as
        // well as their names.
        ASSERT_TRUE(q.exec("SELECT name FROM pragma_table_info('rider') ORDER BY cid"));
        QStringList cols;
        while (q.next()) cols << q.value(0).toString();
        QStringList expected = data::findTable(tbl::rider)->fieldNames();
        // The notes column is missing altogether, so S's "private" is not in the file even as an
        // empty field.
        expected.removeAll("notes");
        EXPECT_EQ(cols, expected);
        EXPECT_TRUE(cols.contains("ssn"));
    }
    QSqlDatabase::removeDatabase("peek");
}

TEST_F(NationalMembers, TheSameDayReplacesTheFileAndTheNextDayWritesAnother)
{
    ia.answerMessage(ui::Button::Ok);
    generate();
    member(5, "T", true, "", "");
    ia.answerMessage(ui::Button::Ok);
    generate();
    // Each name appears once, so the second run replaced the file of that day and did not add to
    // it.
    EXPECT_EQ(namesIn("TX-04022012.mbr"), (QStringList{"P", "Q", "S", "T"}));
    clock.setToday(QDate(2012, 4, 3));
    ia.answerMessage(ui::Button::Ok);
    generate();
    // The name is the state code, a dash, then month, day and year: 3 April 2012 gives 04032012.
    EXPECT_EQ(exported(), (QStringList{"TX-04022012.mbr", "TX-04032012.mbr"}));

    // An empty state code is allowed. The name then starts with the dash.
    state.set(vars::xropest, "");
    ia.answerMessage(ui::Button::Ok, "/export/-04032012.mbr");
    generate();
    EXPECT_EQ(namesIn("-04032012.mbr").size(), 4);
}

// Four causes are tried in turn: a table in use, a code that cannot be part of a file name, a
// missing folder, and a target that cannot be replaced. After each one the screen must look as it
// did before the click and the rider table must be whole.
TEST_F(NationalMembers, NothingIsWrittenWhenTheRollIsInUseOrTheFileCannotBeNamedOrWritten)
{
    auto refused = [&](const QString& says) {
        SCOPED_TRACE(says.toStdString());
        // Earlier refusals are forgotten, so the count of one below covers this attempt alone.
        ia.clearCalls();
        ia.answerMessage(ui::Button::Ok, says);
        generate([&](finals::NationalMembersScreen& s) {
            EXPECT_EQ(s.status()->text(), "");
            EXPECT_NE(s.button("Cancel"), nullptr);
        });
        const auto box = ia.callsOf("message");
        ASSERT_EQ(box.size(), 1);
        EXPECT_NE(box[0].title, "PLEASE READ");
        EXPECT_EQ(box[0].icon, ui::Icon::Stop);
        EXPECT_EQ(data::Table(db, tbl::rider).count(), 4);
    };
    {
        QProcess holder;
        holder.start(RD_WORKER, {"hold-shared", path(), "rider", "20000"});
        ASSERT_TRUE(holder.waitForReadyRead(20000));
        ASSERT_EQ(holder.readLine().trimmed(), "held");
        // A shared hold by another process is already enough to refuse the export.
        refused(data::dataInUseMessage());
        holder.kill();
        holder.waitForFinished();
    }
    // The slash would turn the code into a folder name, so it is refused, and the message quotes
    // it.
    state.set(vars::xropest, "T/");
    refused("\"T/\"");
    state.set(vars::xropest, "TX");
    ASSERT_TRUE(QDir(exportPath("")).removeRecursively());
    refused("export");
    EXPECT_FALSE(QDir(exportPath("")).exists());

    // This also brings back the export folder removed above, so the refusal now comes from the
    // target itself.
    ASSERT_TRUE(QDir(path()).mkpath("export/TX-04022012.mbr"));  // a folder where the file goes
    refused("TX-04022012.mbr");
    // Only files are listed, so the folder in the way is not counted, and an empty list means no
    // partial file was left.
    EXPECT_TRUE(exported().isEmpty());
    EXPECT_TRUE(tables.held().isEmpty());
}

}  // namespace
