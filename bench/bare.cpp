/*
 * Works out which table each recorded SQL statement touches, and replays a whole recording
 * straight through the SQLite C API. changesPerTable adds up the counts stored in the recording,
 * while barePass counts what SQLite reports during the replay. Both key their sums by tableOf, so
 * the two maps can be compared directly.
 */
#include "bare.h"

#include <sqlite3.h>

#include <QRegularExpression>
#include <QSqlDriver>

#include "data/database.h"

namespace bench {

QString tableOf(const QString& sql)
{
    // The pattern is anchored at the start, and the greedy SELECT part runs to the last FROM that
    // a word follows. "UPDATE rodeo SET ..." yields "rodeo"; an unmatched form yields an empty
    // string.
    static const QRegularExpression re(QStringLiteral("^(?:SELECT .* FROM|UPDATE|INSERT INTO|DELETE FROM) (\\w+)"));
    const auto m = re.match(sql);
    return m.hasMatch() ? m.captured(1) : QString();
}

QMap<QString, std::int64_t> changesPerTable(const calc::StoreLog& log)
{
    QMap<QString, std::int64_t> out;
    for (const auto& st : log.statements)
        if (!st.read) out[tableOf(st.sql)] += st.changes;
    return out;
}

QMap<QString, std::int64_t> barePass(data::Database& db, const calc::StoreLog& log)
{
    const QVariant v = db.sql().driver()->handle();
    // The cast below is valid only if the variant really holds a sqlite3*, so its type name is
    // checked first.
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0) return {};
    sqlite3* h = *static_cast<sqlite3* const*>(v.constData());
    QMap<QString, std::int64_t> changes;
    // Takes the write lock at once, so a competing writer shows up here and not halfway through
    // the replay.
    if (sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return {};
    bool ok = true;
    volatile std::int64_t sink = 0;  // keeps the reads from being optimised away
    for (const auto& st : log.statements) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(h, st.sql.toUtf8().constData(), -1, &s, nullptr) != SQLITE_OK) {
            ok = false;
            break;
        }
        if (st.read) {
            const int cols = sqlite3_column_count(s);
            int rc = 0;
            while ((rc = sqlite3_step(s)) == SQLITE_ROW)
                for (int c = 0; c < cols; ++c) {
                    if (sqlite3_column_type(s, c) == SQLITE_TEXT)
                        sink = sink + sqlite3_column_bytes(s, c) + (sqlite3_column_text(s, c) ? 1 : 0);
                    else
                        sink = sink + sqlite3_column_int64(s, c);
                }
            ok = ok && rc == SQLITE_DONE;
        } else {
            const QString table = tableOf(st.sql);
            std::int64_t n = 0;
            for (const auto& row : st.rows) {
                int i = 0;
                for (const auto& val : row) {
                    // SQLite numbers its parameters from 1, hence the increment before binding.
                    ++i;
                    if (const auto* iv = std::get_if<std::int64_t>(&val)) {
                        sqlite3_bind_int64(s, i, *iv);
                    } else {
                        const QByteArray u = std::get<QString>(val).toUtf8();
                        // u dies at the end of this block, so SQLite must take its own copy.
                        sqlite3_bind_text(s, i, u.constData(), static_cast<int>(u.size()), SQLITE_TRANSIENT);
                    }
                }
                if (sqlite3_step(s) != SQLITE_DONE) ok = false;
                n += sqlite3_changes(h);
                sqlite3_reset(s);
            }
            // Adds an entry even when n is 0, as changesPerTable does; otherwise the maps would
            // differ.
            changes[table] += n;
        }
        sqlite3_finalize(s);
        if (!ok) break;
    }
    // COMMIT is tried only if every statement succeeded. A log without writes also returns an
    // empty map, which callers cannot tell from a failure.
    if (!ok || sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
        return {};
    }
    return changes;
}

}  // namespace bench
