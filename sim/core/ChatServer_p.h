#pragma once

#include "sim/core/ChatServer.h"
#include "sim/core/Recorder.h"
#include "sim/core/World.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QVector>
#include <QtGlobal>

#include <map>
#include <memory>
#include <optional>
#include <string>

class QTimer;

// Generated message classes and enums, only declared here: the generated headers stay in the .cpp.
class CliWebFileTransferV2;
class CliAskToJoinGroupMulti;
class SvrIm;
class CliStartVideoViewing;
class CliStopVideoViewing;
class SvrGroupFavoritesList;
class CliAdminFeaturedContentMode;
class CliDeleteRoomMessage;
class CliEditRoomMessage;
class CliForgetUID;
class CliImDeleteConversation;
class CliUpdateLiveNotification;
class CliPrivacyChange;
class CliUpdateMasterLiveNotificationsSwitch;
class CliSetMentionsGlobalNotificationsMute;
class CliJoinPrivateGroup;
class CliGetMultiUsersGeneralInfo;
class CliGroupUpdateNotificationLevel;
class CliGroupAdminWhisper;
class CliGroupBounceUID;
class CliGroupMessage;
class CliGroupMuteStateChange;
class CliGroupRemove;
class CliGroupStaticMessage;
class CliGroupUserWhisper;
class CliGroupVoiceCancelMikeRequest;
class CliGroupVoiceMikeRequest;
class CliAuthFirebaseRegistration;
class CliSecretAnswer;
class CliAuthFirebaseLogin;
class CliInitiateCustomAuth;
class CliInitOTLSession;
class CliChallenge2FA;
class CliAuth2faInitUpdate;
class CliAuth2faUpdateStatus;
class CliValidateCustomAuth;
class CliAuthFirebaseValidation;
class CliGroupVoiceRemoveMikeOwner;
class CliInitSession;
class CliReportInappropriate;
class CliInstantMessage;
class CliPrivacyCheck;
class CliClientStatCounter;
class CliModeChange;
class CliSearchForUser;
class CliSetShowGroupsImIn;
class CliStartupData;
class CliWatchUID;
class CliAddBuddyByInviteCode;
class CliYouTubeControl;
class CliStartVideoPublishing;
class CliVideoStopPublishToGroup;
class GroupMember;
class SvrUIDStateChange;
class YouTubeVideoDesc;
enum ConnectionStatus : int;
enum Reason : int;
enum SvrMsgType : int;

namespace google::protobuf {
class MessageLite;
} // namespace google::protobuf

namespace sim {

// The room-invitation limits the service advertises: per request, per window, the window.
constexpr int kInviteBatchLimit = 2;
constexpr int kInviteWindowLimit = 3;
constexpr int kInviteWindowSeconds = 60;

class AuthKitService;

class ChatServerPrivate
{
public:
    struct Session
    {
        bool started = false;
        bool signedIn = false;
        bool closed = false;
        int uid = 0;
        QString nickname;
        QSet<int> rooms; // group ids
        // The join being answered asked to be invisible.
        bool joinInvisible = false;
        // When each user this session invited into a room was named (ms since the epoch).
        QVector<qint64> inviteTimes;
        // Rooms the join answer made this session an admin of; rooms it left by its own request.
        QSet<int> adminRooms;
        QSet<int> leftRooms;
        // Per room: members this session bounced whose reason has not come yet.
        QHash<int, QSet<int>> bouncedAwaitingReason;
        // Per (room, member), ms since the epoch: a presenter named whose microphone grant has not
        // come yet; a grant that no naming preceded.
        QHash<QPair<int, int>, qint64> presenterNamedAt;
        QHash<QPair<int, int>, qint64> micGivenAt;
    };

