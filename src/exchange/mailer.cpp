#include "exchange/mailer.h"

#include <QLocale>
#include <curl/curl.h>
#include <cstring>

namespace exchange {

QString plainToHtml(const QString& text)
{
    QString s = text;
    s.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    s.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    s.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    s.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    s.replace(QLatin1Char('\r'), QStringLiteral("<br>"));
    s.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return s;
}

QStringList splitAddresses(const QString& list)
{
    QStringList out;
    for (const QString& a : list.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!a.trimmed().isEmpty()) out << a.trimmed();
    return out;
}

static bool hasBreak(const QString& s) { return s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n')); }

QString checkMessage(const MailMessage& m)
{
    if (hasBreak(m.fromName)) return QStringLiteral("The sender's name holds a line break; the e-mail was not sent.");
    if (hasBreak(m.subject)) return QStringLiteral("The subject holds a line break; the e-mail was not sent.");
    if (hasBreak(m.fromAddress) || m.fromAddress.trimmed().isEmpty() || m.fromAddress.contains(QLatin1Char(' ')))
        return QStringLiteral("The sender's e-mail address \"%1\" cannot be used; the e-mail was not sent.")
            .arg(m.fromAddress.simplified());
    for (const QString& a : m.recipients)
        if (hasBreak(a) || a.contains(QLatin1Char(' ')) || a.contains(QLatin1Char('<')) || a.contains(QLatin1Char('>')))
            return QStringLiteral("The address \"%1\" cannot be used; the e-mail was not sent.").arg(a.simplified());
    if (m.recipients.isEmpty()) return QStringLiteral("No recipient is marked; the e-mail was not sent.");
    return {};
}

namespace {

bool ascii(const QString& s)
{
    for (const QChar c : s)
        if (c.unicode() > 126 || c.unicode() < 32) return false;
    return true;
}

// A header text: as it is when plain ASCII, else one encoded word.
QByteArray headerText(const QString& s)
{
    if (ascii(s)) return s.toLatin1();
    return "=?UTF-8?B?" + s.toUtf8().toBase64() + "?=";
}

QByteArray mailbox(const QString& name, const QString& address)
{
    QString n = name.trimmed();
    if (n.isEmpty()) return "<" + address.trimmed().toLatin1() + ">";
    QByteArray shown;
    if (ascii(n)) {
        n.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
        n.replace(QLatin1Char('"'), QStringLiteral("\\\""));
        shown = "\"" + n.toLatin1() + "\"";
    } else {
        shown = headerText(n);
    }
    return shown + " <" + address.trimmed().toLatin1() + ">";
}

struct Source {
    QByteArray data;
    qsizetype at = 0;
};

size_t readMessage(char* buffer, size_t size, size_t count, void* user)
{
    auto* s = static_cast<Source*>(user);
    const qsizetype n = std::min<qsizetype>(static_cast<qsizetype>(size * count), s->data.size() - s->at);
    if (n <= 0) return 0;
    std::memcpy(buffer, s->data.constData() + s->at, static_cast<size_t>(n));
    s->at += n;
    return static_cast<size_t>(n);
}

}  // namespace

QByteArray buildMessage(const MailMessage& m, const QDateTime& when)
{
    QByteArray out;
    out += "Date: " + QLocale::c().toString(when.toUTC(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss")).toLatin1() +
           " +0000\r\n";
    out += "From: " + mailbox(m.fromName, m.fromAddress) + "\r\n";
    out += "To: " + mailbox(m.fromName, m.fromAddress) + "\r\n";
    out += "Subject: " + headerText(m.subject.trimmed()) + "\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += "Content-Type: text/html; charset=UTF-8\r\n";
    out += "Content-Transfer-Encoding: base64\r\n";
    out += "\r\n";
    const QByteArray body = m.html.toUtf8().toBase64();
    for (qsizetype i = 0; i < body.size(); i += 76) out += body.mid(i, 76) + "\r\n";
    return out;
}

Mailer::Result Mailer::send(const QString& server, const MailMessage& m, const QDateTime& when)
{
    Result r;
    const QString why = checkMessage(m);
    if (!why.isEmpty()) {
        r.error = why;
        return r;
    }
    static const bool init = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)init;
    CURL* c = curl_easy_init();
    if (!c) {
        r.error = QStringLiteral("The mailer could not be started.");
        return r;
    }
    QString host = server.trimmed();
    if (!host.contains(QLatin1String("://"))) host.prepend(QStringLiteral("smtp://"));
    const QByteArray url = host.toUtf8();
    const QByteArray from = "<" + m.fromAddress.trimmed().toUtf8() + ">";
    curl_slist* rcpt = nullptr;
    QList<QByteArray> keep;
    for (const QString& a : m.recipients) {
        keep << ("<" + a.toUtf8() + ">");
        rcpt = curl_slist_append(rcpt, keep.last().constData());
    }
    Source src{buildMessage(m, when), 0};
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, readMessage);
    curl_easy_setopt(c, CURLOPT_READDATA, &src);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectTimeout_));
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, static_cast<long>(lowSpeedTime_));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    const CURLcode rc = curl_easy_perform(c);
    curl_slist_free_all(rcpt);
    curl_easy_cleanup(c);
    if (rc == CURLE_OK) {
        r.ok = true;
        return r;
    }
    r.error = QStringLiteral("The e-mail could not be sent: %1").arg(QString::fromUtf8(error[0] ? error : curl_easy_strerror(rc)).trimmed());
    return r;
}

}  // namespace exchange
