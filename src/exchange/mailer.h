#pragma once

#include <QDateTime>
#include <QStringList>

namespace exchange {

// One HTML message to members: the sender is the To address, the members go
// as blind copies (the envelope's recipients), so none sees another's address.
struct MailMessage {
    QString fromName;
    QString fromAddress;
    QStringList recipients;
    QString subject;
    QString html;  // the body, already HTML
};

// What a body typed in a plain box becomes as HTML: "&", "<", ">" escaped and
// each line break (CR LF, CR or LF) a "<br>".
QString plainToHtml(const QString& text);
// The addresses of a recipient list "a@x, b@y", each trimmed, empty ones left out.
QStringList splitAddresses(const QString& list);
// Empty when the message can be sent, else why not (a line break in the
// sender's name, the subject or an address; no sender; no recipient).
QString checkMessage(const MailMessage& m);

// The message as sent: headers (encoded words where not ASCII), "text/html"
// UTF-8, the body in base64, lines ending CR LF.
QByteArray buildMessage(const MailMessage& m, const QDateTime& when);

// Sends by SMTP over libcurl to `server` ("host" or "host:port", port 25 when
// none), with STARTTLS when the server offers it; no login.
class Mailer {
public:
    struct Result {
        bool ok = false;
        QString error;
    };
    void setTimeouts(int connectSeconds, int lowSpeedSeconds)
    {
        connectTimeout_ = connectSeconds;
        lowSpeedTime_ = lowSpeedSeconds;
    }
    Result send(const QString& server, const MailMessage& m, const QDateTime& when);

private:
    int connectTimeout_ = 30;
    int lowSpeedTime_ = 60;
};

}  // namespace exchange
