/*
 * Writes prize checks from score entries into the check register, numbers and prints them, and
 * offers helpers for voiding, amounts in words and range lookups. Prize checks start with number
 * 0, which marks them as waiting; numbering picks up the zeros, continues from the stored counter
 * and commits before the print job is called. The counter holds the last number used, not the next
 * one. Generation and numbering ask for the database's last error after their reads, to tell a
 * failed read from an empty one.
 */
#include "reports/checks/checks.h"

#include "data/database.h"
#include "data/faultpoint.h"
#include "data/names.h"
#include "data/table.h"

namespace reports {

namespace {

// A number missing from the table yields an empty string, so the text then lacks that word.
QString word(const NumberWords& words, int n)
{
    return words.value(n);
}

// 0 to 99: nothing, a word of its own up to 20, else tens and units joined by a hyphen.
QString twoDigitWords(const NumberWords& words, int t)
{
    if (t <= 0) return {};
    if (t <= 20) return word(words, t);
    const int units = t % 10;
    QString s = word(words, t - units);
    if (units != 0) s += QLatin1Char('-') + word(words, units);
    return s;
}

// Takes 0 to 999. For 305 it joins the word for 3, " Hundred " and the word for 5; for 300 the
// trailing blank stays, and thousandsWords checks for it.
QString groupWords(const NumberWords& words, int g)
{
    QString s;
    if (g / 100 != 0) s = word(words, g / 100) + QStringLiteral(" Hundred ");
    return s + twoDigitWords(words, g % 100);
}

// The thousands group with its word; a group ending in the blank of " Hundred " takes no second blank.
QString thousandsWords(const NumberWords& words, int g)
{
    const QString s = groupWords(words, g);
    return s + (s.endsWith(QLatin1Char(' ')) ? QStringLiteral("Thousand, ") : QStringLiteral(" Thousand, "));
}

QString failedBecause(data::Database& db, const QString& what)
{
    const data::DbError e = db.lastError();
    return e.message.isEmpty() ? what : what + QStringLiteral(" ") + e.message;
}

}  // namespace

// Words are trimmed because the callers add their own blanks and hyphens. A number listed twice
// keeps the text read last.
NumberWords readNumberWords(data::Database& db)
{
    NumberWords w;
    for (const data::Record& r : data::Table(db, tbl::chktext).ordered(QStringLiteral("number")))
        w.insert(static_cast<int>(r.integer(fields::chktext::number)), r.text(fields::chktext::text).trimmed());
    return w;
}

// Amounts below 0 or above 9,999,999.99 give an empty string. For example, 1234.05 becomes 123405
// cents, thousands 1 and rest 234, so the text is the word for 1, " Thousand, ", the words for 234
// and " and 05/100 Dollars".
QString amountInWords(const data::Fixed& amount, const NumberWords& words)
{
    const qint64 cents = amount.rounded(2).units();
    if (cents < 0 || cents > 999999999) return {};
    const qint64 whole = cents / 100;
    const int millions = static_cast<int>(whole / 1000000);
    const int thousands = static_cast<int>(whole / 1000 % 1000);
    const int rest = static_cast<int>(whole % 1000);

    QString text;
    // groupWords gives nothing for 0, so amounts under one dollar need a word here: 0.75 starts
    // with "Zero and 75/100 Dollars".
    if (whole == 0) {
        text = QStringLiteral("Zero");
    } else if (millions > 0) {
        text = word(words, millions) + QStringLiteral(" Million, ");
        if (thousands != 0) text += thousandsWords(words, thousands);
        text += groupWords(words, rest);
    } else if (thousands > 0) {
        text = thousandsWords(words, thousands) + groupWords(words, rest);
    } else {
        text = groupWords(words, rest);
    }
    text += QStringLiteral(" and %1/100 Dollars").arg(cents % 100, 2, 10, QLatin1Char('0'));
    // Two blanks and then stars fill the line up to kWordsWidth. A text too long for that gets no
    // stars and is cut to the width.
    const int stars = qMax(0, kWordsWidth - 2 - static_cast<int>(text.size()));
    return (text + QStringLiteral("  ") + QString(stars, QLatin1Char('*'))).left(kWordsWidth);
}

QString voidedPayee(const QDate& today)
{
    return QStringLiteral("VOIDED  -") + today.toString(QStringLiteral("MM/dd/yyyy"));
}

// The row and its chknum stay, so the number remains on record; only amount, payee and amount text
// are overwritten.
data::Outcome voidCheck(data::Database& db, qint64 id, const QDate& today)
{
    if (!db.exec(QStringLiteral("UPDATE chkreg SET chkamt=0, paidto=?, engamt=? WHERE id=?"),
                 {voidedPayee(today), kVoidWords, id}))
        return data::Outcome::failed(failedBecause(db, QStringLiteral("The check could not be voided.")));
    return {};
}

// The upper limit matches the largest amount that amountInWords can spell.
QString faceAmountError(const data::Fixed& amount)
{
    if (amount.isNegative() || amount > data::Fixed(999999999, 2))
        return QStringLiteral("A check amount lies between 0.00 and 9,999,999.99.");
    return {};
}

// Turns "Last, First" into "First Last". The first comma divides, and at most 36 characters after
// it are used; a name without a comma is only trimmed.
QString payeeName(const QString& riderDisplay)
{
    const int comma = riderDisplay.indexOf(QLatin1Char(','));
    if (comma < 0) return riderDisplay.trimmed();
    const QString first = riderDisplay.mid(comma + 1, 36).trimmed();
    const QString last = riderDisplay.left(comma).trimmed();
    return first + QLatin1Char(' ') + last;
}

// Reverses a scale on which 10 points mean first place: 10 gives 1, and 8.5 gives 2.5.
data::Fixed placeFromPoints(const data::Fixed& pts)
{
    return (data::Fixed(11, 0) - pts).rounded(1);
}

// Builds seven lines joined by carriage returns: rodeo, event with place, amount, a tilde, then
// name, street and city. Without a member record, three empty lines keep the count the same.
QString prizeStub(const data::Record& rodeo, const data::Record& entry, const data::Fixed& place,
                  const std::optional<data::Record>& member)
{
    const QDate rdate = rodeo.date(fields::rodeo::rdate);
    QStringList lines;
    lines << rodeo.text(fields::rodeo::rname).trimmed() + QStringLiteral(" - ") +
                 rodeo.text(fields::rodeo::rcity).trimmed() + QStringLiteral(" (") +
                 (rdate.isValid() ? rdate.toString(QStringLiteral("MM/dd/yyyy")) : QString()) + QStringLiteral(")");
    lines << QStringLiteral("Event: ") + entry.text(fields::scores::event).trimmed() + QStringLiteral("     Placed: ") +
                 place.toString();
    lines << QStringLiteral("Check Amount: $ ") + entry.fixed(fields::scores::paytot).rounded(2).toString();
    lines << QStringLiteral("~");
    if (member) {
        const data::Record& m = *member;
        lines << m.text(fields::rider::fname).trimmed() + QLatin1Char(' ') + m.text(fields::rider::lname).trimmed();
        lines << m.text(fields::rider::addr1).trimmed();
        lines << m.text(fields::rider::city).trimmed() + QStringLiteral(", ") +
                     m.text(fields::rider::st).leftJustified(2, QLatin1Char(' '), true) + QStringLiteral("  ") +
                     m.text(fields::rider::zip).left(5);
    } else {
        lines << QString() << QString() << QString();
    }
    return lines.join(QLatin1Char('\r'));
}

// Writes one waiting check per paid entry of one event at one rodeo and returns how many. The
// commit comes last, and each failure returns before it.
data::Result<int> generatePrizeChecks(data::Database& db, qint64 rodnum, const QString& event, const QDate& today)
{
    auto failed = [&](const QString& what) {
        const QString why = failedBecause(db, what);
        return data::Result<int>(db.lastError().kind == data::DbError::InUse ? data::Outcome::refused(why)
                                                                             : data::Outcome::failed(why));
    };
    const QString ev = event.trimmed();

    data::Transaction tx(db);
    if (!tx.ok()) return failed(QStringLiteral("The checks could not be written."));
    // An error left from earlier work would be taken for a failure of the reads below.
    db.clearError();
    const std::optional<data::Record> rodeo =
        rodnum > 0 ? data::Table(db, tbl::rodeo).first(QStringLiteral("rodnum=?"), {rodnum}) : std::nullopt;
    if (db.lastError()) return failed(QStringLiteral("The rodeo could not be read."));
    const QString rname = rodeo ? rodeo->text(fields::rodeo::rname).trimmed() : QString();
    // Prepared before the first early exit, because an unknown rodeo or a blank event also ends
    // with this message and a count of 0.
    const data::Outcome complete =
        data::Outcome::done(QStringLiteral("Process Complete for ") + rname + QLatin1Char('(') + ev + QLatin1Char(')'),
                            kCheckMessageSeconds)
            .withBell();
    if (!rodeo || ev.isEmpty()) return {0, complete};

    data::Table reg(db, tbl::chkreg);
    // The event is trimmed on both sides, so padding does not hide earlier checks. One existing
    // check refuses the whole run; otherwise a second run would pay the same entries again.
    const int already = reg.count(QStringLiteral("rodnum=? AND rtrim(ltrim(event))=?"), {rodnum, ev});
    if (db.lastError()) return failed(QStringLiteral("The check register could not be read."));
    if (already > 0) return data::Outcome::refused(kDuplicateMessage).timed(kCheckMessageSeconds).withBell();

    const QList<data::Record> entries = data::Table(db, tbl::scores)
                                            .select(QStringLiteral("rodnum=? AND rtrim(ltrim(event))=? AND paytot>0"),
                                                    {rodnum, ev}, QStringLiteral("paytot DESC, id"));
    if (db.lastError()) return failed(QStringLiteral("The entries could not be read."));
    const NumberWords words = readNumberWords(db);
    data::Table rider(db, QStringLiteral("rider"));
    int written = 0;
    for (const data::Record& e : entries) {
        const std::optional<data::Record> member =
            rider.first(QStringLiteral("ridnum=?"), {e.integer(fields::scores::ridnum)});
        if (db.lastError()) return failed(QStringLiteral("The member roll could not be read."));
        const data::Fixed place = placeFromPoints(e.fixed(fields::scores::pts));
        data::Record c = reg.blank();
        // Zero marks the check as waiting; numberAndPrintChecks selects on it.
        c.setInteger(fields::chkreg::chknum, 0);
        c.setDate(fields::chkreg::chkdate, today);
        c.setFixed(fields::chkreg::chkamt, e.fixed(fields::scores::paytot));
        c.setText(fields::chkreg::paidto, payeeName(e.text(fields::scores::rider)));
        c.setText(fields::chkreg::event, e.text(fields::scores::event));
        c.setFixed(fields::chkreg::placenum, place);
        c.setInteger(fields::chkreg::rodnum, rodnum);
        c.setText(fields::chkreg::city, rodeo->text(fields::rodeo::rcity));
        c.set(fields::chkreg::rdate, rodeo->text(fields::rodeo::rdate));
        c.setText(fields::chkreg::rodname, e.text(fields::scores::rname));
        c.setText(fields::chkreg::engamt, amountInWords(e.fixed(fields::scores::paytot), words).trimmed());
        c.setText(fields::chkreg::comments, prizeStub(*rodeo, e, place, member));
        if (!reg.insert(c)) return failed(QStringLiteral("The checks could not be written."));
        ++written;
    }
    if (!tx.commit()) return failed(QStringLiteral("The checks could not be written."));
    return {written, complete};
}

// Gives -1 when the query fails, 0 when the table has no row, and otherwise the counter from the
// row with the lowest id.
qint64 lastCheckNumber(data::Database& db)
{
    bool ok = false;
    QSqlQuery q = db.query(QStringLiteral("SELECT chkcnt FROM chkcount ORDER BY id LIMIT 1"), {}, &ok);
    if (!ok) return -1;
    return q.next() ? q.value(0).toLongLong() : 0;
}

// min() over no matches returns one row holding NULL, which reads as 0, so 0 stands for both no
// such check and a failed query. The second condition keeps waiting checks out even when from is 0
// or less.
qint64 lowestNumberFrom(data::Database& db, qint64 from)
{
    bool ok = false;
    QSqlQuery q = db.query(QStringLiteral("SELECT min(chknum) FROM chkreg WHERE chknum>=? AND chknum>0"), {from}, &ok);
    return ok && q.next() ? q.value(0).toLongLong() : 0;
}

namespace {

bool storeCounter(data::Database& db, qint64 value)
{
    // Without a WHERE clause the update sets all rows alike. It also succeeds on an empty table,
    // which is why the rows are counted afterwards.
    if (!db.exec(QStringLiteral("UPDATE chkcount SET chkcnt=?"), {value})) return false;
    bool ok = false;
    QSqlQuery q = db.query(QStringLiteral("SELECT count(*) FROM chkcount"), {}, &ok);
    if (!ok || !q.next()) return false;
    if (q.value(0).toLongLong() > 0) return true;
    // The delivered row is gone: put it back.
    return db.exec(QStringLiteral("INSERT INTO chkcount (chkcnt) VALUES (?)"), {value});
}

}  // namespace

// Stores next - 1 because numbering adds 1 before use: to start at 500, the counter becomes 499.
data::Outcome setNextCheckNumber(data::Database& db, qint64 next)
{
    if (next < 1 || next > kMaxCheckNumber)
        return data::Outcome::refused(QStringLiteral("A check number lies between 1 and %1.").arg(kMaxCheckNumber));
    data::Transaction tx(db);
    if (!tx.ok() || !storeCounter(db, next - 1) || !tx.commit())
        return data::Outcome::failed(failedBecause(db, QStringLiteral("The next check number could not be stored.")));
    return {};
}

// Works in two phases: numbers and counter are committed together, then job prints. With the
// counter at 1041 and three waiting checks, they get 1042 to 1044 and 1044 is stored. With none
// waiting, it returns an empty result without calling job.
data::Result<PrintedChecks> numberAndPrintChecks(data::Database& db, const CheckPrintJob& job)
{
    auto failed = [&](const QString& what) {
        const QString why = failedBecause(db, what);
        return data::Result<PrintedChecks>(db.lastError().kind == data::DbError::InUse ? data::Outcome::refused(why)
                                                                                       : data::Outcome::failed(why));
    };
    QList<data::Record> checks;
    {
        // The numbers are stored before any of them can reach paper: a job that
        // fails, or a station that dies while printing, leaves a gap at worst.
        data::Transaction tx(db);
        if (!tx.ok()) return failed(QStringLiteral("The checks could not be numbered."));
        db.clearError();
        qint64 counter = lastCheckNumber(db);
        if (counter < 0) return failed(QStringLiteral("The check counter could not be read."));
        checks = data::Table(db, tbl::chkreg).select(QStringLiteral("chknum=0"), {}, QStringLiteral("id"));
        if (db.lastError()) return failed(QStringLiteral("The check register could not be read."));
        if (checks.isEmpty()) return PrintedChecks{};
        for (data::Record& c : checks) {
            // Tested before each increment, so no number passes the limit; this return comes
            // before the commit, so no part of the batch is committed.
            if (counter >= kMaxCheckNumber) return failed(QStringLiteral("The check numbers have reached their end."));
            // The record in memory needs the number too, because job receives this list.
            c.setInteger(fields::chkreg::chknum, ++counter);
            if (!db.exec(QStringLiteral("UPDATE chkreg SET chknum=? WHERE id=?"), {counter, c.id()}))
                return failed(QStringLiteral("The checks could not be numbered."));
        }
        if (!storeCounter(db, counter)) return failed(QStringLiteral("The check counter could not be stored."));
        if (!tx.commit()) return failed(QStringLiteral("The check numbers could not be stored."));
    }
    // The transaction's scope has ended, so a slow printer does not keep it open.
    const data::Outcome sent = job(checks);
    if (!sent.ok()) {
        const QString& why = sent.message;
        const qint64 first = checks.first().integer(fields::chkreg::chknum);
        const qint64 last = checks.last().integer(fields::chkreg::chknum);
        const QString message =
            (why.isEmpty() ? QStringLiteral("The checks did not reach the printer.") : why) + QStringLiteral("\n") +
            (first == last ? QStringLiteral("Check # %1 keeps its number but was not printed: void it in the check "
                                            "register and write a new check.")
                                 .arg(first)
                           : QStringLiteral("Checks # %1 to %2 keep their numbers but were not printed: void them "
                                            "in the check register and write new checks.")
                                 .arg(first)
                                 .arg(last));
        // The first list stays empty and the numbered checks travel in the second, so the caller
        // still learns which numbers were used up.
        return {PrintedChecks{{}, checks}, data::Outcome::failed(message)};
    }
    data::faultPoint("checks-sent");
    return PrintedChecks{checks, {}};
}

// Both ends belong to the range; kind None gives an empty list.
QList<data::Record> checksInRange(data::Database& db, const CheckRange& range)
{
    data::Table reg(db, tbl::chkreg);
    switch (range.kind) {
        case RangeKind::Numbers:
            return reg.ordered(QStringLiteral("chknum"), QStringLiteral("chknum>=? AND chknum<=?"),
                               {range.first, range.last});
        case RangeKind::Dates:
            // Dates are compared as ISO text, year first, so text order is date order. Blank dates
            // are excluded by name, since an invalid start date becomes an empty text that they
            // would match.
            return reg.ordered(QStringLiteral("chkdate"), QStringLiteral("chkdate<>'' AND chkdate>=? AND chkdate<=?"),
                               {range.start.toString(Qt::ISODate), range.end.toString(Qt::ISODate)});
        case RangeKind::None:
            break;
    }
    return {};
}

}  // namespace reports
