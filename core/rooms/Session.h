#pragma once

#include "core/rooms/Id.h"
#include "core/rooms/SessionServices.h"
#include "domain/UserId.h"
#include "domain/chatlog/Mention.h"
#include "domain/gateway/MessageIds.h"

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QSharedPointer>
#include <QVector>

#include <memory>
#include <optional>

namespace brevont::domain {
class ServerGateway;
struct RoomJoinData;
struct RoomInfoModel;
struct MemberData;
struct MemberListData;
struct MemberJoinedData;
struct MemberLeftData;
struct MemberMicRequestData;
struct MemberMicRequestCancelData;
struct AudioConnectIpAndPortData;
struct AudioReconnectIpAndPortData;
struct AdminMuteMicRequestData;
struct RoomMemberRestrictData;
struct RoomMemberUnrestrictData;
struct RoomMassRestrictData;
struct MemberMuteStateChangedData;
struct MemberBigSpenderTierChangedData;
struct MemberVgiftStatusChangedData;
class Achievement;
struct IncomingTextMessageData;
struct IncomingStickerMessageData;
struct IncomingWhisperMessageData;
struct IncomingSystemMessageData;
struct IncomingWelcomeMessageData;
struct RoomFollowerChangedData;
struct MentionCandidates;
struct RoomPublisherChangedData;
class RoomAdminConsole;
struct RoomJoinFailure;
struct PublicRoomPasswordRequiredData;
struct PrivateRoomPasswordRequiredData;
struct YouWereBannedData;
struct YouWereBouncedData;
struct YouWereKickedWithMessageData;
struct FeaturedModeChangedData;
struct RestrictionTypeChangeData;
struct RoomStatusMessageData;
struct RefreshRoomInfoData;
struct RoomAchievementLevelChangedData;
struct MemberStartedViewingYouData;
struct YouTubeControlData;
} // namespace brevont::domain

namespace core::audio {
class Session;
} // namespace core::audio
namespace core::chatlog {
class CommonChatlogImpl;
} // namespace core::chatlog
namespace core::gifts {
struct BaseGift;
struct UserToUserGift;
} // namespace core::gifts
namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace core::youtube {
class YouTubeManager;
} // namespace core::youtube

namespace core::rooms {

class ChatlogUserInfoRepository;
class ICurrentTalkers;
class IMember;
class MemberChanges;
class IgnoreList;
class Info;
class RoomMessageMentionParser;
class SessionPrivate;
class WaitingList;

// One room the user asked to join, from the join request until it is closed: its members,
// talkers, microphone queue and voice. Server events reach it through the room manager.
class Session : public QObject
{
    Q_OBJECT

public:
    enum JoinState { NotJoined = 0, FullyJoined = 1, Closed = 2 };

    Session(QSharedPointer<Info> info, std::shared_ptr<brevont::domain::ServerGateway> gateway,
        QSharedPointer<IgnoreList> ignoreList, bool joinAsInvisible, int joinSource,
        SessionServices services = SessionServices::fromCore());
    ~Session() override;

    // Sends the join request that fits the room Id; false when none fits and nothing went out.
    bool join();
    void onJoined(const brevont::domain::RoomJoinData& data);
    void leave();
    void close();
    // The join request got no answer in time: reported like a refusal.
    void onJoinTimedOut();
    void setSuspended(bool suspended);
    bool isSuspended() const;
    // True while the rooms manager holds the session in its queue of joins to send; set by it.
    void setJoinQueued(bool queued);
    bool isJoinQueued() const;
    void setSelected(bool selected);
    bool isSelected() const;
    void activateAudio();
    int joinState() const;
    bool isFullyJoined() const;
    bool isAdmin() const;
    QSharedPointer<Info> info() const;
    Id id() const;
    bool isPrivateRoom() const;
    bool isTransientPrivateRoom() const;
    bool isInvisible() const;
    QString chatHistoryToken() const;
    // Whole seconds since this session was made (the room window reports it when it closes).
    qint64 secondsSinceCreated() const;
    bool isChatHistoryEnabled() const;
    bool hasChatHistory() const { return isChatHistoryEnabled(); }
    ICurrentTalkers* currentTalkers() const;
    // Every change of every member of the room, in one stream.
    MemberChanges* memberChanges() const;
    QSharedPointer<WaitingList> waitingList() const;
    audio::Session* audioSession() const;
    // The room's admin console: present after a join as an admin, else null.
    std::shared_ptr<brevont::domain::RoomAdminConsole> adminConsole() const;
    // The sender records of the room's chat log.
    std::shared_ptr<ChatlogUserInfoRepository> chatlogUserInfoRepository() const;
    // The room's shared video.
    youtube::YouTubeManager* youTubeManager() const;
    void onYouTubeControlData(const brevont::domain::YouTubeControlData& data);

