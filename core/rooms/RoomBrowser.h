#pragma once

#include "domain/RoomId.h"
#include "domain/UserId.h"
#include "domain/gateway/MessageIds.h"
#include "domain/rooms/RoomCategoryTree.h"
#include "duzi/base/Reply.h"

#include <QObject>
#include <QSharedPointer>
#include <QVector>

#include <memory>
#include <optional>
#include <vector>

namespace core {
class MyUserInfo;
class Router;
class SessionState;
} // namespace core

namespace brevont::domain {
class RoomDirectoryGateway;
class RoomJoinTokenRepository;
class ServerGateway;
struct RoomInfoModel;
} // namespace brevont::domain

namespace core::rooms {

class IFilter;
class IInfo;
class Info;
class Manager;
class RoomBrowserPrivate;

namespace unlisted {
class PrivateRoomsApi;
}

// The room directory's knowledge of rooms: the rooms it was told about, and those the directory
// service described when asked.
class RoomBrowser : public QObject
{
    Q_OBJECT

public:
    using InfosReply = duzi::base::Reply<QVector<QSharedPointer<IInfo>>>;

    using RoomIdsReply = duzi::base::Reply<std::vector<brevont::domain::RoomId>>;

    // Every service may be missing: without a gateway nothing is sent, without the session services
    // the filters keep their defaults and nothing is dropped at sign-out, without the room manager
    // or the private-rooms service the locator's are asked when one is needed.
    RoomBrowser(SessionState* sessionState, MyUserInfo* myUserInfo, Manager* roomManager, Router* router,
        unlisted::PrivateRoomsApi* privateRoomsApi,
        std::shared_ptr<brevont::domain::RoomJoinTokenRepository> joinTokenRepository,
        std::shared_ptr<brevont::domain::ServerGateway> serverGateway,
        std::shared_ptr<brevont::domain::RoomDirectoryGateway> roomDirectoryGateway);
    explicit RoomBrowser(std::shared_ptr<brevont::domain::ServerGateway> gateway = nullptr,
        SessionState* sessionState = nullptr, MyUserInfo* myUserInfo = nullptr, Router* router = nullptr);
    ~RoomBrowser() override;

    // The room's one information object, never null: a new room gets an empty one at once, which
    // the directory (or the private-rooms service, by the stored join token) fills later.
    virtual QSharedPointer<IInfo> roomInfo(const brevont::domain::RoomId& roomId);
    // The same object as roomInfo, writable.
    QSharedPointer<Info> sharedRoomInfo(const brevont::domain::RoomId& roomId);
    // The rooms of the list in its order, every one asked again: public rooms of the directory in
    // chunks of the configured size, private rooms by their stored join tokens in one request.
    // Completes on a later turn of the event loop; without a value when nothing could be asked.
    virtual InfosReply* roomInfos(const QVector<brevont::domain::RoomId>& roomIds);
    // Without one, public rooms are not asked.
    void setDirectoryGateway(std::shared_ptr<brevont::domain::RoomDirectoryGateway> directory);
    // For a composition that makes these after the browser; each is connected once.
    void setRoomManager(Manager* roomManager);
    void setPrivateRoomsApi(unlisted::PrivateRoomsApi* privateRoomsApi);

    void addRoomInfo(const QSharedPointer<IInfo>& info);

    // The private room a join token names, asked of the private-rooms service; fails when the
    // token names no room.
    virtual duzi::base::Reply<brevont::domain::RoomId>* resolveJoinToken(const QString& token);

