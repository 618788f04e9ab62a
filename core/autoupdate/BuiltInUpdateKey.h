#pragma once

#include <QByteArray>

namespace core::autoupdate {

// The public key that update feeds must be signed with (DER SubjectPublicKeyInfo, RSA 3072).
// Only the public half ships; the signing key is kept with the release tooling.
QByteArray builtInUpdatePublicKey();

} // namespace core::autoupdate
