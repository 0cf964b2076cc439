/*
 * Checks the rules a season's data must keep, in its database, its web pages and its restored
 * copy. Each check takes the World and returns one line of text per violation, so an empty list
 * means the rule holds. Rules that fit in SQL select just the offending rows and pass through
 * offending(); purses, pages, the restored folder and the counters are compared in C++.
 * invariants() is the way in, pairing each function with its name. Most checks can run alone and
 * in any order, but counters() remembers the last values in the World and compares against them on
 * its next run.
 */
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

#include "data/fixed.h"
#include "data/table.h"
#include "plan.h"
#include "season.h"

namespace season {

namespace {

// Rows of `sql` as "a | b | c" lines; each line one violation.
QStringList offending(data::Database& db, const QString& sql, const QString& what)
{
    bool ok = false;
    QSqlQuery q = db.query(sql, {}, &ok);
    // An unreadable query counts as a violation: an empty list would pass the check without a
    // single row having been looked at.
    if (!ok) return {what + QStringLiteral(": cannot be read: ") + db.lastError().message};
    QStringList out;
    // Five rows are enough to show what is wrong, and a rule broken across a whole table does not
    // flood the report.
    while (q.next() && out.size() < 5) {
        QStringList cells;
        for (int i = 0; i < q.record().count(); ++i) cells << q.value(i).toString();
        out << what + QStringLiteral(": ") + cells.join(QStringLiteral(" | "));
    }
    return out;
}

bool tableExists(data::Database& db, const char* name)
{
    // A missing table gives a count of 0 rather than a failed query, so the caller can skip a
    // check instead of reporting it as unreadable.
    return scalar(db, "SELECT count(*) FROM sqlite_master WHERE type='table' AND name=?", {name}) > 0;
}

QStringList feeLines(World& w)
{
    // Two directions are needed. The first query finds lines whose entry is gone, which the second
    // cannot see because it starts from scores. In the second, coalesce turns the missing sum of
    // an entry without lines into 0, so such an entry must have a totdue of 0; without it the
    // comparison would be NULL and the row would slip through.
    return offending(w.db,
                     "SELECT 'line', f.id, f.scnum FROM feescore f WHERE NOT EXISTS (SELECT 1 FROM scores s WHERE "
                     "s.scnum=f.scnum)",
                     QStringLiteral("a fee line without its entry")) +
           offending(
               w.db,
               "SELECT s.scnum, s.totdue, coalesce((SELECT sum(amt) FROM feescore f WHERE f.scnum=s.scnum), 0) AS "
               "lines "
               "FROM scores s WHERE s.totdue <> coalesce((SELECT sum(amt) FROM feescore f WHERE f.scnum=s.scnum), 0)",
               QStringLiteral("totdue is not the sum of the entry's lines"));
}

QStringList statistics(World& w)
{
    // The first query starts from rstats and so cannot notice a row that is absent; the second
    // starts from the entries and finds those. Both trim the event, so padded and unpadded
    // spellings of a name count as the same event.
    return offending(w.db,
                     "SELECT r.rodnum, r.event, r.rcount, (SELECT count(*) FROM scores s WHERE s.rodnum=r.rodnum AND "
                     "trim(s.event)=trim(r.event)) AS n FROM rstats r WHERE r.rcount <> (SELECT count(*) FROM scores s "
                     "WHERE s.rodnum=r.rodnum AND trim(s.event)=trim(r.event))",
                     QStringLiteral("rstats count differs from the entries")) +
           offending(w.db,
                     "SELECT s.rodnum, s.event, count(*) FROM scores s WHERE NOT EXISTS (SELECT 1 FROM rstats r WHERE "
                     "r.rodnum=s.rodnum AND trim(r.event)=trim(s.event)) GROUP BY s.rodnum, trim(s.event)",
                     QStringLiteral("entries without their rstats row"));
}

QStringList numbers(World& w)
{
    QStringList out = offending(w.db, "SELECT scnum, count(*) FROM scores GROUP BY scnum HAVING count(*)>1",
                                QStringLiteral("two entries share scnum")) +
                      offending(w.db, "SELECT cnum, count(*) FROM scores GROUP BY cnum HAVING count(*)>1",
                                QStringLiteral("two entries share cnum"));
    // offending() would report an absent chkreg as a violation, hence the test first. Checks whose
    // chknum is 0 or less may repeat, as the filter leaves them out.
    if (tableExists(w.db, "chkreg"))
        out += offending(w.db, "SELECT chknum, count(*) FROM chkreg WHERE chknum>0 GROUP BY chknum HAVING count(*)>1",
                         QStringLiteral("two checks share a number"));
    return out;
}

// A go-round's purse as the payout takes it: the fee row's payout per entry
// (per team in a team event), the added money but in the 2nd go, times the
// go-round's pay percentage.
QStringList purses(World& w)
{
    QStringList out;
    // The two arrays run in parallel over g: first go, second, short and average. Entry g of one
    // must belong to entry g of the other.
    const char* fields[] = {"payout", "payout1", "payout2", "payoutavg"};
    const char* pct[] = {"fstpcent", "secpcent", "shtpcent", "avgpcent"};
    for (const RodeoPlan& r : rodeos())
        for (const EventPlan& e : events())
            for (int g = 0; g < 4; ++g) {
                // The event name goes into the SQL text between quotes, not as a bound value, so a
                // name in events() must not contain an apostrophe.
                const QString where = QStringLiteral("rodnum=%1 AND trim(event)='%2'").arg(r.rodnum).arg(e.name);
                const qint64 entries = scalar(w.db, QStringLiteral("SELECT count(*) FROM scores WHERE ") + where);
                if (entries <= 0) continue;
                // An odd count rounds up, so a team with one member stored still counts as a team:
                // 7 entries make 4 units.
                const qint64 units = e.team ? (entries + 1) / 2 : entries;
                // stored units: money in cents, percentages in hundredths of a percent
                const qint64 fee = scalar(w.db, QStringLiteral("SELECT payout FROM rodeofee WHERE ") + where);
                const qint64 add =
                    g == 1 ? 0 : scalar(w.db, QStringLiteral("SELECT adddoll FROM rodeofee WHERE ") + where);
                const qint64 pcent =
                    scalar(w.db, QStringLiteral("SELECT %1 FROM rodeo WHERE rodnum=%2").arg(pct[g]).arg(r.rodnum));
                // cents times 10,000, so that rounding each place to the cent is allowed for
                const qint64 purse = (fee * units + add) * pcent;
                // Units are teams here, so one row per team is summed: the heeler's row, teampos
                // 2, is left out of both the amount and the places.
                const QString paidRows = e.team ? QStringLiteral(" AND teampos<>2") : QString();
                const qint64 paid =
                    scalar(w.db, QStringLiteral("SELECT coalesce(sum(%1), 0) FROM scores WHERE ").arg(fields[g]) +
                                     where + paidRows);
                const qint64 places =
                    scalar(w.db, QStringLiteral("SELECT count(*) FROM scores WHERE %1>0 AND ").arg(fields[g]) + where +
                                     paidRows);
                // Each paid place may be rounded up by half a cent, which is 5000 in these units,
                // so three places allow 1.5 cents over the purse. Paying less than the purse is no
                // violation, since a go-round can leave places unfilled.
                if (paid * 10000 > purse + places * 5000)
                    out << QStringLiteral("rodeo %1 %2 %3: paid %4 of a purse of %5")
                               .arg(r.rodnum)
                               .arg(e.name, fields[g])
                               .arg(paid / 100.0, 0, 'f', 2)
                               .arg(purse / 1000000.0, 0, 'f', 4);
            }
    return out;
}

// One check per entry paid at a rodeo and event, for what the entry was paid.
QStringList checksForPayouts(World& w)
{
    // Count and total are compared per rodeo and event, not check by check. Amounts are rounded to
    // whole cents first, so a tiny fraction left by adding them is not taken for a difference.
    // With no checks at all their sum is NULL and the second condition cannot hold, but the count
    // still differs and reports the group.
    return offending(
        w.db,
        "SELECT s.rodnum, trim(s.event), count(*), round(sum(s.paytot)*100), "
        "(SELECT count(*) FROM chkreg c WHERE c.rodnum=s.rodnum AND trim(c.event)=trim(s.event)), "
        "(SELECT round(sum(chkamt)*100) FROM chkreg c WHERE c.rodnum=s.rodnum AND trim(c.event)=trim(s.event)) "
        "FROM scores s WHERE s.paytot>0 GROUP BY s.rodnum, trim(s.event) "
        "HAVING count(*) <> (SELECT count(*) FROM chkreg c WHERE c.rodnum=s.rodnum AND trim(c.event)=trim(s.event)) "
        "OR round(sum(s.paytot)*100) <> (SELECT round(sum(chkamt)*100) FROM chkreg c WHERE c.rodnum=s.rodnum AND "
        "trim(c.event)=trim(s.event))",
        QStringLiteral("payouts and checks differ (rodeo, event, paid, amount, checks, amount)"));
}

QStringList seasonTotals(World& w)
{
    // The subquery adds up the four go-round columns of a member's entries in an event over all
    // rodeos, and both sides are rounded at two decimals before comparing. The join drops entries
    // that have no ridevent row, so the second query reports those.
    return offending(w.db,
                     "SELECT r.ridnum, r.event, r.pts, r.aapts, r.payout, t.pts, t.aapts, t.pay FROM ridevent r JOIN "
                     "(SELECT ridnum, trim(event) AS ev, round(sum(pts+pts1+pts2+ptsavg)*100) AS pts, "
                     "round(sum(aapts+aapts1+aapts2+aaptsavg)*100) AS aapts, round(sum(paytot)*100) AS pay FROM scores "
                     "GROUP BY ridnum, trim(event)) t "
                     "ON t.ridnum=r.ridnum AND t.ev=trim(r.event) "
                     "WHERE round(r.pts*100)<>t.pts OR round(r.aapts*100)<>t.aapts OR round(r.payout*100)<>t.pay",
                     QStringLiteral("a season total differs from its entries")) +
           offending(
               w.db,
               "SELECT ridnum, event FROM scores s WHERE NOT EXISTS (SELECT 1 FROM ridevent r WHERE r.ridnum=s.ridnum "
               "AND trim(r.event)=trim(s.event)) GROUP BY ridnum, trim(event)",
               QStringLiteral("entries without their season row"));
}

// Every page's text as a browser reads it, by Python's html.parser.
QJsonObject pageTexts(const QString& folder)
{
    // convert_charrefs turns entities back into characters before the text is collected, so an
    // escaped name reads as its plain form while an unescaped one shows up among the tags. Reading
    // as latin-1 cannot fail, as it maps every byte. Runs of white space shrink to one space, so
    // line breaks in a page do not hide a name.
    static const char* script = R"PY(
import sys, os, json, html.parser
class T(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True); self.parts = []; self.tags = []
    def handle_data(self, d): self.parts.append(d)
    def handle_starttag(self, tag, attrs): self.tags.append(tag)
out = {}
for name in sorted(os.listdir(sys.argv[1])):
    if not name.endswith('.htm'): continue
    t = T(); t.feed(open(os.path.join(sys.argv[1], name), encoding='latin-1').read()); t.close()
    out[name] = {"text": " ".join(" ".join(t.parts).split()), "tags": sorted(set(t.tags))}
print(json.dumps(out))
)PY";
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script), folder});
    // If Python cannot start, fails or takes longer than a minute, the output does not parse and
    // the object comes back empty, which webPages() reports as a violation.
    p.waitForFinished(60000);
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

