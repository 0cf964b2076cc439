/*
 * Builds two kinds of text file with rodeo results and season standings, and stores the rows
 * behind them in work tables. Both writers go through a Build: start() takes the table holds and
 * reads the rodeo and the settings, the writer turns score rows into lines, and finish() fills the
 * work tables, puts the file in place and commits. The outcome travels in Build::run, which both
 * writers return on success and failure alike. Scores, times and points stay whole numbers
 * (tenths, thousandths, hundredths) until fixedText() prints them.
 */
#include "exchange/magazine.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "data/database.h"
#include "data/names.h"
#include "data/settings.h"
#include "data/table.h"
#include "data/tablehold.h"
#include "data/tempfile.h"

namespace exchange {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Units of `scale` decimals shown with `decimals`, rounded half away from zero.
QString fixedText(qint64 units, int scale, int decimals)
{
    // The sign is set aside so that halves round away from zero on both sides. With scale 3 and
    // decimals 2, 12345 gives div 10, (12345 + 5) / 10 = 1235 and "12.35"; -12345 gives "-12.35".
    const bool negative = units < 0;
    qint64 v = negative ? -units : units;
    qint64 div = 1;
    // `decimals` must not exceed `scale`: div would stay 1 and the point would land in the wrong
    // place.
    for (int i = decimals; i < scale; ++i) div *= 10;
    v = (v + div / 2) / div;
    qint64 unit = 1;
    for (int i = 0; i < decimals; ++i) unit *= 10;
    QString s = QString::number(v / unit);
    // The remainder is padded with zeros: 1205 hundredths split into 12 and 5 and must read
    // "12.05", not "12.5".
    if (decimals > 0) s += QLatin1Char('.') + QStringLiteral("%1").arg(v % unit, decimals, 10, QLatin1Char('0'));
    return negative ? QLatin1Char('-') + s : s;
}

QString capitalised(const QString& words)
{
    // Runs of blanks shrink to one, and all letters after a word's first become small: "VAN  DYKE"
    // gives "Van Dyke", "McKAY" gives "Mckay".
    QStringList out;
    for (const QString& w : words.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        out << w.left(1).toUpper() + w.mid(1).toLower();
    return out.join(QLatin1Char(' '));
}

struct NameParts {
    QString first, last;
};
// Splits at the first comma: "Smith, Ann" gives first "Ann" and last "Smith". Without a comma the
// whole text is the last name and the first stays empty.
NameParts partsOf(const QString& rider)
{
    const int comma = rider.indexOf(QLatin1Char(','));
    if (comma < 0) return {QString(), rider.trimmed()};
    return {rider.mid(comma + 1).trimmed(), rider.left(comma).trimmed()};
}

// All points of one entry, for the rodeo section of the newer file. The season standings add up
// `pts` alone.
qint64 goPoints(const data::Record& r)
{
    return r.integer(fields::scores::pts) + r.integer(fields::scores::pts1) + r.integer(fields::scores::pts2) +
           r.integer(fields::scores::ptsavg);
}

// The event as stored, untrimmed; callers trim it before looking it up in teamEvents() or printing
// it.
QString ev(const data::Record& r)
{
    return r.text(fields::scores::event);
}

// Team events by their trimmed name.
QSet<QString> teamEvents(data::Database& db)
{
    QSet<QString> r;
    for (const data::Record& e : data::Table(db, tbl::events).select())
        if (e.logical(fields::events::tevent)) r.insert(e.text(fields::events::event).trimmed());
    return r;
}

// One member's totals in one event (or over all events), in the order first met.
struct Total {
    data::Record first;  // the first entry of the member (and event)
    qint64 pts = 0, aapts = 0;
    QString mf;
};

// `at` maps a key to a position in `out`, so the list keeps the order first met without being
// searched. The key is the member number, followed by a tab and the event when `perEvent` is set,
// so one member then has a total for each event.
QList<Total> totalsBy(const QList<data::Record>& rows, bool perEvent, const QHash<qint64, QString>& sexOf = {})
{
    QList<Total> out;
    QHash<QString, int> at;
    for (const data::Record& r : rows) {
        const qint64 id = r.integer(fields::scores::ridnum);
        const QString key = QString::number(id) + (perEvent ? QLatin1Char('\t') + ev(r) : QString());
        auto it = at.find(key);
        if (it == at.end()) {
            it = at.insert(key, static_cast<int>(out.size()));
            // A member missing from `sexOf` gets an empty text.
            out.append({r, 0, 0, sexOf.value(id)});
        }
        // Reached through the index, since an append may move the list's elements.
        out[*it].pts += r.integer(fields::scores::pts);
        out[*it].aapts += r.integer(fields::scores::aapts);
    }
    return out;
}

data::Record withTotals(const data::TableDef* def, const Total& t)
{
    data::Record r(def);
    // Copies the fields the work table shares by name with the score row. The totals are set
    // afterwards, so they win over a copied value of the same name.
    for (const data::FieldDef& f : def->fields)
        if (t.first.has(f.name)) r.set(f.name, t.first.raw(f.name));
    r.setInteger(fields::sctemp::totpts, t.pts);
    r.setInteger(fields::sctemp::totaapts, t.aapts);
    r.setText(fields::sctemp::mf, t.mf);
    return r;
}

QList<data::Record> records(const QString& table, const QList<Total>& totals)
{
    const data::TableDef* def = data::findTable(table);
    QList<data::Record> r;
    for (const Total& t : totals) r << withTotals(def, t);
    return r;
}

// What both files need of the data, read under shared holds with the work
// tables held exclusive.
struct Build {
    MagazineRun run;
    // Members of the Build, so that the holds last from the first read to the commit in finish().
    data::TableHold sources, work;
    std::optional<data::Record> rodeo, sysinfo;

    bool start(data::Database& db, data::TableUse& use, qint64 rodnum, const QStringList& workTables,
               const QStringList& sourceTables)
    {
        // finish() puts the file in place next to its own commit. Inside an outer transaction a
        // later rollback would take back the work tables but not the file.
        if (db.transactionDepth() != 0)
            return fail(QStringLiteral("The magazine file cannot be made inside another change."));
        sources = data::TableHold::shared(use, sourceTables);
        // `inUse` is set when the hold names tables it was refused; another kind of refusal leaves
        // it false.
        if (!sources) return refused(sources.refusalMessage(), !sources.refusedTables().isEmpty());
        // Exclusive, because finish() replaces the whole content of these tables.
        work = data::TableHold::exclusive(use, workTables);
        if (!work) return refused(work.refusalMessage(), !work.refusedTables().isEmpty());
        db.clearError();
        rodeo = data::Table(db, tbl::rodeo).first(QStringLiteral("rodnum=?"), {rodnum});
        sysinfo = data::Settings(db).read();
        // Tested before the two empty checks, so that a database error is not told as a missing
        // rodeo.
        if (db.lastError()) return fail(db.lastError().userMessage());
        if (!rodeo)
            return fail(QStringLiteral("Rodeo %1 cannot be found. Please choose a rodeo from the list.").arg(rodnum));
        if (!sysinfo) return fail(QStringLiteral("The association settings cannot be read."));
        return true;
    }
    // Returns false so that start() and finish() can record the reason and leave in one statement.
    bool fail(const QString& why)
    {
        run.outcome = data::Outcome::failed(why);
        return false;
    }
    bool refused(const QString& why, bool inUse)
    {
        run.inUse = inUse;
        run.outcome = data::Outcome::refused(why);
        return false;
    }
    // Work tables written, the file put in place, then the work tables committed.
    bool finish(data::Database& db, const QString& folder, const QString& fileName, const QStringList& lines,
                const std::function<bool()>& fillWork)
    {
        run.fileName = fileName;
        run.path = QDir(folder).filePath(fileName);
        data::Transaction tx(db);
        // The tables are filled before the file is touched, so a failed fill leaves an earlier
        // file as it was. A failed write returns before the commit.
        if (!tx.ok() || !fillWork()) return fail(db.lastError().userMessage());
        const data::Outcome written = writeFileInPlace(run.path, (lines.join(kCrLf) + kCrLf).toUtf8());
        if (!written.ok())
            return fail(QStringLiteral("The file %1 could not be written: %2").arg(fileName, written.message));
        if (!tx.commit()) return fail(db.lastError().userMessage());
        run.outcome = data::Outcome::done();
        return true;
    }
};

}  // namespace

// Keeps ASCII letters, digits, "-" and "."; each other UTF-16 unit becomes one "_", so "A/B Co."
// gives "A_B_Co.". With slashes gone, the result names a file and not a path.
QString safeNamePart(const QString& text)
{
    QString r;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool keep =
            (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' || u == '.';
        r += keep ? c : QLatin1Char('_');
    }
    return r;
}

// The number is the seconds since midnight: "North West" at 01:00:30 gives "North_West3630.TXT".
// The same second on another day gives the same name, and that file is replaced.
QString magazineFileName(const QString& regname, const QTime& at)
{
    return safeNamePart(regname.trimmed()) + QString::number(at.msecsSinceStartOfDay() / 1000) + QStringLiteral(".TXT");
}

data::Result<QString> olderMagazineFileName(const QString& rstate, qint64 regnum, const QDate& rodeoDate)
{
    const QString state = rstate.trimmed();
    // Unlike safeNamePart(), this refuses an unfit code instead of altering it. The empty test is
    // needed because all_of is true for an empty text.
    const bool plain = !state.isEmpty() && std::all_of(state.begin(), state.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9');
    });
    if (!plain)
        return data::Outcome::refused(
            QStringLiteral("The state code \"%1\" cannot name a file: it may hold letters and digits only (\"ST\" "
                           "under Association Info.).")
                .arg(state));
    if (!rodeoDate.isValid())
        return data::Outcome::refused(QStringLiteral("The rodeo has no date, so the file cannot be named."));
    // State "ST", number 12 and a rodeo on 5 June give "ST120605.TXT". The year is not part of the
    // name.
    return state + QString::number(regnum) + rodeoDate.toString(QStringLiteral("MMdd")) + QStringLiteral(".TXT");
}

