#pragma once

#include "domain/analytics/Analytics.h"

#include <memory>

namespace brevont::data::analytics {

class AnalyticsImplPrivate;

// What the services call: hands every event to each back end, in the order they were added.
class AnalyticsImpl : public domain::analytics::Analytics
{
    Q_OBJECT

public:
    AnalyticsImpl();
    ~AnalyticsImpl() override;

    void addBackEnd(std::shared_ptr<domain::analytics::Analytics> backEnd);

    void roomEntered(const domain::RoomInfoModel& room) override;
    void roomLeft(const domain::RoomInfoModel& room) override;
    void bouncedFromRoom(const domain::RoomInfoModel& room, int adminUserId) override;
    void bannedFromRoom(const domain::RoomInfoModel& room, int adminUserId) override;
    void publicRoomVisitStarted() override;
    void publicRoomVisitEnded() override;
    void privateRoomVisitStarted() override;
    void privateRoomVisitEnded() override;
    void microphoneTakenInRoom(const domain::RoomId& roomId) override;
    void microphoneReleasedInRoom(const domain::RoomId& roomId) override;
    void roomVideoViewed(
        const domain::RoomInfoModel& room, int source, const QVector<QPair<int, QString>>& users) override;
    void roomMessageSent() override;
    void privateMessageSent() override;
    void homeOpened(int source) override;
    void rewardsOpened(int source) override;
    void upgradePageOpened(int source) override;
    void signUpMethodsPageOpened() override;
    void emailSignUpPageOpened() override;
    void emailLoginPageOpened() override;
    void phoneLoginPageOpened() override;
    void logInMethodsPageOpened() override;
    void createNickPageOpened() override;
    void nickPassLoginPageOpened() override;
    void enter2faCodePageOpened() override;
    void enterEmailCodePageOpened() override;
    void enterPhoneCodePageOpened() override;
    void selectNickPageOpened() override;
    void acceptPolicyPageOpened() override;
    void nicknameButtonClicked() override;
    void logInEmailOrPhoneClicked() override;
    void logInFacebookClicked() override;
    void logInGoogleClicked() override;
    void logInAppleClicked() override;
    void signUpEmailOrPhoneClicked() override;
    void signUpFacebookClicked() override;
    void signUpGoogleClicked() override;
    void signUpAppleClicked() override;
    void buyCreditsClicked(int source) override;

private:
    std::unique_ptr<AnalyticsImplPrivate> d;
};

} // namespace brevont::data::analytics
