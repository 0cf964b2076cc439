/*
 * Reads and writes the single settings record, issues numbers from its counters, and keeps the FTP
 * password sealed. Ordinary fields go through writeField, which refuses the counters and the
 * password because each has its own path. Counters move only in raise, either in a transaction of
 * its own or inside the caller's. The password passes through Secrets, which encrypts it with a
 * key file in the data folder, so the stored text can be opened only while that same key is there.
 */
#include "data/settings.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <cerrno>

#include "data/names.h"
#include "data/table.h"
#include "data/tempfile.h"

namespace data {

QString counterName(Counter c)
{
    switch (c) {
        case Counter::ridnum:
            return fields::sysinfo::ridnum;
        case Counter::rodnum:
            return fields::sysinfo::rodnum;
        case Counter::scnum:
            return fields::sysinfo::scnum;
        case Counter::cnum:
            return fields::sysinfo::cnum;
        case Counter::stnum:
            return fields::sysinfo::stnum;
        case Counter::rodfee:
            return fields::sysinfo::rodfee;
    }
    return {};
}

// isWritable refuses these names. A new counter belongs here as well as in counterName, or
// writeField could set it back and numbers would be issued twice.
static const QStringList kCounters{fields::sysinfo::ridnum, fields::sysinfo::rodnum, fields::sysinfo::scnum,
                                   fields::sysinfo::cnum,   fields::sysinfo::stnum,  fields::sysinfo::rodfee};

Record deliveredSysinfo()
{
    // Fields not set below keep the blanks of their kind. The record is only built here; storing
    // it is left to the caller.
    Record r(findTable(tbl::sysinfo));
    r.setInteger(fields::sysinfo::regnum, 1);
    r.setInteger(fields::sysinfo::curryear, 2027);
    r.setInteger(fields::sysinfo::numrod, 10);
    r.setInteger(fields::sysinfo::tktcnt, 3);
    r.setInteger(fields::sysinfo::aarequire, 2);
    r.setLogical(fields::sysinfo::dolltrack, true);
    r.setText(fields::sysinfo::btnup, "btnup.gif");
    r.setText(fields::sysinfo::btndn, "btndn.gif");
    r.setText(fields::sysinfo::logoname, "logo.jpg");
    r.setText(fields::sysinfo::backgr, "backgr.jpg");
    r.setText(fields::sysinfo::rtype, "HS");
    return r;
}

SettingsRow::SettingsRow() : rec_(&def()) {}

SettingsRow::SettingsRow(Record r) : rec_(std::move(r))
{
    // A record without a definition would throw on the first field access, so a blank settings
    // record takes its place.
    if (rec_.isNull()) rec_ = Record(&def());
}

const TableDef& SettingsRow::def()
{
    static const TableDef* d = findTable(tbl::sysinfo);
    return *d;
}

std::optional<Record> Settings::read()
{
    Table t(db_, tbl::sysinfo);
    return t.first();
}

std::optional<SettingsRow> Settings::row()
{
    auto r = read();
    if (!r) return std::nullopt;
    return SettingsRow(std::move(*r));
}

bool Settings::isWritable(const QString& field)
{
    const TableDef* def = findTable(tbl::sysinfo);
    // The password field is left out because a plain value written there would not be sealed;
    // writeFtpPassword is its way in.
    return def->field(field) && !kCounters.contains(field) && field != fields::sysinfo::ftppass;
}

bool Settings::writeField(const QString& field, const QVariant& value)
{
    if (!isWritable(field)) {
        db_.setError({DbError::Failed, QStringLiteral("The setting %1 cannot be written.").arg(field)});
        return false;
    }
    const TableDef* def = findTable(tbl::sysinfo);
    const FieldDef& f = *def->field(field);
    // Normalised first, so that the check below and the statement see the value as it will be
    // stored. Text that is no number throws here for a Number field instead of returning false.
    const QVariant stored = Record::normalise(f, value);
    if (const QString why = controlCharacterRefusal(f, stored); !why.isEmpty()) {
        db_.setError({DbError::Refused, why, def->name});
        return false;
    }
    // The name goes into the SQL text, which isWritable has limited to fields of the definition;
    // the value is bound.
    return db_.exec(QStringLiteral("UPDATE sysinfo SET %1=?").arg(quoteName(field)), {bindValue(f, stored)});
}

// A counter holds the last number issued. The method adds `count` to each counter and returns the
// first number of the new run; the caller owns that number and the count - 1 after it. On failure
// `error` is set and no number may be used.
NextNum Settings::raise(const QStringList& counters, int count, bool joined)
{
    NextNum r;
    if (!joined && db_.transactionDepth() != 0) {
        // The stand-alone form is its own committed step; inside a change it would
        // be rolled back with it while the caller believes it taken.
        r.error = {DbError::Failed, QStringLiteral("A number cannot be taken on its own inside another change.")};
        return r;
    }
    if (joined && db_.transactionDepth() == 0) {
        r.error = {DbError::Failed, QStringLiteral("A number for a save can only be taken inside that save.")};
        return r;
    }
    // Joined: the caller's outermost BEGIN IMMEDIATE already holds the write lock,
    // and its rollback puts the counter back.
    std::optional<Transaction> own;
    if (!joined) {
        own.emplace(db_);
        if (!own->ok()) {
            r.error = db_.lastError();
            return r;
        }
    }
    QStringList sel;
    for (const auto& c : counters) sel << quoteName(c);
    bool ok = false;
    QSqlQuery q = db_.query(QStringLiteral("SELECT %1 FROM sysinfo ORDER BY id LIMIT 1").arg(sel.join(", ")), {}, &ok);
    if (!ok || !q.next()) {
        r.error = ok ? DbError{DbError::Failed, QStringLiteral("The settings record is missing.")} : db_.lastError();
        return r;
    }
    QList<qint64> now;
    for (int i = 0; i < counters.size(); ++i) now << q.value(i).toLongLong();
    // The SELECT is closed before the UPDATE and the commit, so no open read stands in their way.
    q.finish();
    // The limits of all counters are checked before anything is written, so a pair is raised
    // together or not at all.
    for (int i = 0; i < counters.size(); ++i) {
        const qint64 last = now[i] + count;
        // kNoEntry itself must not be issued, so the last number of the run has to stay below it.
        // The rodeo limit further down is inclusive: kMaxRodeo can still be issued.
        if (counters[i] == fields::sysinfo::scnum && last >= kNoEntry) {
            r.error = {
                DbError::Limit,
                QStringLiteral("No more entry numbers can be issued (the entry counter has reached its limit).")};
            return r;
        }
        if (counters[i] == fields::sysinfo::rodnum && last > kMaxRodeo) {
            r.error = {DbError::Limit,
                       QStringLiteral("No more rodeo numbers can be issued (the rodeo counter has reached 999999).")};
            return r;
        }
    }
    QStringList sets;
    for (const auto& c : counters) sets << quoteName(c) + QStringLiteral("=") + quoteName(c) + QStringLiteral("+?");
    QVariantList binds;
    for (int i = 0; i < counters.size(); ++i) binds << count;
    // The lowest id picks the same row the SELECT read, and each counter has its own placeholder
    // for the count.
    if (!db_.exec(QStringLiteral("UPDATE sysinfo SET %1 WHERE id=(SELECT min(id) FROM sysinfo)").arg(sets.join(", ")),
                  binds)) {
        r.error = db_.lastError();
        return r;
    }
    if (own && !own->commit()) {
        r.error = db_.lastError();
        if (!r.error) r.error = {DbError::Failed, QStringLiteral("The number could not be stored.")};
        return r;
    }
    // With a counter at 41 and a count of 3 the column now holds 44 and 42 is returned, for 42 to
    // 44. `second` follows the order of `counters`.
    r.value = now[0] + 1;
    if (counters.size() > 1) r.second = now[1] + 1;
    return r;
}

NextNum Settings::nextnum(Counter c)
{
    // These two counters advance together, so asking for either takes a number from both: `value`
    // comes from scnum and `second` from cnum.
    if (c == Counter::scnum || c == Counter::cnum) return nextnumPair(1);
    return raise({counterName(c)}, 1, false);
}

NextNum Settings::nextnumJoined(Counter c)
{
    if (c == Counter::scnum || c == Counter::cnum) return nextnumPairJoined(1);
    return raise({counterName(c)}, 1, true);
}

NextNum Settings::nextnumPairJoined(int count)
{
    // A count below one is raised to one; a negative count would move the counters back and issue
    // numbers again.
    return raise({fields::sysinfo::scnum, fields::sysinfo::cnum}, std::max(1, count), true);
}

NextNum Settings::nextnumPair(int count)
{
    return raise({fields::sysinfo::scnum, fields::sysinfo::cnum}, std::max(1, count), false);
}

bool Settings::writeFtpPassword(const QString& plain)
{
    QString sealed;
    // An empty password is stored as an empty string, without sealing, and so clears the setting.
    // seal() returns empty only on failure, which keeps the two cases apart.
    if (!plain.isEmpty()) {
        sealed = Secrets(db_.folder()).seal(plain);
        if (sealed.isEmpty()) {
            db_.setError({DbError::Failed, QStringLiteral("The password could not be protected.")});
            return false;
        }
    }
    return db_.exec(QStringLiteral("UPDATE sysinfo SET ftppass=?"), {sealed});
}

bool Settings::ftpPasswordLost()
{
    const auto sys = row();
    if (!sys) return false;
    const QString sealed = sys->sealedFtpPassword();
    QString plain;
    // True when a password is stored but the present key does not open it, as after the key file
    // was lost or replaced. readFtpPassword returns empty both then and when none was set.
    return !sealed.isEmpty() && !Secrets(db_.folder()).open(sealed, &plain);
}

QString Settings::readFtpPassword()
{
    const auto sys = row();
    if (!sys) return {};
    const QString sealed = sys->sealedFtpPassword();
    QString plain;
    if (sealed.isEmpty() || !Secrets(db_.folder()).open(sealed, &plain)) return {};
    return plain;
}

QString Secrets::keyPath() const
{
    return QDir(folder_).filePath(QStringLiteral(".qvkey"));
}

namespace {

// The key as stored, or empty when missing, unreadable or not a key. A key others
// could read is made private to its owner.
QByteArray readKeyFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    // With O_NOFOLLOW a symbolic link in the key's place fails to open and counts as no key.
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return {};
    // One byte more than a key is asked for, so a file that is too long shows: a key has 32 bytes,
    // and a read of 33 is refused below.
    QByteArray k(crypto_secretbox_KEYBYTES + 1, '\0');
    const ssize_t n = ::read(fd, k.data(), k.size());
    struct stat st {};
    // The mask picks the group and other bits: mode 0644 leaves 044, so the file is set to 0600.
    if (n == crypto_secretbox_KEYBYTES && ::fstat(fd, &st) == 0 && (st.st_mode & 077) != 0) ::fchmod(fd, 0600);
    ::close(fd);
    if (n != crypto_secretbox_KEYBYTES) return {};
    k.resize(n);
    return k;
}

}  // namespace

