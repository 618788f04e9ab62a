#include "app/SignInServices.h"

#include "app/handoff/LogRedaction.h"
#include "core/events/Bus.h"
#include "core/events/SignInEvents.h"
#include "core/router/Router.h"
#include "platform/authkit/Auth.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>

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

std::shared_ptr<brevont::platform::authkit::Auth> makeSignInKit(const core::Router& router)
{
    return brevont::platform::authkit::createAuth(
        signInConfigurationText(router, QStringLiteral("google_services"),
            QStringLiteral(":/resources/login/google_services.json")),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
            + QStringLiteral("/authkit-user.json"));
}

bool sendSignInDeepLink(const QUrl& url, const std::function<bool()>& signedIn)
{
    using namespace core::events;
    const QString word = handoff::deepLinkWord(url);
    if (word == QLatin1String("apple_redirect")) {
        Bus::send(new AppleRedirect(url));
    } else if (word == QLatin1String("facebook_redirect")) {
        Bus::send(new FacebookRedirect(url));
    } else if (word == QLatin1String("ctk")) {
        Bus::send(new CustomToken(url));
    } else if (word == QLatin1String("login")) {
        if (!signedIn || !signedIn()) {
            // "brevont://login/TOKEN" or "brevont:login/TOKEN": the text after the word.
            const QString path = url.path();
            const QString token = url.host().isEmpty()
                ? path.section(QLatin1Char('/'), 1, -1, QString::SectionSkipEmpty)
                : path.section(QLatin1Char('/'), 0, -1, QString::SectionSkipEmpty);
            Bus::send(new AutologinToken(token));
        }
    } else if (word == QLatin1String("register")) {
        // The form the deep-link builders write: "actionSource" and "browserType".
        const QUrlQuery query(url);
        const QString browser = query.queryItemValue(QStringLiteral("browserType"));
        Bus::send(
            new ShowRegistrationPage(query.queryItemValue(QStringLiteral("actionSource"), QUrl::FullyDecoded),
                browser == QLatin1String("default") || browser == QLatin1String("embedded")
                    ? browser
                    : QStringLiteral("unknown")));
    } else {
        return false;
    }
    return true;
}
