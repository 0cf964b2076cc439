#pragma once

#include <QDate>
#include <QHash>
#include <QSet>
#include <QStringList>

#include "data/database.h"
#include "data/fixed.h"
#include "data/outcome.h"
#include "data/record.h"

struct sqlite3_stmt;

namespace exchange::web {

// A value from the data as page text: trimmed, with "&", "<" and ">" escaped.
QString text(const QString& value);
// A value inside a double-quoted attribute: as text(), double quotes escaped too.
QString attribute(const QString& value);
// The home page link: the address when it begins with "http://" or "https://", else empty.
QString homepageHref(const QString& homepage);
// MM/DD/YYYY, empty for no date.
QString date(const QDate& d);

// File names of the site; `regnum` is the association number N.
QString indexPageName(qint64 regnum);
QString rodeoPageName(qint64 regnum, qint64 rodnum);
// "satperfhs.pdf"/"sunperfhs.pdf" when N's text begins with "1", else the "jh" pair.
QStringList performanceFiles(qint64 regnum);

// One line as written: `blanks` blanks, then the text.
QString line(int blanks, const QString& text);

struct IndexRodeo {
    qint64 rodnum = 0;
    QString rname;
    QString rcity;
    QDate rdate;
};

// The index page: the listed rodeos three to a row, the picture links and the announcement.
QStringList indexPage(qint64 regnum, const QList<IndexRodeo>& rodeos, const QString& homepage,
                      const QString& announcement);

// One `scores` row as a rodeo page shows it.
struct RodeoEntry {
    qint64 rodnum = 0;
    QString event, rider, ridecity, perfname;
    qint64 posdraw = 0;
    data::Fixed tyme, score, pts, aapts, payout;
};

// The order of a rodeo page's entries (ties by entry number).
inline const QString kRodeoPageOrder = QStringLiteral("event, tyme, score DESC, perfname, posdraw, teampos, scnum, id");

// Reads rodeo page entries straight off the connection: the `scores` rows
// `where` selects, by rodeo and then in page order, each value converted as
// the Qt SQLite driver would hand it over.
class EntryReader {
public:
    EntryReader(data::Database& db, const QString& where, const QList<qint64>& binds = {});
    ~EntryReader();
    EntryReader(const EntryReader&) = delete;
    EntryReader& operator=(const EntryReader&) = delete;
    // The next row into `e`; false at the end or on a failure (then failed()).
    bool next(RodeoEntry& e);
    bool failed() const { return failed_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    bool failed_ = false;
};

// A rodeo's entries in the rodeo page's order; empty on a failure.
QList<RodeoEntry> rodeoPageEntries(data::Database& db, qint64 rodnum);
// "S" when an entry has 1st-go all-around points above 0, else "D".
QString rodeoPageMode(const QList<RodeoEntry>& entries);

// The rodeo page of one rodeo as written (see writePage). `entries` are in the
// page's order; `scored` names the events whose `t_or_s` is "S". Empty when
// the rodeo has no entries.
QByteArray rodeoPage(qint64 regnum, const IndexRodeo& rodeo, const QList<RodeoEntry>& entries,
                     const QSet<QString>& scored);

// The all-around leaders page from `aaleaders` rows in its order (`morf` "2",
// "1", empty; totals from the highest down): a section per mark, "Girls" and
// "Boys" headed, the empty mark without a heading.
QStringList allAroundPage(qint64 regnum, const QList<data::Record>& leaders);
// The event leaders page from `top14` rows in the order `evpts` (places in `taapts`).
QStringList eventLeadersPage(qint64 regnum, const QList<data::Record>& leaders);
// The schedule page from `rodeo` rows in date order.
QStringList schedulePage(qint64 regnum, const QList<data::Record>& rodeos);

// The closing lines shared by the rodeo, leader and schedule pages.
QStringList closingLines(qint64 regnum);

// A line as pure ASCII: every character above U+007F as a numeric character
// reference, so the page reads the same under any charset a server names.
QByteArray asciiPage(const QString& line);

// A page's bytes: every line in ASCII (asciiPage), each ending with CR LF.
QByteArray pageBytes(const QStringList& lines);

// Writes a page's bytes under a temporary name renamed into place, so the last
// run's file stays whole on a failure, which the outcome tells naming the file.
data::Outcome writePageBytes(const QString& path, const QByteArray& bytes);
data::Outcome writePage(const QString& path, const QStringList& lines);

}  // namespace exchange::web
