#include "exchange/webgen.h"

#include <QDir>
#include <QHash>
#include <QSqlQuery>
#include <algorithm>

#include "data/names.h"
#include "data/settings.h"
#include "data/table.h"
#include "data/tablehold.h"
#include "exchange/webpages.h"
#include "reports/workbook.h"

namespace exchange {

namespace {

const QString kSiteTitle = QStringLiteral("Dynamic Web Page Generation");

data::Outcome failed(data::Database& db, const QString& what)
{
    const data::DbError e = db.lastError();
    return (e ? data::Outcome::fromError(e) : data::Outcome::failed(what)).inBox(kSiteTitle);
}

data::Outcome refused(const data::TableHold& hold)
{
    return data::Outcome::refused(hold.refusalMessage()).inBox(kSiteTitle);
}

// Appends one file name to the upload list, a committed step of its own.
bool listFile(data::Database& db, const QString& name)
{
    data::Table list(db, tbl::namefile);
    data::Record r = list.blank();
    r.setText(fields::namefile::fname, name);
    return list.insert(r);
}

// Rebuilds a work table whole in one transaction.
bool rebuild(data::Database& db, const QString& table, QList<data::Record> rows)
{
    data::Table t(db, table);
    data::Transaction tx(db);
    if (!tx.ok() || !t.zap()) return false;
    for (auto& r : rows) {
        data::Record c = t.blank();
        c.copyFieldsFrom(r);
        if (!t.insert(c)) return false;
    }
    return tx.commit();
}

// Rebuilds a work table holding the fields of `scores` (plus `extra` columns
// set to `extraValues`) from the `scores` rows `where` selects, in one
// statement inside one transaction: no row passes through the program. The
// table scan and a sort beat walking an index that serves only the order's
// first column.
bool copyScores(data::Database& db, const QString& table, const QString& where, const QVariantList& binds,
                const QString& order, const QStringList& extra = {}, const QVariantList& extraValues = {})
{
    QStringList columns;
    for (const QString& f : data::findTable(tbl::scores)->fieldNames()) columns << data::quoteName(f);
    QString into = columns.join(QStringLiteral(", "));
    QString from = into;
    for (const QString& c : extra) {
        into += QStringLiteral(", ") + data::quoteName(c);
        from += QStringLiteral(", ?");
    }
    data::Transaction tx(db);
    if (!tx.ok() || !data::Table(db, table).zap()) return false;
    if (!db.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM scores NOT INDEXED WHERE %4 ORDER BY %5")
                     .arg(data::quoteName(table), into, from, where, order),
                 extraValues + binds))
        return false;
    return tx.commit();
}

// A column as a record read from the table holds it.
qint64 numberAt(const QSqlQuery& q, int i)
{
    return q.value(i).toLongLong();
}
QString textAt(const QSqlQuery& q, int i)
{
    const QVariant v = q.value(i);
    return v.isNull() ? QString() : v.toString();
}

// Reorders `rows` as std::stable_sort by `less` over their keys would, the
// keys computed once per row.
template <typename Key, typename Less>
void stableSortBy(QList<data::Record>& rows, const QList<Key>& keys, Less less)
{
    QList<int> order(rows.size());
    for (int i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return less(keys[a], keys[b]); });
    QList<data::Record> sorted;
    sorted.reserve(rows.size());
    for (int i : order) sorted << rows[i];
    rows = sorted;
}

}  // namespace

