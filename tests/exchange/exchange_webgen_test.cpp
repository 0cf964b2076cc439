/*
 * Runs the web site generation against a temporary data folder and checks what it leaves behind:
 * the HTML pages, the trope.xls workbook, the upload list in namefile and the working tables. The
 * fixture stores the region settings first, because generateSite takes the page prefix (regnum 3
 * gives rgn3) and the back link from them. The tests then add rodeos, entries and members, run
 * generateSite or eventLeaders, and read the results from disk or from the database. Two tests
 * hand files to a Python process, so they need /usr/bin/python3, one of them with xlrd.
 */
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "data/names.h"
#include "data/settings.h"
#include "data/table.h"
#include "data/tableuse.h"
#include "exchange/webgen.h"
#include "support/tempfolder.h"

using namespace testsupport;

namespace {

// The DataFolder base is constructed before the member use, so path() is ready when the table use
// is set up on the same folder that generateSite later works in.
class WebGen : public ::testing::Test, public DataFolder {
protected:
    WebGen() : use(path())
    {
        data::Settings s(db);
        EXPECT_TRUE(s.writeField("regnum", 3));
        EXPECT_TRUE(s.writeField("numrod", 4));
        EXPECT_TRUE(s.writeField("homepage", "https://club.example"));
    }
    // The city is fixed to ETNA; a test that needs another city adds its rodeo row directly.
    void rodeo(qint64 n, const char* name, const char* date)
    {
        add("rodeo", {{"rodnum", n}, {"rname", name}, {"rcity", "ETNA"}, {"rdate", date}});
    }
    // The row is added with defaults first and then overwritten from more, so a caller may replace
    // event or rider as well as add fields.
    void entry(qint64 rodnum, Fields more)
    {
        data::Record r = add("scores", {{"rodnum", rodnum}, {"event", "BULL RIDING"}, {"rider", "RIDER, A"}});
        for (const auto& [f, v] : more) r.set(QString::fromLatin1(f), v);
        EXPECT_TRUE(data::Table(db, tbl::scores).update(r));
    }
    // Reads namefile as it stands, in the order rows() gives, so a test can check which names were
    // appended and in what order, also after a run that stopped half way.
    QStringList uploadList()
    {
        QStringList out;
        for (const auto& r : rows("namefile")) out << r.text(fields::namefile::fname);
        return out;
    }
    QString page(const QString& name)
    {
        QFile f(QDir(path()).filePath(name));
        // A page that cannot be opened reads as an empty string, so a contains() check on it fails
        // normally. To prove that a page is absent, a test has to use QFile::exists instead.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    data::TableUse use;
};

}  // namespace

TEST_F(WebGen, ListsTheRodeosWithFirstGoDrawsOrPointsAndWritesTheSite)
{
    // By date the order is 10, 11, 2, 1, 4. That differs from the number order, so the rodeoweb
    // check and the schedule check below cannot be satisfied by the same sorting.
    rodeo(1, "ONE", "2027-05-01");
    rodeo(2, "TWO", "2027-03-01");
    rodeo(4, "FOUR", "2027-06-01");
    rodeo(10, "TEN", "2027-01-15");
    rodeo(11, "ELEVEN", "2027-02-01");
    // A first-go draw lists rodeos 1 and 10, and aapts list rodeo 4 in spite of its posdraw of 0.
    // Rodeo 2 has posdraw1 and pts but neither posdraw nor aapts, and rodeo 11 has no entries, so
    // both stay out of the index.
    entry(1, {{"posdraw", 3}});
    entry(2, {{"posdraw1", 2}, {"pts", "5.00"}});
    entry(4, {{"aapts", "5.00"}, {"posdraw", 0}});
    entry(10, {{"posdraw", 1}});
    add("trope", {{"rodnum", 1}, {"rname", "ONE"}, {"event", "BULL RIDING"}, {"processbtn", 2}});

    const data::Outcome o = exchange::generateSite(db, use, path());
    ASSERT_TRUE(o.ok()) << o.message.toStdString();
    EXPECT_EQ(o.message, " Web Pages have been generated...PROCESS COMPLETE! ");
    EXPECT_TRUE(o.bell);
    QList<qint64> listed;
    for (const auto& r : rows("rodeoweb")) listed << r.integer(fields::rodeoweb::rodnum);
    // The numbers are in numeric order; sorted as text, 10 would come before 4.
    EXPECT_EQ(listed, (QList<qint64>{1, 4, 10}));
    // The workbook and the two PDF names come first, then the index, then the rodeo pages in
    // rodeoweb order. There is no page name for rodeo 2 or 11.
    EXPECT_EQ(uploadList(), (QStringList{"trope.xls", "satperfjh.pdf", "sunperfjh.pdf", "rgn3.htm", "rgn3rod1.htm",
                                         "rgn3rod4.htm", "rgn3rod10.htm", "rgn3aa.htm", "rgn3ev.htm", "rgn3rs.htm"}));
    // The event heading spans the table's columns: seven in results mode, which the aapts of rodeo
    // 4 bring about, and four in draw mode.
    EXPECT_TRUE(page("rgn3rod4.htm").contains("colspan=\"7\""));
    EXPECT_TRUE(page("rgn3rod1.htm").contains("colspan=\"4\""));
    EXPECT_TRUE(page("rgn3rod10.htm").contains("colspan=\"4\""));
    EXPECT_EQ(rows("scoreweb").size(), 1);  // the last listed rodeo's entries
    EXPECT_EQ(rows("scoreweb").value(0).integer(fields::scoreweb::rodnum), 10);
    // D marks draw mode: rodeo 10's entry has a draw position and no points.
    EXPECT_EQ(rows("scoreweb").value(0).text(fields::scoreweb::ds), "D");
    ASSERT_EQ(rows("toptemp").size(), 1);  // every entry with 1st-go points
    // Rodeo 2 counts here through its pts of 5.00 although it has no page of its own. Rodeo 4 has
    // its 5.00 in aapts, which do not count for this table.
    EXPECT_EQ(rows("toptemp")[0].integer(fields::toptemp::rodnum), 2);
    EXPECT_EQ(rows("toptemp")[0].fixed(fields::toptemp::pts).toString(), "5.00");
    EXPECT_TRUE(page("rgn3.htm").startsWith("<htm>\r\n     <head>\r\n"));
    EXPECT_TRUE(page("rgn3.htm").contains("<a href=\"https://club.example\">"));
    // The schedule lists all five by date.
    const QString rs = page("rgn3rs.htm");
    QList<qsizetype> at;
    // indexOf gives -1 for a missing name. A sorted list whose first position is above 0 cannot
    // contain -1, so the one check below covers both presence and order.
    for (const char* n : {">TEN<", ">ELEVEN<", ">TWO<", ">ONE<", ">FOUR<"}) at << rs.indexOf(n);
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end()) && at.first() > 0) << rs.toStdString();

    // "trope.xls" holds the draw log, read back by a real reader.
    QProcess p;
    // The script prints the row count, then column 4 of the first two rows. Two rows mean the
    // heading and the one record, and xlrd returns numbers as floats, so a processbtn of 2 reads
    // back as 2.0.
    p.start("/usr/bin/python3", {"-c",
                                 "import sys, xlrd\nb = xlrd.open_workbook(sys.argv[1])\ns = b.sheet_by_index(0)\n"
                                 "print(s.nrows, s.cell_value(0, 4), s.cell_value(1, 4))",
                                 QDir(path()).filePath("trope.xls")});
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).trimmed(), "2 processbtn 2.0");
}

