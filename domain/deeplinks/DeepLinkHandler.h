#pragma once

#include "domain/RoomId.h"
#include "domain/deeplinks/DeepLinkUtils.h"
#include "domain/deeplinks/LinkOrigin.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace brevont::domain {

// Carries out what a deep link asks for and decides when it takes effect.
class DeepLinkHandler
{
public:
    virtual ~DeepLinkHandler() = default;

    virtual void openInvitation(const QString& inviteCode) = 0;
    virtual void joinPrivateRoom(const QString& joinToken) = 0;
    virtual void openGroup(RoomId room) = 0;
    virtual void goToMessage(const QString& joinToken, qint64 messageId) = 0;
    virtual void goToRoomMessage(RoomId room, qint64 messageId) = 0;
    virtual void loginWithToken(const QString& token) = 0;
    virtual void openUser(int uid) = 0;
    virtual void openMyRoom() = 0;
    virtual void appleRedirect(const QUrl& url) = 0;
    virtual void facebookRedirect(const QUrl& url) = 0;
    virtual void showAllRooms() = 0;
    virtual void createPrivateRoom() = 0;
    virtual void showDiscover() = 0;
    virtual void openUserMiniProfile(quint32 uid) = 0;
    virtual void openProfile(std::optional<quint32> uid) = 0;
    virtual void editProfile() = 0;
    virtual void showHome() = 0;
    virtual void showLeaderboard() = 0;
    virtual void showZulList() = 0;
    virtual void showMyRooms() = 0;
    virtual void showPrivacySettings() = 0;
    virtual void showPropsDashboard() = 0;
    virtual void showRegistration(const RegistrationBrowserType& browserType, const QString& actionSource) = 0;
    virtual void showCategory(int category, int subcategory) = 0;
    virtual void showSettings() = 0;
    virtual void showStickers() = 0;
    virtual void openGiftStoreForSelfWithGift(int giftId) = 0;
    virtual void openGiftStoreForSelf() = 0;
    virtual void openGiftStoreForUserWithGift(int uid, int giftId) = 0;
    virtual void openGiftStoreForUser(int uid) = 0;
    virtual void openGiftStoreForRoom(RoomId room) = 0;
    virtual void openSubscription() = 0;
    virtual void exitApplication() = 0;
    virtual void customTokenLogin(const QUrl& url) = 0;
};

// What becomes of a link that cannot be run.
class DeepLinkErrorHandler
{
public:
    virtual ~DeepLinkErrorHandler() = default;
    virtual void handleUnknown(const QUrl& link) = 0;
};

// Runs one deep link: picks the command word, reads its arguments and calls the handler, when the
// word may be run from where the link comes from.
class DeepLinkExecutor
{
public:
    virtual ~DeepLinkExecutor() = default;
    virtual void execute(const QUrl& link, LinkOrigin origin) = 0;
};

} // namespace brevont::domain