QString magazineName(const QString& rider)
{
    // "SMITH, ann" gives "Ann Smith"; storedName() turns the names round in the same way but keeps
    // their letters as stored.
    const NameParts p = partsOf(rider);
    return capitalised(p.first) + QLatin1Char(' ') + capitalised(p.last);
}

QString storedName(const QString& rider)
{
    const NameParts p = partsOf(rider);
    return p.first + QLatin1Char(' ') + p.last;
}

QString resultText(qint64 scoreTenths, qint64 tymeThousandths)
{
    // Any score other than 0 is shown with one decimal; with a score of 0 the time is shown
    // instead.
    if (scoreTenths != 0) return fixedText(scoreTenths, 1, 1);
    // Drops decimals until the time fits six characters: 12345 gives "12.345", while 123456 would
    // be "123.456" with seven and so becomes "123.46".
    for (int d = 3; d > 0; --d) {
        const QString s = fixedText(tymeThousandths, 3, d);
        if (s.size() <= 6) return s;
    }
    // Reached when even one decimal is too long: 12345678 would be "12345.7", so it becomes
    // "12346".
    return fixedText(tymeThousandths, 3, 0);
}

QString pointsText(qint64 hundredths)
{
    return fixedText(hundredths, 2, 2);
}

QString magazineStatusText(const QString& fileName)
{
    return QStringLiteral("Text file ' ") + fileName + QStringLiteral(" ' has been generated...");
}

