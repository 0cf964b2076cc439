/*
 * Puts the encryption choice into libcurl's terms and libcurl's failures into words for the user.
 */
#include "exchange/peertls.h"

#include <curl/curl.h>

namespace exchange {

long curlSslLevel(data::Encryption e)
{
    // Offered shares the last return with values outside the enum. CURLUSESSL_TRY goes on
    // unencrypted when the server has no TLS, whereas CURLUSESSL_ALL fails the transfer.
    switch (e) {
        case data::Encryption::Required:
            return CURLUSESSL_ALL;
        case data::Encryption::Off:
            return CURLUSESSL_NONE;
        case data::Encryption::Offered:
            break;
    }
    return CURLUSESSL_TRY;
}

QString peerErrorText(int curlCode, const QString& curlText, const QString& option)
{
    const QString where = QStringLiteral("Association Information (Utilities, \"Association Info.\")");
    const QString choice = data::encryptionChoiceName(option);
    switch (curlCode) {
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_ISSUER_ERROR:
            return QStringLiteral(
                       "The server's certificate could not be verified (%1), so nothing was sent. If this "
                       "server is to be used without encryption, set \"%2\" to \"%3\" in %4.")
                .arg(curlText, choice, data::encryptionCaption(data::Encryption::Off), where);
        // libcurl reports this when the demanded level cannot be reached. CURLUSESSL_TRY demands
        // none, so the text can name Required as the setting.
        case CURLE_USE_SSL_FAILED:
            return QStringLiteral(
                       "The server offers no encryption, and \"%1\" is set to \"%2\" in %3, so nothing was "
                       "sent.")
                .arg(choice, data::encryptionCaption(data::Encryption::Required), where);
        default:
            return curlText;
    }
}

}  // namespace exchange
