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
class RoomBrowserPrivate;

// The room directory's knowledge of rooms: the rooms it was told about, and those the directory
// service described when asked.
class RoomBrowser : public QObject
{
    Q_OBJECT

public:
    using InfosReply = duzi::base::Reply<QVector<QSharedPointer<IInfo>>>;

    using RoomIdsReply = duzi::base::Reply<std::vector<brevont::domain::RoomId>>;

    // Without a gateway nothing is sent to the service. Without the session services the filters keep
    // their defaults and nothing is dropped at sign-out.
    explicit RoomBrowser(std::shared_ptr<brevont::domain::ServerGateway> gateway = nullptr,
        SessionState* sessionState = nullptr, MyUserInfo* myUserInfo = nullptr, Router* router = nullptr);
    ~RoomBrowser() override;

    // The room's information; null while the directory does not know the room.
    virtual QSharedPointer<IInfo> roomInfo(const brevont::domain::RoomId& roomId);
    // The room's one information object, shared with whoever asks: the known one, or else a new
    // empty one that is kept and that the directory service fills when it can describe the room.
    QSharedPointer<Info> sharedRoomInfo(const brevont::domain::RoomId& roomId);
    // The rooms of the list in its order: known ones, and public ones the directory service describes
    // when asked (one request for all of them). Completes on a later turn of the event loop; without
    // a value when the service could not describe any unknown room and none was known.
    virtual InfosReply* roomInfos(const QVector<brevont::domain::RoomId>& roomIds);
    // Without one, only known rooms are answered.
    void setDirectoryGateway(std::shared_ptr<brevont::domain::RoomDirectoryGateway> directory);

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
    // Unfollows the room, the same way.
    bool removeFavorite(const brevont::domain::RoomId& roomId);
    // Whether the service's last list of followed rooms holds the room.
    bool isFavorite(const brevont::domain::RoomId& roomId) const;
    // Whether the room is followed: in the service's list, and its information says so.
    bool isFollowedFavorite(const brevont::domain::RoomId& roomId);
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
    // The followed rooms in the service's order, and the rooms the user owns or administers.
    QVector<QSharedPointer<IInfo>> favoriteRooms();
    QVector<QSharedPointer<IInfo>> administeredRooms() const;

    IFilter* adultFilter() const;
    IFilter* restrictedFilter() const;

signals:
    // The cached room count of a subcategory changed.
    void roomCountChanged(int categoryId, int subcategoryId, int count);
    // A mention of the user in a room; the directory's info of the room, or one holding only its id.
    void roomMentionRecieved(const QSharedPointer<core::rooms::IInfo>& roomInfo,
        brevont::domain::UserId senderId, const QString& senderNickName, const QString& text,
        brevont::domain::ServerMessageId messageId);
    // The service sent its list of followed rooms again.
    void favoritesChanged();
    // The recently visited rooms may have changed.
    void recentlyVisitedChanged();
    // The administered rooms may have changed.
    void administeredChanged();
    // The service refused a change of a followed room's notification level.
    void roomUpdateNotificationLevelError(const std::optional<QString>& errorMessage);

private:
    friend class RoomBrowserPrivate;

    // The room's one information object, made empty (and not asked of the directory) when unknown.
    QSharedPointer<Info> sharedRoomInfoWithoutRequest(const brevont::domain::RoomId& roomId);
    void onRecentlyVisitedRoomsReceived(const QVector<brevont::domain::RoomInfoModel>& rooms);
    void connectOwnRoomLists();
    // The room's info from a list of the chat service, which names private rooms by token too.
    QSharedPointer<Info> applyListedRoom(const brevont::domain::RoomInfoModel& room);

    // Stores what the directory service said of a public room in the room's one information object.
    void applyDirectoryRecord(const brevont::domain::RoomInfoModel& record);

    std::unique_ptr<RoomBrowserPrivate> d;
};

} // namespace core::rooms
