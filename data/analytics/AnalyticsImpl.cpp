#include "data/analytics/AnalyticsImpl.h"
#include "data/analytics/AnalyticsImpl_p.h"

namespace brevont::data::analytics {

using domain::RoomId;
using domain::RoomInfoModel;
using domain::analytics::Analytics;

AnalyticsImpl::AnalyticsImpl()
    : d(std::make_unique<AnalyticsImplPrivate>())
{
}

AnalyticsImpl::~AnalyticsImpl() = default;

void AnalyticsImpl::addBackEnd(std::shared_ptr<Analytics> backEnd)
{
    if (backEnd)
        d->backEnds.push_back(std::move(backEnd));
}

void AnalyticsImpl::roomEntered(const RoomInfoModel& room)
{
    d->forEach([&](Analytics& a) { a.roomEntered(room); });
}

void AnalyticsImpl::roomLeft(const RoomInfoModel& room)
{
    d->forEach([&](Analytics& a) { a.roomLeft(room); });
}

void AnalyticsImpl::bouncedFromRoom(const RoomInfoModel& room, int adminUserId)
{
    d->forEach([&](Analytics& a) { a.bouncedFromRoom(room, adminUserId); });
}

void AnalyticsImpl::bannedFromRoom(const RoomInfoModel& room, int adminUserId)
{
    d->forEach([&](Analytics& a) { a.bannedFromRoom(room, adminUserId); });
}

void AnalyticsImpl::publicRoomVisitStarted()
{
    d->forEach([](Analytics& a) { a.publicRoomVisitStarted(); });
}

void AnalyticsImpl::publicRoomVisitEnded()
{
    d->forEach([](Analytics& a) { a.publicRoomVisitEnded(); });
}

void AnalyticsImpl::privateRoomVisitStarted()
{
    d->forEach([](Analytics& a) { a.privateRoomVisitStarted(); });
}

void AnalyticsImpl::privateRoomVisitEnded()
{
    d->forEach([](Analytics& a) { a.privateRoomVisitEnded(); });
}

void AnalyticsImpl::microphoneTakenInRoom(const RoomId& roomId)
{
    d->forEach([&](Analytics& a) { a.microphoneTakenInRoom(roomId); });
}

void AnalyticsImpl::microphoneReleasedInRoom(const RoomId& roomId)
{
    d->forEach([&](Analytics& a) { a.microphoneReleasedInRoom(roomId); });
}

void AnalyticsImpl::roomVideoViewed(const RoomInfoModel& room, int source, const QVector<QPair<int, QString>>& users)
{
    d->forEach([&](Analytics& a) { a.roomVideoViewed(room, source, users); });
}

void AnalyticsImpl::roomMessageSent()
{
    d->forEach([](Analytics& a) { a.roomMessageSent(); });
}

void AnalyticsImpl::privateMessageSent()
{
    d->forEach([](Analytics& a) { a.privateMessageSent(); });
}

void AnalyticsImpl::homeOpened(int source)
{
    d->forEach([source](Analytics& a) { a.homeOpened(source); });
}

void AnalyticsImpl::rewardsOpened(int source)
{
    d->forEach([source](Analytics& a) { a.rewardsOpened(source); });
}

void AnalyticsImpl::upgradePageOpened(int source)
{
    d->forEach([source](Analytics& a) { a.upgradePageOpened(source); });
}

void AnalyticsImpl::buyCreditsClicked(int source)
{
    d->forEach([source](Analytics& a) { a.buyCreditsClicked(source); });
}

void AnalyticsImpl::signUpMethodsPageOpened()
{
    d->forEach([](Analytics& a) { a.signUpMethodsPageOpened(); });
}

void AnalyticsImpl::emailSignUpPageOpened()
{
    d->forEach([](Analytics& a) { a.emailSignUpPageOpened(); });
}

void AnalyticsImpl::emailLoginPageOpened()
{
    d->forEach([](Analytics& a) { a.emailLoginPageOpened(); });
}

void AnalyticsImpl::phoneLoginPageOpened()
{
    d->forEach([](Analytics& a) { a.phoneLoginPageOpened(); });
}

void AnalyticsImpl::logInMethodsPageOpened()
{
    d->forEach([](Analytics& a) { a.logInMethodsPageOpened(); });
}

void AnalyticsImpl::createNickPageOpened()
{
    d->forEach([](Analytics& a) { a.createNickPageOpened(); });
}

void AnalyticsImpl::nickPassLoginPageOpened()
{
    d->forEach([](Analytics& a) { a.nickPassLoginPageOpened(); });
}

void AnalyticsImpl::enter2faCodePageOpened()
{
    d->forEach([](Analytics& a) { a.enter2faCodePageOpened(); });
}

void AnalyticsImpl::enterEmailCodePageOpened()
{
    d->forEach([](Analytics& a) { a.enterEmailCodePageOpened(); });
}

void AnalyticsImpl::enterPhoneCodePageOpened()
{
    d->forEach([](Analytics& a) { a.enterPhoneCodePageOpened(); });
}

void AnalyticsImpl::selectNickPageOpened()
{
    d->forEach([](Analytics& a) { a.selectNickPageOpened(); });
}

void AnalyticsImpl::acceptPolicyPageOpened()
{
    d->forEach([](Analytics& a) { a.acceptPolicyPageOpened(); });
}

void AnalyticsImpl::nicknameButtonClicked()
{
    d->forEach([](Analytics& a) { a.nicknameButtonClicked(); });
}

void AnalyticsImpl::logInEmailOrPhoneClicked()
{
    d->forEach([](Analytics& a) { a.logInEmailOrPhoneClicked(); });
}

void AnalyticsImpl::logInFacebookClicked()
{
    d->forEach([](Analytics& a) { a.logInFacebookClicked(); });
}

void AnalyticsImpl::logInGoogleClicked()
{
    d->forEach([](Analytics& a) { a.logInGoogleClicked(); });
}

void AnalyticsImpl::logInAppleClicked()
{
    d->forEach([](Analytics& a) { a.logInAppleClicked(); });
}

void AnalyticsImpl::signUpEmailOrPhoneClicked()
{
    d->forEach([](Analytics& a) { a.signUpEmailOrPhoneClicked(); });
}

void AnalyticsImpl::signUpFacebookClicked()
{
    d->forEach([](Analytics& a) { a.signUpFacebookClicked(); });
}

void AnalyticsImpl::signUpGoogleClicked()
{
    d->forEach([](Analytics& a) { a.signUpGoogleClicked(); });
}

void AnalyticsImpl::signUpAppleClicked()
{
    d->forEach([](Analytics& a) { a.signUpAppleClicked(); });
}

} // namespace brevont::data::analytics