QList<data::Record> allAroundLeaders(data::Database& db)
{
    const data::TableDef& def = *data::findTable(tbl::aaleaders);
    const int aaScale = data::findTable(tbl::ridevent)->field(fields::ridevent::aapts)->decimals;
    QHash<qint64, data::Fixed> totals;
    QList<qint64> order;
    {
        bool ok = false;
        QSqlQuery q = db.query(QStringLiteral("SELECT ridnum, aapts FROM ridevent ORDER BY ridnum, id"), {}, &ok);
        if (!ok) return {};
        while (q.next()) {
            const qint64 n = numberAt(q, 0);
            auto it = totals.find(n);
            if (it == totals.end()) {
                order << n;
                it = totals.insert(n, data::Fixed(0, 2));
            }
            *it = *it + data::Fixed(numberAt(q, 1), aaScale);
        }
    }
    // The member fields by number, from the first stored member of a number.
    struct Member {
        QString fname, lname, city, morf;
    };
    QHash<qint64, Member> members;
    {
        bool ok = false;
        QSqlQuery q =
            db.query(QStringLiteral("SELECT ridnum, fname, lname, city, morf FROM rider ORDER BY id"), {}, &ok);
        if (!ok) return {};
        while (q.next()) {
            const qint64 n = numberAt(q, 0);
            if (!members.contains(n)) members.insert(n, {textAt(q, 1), textAt(q, 2), textAt(q, 3), textAt(q, 4)});
        }
    }
    struct Key {
        QString morf;
        qint64 aapts, ridnum;
    };
    QList<data::Record> out;
    QList<Key> keys;
    for (qint64 n : order) {
        if (totals[n].units() == 0) continue;
        data::Record a(&def);
        a.setInteger(fields::aaleaders::ridnum, n);
        a.setFixed(fields::aaleaders::aapts, totals[n]);
        if (const auto it = members.constFind(n); it != members.constEnd()) {
            a.setText(fields::aaleaders::fname, it->fname);
            a.setText(fields::aaleaders::lname, it->lname);
            a.setText(fields::aaleaders::rcity, it->city);
            a.setText(fields::aaleaders::morf,
                      it->morf.trimmed() == QLatin1String("M") ? QStringLiteral("1") : QStringLiteral("2"));
        }
        keys << Key{a.text(fields::aaleaders::morf), a.integer(fields::aaleaders::aapts),
                    a.integer(fields::aaleaders::ridnum)};
        out << a;
    }
    // Girls ("2"), boys ("1"), then no member; the highest total first; ties by number.
    stableSortBy(out, keys, [](const Key& a, const Key& b) {
        if (a.morf != b.morf) return a.morf > b.morf;
        if (a.aapts != b.aapts) return a.aapts > b.aapts;
        return a.ridnum < b.ridnum;
    });
    return out;
}

QList<data::Record> eventLeaders(data::Database& db, int count)
{
    count = std::max(count, 1);
    const data::TableDef& def = *data::findTable(tbl::top14);
    const int ptsScale = data::findTable(tbl::scores)->field(fields::scores::pts)->decimals;
    struct Result {
        QString rider;
        data::Fixed pts;
        qint64 ridnum;
        QString event;
    };
    QList<Result> results;
    {
        bool ok = false;
        // The table scan and a sort beat walking an index that only serves the order's first column.
        QSqlQuery q = db.query(QStringLiteral("SELECT rider, pts, ridnum, event FROM scores NOT INDEXED WHERE pts>0 "
                                              "ORDER BY event, ridnum, pts DESC, id"),
                               {}, &ok);
        if (!ok) return {};
        while (q.next())
            results << Result{textAt(q, 0), data::Fixed(numberAt(q, 1), ptsScale), numberAt(q, 2), textAt(q, 3)};
    }
    QList<data::Record> rows;
    QHash<QString, int> at;  // ridnum + event -> row
    for (const Result& r : results) {
        const QString key = QString::number(r.ridnum) + QLatin1Char('|') + r.event;
        auto it = at.find(key);
        if (it == at.end()) {
            data::Record t(&def);
            t.setText(fields::top14::ridname, r.rider);
            t.setFixed(fields::top14::tpts, r.pts);
            t.setInteger(fields::top14::numrod, 1);
            t.setInteger(fields::top14::ridnum, r.ridnum);
            t.setText(fields::top14::event, r.event);
            at.insert(key, static_cast<int>(rows.size()));
            rows << t;
        } else {
            data::Record& t = rows[*it];
            if (t.integer(fields::top14::numrod) >= count) continue;
            t.setFixed(fields::top14::tpts, t.fixed(fields::top14::tpts) + r.pts);
            t.setInteger(fields::top14::numrod, t.integer(fields::top14::numrod) + 1);
        }
    }
    // The order evpts: events descending, the highest total first; ties by member number.
    struct Key {
        QString event;
        qint64 tpts, ridnum;
    };
    QList<Key> keys;
    keys.reserve(rows.size());
    for (const data::Record& r : rows)
        keys << Key{r.text(fields::top14::event), r.integer(fields::top14::tpts), r.integer(fields::top14::ridnum)};
    stableSortBy(rows, keys, [](const Key& a, const Key& b) {
        if (a.event != b.event) return a.event > b.event;
        if (a.tpts != b.tpts) return a.tpts > b.tpts;
        return a.ridnum < b.ridnum;
    });
    QList<data::Record> out;
    QString event;
    int place = 0;
    for (data::Record& r : rows) {
        const QString ev = r.text(fields::top14::event);
        place = ev == event ? place + 1 : 1;
        event = ev;
        const int limit = data::prefixMatch(ev.trimmed(), QStringLiteral("TEAM ROPING")) ? 70 : 35;
        if (place > limit) continue;
        r.setFixed(fields::top14::taapts, data::Fixed(place, 0));
        out << r;
    }
    return out;
}

