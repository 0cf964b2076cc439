#pragma once

#include <QImage>
#include <QList>
#include <QStringList>
#include <thread>

namespace ui {

// Start-up work that needs no data: while the data folder is opened and checked,
// a worker thread fills the font database and decodes the first screen's pictures
// (both thread-safe in Qt). take() waits for it and hands the pictures to
// loadPicture's cache, each under the file its name resolves to by then; a file
// the start has just delivered is taken when it holds the same bytes.
class WarmUp {
public:
    explicit WarmUp(const QStringList& pictures);
    ~WarmUp();
    WarmUp(const WarmUp&) = delete;
    WarmUp& operator=(const WarmUp&) = delete;

    // Waits until the pictures are decoded.
    void wait();
    // Waits, and hands the pictures over; the number handed over.
    int take();

private:
    struct Decoded {
        QString name;
        QString path;
        QByteArray bytes;
        QImage image;
    };
    QList<Decoded> decoded_;
    std::thread worker_;
    std::thread fonts_;
};

// The key under which loadPicture caches the picture of `path`.
QString pictureCacheKey(const QString& path);

}  // namespace ui
