/*
 * Provides the two 2048-bit RSA key pairs the tests share, each generated on first call and kept
 * until exit, and the hash helper.
 */
#include "SharedKeys.h"

#include <QCryptographicHash>

namespace autoupdatetest {

const TestSigningKey& releaseKey()
{
    static const TestSigningKey key = TestSigningKey::generate(2048);
    return key;
}

const TestSigningKey& otherKey()
{
    static const TestSigningKey key = TestSigningKey::generate(2048);
    return key;
}

QString hexSha256(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

} // namespace autoupdatetest