TEST_F(WebGen, EventLeadersCountTheBestFirstGoResults)
{
    // pts holds the first-go points that count. pts1 stays at 0 except in the one row that must
    // not be counted.
    auto result = [this](qint64 ridnum, const char* rider, const char* event, const char* pts, const char* pts1 = "0") {
        add("scores",
            {{"rodnum", 1}, {"ridnum", ridnum}, {"rider", rider}, {"event", event}, {"pts", pts}, {"pts1", pts1}});
    };
    // Six results with a count of 4 give the sum of the best four: 10 + 9 + 8 + 7 = 34.00, with
    // numrod 4. A member with fewer results is summed over those there are: 10 + 10 = 20.00 with
    // numrod 2.
    for (const char* p : {"10.00", "9.00", "8.00", "7.00", "6.00", "5.00"}) result(301, "SMITH, ANN", "GOAT TYING", p);
    result(301, "SMITH, ANN", "BARREL RACING", "5.00");
    result(302, "JONES, KAY", "GOAT TYING", "10.00");
    result(302, "JONES, KAY", "GOAT TYING", "10.00");
    result(302, "JONES, KAY", "POLE BENDING", "8.00");
    // With 15.00 in pts1 this member would lead POLE BENDING if that field counted; the expected
    // list has no row for the member at all.
    result(303, "LEE, SUE", "POLE BENDING", "0", "15.00");

    // Puts a row into one string: event, place, name, number of results counted, points. The place
    // is kept in taapts as a fixed-point value, so it is brought to whole units before printing.
    auto shown = [](const QList<data::Record>& rows) {
        QStringList out;
        for (const auto& r : rows)
            out << QString("%1 %2. %3 %4 %5")
                       .arg(r.text(fields::top14::event))
                       .arg(r.fixed(fields::top14::taapts).rounded(0).units())
                       .arg(r.text(fields::top14::ridname))
                       .arg(r.integer(fields::top14::numrod))
                       .arg(r.fixed(fields::top14::tpts).toString());
        return out;
    };
    EXPECT_EQ(shown(exchange::eventLeaders(db, 4)),
              (QStringList{"POLE BENDING 1. JONES, KAY 1 8.00", "GOAT TYING 1. SMITH, ANN 4 34.00",
                           "GOAT TYING 2. JONES, KAY 2 20.00", "BARREL RACING 1. SMITH, ANN 1 5.00"}));
    // A count of 0 works like 1: the single best result is taken. Both members then have 10.00,
    // and the tie is still given two separate places, 1 and 2.
    for (int count : {0, 1}) {
        const QStringList one = shown(exchange::eventLeaders(db, count));
        EXPECT_EQ(one[1], "GOAT TYING 1. SMITH, ANN 1 10.00");
        EXPECT_EQ(one[2], "GOAT TYING 2. JONES, KAY 1 10.00");
    }
}

