#pragma once

#include <QDateTime>
#include <QList>
#include <QStringList>

#include "data/options.h"
#include "data/outcome.h"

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
// Empty when an address can be given to a mail server, else why not: blank,
// a blank or line break inside, not one "@", nothing before it, a domain
// without a dot, characters that would end the address early.
QString addressProblem(const QString& address);
// Empty when the message can be sent, else why not (a line break in the
// sender's name or the subject; a sender address that cannot be used; no
// recipient). Recipients the address check refuses are left out at the send.
QString checkMessage(const MailMessage& m);

// "<yyyymmddhhmmss.random@domain of the sender>", the time in UTC.
QByteArray makeMessageId(const QString& fromAddress, const QDateTime& when);
// A header as sent: "Name: " and the value folded at 78 characters with CR LF
// and a blank, a value that is not plain ASCII (or cannot be folded) as
// UTF-8 encoded words of at most 75 characters, split between characters.
QByteArray headerLine(const QByteArray& name, const QString& text);
// The message as sent: headers (Message-ID `messageId`), "text/html" UTF-8,
// the body in base64, lines ending CR LF.
QByteArray buildMessage(const MailMessage& m, const QDateTime& when, const QByteArray& messageId);

// What a send did.
struct MailReport {
    struct Miss {
        QString address;
        QString why;
    };
    data::Outcome failure;   // nothing went out: failed, saying why (the connection, the sender, the encryption)
    int recipients = 0;      // addresses given
    int messages = 0;        // messages the server took
    QStringList reached;     // addresses a message that went out was taken for
    QList<Miss> notReached;  // in the order found
    bool anySent() const { return messages > 0; }
};

// What the user is told of a send: every recipient reached, "Email(s) have
// been sent..." for 1.5 s; some not reached, a box with how many got the mail
// and who did not, and why; nothing sent, the reason until a key.
data::Outcome mailOutcome(const MailReport& r, const QString& title);

// Sends by SMTP over libcurl to `server` ("host" or "host:port", port 25 when
// none), encrypted as the encryption choice says (STARTTLS when the server
// offers it unless set); no login. The recipients go in messages of at most
// `batchSize`, each its own transaction over one connection: a recipient the
// server defers (4xx) goes into the next message, one it refuses (5xx) is
// named; a message that takes nobody names its deferred recipients too, so
// nothing is tried twice in vain. Each message's recipients and the server's
// replies go to the log category "rodeodesk.mail".
class Mailer {
public:
    void setTimeouts(int connectSeconds, int lowSpeedSeconds)
    {
        connectTimeout_ = connectSeconds;
        lowSpeedTime_ = lowSpeedSeconds;
    }
    void setEncryption(data::Encryption e) { encryption_ = e; }
    void setBatchSize(int n) { batchSize_ = n > 0 ? n : 1; }
    MailReport send(const QString& server, const MailMessage& m, const QDateTime& when);

private:
    int connectTimeout_ = 30;
    int lowSpeedTime_ = 60;
    int batchSize_ = 50;
    data::Encryption encryption_ = data::Encryption::Offered;
};

}  // namespace exchange