QString magazineDoneText(const QString& fileName)
{
    return QStringLiteral("Text file ") + fileName + QStringLiteral(" has been generated...");
}

// Writes, flushes and syncs a temporary file, then renames it over `path`, so a failure before the
// rename leaves the earlier file untouched.
data::Outcome writeFileInPlace(const QString& path, const QByteArray& bytes)
{
    data::TempFileLock temp;
    if (data::Outcome made = temp.create(path, 0666); !made.ok()) return made;
    QFile out(temp.path());
    // The error text is built before this runs, so closing and removing the file cannot change the
    // errno it came from.
    auto fail = [&](const QString& why) {
        out.close();
        QFile::remove(temp.path());
        return data::Outcome::failed(why);
    };
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return fail(out.errorString());
    // QFile buffers its writes, so a full disk may show only at the flush.
    if (out.write(bytes) != bytes.size() || !out.flush()) return fail(out.errorString());
    // Synced before the rename, so that after a crash the name does not stand for data that never
    // reached the disk.
    if (::fsync(out.handle()) != 0) return fail(QString::fromLocal8Bit(std::strerror(errno)));
    out.close();
    if (std::rename(QFile::encodeName(temp.path()).constData(), QFile::encodeName(path).constData()) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    return data::Outcome::done();
}

// ---- the magazine file

MagazineRun writeMagazineFile(data::Database& db, data::TableUse& use, qint64 rodnum, const QTime& now)
{
    // Holds the table holds and the result until this function returns.
    Build b;
    if (!b.start(db, use, rodnum, {tbl::tstscore, tbl::sctemp, tbl::sctemp1, tbl::sctemp2},
                 {tbl::rodeo, tbl::events, tbl::scores, tbl::sysinfo}))
        return b.run;
    const QSet<QString> teams = teamEvents(db);
    data::Table scores(db, tbl::scores);

    // Rodeo standings: event, then the time up, then the score down; equal ones by entry number.
    QList<data::Record> rodeoRows =
        scores.select(QStringLiteral("rodnum=? AND (pts>0 OR pts1>0 OR pts2>0 OR ptsavg>0)"), {rodnum},
                      QStringLiteral("event, tyme, score DESC, scnum, id"));
    QStringList lines{kRodeoBanner, b.rodeo->text(fields::rodeo::rcity).trimmed(),
                      b.rodeo->date(fields::rodeo::rdate).toString(QStringLiteral("MM/dd/yyyy"))};
    for (int i = 0; i < rodeoRows.size();) {
        // The rows are sorted by event, so each pass of the outer loop takes one event's run of
        // neighbouring rows.
        const QString event = ev(rodeoRows[i]);
        // Each row is one entrant and a team takes two rows, as the older file pairs them, so 20
        // rows cover ten teams.
        const int limit = teams.contains(event.trimmed()) ? 20 : 10;
        lines << event.trimmed().toUpper();
        int place = 0;
        for (; i < rodeoRows.size() && ev(rodeoRows[i]) == event; ++i) {
            // Rows past the limit are skipped, not broken off at: `i` must reach the event's end,
            // or the outer loop would print the same event again.
            if (place >= limit) continue;
            const data::Record& r = rodeoRows[i];
            lines << QStringLiteral("%1 %2\t%3\t%4")
                         .arg(++place)
                         .arg(magazineName(r.text(fields::scores::rider)),
                              resultText(r.integer(fields::scores::score), r.integer(fields::scores::tyme)),
                              pointsText(goPoints(r)));
        }
        lines << QString();
    }
    // An empty section keeps its blank line, which the loop would otherwise have written.
    if (rodeoRows.isEmpty()) lines << QString();

    // Event standings over every rodeo: first-go points per member and event.
    const QList<data::Record> season = scores.select(QStringLiteral("pts>0 OR aapts>0"), {}, QStringLiteral("id"));
    // A member with `aapts` but no `pts` is in `season` too, and is then listed with 0.00.
    QList<Total> totals = totalsBy(season, true);
    // The member number settles equal points. A member has one total for each event, so the order
    // does not depend on how the rows came.
    std::stable_sort(totals.begin(), totals.end(), [](const Total& a, const Total& b) {
        if (ev(a.first) != ev(b.first)) return ev(a.first) < ev(b.first);
        if (a.pts != b.pts) return a.pts > b.pts;
        return a.first.integer(fields::scores::ridnum) < b.first.integer(fields::scores::ridnum);
    });
    lines << kEventBanner;
    for (int i = 0; i < totals.size();) {
        const QString event = ev(totals[i].first).trimmed();
        lines << event.toUpper();
        int place = 0;
        // No limit here: every member with a total in the event is listed.
        for (; i < totals.size() && ev(totals[i].first).trimmed() == event; ++i)
            lines << QStringLiteral("%1 %2\t%3")
                         .arg(++place)
                         .arg(magazineName(totals[i].first.text(fields::scores::rider)), pointsText(totals[i].pts));
        lines << QString();
    }
    if (totals.isEmpty()) lines << QString();
    lines << QString();

    const QString name = magazineFileName(b.sysinfo->text(fields::sysinfo::regname), now);
    // The lambda runs inside finish()'s transaction. The return value can be dropped because `run`
    // holds the outcome.
    b.finish(db, db.folder(), name, lines, [&] {
        QList<data::Record> sc;
        for (const data::Record& r : season) {
            // sctemp takes the season's rows one by one, with zero totals.
            Total t{r, 0, 0, {}};
            sc << withTotals(data::findTable(tbl::sctemp), t);
        }
        // `totals` was sorted in place, so the sums are made afresh for sctemp1, which gets them
        // in the order first met, while sctemp2 gets the printed order. The chain stops at the
        // first table that fails, and finish() reports that database error.
        return data::Table(db, tbl::tstscore).replaceAll(rodeoRows) && data::Table(db, tbl::sctemp).replaceAll(sc) &&
               data::Table(db, tbl::sctemp1).replaceAll(records(tbl::sctemp1, totalsBy(season, true))) &&
               data::Table(db, tbl::sctemp2).replaceAll(records(tbl::sctemp2, totals));
    });
    return b.run;
}

// ---- the older magazine file

MagazineRun writeOlderMagazineFile(data::Database& db, data::TableUse& use, qint64 rodnum)
{
    Build b;
    // The rider table joins the sources because grade and sex are read from it, and a fifth work
    // table takes the all-around lists.
    if (!b.start(db, use, rodnum, {tbl::tstscore, tbl::sctemp, tbl::sctemp1, tbl::sctemp2, tbl::sctemp3},
                 {tbl::rodeo, tbl::events, tbl::scores, tbl::sysinfo, tbl::rider}))
        return b.run;
    const data::Result<QString> named =
        olderMagazineFileName(b.sysinfo->text(fields::sysinfo::rstate), b.sysinfo->integer(fields::sysinfo::regnum),
                              b.rodeo->date(fields::rodeo::rdate));
    // Settled before any line is built, so a rodeo without a date or an unfit state code ends here
    // with its message.
    if (!named) {
        b.fail(named.outcome.message);
        return b.run;
    }
    const QString& name = named.value;
    const QSet<QString> teams = teamEvents(db);
    data::Table scores(db, tbl::scores);
    auto placing = [](int place, const QString& who, const QString& what) {
        return QStringLiteral("%1. %2 %3").arg(place).arg(who, what);
    };
    auto result = [](const data::Record& r) {
        return resultText(r.integer(fields::scores::score), r.integer(fields::scores::tyme));
    };
    auto nameOf = [](const data::Record& r) { return storedName(r.text(fields::scores::rider)); };

    // The date comes before the city here; the newer file has them the other way round.
    QStringList lines{kRodeoBanner, b.rodeo->date(fields::rodeo::rdate).toString(QStringLiteral("MM/dd/yyyy")),
                      b.rodeo->text(fields::rodeo::rcity).trimmed()};
    // Ordered by `pts` and not by time or score, and without a limit on places. The entry number
    // keeps equal rows in a fixed order, which the pairing of teams below builds on.
    const QList<data::Record> rodeoRows =
        scores.select(QStringLiteral("rodnum=? AND pts>0"), {rodnum}, QStringLiteral("event, pts DESC, scnum, id"));
    for (int i = 0; i < rodeoRows.size();) {
        const QString event = ev(rodeoRows[i]);
        const bool team = teams.contains(event.trimmed());
        QStringList placings;
        int place = 0;
        while (i < rodeoRows.size() && ev(rodeoRows[i]) == event) {
            const data::Record& a = rodeoRows[i++];
            // `i` already points past `a`, so this asks whether a partner follows in the same
            // event. Four rows of a team event give places 1 and 2, each with two names and the
            // second row's result; an odd last row is printed alone.
            if (team && i < rodeoRows.size() && ev(rodeoRows[i]) == event) {
                const data::Record& second = rodeoRows[i++];
                placings << placing(++place, nameOf(a) + QLatin1Char('/') + nameOf(second), result(second));
            } else {
                placings << placing(++place, nameOf(a), result(a));
            }
        }
        lines << event.trimmed() + QStringLiteral(": ") + placings.join(QStringLiteral(" ;  "));
    }
    if (rodeoRows.isEmpty()) lines << QString();

    // High-school members only, with their sex from the roll.
    QHash<qint64, QString> sexOf;
    QSet<qint64> highSchool;
    for (const data::Record& m : data::Table(db, tbl::rider).select()) {
        bool isNumber = false;
        // toInt() takes whole numbers only, so an empty grade or one such as "12th" leaves
        // `isNumber` false and the member out.
        const int grade = m.text(fields::rider::grade).trimmed().toInt(&isNumber);
        const qint64 id = m.integer(fields::scores::ridnum);
        // Kept for every member of the roll, whatever the grade; the grade decides membership in
        // `highSchool` alone.
        sexOf.insert(id, m.text(fields::rider::morf).trimmed());
        if (isNumber && grade >= 9 && grade <= 12) highSchool.insert(id);
    }
    QList<data::Record> season;
    for (const data::Record& r : scores.select(QStringLiteral("pts>0 OR aapts>0"), {}, QStringLiteral("id")))
        if (highSchool.contains(r.integer(fields::scores::ridnum))) season << r;

    // One total for each member and event, made from the filtered rows, so members outside grades
    // 9 to 12 take no place.
    QList<Total> standings = totalsBy(season, true, sexOf);
    std::stable_sort(standings.begin(), standings.end(), [](const Total& a, const Total& b) {
        if (ev(a.first) != ev(b.first)) return ev(a.first) < ev(b.first);
        if (a.pts != b.pts) return a.pts > b.pts;
        return a.first.integer(fields::scores::ridnum) < b.first.integer(fields::scores::ridnum);
    });
    lines << kEventBanner;
    for (int i = 0; i < standings.size();) {
        const QString event = ev(standings[i].first).trimmed();
        QStringList placings;
        // Counts on past the tenth place without adding to the line, so that `i` reaches the next
        // event.
        for (; i < standings.size() && ev(standings[i].first).trimmed() == event; ++i)
            if (placings.size() < 10)
                placings << placing(static_cast<int>(placings.size()) + 1, nameOf(standings[i].first),
                                    pointsText(standings[i].pts));
        lines << event + QStringLiteral(": ") + placings.join(QStringLiteral(" ; "));
    }
    if (standings.isEmpty()) lines << QString();

    // Without the event in the key, each member has a single total over all events.
    const QList<Total> allAround = totalsBy(season, false, sexOf);
    QList<Total> shown;
    // The comparison is exact: a member whose `mf` is neither "M" nor "F" appears in neither list,
    // but stays in the event standings.
    for (const char* sex : {"M", "F"}) {
        QList<Total> of;
        for (const Total& t : allAround)
            if (t.mf == QLatin1String(sex)) of << t;
        // Ranked by the summed `aapts`, with equal ones by member number.
        std::stable_sort(of.begin(), of.end(), [](const Total& a, const Total& b) {
            if (a.aapts != b.aapts) return a.aapts > b.aapts;
            return a.first.integer(fields::scores::ridnum) < b.first.integer(fields::scores::ridnum);
        });
        QStringList placings;
        for (int i = 0; i < of.size() && i < 10; ++i)
            placings << placing(i + 1, nameOf(of[i].first), pointsText(of[i].aapts));
        // The banner is written even when nobody is listed; an empty line then follows it.
        lines << (sex[0] == 'M' ? kBoysBanner : kGirlsBanner) << placings.join(QStringLiteral(" ; "));
        // Takes the whole sorted list and not just the ten printed, boys before girls.
        shown << of;
    }

    b.finish(db, db.folder(), name, lines, [&] {
        QList<data::Record> sc;
        // As in the newer file the totals are zero, but the member's sex is filled in.
        for (const data::Record& r : season)
            sc << withTotals(data::findTable(tbl::sctemp), {r, 0, 0, sexOf.value(r.integer(fields::scores::ridnum))});
        // sctemp1 holds the all-around totals here, sctemp2 the event standings in printed order
        // and sctemp3 the two lists by sex.
        return data::Table(db, tbl::tstscore).replaceAll(rodeoRows) && data::Table(db, tbl::sctemp).replaceAll(sc) &&
               data::Table(db, tbl::sctemp1).replaceAll(records(tbl::sctemp1, allAround)) &&
               data::Table(db, tbl::sctemp2).replaceAll(records(tbl::sctemp2, standings)) &&
               data::Table(db, tbl::sctemp3).replaceAll(records(tbl::sctemp3, shown));
    });
    return b.run;
}

}  // namespace exchange
