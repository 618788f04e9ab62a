/*
 * Runs one room on the client, from the join request to the close, and ties its members, voice,
 * video viewers, chat log and shared video together. join() only sends a request; onJoined()
 * applies the answer and sets the join state, and the members then arrive through addMembers().
 * Much of the rest is gated by that state. leave() and setSuspended(true) both drop a full join
 * through resetJoin(), but only leave() tells the server and ends in the Closed state. Session is
 * the public face, while SessionPrivate holds the state and the signal connections.
 */
#include "core/rooms/Session.h"
#include "core/rooms/Session_p.h"

#include "core/BlockedUsers.h"
#include "core/audio/Session.h"
#include "core/chatlog/AutoTriggeredLastReadMessageSender.h"
#include "core/chatlog/CommonChatlogImpl.h"
#include "core/chatlog/MessageActionStorage.h"
#include "core/rooms/ChatlogUserInfoRepository.h"
#include "core/rooms/CurrentTalkers.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Member.h"
#include "core/rooms/MentionCandidatesGateway.h"
#include "core/rooms/RoomMessageMentionParser.h"
#include "core/rooms/WaitingListImpl.h"
#include "core/video/VideoViewerManager.h"
#include "core/youtube/YouTubeManager.h"
#include "domain/ServerGateway.h"
#include "duzi/base/Clock.h"

#include <QTimer>

#include <QDebug>

