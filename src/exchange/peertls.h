#pragma once

#include <QString>

#include "data/options.h"

namespace exchange {

// libcurl's CURLOPT_USE_SSL level for a peer's encryption choice.
long curlSslLevel(data::Encryption e);

// The text told for a failed libcurl transfer: libcurl's own error text, or,
// where the encryption choice `option` decided the failure (a certificate that
// could not be verified, no encryption from a server it is required of), what
// happened and the choice to change.
QString peerErrorText(int curlCode, const QString& curlText, const QString& option);

}  // namespace exchange