namespace {

// The steps of "Generate Pages", in the order they run; each returns what
// stopped it, or done. What every page of the site is made with:
struct Site {
    QDir dir;
    qint64 regnum = 0;
    int numrod = 0;
    QString homepage;
};

// Writes one page file of the site.
data::Outcome writeSitePage(const Site& site, const QString& name, const QByteArray& page)
{
    data::Outcome written = web::writePageBytes(site.dir.filePath(name), page);
    if (!written.ok()) written.inBox(kSiteTitle);
    return written;
}

// Writes one page and then appends it to the upload list.
data::Outcome publishPage(data::Database& db, const Site& site, const QString& name, const QByteArray& page)
{
    data::Outcome written = writeSitePage(site, name, page);
    if (!written.ok()) return written;
    if (!listFile(db, name)) return failed(db, QStringLiteral("The upload list could not be written."));
    return data::Outcome::done();
}

// The draw log as a workbook.
data::Outcome writeDrawLog(data::Database& db, data::TableUse& use, const Site& site)
{
    data::TableHold hold = data::TableHold::shared(use, {tbl::trope});
    if (!hold) return refused(hold);
    data::Table trope(db, tbl::trope);
    const QList<data::Record> rows = trope.select({}, {}, QStringLiteral("id"));
    if (db.lastError()) return failed(db, QStringLiteral("The draw log could not be read."));
    data::Outcome written = reports::writeWorkbook(site.dir.filePath(QStringLiteral("trope.xls")),
                                                   reports::sheetFromRecords(tbl::trope, trope.def(), rows));
    if (!written.ok()) return written.inBox(kSiteTitle);
    return data::Outcome::done();
}

// The rodeos to publish (`rodeoweb`, rebuilt), the upload list started anew
// and the index page; hands back the rodeos the index shows.
data::Result<QList<web::IndexRodeo>> writeIndex(data::Database& db, const Site& site)
{
    const QList<data::Record> listed =
        data::Table(db, tbl::rodeo)
            .select(QStringLiteral("rodnum IN (SELECT rodnum FROM scores WHERE posdraw>0 OR aapts>0)"), {},
                    QStringLiteral("rodnum, id"));
    if (db.lastError()) return failed(db, QStringLiteral("The rodeos could not be read."));
    QList<data::Record> web;
    const data::TableDef& webDef = *data::findTable(tbl::rodeoweb);
    for (const data::Record& r : listed) {
        data::Record w(&webDef);
        for (const data::Name f :
             {fields::rodeoweb::rodnum, fields::rodeoweb::rname, fields::rodeoweb::rcity, fields::rodeoweb::rdate})
            w.set(f, r.raw(f));
        web << w;
    }
    if (!rebuild(db, tbl::rodeoweb, web)) return failed(db, QStringLiteral("The rodeo list could not be made."));
    if (!data::Table(db, tbl::namefile).zap())
        return failed(db, QStringLiteral("The upload list could not be emptied."));
    const QString index = web::indexPageName(site.regnum);
    for (const QString& name :
         QStringList{QStringLiteral("trope.xls")} + web::performanceFiles(site.regnum) + QStringList{index})
        if (!listFile(db, name)) return failed(db, QStringLiteral("The upload list could not be written."));

    QList<web::IndexRodeo> shown;
    for (const data::Record& r : web)
        shown << web::IndexRodeo{r.integer(fields::rodeoweb::rodnum), r.text(fields::rodeoweb::rname),
                                 r.text(fields::rodeoweb::rcity), r.date(fields::rodeoweb::rdate)};
    const auto note = data::Table(db, tbl::announce).first({}, {}, QStringLiteral("id"));
    const data::Outcome written =
        writeSitePage(site, index,
                      web::pageBytes(web::indexPage(site.regnum, shown, site.homepage,
                                                    note ? note->text(fields::announce::atext) : QString())));
    if (!written.ok()) return written;
    return shown;
}

// The events whose results are scores (`t_or_s` "S"), by their trimmed name.
QSet<QString> scoredEvents(data::Database& db)
{
    QSet<QString> scored;
    for (const data::Record& e : data::Table(db, tbl::events).select({}, {}, QStringLiteral("id")))
        if (e.text(fields::events::t_or_s).trimmed() == QLatin1String("S") &&
            !scored.contains(e.text(fields::events::event).trimmed()))
            scored.insert(e.text(fields::events::event).trimmed());
    return scored;
}

// One page per listed rodeo, from one read of their entries in rodeo and page
// order; one rodeo's rows are in memory at a time. `scoreweb` ends holding the
// entries of the last rodeo given a page, with its mode.
data::Outcome writeRodeoPages(data::Database& db, data::TableUse& use, const Site& site,
                              const QList<web::IndexRodeo>& shown)
{
    const QSet<QString> scored = scoredEvents(db);
    data::TableHold scoreHold = data::TableHold::exclusive(use, {tbl::scoreweb});
    if (!scoreHold) return refused(scoreHold);
    QHash<qint64, web::IndexRodeo> byNumber;
    for (const web::IndexRodeo& r : shown) byNumber.insert(r.rodnum, r);
    qint64 lastRodnum = 0;
    QString lastMode;
    data::Outcome why;
    auto page = [&](const QList<web::RodeoEntry>& rows) {
        const qint64 rodnum = rows.first().rodnum;
        const QString name = web::rodeoPageName(site.regnum, rodnum);
        if (!listFile(db, name)) {
            why = failed(db, QStringLiteral("The upload list could not be written."));
            return false;
        }
        why = writeSitePage(site, name, web::rodeoPage(site.regnum, byNumber.value(rodnum), rows, scored));
        if (!why.ok()) return false;
        lastRodnum = rodnum;
        lastMode = web::rodeoPageMode(rows);
        return true;
    };
    {
        // The pages' list rows go in as one write, committed also when a page
        // stops the run, so the rows appended before the stop remain.
        data::Transaction listing(db);
        if (!listing.ok()) return failed(db, QStringLiteral("The upload list could not be written."));
        const auto stop = [&] {
            listing.commit();
            return why;
        };
        web::EntryReader reader(db, QStringLiteral("rodnum IN (SELECT rodnum FROM rodeoweb)"));
        QList<web::RodeoEntry> entries;
        web::RodeoEntry e;
        while (reader.next(e)) {
            if (!entries.isEmpty() && e.rodnum != entries.first().rodnum) {
                if (!page(entries)) return stop();
                entries.clear();
            }
            entries << e;
        }
        if (reader.failed()) {
            why = failed(db, QStringLiteral("The entries could not be read."));
            return stop();
        }
        if (!entries.isEmpty() && !page(entries)) return stop();
        if (!listing.commit()) return failed(db, QStringLiteral("The upload list could not be written."));
    }
    if (lastRodnum != 0 && !copyScores(db, tbl::scoreweb, QStringLiteral("rodnum=?"), {lastRodnum},
                                       web::kRodeoPageOrder, {fields::scoreweb::ds}, {lastMode}))
        return failed(db, QStringLiteral("The rodeo's entries could not be copied."));
    return data::Outcome::done();
}

// The all-around leaders (`aaleaders`, rebuilt) and their page.
data::Outcome writeAllAroundPage(data::Database& db, data::TableUse& use, const Site& site)
{
    data::TableHold hold = data::TableHold::exclusive(use, {tbl::aaleaders});
    if (!hold) return refused(hold);
    const QList<data::Record> leaders = allAroundLeaders(db);
    if (db.lastError()) return failed(db, QStringLiteral("The all-around totals could not be read."));
    if (!rebuild(db, tbl::aaleaders, leaders))
        return failed(db, QStringLiteral("The all-around leaders could not be stored."));
    return publishPage(db, site, QStringLiteral("rgn%1aa.htm").arg(site.regnum),
                       web::pageBytes(web::allAroundPage(site.regnum, leaders)));
}

// The event leaders (`toptemp` and `top14`, rebuilt) and their page.
data::Outcome writeEventLeadersPage(data::Database& db, data::TableUse& use, const Site& site)
{
    data::TableHold hold = data::TableHold::exclusive(use, {tbl::top14, tbl::toptemp});
    if (!hold) return refused(hold);
    if (!copyScores(db, tbl::toptemp, QStringLiteral("pts>0"), {}, QStringLiteral("event, ridnum, pts DESC, id")))
        return failed(db, QStringLiteral("The event results could not be stored."));
    const QList<data::Record> leaders = eventLeaders(db, site.numrod);
    if (db.lastError()) return failed(db, QStringLiteral("The event results could not be read."));
    if (!rebuild(db, tbl::top14, leaders)) return failed(db, QStringLiteral("The event leaders could not be stored."));
    return publishPage(db, site, QStringLiteral("rgn%1ev.htm").arg(site.regnum),
                       web::pageBytes(web::eventLeadersPage(site.regnum, leaders)));
}

// The schedule page of every rodeo in date order.
data::Outcome writeSchedulePage(data::Database& db, data::TableUse& use, const Site& site)
{
    data::TableHold hold = data::TableHold::exclusive(use, {tbl::rodeo});
    if (!hold) return refused(hold);
    const QList<data::Record> all = data::Table(db, tbl::rodeo).select({}, {}, QStringLiteral("rdate, rodnum, id"));
    if (db.lastError()) return failed(db, QStringLiteral("The rodeos could not be read."));
    return publishPage(db, site, QStringLiteral("rgn%1rs.htm").arg(site.regnum),
                       web::pageBytes(web::schedulePage(site.regnum, all)));
}

}  // namespace