    // Own messages. Texts and stickers show at once and wait for the server's confirmation.
    // False when the room cannot take the text yet (not joined, the own member not yet listed):
    // the caller keeps it.
    bool sendMessage(const QString& text);
    void sendSticker(const QString& packName, const QString& stickerName);
    // Target -99 whispers to all admins of the room.
    void sendWhisper(int targetUserId, const QString& text);
    void editMessage(brevont::domain::ClientMessageId messageId, const QString& newText);
    void deleteMessage(brevont::domain::ClientMessageId messageId);
    void reportMessage(brevont::domain::ClientMessageId messageId);
    // Sends a failed message, edit or delete again, when it can be repeated.
    void retryMessage(brevont::domain::ClientMessageId messageId);
    void retryMessageAction(brevont::domain::ClientMessageId messageId) { retryMessage(messageId); }
    // The text as it goes out: typed mention tags defused, mentions written as mention markup.
    QString prepareOutgoingText(const QString& text) const;
    bool canMention() const;
    void onMessageConfirmed(
        brevont::domain::ClientMessageId clientMessageId, brevont::domain::ServerMessageId serverMessageId);
    void onMessageUnconfirmed(brevont::domain::ClientMessageId clientMessageId, const QString& errorText);
    void onEditSucceeded(brevont::domain::ServerMessageId messageId, const QString& newText);
    void onEditFailed(brevont::domain::ServerMessageId messageId, const QString& errorText);
    void onDeleteSucceeded(brevont::domain::ServerMessageId messageId, bool byAdmin);
    void onDeleteFailed(brevont::domain::ServerMessageId messageId, const QString& errorText);
    // Chat log. It may outlive the session (the room window holds it too).
    std::shared_ptr<chatlog::CommonChatlogImpl> chatlog() const;
    std::shared_ptr<RoomMessageMentionParser> mentionParser() const;
    void setChatVisible(bool visible);
    bool hasUnreadMessages() const;
    // Opens the history at that message: at the next join answer when not joined yet.
    void goToMessage(qint64 serverMessageId);
    int ownUserId() const;
    // Mentions are stored and marked read with the room's chat history, so only a room that keeps
    // one takes them.
    bool isMentioningEnabled() const;
    // The room's candidates and then "all" (admins only), "admins" and "here".
    QVector<brevont::domain::MentionCandidate> mentionCandidates() const;
    // A page of the room's mention search with each candidate's admin level in this room.
    virtual duzi::base::Reply<brevont::domain::MentionCandidates>* requestMentionCandidates(
        const QString& filter, int page);
    bool isMentionCandidate(const QString& nickname) const;