TEST_F(WebGen, PlacesAreCutAfterThirtyFiveOrSeventyInTeamRoping)
{
    // One transaction holds all 240 inserts, 80 members for each of three events.
    ASSERT_TRUE(db.begin());
    // The longer cut of 70 depends on the exact spelling: the mixed-case name is treated as an
    // event of its own and gets 35. Both limits lie below the 80 members added, so the cut really
    // takes effect in each event.
    for (const char* event : {"TEAM ROPING", "Team Roping", "BAREBACK"})
        for (int i = 1; i <= 80; ++i)
            add("scores",
                {{"rodnum", 1}, {"ridnum", i}, {"rider", "X"}, {"event", event}, {"pts", QString::number(i)}});
    ASSERT_TRUE(db.commit());
    QHash<QString, int> per;
    for (const auto& r : exchange::eventLeaders(db, 4)) ++per[r.text(fields::top14::event)];
    EXPECT_EQ(per.value("TEAM ROPING"), 70);
    EXPECT_EQ(per.value("Team Roping"), 35);
    EXPECT_EQ(per.value("BAREBACK"), 35);
}

TEST_F(WebGen, TheLeadersPageHasASectionPerMarkAndMembersWithoutARecordLast)
{
    // Member 404 has an empty mark, and members 403 and 405 get points below without having a
    // rider record.
    add("rider", {{"ridnum", 401}, {"fname", "FAY"}, {"lname", "FOX"}, {"city", "CODY"}, {"morf", "F"}});
    add("rider", {{"ridnum", 402}, {"fname", "MAX"}, {"lname", "MOE"}, {"city", "ETNA"}, {"morf", "M"}});
    add("rider", {{"ridnum", 404}, {"fname", "BEA"}, {"lname", "BAY"}, {"city", "RENO"}, {"morf", ""}});
    auto aa = [this](qint64 n, const char* pts) { add("ridevent", {{"ridnum", n}, {"event", "X"}, {"aapts", pts}}); };
    // Points are summed per member, 10.00 + 2.00 = 12.00 for 401. The 0.00 of 405 gives no leader
    // row, which leaves the four rows counted at the end.
    aa(401, "10.00");
    aa(401, "2.00");
    aa(402, "20.00");
    aa(403, "4.00");
    aa(404, "3.00");
    aa(405, "0.00");
    ASSERT_TRUE(exchange::generateSite(db, use, path()).ok());
    const QStringList lines = page("rgn3aa.htm").split("\r\n");
    const QString w = "<td><font color=white face=tahoma size=2>";
    const int girls = static_cast<int>(lines.indexOf(QRegularExpression(".*>Girls</td>.*")));
    const int boys = static_cast<int>(lines.indexOf(QRegularExpression(".*>Boys</td>.*")));
    // The offsets below index straight into lines, so both headings must have been found; indexOf
    // returns -1 for a missing one.
    ASSERT_GT(girls, 0);
    ASSERT_GT(boys, girls);
    // A row takes five lines (opening tag, place, name, city, points), so the next name follows at
    // 8 + 5 = 13. The member with the empty mark lands there, inside the Girls section.
    EXPECT_EQ(lines[girls + 7], w + "1.</font></td>");
    EXPECT_EQ(lines[girls + 8], w + "FAY FOX</font></td>");
    EXPECT_EQ(lines[girls + 10], "<td align=right><font color=white face=tahoma size=2>12.00</td>");
    EXPECT_EQ(lines[girls + 13], w + "BEA BAY</font></td>");
    EXPECT_EQ(lines[boys - 1], "     </tr>");
    EXPECT_EQ(lines[boys + 8], w + "MAX MOE</font></td>");
    // A closing tag ends the section, so the next row starts one line later than within a section.
    // Member 403 forms a group of its own, whose places begin at 1 again.
    EXPECT_EQ(lines[boys + 11], "     </tr>");
    EXPECT_EQ(lines[boys + 12], "     <tr>");
    EXPECT_EQ(lines[boys + 13], w + "1.</font></td>");
    // Without a rider record the name is a single blank and the city is empty, but the points are
    // still shown.
    EXPECT_EQ(lines[boys + 14], w + " </font></td>");
    EXPECT_EQ(lines[boys + 15], w + "</td>");
    EXPECT_EQ(lines[boys + 16], "<td align=right><font color=white face=tahoma size=2>4.00</td>");
    // The table ends directly after 403's points, which shows that 405 has no row.
    EXPECT_EQ(lines[boys + 17], "</table></center>");
    EXPECT_EQ(count("aaleaders"), 4);
}

