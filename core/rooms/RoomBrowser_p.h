#pragma once

#include "core/rooms/RoomBrowser.h"
#include "core/rooms/RoomListFilters.h"
#include "domain/gateway/RoomJoinRecords.h"
#include "domain/gateway/RoomListRecords.h"
#include "duzi/base/Reply.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QVector>

#include <memory>
#include <vector>

namespace core::rooms {

class Session;

// After a leave: how often, and how far apart, the directory is asked while it still counts the
// user who left.
constexpr int kRecountsAfterLeaving = 4;
constexpr int kRecountAfterLeavingMs = 750;

class RoomBrowserPrivate : public QObject
{
public:
    using Infos = QVector<QSharedPointer<IInfo>>;

    ~RoomBrowserPrivate() override;

    // An answer that waits here until it completes; one still waiting when the browser goes fails.
    template <typename T> duzi::base::Reply<T>* newResult()
    {
        auto* result = new duzi::base::Reply<T>();
        result->setParent(this);
        return result;
    }

    RoomBrowser* q = nullptr;
    SessionState* sessionState = nullptr;
    MyUserInfo* myUserInfo = nullptr;
    QPointer<Manager> roomManager;
    Router* router = nullptr;
    QPointer<unlisted::PrivateRoomsApi> privateRoomsApi;
    bool chunkSizeWarned = false;
    std::unique_ptr<AdultFilter> adultFilter;
    std::unique_ptr<RestrictedFilter> restrictedFilter;
    // Top-level categories of the last tree received; empty means not loaded.
    std::vector<QSharedPointer<brevont::domain::RoomCategoryTree::Category>> categoryCache;
    // Bumped at sign-out and connection loss: answers asked for before are not kept.
    quint64 generation = 0;
    // Rooms the user followed or unfollowed whose follower count the service's next list answers.
    QVector<brevont::domain::RoomId> recounts;
    // Tree requests in the order sent; an answer older than the one in the cache does not replace it.
    quint64 treeRequestsSent = 0;
    quint64 treeInCache = 0;

    // Every room met since sign-in, in the order met, one per Id.
    Infos infos;
    // Where each info stands in `infos`, and the first info of each table and private id: a room
    // list of thousands is looked up without walking them all. Group ids are learnt after the info
    // is made (at a join), so an Id with a group id is looked up the slow way.
    QHash<const IInfo*, int> position;
    QHash<int, IInfo*> byTableId;
    QHash<int, IInfo*> byPrivateId;

    QHash<int, QString> joinTokens;
    std::shared_ptr<brevont::domain::RoomJoinTokenRepository> joinTokenRepository;
    std::shared_ptr<brevont::domain::ServerGateway> gateway;
    std::shared_ptr<brevont::domain::RoomDirectoryGateway> directory;

    // Rating exclusion of the room lists: "NR", "N" or none.
    QString excludeRating() const;
    void updateRoomCount(int categoryId, int subcategoryId, int count);
    void dropCategoryCache();

    // Lookups.
    QSharedPointer<IInfo> find(const brevont::domain::RoomId& id) const;
    QSharedPointer<Info> findOrCreateInfo(const brevont::domain::RoomId& id, bool* created = nullptr);
    void appendInfo(const QSharedPointer<IInfo>& info);
    void reindex();
    duzi::base::Reply<bool>* requestInfo(const brevont::domain::RoomId& id);
    RoomBrowser::InfosReply* queryInfos(const QVector<brevont::domain::RoomId>& ids);
    // `heard` becomes true when the service answered (a failed request leaves it as it was).
    RoomBrowser::InfosReply* queryRoomsByIds(
        const std::vector<brevont::domain::RoomId>& ids, const std::shared_ptr<bool>& heard);
    RoomBrowser::InfosReply* queryRoomsByTokens(
        const std::vector<QString>& tokens, const std::shared_ptr<bool>& heard);
    duzi::base::Reply<QVector<QSharedPointer<Info>>>* requestPrivateRoomInfos(const QStringList& tokens);
    Infos updateInfosFromDirectory(const std::vector<brevont::domain::RoomInfoModel>& records);
    void refreshPrivateRoomMemberCount(const brevont::domain::RoomId& id);
    // Asks the directory for a public room's record again, for the counts it keeps.
    void recount(const brevont::domain::RoomId& id);
    // After the user left: the directory may answer before it has heard of the leave, still
    // counting him; while it gives the count the room had with him, it is asked again, a few times.
    void recountAfterLeaving(const brevont::domain::RoomId& id, int countWithUser, int triesLeft);
    int chunkSize();

    // Services that may come from the locator.
    Manager* manager() const;
    unlisted::PrivateRoomsApi* privateRooms() const;
    QSharedPointer<Session> sessionOf(const brevont::domain::RoomId& id) const;

    // Join tokens, in the repository once there is one.
    QString tokenFor(int privateId) const;
    int privateIdFor(const QString& token) const;
    void storeToken(int privateId, const QString& token);

    // Lists and events.
    void removeRoom(const brevont::domain::RoomId& id);
    void markVisited(const brevont::domain::RoomId& id);
    void onMyRoomCreated();
    void onAdministeredRoomsReceived(const QVector<brevont::domain::RoomInfoModel>& records);
    void onPrivateRoomCreated(int privateId, const QString& joinToken);
    void onFollowedRoomsReceived(const QVector<brevont::domain::RoomInfoModel>& records);
    void onRecentlyVisitedRoomsReceived(const QVector<brevont::domain::RoomInfoModel>& records);
    void onFollowedRoomGoesOnline(const brevont::domain::RoomId& id, const QString& name);
    void onRoomJoined(const brevont::domain::RoomId& id);
    void onRoomExited(const brevont::domain::RoomId& id);
    void onRoomInvitationReceived(const brevont::domain::RoomInvitation& invitation);
    void onRoomLastActiveChanged(const brevont::domain::RoomId& id, const QDateTime& time);
    void onRoomUnreadCountChanged(const QVector<brevont::domain::RoomUnreadInfo>& counts);
    void onRoomMentionReceived(const std::optional<brevont::domain::RoomId>& roomId,
        const std::optional<QString>& joinToken, brevont::domain::UserId senderId,
        const QString& senderNickName, const QString& text, brevont::domain::ServerMessageId messageId);
    void emitRoomMention(const brevont::domain::RoomId& id, brevont::domain::UserId senderId,
        const QString& senderNickName, const QString& text, brevont::domain::ServerMessageId messageId);
    void onPrivateRoomDeleted(int privateId);
    void onPrivateRoomRenamed(int privateId, const QString& name);
    void onRoomTokenRegenerated(int privateId, const QString& token);
    void onRoomProfilePictureRemoved(const QString& joinToken);
    void onNotificationLevelUpdated(const brevont::domain::RoomUpdateNotificationLevelData& data);
    void onLoggedIn();
    void onLoggedOut();
    void onConnectionLost();

    void connectSessionState();
    void connectMyUserInfo();
    void connectGateway();
    void connectRoomManager();
    void connectPrivateRoomsApi();
};

} // namespace core::rooms
