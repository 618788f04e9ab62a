#include "core/web/WebUrlChecker.h"

#include "core/web/WebServices.h"
#include "domain/ServerGateway.h"

namespace core::web {

WebUrlChecker::WebUrlChecker(
    std::shared_ptr<brevont::domain::ServerGateway> gateway, std::shared_ptr<WebServices> webServices)
    : webServices_(std::move(webServices))
{
    if (gateway) {
        connect(gateway.get(), &brevont::domain::ServerGateway::imChatHistoryTokenReceived, this,
            [this](const QString& token) { token_ = token; });
    }
}

duzi::base::Reply<brevont::domain::UrlReputation>* WebUrlChecker::check(const QUrl& url)
{
    if (webServices_)
        return webServices_->checkUrlReputation(url, token_);
    auto* reply = new duzi::base::Reply<brevont::domain::UrlReputation>();
    reply->setValue(brevont::domain::UrlReputation::Warning);
    reply->finishLater();
    return reply;
}

} // namespace core::web
