#pragma once

#include "domain/analytics/Analytics.h"

#include <memory>

namespace core {
class MyUserInfo;
} // namespace core

namespace brevont::data {
class AppsFlyerApi;
} // namespace brevont::data

namespace brevont::data::analytics {

// Keeps the attribution service's customer id in step with the signed-in user and reports a
// finished registration to it. Every other operation does nothing.
class AppsFlyer : public domain::analytics::Analytics
{
    Q_OBJECT

public:
    AppsFlyer(std::shared_ptr<AppsFlyerApi> api, std::shared_ptr<core::MyUserInfo> myUserInfo);
    ~AppsFlyer() override;

    void userLoggedIn(UserId userId, const QString& nickname, LoginType method) override;
    void userLoggedOut() override;
    void registrationCompleted(UserId userId, const QString& nickname, LoginType method) override;

private:
    std::shared_ptr<AppsFlyerApi> api_;
    std::shared_ptr<core::MyUserInfo> myUserInfo_;
};

} // namespace brevont::data::analytics
