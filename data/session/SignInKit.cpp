#include "data/session/SignInKit.h"

#include "core/router/Router.h"
#include "platform/authkit/Auth.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace brevont::data {

QByteArray signInConfigurationText(
    const core::Router& router, const QString& clientKey, const QString& resource)
{
    const QJsonValue local
        = router.resultConfiguration().value(QLatin1String("client")).toObject().value(clientKey);
    if (local.isObject())
        return QJsonDocument(local.toObject()).toJson(QJsonDocument::Compact);
    QFile file(resource);
    file.open(QIODevice::ReadOnly | QIODevice::Text);
    return file.readAll();
}

std::shared_ptr<platform::authkit::Auth> makeSignInKit(const core::Router& router)
{
    return platform::authkit::createAuth(signInConfigurationText(router, QStringLiteral("google_services"),
                                             QStringLiteral(":/resources/login/google_services.json")),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
            + QStringLiteral("/authkit-user.json"));
}

} // namespace brevont::data