QStringList webPages(World& w)
{
    QStringList out;
    const QJsonObject pages = pageTexts(w.siteFolder);
    if (pages.isEmpty()) return {QStringLiteral("no pages could be read in ") + w.siteFolder};
    const qint64 regnum = scalar(w.db, "SELECT regnum FROM sysinfo");
    for (const RodeoPlan& r : rodeos()) {
        // A rodeo without points or payouts needs no page yet and is passed over.
        if (scalar(w.db, "SELECT count(*) FROM scores WHERE rodnum=? AND (pts>0 OR payout>0)", {r.rodnum}) == 0)
            continue;
        // With regnum 1, rodeo 3 must have the page rgn1rod3.htm.
        const QString name = QStringLiteral("rgn%1rod%2.htm").arg(regnum).arg(r.rodnum);
        if (!pages.contains(name)) {
            out << QStringLiteral("rodeo %1 has results but no page %2").arg(r.rodnum).arg(name);
            continue;
        }
        if (!pages[name].toObject()["text"].toString().contains(QString::fromLatin1(r.rname)))
            out << QStringLiteral("page %1 does not name its rodeo").arg(name);
    }
    // the member whose name holds markup: read back as text on every page that has her, never as a tag
    bool seen = false;
    for (auto it = pages.constBegin(); it != pages.constEnd(); ++it) {
        const QJsonObject page = it.value().toObject();
        // The parser gives tag names in lower case, so a <JO> taken as markup appears as "jo".
        if (page["tags"].toArray().contains(QStringLiteral("jo")))
            out << it.key() + QStringLiteral(": a name became a tag");
        if (page["text"].toString().contains(QStringLiteral("ANN & <JO>"))) seen = true;
        // The raw bytes are searched as well, because the parser would not list a <JO> standing
        // inside an attribute value as a tag.
        QFile f(w.siteFolder + QLatin1Char('/') + it.key());
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains("<JO>"))
            out << it.key() + QStringLiteral(": a name is not escaped");
    }
    // Without this the escaping tests above would pass even if her name were missing from the
    // whole site.
    if (!seen) out << QStringLiteral("the member ANN & <JO> is on no page");
    return out;
}

