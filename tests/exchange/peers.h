#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

namespace peers {

// A self-signed certificate for 127.0.0.1 with its key, in one PEM file made
// in `folder` with openssl. Empty, with `why`, when it cannot be made.
inline QString selfSignedPem(const QString& folder, QString* why)
{
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty()) {
        *why = QStringLiteral("openssl is not installed (scripts/setup installs it)");
        return {};
    }
    const QString key = QDir(folder).filePath(QStringLiteral("key.pem"));
    const QString cert = QDir(folder).filePath(QStringLiteral("cert.pem"));
    QProcess p;
    p.start(openssl,
            {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
             QStringLiteral("-nodes"), QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert,
             QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        *why = QStringLiteral("openssl could not make a certificate: ") + QString::fromUtf8(p.readAllStandardError());
        return {};
    }
    QFile k(key), c(cert);
    const QString pem = QDir(folder).filePath(QStringLiteral("server.pem"));
    QFile out(pem);
    if (!k.open(QIODevice::ReadOnly) || !c.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) {
        *why = QStringLiteral("the certificate files could not be read");
        return {};
    }
    out.write(k.readAll() + c.readAll());
    return pem;
}

// One such certificate for the whole test binary, made at the first call.
inline QString testCertificate(QString* why)
{
    static QTemporaryDir dir;
    static QString failure;
    static const QString pem = selfSignedPem(dir.path(), &failure);
    *why = failure;
    return pem;
}

}  // namespace peers
