#pragma once

#include "domain/UrlChecker.h"

#include <memory>

namespace brevont::domain {
class ServerGateway;
} // namespace brevont::domain

namespace core::web {
class WebServices;
} // namespace core::web

namespace brevont::data {

// Asks the URL reputation service with the chat-history token the server last handed out. The
// token is forgotten at sign-out: the next user must not send the previous one's. Without a token
// nothing is sent and the verdict is Warning, so the user decides.
class UrlCheckerImpl : public domain::UrlChecker
{
public:
    UrlCheckerImpl(std::shared_ptr<core::web::WebServices> webServices, std::shared_ptr<domain::ServerGateway> gateway);
    ~UrlCheckerImpl() override;

    duzi::base::Reply<domain::UrlReputation>* check(const QUrl& url) override;

    class Impl;

private:
    std::unique_ptr<Impl> d;
};

} // namespace brevont::data