TEST_F(WebGen, ATableHeldElsewhereStopsTheRunAtItsStep)
{
    rodeo(1, "ONE", "2027-05-01");
    entry(1, {{"posdraw", 1}, {"pts", "3.00"}});
    // A second TableUse on the same folder acts as another station. The run needs top14 for the
    // event leaders page, so the steps before that page have already been done when it is refused.
    data::TableUse other(path());
    ASSERT_TRUE(other.useShared(tbl::top14));
    const data::Outcome o = exchange::generateSite(db, use, path());
    EXPECT_TRUE(o.isRefused());
    EXPECT_EQ(o.message, data::dataInUseMessage());
    EXPECT_FALSE(QFile::exists(QDir(path()).filePath("rgn3ev.htm")));
    // The name of rgn3ev.htm is not appended yet at this point, so the list ends with the page
    // before it.
    EXPECT_EQ(uploadList().last(), "rgn3aa.htm");
    // The hold must be released first, or the complete run below would be refused as well.
    other.closeAll();

    // A page that cannot be written stops the run, naming it; the last run's file stays whole.
    ASSERT_TRUE(exchange::generateSite(db, use, path()).ok());
    const QString before = page("rgn3.htm");
    QFile::remove(QDir(path()).filePath("rgn3rod1.htm"));
    // A folder standing under the page's name makes the file impossible to write, and does so
    // without relying on access rights.
    ASSERT_TRUE(QDir(path()).mkpath("rgn3rod1.htm"));
    const data::Outcome bad = exchange::generateSite(db, use, path());
    // The two outcomes are kept apart: a table in use gave isRefused above, a page that cannot be
    // written gives isFailed.
    EXPECT_TRUE(bad.isFailed());
    EXPECT_TRUE(bad.message.contains("rgn3rod1.htm")) << bad.message.toStdString();
    EXPECT_EQ(page("rgn3.htm"), before);
    EXPECT_EQ(uploadList().last(), "rgn3rod1.htm");  // appended before the page, and kept
    // The list is started afresh by a run: this name was in it after the complete run and is gone
    // now.
    EXPECT_FALSE(uploadList().contains("rgn3aa.htm"));
}