    World& world;
    Recorder& recorder;
    ChatServer::SendFn send;
    QString bootstrapJson = QStringLiteral("{}");
    int delayMs = 0;
    QObject context; // owns the timers, on the server's thread
    std::map<int, Session> sessions;
    // Made-up guests of private rooms, by group id (privatecrowd).
    QHash<int, int> privateCrowds;
    // Made-up guests on camera, by group id (webcams).
    QHash<int, int> webcamGuests;
    QHash<int, int> botLineIndex;
    // Per user: table ids joined during this run, most recent first, with the time.
    QHash<int, QVector<QPair<int, qint64>>> visited;
    // Per user: the status message last set this run (the broadcast markers leave it as it is).
    QHash<int, QString> statusMessages;
    // Per group: the members whose microphone right an admin has taken.
    QHash<int, QSet<int>> restrictedMembers;
    // Per room (group id): who publishes a camera, with the h264 flag; rooms whose cameras are
    // closed to restricted members.
    QHash<int, QHash<int, bool>> publishers;
    QSet<int> webcamRestrictedRooms;
    // Per user: the service tier the "myinfo" word last gave (free users watch webcams restricted).
    QHash<int, int> serviceTiers;
    // Publishers whose lost stream cannot be reached: viewing requests get no answer until the
    // camera is published again.
    QSet<int> heldStreams;
    // Per user: followed rooms, newest first ("#<table id>" or a private room's join token).
    QHash<int, QStringList> favourites;
    QVector<QTimer*> botTimers;
    // Bots talk: they chatter in their rooms and greet whoever joins one.
    bool botsTalk = false;
    // Per room (group id): who waits for the microphone, first in line first, with the stamp the
    // room was told.
    QHash<int, QVector<QPair<int, qint64>>> micQueues;
    // While set, sign-ins wait (in arrival order) until they are let through or failed.
    bool holdSignIns = false;
    QVector<QPair<int, std::string>> heldSignIns;
    // Set by a failure order that found no waiting sign-in: the next one fails instead.
    bool failNextSignIn = false;
    // Set while the service refuses sign-ins for maintenance: the text it gives.
    std::optional<QString> maintenance;
    // Rooms whose next line edit fails.
    QSet<int> failingEdits;
    QSet<int> failingDeletes;
    // Per table id: the refusal text of the room's next join.
    QHash<int, QString> failingJoins;
    // Per group: the admin console's admins (uid -> room role), once a console asked; members
    // bounced this run; whether super admins may manage admins.
    QHash<int, QMap<int, int>> consoleAdminRoles;
    QHash<int, QVector<QPair<int, QString>>> consoleBounced;
    QHash<int, bool> consoleSuperAdminsManage;
    // Users banned from a room through the admin console, in ban order.
    QHash<int, QVector<QPair<int, QString>>> consoleBanned;
    // Per user: sticker packs granted this run, told at each sign-in.
    QHash<int, QStringList> stickerPacks;
    // The one balance of each user once it changed (the store, the buy-credits page, "myinfo"),
    // over the world's.
    QHash<int, int> credits;
    int creditsOf(const WorldUser& user) const { return credits.value(user.uid, user.credits); }
    // The new balance, told to the user's sessions.
    void setCredits(int uid, int balance);

    ChatServerPrivate(World& w, Recorder& r, ChatServer::SendFn s);

    // ---- output --------------------------------------------------------------------------

    void deliver(int connection, std::string bytes);

    template <typename M> void emitEvent(int connection, M& event, SvrMsgType type)
    {
        event.set_type(type);
        // An event missing a required field would be dropped by the client without a trace:
        // that is our bug, never something to send.
        if (!event.IsInitialized()) {
            qWarning("sim: event type %d is missing required fields; not sent", int(type));
            return;
        }
        deliver(connection, event.SerializeAsString());
    }

    // Sends the event to every signed-in session `wanted` takes; how many got it.
    template <typename M, typename Wanted> int emitToSessions(M& event, SvrMsgType type, Wanted wanted)
    {
        int n = 0;
        for (const auto& [connection, s] : sessions) {
            if (!s.signedIn || !wanted(s))
                continue;
            emitEvent(connection, event, type);
            ++n;
        }
        return n;
    }
    template <typename M> int emitToSignedIn(M& event, SvrMsgType type)
    {
        return emitToSessions(event, type, [](const auto&) { return true; });
    }
    template <typename M> int emitToUser(int uid, M& event, SvrMsgType type)
    {
        return emitToSessions(event, type, [uid](const auto& s) { return s.uid == uid; });
    }

    void emitBare(int connection, SvrMsgType type);

    void status(int connection, ConnectionStatus s, Reason reason = Reason {} /* Reason_Ok */,
        const QString& message = QString());

