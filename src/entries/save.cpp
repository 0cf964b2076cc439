/*
 * Adds, changes and removes entries together with the rows that depend on them: event statistics,
 * season rows, partner links, fee lines and, for a new entry, the queued mail and the
 * performance's count. EntryStore's three methods each open one transaction, run the helpers in
 * order and commit last, returning early at the first failure. Helpers report failure through
 * their return value and leave the reason in the database's error, which failedRow turns into the
 * message. The draft is updated only after a commit.
 */
#include "entries/save.h"

#include <cmath>

#include "data/clock.h"
#include "data/names.h"
#include "data/settings.h"
#include "data/table.h"

namespace entries {

namespace {

// The column is trimmed here, so the value bound to it must be trimmed by the caller as well.
const QString kTrimmedEvent = QStringLiteral("trim(event)=?");

std::optional<data::Record> rodeoByNumber(data::Database& db, qint64 rodnum)
{
    return data::Table(db, tbl::rodeo).first(QStringLiteral("rodnum=?"), {rodnum});
}

// The event's statistics row of the rodeo moves by `delta` (never below 0) and
// its money follows the rodeo's fee row; a missing row is added for a raise.
bool moveCount(data::Database& db, qint64 rodnum, const QString& event, int delta)
{
    data::Table stats(db, tbl::rstats);
    db.clearError();
    std::optional<data::Record> row =
        stats.first(QStringLiteral("rodnum=? AND ") + kTrimmedEvent, {rodnum, event.trimmed()});
    if (db.lastError()) return false;
    if (!row) {
        // Nothing was counted for this event, so a lowering has nothing to take back.
        if (delta <= 0) return true;
        row = stats.blank();
        row->setInteger(fields::rstats::rodnum, rodnum);
        row->setText(fields::rstats::event, event);
    }
    // A count of 0 lowered by 1 stays 0.
    const qint64 count = std::max<qint64>(0, row->integer(fields::rstats::rcount) + delta);
    row->setInteger(fields::rstats::rcount, count);
    data::Table fees(db, tbl::rodeofee);
    const auto fee = fees.first(QStringLiteral("rodnum=? AND ") + kTrimmedEvent, {rodnum, event.trimmed()});
    if (db.lastError()) return false;
    if (fee) {
        // Both amounts are recomputed from the whole count instead of being adjusted: a fee of
        // 50.00 and a count of 4 give 200.00. Without a fee row they stay as they were.
        row->setFixed(fields::rstats::feeamt, fee->fixed(fields::rodeofee::fee) * count);
        row->setFixed(fields::rstats::prizeamt, fee->fixed(fields::rodeofee::payout) * count);
    }
    // A row just made by blank() has no id yet and is inserted; one that was read is updated.
    return row->id() ? stats.update(*row) : stats.insert(*row);
}

// The member's season row of the event, added with the event's running order when missing.
bool ensureSeasonRow(data::Database& db, qint64 ridnum, const QString& event)
{
    // Number 0 stands for no member, so there is no season to keep.
    if (ridnum == 0) return true;
    data::Table season(db, tbl::ridevent);
    db.clearError();
    const int have = season.count(QStringLiteral("ridnum=? AND ") + kTrimmedEvent, {ridnum, event.trimmed()});
    // A positive count means the row exists, a negative one that the read failed.
    if (have != 0) return have > 0;
    const auto ev = data::Table(db, tbl::events).first(kTrimmedEvent, {event.trimmed()});
    if (db.lastError()) return false;
    data::Record row = season.blank();
    row.setInteger(fields::ridevent::ridnum, ridnum);
    row.setText(fields::ridevent::event, event);
    // An event without a row gets running order 0.
    row.setInteger(fields::ridevent::eorder, ev ? ev->integer(fields::events::porder) : 0);
    return season.insert(row);
}

// Puts a mail into the outbox table; nothing is sent here. Returns false just for a failed read or
// insert. Missing settings, confirmations switched off, an unknown member or a blank address count
// as success, so that they do not stop the entry from being saved.
bool queueConfirmation(data::Database& db, const data::Clock& clock, const Entry& e, const data::Record& rodeo)
{
    const auto sys = data::Settings(db).read();
    if (!sys) return !db.lastError();
    if (!sys->logical(fields::sysinfo::confmail)) return true;
    db.clearError();
    const auto member = data::Table(db, tbl::rider).first(QStringLiteral("ridnum=?"), {e.ridnum()});
    if (db.lastError()) return false;
    if (!member || member->text(fields::rider::email).trimmed().isEmpty()) return true;
    data::Table outbox(db, tbl::c_email);
    data::Record m = outbox.blank();
    m.setText(fields::c_email::recipemail, member->text(fields::rider::email).trimmed());
    m.setText(fields::c_email::mserver, sys->text(fields::sysinfo::smtpname).trimmed());
    m.setText(fields::c_email::sendname, sys->text(fields::sysinfo::emname).trimmed());
    m.setText(fields::c_email::sendemail, sys->text(fields::sysinfo::offemail).trimmed());
    m.setText(fields::c_email::subject, QStringLiteral("Rodeo Entry Confirmation..."));
    m.setText(fields::c_email::sdate, clock.now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    m.setText(fields::c_email::msg, confirmationText(e.rname(), rodeo, e.event(), sys->text(fields::sysinfo::rphone)));
    return outbox.insert(m);
}

// Includes the member flag because link sets it on both entries of a pair. Orphaning leaves that
// flag alone and names its own shorter list.
const QStringList kPartnerFields{fields::scores::ridnumt, fields::scores::ridert, fields::scores::ridetcity,
                                 fields::scores::cnumt,   fields::scores::bknumt, fields::scores::ridertid,
                                 fields::scores::member};

// The lines may have been built before the entry had its number, or for another event or class, so
// these fields are overwritten from the entry just before the lines are compared and stored.
void stampLines(QList<data::Record>& lines, const data::Record& entry)
{
    for (auto& line : lines) {
        line.setInteger(fields::feescore::scnum, entry.integer(fields::scores::scnum));
        line.setInteger(fields::feescore::rodnum, entry.integer(fields::scores::rodnum));
        line.setText(fields::feescore::event, entry.text(fields::scores::event));
        line.setText(fields::feescore::ridclss, entry.text(fields::scores::clss));
        line.setInteger(fields::feescore::ridnum, entry.integer(fields::scores::ridnum));
    }
}

// The pointer leads into the caller's list and holds as long as that list is unchanged. Ids of 0
// or below belong to lines not yet stored and so match nothing.
const data::Record* readLine(const QList<data::Record>& readLines, qint64 id)
{
    if (id <= 0) return nullptr;
    for (const auto& r : readLines)
        if (r.id() == id) return &r;
    return nullptr;
}

// Whether storing `lines` over the lines as read writes anything.
bool linesDiffer(const QList<data::Record>& lines, const QList<data::Record>& readLines)
{
    QSet<qint64> kept;
    for (const auto& line : lines) {
        const data::Record* was = readLine(readLines, line.id());
        if (!was || !(line == *was)) return true;
        kept.insert(line.id());
    }
    // Catches dropped lines, which the loop cannot see: three lines read and two kept make a
    // difference.
    return kept.size() != readLines.size();
}

// Stores the stamped lines over the lines as read: a new line is added, a line
// this save changed is written and one it dropped is deleted, each only while
// no other station changed it since it was read (a Stale error otherwise).
bool storeLines(data::Database& db, QList<data::Record>& lines, const QList<data::Record>& readLines)
{
    data::Table fees(db, tbl::feescore);
    QSet<qint64> kept;
    for (auto& line : lines) {
        if (const data::Record* was = readLine(readLines, line.id())) {
            kept.insert(line.id());
            if (!(line == *was) && !fees.updateChangedFields(*was, line)) return false;
        } else {
            // Replaces a temporary negative id, so that the line goes in as a new row.
            line.setId(0);
            if (!fees.insert(line)) return false;
        }
    }
    for (const auto& was : readLines) {
        if (kept.contains(was.id())) continue;
        // A dropped line is checked before its deletion: one another station has changed since
        // must stop the save, while one already deleted is what this save wanted anyway.
        const data::RowState st = fees.stateOf(was);
        if (st == data::RowState::Deleted) {
            // A leftover error would be taken by later checks of lastError for a failure of their
            // own.
            db.clearError();  // gone already
            continue;
        }
        if (st != data::RowState::Same || !fees.remove(was.id())) return false;
    }
    return true;
}

// The one-time test again, inside the save: when the member has a stored line
// at the rodeo other than this entry's own (another station may have stored one
// since the lines were built), the lines built from one-time breakdown lines
// become 0.00. Returns whether an amount changed; `ok` is false when the lines
// could not be read.
bool takeOneTimeAgain(data::Database& db, const Draft& draft, QList<data::Record>& lines, const Entry& e, bool* ok)
{
    *ok = true;
    // Without a one-time line there is nothing to set to 0.00, and the query is spared.
    bool any = false;
    for (const auto& l : lines) any = any || draft.oneTimeLines.contains(l.id());
    if (!any) return false;
    const int held =
        data::Table(db, tbl::feescore)
            .count(QStringLiteral("rodnum=? AND ridnum=? AND scnum<>?"), {e.rodnum(), e.ridnum(), e.scnum()});
    if (held < 0) *ok = false;
    // Covers the failed read as well, which the caller tells from "nothing stored" by `ok`.
    if (held <= 0) return false;
    bool changed = false;
    // Lines already at 0.00 do not count as changed, so the caller sums a new total only when an
    // amount really moved.
    for (auto& l : lines)
        if (draft.oneTimeLines.contains(l.id()) && !l.fixed(fields::feescore::amt).isZero()) {
            l.setFixed(fields::feescore::amt, data::Fixed(0, 2));
            changed = true;
        }
    return changed;
}

data::Fixed sumOf(const QList<data::Record>& lines)
{
    data::Fixed sum(0, 2);
    for (const auto& l : lines) sum += l.fixed(fields::feescore::amt);
    return sum;
}

// The row as a checked write of `mine` over `asRead` leaves it: what is stored
// now, with the fields this save changed.
data::Record merged(const data::Record& now, const data::Record& asRead, const data::Record& mine)
{
    // Starts from the stored row and lays over it the fields in which `mine` differs from
    // `asRead`. If amtpaid was read as 0.00, left alone here and set to 50.00 elsewhere, the
    // result has 50.00. Both sides are compared in their normalised, bound form, so that two
    // spellings of the same value do not pass for a change.
    data::Record r = now;
    for (int i = 0; i < now.def()->fields.size(); ++i) {
        const data::FieldDef& f = now.def()->fields[i];
        if (data::bindValue(f, data::Record::normalise(f, mine.raw(i))) !=
            data::bindValue(f, data::Record::normalise(f, asRead.raw(i))))
            r.setRaw(i, mine.raw(i));
    }
    return r;
}

// The addition happens inside the statement, not on the count held in `perf`, so raises made by
// other stations since that record was read are kept.
bool raisePerformance(data::Database& db, const data::Record& perf)
{
    return db.exec(
        QStringLiteral("UPDATE rodsess SET ridcurr=ridcurr+1 WHERE rodnum=? AND trim(event)=? AND trim(perfname)=?"),
        {perf.integer(fields::rodsess::rodnum), perf.text(fields::rodsess::event).trimmed(),
         perf.text(fields::rodsess::perfname).trimmed()});
}

// The entries that name `e` as their partner (normally one).
QList<data::Record> partnersOf(data::Database& db, const Entry& e)
{
    // Unpaired entries store 0 as their partner's member number, so searching for member 0 could
    // bring up entries that have no partner at all.
    if (e.ridnum() == 0) return {};
    return data::Table(db, tbl::scores)
        .select(QStringLiteral("rodnum=? AND ridnumt=? AND cnumt=? AND id<>?"),
                {e.rodnum(), e.ridnum(), e.cnum(), e.id()});
}

// Stops at the first failure; the caller must then leave without committing.
bool orphanAll(data::Database& db, const QList<data::Record>& rows)
{
    for (const auto& r : rows)
        if (!orphan(db, r.id())) return false;
    return true;
}

// Links the entry and the picked partner both ways; a partner that another
// station has paired or deleted since the pick is refused.
std::optional<data::Outcome> link(data::Database& db, Entry& e, const Entry& picked)
{
    // Reads the partner afresh, since the pick may be out of date. An empty result means the link
    // was made. Only the partner's row is written here; the entry is changed in memory and its
    // caller stores it. The entry must already have its confirmation number, because that number
    // is copied into the partner's row.
    data::Table scores(db, tbl::scores);
    db.clearError();
    const auto now = scores.byId(picked.id());
    if (db.lastError()) return data::Outcome::fromError(db.lastError());
    // Comparing the member number also catches a row that has been given to another member since
    // the pick.
    if (!now || Entry(*now).hasPartner() || now->integer(fields::scores::ridnum) != picked.ridnum())
        return data::Outcome::refused(
                   QStringLiteral("The chosen team member has been paired or deleted at another station."))
            .withBell();
    Entry partner(*now);
    e.setPartner(partner.asPartner());
    partner.setPartner(e.asPartner());
    // A pair counts as member only when both riders are; one non-member clears the flag on both
    // entries.
    const bool members = e.member() && partner.member();
    e.record().setLogical(fields::scores::member, members);
    partner.record().setLogical(fields::scores::member, members);
    if (!scores.updateFields(partner.id(), kPartnerFields, partner.record()))
        return data::Outcome::fromError(db.lastError());
    return std::nullopt;
}

// Copies the fields that tie an entry to its rodeo and performance. Outside a team event the
// position becomes 0 whatever was passed in, and the callers' partner logic relies on that 0 to
// skip linking.
void takeRodeo(Entry& e, const data::Record& rodeo, const data::Record& perf, int teampos)
{
    data::Record& r = e.record();
    r.setInteger(fields::scores::rodnum, rodeo.integer(fields::rodeo::rodnum));
    r.setText(fields::scores::rname, rodeo.text(fields::rodeo::rname));
    r.setLogical(fields::scores::finalrod, rodeo.logical(fields::rodeo::finalrod));
    r.setText(fields::scores::event, perf.text(fields::rodsess::event));
    r.setText(fields::scores::perfname, perf.text(fields::rodsess::perfname));
    r.setInteger(fields::scores::teampos, perf.logical(fields::rodsess::tevent) ? teampos : 0);
}

}  // namespace

QString duplicateMessage(const QString& rider, const QString& event)
{
    return rider.trimmed() + QStringLiteral(" is already entered in ") + event.trimmed() +
           QStringLiteral(" INVALID ENTRY!!!");
}

bool alreadyEntered(data::Database& db, qint64 ridnum, qint64 rodnum, const QString& event)
{
    return data::Table(db, tbl::scores)
               .count(QStringLiteral("ridnum=? AND rodnum=? AND ") + kTrimmedEvent, {ridnum, rodnum, event.trimmed()}) >
           0;
}

double drawRannum(data::Random& random)
{
    double v = 0;
    do {
        v = random.uniform(0.0, 1.0) * 10.0;
    } while (v < 1.0 || v > 9.0);
    return std::round(v * 1e14) / 1e14;
}

QString confirmationText(const QString& rname, const data::Record& rodeo, const QString& event, const QString& rphone)
{
    // Lines are parted by a bare carriage return, without a line feed.
    const QChar cr(13);
    return rname.trimmed() + QStringLiteral(": Confirmation that you are entered in:") + cr +
           QStringLiteral(" Rodeo: ") + rodeo.text(fields::rodeo::rname).trimmed() + QStringLiteral(" - ") +
           rodeo.text(fields::rodeo::rcity).trimmed() + QStringLiteral(" - ") +
           rodeo.date(fields::rodeo::rdate).toString(QStringLiteral("MM/dd/yyyy")) + cr + QStringLiteral(" Event: ") +
           event.trimmed() + cr + cr + QStringLiteral("If you have any questions, call: ") + rphone;
}

bool orphan(data::Database& db, qint64 entryId)
{
    // A blank entry serves as the source of the empty link values. Just the six link fields named
    // below are written from it, so the rest of the stored row, its member flag included, stays.
    Entry none;
    none.setPartner(PartnerFields{});
    return data::Table(db, tbl::scores)
        .updateFields(entryId,
                      {fields::scores::ridnumt, fields::scores::ridert, fields::scores::ridetcity,
                       fields::scores::cnumt, fields::scores::bknumt, fields::scores::ridertid},
                      none.record());
}

// The database's own message wins over `what`, which is used when a row was simply not found.
// Callers that pass an empty text count on an error being set.
RowResult EntryStore::failedRow(const QString& what, const data::Record& perf)
{
    RowResult r;
    const data::DbError err = db_.lastError();
    const QString why = err ? err.userMessage() : QString();
    r.outcome =
        data::Outcome::failed(QStringLiteral("The entry in %1 (%2) was not saved. %3")
                                  .arg(perf.text(fields::rodsess::event).trimmed(),
                                       perf.text(fields::rodsess::perfname).trimmed(), why.isEmpty() ? what : why)
                                  .trimmed())
            .withBell();
    return r;
}

RowResult EntryStore::add(Draft& draft, const data::Record& perf, int teampos)
{
    RowResult res;
    data::Transaction tx(db_);
    if (!tx.ok()) return failedRow({}, perf);
    const qint64 rodnum = perf.integer(fields::rodsess::rodnum);
    // Keeps an old error from hiding the message about the deleted rodeo below.
    db_.clearError();
    const auto rodeo = rodeoByNumber(db_, rodnum);
    if (!rodeo) return failedRow(QStringLiteral("The rodeo was deleted at another station."), perf);

    // Works on a copy, so that a refused or failed save leaves the draft as the user had it.
    Entry e = draft.copy;
    e.record().setId(0);
    takeRodeo(e, *rodeo, perf, teampos);
    // Rodeos with twoentry set accept the same member twice in an event, so the test is skipped
    // for them.
    if (!rodeo->logical(fields::rodeo::twoentry) && alreadyEntered(db_, e.ridnum(), rodnum, e.event())) {
        res.outcome = data::Outcome::refused(duplicateMessage(e.rider(), e.event())).timed(3).withBell();
        return res;
    }
    const data::NextNum n = data::Settings(db_).nextnumPairJoined(1);
    if (!n.ok()) {
        // Handed to the database object because failedRow reads its message from there.
        db_.setError(n.error);
        return failedRow({}, perf);
    }
    // Both numbers must be in place before the steps below: link copies cnum to the partner, the
    // one-time test excludes the entry's own lines by scnum, and stampLines writes scnum into the
    // lines.
    e.record().setInteger(fields::scores::scnum, n.value);
    e.record().setInteger(fields::scores::cnum, n.second);
    e.record().setReal(fields::scores::rannum, drawRannum(random_));
    // Clears partner fields that came along with the draft; link fills them again if a partner was
    // picked.
    e.setPartner(PartnerFields{});
    if (e.teampos() != 0 && draft.partner) {
        if (auto refused = link(db_, e, *draft.partner)) {
            res.outcome = *refused;
            return res;
        }
    }
    QList<data::Record> lines = draft.lines;
    bool read = true;
    if (takeOneTimeAgain(db_, draft, lines, e, &read)) e.record().setFixed(fields::scores::totdue, sumOf(lines));
    if (!read) return failedRow({}, perf);
    stampLines(lines, e.record());
    data::Table scores(db_, tbl::scores);
    // The chain stops at the first step that fails, so the commit is reached only after the others
    // have succeeded. With an empty list of read lines, storeLines inserts each line as new.
    if (!scores.insert(e.record()) || !moveCount(db_, rodnum, e.event(), +1) ||
        !ensureSeasonRow(db_, e.ridnum(), e.event()) || !queueConfirmation(db_, clock_, e, *rodeo) ||
        !storeLines(db_, lines, {}) || !raisePerformance(db_, perf) || !tx.commit())
        return failedRow({}, perf);
    draft.lines = lines;
    draft.copy.record().setFixed(fields::scores::totdue, e.totdue());
    res.scnum = n.value;
    res.cnum = n.second;
    res.outcome = data::Outcome::done(
        QStringLiteral("*** ") + e.event().trimmed() + QStringLiteral(" ***SCORE record added..."), 1);
    return res;
}

RowResult EntryStore::change(Draft& draft, qint64 entryId, const data::Record& perf, int teampos)
{
    RowResult res;
    data::Transaction tx(db_);
    if (!tx.ok()) return failedRow({}, perf);
    data::Table scores(db_, tbl::scores);
    db_.clearError();
    const auto storedRow = scores.byId(entryId);
    if (!storedRow) return failedRow(QStringLiteral("This entry was deleted at another station."), perf);
    // The row as it stands now, as opposed to `asRead`, the row as the screen first saw it.
    // Partner, rodeo and event decisions go by this one.
    const Entry stored(*storedRow);
    const qint64 rodnum = perf.integer(fields::rodsess::rodnum);
    if (rodnum != stored.rodnum()) {
        res.outcome =
            data::Outcome::refused(QStringLiteral("AN ENTRY CANNOT BE MOVED TO ANOTHER RODEO...")).timed(2).withBell();
        return res;
    }
    const auto rodeo = rodeoByNumber(db_, rodnum);
    if (!rodeo) return failedRow(QStringLiteral("The rodeo was deleted at another station."), perf);

    // Only what this screen changed against the entry as it read it is written;
    // what other stations stored meanwhile (results, payment, draw, points) stays.
    data::Record asRead = draft.asRead();
    asRead.setId(stored.id());
    Entry e = draft.copy;
    e.record().setId(stored.id());
    // An entry keeps its numbers through a change, since fee lines refer to scnum and partners to
    // cnum.
    e.record().setInteger(fields::scores::scnum, stored.scnum());
    e.record().setInteger(fields::scores::cnum, stored.cnum());
    takeRodeo(e, *rodeo, perf, teampos);
    // A number already drawn is kept; one is drawn only where the stored value is 0.
    e.record().setReal(fields::scores::rannum, stored.rannum() == 0 ? drawRannum(random_) : stored.rannum());

    // The partner follows the pick: a new partner, a new position or a move out
    // of the team event leaves the former partner without one; the same
    // position without a new pick keeps the pair.
    const QList<data::Record> former = partnersOf(db_, stored);
    const bool samePair = e.teampos() != 0 && e.teampos() == stored.teampos() && e.event() == stored.event();
    // Names the fields to be written as this save's own changes. It starts with the full partner
    // list, and the branches below cut it down to what they really set.
    QStringList counted = kPartnerFields;
    if (e.teampos() != 0 && draft.partner) {
        // A former partner other than the picked one is released before the new link is made.
        QList<data::Record> others;
        for (const auto& f : former)
            if (f.id() != draft.partner->id()) others << f;
        if (!orphanAll(db_, others)) return failedRow({}, perf);
        e.setPartner(PartnerFields{});
        if (auto refused = link(db_, e, *draft.partner)) {
            res.outcome = *refused;
            return res;
        }
    } else if (samePair) {
        e.setPartner(stored.partner());
        // The pair is untouched, so no partner field needs to be forced into the write.
        counted.clear();
    } else {
        if (!orphanAll(db_, former)) return failedRow({}, perf);
        e.setPartner(PartnerFields{});
        // Dissolving a pair does not recompute the member flag, so it is written only if the
        // screen changed it.
        counted.removeOne(fields::scores::member);
    }

    QList<data::Record> lines = draft.lines;
    bool read = true;
    if (takeOneTimeAgain(db_, draft, lines, e, &read)) e.record().setFixed(fields::scores::totdue, sumOf(lines));
    if (!read) return failedRow({}, perf);
    // The entry as it will be once written. Lines and counts follow this row, not the draft, so a
    // field that was changed elsewhere and left alone here is stamped with its current value.
    const Entry after(merged(stored.record(), asRead, e.record()));
    stampLines(lines, after.record());
    // Fields this save recomputes count as changed by it: the partner link it
    // made or dissolved (above) and the total of the lines it writes.
    if (linesDiffer(lines, draft.readLines)) counted << fields::scores::totdue;
    auto refusedOrFailed = [&] {
        // A Stale error means another station got there first and is shown as a refusal with its
        // own message; other errors are reported as a failed save.
        if (db_.lastError().kind != data::DbError::Stale) return failedRow({}, perf);
        RowResult r;
        r.outcome = data::Outcome::refused(db_.lastError().message).withBell();
        return r;
    };
    if (!scores.updateChangedFields(asRead, e.record(), counted) || !storeLines(db_, lines, draft.readLines))
        return refusedOrFailed();
    // Counts move only when the event really differs: from event A to event B, B rises by one and
    // A falls by one.
    if (after.event().trimmed() != stored.event().trimmed() &&
        (!moveCount(db_, rodnum, after.event(), +1) || !moveCount(db_, rodnum, stored.event(), -1)))
        return failedRow({}, perf);
    // Called even for an unchanged event or member, as it leaves an existing season row alone.
    if (!ensureSeasonRow(db_, after.ridnum(), after.event()) || !tx.commit()) return failedRow({}, perf);
    draft.lines = lines;
    res.scnum = e.scnum();
    res.cnum = e.cnum();
    res.outcome = data::Outcome::done(QStringLiteral("SCORES record changes have been saved..."), 1);
    return res;
}

data::Outcome EntryStore::remove(qint64 entryId)
{
    data::Transaction tx(db_);
    if (!tx.ok()) return data::Outcome::fromError(db_.lastError());
    data::Table scores(db_, tbl::scores);
    db_.clearError();
    const auto row = scores.byId(entryId);
    // Tells a failed read from a row that is gone, which leaves no database error to report.
    if (!row) {
        if (db_.lastError()) return data::Outcome::fromError(db_.lastError());
        return data::Outcome::failed(QStringLiteral("This entry was deleted at another station."));
    }
    const Entry e(*row);
    // The steps run from left to right and stop at the first failure. The count falls and partners
    // are released before the entry's own row goes; the fee lines are found by scnum, taken from
    // the copy read above.
    if (!moveCount(db_, e.rodnum(), e.event(), -1) || !orphanAll(db_, partnersOf(db_, e)) ||
        !data::Table(db_, tbl::feescore).removeWhere(QStringLiteral("scnum=?"), {e.scnum()}) ||
        !scores.remove(e.id()) || !tx.commit())
        return data::Outcome::fromError(db_.lastError());
    return data::Outcome::done();
}

}  // namespace entries