QStringList restored(World& w)
{
    QStringList out;
    data::Database copy;
    if (const data::Outcome opened = copy.open(w.restoredFolder); !opened.ok())
        return {QStringLiteral("the restored folder cannot be opened: ") + opened.message};
    for (const QString& t : w.restoreCompareTables) {
        // the FTP password is sealed under this folder's key, which no archive carries
        QStringList a = dump(w.db, t), b = dump(copy, t);
        if (t == QLatin1String("sysinfo")) {
            // Removes the cell from its leading bar up to the next one, on both sides, so the
            // remaining cells of the settings row are still compared.
            static const QRegularExpression sealed(QStringLiteral("\\|ftppass=[^|]*"));
            a.replaceInStrings(sealed, QString());
            b.replaceInStrings(sealed, QString());
        }
        if (a == b) continue;
        QString first;
        // Stops at the first row with differing cells and lists all of them as "here / restored".
        // If one table is merely longer, no cell differs and the text stays empty; the two row
        // counts then tell the story.
        for (int i = 0; i < qMin(a.size(), b.size()) && first.isEmpty(); ++i)
            if (a[i] != b[i]) {
                const QStringList x = a[i].split(QLatin1Char('|')), y = b[i].split(QLatin1Char('|'));
                for (int k = 0; k < qMin(x.size(), y.size()); ++k)
                    if (x[k] != y[k]) first += x[k] + QStringLiteral(" / ") + y[k] + QStringLiteral("; ");
            }
        out << QStringLiteral("%1: %2 rows here, %3 restored; first difference: %4")
                   .arg(t)
                   .arg(a.size())
                   .arg(b.size())
                   .arg(first.left(300));
    }
    // Guards against a pass that proves nothing: with an empty or short list of tables the loop
    // above would find no difference.
    if (w.restoreCompareTables.size() < 10) out << QStringLiteral("too few tables compared");
    return out;
}