    QVector<int> connectionsOf(int uid) const;

    bool isOnline(int uid) const;

    // Connections of signed-in users present in a room.
    QVector<int> roomConnections(int groupId) const;

    // Everyone present: the fixture's residents, then the signed-in users (each once).
    QVector<int> roomMembers(const WorldRoom& room) const;

    void fillMember(GroupMember* m, int uid, const WorldRoom& room) const;
    // What the numbered guest on camera is like (webcams): name, crown, flair.
    static void webcamGuestTraits(int index, WorldUser* user);

    void record(int connection, int type, const QString& summary);

    void violation(ViolationKind kind, int connection, int type, const QString& detail);

    // ---- requests ------------------------------------------------------------------------

    void handle(int connection, const std::string& payload);

    void dispatch(int c, Session& s, int type, const google::protobuf::MessageLite& m);
    // One-to-one call invitations, answers and withdrawals; false for any other request.
    bool onCallRequest(int c, Session& s, int type, const google::protobuf::MessageLite& m);
    // The client's confirmations of the service's cache commands; false for any other request.
    bool onCacheDataRequest(int c, Session& s, int type, const google::protobuf::MessageLite& m);
    // Edits, deletes and clears of private conversations; false for any other request.
    bool onImActionRequest(int c, Session& s, int type, const google::protobuf::MessageLite& m);
    void onWebFileTransfer(int c, Session& s, const CliWebFileTransferV2& m);
    // The callee's answer, relayed to the caller; a declined call is a missed one for both.
    void answerCall(int callerUid, int calleeUid, bool accepted);
    // An accepted call: the private room it takes place in, opened for both sides.
    void openCallRoom(int callerUid, int calleeUid);
    // A stored private line as the history service writes it, with its revision.
    static std::string imLineJson(const WorldLine& line, const QString& nickname);
    // One 201 entry: the conversation as `uid` sees it (unread count, pending acceptance).
    static void fillConversationEntry(SvrIm* im, const WorldConversation& conv, int uid);
    void pushConversationEntry(int uid, int other);
    // The caller withdrew a ringing call: 190 to the callee, 220 and a stored missed call to both.
    void withdrawCall(int callerUid, int calleeUid);
    // A call nobody took: 220 to both users' clients and the missed call in their history.
    void recordMissedCall(int callerUid, int calleeUid);
    // 95 for a call to a user with no client signed in.
    void refuseCallToOffline(int c, int calleeUid, const QString& nickname);
    void ringCall(int callerUid, int calleeUid);
    // Records the violations of the order room requests must keep (RoomRequestOrder.cpp).
    void checkRoomRequestOrder(int c, Session& s, int type, const google::protobuf::MessageLite& m);
    void onPrivateRoomRequest(int c, Session& s, int type, const google::protobuf::MessageLite& m);

    void onStartup(int c, Session& s, const CliStartupData& r);

    void onInitSession(int c, Session& s, const CliInitSession& r);

    void onReInitSession(int c, Session& s);