    // Incoming messages and what the server says about shown ones.
    void onTextMessageReceived(const brevont::domain::IncomingTextMessageData& data);
    void onStickerMessageReceived(const brevont::domain::IncomingStickerMessageData& data);
    void onWhisperMessageReceived(const brevont::domain::IncomingWhisperMessageData& data);
    void onSystemMessageReceived(const brevont::domain::IncomingSystemMessageData& data);
    void onWelcomeMessageReceived(const brevont::domain::IncomingWelcomeMessageData& data);
    void onMessageUpdated(qint64 messageId, const QString& newText);
    void onMessageDeleted(qint64 messageId, bool byAdmin);
    void onUrlMetadataUpdated(qint64 messageId, const QString& jsonData);
    void onMessageReported(qint64 messageId);
    void onAllMessagesFromUserDeleted(int userId, int adminUserId, const QString& adminUsername);
    void onRoomChatHistoryCleared(int userId, const QDateTime& timestamp, qint64 messageId);
    void onFollowerChanged(const brevont::domain::RoomFollowerChangedData& data);
    void onGiftReceived(const QSharedPointer<gifts::BaseGift>& gift);
    // The latest gift between two members per receiver.
    QMap<int, QSharedPointer<gifts::UserToUserGift>> highlightGifts() const;

    // Members.
    void onMemberListReceived(const brevont::domain::MemberListData& data);
    void onMemberJoined(const brevont::domain::MemberJoinedData& data);
    void onMemberLeft(const brevont::domain::MemberLeftData& data);
    void onMemberMicRequest(const brevont::domain::MemberMicRequestData& data);
    void onMemberMicRequestCancel(const brevont::domain::MemberMicRequestCancelData& data);
    void onMemberRestrict(const brevont::domain::RoomMemberRestrictData& data);
    void onMemberUnrestrict(const brevont::domain::RoomMemberUnrestrictData& data);
    void onMassRestrict(const brevont::domain::RoomMassRestrictData& data);
    void onMemberMuteStateChanged(const brevont::domain::MemberMuteStateChangedData& data);
    // A member's badges after the join: each only for a member of this room.
    void onMemberBigSpenderTierChanged(const brevont::domain::MemberBigSpenderTierChangedData& data);
    void onMemberVgiftStatusChanged(const brevont::domain::MemberVgiftStatusChangedData& data);
    void onMemberAchievementChanged(
        brevont::domain::UserId userId, const brevont::domain::Achievement& achievement);
    void onUserFlairIconChanged(brevont::domain::UserId userId, const QString& iconName);
    void onPublisherChanged(const brevont::domain::RoomPublisherChangedData& data);
    QVector<QSharedPointer<IMember>> members() const;
    QSharedPointer<IMember> memberByNickname(const QString& nickname) const;
    QSharedPointer<IMember> member(int userId) const;
    QSharedPointer<IMember> ownMember() const;
    bool isMemberListCompleted() const;

    // Voice.
    void onAudioConnectAddress(const brevont::domain::AudioConnectIpAndPortData& data);
    void onAudioReconnectAddress(const brevont::domain::AudioReconnectIpAndPortData& data);
    void onAdminMuteMicRequest(const brevont::domain::AdminMuteMicRequestData& data);
    void setSpeakerEnabled(bool on);
    bool isSpeakerOn() const;
    // Voice activation exists only for a visible, unrestricted member of a room with several channels.
    void setVoiceActivationMode(bool on);
    bool isVoiceActivationModeOn() const;
    bool isVoiceActivationAllowed() const;
    void setVoiceDetectionWhileMuted(bool enabled);
    bool isConnectedToAudioServer() const;
    bool isAudioChannelAvailable() const;
    // The names the room window reads them by.
    bool isConnectedToAudio() const { return isConnectedToAudioServer(); }
    bool canStartTalking() const { return isAudioChannelAvailable(); }
    bool canUseVoiceActivation() const { return isVoiceActivationAllowed(); }
    // Voice activation is the user's chosen mode: only then is voice while muted reported.
    void setVoiceActivationChosen(bool chosen) { setVoiceDetectionWhileMuted(chosen); }
    // Push to talk: true when the microphone was asked to open.
    bool startTalking();
    void stopTalking();
    void requestMic();
    void cancelMicRequest();
    bool isAskingForMic() const;

