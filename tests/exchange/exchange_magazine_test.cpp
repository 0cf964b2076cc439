/*
 * Runs the two writers of magazine files on small seasons and checks the text they produce.
 * Magazine starts with a club and three events, and its rodeo() and entry() add the rows that a
 * writer then turns into a file for one rodeo number. The writers pass their data through work
 * tables that keep their rows after a run, so the tests count those too. A run that fails must
 * leave both those tables and what stands under the file's name alone.
 */
#include <QFile>
#include <QFileInfo>

#include "data/database.h"
#include "data/names.h"
#include "data/tableuse.h"
#include "exchange/magazine.h"
#include "exchange_fixture.h"

using namespace exchange;
using extest::Folder;

namespace {

// Lines end in CR LF, the last one too, so an empty string at the end of the list stands for a
// blank line.
QByteArray fileOf(const QStringList& lines)
{
    return (lines.join("\r\n") + "\r\n").toUtf8();
}

QByteArray read(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

struct Magazine : Folder {
    Magazine()
    {
        EXPECT_TRUE(db.exec("UPDATE sysinfo SET regname='Example Rodeo Club', rstate='TX', regnum=12"));
        add("events", {{"event", "BARREL RACING"}});
        add("events", {{"event", "GOAT TYING"}});
        add("events", {{"event", "TEAM ROPING"}, {"tevent", true}});
    }
    void rodeo(qint64 n, const char* name, const char* city, const char* date)
    {
        add("rodeo", {{"rodnum", n}, {"rname", name}, {"rcity", city}, {"rdate", date}});
    }
    void entry(qint64 rodnum, qint64 ridnum, const char* rider, const char* event, testsupport::Fields f)
    {
        data::Table t(db, tbl::scores);
        data::Record r = t.blank();
        r.set(fields::scores::scnum, ++scnum);
        r.set(fields::scores::rodnum, rodnum);
        r.set(fields::scores::ridnum, ridnum);
        r.set(fields::scores::rider, rider);
        r.set(fields::scores::event, event);
        // Applied last, so a test's own values win over those set above.
        for (const auto& [k, v] : f) r.set(QString::fromLatin1(k), v);
        EXPECT_TRUE(t.insert(r));
    }
    qint64 scnum = 0;
};

}  // namespace

TEST(ExchangeMagazine, TheRodeoAndEventStandingsAsTheMagazineWantsThem)
{
    Magazine m;
    m.rodeo(5, "SPRING", "RIVERTON", "2011-06-12");
    m.rodeo(6, "SPRING", "LANDER", "2011-06-19");  // the same name: never mixed in
    m.entry(5, 1, "DOE, JANE ANN", "BARREL RACING", {{"tyme", "15.234"}, {"pts", "10.00"}, {"aapts", "10.00"}});
    m.entry(5, 2, "SMITH, KAY", "BARREL RACING", {{"tyme", "15.5"}, {"pts", "9.00"}, {"aapts", "9.00"}});
    m.entry(5, 3, "ROE, AMY", "BARREL RACING", {{"tyme", "100"}, {"pts1", "5.00"}});
    m.entry(5, 4, "LEE, SUE", "BARREL RACING", {{"tyme", "16.0"}});
    m.entry(6, 1, "DOE, JANE ANN", "BARREL RACING", {{"tyme", "15.9"}, {"pts", "8.00"}, {"aapts", "8.00"}});
    m.entry(6, 2, "SMITH, KAY", "GOAT TYING", {{"tyme", "9.1"}, {"aapts", "3.00"}});
    data::TableUse use(m.path());

    // The time of day ends up in the file name as seconds since midnight: 14 * 3600 + 5 * 60 + 9 =
    // 50709.
    const MagazineRun r = writeMagazineFile(m.db, use, 5, QTime(14, 5, 9));
    ASSERT_TRUE(r.ok()) << r.outcome.message.toStdString();
    EXPECT_EQ(r.fileName, "Example_Rodeo_Club50709.TXT");
    // Sue Lee has a time but no points and is left out; Amy Roe's pts1 puts her in the rodeo's
    // results but not in the event standings. The standings add pts over both rodeos, 10.00 + 8.00
    // = 18.00 for Jane, while Kay's goat tying shows 0.00 because she has aapts there but no pts.
    EXPECT_EQ(read(r.path),
              fileOf({kRodeoBanner, "RIVERTON", "06/12/2011", "BARREL RACING", "1 Jane Ann Doe\t15.234\t10.00",
                      "2 Kay Smith\t15.500\t9.00", "3 Amy Roe\t100.00\t5.00", "", kEventBanner, "BARREL RACING",
                      "1 Jane Ann Doe\t18.00", "2 Kay Smith\t9.00", "", "GOAT TYING", "1 Kay Smith\t0.00", "", ""}));
    EXPECT_EQ(m.count("tstscore"), 3);
    EXPECT_EQ(m.count("sctemp2"), 3);
    EXPECT_TRUE(use.held().isEmpty());

    // The association name is made fit for a file name; the other SPRING rodeo is its own.
    ASSERT_TRUE(m.db.exec("UPDATE sysinfo SET regname='Bar/None Club'"));
    const MagazineRun other = writeMagazineFile(m.db, use, 6, QTime(8, 0, 0));
    ASSERT_TRUE(other.ok());
    EXPECT_EQ(other.fileName, "Bar_None_Club28800.TXT");
    EXPECT_TRUE(read(other.path)
                    .startsWith(fileOf({kRodeoBanner, "LANDER", "06/19/2011", "BARREL RACING",
                                        "1 Jane Ann Doe\t15.900\t8.00", "", kEventBanner})));
}

TEST(ExchangeMagazine, TenPlacingsAnEventTwentyInATeamEvent)
{
    Magazine m;
    m.rodeo(1, "R", "CODY", "2012-05-03");
    // Points are equal, so the times decide the order: rider N00 has 15 seconds and N09, the
    // tenth, has 24. N10 and N11 must be cut.
    for (int i = 0; i < 12; ++i)
        m.entry(1, 100 + i, qPrintable(QStringLiteral("RIDER, N%1").arg(i, 2, 10, QLatin1Char('0'))), "BARREL RACING",
                {{"tyme", QString::number(15 + i)}, {"pts", "1.00"}});
    for (int i = 0; i < 22; ++i)
        m.entry(1, 200 + i, qPrintable(QStringLiteral("ROPER, T%1").arg(i, 2, 10, QLatin1Char('0'))), "TEAM ROPING",
                {{"tyme", QString::number(7 + i)}, {"pts", "1.00"}});
    m.entry(1, 300, "TIER, G", "GOAT TYING", {{"score", "7.5"}, {"pts", "2.00"}});
    data::TableUse use(m.path());
    const MagazineRun r = writeMagazineFile(m.db, use, 1, QTime(1, 0, 0));
    ASSERT_TRUE(r.ok()) << r.outcome.message.toStdString();
    const QStringList lines = QString::fromUtf8(read(r.path)).split("\r\n");
    // indexOf finds the first match, which lies in the rodeo's results, since the event standings
    // repeat the event names further down.
    const int barrels = lines.indexOf("BARREL RACING"), goats = lines.indexOf("GOAT TYING"),
              team = lines.indexOf("TEAM ROPING");
    EXPECT_EQ(lines[barrels + 10], "10 N09 Rider\t24.000\t1.00");
    EXPECT_EQ(lines[barrels + 11], "");
    EXPECT_EQ(lines[goats + 1], "1 G Tier\t7.5\t2.00");
    // The twentieth roper is T19 with 7 + 19 = 26 seconds; T20 and T21 fall away.
    EXPECT_EQ(lines[team + 20], "20 T19 Roper\t26.000\t1.00");
    EXPECT_EQ(lines[team + 21], "");
}

TEST(ExchangeMagazine, ResultsAndNamesAreWrittenAsTheFileNeedsThem)
{
    // Scores are in tenths and times in thousandths, and a score above zero is shown in place of
    // the time: 755 gives 75.5. Decimals drop away as the time grows, so that the text stays
    // within six characters: 99995 gives 99.995, 100000 gives 100.00, and 999996 rounds up to
    // 1000.0.
    const struct {
        qint64 score, tyme;
        const char* shown;
    } results[] = {{0, 15234, "15.234"},  {0, 100000, "100.00"}, {0, 0, "0.000"},       {0, 15500, "15.500"},
                   {0, 9999996, "10000"}, {0, 99995, "99.995"},  {0, 999996, "1000.0"}, {755, 100000, "75.5"}};
    for (const auto& r : results) EXPECT_EQ(resultText(r.score, r.tyme), QString::fromLatin1(r.shown)) << r.shown;
    EXPECT_EQ(magazineName("DOE, JANE ANN"), "Jane Ann Doe");
    // Extra blanks go, and a capital follows a blank but not a hyphen.
    EXPECT_EQ(magazineName("MC DONALD,  MARY-JO "), "Mary-jo Mc Donald");
    EXPECT_EQ(storedName("ABLE, JO"), "JO ABLE");
    EXPECT_EQ(safeNamePart("a b/c\\d:e.f-g\"h"), "a_b_c_d_e.f-g_h");
    // State, club number, then month and day without the year; the club number is not padded, so 3
    // on November 30 gives TX31130.
    EXPECT_EQ(olderMagazineFileName("TX", 12, QDate(2012, 5, 3)).value, "TX120503.TXT");
    EXPECT_EQ(olderMagazineFileName(" TX", 3, QDate(2012, 11, 30)).value, "TX31130.TXT");
    const data::Result<QString> refused = olderMagazineFileName("../", 3, QDate(2012, 11, 30));
    EXPECT_TRUE(refused.value.isEmpty());
    const QString err = refused.outcome.message;
    EXPECT_FALSE(err.isEmpty());
}

TEST(ExchangeMagazine, TheOlderFileOneLineAnEventHighSchoolStandingsAndAllAround)
{
    Magazine m;
    m.rodeo(9, "R", "CODY", "2012-05-03");
    m.add("rider", {{"ridnum", 1}, {"grade", "10"}, {"morf", "F"}});
    m.add("rider", {{"ridnum", 2}, {"grade", "8"}, {"morf", "F"}});
    m.add("rider", {{"ridnum", 3}, {"grade", "11"}, {"morf", "F"}});
    m.entry(9, 1, "ABLE, JO", "TEAM ROPING", {{"tyme", "6.2"}, {"pts", "10.00"}, {"aapts", "5.00"}});
    m.entry(9, 2, "BELL, RAY", "TEAM ROPING", {{"tyme", "6.2"}, {"pts", "10.00"}, {"aapts", "4.00"}});
    m.entry(9, 3, "COX, ED", "TEAM ROPING", {{"tyme", "7"}, {"pts", "8.00"}, {"aapts", "3.00"}});
    data::TableUse use(m.path());
    const MagazineRun r = writeOlderMagazineFile(m.db, use, 9);
    ASSERT_TRUE(r.ok()) << r.outcome.message.toStdString();
    EXPECT_EQ(r.fileName, "TX120503.TXT");
    // The two riders tied at 6.200 share place 1, joined by a slash, and the next is 2, not 3. Ray
    // Bell, in grade 8, appears in the rodeo's results but in neither of the standings. Event
    // standings show pts, the girls' list aapts.
    EXPECT_EQ(read(r.path),
              fileOf({kRodeoBanner, "05/03/2012", "CODY", "TEAM ROPING: 1. JO ABLE/RAY BELL 6.200 ;  2. ED COX 7.000",
                      kEventBanner, "TEAM ROPING: 1. JO ABLE 10.00 ; 2. ED COX 8.00", kBoysBanner, "", kGirlsBanner,
                      "1. JO ABLE 5.00 ; 2. ED COX 3.00"}));
    EXPECT_EQ(m.count("sctemp3"), 2);

    // A file that cannot be put in place: its error, and what stands there is kept.
    m.rodeo(10, "R2", "CODY", "2012-05-04");
    // A folder with something in it stands under the file's name, so the finished file cannot take
    // its place.
    ASSERT_TRUE(QDir(m.path()).mkpath("TX120504.TXT/inside"));
    const MagazineRun blocked = writeOlderMagazineFile(m.db, use, 10);
    EXPECT_FALSE(blocked.ok());
    EXPECT_TRUE(blocked.outcome.message.contains("TX120504.TXT")) << blocked.outcome.message.toStdString();
    EXPECT_TRUE(QDir(m.path()).exists("TX120504.TXT/inside"));
    EXPECT_EQ(m.count("sctemp3"), 2);  // the work tables as the last good run left them

    // A work table another station holds: the in-use message and no file.
    QFile::remove(QDir(m.path()).filePath("TX120503.TXT"));
    extest::OtherStation other;
    // This hold is shared, not exclusive, and must still be enough to turn the writer away.
    other.hold(m.path(), "sctemp1");
    const MagazineRun held = writeOlderMagazineFile(m.db, use, 9);
    EXPECT_FALSE(held.ok());
    EXPECT_TRUE(held.inUse);
    EXPECT_EQ(held.outcome.message, data::dataInUseMessage());
    EXPECT_FALSE(QFileInfo::exists(QDir(m.path()).filePath("TX120503.TXT")));
    EXPECT_TRUE(use.held().isEmpty());
}
