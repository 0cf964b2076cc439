#include "exchange/webpages.h"

#include "data/table.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace exchange::web {

QString text(const QString& value)
{
    QString s = value.trimmed();
    s.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    s.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    s.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    return s;
}

QString attribute(const QString& value)
{
    QString s = text(value);
    s.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    s.replace(QLatin1Char('\''), QStringLiteral("&#39;"));
    return s;
}

QString homepageHref(const QString& homepage)
{
    const QString h = homepage.trimmed();
    if (h.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
        h.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return attribute(h);
    return {};
}

QString date(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString(); }

QString indexPageName(qint64 regnum) { return QStringLiteral("rgn%1.htm").arg(regnum); }

QString rodeoPageName(qint64 regnum, qint64 rodnum) { return QStringLiteral("rgn%1rod%2.htm").arg(regnum).arg(rodnum); }

QStringList performanceFiles(qint64 regnum)
{
    if (QString::number(regnum).startsWith(QLatin1Char('1')))
        return {QStringLiteral("satperfhs.pdf"), QStringLiteral("sunperfhs.pdf")};
    return {QStringLiteral("satperfjh.pdf"), QStringLiteral("sunperfjh.pdf")};
}

QString line(int blanks, const QString& t) { return QString(blanks, QLatin1Char(' ')) + t; }

QStringList indexPage(qint64 regnum, const QList<IndexRodeo>& rodeos, const QString& homepage,
                      const QString& announcement)
{
    const QString n = QString::number(regnum);
    const QStringList pdf = performanceFiles(regnum);
    QStringList out;
    out << line(0, "<htm>") << line(5, "<head>") << line(5, "</head>")
        << line(5, "<body BACKGROUND='images/woodbg.jpg'>") << line(5, "<br>")
        << line(0, "<center><table border=3 bordercolorlight=white bordercolordark=gray>")
        << line(0, "<th align=center><font face=tahoma size=4 color=white>Listing of All Current Rodeos</font></th></table>")
        << line(5, "<br>")
        << line(0, "<center><table bgcolor=silver border=3 bordercolorlight=white bordercolordark=black>");
    for (int i = 0; i < rodeos.size(); ++i) {
        const IndexRodeo& r = rodeos[i];
        if (i % 3 == 0) out << line(5, "<tr>");
        out << line(0, "<td><font face=tahoma size=2><a href=\"" + rodeoPageName(regnum, r.rodnum) + "\">" +
                           text(r.rname) + "(" + text(r.rcity) + ") - " + date(r.rdate) + "</a></td></font>");
    }
    if (!rodeos.isEmpty()) out << line(5, "</tr>");
    out << line(0, "</table></center>") << line(5, "<br>")
        << line(0, "<a href=\"" + homepageHref(homepage) + "\"><img border=\"0\" src=\"images/backbtn.jpg\"></a>")
        << line(5, "<br>")
        << line(0, "<a href=\"rgn" + n + "ev.htm\"><img border=\"0\" src=\"images/eleader.jpg\"></a>") << line(5, "<br>")
        << line(0, "<a href=\"rgn" + n + "aa.htm\"><img border=\"0\" src=\"images/aaleader.jpg\"></a>") << line(5, "<br>")
        << line(0, "<a href=\"rgn" + n + "rs.htm\"><img border=\"0\" src=\"images/rschedule.jpg\"></a>")
        << line(5, "<br>")
        << line(0, "<a href=\"" + pdf[0] + "\"><img border=\"0\" src=\"images/satday.jpg\"></a>") << line(5, "<br>")
        << line(0, "<a href=\"" + pdf[1] + "\"><img border=\"0\" src=\"images/sunday.jpg\"></a>") << line(5, "<br>")
        << line(5, "<br>")
        << line(5, "<center><table border=3 bordercolorlight=white bordercolordark=gray style=\"width: 500px; height: auto;\">")
        << line(5, "<tr>")
        << line(0, "<th align=center bgcolor=gray><font color=black face=tahoma size=3><b>Announcements</th></font></b>")
        << line(5, "</tr>")
        << line(0, "<td align=center><font color=white face=tahoma size=2>" + text(announcement) + "</td></font>")
        << line(5, "</table></center>") << line(5, "</body>") << line(0, "</htm>");
    return out;
}

QList<data::Record> rodeoPageEntries(data::Database& db, qint64 rodnum)
{
    return data::Table(db, QStringLiteral("scores"))
        .select(QStringLiteral("rodnum=?"), {rodnum}, kRodeoPageOrder);
}

QString rodeoPageMode(const QList<data::Record>& entries)
{
    for (const auto& e : entries)
        if (e.integer(QStringLiteral("aapts")) > 0) return QStringLiteral("S");
    return QStringLiteral("D");
}

QStringList closingLines(qint64 regnum)
{
    return {line(0, "</table></center>"), line(5, "<br>"), line(5, "<br>"),
            line(0, "<center><a href=\"" + indexPageName(regnum) +
                        "\"><img border=\"0\" src=\"images/backbtn.jpg\"></a>"),
            line(5, "</body>"), line(0, "</htm>")};
}

QStringList rodeoPage(qint64 regnum, const IndexRodeo& rodeo, const QList<data::Record>& entries,
                      const QSet<QString>& scored)
{
    if (entries.isEmpty()) return {};
    const bool results = rodeoPageMode(entries) == QLatin1String("S");
    QStringList out;
    out << line(0, "<htm>") << line(5, "<head>") << line(5, "<body BACKGROUND='images/woodbg.jpg'>")
        << line(10, "<center><font color=white size=\"4\" face=\"tahoma\">Scores Listing for " + text(rodeo.rname) +
                        "(" + text(rodeo.rcity) + ")</center></font>")
        << line(5, "</head>") << line(5, "<br>") << line(5, "<br>")
        << line(0, "<center><table border=3 bordercolorlight=white bordercolordark=gray>");
    const QString white = QStringLiteral("<td><font color=white face=tahoma size=2>");
    const QString right = QStringLiteral("<td align=right><font color=white face=tahoma size=2>");
    QString event;
    bool first = true;
    bool isScored = false;
    int place = 0;
    for (const data::Record& e : entries) {
        const QString ev = e.text(QStringLiteral("event")).trimmed();
        if (first || ev != event) {
            if (!first) out << line(5, "</tr>");
            first = false;
            event = ev;
            place = 0;
            isScored = scored.contains(ev);
            out << line(0, results ? "<td bgcolor=yellow colspan=\"7\"><center><b><font size=2 color=#CC3333 face=\"arial\">" +
                                         text(ev) + "</td></font></b></center>"
                                   : "<td bgcolor=yellow colspan=\"4\"><center><b><font size=3 color=#CC3333 face=\"arial\">" +
                                         text(ev) + "</td></font></b></center>")
                << line(5, "</tr>");
            const QStringList captions =
                results ? QStringList{"Place", "Member Name", "City", isScored ? "Score" : "Time", "Points", "AA Points", "$ Won"}
                        : QStringList{"Place", "Member Name", "City", "Perf"};
            for (const QString& c : captions)
                out << line(0, "<th bgcolor=silver><font face=tahoma size=2><b>" + c + "</b></th>");
        }
        const QString name = white + text(e.text(QStringLiteral("rider"))) + "</font></td>";
        const QString city = white + text(e.text(QStringLiteral("ridecity"))) + "</font></td>";
        if (results) {
            ++place;
            out << line(5, "<tr>") << line(0, white + QString::number(place) + ".</font></td>") << line(0, name)
                << line(0, city);
            if (isScored) {
                const QString open = e.integer(QStringLiteral("tyme")) > 0
                                         ? QStringLiteral("<td align=right><font face=tahoma size=2>")
                                         : right;
                out << line(0, open + e.fixed(QStringLiteral("score")).toString() + "</td>");
            } else {
                out << line(0, right + e.fixed(QStringLiteral("tyme")).toString() + "</td>");
            }
            for (const char* f : {"pts", "aapts", "payout"})
                out << line(0, right + " " + e.fixed(QString::fromLatin1(f)).toString() + "</td>");
        } else {
            const qint64 pos = e.integer(QStringLiteral("posdraw"));
            if (pos <= 0) continue;
            out << line(5, "<tr>") << line(0, white + QString::number(pos) + ".</font></td>") << line(0, name)
                << line(0, city) << line(0, white + text(e.text(QStringLiteral("perfname"))) + "</font></td>");
        }
    }
    out << closingLines(regnum);
    return out;
}

QStringList allAroundPage(qint64 regnum, const QList<data::Record>& leaders)
{
    const QString white = QStringLiteral("<td><font color=white face=tahoma size=2>");
    QStringList out;
    out << line(0, "<htm>") << line(5, "<head>") << line(5, "<p>")
        << line(5, "<CENTER><FONT size=5 color=white face=tahoma>All Around Leaders Listing</FONT></CENTER>")
        << line(5, "</p>") << line(5, "</head>") << line(5, "<body BACKGROUND=images/woodbg.jpg>") << line(5, "<br>")
        << line(0, "<center><table border=3 bordercolorlight=white bordercolordark=gray>");
    QString mark;
    bool first = true;
    int place = 0;
    for (const data::Record& r : leaders) {
        const QString m = r.text(QStringLiteral("morf")).trimmed();
        if (first || m != mark) {
            if (!first) out << line(5, "</tr>");
            first = false;
            mark = m;
            place = 0;
            if (m == QLatin1String("2") || m == QLatin1String("1")) {
                out << line(0, "<td bgcolor=yellow colspan=\"4\"><center><b><font size=3 face=\"Tahoma\" color=#CC3333>" +
                                   QString(m == QLatin1String("2") ? "Girls" : "Boys") + "</td></font></th></b></center>")
                    << line(5, "</tr>");
                for (const char* c : {"Place", "Member Name", "City", "Points"})
                    out << line(0, "<th bgcolor=silver><font face=tahoma size=2><b>" + QString::fromLatin1(c) + "</b></th>");
            }
        }
        ++place;
        out << line(5, "<tr>") << line(0, white + QString::number(place) + ".</font></td>")
            << line(0, white + text(r.text(QStringLiteral("fname"))) + " " + text(r.text(QStringLiteral("lname"))) +
                           "</font></td>")
            << line(0, white + text(r.text(QStringLiteral("rcity"))) + "</td>")
            << line(0, "<td align=right><font color=white face=tahoma size=2>" + r.fixed(QStringLiteral("aapts")).toString() +
                           "</td>");
    }
    out << closingLines(regnum);
    return out;
}

QStringList eventLeadersPage(qint64 regnum, const QList<data::Record>& leaders)
{
    const QString white = QStringLiteral("<td><font color=white face=tahoma size=2>");
    const QString right = QStringLiteral("<td align=right><font color=white face=tahoma size=2>");
    QStringList out;
    out << line(0, "<htm>") << line(5, "<head>") << line(5, "<p>")
        << line(5, "<CENTER><FONT color=white size=5 face=tahoma>Event Leaders Listing</B></FONT></CENTER>")
        << line(5, "</p>") << line(5, "</head>") << line(5, "<body BACKGROUND=images/woodbg.jpg>") << line(5, "<br>")
        << line(0, "<center><table border=3 cellpadding=1 bordercolorlight=white bordercolordark=gray>");
    QString event;
    bool first = true;
    for (const data::Record& r : leaders) {
        const QString ev = r.text(QStringLiteral("event")).trimmed();
        if (first || ev != event) {
            if (!first) out << line(5, "</tr>");
            first = false;
            event = ev;
            out << line(0, "<th bgcolor=yellow colspan=\"4\"><b><center><font size=3 face=\"Tahoma\" color=#CC3333>" +
                               text(ev) + "</td></font></th></b></center>")
                << line(5, "</tr>");
            for (const char* c : {"Place", "Member Name", "Rodeos", "Points"})
                out << line(0, "<th bgcolor=silver><font face=tahoma size=2><b>" + QString::fromLatin1(c) + "</b></th>");
        }
        out << line(5, "<tr>")
            << line(0, white + QString::number(r.fixed(QStringLiteral("taapts")).rounded(0).units()) + ".</font></td>")
            << line(0, white + text(r.text(QStringLiteral("ridname"))) + "</font></td>")
            << line(0, right + QString::number(r.integer(QStringLiteral("numrod"))) + "</td>")
            << line(0, right + r.fixed(QStringLiteral("tpts")).toString() + "</td>");
    }
    out << closingLines(regnum);
    return out;
}

QStringList schedulePage(qint64 regnum, const QList<data::Record>& rodeos)
{
    const QString white = QStringLiteral("<td><font color=white face=tahoma size=2>");
    QStringList out;
    out << line(0, "<htm>") << line(5, "<head>") << line(5, "<p>")
        << line(5, "<CENTER><FONT color=white size=5 face=tahoma>Rodeo Listing</B></FONT></CENTER>") << line(5, "</p>")
        << line(5, "</head>") << line(5, "<body BACKGROUND=images/woodbg.jpg>") << line(5, "<br>")
        << line(0, "<center><table border=3 cellpadding=1 bordercolorlight=white bordercolordark=gray>")
        << line(0, "<td bgcolor=yellow colspan=\"3\"><center><b><font size=3 face=\"Arial\" color=#CC3333></td></font></th></b></center>")
        << line(5, "</tr>");
    for (const char* c : {"Rodeo Name", "City", "Date"})
        out << line(0, "<th bgcolor=silver><font face=tahoma size=2><b>" + QString::fromLatin1(c) + "</b></th></font>");
    for (const data::Record& r : rodeos)
        out << line(5, "<tr>") << line(0, white + text(r.text(QStringLiteral("rname"))) + "</font></td>")
            << line(0, white + text(r.text(QStringLiteral("rcity"))) + "</font></td>")
            << line(0, white + date(r.date(QStringLiteral("rdate"))) + "</td>");
    out << closingLines(regnum);
    return out;
}

QByteArray asciiPage(const QString& line)
{
    QByteArray out;
    out.reserve(line.size());
    const QList<uint> points = line.toUcs4();
    for (const uint c : points) {
        if (c < 0x80)
            out += static_cast<char>(c);
        else
            out += "&#" + QByteArray::number(c) + ';';
    }
    return out;
}

bool writePage(const QString& path, const QStringList& lines, QString* error)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        if (error) *error = QStringLiteral("The file %1 could not be written.").arg(QFileInfo(path).fileName());
        return false;
    }
    QByteArray bytes;
    for (const QString& l : lines) bytes += asciiPage(l) + "\r\n";
    if (f.write(bytes) != bytes.size() || !f.commit()) {
        if (error) *error = QStringLiteral("The file %1 could not be written.").arg(QFileInfo(path).fileName());
        return false;
    }
    return true;
}

}  // namespace exchange::web
