/*
 * Picks the sign-in configuration, a local one before the compiled-in one, and creates the
 * authentication kit from it, with its user file in the application's data folder.
 */
#include "app/SignInServices.h"

#include "core/router/Router.h"
#include "platform/authkit/Auth.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

QByteArray signInConfigurationText(
    const core::Router& router, const QString& clientKey, const QString& resource)
{
    // Missing keys yield an undefined value in Qt's JSON classes, so an absent or non-object entry
    // falls through to the resource.
    const QJsonValue local
        = router.resultConfiguration().value(QLatin1String("client")).toObject().value(clientKey);
    if (local.isObject())
        return QJsonDocument(local.toObject()).toJson(QJsonDocument::Compact);
    QFile file(resource);
    file.open(QIODevice::ReadOnly | QIODevice::Text);
    return file.readAll();
}

std::shared_ptr<brevont::platform::authkit::Auth> makeSignInKit(const core::Router& router)
{
    return brevont::platform::authkit::createAuth(
        signInConfigurationText(router, QStringLiteral("google_services"),
            QStringLiteral(":/resources/login/google_services.json")),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
            + QStringLiteral("/authkit-user.json"));
}

