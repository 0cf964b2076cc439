/*
 * Uploads files over FTP with one libcurl handle and words the progress messages. connect() resets
 * the handle, sets its options and logs in; send() relies on those options and adds the ones for
 * one upload, so connect() has to come first. Both run through perform(), which turns libcurl's
 * code into a Result. The atomic cancel flag is polled by the read and progress callbacks while a
 * transfer runs.
 */
#include "exchange/ftpupload.h"

#include <curl/curl.h>

#include <QFile>
#include <QUrl>

#include "exchange/peertls.h"

namespace exchange {

// A positive read count gives the running text and -1 the closing one; 0 leaves `show` false, so
// nothing is displayed.
FtpProgressMessage ftpProgressMessage(qint64 bytesMoved, int bufferReads)
{
    FtpProgressMessage m;
    if (bufferReads > 0) {
        m.show = true;
        m.noWait = true;
        m.text =
            QStringLiteral("Downloaded: ") + QString::number(bytesMoved) + QStringLiteral(" bytes (Alt-X to cancel)");
    } else if (bufferReads == -1) {
        m.show = true;
        m.seconds = 2;
        m.text = QStringLiteral("Download finished...");
    }
    return m;
}

namespace {

// What readChunk() needs, borrowed from send() for the length of one transfer.
struct Upload {
    QFile* file = nullptr;
    qint64 bytes = 0;
    int reads = 0;
    const std::atomic<bool>* cancelled = nullptr;
    const FtpUploader::Progress* progress = nullptr;
};

size_t readChunk(char* buffer, size_t size, size_t count, void* user)
{
    auto* u = static_cast<Upload*>(user);
    // A return of 0 would mean the end of the file, so a cancel and a read error need the abort
    // code; otherwise a shortened file would pass as whole.
    if (u->cancelled->load()) return CURL_READFUNC_ABORT;
    const qint64 n = u->file->read(buffer, static_cast<qint64>(size * count));
    if (n < 0) return CURL_READFUNC_ABORT;
    if (n > 0) {
        u->bytes += n;
        ++u->reads;
        if (*u->progress) (*u->progress)(u->bytes, u->reads);
    }
    return static_cast<size_t>(n);
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* flag = static_cast<const std::atomic<bool>*>(user);
    // Any value but 0 makes libcurl abort. This also catches a cancel while no file data is being
    // read, as during the login.
    return flag->load() ? 1 : 0;
}

size_t discard(char*, size_t size, size_t count, void*)
{
    // Claims every byte as taken; a smaller count would make libcurl fail the transfer.
    return size * count;
}

}  // namespace

FtpUploader::FtpUploader()
{
    // A static local is initialised once, even with several threads, and before the first handle
    // is made.
    static const bool init = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)init;
    curl_ = curl_easy_init();
}

FtpUploader::~FtpUploader()
{
    close();
}

void FtpUploader::setTimeouts(int connectSeconds, int lowSpeedSeconds)
{
    connectTimeout_ = connectSeconds;
    lowSpeedTime_ = lowSpeedSeconds;
}

QString FtpUploader::url(const QString& path) const
{
    QString host = host_.trimmed();
    if (!host.contains(QLatin1String("://"))) host.prepend(QStringLiteral("ftp://"));
    while (host.endsWith(QLatin1Char('/'))) host.chop(1);
    // Slashes stay as folder separators and the rest is encoded: "in/a b#1.txt" becomes
    // "in/a%20b%231.txt".
    return host + QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(path, "/"));
}

FtpUploader::Result FtpUploader::perform()
{
    CURL* c = static_cast<CURL*>(curl_);
    // Emptied so that no text of an earlier call is reported; if libcurl writes none, its general
    // text for the code is used.
    error_[0] = 0;
    const CURLcode rc = curl_easy_perform(c);
    Result r;
    r.code = static_cast<int>(rc);
    if (rc != CURLE_OK)
        r.text = peerErrorText(rc, QString::fromUtf8(error_[0] ? error_ : curl_easy_strerror(rc)).trimmed(),
                               data::kFtpEncryption);
    return r;
}

