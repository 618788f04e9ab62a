/*
 * Declares an analytics back end that can be added to AnalyticsImpl and is then called through the
 * Analytics interface. It has no fields, so no event depends on an earlier one and instances do
 * not differ. Each event has its own override, and what its parameters carry limits what can be
 * logged.
 */
#pragma once

#include "domain/analytics/Analytics.h"

namespace brevont::data::analytics {

// A back end that only writes the room events to the program's log: nothing leaves the machine.
// Room records are logged by Id and join source alone (never a join token).
class AnalyticsLog : public domain::analytics::Analytics
{
    Q_OBJECT

public:
    AnalyticsLog();
    // Runs also when the last shared_ptr to Analytics lets go of the object, as with the list
    // AnalyticsImpl keeps.
    ~AnalyticsLog() override;

    // The override keyword makes a signature that drifts from the interface a compile error
    // instead of a separate method that is never called through it.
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
    void privateMessageSent() override;
    // The source is logged as the number given, with no range check, here and in the other methods
    // that take one.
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
};

} // namespace brevont::data::analytics
