#include "data/tableuse.h"

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace data {

TableUse::TableUse(const QString& folder) : folder_(folder) {}

TableUse::~TableUse() { closeAll(); }

int TableUse::openFd(const QString& table)
{
    QDir d(folder_);
    d.mkpath(QStringLiteral(".locks"));
    const QByteArray path = QFile::encodeName(d.filePath(QStringLiteral(".locks/") + table + QStringLiteral(".lock")));
    return ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
}

TableUse::Hold* TableUse::holdFor(const QString& table)
{
    Hold& h = holds_[table];
    if (h.fd < 0) h.fd = openFd(table);
    if (h.fd >= 0) return &h;
    holds_.remove(table);
    return nullptr;
}

bool TableUse::useShared(const QString& table)
{
    Hold* held = holdFor(table);
    if (!held) return false;
    Hold& h = *held;
    if (h.shared == 0 && h.exclusive == 0) {
        if (::flock(h.fd, LOCK_SH | LOCK_NB) != 0) {
            ::close(h.fd);
            holds_.remove(table);
            return false;
        }
    }
    ++h.shared;
    return true;
}

bool TableUse::useExclusive(const QString& table)
{
    Hold* held = holdFor(table);
    if (!held) return false;
    Hold& h = *held;
    if (h.exclusive == 0) {
        if (::flock(h.fd, LOCK_EX | LOCK_NB) != 0) {
            // A failed conversion may have dropped our own shared hold: take it back.
            if (h.shared > 0) {
                ::flock(h.fd, LOCK_SH | LOCK_NB);
            } else {
                ::close(h.fd);
                holds_.remove(table);
            }
            return false;
        }
    }
    ++h.exclusive;
    return true;
}

bool TableUse::useExclusive(const QStringList& tables)
{
    QStringList got;
    for (const auto& t : tables) {
        if (!useExclusive(t)) {
            for (const auto& g : got) releaseExclusive(g);
            return false;
        }
        got << t;
    }
    return true;
}

void TableUse::settle(const QString& table)
{
    auto it = holds_.find(table);
    if (it == holds_.end()) return;
    Hold& h = it.value();
    if (h.exclusive > 0) return;
    if (h.shared > 0) {
        ::flock(h.fd, LOCK_SH);  // downgrade
        return;
    }
    ::flock(h.fd, LOCK_UN);
    ::close(h.fd);
    holds_.erase(it);
}

void TableUse::release(const QString& table)
{
    auto it = holds_.find(table);
    if (it == holds_.end() || it->shared == 0) return;
    --it->shared;
    settle(table);
}

void TableUse::releaseExclusive(const QString& table)
{
    auto it = holds_.find(table);
    if (it == holds_.end() || it->exclusive == 0) return;
    --it->exclusive;
    settle(table);
}

void TableUse::closeAll()
{
    for (auto it = holds_.begin(); it != holds_.end(); ++it) {
        ::flock(it->fd, LOCK_UN);
        ::close(it->fd);
    }
    holds_.clear();
}

bool TableUse::holdsShared(const QString& table) const
{
    auto it = holds_.find(table);
    return it != holds_.end() && (it->shared > 0 || it->exclusive > 0);
}

bool TableUse::holdsExclusive(const QString& table) const
{
    auto it = holds_.find(table);
    return it != holds_.end() && it->exclusive > 0;
}

QStringList TableUse::held() const { return holds_.keys(); }

}  // namespace data