TEST_F(WebGen, TheIndexAndScheduleOfFourRodeosAreWrittenByteForByte)
{
    // Rodeo 4 has the earliest date. The index keeps number order and opens a second row for it
    // after three cells, whereas the schedule puts it first.
    rodeo(1, "RODEO 1", "2027-04-01");
    rodeo(2, "RODEO 2", "2027-04-02");
    rodeo(3, "RODEO 3", "2027-04-03");
    rodeo(4, "RODEO 4", "2027-03-20");
    // One first-go draw is enough to bring a rodeo into the index.
    for (qint64 n = 1; n <= 4; ++n) entry(n, {{"posdraw", 1}});
    // The update relies on the announcement row that comes with the data. The blanks around the
    // text are there to show that the page trims it.
    ASSERT_TRUE(db.exec("UPDATE announce SET atext='  Finals in June  '"));
    ASSERT_TRUE(exchange::generateSite(db, use, path()).ok());
    // Returns the raw bytes, unlike page(), because decoding them first could hide a difference in
    // the encoding.
    auto file = [this](const QString& name) {
        QFile f(QDir(path()).filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // join() puts CR LF between the lines; the one added behind it ends the last line, as in the
    // written file.
    auto golden = [](const QStringList& lines) { return (lines.join("\r\n") + "\r\n").toUtf8(); };
    // The single arg(n) fills both %1 markers, in the link and in the name; the date then goes
    // into %2.
    auto rodeoCell = [](int n, const char* date) {
        return QString("<td><font face=tahoma size=2><a href=\"rgn3rod%1.htm\">RODEO %1(ETNA) - %2</a></td></font>")
            .arg(n)
            .arg(QString::fromLatin1(date));
    };
    const QString img = "<img border=\"0\" src=\"images/%1\"></a>";
    // The comparison is by bytes, so indentation, quote style and tag order count. A wanted change
    // to the page markup has to be made in this list too.
    const QStringList index = {
        "<htm>",
        "     <head>",
        "     </head>",
        "     <body BACKGROUND='images/woodbg.jpg'>",
        "     <br>",
        "<center><table border=3 bordercolorlight=white bordercolordark=gray>",
        "<th align=center><font face=tahoma size=4 color=white>Listing of All Current Rodeos</font></th></table>",
        "     <br>",
        "<center><table bgcolor=silver border=3 bordercolorlight=white bordercolordark=black>",
        "     <tr>",
        rodeoCell(1, "04/01/2027"),
        rodeoCell(2, "04/02/2027"),
        rodeoCell(3, "04/03/2027"),
        "     <tr>",
        rodeoCell(4, "03/20/2027"),
        "     </tr>",
        "</table></center>",
        "     <br>",
        "<a href=\"https://club.example\">" + img.arg("backbtn.jpg"),
        "     <br>",
        "<a href=\"rgn3ev.htm\">" + img.arg("eleader.jpg"),
        "     <br>",
        "<a href=\"rgn3aa.htm\">" + img.arg("aaleader.jpg"),
        "     <br>",
        "<a href=\"rgn3rs.htm\">" + img.arg("rschedule.jpg"),
        "     <br>",
        "<a href=\"satperfjh.pdf\">" + img.arg("satday.jpg"),
        "     <br>",
        "<a href=\"sunperfjh.pdf\">" + img.arg("sunday.jpg"),
        "     <br>",
        "     <br>",
        "     <center><table border=3 bordercolorlight=white bordercolordark=gray style=\"width: 500px; height: "
        "auto;\">",
        "     <tr>",
        "<th align=center bgcolor=gray><font color=black face=tahoma size=3><b>Announcements</th></font></b>",
        "     </tr>",
        "<td align=center><font color=white face=tahoma size=2>Finals in June</td></font>",
        "     </table></center>",
        "     </body>",
        "</htm>"};
    EXPECT_EQ(file("rgn3.htm"), golden(index));

    const QString w = "<td><font color=white face=tahoma size=2>";
    QStringList schedule = {"<htm>",
                            "     <head>",
                            "     <p>",
                            "     <CENTER><FONT color=white size=5 face=tahoma>Rodeo Listing</B></FONT></CENTER>",
                            "     </p>",
                            "     </head>",
                            "     <body BACKGROUND=images/woodbg.jpg>",
                            "     <br>",
                            "<center><table border=3 cellpadding=1 bordercolorlight=white bordercolordark=gray>",
                            "<td bgcolor=yellow colspan=\"3\"><center><b><font size=3 face=\"Arial\" "
                            "color=#CC3333></td></font></th></b></center>",
                            "     </tr>",
                            "<th bgcolor=silver><font face=tahoma size=2><b>Rodeo Name</b></th></font>",
                            "<th bgcolor=silver><font face=tahoma size=2><b>City</b></th></font>",
                            "<th bgcolor=silver><font face=tahoma size=2><b>Date</b></th></font>"};
    // Rows in date order. The + binds tighter than <<, so each cell is put together before it is
    // appended as one line.
    for (const auto& [n, date] :
         QList<std::pair<int, const char*>>{{4, "03/20/2027"}, {1, "04/01/2027"}, {2, "04/02/2027"}, {3, "04/03/2027"}})
        schedule << "     <tr>" << w + QString("RODEO %1</font></td>").arg(n) << w + "ETNA</font></td>"
                 << w + date + "</td>";
    schedule << "</table></center>"
             << "     <br>"
             << "     <br>"
             << "<center><a href=\"rgn3.htm\">" + img.arg("backbtn.jpg") << "     </body>"
             << "</htm>";
    EXPECT_EQ(file("rgn3rs.htm"), golden(schedule));
}

TEST_F(WebGen, EveryPageIsPureAsciiAndReadsTheSameUnderAnyCharset)
{
    // The rodeo helper would fix the city to ETNA, but this test needs markup characters and an
    // accented letter there. On the page &, < and > become named references, the letter becomes
    // its number (hex C9 is 201), and double quotes in the text stay as they are.
    add("rodeo",
        {{"rodnum", 1}, {"rname", "SUMMER \"BIG\" & <FAIR>"}, {"rcity", "LAND\u00c9R & CO"}, {"rdate", "2027-05-01"}});
    add("rider", {{"ridnum", 7},
                  {"fname", "ZO\u00cb"},
                  {"lname", "N\u00da\u00d1EZ"},
                  {"city", "LAND\u00c9R & CO"},
                  {"morf", "F"}});
    // The points in pts bring this entry onto the event leaders page; the ridevent row added below
    // does the same for rgn3aa.htm.
    entry(1, {{"ridnum", 7},
              {"rider", "N\u00da\u00d1EZ, ZO\u00cb"},
              {"ridecity", "LAND\u00c9R & CO"},
              {"tyme", "12.500"},
              {"pts", "10.00"},
              {"aapts", "10.00"}});
    add("ridevent", {{"ridnum", 7}, {"event", "BULL RIDING"}, {"aapts", "10.00"}});
    // The curly quotes and the euro sign have different bytes in windows-1252 and UTF-8, so one
    // written without an escape would show up in the charset comparison.
    ASSERT_TRUE(db.exec("UPDATE announce SET atext=?", {QString("Caf\u00e9 \u2018night\u2019 \u20ac5")}));
    ASSERT_TRUE(exchange::generateSite(db, use, path()).ok());

    // Python reads each page as bytes: whether it is ASCII, whether windows-1252
    // and UTF-8 give the same text, and the text a browser shows.
    QProcess p;
    p.start(
        "/usr/bin/python3",
        {"-c",
         "import sys, html, json\n"
         "out = {}\n"
         "for f in sys.argv[1:]:\n"
         "    b = open(f, 'rb').read()\n"
         "    out[f.split('/')[-1]] = [all(c < 128 for c in b), b.decode('cp1252') == b.decode('utf-8'),\n"
         "                             html.unescape(b.decode('cp1252'))]\n"
         "print(json.dumps(out))\n",
         QDir(path()).filePath("rgn3.htm"), QDir(path()).filePath("rgn3rod1.htm"), QDir(path()).filePath("rgn3aa.htm"),
         QDir(path()).filePath("rgn3ev.htm"), QDir(path()).filePath("rgn3rs.htm")});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QJsonObject pages = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    // If Python fails on a page, for instance because the bytes cannot be decoded, it prints no
    // JSON and pages is empty. The test then stops here and shows Python's own error text.
    ASSERT_EQ(pages.size(), 5) << p.readAllStandardError().toStdString();
    for (auto it = pages.begin(); it != pages.end(); ++it) {
        const QJsonArray a = it.value().toArray();
        EXPECT_TRUE(a[0].toBool()) << it.key().toStdString() << " holds bytes above 127";
        EXPECT_TRUE(a[1].toBool()) << it.key().toStdString();
    }
    // Element 2 is the text after the references are resolved, so the checks below can compare
    // with the data as it was entered.
    auto shown = [&](const char* page) { return pages.value(page).toArray()[2].toString(); };
    const QString rodeo = QString("SUMMER \"BIG\" & <FAIR>(LAND\u00c9R & CO)");
    EXPECT_TRUE(shown("rgn3.htm").contains(rodeo + " - 05/01/2027")) << shown("rgn3.htm").toStdString();
    EXPECT_TRUE(shown("rgn3.htm").contains(QString(">Caf\u00e9 \u2018night\u2019 \u20ac5<")));
    EXPECT_TRUE(shown("rgn3rod1.htm").contains("Scores Listing for " + rodeo));
    EXPECT_TRUE(shown("rgn3rod1.htm").contains(QString(">N\u00da\u00d1EZ, ZO\u00cb<")));
    EXPECT_TRUE(shown("rgn3rod1.htm").contains(QString(">LAND\u00c9R & CO<")));
    // This page builds the name from the rider record, first name first. The rodeo page and the
    // event leaders page show the rider text stored in the entry, last name first.
    EXPECT_TRUE(shown("rgn3aa.htm").contains(QString(">ZO\u00cb N\u00da\u00d1EZ<")));
    EXPECT_TRUE(shown("rgn3ev.htm").contains(QString(">N\u00da\u00d1EZ, ZO\u00cb<")));
    EXPECT_TRUE(shown("rgn3rs.htm").contains(QString(">SUMMER \"BIG\" & <FAIR><")));
    // The escapes stay: no markup of the data reaches the page.
    EXPECT_TRUE(page("rgn3.htm").contains("SUMMER \"BIG\" &amp; &lt;FAIR&gt;(LAND&#201;R &amp; CO)"));
}
