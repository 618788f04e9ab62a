#include "data/auth/OpenAuthSupport.h"

#include "core/router/Router.h"

#include <QCryptographicHash>
#include <QJsonObject>
#include <QRandomGenerator>

namespace brevont::data {

QString randomUrlSafeText()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words), sizeof words)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString sha256Hex(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString pkceChallenge(const QString& verifier)
{
    return QString::fromLatin1(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString clientConfigValue(const core::Router* router, const QString& key)
{
    if (!router)
        return {};
    return router->resultConfiguration().value(QLatin1String("client")).toObject().value(key).toString();
}

} // namespace brevont::data
