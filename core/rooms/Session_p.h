#pragma once

#include "core/rooms/Session.h"

#include "core/chatlog/messages/Message.h"
#include "core/rooms/MemberChanges.h"
#include "duzi/base/Clock.h"

#include <QDateTime>
#include <QHash>
#include <QTimer>

#include <QMap>

#include <optional>
#include <set>

namespace brevont::domain {
class ChatHistoryGateway;
} // namespace brevont::domain
namespace core::gifts {
struct UserToUserGift;
} // namespace core::gifts
namespace core::chatlog {
class AutoTriggeredLastReadMessageSender;
struct ChatlogUserInfo;
class MessageActionStorage;
} // namespace core::chatlog

namespace core::rooms {

class ChatlogUserInfoRepository;
class CurrentTalkers;
class MentionCandidatesGateway;
class SystemMessagesManager;
class Member;
class WaitingListImpl;

class SessionPrivate : public QObject
{
public:
    SessionPrivate(Session* q, QSharedPointer<Info> info,
        std::shared_ptr<brevont::domain::ServerGateway> gateway, QSharedPointer<IgnoreList> ignoreList,
        bool joinAsInvisible, int joinSource, SessionServices services);
    ~SessionPrivate() override;

    void resetJoin();
    void reconnectAudioGroup();
    void addMembers(const QVector<brevont::domain::MemberData>& records);
    void evaluateAudioChannels();
    void onTalkerAdded(int userId);
    void onAudioConnectionStateChanged();
    void onVoiceActivationModeChanged();
    void sendMuteState();
    bool ownMemberMayTalk() const;
    void restrictMember(const QSharedPointer<Member>& m);
    void unrestrictMember(const QSharedPointer<Member>& m);
    void updateAudioIgnore(int userId);
    bool hasViewer(int userId) const;
    void compactMembers();
    void clearMembers();
    // The shared video's part of the join answer.
    void applyJoinYouTubeState(const brevont::domain::RoomJoinData& data);
    int ownUserId() const { return services.ownUserId ? services.ownUserId() : 0; }
    bool isIgnoredOrBlocked(int userId) const;
    // Own messages (SessionMessages.cpp).
    std::shared_ptr<chatlog::ChatlogUserInfo> ownSenderRecord(const QSharedPointer<IMember>& own);
    void createAdminConsole();
    // The join answer's room state, before and after the room counts as joined.
    void applyJoinRoomState(const brevont::domain::RoomJoinData& data);
    void addViewerNotice(int kind, const QString& name);
    void addServerWarning(const QString& text);

    // Chat log (SessionChatlog.cpp).
    void createChatlog();
    void applyJoinToChatlog();
    void addToChatlog(const QSharedPointer<core::chatlog::messages::Message>& entry);

    // Incoming messages, notices, gifts and mentions (SessionIncoming.cpp).
    void connectIncoming();
    bool isNoticeShown(int noticeType) const;
    bool dropsSender(int senderId) const;
    void dropExpiredHighlightGifts();
    bool isSenderHighlighted(int senderId) const;
    // Own texts and stickers carry the highlight while a gift of the user still highlights them.
    bool ownMessagesHighlighted();
    void onRoomMention(const std::optional<brevont::domain::RoomId>& roomId,
        const std::optional<QString>& joinToken, brevont::domain::ServerMessageId messageId);
    void postJoinedNotice(const QVector<qint32>& added);
    void postLeftNotice(const QSharedPointer<IMember>& member);
    void postLiveNotice(int userId, const QString& nickname, bool publishing);
    void onUserIgnoredOrBlocked(int userId);
    void postYouTubeNotice(int userId, const QString& title, bool started);

    Session* q;
    std::shared_ptr<brevont::domain::ServerGateway> gateway;
    QSharedPointer<Info> info;
    SessionServices services;
    std::unique_ptr<audio::Session> audioSession;
    std::shared_ptr<ChatlogUserInfoRepository> chatlogUserInfoRepository;
    bool memberListCompleted = false;
    // Members in arrival order. A leaving member leaves a hole that compaction removes later, so
    // leaves in a room of thousands do not shift the whole list each time.
    QVector<QSharedPointer<IMember>> members;
    QHash<int, int> memberSlot;
    int memberHoles = 0;
    // Members by user id: big rooms get thousands of member events.
    QHash<int, QSharedPointer<Member>> memberById;
    // Shared with the members, so that one outliving the session still has somewhere to report.
    QSharedPointer<MemberChanges> memberChanges = QSharedPointer<MemberChanges>::create();
    // Camera starts of users not yet members, each with the number of its latest event: only the
    // latest event's timer may drop the id.
    QHash<int, int> pendingPublishers;
    int publisherEvents = 0;
    QSharedPointer<WaitingListImpl> waitingList;
    CurrentTalkers* currentTalkers = nullptr;
    QSharedPointer<IgnoreList> ignoreList;
    bool joinAsInvisible = false;
    int joinSource = 0;
    QString password;
    bool suspended = false;
    bool joinQueued = false;
    bool speakerPresetDone = false;
    QString audioHost;
    int audioPort = 0;
    QTimer joinSettleTimer;
    int joinState = Session::NotJoined;
    bool selected = false;
    bool isAdmin = false;
    bool historyEnabled = false;
    QString chatHistoryToken;
    QDateTime created = duzi::base::currentDateTime();
    bool invisible = false;
    int videoLevel = 0;
    int audioParameterA = 0;
    int audioChannelCount = 1;
    int audioParameterC = 0;
    bool lastChannelAvailability = false;
    bool voiceActivationOverridden = false;
    bool presentationMode = false;
    bool youTubeMode = false;
    bool lastSentMuteState = false;
    std::shared_ptr<brevont::domain::RoomAdminConsole> adminConsole;

    std::shared_ptr<brevont::domain::ChatHistoryGateway> chatHistoryGateway;
    std::unique_ptr<core::chatlog::MessageActionStorage> messageActionStorage;
    std::shared_ptr<core::chatlog::CommonChatlogImpl> chatlog;
    std::unique_ptr<core::chatlog::AutoTriggeredLastReadMessageSender> lastReadMessageSender;
    std::shared_ptr<RoomMessageMentionParser> mentionParser;
    std::unique_ptr<MentionCandidatesGateway> mentionCandidatesGateway;
    bool historyWarningDone = false;
    std::optional<qint64> historyAnchor;
    bool unread = false;
    bool chatVisible = false;
    SystemMessagesManager* systemMessagesManager = nullptr;
    QMap<int, QSharedPointer<gifts::UserToUserGift>> highlightGifts;
    std::set<int> highlightedReceivers;
    std::optional<int> presenterId;
    std::optional<QString> presenterName;
    int restrictionType = Session::RestrictionBase;
    QString statusMessage;
    int micTimerDuration = 0;
    bool wasBanned = false;
    bool wasBounced = false;
    // Declared last so it goes first: it still reads the session while it stops.
    std::unique_ptr<youtube::YouTubeManager> youTubeManager;
};

} // namespace core::rooms
