#pragma once

#include "core/rooms/Session.h"

#include <QHash>
#include <QTimer>

namespace core::rooms {

class ChatlogUserInfoRepository;
class CurrentTalkers;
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
    void compactMembers();
    void clearMembers();
    // The shared video's part of the join answer.
    void applyJoinYouTubeState(const brevont::domain::RoomJoinData& data);
    int ownUserId() const { return services.ownUserId ? services.ownUserId() : 0; }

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
    bool speakerPresetDone = false;
    QString audioHost;
    int audioPort = 0;
    QTimer joinSettleTimer;
    int joinState = Session::NotJoined;
    bool selected = false;
    bool isAdmin = false;
    bool historyEnabled = false;
    QString chatHistoryToken;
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
    // Declared last so it goes first: it still reads the session while it stops.
    std::unique_ptr<youtube::YouTubeManager> youTubeManager;
};

} // namespace core::rooms