    // Federated sign-in (ChatServerFederated.cpp): the accounts of an identity, and the log-in
    // into one of them, for ID tokens the sign-in kit's provider issued.
    AuthKitService* authKit = nullptr;
    void onFirebaseValidation(int c, const CliAuthFirebaseValidation& r);
    void onFirebaseLogin(int c, Session& s, const CliAuthFirebaseLogin& r);
    // Accounts made by sign-ups, under the identities (lower-case subjects and e-mail addresses)
    // that sign in to them again; the fixture's links come first.
    QHash<QString, QStringList> signedUpAccounts;
    QStringList linkedNicknames(const QString& subject) const;
    void linkSignedUpAccount(const QString& identity, const QString& nickname);
    // One-time codes by e-mail or phone, per connection.
    struct PendingCode
    {
        QString channel;
        QString address;
        QString code;
        int wrongAttempts = 0;
    };
    QHash<int, PendingCode> pendingCodes;
    bool refuseNextCode = false;
    bool expireCodes = false;
    void onInitiateCustomAuth(int c, const CliInitiateCustomAuth& r);
    // One-time login tokens handed out by the service's pages, each good for one sign-in.
    QHash<QString, int> otlTokens;
    void onInitOtlSession(int c, Session& s, const CliInitOTLSession& r);
    // Two-step verification: users (by uid) whose sign-in is challenged, with their phone; the
    // code and wrong attempts of a challenge per connection.
    QHash<int, QString> twoStepPhones;
    struct PendingChallenge
    {
        int uid = 0;
        QString code;
        int wrongAttempts = 0;
    };
    QHash<int, PendingChallenge> challenges;
    // True when the sign-in of `user` waits for a two-step code instead.
    bool challengeTwoStep(int c, const WorldUser& user);
    void onChallenge2FA(int c, Session& s, const CliChallenge2FA& r);
    void onChallenge2FARetry(int c);
    // Two-step verification switched on (or to another phone) or off from the settings: a code
    // goes to the phone, and the change waits for it, per connection.
    struct PendingTwoStepUpdate
    {
        int uid = 0;
        bool enable = false;
        QString phone;
        QString code;
        int wrongAttempts = 0;
    };
    QHash<int, PendingTwoStepUpdate> twoStepUpdates;
    void onAuth2faInitUpdate(int c, const Session& s, const CliAuth2faInitUpdate& r);
    void onAuth2faUpdateStatus(int c, const Session& s, const CliAuth2faUpdateStatus& r);
    void onAuth2faLookupStatus(int c, const Session& s);
    // The user's own information changed: a partial update to each of its sessions.
    void announceTwoStep(int uid);
    // Forgets what a connection had pending (codes, challenges, two-step changes).
    void dropPending(int c);
    void onValidateCustomAuth(int c, const CliValidateCustomAuth& r);
    // Sign-in answers and registration (ChatServerSignUp.cpp).
    struct PendingSecret
    {
        int uid = 0;
        int wrongAnswers = 0;
    };
    QHash<int, PendingSecret> secrets;
    // By lower-case nickname: how the next password sign-ins are answered instead.
    QHash<QString, QPair<QString, QString>> signInAnswers;
    bool answerAsScripted(int c, const QString& nickname);
    bool askSecretQuestion(int c, const WorldUser& user);
    void onSecretAnswer(int c, Session& s, const CliSecretAnswer& r);
    void onFirebaseRegistration(int c, Session& s, const CliAuthFirebaseRegistration& r);

    // The sign-in answers, in the order the client relies on: user id, started, succeeded, own
    // information (before anything that needs the own id), contacts, lists, then 12 and 111.
    void signIn(int c, Session& s, const WorldUser& user);

    std::unique_ptr<SvrUIDStateChange> stateOf(const WorldUser& u) const;
    static int webStatusCode(const SvrUIDStateChange& state);

    // Tells the signed-in users who list `uid` as a contact about its state, except `except`.
    void announcePresence(int uid, int except);

    // `dropped`: the connection went without a sign-out.
    void signOut(int c, Session& s, bool tellClient, bool dropped = false);

    void onShutdown(int c, Session& s);

    void onMyRoomInfo(int c, const Session& s);

    void onMultiUsers(int c, const CliGetMultiUsersGeneralInfo& r);

    void joinFailed(int c, int requestType, int groupId, int tableId, const QString& text, const char* code);

    void onJoin(int c, Session& s, int type, bool found, const WorldRoom& room, int tableId, int groupId,
        bool hasPassword, const QString& password);
    // A private room's join by its token (CliJoinPrivateGroup).
    void onJoinPrivate(int c, Session& s, const CliJoinPrivateGroup& r);

    void leaveRoom(int c, Session& s, int groupId);

    void onLeave(int c, Session& s, const CliGroupRemove& r);

    void onRoomMessage(int c, Session& s, const CliGroupMessage& r);

    void broadcastLine(
        int groupId, int uid, const QString& text, const QString& color, qint64 id, int except);

    bool requireRoom(const Session& s, int groupId) const;

