/*
 * Decodes pictures on one thread and loads the font list on another, then moves the pictures into
 * the pixmap cache. The worker alone touches the list of pictures until it is joined, which is why
 * take() waits before reading it. Pixmaps are made in take() and not in the worker, so take()
 * belongs on the GUI thread.
 */
#include "ui/warmup.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>

#include "ui/picbuttons.h"

namespace ui {

QString pictureCacheKey(const QString& path)
{
    const QFileInfo fi(path);
    // Time and size are part of the key, so a replaced file misses the old entry.
    return QStringLiteral("rdpic:") + path + QLatin1Char(':') + QString::number(fi.lastModified().toMSecsSinceEpoch()) +
           QLatin1Char(':') + QString::number(fi.size());
}

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

WarmUp::WarmUp(const QStringList& pictures)
{
    for (const QString& name : pictures) decoded_.append({name, {}, {}, {}});
    // Two workers: the menu waits for its pictures at take(), for the fonts at their first use.
    fonts_ = std::thread([] { QFontDatabase::families(); });
    worker_ = std::thread([this] {
        for (Decoded& d : decoded_) {
            d.path = resolvePicture(d.name);
            if (d.path.isEmpty()) continue;
            d.bytes = fileBytes(d.path);
            QBuffer buffer(&d.bytes);
            // Read as QPixmap::load reads a file: the format from the contents, no transformation.
            QImageReader reader(&buffer, QFileInfo(d.path).suffix().toLatin1());
            d.image = reader.read();
        }
    });
}

WarmUp::~WarmUp()
{
    // Destroying a std::thread that is still joinable ends the program, so both are joined even if
    // take() was not called.
    if (worker_.joinable()) worker_.join();
    if (fonts_.joinable()) fonts_.join();
}

void WarmUp::wait()
{
    if (worker_.joinable()) worker_.join();
}

int WarmUp::take()
{
    wait();
    int taken = 0;
    for (Decoded& d : decoded_) {
        if (d.image.isNull()) continue;
        const QString path = resolvePicture(d.name);
        // The bytes are compared only when the name now resolves to another path.
        if (path.isEmpty() || (path != d.path && fileBytes(path) != d.bytes)) continue;
        QPixmapCache::insert(pictureCacheKey(path), QPixmap::fromImage(std::move(d.image)));
        ++taken;
    }
    // A second take() finds nothing and returns 0.
    decoded_.clear();
    return taken;
}

}  // namespace ui