QStringList counters(World& w)
{
    QStringList out;
    bool ok = false;
    QSqlQuery q = w.db.query(QStringLiteral("SELECT ridnum, rodnum, scnum, cnum, stnum FROM sysinfo"), {}, &ok);
    if (!ok || !q.next()) return {QStringLiteral("the settings row cannot be read")};
    // The order must match the columns of the SELECT, since values are fetched by position.
    const char* names[] = {"ridnum", "rodnum", "scnum", "cnum", "stnum"};
    for (int i = 0; i < 5; ++i) {
        const qint64 now = q.value(i).toLongLong();
        // On the first run there is no remembered value and 0 stands in, so any counter from 0 up
        // passes.
        const qint64 was = w.lastCounters.value(QString::fromLatin1(names[i]), 0);
        if (now < was) out << QStringLiteral("%1 went back from %2 to %3").arg(names[i]).arg(was).arg(now);
        // The new value is kept even after a drop, so 300 falling to 299 is reported once and the
        // next run compares with 299.
        w.lastCounters.insert(QString::fromLatin1(names[i]), now);
    }
    return out;
}

}  // namespace

const QList<Invariant>& invariants()
{
    // Built once on the first call and kept for the life of the process, so the returned reference
    // stays valid. A new check must take a World& and return its violations, like the functions
    // above.
    static const QList<Invariant> all = {
        {QStringLiteral("EveryFeeLineBelongsToAStoredEntryAndEachTotdueIsTheSumOfItsLines"),
         QStringLiteral("EntriesAtTwoStations"),
         {},
         feeLines},
        {QStringLiteral("EachRodeosStatisticsCountItsEntries"), QStringLiteral("EntriesAtTwoStations"), {}, statistics},
        {QStringLiteral("NoTwoEntriesShareScnumOrCnumAndNoTwoChecksShareANumber"),
         QStringLiteral("EntriesAtTwoStations"),
         {},
         numbers},
        {QStringLiteral("EachGoRoundsPayoutsAddUpToAtMostItsPurse"),
         QStringLiteral("CalculationAtTwoStations"),
         {},
         purses},
        {QStringLiteral("EveryPayoutAboveZeroHasExactlyOneCheck"), QStringLiteral("PrizeChecksAndTheirNumbers"),
         QStringLiteral("ReindexAndPack"), checksForPayouts},
        {QStringLiteral("SeasonTotalsEqualTheSumsOverTheEntries"), QStringLiteral("CalculationAtTwoStations"),
         QStringLiteral("ReindexAndPack"), seasonTotals},
        {QStringLiteral("EveryRodeoWithResultsHasItsPageAndEveryNameOnItIsEscaped"),
         QStringLiteral("WebSiteUploadedOverFtp"), QStringLiteral("ReindexAndPack"), webPages},
        {QStringLiteral("TheRestoredFolderEqualsTheSourceRowForRow"), QStringLiteral("BackupRestoreAndScoresFile"),
         QStringLiteral("BackupRestoreAndScoresFile"), restored},
        {QStringLiteral("NoCounterOfTheSettingsWentBackwards"), QStringLiteral("AssociationSetUp"), {}, counters},
    };
    return all;
}

}  // namespace season