    // Room state: modes, presenter, restrictions, status message, microphone time limit.
    enum RestrictionFlag { RestrictionBase = 1, RestrictionVideo = 2, RestrictionText = 4 };
    bool isPresentationMode() const;
    bool isYouTubeMode() const;
    std::optional<int> presenterId() const;
    std::optional<QString> presenterName() const;
    int restrictionType() const;
    QString statusMessage() const;
    int micTimerDuration() const;
    bool isMicTimerEnabled() const;
    bool isVoiceActivationModeSupported() const;
    bool isMultiAudioChannel() const;
    void onFeaturedModeChanged(const brevont::domain::FeaturedModeChangedData& data);
    void onRestrictionTypeChange(const brevont::domain::RestrictionTypeChangeData& data);
    void onStatusMessage(const brevont::domain::RoomStatusMessageData& data);
    void onRefreshRoomInfo(const brevont::domain::RefreshRoomInfoData& data);
    void onRoomAchievementChanged(const brevont::domain::RoomAchievementLevelChangedData& data);
    void onMemberStartedViewingYou(const brevont::domain::MemberStartedViewingYouData& data);
    // A one-to-one call started: the room's shared video goes quiet while the room is on screen.
    void onCallStarted();
    // Through the room directory; false when the level could not be sent.
    bool setNotificationLevel(int level);
    // The room's directory record, with the place the room was joined from.
    brevont::domain::RoomInfoModel toRoomInfoModel() const;

    // Password, refused joins and removal from the room.
    void joinWithPassword(const QString& password, bool remember);
    bool wasBanned() const;
    bool wasBounced() const;
    void onPublicRoomPasswordRequired(const brevont::domain::PublicRoomPasswordRequiredData& data);
    void onPrivateRoomPasswordRequired(const brevont::domain::PrivateRoomPasswordRequiredData& data);
    void onFailedToJoinRoom(const brevont::domain::RoomJoinFailure& failure);
    void onYouWereBanned(const brevont::domain::YouWereBannedData& data);
    void onYouWereBounced(const brevont::domain::YouWereBouncedData& data);
    void onYouWereKickedWithMessage(const brevont::domain::YouWereKickedWithMessageData& data);

signals:
    void fullyJoined();
    void connectionLost();
    void shutdowned();
    void closed(bool wasFullyJoined);
    void membersJoined(QVector<qint32> userId);
    void memberExited(QSharedPointer<core::rooms::IMember> roomMember);
    void memberListCompleted();
    void publisherCountChanged();
    void roomAudioStateChanged();
    void connectedToAudioServer();
    void disconnectedFromAudioServer();
    void availabilityAudioChannelsChanged(bool available);
    void voiceActivationModeChanged();
    void voiceActivationModeDisabledByAdmin(QString adminUsername);
    void voiceDetectedWhileBeingMuted();
    void microphonePermissionDenied();
    void speakerVolumeLevelChanged(double volume);
    void microphoneVolumeLevelChanged(double volume);
    void microphoneTakenInRoom();
    void joinRoomFailedByOtherReason(QString messageFromServer);
    void messageSent();
    void messageActionFailed(QString errorText);
    void someoneViewedYourCam();
    void memberViewedYourCam(int userId);
    void anonymousViewedYourCam();
    void statusMessageChanged();
    void restrictionTypeChanged();
    void presentationModeChanged();
    void presenterChanged();
    void multiAudioChannelStateChanged();
    void voiceActivationModeSupportChanged();
    void youWereBanned(QString adminUsername);
    void youWereBounced(QString adminUsername);
    void youWereKickedWithMessage(QString message);
    void passwordVerificationRequested();
    void passwordVerificationFailed();
    void joinRoomWithPasswordRequested();
    void roomUnreadStateChanged();
    void messageReceived();
    void chatHistoryCleared();
    void highlightedWordReceived(QString word);
    void userToUserGiftReceived(QSharedPointer<core::gifts::UserToUserGift> gift);

private:
    friend class SessionPrivate;
    std::unique_ptr<SessionPrivate> d;
};

} // namespace core::rooms