namespace core::rooms {

SessionPrivate::SessionPrivate(Session* q, QSharedPointer<Info> roomInfo,
    std::shared_ptr<brevont::domain::ServerGateway> gw, QSharedPointer<IgnoreList> ignored,
    bool invisibleJoin, int source, SessionServices s)
    : q(q)
    , gateway(std::move(gw))
    , info(std::move(roomInfo))
    , services(std::move(s))
    , ignoreList(std::move(ignored))
    , joinAsInvisible(invisibleJoin)
    , joinSource(source)
{
    audioSession = std::make_unique<audio::Session>(services.mediaGateway, services.audio);
    chatlogUserInfoRepository = std::make_shared<ChatlogUserInfoRepository>(services.userInfoQuery);
    createChatlog();
    connectIncoming();
    if (video::VideoViewerManager* viewers = services.videoViewers ? services.videoViewers() : nullptr) {
        // The viewer manager reports viewers of other rooms too, so the room is compared first; a
        // user who is not in the member list is passed over.
        const auto markViewed = [this](const Id& roomId, int userId, bool viewed) {
            if (!(roomId == info->id()))
                return;
            if (const auto member = memberById.value(userId))
                member->setViewedNow(viewed);
        };
        connect(viewers, &video::VideoViewerManager::viewerAdded, this,
            [markViewed](const Id& roomId, int userId) { markViewed(roomId, userId, true); });
        connect(viewers, &video::VideoViewerManager::viewerRemoved, this,
            [markViewed](const Id& roomId, int userId) { markViewed(roomId, userId, false); });
    }
    currentTalkers = new CurrentTalkers(this);
    connect(
        currentTalkers, &CurrentTalkers::talkerAdded, this, [this](int userId) { onTalkerAdded(userId); });
    waitingList = QSharedPointer<WaitingListImpl>::create();
    youTubeManager
        = std::make_unique<youtube::YouTubeManager>(q, gateway, ownUserId(), services.youTubeTimings);
    connect(youTubeManager.get(), &youtube::YouTubeManager::videoStarted, this,
        [this](int uid, const QString& title) { postYouTubeNotice(uid, title, true); });
    connect(youTubeManager.get(), &youtube::YouTubeManager::videoStopped, this,
        [this](int uid, const QString& title) { postYouTubeNotice(uid, title, false); });
    // Runs for the first second after a join; mute changes made in that time are reported when it
    // ends.
    joinSettleTimer.setInterval(1000);
    joinSettleTimer.setSingleShot(true);

    if (ignoreList) {
        connect(
            ignoreList.data(), &IgnoreList::userIgnored, this, [this](int uid) { updateAudioIgnore(uid); });
        connect(
            ignoreList.data(), &IgnoreList::userUnignored, this, [this](int uid) { updateAudioIgnore(uid); });
    }
    // These connections come after currentTalkers and waitingList are made, because the handlers
    // use both without a null test.
    audio::Session* a = audioSession.get();
    connect(a, &audio::Session::userStartedTalking, this, [this](int userId) {
        // The flag tells whether the talker is in the member list yet; for one who is listed
        // later, addMembers() calls memberJoined().
        currentTalkers->talkingStarted(userId, memberById.contains(userId));
        evaluateAudioChannels();
    });
    connect(a, &audio::Session::userStoppedTalking, this, [this](int userId) {
        currentTalkers->talkingStopped(userId);
        evaluateAudioChannels();
    });
    connect(a, &audio::Session::talkingNowVolumeChanged, q, &Session::speakerVolumeLevelChanged);
    connect(a, &audio::Session::myMicrophoneVolumeChanged, q, &Session::microphoneVolumeLevelChanged);
    connect(a, &audio::Session::connectionStateChanged, this, [this] { onAudioConnectionStateChanged(); });
    connect(a, &audio::Session::reconnectRequested, this, [this] {
        // A left or suspended room asks for no new voice server.
        if (joinState == Session::FullyJoined)
            gateway->groupReconnectTcp(info->id());
    });
    connect(a, &audio::Session::audioSpeakerStateChanged, q, &Session::roomAudioStateChanged);
    connect(a, &audio::Session::voiceActivationModeChanged, this, [this] { onVoiceActivationModeChanged(); });
    connect(a, &audio::Session::voiceDetectedWhileBeingMuted, q, &Session::voiceDetectedWhileBeingMuted);
    connect(a, &audio::Session::microphonePermissionDenied, q, &Session::microphonePermissionDenied);
}

SessionPrivate::~SessionPrivate() = default;

// Clears what belongs to a single join: voice address, presenter, microphone queue and admin
// console. The members stay until the next onJoined(), which reports them as exited before it
// takes new ones.
void SessionPrivate::resetJoin()
{
    const int before = joinState;
    audioHost.clear();
    audioPort = 0;
    presenterId.reset();
    presenterName.reset();
    memberListCompleted = false;
    waitingList->clear();
    messageActionStorage->clear();
    joinSettleTimer.stop();
    // After the next join, an open microphone therefore sends no report, while a muted one does.
    lastSentMuteState = false;
    adminConsole.reset();
    // Set before the signal, so that a slot of connectionLost() already finds the room not joined.
    joinState = Session::NotJoined;
    if (before == Session::FullyJoined)
        emit q->connectionLost();
}

// The join answer and the voice address may come in either order. Both handlers call this, and the
// one that comes second makes the connection.
void SessionPrivate::reconnectAudioGroup()
{
    if (joinState != Session::FullyJoined || audioHost.isEmpty() || audioPort == 0)
        return;
    qDebug().noquote().nospace() << "Reconnecting audio group: " << audioHost << ":" << audioPort;
    audioSession->connectToServer(audioHost, audioPort);
}

// False as well while the own member is not in the list yet.
bool SessionPrivate::ownMemberMayTalk() const
{
    const QSharedPointer<IMember> own = memberById.value(ownUserId());
    return own && !own->isRestricted();
}

void SessionPrivate::onAudioConnectionStateChanged()
{
    if (audioSession->connectionState() != 1) {
        emit q->disconnectedFromAudioServer();
        evaluateAudioChannels();
        return;
    }
    // The loop dereferences each entry, so the holes left by departed members must go first.
    compactMembers();
    // Ignore changes are passed on only while connected, so the whole list is sent again at each
    // new connection.
    for (const auto& m : members)
        audioSession->ignoreUser(m->uid(), isIgnoredOrBlocked(m->uid()));
    const Id id = info->id();
    if (id.isPrivate()) {
        audioSession->unlinkSpeakerAndMicrophone();
        audioSession->setVoiceDetectionWhileMutedEnabled(true);
    }
    // A mode set earlier is kept. Otherwise a public room starts with voice activation off, and a
    // private one with it on, unless the user's setting mutes the microphone there; a transient
    // private room disregards that setting. With the setting on, a lasting private room gets !true
    // || false, which is off.
    bool voiceActivation = false;
    if (voiceActivationOverridden)
        voiceActivation = audioSession->isVoiceActivationModeOn();
    else if (id.isPrivate())
        voiceActivation
            = !(services.privateRoomsMuteMic && services.privateRoomsMuteMic()) || id.isTransientPrivate();
    // Goes through the public setter, which still refuses the mode where it is not allowed. It
    // also marks the mode as overridden, so the default above is worked out once and later
    // reconnects keep the current mode.
    q->setVoiceActivationMode(voiceActivation);
    emit q->connectedToAudioServer();
    evaluateAudioChannels();
}

void SessionPrivate::onVoiceActivationModeChanged()
{
    // A change made 300 ms after the join is reported about 700 ms later. Several changes in that
    // second start several calls, but sendMuteState() reads the mode when it runs and drops
    // repeats.
    if (!joinSettleTimer.isActive())
        sendMuteState();
    else
        QTimer::singleShot(joinSettleTimer.remainingTime(), this, [this] { sendMuteState(); });
    // The own entry in the member list follows at once, without waiting for the delayed report.
    if (const QSharedPointer<Member> own = memberById.value(ownUserId()))
        own->setMuted(!audioSession->isVoiceActivationModeOn());
    emit q->voiceActivationModeChanged();
}

// Only private rooms report the state, and only when it differs from the last one sent in this
// join.
void SessionPrivate::sendMuteState()
{
    if (!info->id().isPrivate() || joinState != Session::FullyJoined)
        return;
    const bool muted = !audioSession->isVoiceActivationModeOn();
    if (muted == lastSentMuteState)
        return;
    lastSentMuteState = muted;
    gateway->groupMuteStateChange(info->id(), muted);
}

// onMemberLeft() empties a member's entry instead of removing it, so that the other slots stay
// right. Here the empty entries go and the slots are counted anew: A, null, C becomes A, C, and C
// moves from slot 2 to 1. Code that walks the members must call this first.
void SessionPrivate::compactMembers()
{
    if (memberHoles == 0)
        return;
    members.removeAll(QSharedPointer<IMember>());
    memberHoles = 0;
    memberSlot.clear();
    for (int i = 0; i < members.size(); ++i)
        memberSlot.insert(members[i]->uid(), i);
}

// The four belong together: slots index into the list, and the hole count describes it.
void SessionPrivate::clearMembers()
{
    members.clear();
    memberSlot.clear();
    memberById.clear();
    memberHoles = 0;
}

bool SessionPrivate::hasViewer(int userId) const
{
    video::VideoViewerManager* viewers = services.videoViewers ? services.videoViewers() : nullptr;
    return viewers && viewers->viewer(userId);
}

void SessionPrivate::updateAudioIgnore(int userId)
{
    // Nothing is lost while disconnected, since the connection handler sends the state of all
    // members.
    if (audioSession->connectionState() == 1)
        audioSession->ignoreUser(userId, isIgnoredOrBlocked(userId));
}

bool SessionPrivate::isIgnoredOrBlocked(int userId) const
{
    return (ignoreList && ignoreList->contains(userId))
        || (services.blockedUsers && services.blockedUsers->isBlocked(userId));
}

void SessionPrivate::restrictMember(const QSharedPointer<Member>& m)
{
    // A repeated restriction stops here, so the microphone is not handled a second time.
    if (!m || m->isRestricted())
        return;
    m->setRestricted(true);
    if (m->uid() != ownUserId())
        return;
    // Marked as overridden so that a voice reconnect keeps the mode off instead of applying the
    // room's default.
    if (audioSession->isVoiceActivationModeOn()) {
        voiceActivationOverridden = true;
        audioSession->setVoiceActivationMode(false);
    }
    if (audioSession->isTalking(m->uid()) && audioSession->connectionState() == 1 && !info->id().isPrivate())
        audioSession->turnMicrophoneOff();
    evaluateAudioChannels();
}

// Voice activation that the restriction switched off is not switched on again here.
void SessionPrivate::unrestrictMember(const QSharedPointer<Member>& m)
{
    if (!m || !m->isRestricted())
        return;
    m->setRestricted(false);
    if (m->uid() != ownUserId())
        return;
    // With a presentation running, the own request still waiting in the queue is withdrawn.
    if (presentationMode && waitingList->contains(m->uid()))
        q->cancelMicRequest();
    evaluateAudioChannels();
}

// The signal goes out at every call, also when the value has not changed.
void SessionPrivate::evaluateAudioChannels()
{
    const bool available = q->isAudioChannelAvailable();
    lastChannelAvailability = available;
    emit q->availabilityAudioChannelsChanged(available);
}

// The own user alone matters here; for others, the audio handlers evaluate the channels.
void SessionPrivate::onTalkerAdded(int userId)
{
    if (userId != ownUserId())
        return;
    emit q->microphoneTakenInRoom();
    // Talking ends a wait in the microphone queue.
    if (joinState == Session::FullyJoined && waitingList->contains(userId))
        gateway->groupVoiceCancelMikeRequest(info->id());
}

// Takes both parts of the first member list and single arrivals. Each new record gets an entry in
// the hash, the ordered list and the chat log's user infos; notices and signals wait until the
// whole batch is in.
void SessionPrivate::addMembers(const QVector<brevont::domain::MemberData>& records)
{
    QVector<qint32> added;
    added.reserve(records.size());
    bool publishersChanged = false;
    for (const brevont::domain::MemberData& record : records) {
        // One lookup finds a duplicate and makes the new entry: big rooms pay once per member.
        QSharedPointer<Member>& entry = memberById[record.uid];
        if (entry) {
            qWarning()
                << "[RoomSession] member attempted join room, but it is already in member list | userId ="
                << record.uid;
            continue;
        }
        qDebug() << "[RoomSession] member joined room | userId =" << record.uid;
        auto member = QSharedPointer<Member>::create(record, ignoreList, memberChanges);
        entry = member;
        member->setRoomId(info->id());
        // The slot is the list's size before the append, holes included: with 5 entries the new
        // member gets slot 5.
        memberSlot.insert(record.uid, members.size());
        members.append(member);
        added.append(record.uid);
        chatlogUserInfoRepository->addMember(member);
        // The camera event may come before the member does; onPublisherChanged() keeps it for two
        // seconds. It must be applied before the count below, which then covers both this case and
        // a record that already says publishing.
        if (pendingPublishers.remove(record.uid)) {
            member->setPublishing(true);
            if (hasViewer(record.uid))
                member->setViewedNow(true);
        }
        if (member->isPublishing()) {
            info->setPublisherCount(info->publisherCount() + 1);
            publishersChanged = true;
        }
        updateAudioIgnore(record.uid);
        if (record.uid == info->ownerUserId())
            member->setRoomOwner();
        if (record.uid == ownUserId())
            member->setMuted(!audioSession->isVoiceActivationModeOn());
        // A request without a time is not queued, although the member still shows as asking.
        if (member->isAskingForMic() && record.micRequestTime > 0)
            waitingList->addOrUpdate(member, record.micRequestTime);
        currentTalkers->memberJoined(record.uid);
        brevont::domain::MentionCandidate candidate;
        candidate.userId = record.uid;
        candidate.nickname = member->displayName();
        candidate.flairIcon = member->flairIconName();
        candidate.achievement = member->achievement();
        candidate.nameColor = member->nameColor();
        mentionCandidatesGateway->addCandidateIfNew(candidate);
    }
    // Counted from the hash, because the list may contain holes.
    info->setMemberCount(memberById.size());
    if (publishersChanged)
        emit q->publisherCountChanged();
    // A batch made only of duplicates posts no notice and emits no signal.
    if (!added.isEmpty()) {
        postJoinedNotice(added);
        emit q->membersJoined(added);
    }
}

Session::Session(QSharedPointer<Info> info, std::shared_ptr<brevont::domain::ServerGateway> gateway,
    QSharedPointer<IgnoreList> ignoreList, bool joinAsInvisible, int joinSource, SessionServices services)
    : d(std::make_unique<SessionPrivate>(this, std::move(info), std::move(gateway), std::move(ignoreList),
        joinAsInvisible, joinSource, std::move(services)))
{
}

Session::~Session() = default;

// True means that a request was sent, not that the room was joined; the answer comes through
// onJoined(). The id decides the way: table id first, then the token of a lasting private room,
// then the group id.
bool Session::join()
{
    const Id id = d->info->id();
    if (id.hasTableId()) {
        // An administrator who wants to be invisible takes the ordinary join below, which carries
        // that wish.
        if (d->services.isAdministeredRoom && d->services.isAdministeredRoom(id.tableId())
            && !d->joinAsInvisible) {
            qDebug() << "Join as ADMIN, roomId:" << id;
            d->gateway->groupJoinAsAdminByTableID(id);
        } else {
            qDebug() << "RoomId:" << id << "invisible:" << d->joinAsInvisible;
            d->gateway->groupJoinByTableID(id, d->password, d->joinAsInvisible);
        }
        return true;
    }
    // A transient private room skips the token and is joined by its group id.
    if (id.hasPrivateId() && !id.isTransientPrivate()) {
        const QString token = d->services.joinToken ? d->services.joinToken(id.privateId()) : QString();
        // Without a token the server could not tell which room is meant.
        if (token.isEmpty())
            return false;
        d->gateway->joinPrivateGroup(token, d->password);
        return true;
    }
    if (id.hasGroupId()) {
        qDebug() << "Roomid:" << id << "invisible:" << d->joinAsInvisible;
        d->gateway->groupJoinByTableID(id, d->password, d->joinAsInvisible);
        return true;
    }
    return false;
}

void Session::onJoined(const brevont::domain::RoomJoinData& data)
{
    d->info->setGroupId(data.roomId.groupId());
    d->info->setName(data.name);
    // Starts from zero because addMembers() counts the publishers of the new list one by one.
    d->info->setPublisherCount(0);
    d->currentTalkers->clear();
    d->compactMembers();
    // After a lost connection the old members are still here. The copy keeps the loop valid if a
    // slot changes the list, and each member is reported before the list is cleared.
    const QVector<QSharedPointer<IMember>> old = d->members;
    for (const auto& m : old)
        emit memberExited(m);
    d->chatlogUserInfoRepository->clearMembers();
    d->clearMembers();
    d->memberListCompleted = false;
    d->info->setWebcamRequired(data.answerFlag20);
    d->info->setOwnerName(data.ownerNickname);
    d->info->setOwnerUserId(data.ownerId);
    d->info->setCategoryId(data.answerField4);
    d->info->setSubcategoryId(data.answerField5);
    d->info->setRatingFromLetter(data.rating);
    d->isAdmin = data.isAdmin;
    d->videoLevel = data.answerField13;
    d->invisible = data.isInvisible;
    d->applyJoinRoomState(data);
    d->info->setProfilePictureName(data.profilePictureName);
    // After the room's modes: the console starts with this join's presentation mode.
    if (d->isAdmin)
        d->createAdminConsole();
    d->joinSettleTimer.start();
    d->audioParameterA = data.audioParameterA;
    // At least one channel: with 0, no number of talkers would be below the count and talking
    // would look impossible for good.
    d->audioChannelCount = data.audioChannelCount > 0 ? data.audioChannelCount : 1;
    d->audioParameterC = data.audioParameterB;
    d->historyEnabled = !data.chatHistoryToken.isEmpty();
    d->chatHistoryToken = data.chatHistoryToken;
    // Must precede reconnectAudioGroup() below, which does nothing until the room is fully joined.
    d->joinState = FullyJoined;
    emit fullyJoined();
    // Done once per session, so a rejoin keeps the speaker as the user has it. Private rooms start
    // with the speaker on whatever the setting says.
    if (!d->speakerPresetDone) {
        d->speakerPresetDone = true;
        const bool mute
            = !isPrivateRoom() && d->services.muteSpeakerOnRoomJoin && d->services.muteSpeakerOnRoomJoin();
        d->audioSession->setSpeakerEnabled(!mute);
    }
    // The room and its audio parameters are handed over before the connection is opened.
    d->audioSession->setRoom(d->info->id(), d->audioParameterA, d->audioChannelCount, d->audioParameterC);
    d->reconnectAudioGroup();
    d->applyJoinYouTubeState(data);
    d->applyJoinToChatlog();
}

std::shared_ptr<brevont::domain::RoomAdminConsole> Session::adminConsole() const
{
    return d->adminConsole;
}

void Session::leave()
{
    // The server is told only about a room that was fully joined; the steps after this block run
    // in any state.
    if (d->joinState == FullyJoined) {
        d->resetJoin();
        d->gateway->groupRemove(d->info->id());
    }
    // A left room must not keep playing or asking for voice servers while someone still holds it.
    d->audioSession->shutdown();
    d->youTubeManager->stopPlayer(false);
    d->isAdmin = false;
    // Set after resetJoin(), which puts the state back to NotJoined.
    d->joinState = Closed;
    emit shutdowned();
}

void Session::close()
{
    // Read before leave() changes the state. A second close() skips leave() and reports false.
    const bool wasFullyJoined = d->joinState == FullyJoined;
    if (d->joinState != Closed)
        leave();
    emit closed(wasFullyJoined);
}

void Session::onJoinTimedOut()
{
    qDebug() << "No answer to the join request, roomId:" << d->info->id();
    emit joinRoomFailedByOtherReason(QString());
}

// Suspension covers a lost connection: unlike leave(), it sends no removal and ends in NotJoined,
// so a later onJoined() can bring the same session back.
void Session::setSuspended(bool suspended)
{
    if (suspended == d->suspended)
        return;
    d->suspended = suspended;
    if (suspended && d->joinState == FullyJoined) {
        d->resetJoin();
        d->audioSession->shutdown();
    }
    // The history token belongs to the lost join: read marks sent with it meanwhile would be
    // refused, so nothing is sent until the next join brings its own.
    if (suspended && d->chatHistoryGateway && d->services.setChatHistoryToken)
        d->services.setChatHistoryToken(*d->chatHistoryGateway, QString());
    if (suspended)
        d->youTubeManager->stopPlayer(true);
    else
        d->youTubeManager->resumeAfterReconnect();
}

bool Session::isSuspended() const
{
    return d->suspended;
}

void Session::setJoinQueued(bool queued)
{
    d->joinQueued = queued;
}

bool Session::isJoinQueued() const
{
    return d->joinQueued;
}

void Session::setSelected(bool selected)
{
    // Tried at every call with true, even if the room is selected already; the steps below run
    // only on a change.
    if (selected)
        d->audioSession->activateIfAllowed();
    if (selected == d->selected)
        return;
    d->selected = selected;
    if (selected) {
        d->youTubeManager->restorePlayback();
        d->youTubeManager->onRoomSelected();
    } else {
        d->youTubeManager->onRoomDeselected();
        d->youTubeManager->setPlayerMuted(true);
    }
}

bool Session::isSelected() const
{
    return d->selected;
}

void Session::activateAudio()
{
    d->audioSession->activateIfAllowed();
}

int Session::joinState() const
{
    return d->joinState;
}

bool Session::isFullyJoined() const
{
    return d->joinState == FullyJoined;
}

bool Session::isAdmin() const
{
    return d->isAdmin;
}

QSharedPointer<Info> Session::info() const
{
    return d->info;
}

Id Session::id() const
{
    return d->info->id();
}

bool Session::isPrivateRoom() const
{
    return d->info->id().isPrivate();
}

bool Session::isTransientPrivateRoom() const
{
    return d->info->id().isTransientPrivate();
}

// Once joined, the server's answer counts; before that, the wish given at construction.
bool Session::isInvisible() const
{
    return d->joinState == FullyJoined ? d->invisible : d->joinAsInvisible;
}

QString Session::chatHistoryToken() const
{
    return d->chatHistoryToken;
}

qint64 Session::secondsSinceCreated() const
{
    return d->created.secsTo(duzi::base::currentDateTime());
}

bool Session::isChatHistoryEnabled() const
{
    return d->historyEnabled;
}

ICurrentTalkers* Session::currentTalkers() const
{
    return d->currentTalkers;
}

MemberChanges* Session::memberChanges() const
{
    return d->memberChanges.data();
}

QSharedPointer<WaitingList> Session::waitingList() const
{
    return d->waitingList;
}

std::shared_ptr<ChatlogUserInfoRepository> Session::chatlogUserInfoRepository() const
{
    return d->chatlogUserInfoRepository;
}

audio::Session* Session::audioSession() const
{
    return d->audioSession.get();
}

void Session::onMemberListReceived(const brevont::domain::MemberListData& data)
{
    d->addMembers(data.members);
    // The list may come in several parts. Its completion is announced once per join, as onJoined()
    // and resetJoin() clear the flag.
    if (data.listCompleted && !d->memberListCompleted) {
        d->memberListCompleted = true;
        d->evaluateAudioChannels();
        emit memberListCompleted();
    }
}

void Session::onMemberJoined(const brevont::domain::MemberJoinedData& data)
{
    d->addMembers({ data.member });
}

void Session::onMemberLeft(const brevont::domain::MemberLeftData& data)
{
    const QSharedPointer<Member> m = d->memberById.value(data.userId);
    if (!m) {
        qWarning()
            << "[RoomSession] member attempted left room, but it is already not in member list | userId ="
            << data.userId;
        return;
    }
    qDebug() << "[RoomSession] member left room | userId =" << data.userId;
    d->currentTalkers->memberLeft(data.userId);
    // Queue and publisher count are corrected from the member's own state, so this has to come
    // before he is dropped.
    if (m->isAskingForMic())
        d->waitingList->remove(data.userId);
    if (m->isPublishing()) {
        d->info->setPublisherCount(d->info->publisherCount() - 1);
        emit publisherCountChanged();
    }
    d->postLeftNotice(m);
    d->chatlogUserInfoRepository->removeMember(data.userId);
    d->memberById.remove(data.userId);
    // Leaves a hole instead of shifting the list. With 100 entries the 51st leave compacts, as 102
    // exceeds 100; with 40 it is the 33rd, because fewer than 33 holes are left alone.
    d->members[d->memberSlot.take(data.userId)].reset();
    // Compact once the holes are half the list: each leave stays O(1) on average.
    if (++d->memberHoles > 32 && d->memberHoles * 2 > d->members.size())
        d->compactMembers();
    d->info->setMemberCount(d->memberById.size());
    emit memberExited(m);
}

void Session::onMemberMicRequest(const brevont::domain::MemberMicRequestData& data)
{
    const QSharedPointer<Member> m = d->memberById.value(data.userId);
    if (!m)
        return;
    // Each further request of a queued member passes its new queue value on to the same list.
    d->waitingList->addOrUpdate(m, data.queueValue);
    m->setAskingForMic(true);
}

void Session::onMemberMicRequestCancel(const brevont::domain::MemberMicRequestCancelData& data)
{
    const QSharedPointer<Member> m = d->memberById.value(data.userId);
    if (!m)
        return;
    d->waitingList->remove(data.userId);
    m->setAskingForMic(false);
}

void Session::onMemberRestrict(const brevont::domain::RoomMemberRestrictData& data)
{
    d->restrictMember(d->memberById.value(data.userId));
}

void Session::onMemberUnrestrict(const brevont::domain::RoomMemberUnrestrictData& data)
{
    d->unrestrictMember(d->memberById.value(data.userId));
}

void Session::onMassRestrict(const brevont::domain::RoomMassRestrictData& data)
{
    d->compactMembers();
    // A copy, so that slots reacting to a restriction may change the list. Members are looked up
    // again by id; one who has left meanwhile gives null, which both helpers ignore.
    const QVector<QSharedPointer<IMember>> snapshot = d->members;
    for (const auto& m : snapshot) {
        const QSharedPointer<Member> member = d->memberById.value(m->uid());
        // The excepted user matters only when restricting; lifting applies to all.
        if (!data.restricted)
            d->unrestrictMember(member);
        else if (m->uid() != data.exceptUserId)
            d->restrictMember(member);
    }
}

void Session::onMemberMuteStateChanged(const brevont::domain::MemberMuteStateChangedData& data)
{
    if (const QSharedPointer<Member> m = d->memberById.value(data.userId))
        m->setMuted(data.muted);
}

void Session::onMemberBigSpenderTierChanged(const brevont::domain::MemberBigSpenderTierChangedData& data)
{
    if (const QSharedPointer<Member> m = d->memberById.value(data.userId))
        m->setBigSpenderTier(brevont::domain::BigSpenderTier(data.tier));
}

void Session::onMemberVgiftStatusChanged(const brevont::domain::MemberVgiftStatusChangedData& data)
{
    if (const QSharedPointer<Member> m = d->memberById.value(data.userId))
        m->setGift(brevont::domain::Gift(data.vgiftId));
}

void Session::onMemberAchievementChanged(
    brevont::domain::UserId userId, const brevont::domain::Achievement& achievement)
{
    if (const QSharedPointer<Member> m = d->memberById.value(userId))
        m->setAchievement(achievement);
}

void Session::onUserFlairIconChanged(brevont::domain::UserId userId, const QString& iconName)
{
    if (const QSharedPointer<Member> m = d->memberById.value(userId))
        m->setFlairIconName(iconName);
}

void Session::onPublisherChanged(const brevont::domain::RoomPublisherChangedData& data)
{
    const QSharedPointer<Member> m = d->memberById.value(data.userId);
    if (!m) {
        // An event for a user not listed yet is numbered and kept for addMembers(). If event 7
        // and, 1.5 seconds later, event 8 both switch the camera on, the timer of 7 finds 8 stored
        // and leaves it alone.
        const int event = ++d->publisherEvents;
        if (data.isPublishing)
            d->pendingPublishers.insert(data.userId, event);
        else
            d->pendingPublishers.remove(data.userId);
        d->services.clock.singleShot(2000, d.get(), [this, uid = data.userId, event] {
            // A later event for the same user keeps its own two seconds.
            if (d->pendingPublishers.value(uid) == event)
                d->pendingPublishers.remove(uid);
        });
        return;
    }
    qDebug() << "SvrGroupPublisherChanged: " << data.userId << " cam turned "
             << (data.isPublishing ? "on" : "off");
    video::VideoViewerManager* viewers = d->services.videoViewers ? d->services.videoViewers() : nullptr;
    const bool watched = viewers && viewers->viewer(data.userId);
    // An unchanged state returns before the count and the notice, so neither is affected by a
    // restarted stream.
    if (m->isPublishing() == data.isPublishing) {
        // The same state again: the stream was restarted on the server's side.
        if (watched)
            viewers->reconnectViewer(data.userId, d->info->id());
        return;
    }
    m->setPublishing(data.isPublishing);
    if (data.isPublishing) {
        m->setPublishingH264(data.flag7);
        // A viewer left open from before is connected to the new stream.
        if (watched) {
            m->setViewedNow(true);
            viewers->reconnectViewer(data.userId, d->info->id());
        }
    }
    d->info->setPublisherCount(d->info->publisherCount() + (data.isPublishing ? 1 : -1));
    // The own camera changes the count but posts no notice.
    if (data.userId != d->ownUserId())
        d->postLiveNotice(data.userId, m->nickname(), data.isPublishing);
    emit publisherCountChanged();
}

// Compacted first, so callers get no null entries.
QVector<QSharedPointer<IMember>> Session::members() const
{
    d->compactMembers();
    return d->members;
}

// Compares the nickname exactly, including case, and returns the first match in list order or
// null.
QSharedPointer<IMember> Session::memberByNickname(const QString& nickname) const
{
    d->compactMembers();
    for (const auto& m : d->members) {
        if (m->nickname() == nickname)
            return m;
    }
    return {};
}

QSharedPointer<IMember> Session::member(int userId) const
{
    return d->memberById.value(userId);
}

QSharedPointer<IMember> Session::ownMember() const
{
    return member(d->ownUserId());
}

bool Session::isMemberListCompleted() const
{
    return d->memberListCompleted;
}

void Session::onAudioConnectAddress(const brevont::domain::AudioConnectIpAndPortData& data)
{
    // Kept because the address may come before the join answer, which then uses it.
    d->audioHost = data.ip;
    d->audioPort = data.port;
    d->reconnectAudioGroup();
}

// Used at once, without waiting for the join state and without replacing the stored address.
void Session::onAudioReconnectAddress(const brevont::domain::AudioReconnectIpAndPortData& data)
{
    d->audioSession->connectToServer(data.ip, data.port);
}

void Session::onAdminMuteMicRequest(const brevont::domain::AdminMuteMicRequestData& data)
{
    // With voice activation off there is nothing to mute, and no signal is emitted.
    if (!d->audioSession->isVoiceActivationModeOn())
        return;
    d->voiceActivationOverridden = true;
    d->audioSession->setVoiceActivationMode(false);
    emit voiceActivationModeDisabledByAdmin(data.text);
}

void Session::setSpeakerEnabled(bool on)
{
    d->audioSession->setSpeakerEnabled(on);
}

bool Session::isSpeakerOn() const
{
    return d->audioSession->connectionState() == 1 && d->audioSession->isActive()
        && d->audioSession->isSpeakerEnabled();
}

// An own member who is not listed yet counts as allowed here, unlike in ownMemberMayTalk(). A room
// with a single audio channel refuses the mode.
bool Session::isVoiceActivationAllowed() const
{
    const QSharedPointer<IMember> own = ownMember();
    return d->joinState == FullyJoined && (!own || !own->isRestricted()) && !isInvisible()
        && d->audioChannelCount > 1;
}

// The mode counts as overridden even when the request is refused, so later voice connections start
// from the mode left here.
void Session::setVoiceActivationMode(bool on)
{
    d->voiceActivationOverridden = true;
    d->audioSession->setVoiceActivationMode(on && isVoiceActivationAllowed());
}

bool Session::isVoiceActivationModeOn() const
{
    return d->audioSession->isVoiceActivationModeOn();
}

void Session::setVoiceDetectionWhileMuted(bool enabled)
{
    d->audioSession->setVoiceDetectionWhileMutedEnabled(enabled);
}

bool Session::isConnectedToAudioServer() const
{
    return d->audioSession->connectionState() == 1;
}

// With 2 channels, one talker leaves a channel free and two leave none.
bool Session::isAudioChannelAvailable() const
{
    return d->ownMemberMayTalk()
        && static_cast<int>(d->audioSession->talkers().size()) < d->audioChannelCount;
}

// Serves public rooms only; in a private room the microphone follows the voice activation mode.
// False means that nothing was switched on.
bool Session::startTalking()
{
    if (!isConnectedToAudioServer() || !d->ownMemberMayTalk() || isPrivateRoom())
        return false;
    d->audioSession->turnMicrophoneOn();
    return true;
}

void Session::stopTalking()
{
    if (isConnectedToAudioServer() && !isPrivateRoom())
        d->audioSession->turnMicrophoneOff();
}

// Only sends the request; the queue changes when the server reports it through
// onMemberMicRequest().
void Session::requestMic()
{
    if (d->joinState == FullyJoined && !isInvisible())
        d->gateway->groupVoiceMikeRequest(d->info->id());
}

void Session::cancelMicRequest()
{
    if (d->joinState == FullyJoined)
        d->gateway->groupVoiceCancelMikeRequest(d->info->id());
}

// Reads the queue, so it stays false between sending a request and the server's report of it.
bool Session::isAskingForMic() const
{
    return d->waitingList->contains(d->ownUserId());
}

} // namespace core::rooms
