#pragma once

#include <QObject>

#include <memory>

namespace brevont::domain {
class ServerGateway;
class SettingsRepository;
} // namespace brevont::domain

namespace core {
class MyUserInfo;
} // namespace core

namespace core::web {
class LocalServer;
} // namespace core::web

namespace brevont::data {

class UrlProcessorControllerPrivate;
class UrlProcessorImpl;

// Gives the URL processor its values at start-up and keeps the changing ones current: the own
// user's id, nickname and login key, the local HTTP server's port and the UI language.
class UrlProcessorController : public QObject
{
    Q_OBJECT

public:
    UrlProcessorController(std::shared_ptr<UrlProcessorImpl> processor,
        std::shared_ptr<brevont::domain::SettingsRepository> settings,
        std::shared_ptr<brevont::domain::ServerGateway> gateway,
        std::shared_ptr<core::web::LocalServer> httpServer, core::MyUserInfo* myUserInfo);
    ~UrlProcessorController() override;

private:
    std::unique_ptr<UrlProcessorControllerPrivate> d;
};

} // namespace brevont::data
