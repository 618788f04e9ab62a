#pragma once

#include "domain/analytics/Analytics.h"

#include <memory>

namespace core {
class MyUserInfo;
} // namespace core

namespace brevont::big_query_api {
class BigQuerryApi;
} // namespace brevont::big_query_api

namespace brevont::data::analytics {

class BigQuerryPrivate;

// The back end of the product's own analytics collector: keeps the signed-in user's properties
// and turns the sign-in pages, the application's life and the network state into events.
class BigQuerry : public domain::analytics::Analytics
{
    Q_OBJECT

public:
    // The attribution codes are read once, by the caller.
    BigQuerry(std::shared_ptr<big_query_api::BigQuerryApi> api, std::shared_ptr<core::MyUserInfo> myUserInfo,
        const QString& advc, const QString& refc);
    ~BigQuerry() override;

    void appLaunched(AppLaunchSource source) override;
    void userLoggedIn(UserId userId, const QString& nickname, LoginType method) override;
    void userLoggedOut() override;
    void registrationCompleted(UserId userId, const QString& nickname, LoginType method) override;
    void acceptPolicyPageOpened() override;
    void appInstalled() override;
    void appUpgraded() override;
    void networkConnected() override;
    void networkDisconnected() override;
    void connectionStatusChanged(const QString& status, const QString& error, const QString& message) override;
    void signUpMethodsPageOpened() override;
    void resetPasswordPageOpened() override;
    void emailLoginPageOpened() override;
    void phoneLoginPageOpened() override;
    void logInMethodsPageOpened() override;
    void selectNickPageOpened() override;
    void createNickPageOpened() override;
    void nickPassLoginPageOpened() override;
    void enter2faCodePageOpened() override;
    void enterEmailCodePageOpened() override;
    void enterPhoneCodePageOpened() override;
    void emailSignUpPageOpened() override;
    void nicknameButtonClicked() override;
    void logInEmailOrPhoneClicked() override;
    void logInFacebookClicked() override;
    void logInGoogleClicked() override;
    void logInAppleClicked() override;
    void signUpEmailOrPhoneClicked() override;
    void signUpFacebookClicked() override;
    void signUpGoogleClicked() override;
    void signUpAppleClicked() override;

private:
    std::unique_ptr<BigQuerryPrivate> d;
};

} // namespace brevont::data::analytics
