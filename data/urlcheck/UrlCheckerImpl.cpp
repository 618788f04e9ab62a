#include "data/urlcheck/UrlCheckerImpl.h"

#include "core/web/WebServices.h"
#include "domain/ServerGateway.h"

#include <QDebug>
#include <QObject>

namespace brevont::data {

class UrlCheckerImpl::Impl : public QObject
{
public:
    std::shared_ptr<core::web::WebServices> webServices;
    std::shared_ptr<domain::ServerGateway> gateway;
    QString token;
};

UrlCheckerImpl::UrlCheckerImpl(
    std::shared_ptr<core::web::WebServices> webServices, std::shared_ptr<domain::ServerGateway> gateway)
    : d(std::make_unique<Impl>())
{
    d->webServices = std::move(webServices);
    d->gateway = std::move(gateway);
    if (d->gateway) {
        QObject::connect(d->gateway.get(), &domain::ServerGateway::imChatHistoryTokenReceived, d.get(),
            [impl = d.get()](const QString& token) { impl->token = token; });
        QObject::connect(d->gateway.get(), &domain::ServerGateway::logoutStarted, d.get(),
            [impl = d.get()] { impl->token.clear(); });
    }
}

UrlCheckerImpl::~UrlCheckerImpl() = default;

duzi::base::Reply<domain::UrlReputation>* UrlCheckerImpl::check(const QUrl& url)
{
    if (d->webServices && !d->token.isEmpty())
        return d->webServices->checkUrlReputation(url, d->token);
    qWarning() << "[UrlChecker] no chat-history token yet: the link is not sent for a verdict";
    auto* reply = new duzi::base::Reply<domain::UrlReputation>();
    reply->setValue(domain::UrlReputation::Warning);
    reply->finishLater();
    return reply;
}

} // namespace brevont::data