    // The room's shared video: an admin's control goes to every member, the admin included.
    void onYouTubeControl(int c, Session& s, const CliYouTubeControl& r);
    void onStartVideoPublishing(int c, Session& s, const CliStartVideoPublishing& r);
    void onStopVideoPublishing(int c, Session& s, const CliVideoStopPublishToGroup& r);
    void onStartVideoViewing(int c, Session& s, const CliStartVideoViewing& r);
    void onStopVideoViewing(int c, const CliStopVideoViewing& r);
    // SvrGroupPublisherChanged to everybody in the room, the publisher included.
    void tellPublisherChanged(int groupId, int uid, bool publishing, bool h264);
    // Gives the directory the live room's visitors and cameras.
    void tellDirectoryCounts(int groupId);
    void relayYouTubeControl(int groupId, const YouTubeVideoDesc& video);

    void onMikeRequest(int c, Session& s, const CliGroupVoiceMikeRequest& r);

    void onMikeCancel(int c, Session& s, const CliGroupVoiceCancelMikeRequest& r);

    void onMute(int c, Session& s, const CliGroupMuteStateChange& r);

    void onPrivacyCheck(int c, const Session& s, const CliPrivacyCheck& r);
    void onStatCounter(int c, const CliClientStatCounter& r);

    void sendIm(int to, int from, const QString& text, const QString& color, qint64 id);

    void onInstantMessage(int c, Session& s, const CliInstantMessage& r);
    void onDeleteConversation(int c, Session& s, const CliImDeleteConversation& r);

    void onSearch(int c, const CliSearchForUser& r);
    void onModeChange(int c, const Session& s, const CliModeChange& r);
    void onShowGroupsImIn(int c, const Session& s, const CliSetShowGroupsImIn& r);

    // Every session of the same user sees its contact list change.
    void onWatch(int c, const Session& s, const CliWatchUID& r);
    // Each user's invite code, for the links they share.
    static QString inviteCodeOf(int uid);
    // The owner's sessions hear of a new contact and of its state.
    void tellNewBuddy(int ownerUid, const WorldUser& buddy);
    void onAddBuddyByInviteCode(int c, const Session& s, const CliAddBuddyByInviteCode& r);

    void onForget(int c, const Session& s, const CliForgetUID& r);

    void onRecentlyVisited(int c, const Session& s);

    // Live notifications (ChatServerLive.cpp): the user's two switches and the followees heard of.
    struct LiveSettings
    {
        bool send = false;
        bool receive = false;
        QSet<int> disabled;
    };
    QHash<int, LiveSettings> liveSettings;
    // Each user's privacy letter ("A", "B", "T", "P") once changed; "A" before.
    QHash<int, QString> privacyLetters;
    // Each user's mention-notification mute as last set (0, not muted, before); while
    // mentionMuteSilent, asking for it goes unanswered.
    QHash<int, quint32> mentionMutes;
    bool mentionMuteSilent = false;
    // Per user: the presence the `status` control set (a buddy-state value), over the sessions'.
    QHash<int, int> presence;
    // Users whose privacy refuses messages from anyone but their own contacts (`privacy` control).
    QSet<int> privateUsers;
    // While set, privacy checks go unanswered; "connection/target" of each one waiting.
    bool holdPrivacyChecks = false;
    QSet<QString> heldPrivacyChecks;
    // While set, user-search answers wait, in request order, for `search-release`.
    bool holdSearches = false;
    QVector<QPair<int, std::string>> heldSearches;
    // `search-delay`: user-search answers wait this long (ms), still in request order.
    int searchDelayMs = 0;
    // `refuse-next-im`: the error text of the next private message's refusal.
    std::optional<QString> refuseNextIm;
    // `refuse-transfer TEXT` / `drop-transfer`: how the next picture hand-over (152) is answered.
    std::optional<QString> refuseNextTransfer;
    bool dropNextTransfer = false;
    // `callpolicy`: how the service answers calls to a user in the user's place ("accept",
    // "decline" or "none"); a user without one hears the call on their own client.
    QHash<int, QString> callPolicies;
    // The next clear for both is answered with this result and nothing else ("refuse-clear").
    std::optional<QString> refuseNextClear;
    // Calls that ring, as (caller, callee): an answer in the callee's place waits for them.
    QSet<QPair<int, int>> ringingCalls;
    // Ringing calls that reached a callee whose client already rang with somebody else's call.
    QSet<QPair<int, int>> secondCalls;
    // `cache`, per user: writes sent and not yet confirmed, and what the client confirmed keeping.
    QHash<int, QHash<QString, QString>> cacheWritesSent;
    QHash<int, QHash<QString, QString>> cacheKept;
    // "uuid=" counters already counted: each registration is counted once.
    QSet<QString> registrationCounters;
    // Decorations the `flair`, `crown` and `room` controls set, over the world's.
    QHash<int, QString> flairs;
    QHash<int, QPair<int, int>> crowns;
    // The room words' member badges: the recent gift per room and member, the big-spender tier.
    QHash<int, QHash<int, int>> memberVgifts;
    QHash<int, int> bigSpenderTiers;
    QHash<int, int> roomTables;
    // Blocking: the world's block list changes and the service confirms with the new status.
    void onBlock(int c, const Session& s, int type, int targetUid, bool block);
    void onPrivacyChange(int c, const Session& s, const CliPrivacyChange& r);
    void onGetLiveNotifications(int c, const Session& s);
    void onUpdateLiveNotification(int c, const Session& s, const CliUpdateLiveNotification& r);
    void onUpdateMasterLiveSwitch(int c, const Session& s, const CliUpdateMasterLiveNotificationsSwitch& r);
    void onGetMentionMute(int c, const Session& s);
    void onSetMentionMute(int c, const Session& s, const CliSetMentionsGlobalNotificationsMute& r);

