/*
 * Declares the adapters through which picture providers see login state, the own user, room
 * pictures, joined rooms' members and other users' details. Each implements one domain interface
 * over one core service, so the providers depend on the domain layer alone. Changes travel up as
 * the interfaces' signals, and questions travel down as plain calls.
 */
#pragma once

#include "domain/pictureinfo/JoinedRoomSource.h"
#include "domain/pictureinfo/OwnUserInfoSource.h"
#include "domain/pictureinfo/RoomInfoSource.h"
#include "domain/pictureinfo/SessionStateSource.h"
#include "domain/pictureinfo/UserInfoSource.h"

#include <QHash>

#include <memory>

namespace core {
class MyUserInfo;
class SessionState;
namespace helpers {
class UserInfoQuery;
} // namespace helpers
namespace rooms {
class Manager;
class RoomBrowser;
} // namespace rooms
} // namespace core

// What the picture information providers read, over the client's own services. None owns what it wraps.
namespace app::pictures {

class SessionStatePictureSource : public brevont::domain::SessionStateSource
{
public:
    explicit SessionStatePictureSource(core::SessionState* sessionState);
    bool isLoggedIn() const override;

private:
    // Not owned and used without a null check, so it must be set and outlive this object.
    core::SessionState* sessionState_;
};

class OwnUserPictureSource : public brevont::domain::OwnUserInfoSource
{
public:
    explicit OwnUserPictureSource(std::shared_ptr<core::MyUserInfo> myUserInfo);
    bool isLoaded() const override;
    brevont::domain::UserId uid() const override;
    std::optional<QString> profilePictureName() const override;
    QColor nicknameColor() const override;

private:
    std::shared_ptr<core::MyUserInfo> myUserInfo_;
};

// The directory's answers name each room's picture.
class RoomBrowserPictureSource : public brevont::domain::RoomInfoSource
{
public:
    explicit RoomBrowserPictureSource(std::shared_ptr<core::rooms::RoomBrowser> roomBrowser);
    // Returns the room browser's own reply, or null if it gave none; the names themselves arrive
    // through roomProfilePictureNameChanged.
    duzi::base::BaseReply* roomInfos(const QVector<brevont::domain::RoomId>& ids) override;

private:
    std::shared_ptr<core::rooms::RoomBrowser> roomBrowser_;
};

class JoinedRoomPictureSource : public brevont::domain::JoinedRoomSource
{
public:
    explicit JoinedRoomPictureSource(std::shared_ptr<core::rooms::Manager> roomManager);
    // Null while the room manager has no session for the room. Repeated calls for the same session
    // return the same list, so signal connections made on it stay useful.
    std::shared_ptr<brevont::domain::RoomMemberList> findSession(
        const brevont::domain::RoomId& roomId) const override;

private:
    std::shared_ptr<core::rooms::Manager> roomManager_;
    // Keyed by the room id's text. Mutable because the const findSession() fills it on demand; an
    // entry goes when its session is destroyed.
    mutable QHash<QString, std::shared_ptr<brevont::domain::RoomMemberList>> memberLists_;
};

class UserInfoQueryPictureSource : public brevont::domain::UserInfoSource
{
public:
    explicit UserInfoQueryPictureSource(std::shared_ptr<core::helpers::UserInfoQuery> query);
    QVector<duzi::base::Reply<brevont::domain::UserGeneralInfo>*> query(
        const QVector<brevont::domain::UserId>& userIds) override;

private:
    std::shared_ptr<core::helpers::UserInfoQuery> query_;
};

} // namespace app::pictures