data::Outcome generateSite(data::Database& db, data::TableUse& use, const QString& folder)
{
    Site site;
    site.dir = QDir(folder);
    db.clearError();
    if (data::Outcome o = writeDrawLog(db, use, site); !o.ok()) return o;

    const auto sys = data::Settings(db).read();
    if (!sys) return failed(db, QStringLiteral("The settings record could not be read."));
    site.regnum = sys->integer(fields::sysinfo::regnum);
    site.numrod = static_cast<int>(sys->integer(fields::sysinfo::numrod));
    site.homepage = sys->text(fields::sysinfo::homepage);

    {
        // The rodeos to publish and the upload list stay this station's until
        // every rodeo page is written.
        data::TableHold webHold = data::TableHold::exclusive(use, {tbl::rodeoweb, tbl::namefile});
        if (!webHold) return refused(webHold);
        const data::Result<QList<web::IndexRodeo>> shown = writeIndex(db, site);
        if (!shown.ok()) return shown.outcome;
        if (data::Outcome o = writeRodeoPages(db, use, site, shown.value); !o.ok()) return o;
    }
    for (auto step : {writeAllAroundPage, writeEventLeadersPage, writeSchedulePage})
        if (data::Outcome o = step(db, use, site); !o.ok()) return o;
    return data::Outcome::done(kWebGenerated).withBell();
}

}  // namespace exchange