    // Sends a followed room's notification level (0 none, 1 mentions only, 2 all); a private room
    // goes by its join token. False when nothing could be sent: no gateway, a level out of range,
    // a private room without a known token, or a public room without a table id.
    bool updateNotificationLevel(const brevont::domain::RoomId& roomId, int level);
    // The followed room's notification level as the service last confirmed it; 0 for a room the
    // browser does not know.
    int notificationLevel(const brevont::domain::RoomId& roomId) const;
    // Asks the service for a new level; the level is stored once the service confirms it, a refusal
    // comes as roomUpdateNotificationLevelError. Nothing is sent for a room the browser does not know.
    void setNotificationLevel(const brevont::domain::RoomId& roomId, int level);
    // Follows the room: a private room by its join token, another by its Id. False when nothing
    // could be sent (no gateway, or a private room without a known token).
    bool addFavorite(const brevont::domain::RoomId& roomId);
    // Unfollows the room, the same way; the room leaves the favourites at once, also when no
    // request could be sent (the result is then false).
    bool removeFavorite(const brevont::domain::RoomId& roomId);
    // Whether the room's information says it is followed (as isFollowedFavorite).
    bool isFavorite(const brevont::domain::RoomId& roomId) const;
    // Whether the room's information says it is followed; false for a room never met.
    bool isFollowedFavorite(const brevont::domain::RoomId& roomId);
    // The followed rooms, in the order the browser first met them.
    QVector<QSharedPointer<IInfo>> favoriteRooms() const;
    int favoriteCount() const;
    // The rooms the user administers, in the order the browser first met them.
    QVector<QSharedPointer<IInfo>> administeredRooms() const;
    bool isAdministered(const brevont::domain::RoomId& roomId) const;
    // The join token of a private room, as the directory learnt it; empty when unknown.
    QString joinToken(int privateId) const;
    void setJoinToken(int privateId, const QString& token);
    // Where the join tokens live once start-up hands the repository in; until then, here.
    void setJoinTokenRepository(std::shared_ptr<brevont::domain::RoomJoinTokenRepository> tokens);
    std::shared_ptr<brevont::domain::RoomJoinTokenRepository> joinTokenRepository() const;

    // The directory's category tree, fetched once and then answered from the cache; an empty tree
    // when the directory failed (asked again next time).
    duzi::base::Reply<brevont::domain::RoomCategoryTree>* categories();
    // A copy of one top-level category, or a default one (id 0) when the tree has none of that id.
    duzi::base::Reply<brevont::domain::RoomCategoryTree::Category>* category(int categoryId);
    // A copy of one subcategory of a category, or a default one.
    duzi::base::Reply<brevont::domain::RoomCategoryTree::Category>* subcategory(int categoryId, int subcategoryId);
    // Asks the directory for the category's current room counts; changes come as roomCountChanged.
    void refreshRoomCounts(int categoryId);

    // The directory's active rooms matching the term, or of one subcategory, in its order; the rating
    // exclusion follows the two filters at the time of the call. `sortOrder` is a RoomDirectorySort.
    RoomIdsReply* searchRooms(const QString& term, int sortOrder, bool hideEmptyRooms);
    RoomIdsReply* subcategoryRooms(int categoryId, int subcategoryId, int sortOrder, bool hideEmptyRooms);

    // Rooms with a valid last-visit time, the latest first (equal times in the order met).
    QVector<QSharedPointer<IInfo>> recentlyVisitedRooms() const;
    // Asks the service to forget the visits and forgets them here.
    void clearRecentlyVisited();

    IFilter* adultFilter() const;
    IFilter* restrictedFilter() const;

signals:
    // The administered rooms may have changed.
    void administeredChanged();
    // The followed rooms may have changed.
    void favoritesChanged();
    // The recently visited rooms may have changed.
    void recentlyVisitedChanged();
    // A followed room went online.
    void favoriteRoomOpened(const QSharedPointer<core::rooms::IInfo>& roomInfo);
    // A mention of the user in a room, its text with the mention tags read.
    void roomMentionRecieved(const QSharedPointer<core::rooms::IInfo>& roomInfo,
        brevont::domain::UserId senderId, const QString& senderNickName, const QString& text,
        brevont::domain::ServerMessageId messageId);
    // The cached room count of a subcategory changed.
    void roomCountChanged(int categoryId, int subcategoryId, int count);
    // The service refused a change of a followed room's notification level.
    void roomUpdateNotificationLevelError(const std::optional<QString>& errorMessage);
    // A room's picture name changed.
    void roomProfilePictureNameChanged(const brevont::domain::RoomId& roomId, const QString& profilePictureName);

private:
    friend class RoomBrowserPrivate;

    std::unique_ptr<RoomBrowserPrivate> d;
};

} // namespace core::rooms