FtpUploader::Result FtpUploader::connect(const QString& host, const QString& user, const QString& password)
{
    CURL* c = static_cast<CURL*>(curl_);
    if (!c) return {CURLE_FAILED_INIT, QStringLiteral("The FTP client could not be made.")};
    host_ = host;
    user_ = user.trimmed().toUtf8();
    password_ = password.toUtf8();
    // Drops every option of an earlier connect() or send(), so all of them are set again below.
    // That is why new timeouts count from the next connect().
    curl_easy_reset(c);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error_);
    // url() keeps a scheme that came with the host, so others are shut out here.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp,ftps");
    curl_easy_setopt(c, CURLOPT_USERNAME, user_.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, password_.constData());
    curl_easy_setopt(c, CURLOPT_USE_SSL, curlSslLevel(encryption_));
    // curl_easy_setopt is variadic and reads a long here, so an int has to be cast.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectTimeout_));
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, static_cast<long>(lowSpeedTime_));
    curl_easy_setopt(c, CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR_NONE));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // libcurl calls the progress callback only with NOPROGRESS at 0; without it onProgress() would
    // not run.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &cancelled_);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, discard);
    // Log in and stop: no listing, no transfer.
    const QByteArray root = url(QString()).toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, root.constData());
    curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    return perform();
}

FtpUploader::Result FtpUploader::send(const QString& localPath, const QString& remoteName)
{
    CURL* c = static_cast<CURL*>(curl_);
    if (!c) return {CURLE_FAILED_INIT, QStringLiteral("The FTP client could not be made.")};
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly))
        return {CURLE_FILE_COULDNT_READ_FILE, QStringLiteral("The file %1 could not be read.").arg(localPath)};
    const QString part = remoteName + QStringLiteral(".part");
    const QByteArray partUrl = url(part).toUtf8();
    // The part is renamed once the server holds it whole.
    const QByteArray from = "RNFR " + part.section(QLatin1Char('/'), -1).toUtf8();
    // libcurl has changed into the folder by then, so both commands take the bare name: "in/a.zip"
    // gives RNFR a.zip.part, then RNTO a.zip.
    const QByteArray to = "RNTO " + remoteName.section(QLatin1Char('/'), -1).toUtf8();
    curl_slist* after = curl_slist_append(nullptr, from.constData());
    after = curl_slist_append(after, to.constData());

    Upload u{&file, 0, 0, &cancelled_, &progress_};
    // connect() left the handle on "no body", which would suppress the transfer.
    curl_easy_setopt(c, CURLOPT_NOBODY, 0L);
    curl_easy_setopt(c, CURLOPT_URL, partUrl.constData());
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, readChunk);
    curl_easy_setopt(c, CURLOPT_READDATA, &u);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(file.size()));
    curl_easy_setopt(c, CURLOPT_POSTQUOTE, after);
    Result r = perform();
    // libcurl keeps the pointer to the list and not a copy, so it is taken off the handle before
    // the list is freed.
    curl_easy_setopt(c, CURLOPT_POSTQUOTE, nullptr);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 0L);
    curl_slist_free_all(after);
    if (r.ok()) {
        if (progress_) progress_(u.bytes, -1);
        return r;
    }
    // Take the part away; the send's own error is what is told. The DELE goes
    // after the change into the folder (a command before it would run in the
    // login folder whenever the aborted transfer cost the connection).
    const bool wasCancelled = cancelled_.exchange(false);
    const QByteArray dele = "DELE " + part.section(QLatin1Char('/'), -1).toUtf8();
    curl_slist* cleanup = curl_slist_append(nullptr, dele.constData());
    const QByteArray dirUrl = url(remoteName.section(QLatin1Char('/'), 0, -2) + QLatin1Char('/')).toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, dirUrl.constData());
    curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(c, CURLOPT_POSTQUOTE, cleanup);
    char keep[256];
    memcpy(keep, error_, sizeof keep);
    // Called directly and its code dropped, since `r` already holds the send's error.
    curl_easy_perform(c);
    memcpy(error_, keep, sizeof keep);
    curl_easy_setopt(c, CURLOPT_POSTQUOTE, nullptr);
    curl_slist_free_all(cleanup);
    // The flag was cleared above because onProgress() would have aborted the cleanup as well. It
    // is put back so cancelled() still tells of the cancel.
    cancelled_ = wasCancelled;
    return r;
}

void FtpUploader::close()
{
    if (curl_) curl_easy_cleanup(static_cast<CURL*>(curl_));
    // Makes a second close() harmless. The handle is made in the constructor alone, so connect()
    // and send() fail from here on.
    curl_ = nullptr;
}

}  // namespace exchange
