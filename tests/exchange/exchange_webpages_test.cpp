/*
 * Checks the functions that build and write the web pages, one at a time and without a full site
 * run. Entries are stored in a temporary data folder, read back through rodeoPageEntries and
 * handed to rodeoPage, while indexPage gets its rodeos as plain values. The results are compared
 * line by line or fed to Python's HTML parser, which shows which elements the markup really
 * contains.
 */
#include <QFile>
#include <QProcess>

#include "data/names.h"
#include "data/table.h"
#include "exchange/webpages.h"
#include "support/tempfolder.h"

using namespace testsupport;
namespace web = exchange::web;

namespace {

// The element names Python's html.parser finds in a page.
QStringList elementsOf(const QString& page)
{
    QProcess p;
    p.start("/usr/bin/python3", {"-c",
                                 "import sys, html.parser\n"
                                 "class P(html.parser.HTMLParser):\n"
                                 "    def handle_starttag(self, tag, attrs): print(tag)\n"
                                 "P().feed(sys.stdin.read())\n"});
    p.write(page.toUtf8());
    // The script reads to the end of its input, so with the channel left open it would wait until
    // the timeout.
    p.closeWriteChannel();
    p.waitForFinished(10000);
    // The parser reports tag names in lower case, one per line here. The list is empty if Python
    // did not run.
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// A page's lines as written, without their CR LF.
QStringList linesOf(const QByteArray& page)
{
    // Latin-1 turns each byte into one character, so no byte is lost or merged. The final CR LF
    // leaves one empty item at the end, which is dropped; an empty page gives an empty list.
    QStringList out = QString::fromLatin1(page).split(QStringLiteral("\r\n"));
    if (!out.isEmpty() && out.last().isEmpty()) out.removeLast();
    return out;
}

class WebPages : public ::testing::Test, public DataFolder {
protected:
    // The row gets rodeo 8 and BULL RIDING first. The fields in f are set afterwards, so a test
    // can replace the event too.
    data::Record entry(Fields f)
    {
        data::Record r = add("scores", {{"rodnum", 8}, {"rname", "FALL CLASSIC"}, {"event", "BULL RIDING"}});
        data::Table t(db, tbl::scores);
        for (const auto& [n, v] : f) r.set(QString::fromLatin1(n), v);
        EXPECT_TRUE(t.update(r));
        return r;
    }
};

}  // namespace

TEST_F(WebPages, ARodeoPageInResultsModeNumbersRowsInPageOrder)
{
    // The points of this entry put the page into results mode, where the entries without points
    // are listed as well, with 0.00 in the columns they lack.
    entry({{"scnum", 1},
           {"rider", "PAGE, AL"},
           {"ridecity", "ETNA, WY"},
           {"score", "82.0"},
           {"pts", "10.00"},
           {"aapts", "10.00"},
           {"payout", "120.50"}});
    entry({{"scnum", 2}, {"rider", "ROSS, BO"}, {"ridecity", "CODY, WY"}, {"score", "75.5"}});
    // This is the highest score of the three, yet the row is numbered 3: the number counts rows on
    // the page and does not rank the scores.
    entry({{"scnum", 3}, {"rider", "TATE, CY"}, {"ridecity", "LANDER, WY"}, {"score", "88.0"}, {"tyme", "2.000"}});
    const auto rows = web::rodeoPageEntries(db, 8);
    const QStringList page = linesOf(web::rodeoPage(3, {8, "FALL CLASSIC", "ETNA", {}}, rows, {"BULL RIDING"}));
    const QString w = "<td><font color=white face=tahoma size=2>";
    const QString r = "<td align=right><font color=white face=tahoma size=2>";
    QStringList expected = {"<htm>",
                            "     <head>",
                            "     <body BACKGROUND='images/woodbg.jpg'>",
                            "          <center><font color=white size=\"4\" face=\"tahoma\">Scores Listing for FALL "
                            "CLASSIC(ETNA)</center></font>",
                            "     </head>",
                            "     <br>",
                            "     <br>",
                            "<center><table border=3 bordercolorlight=white bordercolordark=gray>",
                            "<td bgcolor=yellow colspan=\"7\"><center><b><font size=2 color=#CC3333 "
                            "face=\"arial\">BULL RIDING</td></font></b></center>",
                            "     </tr>"};
    for (const char* c : {"Place", "Member Name", "City", "Score", "Points", "AA Points", "$ Won"})
        expected << QString("<th bgcolor=silver><font face=tahoma size=2><b>%1</b></th>").arg(c);
    // Points and money have a blank before the number and the score has none; the exact comparison
    // depends on it.
    expected << "     <tr>" << w + "1.</font></td>" << w + "PAGE, AL</font></td>" << w + "ETNA, WY</font></td>"
             << r + "82.0</td>" << r + " 10.00</td>" << r + " 10.00</td>" << r + " 120.50</td>";
    expected << "     <tr>" << w + "2.</font></td>" << w + "ROSS, BO</font></td>" << w + "CODY, WY</font></td>"
             << r + "75.5</td>" << r + " 0.00</td>" << r + " 0.00</td>" << r + " 0.00</td>";
    // This entry has a tyme beside its score, and its score cell is expected without the white
    // font colour.
    expected << "     <tr>" << w + "3.</font></td>" << w + "TATE, CY</font></td>" << w + "LANDER, WY</font></td>"
             << "<td align=right><font face=tahoma size=2>88.0</td>" << r + " 0.00</td>" << r + " 0.00</td>"
             << r + " 0.00</td>";
    expected << "</table></center>"
             << "     <br>"
             << "     <br>"
             << "<center><a href=\"rgn3.htm\"><img border=\"0\" src=\"images/backbtn.jpg\"></a>"
             << "     </body>"
             << "</htm>";
    EXPECT_EQ(page, expected);
}

TEST_F(WebPages, DrawModeShowsOnlyDrawnEntriesAndEveryEventHeading)
{
    // No entry has points, so the mode is D, and an entry needs a draw position to appear. The
    // second one, with posdraw 0, is left out.
    entry({{"scnum", 1}, {"rider", "PAGE, AL"}, {"posdraw", 2}, {"perfname", "SAT"}});
    entry({{"scnum", 2}, {"rider", "ROSS, BO"}, {"posdraw", 0}});
    entry({{"scnum", 3}, {"rider", "TATE, CY"}, {"posdraw", 1}, {"event", "BAREBACK"}});
    const QStringList page =
        linesOf(web::rodeoPage(3, {8, "FALL CLASSIC", "ETNA", {}}, web::rodeoPageEntries(db, 8), {}));
    EXPECT_EQ(web::rodeoPageMode(web::rodeoPageEntries(db, 8)), "D");
    // One opening tag for each of the two drawn entries; the event headings bring none.
    EXPECT_EQ(page.count("     <tr>"), 2);
    EXPECT_EQ(page.count("     </tr>"), 3);  // after each heading, and once before the second event
    EXPECT_TRUE(page.contains("<td><font color=white face=tahoma size=2>2.</font></td>"));
    EXPECT_TRUE(page.contains("<td><font color=white face=tahoma size=2>SAT</font></td>"));
    EXPECT_FALSE(page.join('\n').contains("ROSS"));
    EXPECT_TRUE(page.contains("<th bgcolor=silver><font face=tahoma size=2><b>Perf</b></th>"));
    // A rodeo without entries gives no page at all, not even an empty frame.
    EXPECT_TRUE(web::rodeoPage(3, {9, "EMPTY", "", {}}, {}, {}).isEmpty());
}

TEST_F(WebPages, TheIndexListsThreeRodeosToARowAndEscapesTheData)
{
    QList<web::IndexRodeo> rodeos;
    for (int i = 1; i <= 4; ++i) rodeos << web::IndexRodeo{i, QString("RODEO %1").arg(i), "ETNA", QDate(2027, 4, i)};
    // Markup in the name and in the city has to come out as text, so both fields are tried.
    rodeos[0].rname = "SMITH & <B>SONS</B>";
    rodeos[0].rcity = "<I>ETNA</I> & CO";
    const QStringList page = web::indexPage(3, rodeos, "javascript:alert(1)", "<script>x</script>");
    EXPECT_EQ(page.first(), "<htm>");
    EXPECT_EQ(page.last(), "</htm>");
    EXPECT_EQ(page.count("     <tr>"), 3);  // before rodeos 1 and 4, and the announcement row
    // Rodeos 1 to 3 stand at first + 1 to first + 3, the second row opens at first + 4, rodeo 4
    // follows at first + 5 and the closing tag at first + 6.
    const int first = static_cast<int>(page.indexOf("     <tr>"));
    EXPECT_EQ(page[first + 1],
              "<td><font face=tahoma size=2><a href=\"rgn3rod1.htm\">SMITH &amp; "
              "&lt;B&gt;SONS&lt;/B&gt;(&lt;I&gt;ETNA&lt;/I&gt; &amp; CO) - "
              "04/01/2027</a></td></font>");
    EXPECT_EQ(page[first + 4], "     <tr>");
    EXPECT_EQ(page[first + 6], "     </tr>");
    // The javascript: address is not taken over: the back link keeps its picture and gets an empty
    // target. The https address further down is kept.
    EXPECT_TRUE(page.contains("<a href=\"\"><img border=\"0\" src=\"images/backbtn.jpg\"></a>"));
    EXPECT_TRUE(page.contains("<a href=\"satperfjh.pdf\"><img border=\"0\" src=\"images/satday.jpg\"></a>"));
    const QStringList elements = elementsOf(page.join("\r\n"));
    EXPECT_EQ(elements.count("b"), 1);  // the page's own heading only
    EXPECT_FALSE(elements.contains("i"));
    EXPECT_FALSE(elements.contains("script"));
    // Backs up the two absence checks above, which an empty list from a parser that did not run
    // would also pass.
    EXPECT_TRUE(elements.contains("a"));

    const QStringList none = web::indexPage(12, {}, "https://club.example/a?b=\"c\"", "");
    EXPECT_EQ(none.count("     </tr>"), 1);  // the announcement's only
    // Inside the attribute a double quote must become a reference, because a plain one would end
    // the href early.
    EXPECT_TRUE(
        none.contains("<a href=\"https://club.example/a?b=&quot;c&quot;\"><img border=\"0\" "
                      "src=\"images/backbtn.jpg\"></a>"));
    // The region number decides the pair of file names: 12 gets the hs names and 2 the jh names,
    // as region 3 did above.
    EXPECT_EQ(web::performanceFiles(12), (QStringList{"satperfhs.pdf", "sunperfhs.pdf"}));
    EXPECT_EQ(web::performanceFiles(2), (QStringList{"satperfjh.pdf", "sunperfjh.pdf"}));
    EXPECT_EQ(web::rodeoPageName(12, 5), "rgn12rod5.htm");
}

TEST_F(WebPages, APageIsWrittenWholeInAsciiWithCrLfOrNotAtAll)
{
    const QString path = dir.filePath("rgn3.htm");
    // Beyond Latin-1 and beyond the first plane too: one reference per character.
    ASSERT_TRUE(web::writePage(path, {"<htm>", QString("  \u00e9\u20ac\U0001F40E"), "</htm>"}).ok());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The numbers are the decimal code points: U+00E9 is 233, U+20AC is 8364. U+1F40E takes two
    // UTF-16 units in a QString and still has to become the single reference 128014. The leading
    // blanks of the line are kept.
    EXPECT_EQ(f.readAll(), QByteArray("<htm>\r\n  &#233;&#8364;&#128014;\r\n</htm>\r\n"));
    f.close();
    // A missing folder is not created; the write fails, and the message names the page concerned.
    const data::Outcome failed = web::writePage(dir.filePath("nofolder/rgn3aa.htm"), {"<htm>"});
    EXPECT_FALSE(failed.ok());
    EXPECT_TRUE(failed.message.contains("rgn3aa.htm"));
}