    // Room message actions and admin requests (RoomActionRequests.cpp); false for other types.
    bool onRoomActionRequest(int c, Session& s, int type, const google::protobuf::MessageLite& m);
    void onUserWhisper(int c, Session& s, const CliGroupUserWhisper& r);
    void onAdminWhisper(int c, Session& s, const CliGroupAdminWhisper& r);
    void onEditRoomLine(int c, Session& s, const CliEditRoomMessage& r);
    void onDeleteRoomLine(int c, Session& s, const CliDeleteRoomMessage& r);
    void onReportLine(int c, Session& s, const CliReportInappropriate& r);
    void answerLineRevision(int c, int groupId, const std::string& messageId, const char* action,
        const QString& text, const QString& error);
    void relayLineRevision(
        int groupId, const std::string& messageId, const char* action, const QString& text, int except);
    // A signed-in member of the room who administers it; a refusal goes to anyone else present.
    bool requireRoomAdmin(int c, const Session& s, int requestType, int groupId, WorldRoom* room);
    void refuseRoomAction(int c, int requestType, const WorldRoom& room, const QString& text);
    void onBounce(int c, Session& s, const CliGroupBounceUID& r);
    void onTakeMic(int c, Session& s, const CliGroupVoiceRemoveMikeOwner& r);
    // The admin console's information, admin management and history clearing
    // (RoomAdminConsoleRequests.cpp); false for other types.
    bool onRoomAdminConsoleRequest(int c, Session& s, int type, const google::protobuf::MessageLite& m);
    QMap<int, int>& consoleRolesOf(const WorldRoom& room);
    // The room's admin information (107) to one connection, or to every admin in the room.
    void sendConsoleInfo(int c, const WorldRoom& room);
    void broadcastConsoleInfo(const WorldRoom& room);
    // Moderation from the room window (RoomModerationRequests.cpp).
    bool onRoomModerationRequest(int c, Session& s, int type, const google::protobuf::MessageLite& m);
    // Microphone queue order, clearing it, silencing newcomers, naming the presenter (admins only).
    bool onRoomQueueRequest(int c, Session& s, int type, const google::protobuf::MessageLite& m);
    void announceMicQueue(int groupId);
    void onStaticMessage(int c, Session& s, const CliGroupStaticMessage& r);
    void onFeaturedModeRequest(int c, Session& s, const CliAdminFeaturedContentMode& r);
    void onNotificationLevelRequest(int c, Session& s, const CliGroupUpdateNotificationLevel& r);
    // Followed rooms (ChatServerFavourites.cpp).
    SvrGroupFavoritesList favouritesListOf(int uid) const;
    void onFavouriteChange(int c, Session& s, int type, int tableId, const std::string& joinToken);
    // Invitations into a room (ChatServerRoomText.cpp).
    void onAskToJoinMulti(int c, Session& s, const CliAskToJoinGroupMulti& r);

    void reconnect(int uid);

    void botTick(int botUid);
};

} // namespace sim
