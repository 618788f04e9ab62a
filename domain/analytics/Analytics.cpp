#include "domain/analytics/Analytics.h"

namespace brevont::domain::analytics {

Analytics::Analytics() = default;
Analytics::~Analytics() = default;

void Analytics::roomEntered(const RoomInfoModel&) { }
void Analytics::roomLeft(const RoomInfoModel&) { }
void Analytics::bouncedFromRoom(const RoomInfoModel&, int) { }
void Analytics::bannedFromRoom(const RoomInfoModel&, int) { }
void Analytics::publicRoomVisitStarted() { }
void Analytics::publicRoomVisitEnded() { }
void Analytics::privateRoomVisitStarted() { }
void Analytics::privateRoomVisitEnded() { }
void Analytics::microphoneTakenInRoom(const RoomId&) { }
void Analytics::microphoneReleasedInRoom(const RoomId&) { }
void Analytics::roomMessageSent() { }
void Analytics::privateMessageSent() { }
void Analytics::roomSearchCompleted(int, const QString&, int) { }
void Analytics::roomVideoViewed(const RoomInfoModel&, int, const QVector<QPair<int, QString>>&) { }
void Analytics::homeOpened(int) { }
void Analytics::rewardsOpened(int) { }
void Analytics::upgradePageOpened(int) { }
void Analytics::signUpMethodsPageOpened() { }
void Analytics::emailSignUpPageOpened() { }
void Analytics::emailLoginPageOpened() { }
void Analytics::phoneLoginPageOpened() { }
void Analytics::logInMethodsPageOpened() { }
void Analytics::createNickPageOpened() { }
void Analytics::nickPassLoginPageOpened() { }
void Analytics::enter2faCodePageOpened() { }
void Analytics::enterEmailCodePageOpened() { }
void Analytics::enterPhoneCodePageOpened() { }
void Analytics::selectNickPageOpened() { }
void Analytics::acceptPolicyPageOpened() { }
void Analytics::nicknameButtonClicked() { }
void Analytics::logInEmailOrPhoneClicked() { }
void Analytics::logInFacebookClicked() { }
void Analytics::logInGoogleClicked() { }
void Analytics::logInAppleClicked() { }
void Analytics::signUpEmailOrPhoneClicked() { }
void Analytics::signUpFacebookClicked() { }
void Analytics::signUpGoogleClicked() { }
void Analytics::signUpAppleClicked() { }

void Analytics::buyCreditsClicked(int) { }

} // namespace brevont::domain::analytics
