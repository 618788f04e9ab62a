#pragma once

#include "domain/UrlChecker.h"

#include <QObject>
#include <QString>

#include <memory>

namespace brevont::domain {
class ServerGateway;
} // namespace brevont::domain

namespace core::web {

class WebServices;

// Asks the URL reputation service with the chat-history token the server last handed out.
class WebUrlChecker : public QObject, public brevont::domain::UrlChecker
{
public:
    WebUrlChecker(std::shared_ptr<brevont::domain::ServerGateway> gateway, std::shared_ptr<WebServices> webServices);

    duzi::base::Reply<brevont::domain::UrlReputation>* check(const QUrl& url) override;

private:
    std::shared_ptr<WebServices> webServices_;
    QString token_;
};

} // namespace core::web
