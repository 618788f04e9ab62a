#pragma once

#include "data/config/UrlProcessorController.h"

namespace brevont::utils {
class EventSpy;
} // namespace brevont::utils

namespace brevont::data {

class UrlProcessorControllerPrivate : public QObject
{
    Q_OBJECT

public:
    UrlProcessorControllerPrivate();
    ~UrlProcessorControllerPrivate() override;

    void setOwnUser();
    void setLanguage();

    std::shared_ptr<UrlProcessorImpl> processor;
    std::shared_ptr<brevont::domain::SettingsRepository> settings;
    std::shared_ptr<brevont::domain::ServerGateway> gateway;
    std::shared_ptr<core::web::LocalServer> httpServer;
    core::MyUserInfo* myUserInfo = nullptr;
    std::unique_ptr<brevont::utils::EventSpy> languageSpy;
};

} // namespace brevont::data
