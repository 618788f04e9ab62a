#pragma once

// The service's pages as a signed-in client asks for them: the world's login key of a user, the
// client's filling of "[LK]" with it, and a router over the service with the pages' bootstrap entries.

#include "core/router/Router.h"
#include "domain/UrlProcessor.h"
#include "sim/core/World.h"

#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

#include <memory>
#include <optional>

namespace e2etest {

// The login key the world gives `nickname`; empty where it has no such user.
inline QString worldLoginKey(const sim::World& world, const QString& nickname)
{
    QString key;
    for (const sim::WorldUser& user : world.users()) {
        if (user.nickname == nickname)
            key = user.loginKey;
    }
    return key;
}

// Fills the login key in place of "[LK]", as the client's URL processor does. The other query values
// stay as they are, or all become `others` where it is given (the placeholders the test leaves open).
class LoginKeyUrlProcessor : public brevont::domain::UrlProcessor
{
public:
    explicit LoginKeyUrlProcessor(QString loginKey, std::optional<QString> others = std::nullopt)
        : loginKey_(std::move(loginKey))
        , others_(std::move(others))
    {
    }

    QUrl process(const QUrl& url) const override
    {
        QUrlQuery query(url);
        QUrlQuery filled;
        for (const auto& item : query.queryItems())
            filled.addQueryItem(item.first,
                item.second == QLatin1String("[LK]") ? loginKey_ : others_.value_or(item.second));
        QUrl result = url;
        result.setQuery(filled);
        return result;
    }

private:
    QString loginKey_;
    std::optional<QString> others_;
};

// A router over the service at `baseUrl` with the given "bootstrap" entries, `urls` filling their
// placeholders.
inline std::unique_ptr<core::Router> bootstrapRouter(
    const QString& baseUrl, const QJsonObject& bootstrap, std::shared_ptr<brevont::domain::UrlProcessor> urls)
{
    auto router = std::make_unique<core::Router>(nullptr, nullptr, nullptr, std::move(urls));
    router->setRuntimeOverride(QJsonObject {
        { "client", QJsonObject { { "service_base_url", baseUrl } } },
        { "bootstrap", bootstrap },
    });
    return router;
}

} // namespace e2etest
