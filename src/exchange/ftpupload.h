#pragma once

#include <QString>
#include <atomic>
#include <functional>

#include "data/options.h"

namespace exchange {

// What the progress of a transfer shows: a running byte count while it moves
// (replacing the text before, no waiting) and "Download finished..." (2 s) at
// its end (`reads` -1).
struct FtpProgressMessage {
    bool show = false;
    QString text;
    int seconds = 0;
    bool noWait = false;
};
FtpProgressMessage ftpProgressMessage(qint64 bytesMoved, int bufferReads);

// An FTP client over libcurl: logs in with host, user and password (given as
// options, never in an address), stores local files under remote names in
// binary, passive mode, and ends. Only ftp and ftps are spoken; TLS as the
// encryption choice says (when the server offers it unless set), the server's
// certificate verified whenever it is used. A failure reports libcurl's code
// and its error text, or what the encryption choice decided and how to change it. cancel() may be called from any
// thread: the transfer in hand stops as a failed send.
class FtpUploader {
public:
    struct Result {
        int code = 0;
        QString text;
        bool ok() const { return code == 0; }
    };
    // bytes moved so far and the number of reads of the local file; -1 reads at the end.
    using Progress = std::function<void(qint64 bytes, int reads)>;

    FtpUploader();
    ~FtpUploader();
    FtpUploader(const FtpUploader&) = delete;
    FtpUploader& operator=(const FtpUploader&) = delete;

    // Seconds allowed to connect, and to stay below one byte a second.
    void setTimeouts(int connectSeconds, int lowSpeedSeconds);
    void setProgress(Progress p) { progress_ = std::move(p); }
    // Takes effect at the next connect().
    void setEncryption(data::Encryption e) { encryption_ = e; }

    Result connect(const QString& host, const QString& user, const QString& password);
    // Sends `localPath` to `remoteName`: first as remoteName + ".part", renamed
    // once whole; a failed or cancelled send deletes the part.
    Result send(const QString& localPath, const QString& remoteName);
    void close();
    void cancel() { cancelled_ = true; }
    bool cancelled() const { return cancelled_; }

private:
    Result perform();
    QString url(const QString& path) const;

    void* curl_ = nullptr;
    QString host_;
    QByteArray user_, password_;
    char error_[256] = {};
    int connectTimeout_ = 30;
    int lowSpeedTime_ = 60;
    data::Encryption encryption_ = data::Encryption::Offered;
    std::atomic<bool> cancelled_{false};
    Progress progress_;
};

}  // namespace exchange
