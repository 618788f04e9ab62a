#pragma once

#include "core/rooms/Session.h"

#include <QHash>
#include <QTimer>

namespace core::rooms {

class CurrentTalkers;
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
    int ownUserId() const { return services.ownUserId ? services.ownUserId() : 0; }

    Session* q;
    std::shared_ptr<brevont::domain::ServerGateway> gateway;
    QSharedPointer<Info> info;
    SessionServices services;
    std::unique_ptr<audio::Session> audioSession;
    bool memberListCompleted = false;
    QVector<QSharedPointer<IMember>> members;
    // Index of `members` by user id: big rooms get thousands of member events.
    QHash<int, QSharedPointer<IMember>> memberById;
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
    bool lastSentMuteState = false;
};

} // namespace core::rooms