bool Secrets::loadKey(QByteArray* key, bool create)
{
    // sodium_init returns 1 when it has already run, so only a negative result is a failure.
    if (sodium_init() < 0) return false;
    const QString path = keyPath();
    *key = readKeyFile(path);
    if (!key->isEmpty()) return true;
    // Opening never makes a key, since a new one could not open text sealed with another.
    if (!create) return false;
    const QByteArray native = QFile::encodeName(path);
    // A key that cannot serve is replaced: whatever it sealed cannot be opened anyway.
    struct stat st {};
    // link() below fails while the name exists, so an unusable file has to go first. lstat also
    // finds a symbolic link whose target is missing.
    if (::lstat(native.constData(), &st) == 0) ::unlink(native.constData());

    QByteArray k(crypto_secretbox_KEYBYTES, '\0');
    crypto_secretbox_keygen(reinterpret_cast<unsigned char*>(k.data()));
    // Written whole under a temporary name and linked into place, so no station ever
    // reads half a key; when another station's key got there first, it is the key.
    TempFileLock temp;
    if (!temp.create(path, 0600).ok()) return false;
    const QByteArray tempName = QFile::encodeName(temp.path());
    bool written = false;
    {
        const int fd = ::open(tempName.constData(), O_WRONLY | O_CLOEXEC);
        if (fd >= 0) {
            ::fchmod(fd, 0600);
            // The name is linked only after every byte is written and synced, so it cannot come to
            // stand for an incomplete key.
            written = ::write(fd, k.constData(), k.size()) == k.size() && ::fsync(fd) == 0;
            ::close(fd);
        }
    }
    // link() fails when the name is already there, where a rename would replace another station's
    // key and make what it had sealed unreadable.
    const bool linked = written && ::link(tempName.constData(), native.constData()) == 0;
    ::unlink(tempName.constData());
    temp.release();
    if (linked) {
        // Syncing the folder makes the new name itself last through a power loss.
        const int dir = ::open(QFile::encodeName(folder_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
        *key = k;
        return true;
    }
    *key = readKeyFile(path);
    // Reached when writing or linking failed. If another station's key is in place it is used;
    // otherwise the result is false.
    return !key->isEmpty();
}

QString Secrets::seal(const QString& plain)
{
    QByteArray key;
    if (!loadKey(&key, true)) return {};
    const QByteArray msg = plain.toUtf8();
    // The layout is nonce, then authentication code and ciphertext, all in Base64. Five bytes of
    // text give 24 + 16 + 5 = 45 bytes, or 60 characters.
    QByteArray out(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + msg.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(out.data());
    // Each sealing needs a fresh nonce, because using one twice with the same key breaks the
    // encryption. The same password therefore gives different text each time.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(msg.constData()),
                          msg.size(), nonce, reinterpret_cast<const unsigned char*>(key.constData()));
    return QString::fromLatin1(out.toBase64());
}

bool Secrets::open(const QString& sealed, QString* plain)
{
    QByteArray key;
    if (!loadKey(&key, false)) return false;
    const QByteArray in = QByteArray::fromBase64(sealed.toLatin1());
    // Anything shorter than nonce and code cannot have come from seal(), and would make the
    // message size below negative.
    if (in.size() < int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)) return false;
    const auto* nonce = reinterpret_cast<const unsigned char*>(in.constData());
    QByteArray msg(in.size() - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, '\0');
    // The code is verified before decrypting, so a wrong key or a changed byte fails here and
    // *plain stays untouched.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(msg.data()), nonce + crypto_secretbox_NONCEBYTES,
                                   in.size() - crypto_secretbox_NONCEBYTES, nonce,
                                   reinterpret_cast<const unsigned char*>(key.constData())) != 0)
        return false;
    *plain = QString::fromUtf8(msg);
    return true;
}

}  // namespace data
