/*
 * Turns a message into MIME text, sends it to an SMTP server through libcurl and reports who was
 * reached. Mailer::send checks the message, drops repeated and unusable addresses, then works
 * through a queue in batches, building a new text with its own ID for each transfer. While libcurl
 * pulls that text through readMessage, onDebug records the dialogue, and rcptReplies reads from it
 * what the server said to the recipients; libcurl's single result code could not tell them apart.
 * Temporary refusals go back into the queue after a successful transfer. mailOutcome finally turns
 * the report into the words the user sees.
 */
#include "exchange/mailer.h"

#include <curl/curl.h>

#include <QHash>
#include <QLocale>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QSet>
#include <cctype>
#include <cstring>

#include "exchange/peertls.h"

Q_LOGGING_CATEGORY(lcMail, "rodeodesk.mail")

namespace exchange {

QString plainToHtml(const QString& text)
{
    QString s = text;
    // The ampersand goes first: done later, it would escape the ampersands of the entities made
    // for the angle brackets.
    s.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    s.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    s.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    // The pair is replaced before the single characters, so a Windows line end gives one break and
    // not two.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    s.replace(QLatin1Char('\r'), QStringLiteral("<br>"));
    s.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return s;
}

QStringList splitAddresses(const QString& list)
{
    QStringList out;
    // Entries of blanks alone are dropped too: "A, ,B," gives "A" and "B".
    for (const QString& a : list.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!a.trimmed().isEmpty()) out << a.trimmed();
    return out;
}

// A line break inside a header value would end that header and let the rest of the text pass as
// another one.
static bool hasBreak(const QString& s)
{
    return s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n'));
}

// Returns an empty string for a usable address, else a phrase that callers set into their own
// sentence. It is a check of form only; whether the mailbox exists shows in the server's reply.
QString addressProblem(const QString& address)
{
    const QString a = address.trimmed();
    if (a.isEmpty()) return QStringLiteral("no address");
    // Tests the untrimmed text, so a break at either end is refused as well.
    if (hasBreak(address)) return QStringLiteral("the address holds a line break");
    for (const QChar c : a) {
        // Codes up to 32 are the blank and the control characters, 127 and above DEL and whatever
        // is not ASCII. A checked address therefore loses nothing in toLatin1.
        if (c.unicode() <= 32 || c.unicode() >= 127)
            return QStringLiteral("the address holds a blank or a character mail cannot carry");
        // Angle brackets have to stay out because the address is sent between a pair of them and
        // rcptReplies finds it again by them.
        if (QStringLiteral("<>,;:\"()[]\\").contains(c)) return QStringLiteral("the address holds \"%1\"").arg(c);
    }
    if (a.count(QLatin1Char('@')) != 1) return QStringLiteral("an address holds one \"@\"");
    const QString local = a.section(QLatin1Char('@'), 0, 0);
    const QString domain = a.section(QLatin1Char('@'), 1);
    if (local.isEmpty()) return QStringLiteral("nothing stands before the \"@\"");
    if (!domain.contains(QLatin1Char('.')) || domain.startsWith(QLatin1Char('.')) ||
        domain.endsWith(QLatin1Char('.')) || domain.contains(QLatin1String("..")))
        return QStringLiteral("the domain after the \"@\" is not a full domain name");
    return {};
}

// Returns the whole sentence for the user, or an empty string when sending may start. Recipients
// are only counted here; send judges them one by one, so a single bad address does not stop the
// rest.
QString checkMessage(const MailMessage& m)
{
    if (hasBreak(m.fromName)) return QStringLiteral("The sender's name holds a line break; the e-mail was not sent.");
    if (hasBreak(m.subject)) return QStringLiteral("The subject holds a line break; the e-mail was not sent.");
    if (!addressProblem(m.fromAddress).isEmpty())
        return QStringLiteral("The sender's e-mail address \"%1\" cannot be used; the e-mail was not sent.")
            .arg(m.fromAddress.simplified());
    if (m.recipients.isEmpty()) return QStringLiteral("No recipient is marked; the e-mail was not sent.");
    return {};
}

namespace {

constexpr int kLineLimit = 78;
// Every piece fits on a line of its own behind the longest header name used
// ("Subject: ", 9 characters): an encoded word of 42 bytes of UTF-8 is 68.
constexpr int kPieceLimit = 68;
// 42 is a multiple of 3, so a full word has no padding: 56 base64 characters, 10 in front and 2
// behind make 68.
constexpr int kWordBytes = 42;

bool printableAscii(const QString& s)
{
    for (const QChar c : s)
        if (c.unicode() > 126 || c.unicode() < 32) return false;
    return true;
}

// The text as UTF-8 encoded words, split between characters.
QList<QByteArray> encodedWords(const QString& s)
{
    QList<QByteArray> out;
    QByteArray chunk;
    // Going by code points keeps a surrogate pair together, so no word ends in the middle of a
    // character.
    for (const uint c : s.toUcs4()) {
        const QByteArray bytes = QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1).toUtf8();
        // The word is closed before the character that would overflow it: with 40 bytes held, a
        // character of 3 bytes starts the next word.
        if (chunk.size() + bytes.size() > kWordBytes) {
            out << "=?UTF-8?B?" + chunk.toBase64() + "?=";
            chunk.clear();
        }
        chunk += bytes;
    }
    if (!chunk.isEmpty() || out.isEmpty()) out << "=?UTF-8?B?" + chunk.toBase64() + "?=";
    return out;
}

// Plain text as pieces that join with one blank; further blanks stay at the
// front of the piece after them, so a fold before a piece is always at a blank.
QList<QByteArray> plainPieces(const QString& s)
{
    QList<QByteArray> out;
    QByteArray lead;
    for (const QString& w : s.split(QLatin1Char(' '))) {
        // An empty item stands for a further blank: "a  b" splits into "a", "" and "b" and becomes
        // the pieces "a" and " b". A leading blank gives an empty first piece, which the joining
        // blank restores.
        if (w.isEmpty() && !out.isEmpty()) {
            lead += ' ';
            continue;
        }
        out << lead + w.toLatin1();
        lead.clear();
    }
    // Trailing blanks have no following piece and go to the last one. split returns at least one
    // item, so there is a last one.
    if (!lead.isEmpty()) out.last() += lead;
    return out;
}

// Unstructured text (a subject, a display name's words): plain where it is
// printable ASCII that folds, else encoded words.
QList<QByteArray> textPieces(const QString& s)
{
    // Plain text holding "=?" could be read as the start of an encoded word, so it is encoded
    // itself.
    if (printableAscii(s) && !s.contains(QLatin1String("=?"))) {
        const QList<QByteArray> plain = plainPieces(s);
        bool fits = true;
        for (const QByteArray& p : plain) fits = fits && p.size() <= kPieceLimit;
        if (fits) return plain;
    }
    // Readers drop the blanks between neighbouring encoded words, so those added by fold do not
    // show; the text's own blanks are inside the words.
    return encodedWords(s);
}

// "Name: " and the pieces joined by blanks, a line broken before a piece that
// would pass the limit.
QByteArray fold(const QByteArray& name, const QList<QByteArray>& pieces)
{
    QByteArray out = name + ':';
    qsizetype lineLength = out.size();
    for (const QByteArray& p : pieces) {
        // Counts the joining blank: "Subject:" with a piece of 68 makes 8 + 1 + 68 = 77 and stays
        // on the line. After a break that same blank marks the line as a continuation. A piece is
        // not cut, so an overlong one gets a long line to itself.
        if (lineLength + 1 + p.size() > kLineLimit) {
            out += "\r\n";
            lineLength = 0;
        }
        out += ' ' + p;
        lineLength += 1 + p.size();
    }
    return out + "\r\n";
}

// The name becomes one quoted piece if it is ASCII and short enough, else encoded words; the
// address in angle brackets is the last piece. Without a name the address stands alone.
QList<QByteArray> mailboxPieces(const QString& name, const QString& address)
{
    const QByteArray angle = "<" + address.trimmed().toLatin1() + ">";
    const QString n = name.trimmed();
    if (n.isEmpty()) return {angle};
    QList<QByteArray> pieces;
    if (printableAscii(n)) {
        QString q = n;
        // Backslashes are doubled before quotes are escaped, or the backslash added for a quote
        // would be doubled too.
        q.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
        q.replace(QLatin1Char('"'), QStringLiteral("\\\""));
        const QByteArray quoted = "\"" + q.toLatin1() + "\"";
        // Measured after escaping, since a quoted name is one piece that fold cannot break.
        if (quoted.size() <= kPieceLimit) pieces << quoted;
    }
    if (pieces.isEmpty()) pieces = encodedWords(n);
    return pieces << angle;
}

struct Source {
    QByteArray data;
    qsizetype at = 0;
};

// libcurl calls this until it returns 0, which ends the message. Each call copies what fits into
// the buffer, and the position in Source carries over to the next.
size_t readMessage(char* buffer, size_t size, size_t count, void* user)
{
    auto* s = static_cast<Source*>(user);
    const qsizetype n = std::min<qsizetype>(static_cast<qsizetype>(size * count), s->data.size() - s->at);
    if (n <= 0) return 0;
    std::memcpy(buffer, s->data.constData() + s->at, static_cast<size_t>(n));
    s->at += n;
    return static_cast<size_t>(n);
}

// The SMTP dialogue of one transfer, line by line, from libcurl's debug callback.
struct Transcript {
    struct Line {
        bool out = false;
        QByteArray text;
    };
    QList<Line> lines;
    // Text after the last line feed waits here for its remainder, one buffer for each direction so
    // that commands and replies do not mix.
    QByteArray partIn, partOut;
};

int onDebug(CURL*, curl_infotype type, char* data, size_t size, void* user)
{
    // Message data, TLS data and libcurl's own remarks are passed over; only commands and replies
    // are kept.
    if (type != CURLINFO_HEADER_IN && type != CURLINFO_HEADER_OUT) return 0;
    auto* t = static_cast<Transcript*>(user);
    QByteArray& part = type == CURLINFO_HEADER_IN ? t->partIn : t->partOut;
    part.append(data, static_cast<qsizetype>(size));
    for (qsizetype at; (at = part.indexOf('\n')) >= 0;) {
        QByteArray line = part.left(at);
        part.remove(0, at + 1);
        if (line.endsWith('\r')) line.chop(1);
        t->lines.append({type == CURLINFO_HEADER_OUT, line});
    }
    return 0;
}

struct Reply {
    int code = 0;
    QString text;
};

// Each RCPT's final reply by address (lower case), and the last final reply of the transfer.
QHash<QString, Reply> rcptReplies(const Transcript& t, Reply* last)
{
    // Keys are in lower case, so a lookup has to lower its address too.
    QHash<QString, Reply> out;
    QString asked;  // the address of the RCPT awaiting its reply
    for (const Transcript::Line& l : t.lines) {
        // Another command ends the wait, so the reply to DATA, for example, is not put down to a
        // recipient.
        if (l.out) {
            asked.clear();
            if (l.text.startsWith("RCPT TO:")) {
                const qsizetype open = l.text.indexOf('<'), close = l.text.indexOf('>', open + 1);
                if (open >= 0 && close > open)
                    asked = QString::fromLatin1(l.text.mid(open + 1, close - open - 1)).toLower();
            }
            continue;
        }
        const QByteArray& s = l.text;
        // In a reply of several lines, those before the last have a hyphen after the code: "250-"
        // goes on, "250 " or a bare "250" is final.
        const bool final = s.size() >= 3 && std::isdigit(static_cast<unsigned char>(s[0])) &&
                           std::isdigit(static_cast<unsigned char>(s[1])) &&
                           std::isdigit(static_cast<unsigned char>(s[2])) && (s.size() == 3 || s[3] == ' ');
        if (!final) continue;
        const Reply r{s.left(3).toInt(), QString::fromLatin1(s).trimmed()};
        if (last) *last = r;
        if (!asked.isEmpty()) out.insert(asked, r);
        asked.clear();
    }
    return out;
}

QString notSent(const QString& why)
{
    return QStringLiteral("the message was not sent (%1)").arg(why);
}

}  // namespace

