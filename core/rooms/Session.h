#pragma once

#include "core/rooms/Id.h"
#include "core/rooms/SessionServices.h"

#include <QObject>
#include <QSharedPointer>
#include <QVector>

#include <memory>

namespace brevont::domain {
class ServerGateway;
struct RoomJoinData;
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
struct RoomPublisherChangedData;
struct YouTubeControlData;
} // namespace brevont::domain

namespace core::audio {
class Session;
} // namespace core::audio

namespace core::youtube {
class YouTubeManager;
} // namespace core::youtube

namespace core::rooms {

class ChatlogUserInfoRepository;
class ICurrentTalkers;
class IMember;
class IgnoreList;
class Info;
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
    bool isChatHistoryEnabled() const;
    ICurrentTalkers* currentTalkers() const;
    QSharedPointer<WaitingList> waitingList() const;
    audio::Session* audioSession() const;
    // The sender records of the room's chat log.
    std::shared_ptr<ChatlogUserInfoRepository> chatlogUserInfoRepository() const;
    // The room's shared video.
    youtube::YouTubeManager* youTubeManager() const;
    void onYouTubeControlData(const brevont::domain::YouTubeControlData& data);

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
    // Push to talk: true when the microphone was asked to open.
    bool startTalking();
    void stopTalking();
    void requestMic();
    void cancelMicRequest();
    bool isAskingForMic() const;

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

private:
    friend class SessionPrivate;
    std::unique_ptr<SessionPrivate> d;
};

} // namespace core::rooms