QByteArray makeMessageId(const QString& fromAddress, const QDateTime& when)
{
    const QString domain = fromAddress.trimmed().section(QLatin1Char('@'), 1);
    // Keeps 48 bits, which are 12 hexadecimal digits. Batches of one send share the same time, so
    // this part tells their IDs apart.
    const quint64 random = QRandomGenerator::system()->generate64() & 0xFFFFFFFFFFFFull;
    return "<" + when.toUTC().toString(QStringLiteral("yyyyMMddhhmmss")).toLatin1() + '.' +
           QByteArray::number(random, 16).rightJustified(12, '0') + '@' + domain.toLatin1() + ">";
}

QByteArray headerLine(const QByteArray& name, const QString& text)
{
    return fold(name, textPieces(text));
}

QByteArray buildMessage(const MailMessage& m, const QDateTime& when, const QByteArray& messageId)
{
    QByteArray out;
    // The C locale gives English day and month names on any machine, and the conversion to UTC
    // makes the fixed "+0000" true.
    out += "Date: " + QLocale::c().toString(when.toUTC(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss")).toLatin1() +
           " +0000\r\n";
    out += fold("From", mailboxPieces(m.fromName, m.fromAddress));
    // The sender stands in "To" as well. Recipients are named only to the server, so they do not
    // see one another's addresses.
    out += fold("To", mailboxPieces(m.fromName, m.fromAddress));
    out += headerLine("Subject", m.subject.trimmed());
    out += fold("Message-ID", {messageId});
    out += "MIME-Version: 1.0\r\n";
    out += "Content-Type: text/html; charset=UTF-8\r\n";
    out += "Content-Transfer-Encoding: base64\r\n";
    out += "\r\n";
    const QByteArray body = m.html.toUtf8().toBase64();
    // Base64 text has no line breaks of its own, so it is cut into lines of 76 characters.
    for (qsizetype i = 0; i < body.size(); i += 76) out += body.mid(i, 76) + "\r\n";
    return out;
}

MailReport Mailer::send(const QString& server, const MailMessage& m, const QDateTime& when)
{
    MailReport r;
    const QString why = checkMessage(m);
    if (!why.isEmpty()) {
        r.failure = data::Outcome::failed(why);
        return r;
    }
    // Addresses the server is never given are named like its refusals; a
    // repeated address goes once.
    QStringList pending;
    QSet<QString> seen;
    for (const QString& given : m.recipients) {
        const QString a = given.trimmed();
        if (seen.contains(a.toLower())) continue;
        seen.insert(a.toLower());
        // Counts distinct addresses, unusable ones included: five given, one of them a repeat and
        // one without "@", make 4 recipients, 1 not reached and 3 pending.
        ++r.recipients;
        const QString problem = addressProblem(given);
        if (!problem.isEmpty())
            r.notReached.append({a.simplified(), QStringLiteral("not a usable address: ") + problem});
        else
            pending << a;
    }
    if (pending.isEmpty()) {
        r.failure =
            data::Outcome::failed(QStringLiteral("None of the marked addresses can be used; the e-mail was not sent."));
        return r;
    }

    // The initializer of a static runs once in the process, at the first send that gets this far.
    static const bool init = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)init;
    // One handle serves all batches, which lets libcurl keep the connection between them.
    CURL* c = curl_easy_init();
    if (!c) {
        r.failure = data::Outcome::failed(QStringLiteral("The mailer could not be started."));
        return r;
    }
    QString host = server.trimmed();
    if (!host.contains(QLatin1String("://"))) host.prepend(QStringLiteral("smtp://"));
    const QByteArray url = host.toUtf8();
    const QByteArray from = "<" + m.fromAddress.trimmed().toUtf8() + ">";
    // The handle keeps pointers to this buffer and to the transcript, so both are declared outside
    // the loop and outlive it.
    char error[CURL_ERROR_SIZE] = {};
    Transcript transcript;
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    // A server text may bring its own scheme; anything but these two makes the transfer fail.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(c, CURLOPT_USE_SSL, curlSslLevel(encryption_));
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
    // The message goes to those a server takes; each RCPT's reply is read from the dialogue.
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT_ALLLOWFAILS, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, readMessage);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectTimeout_));
    // Together with the next option this ends a transfer that stays below one byte a second for
    // lowSpeedTime_ seconds; a slow but moving one may go on.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, static_cast<long>(lowSpeedTime_));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, onDebug);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, &transcript);
    // libcurl calls the debug function only in verbose mode. Without it the transcript stays empty
    // and no recipient would appear to have been answered.
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);

    // libcurl fails a transfer in which no recipient was accepted, so a successful pass takes at
    // least one address off the queue and deferred ones cannot go round forever.
    while (!pending.isEmpty()) {
        const QStringList batch = pending.mid(0, batchSize_);
        pending = pending.mid(batch.size());
        const QByteArray id = makeMessageId(m.fromAddress, when);
        Source src{buildMessage(m, when, id), 0};
        curl_slist* rcpt = nullptr;
        QList<QByteArray> keep;
        for (const QString& a : batch) {
            keep << ("<" + a.toUtf8() + ">");
            rcpt = curl_slist_append(rcpt, keep.last().constData());
        }
        curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt);
        curl_easy_setopt(c, CURLOPT_READDATA, &src);
        // Replies to the batch before must not be read as replies to this one.
        transcript.lines.clear();
        error[0] = 0;
        const CURLcode rc = curl_easy_perform(c);
        // The handle still points to the list, so it is made to forget it before the list is
        // freed.
        curl_easy_setopt(c, CURLOPT_MAIL_RCPT, nullptr);
        curl_slist_free_all(rcpt);

        Reply last;
        const QHash<QString, Reply> replies = rcptReplies(transcript, &last);
        const QString failure =
            rc == CURLE_OK ? QString()
                           : peerErrorText(rc, QString::fromUtf8(error[0] ? error : curl_easy_strerror(rc)).trimmed(),
                                           data::kSmtpEncryption);
        QStringList took, deferred, unasked;
        QHash<QString, QString> deferReply;
        // The first digit of the code decides: with 250, 451 and 550, the first address is taken,
        // the second deferred and the third entered as refused at once, whatever becomes of the
        // transfer. An address without a reply counts as unasked.
        for (const QString& a : batch) {
            const auto it = replies.constFind(a.toLower());
            if (it == replies.constEnd())
                unasked << a;
            else if (it->code / 100 == 2)
                took << a;
            else if (it->code / 100 == 4) {
                deferred << a;
                deferReply.insert(a, it->text);
            } else
                r.notReached.append({a, QStringLiteral("refused by the mail server (%1)").arg(it->text)});
        }
        qCInfo(lcMail).noquote() << "message" << id << "to" << took.join(QStringLiteral(", "))
                                 << "| server:" << (rc == CURLE_OK ? last.text : failure);
        for (const QString& a : batch)
            if (const auto it = replies.constFind(a.toLower()); it != replies.constEnd() && it->code / 100 != 2)
                qCInfo(lcMail).noquote() << "message" << id << "recipient" << a << "|" << it->text;

        if (rc == CURLE_OK) {
            ++r.messages;
            // An accepted recipient counts as reached only here, once the whole transfer has
            // succeeded.
            r.reached << took;
            pending = deferred + pending;  // into the next message
            continue;
        }
        if (replies.isEmpty() && r.messages == 0) {
            // Nothing got as far as a recipient: the connection, the encryption or the sender.
            r.failure = data::Outcome::failed(QStringLiteral("The e-mail could not be sent: %1").arg(failure));
            // The one failure speaks for all recipients, so the misses gathered so far, unusable
            // addresses among them, are dropped.
            r.notReached.clear();
            break;
        }
        if (replies.isEmpty()) {
            // The connection failed later: the rest are not reached.
            for (const QString& a : batch + pending) r.notReached.append({a, notSent(failure)});
            break;
        }
        if (took.isEmpty()) {
            // A message that took nobody: its deferred recipients are not tried again.
            for (const QString& a : deferred)
                r.notReached.append({a, QStringLiteral("deferred by the mail server (%1)").arg(deferReply.value(a))});
        } else {
            // The server accepted some recipients but the transfer failed afterwards, so they were
            // not reached after all. The loop still goes on with the next batch.
            for (const QString& a : took + deferred) r.notReached.append({a, notSent(failure)});
        }
        for (const QString& a : unasked) r.notReached.append({a, notSent(failure)});
    }
    curl_easy_cleanup(c);
    return r;
}

data::Outcome mailOutcome(const MailReport& r, const QString& title)
{
    // A failure is returned by itself only if nothing was sent; otherwise the user has to learn
    // who was and was not reached.
    if (!r.failure.ok() && !r.anySent()) return r.failure;
    if (r.notReached.isEmpty()) return data::Outcome::done(QStringLiteral("Email(s) have been sent..."), 1.5);
    QStringList lines;
    for (const MailReport::Miss& miss : r.notReached) lines << miss.address + QStringLiteral(": ") + miss.why;
    if (!r.anySent())
        return data::Outcome::failed(QStringLiteral("The e-mail reached none of its %1 recipients:\n%2")
                                         .arg(r.recipients)
                                         .arg(lines.join(QLatin1Char('\n'))))
            .inBox(title, data::Icon::Stop);
    // The list is filled in last because arg replaces markers in text already inserted, and an
    // address or a server reply may hold something like "%2".
    return data::Outcome::done(QStringLiteral("The e-mail went to %1 of %2 recipients. Not reached:\n%3")
                                   .arg(r.reached.size())
                                   .arg(r.recipients)
                                   .arg(lines.join(QLatin1Char('\n'))))
        .inBox(title, data::Icon::Warning);
}

}  // namespace exchange
