/*
 * Runs the voice connection of one room through the media gateway. setRoom() comes first, then
 * connectToServer() creates the playback; the gateway answers with signals, which are filtered by
 * room before they change the state or the talker list. Activation travels as synchronous events
 * to the sessions in a process-wide registry, and customEvent() is where a session takes or gives
 * up the speaker. A lost connection leads to reconnectRequested, which a receiver can answer with
 * another connectToServer().
 */
#include "core/audio/Session.h"
#include "core/audio/Session_p.h"

#include "domain/media/MediaServerGateway.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>

#include <algorithm>

namespace core::audio {

namespace {

// Registered types: the fixed numbers of the engine event would collide with other user events.
QEvent::Type audioActivationEventType()
{
    // The static keeps the number from the first call; registering on each call would give a new
    // type every time, and customEvent() would not recognise its events.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

QEvent::Type audioReactivationEventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

// Carries true to the session that takes over and false to the others.
class AudioActivationEvent : public QEvent
{
public:
    explicit AudioActivationEvent(bool on)
        : QEvent(audioActivationEventType())
        , active(on)
    {
    }
    bool active;
};

class AudioReactivationEvent : public QEvent
{
public:
    AudioReactivationEvent()
        : QEvent(audioReactivationEventType())
    {
    }
};

// Delivery may destroy a session (a receiver of its signals); walk a snapshot and skip the gone.
void sendToRegisteredSessions(const std::vector<Session*>& targets, QEvent* event)
{
    for (Session* s : targets) {
        const auto& live = sessionRegistry();
        // Compares addresses without following them, as s may already be destroyed.
        if (std::find(live.begin(), live.end(), s) != live.end())
            QCoreApplication::sendEvent(s, event);
    }
}

} // namespace

void SessionPrivate::logQos(int severity, int value, const char* message) const
{
    if (!env.qosLog)
        return;
    qos::LogMsgData record(1, 5, severity, value);
    record.contextId = roomId.groupId();
    record.summary = QString::fromLatin1(message);
    record.text = host;
    record.number = port;
    record.userId = env.ownUserId ? env.ownUserId() : 0;
    env.qosLog(record);
}

// Holds plain pointers that the constructor adds and the destructor removes. Nothing locks it, so
// sessions have to be made, used and destroyed on one thread.
std::vector<Session*>& sessionRegistry()
{
    static std::vector<Session*> registry;
    return registry;
}

SessionPrivate::SessionPrivate(
    Session* q, std::shared_ptr<brevont::domain::MediaServerGateway> gw, SessionEnvironment environment)
    : q(q)
    , gateway(std::move(gw))
    , env(std::move(environment))
{
    reconnectTimer.setSingleShot(true);
}

// sendEvent() returns after delivery, so this session has taken over before the others switch off.
// The others are collected first, and no member is read after the first send.
void SessionPrivate::activate()
{
    std::vector<Session*> others;
    for (Session* s : sessionRegistry()) {
        if (s != q)
            others.push_back(s);
    }
    AudioActivationEvent on(true);
    QCoreApplication::sendEvent(q, &on);
    AudioActivationEvent off(false);
    sendToRegisteredSessions(others, &off);
}

void SessionPrivate::createPlayback()
{
    brevont::domain::AudioPlaybackParams params;
    params.audioChannels = audioParameters.audioChannelCount;
    // Setting B takes audioParameterC; the channel count, which sits between the two in
    // AudioParameters, has its own field.
    params.roomAudioSettingA = audioParameters.audioParameterA;
    params.roomAudioSettingB = audioParameters.audioParameterC;
    params.roomId = roomId;
    params.userId = env.ownUserId ? env.ownUserId() : 0;
    params.serverAddress = host;
    params.serverPort = port;
    if (env.connectRetry)
        params.connectRetry = env.connectRetry();
    if (env.ringBuffer)
        params.ringBuffer = env.ringBuffer();
    gateway->audioCreatePlayback(params);
}

void SessionPrivate::addTalker(int userId)
{
    // A repeated start is ignored, so userStartedTalking is sent once until the user stops.
    if (std::find(talkers.begin(), talkers.end(), userId) != talkers.end())
        return;
    qDebug() << "User" << userId << "started talking in room" << roomId;
    talkers.push_back(userId);
    emit q->userStartedTalking(userId);
}

void SessionPrivate::removeTalker(int userId)
{
    auto it = std::find(talkers.begin(), talkers.end(), userId);
    if (it == talkers.end())
        return;
    qDebug() << "User" << userId << "stopped talking in room" << roomId;
    // Erased before the signal, so isTalking() already answers false in a receiver.
    talkers.erase(it);
    emit q->userStoppedTalking(userId);
}

void SessionPrivate::removeAllTalkers()
{
    // Without a voice connection nobody can be heard: keeping others listed would also keep the
    // talker slots taken after the reconnect.
    while (!talkers.empty())
        removeTalker(talkers.front());
}

void SessionPrivate::requestReconnect()
{
    if (shutDown)
        return;
    qDebug() << "Sending reconnect request to presence server";
    emit q->reconnectRequested();
}

// Drops 1 to 10 in a row ask for a reconnect at once; from the 11th on, each request waits for the
// delay, 1000 ms if the environment gives none. The counter returns to 0 on a connection or in
// shutdown(), but not in connectToServer().
void SessionPrivate::afterDisconnect()
{
    ++reconnectAttempts;
    if (reconnectAttempts <= 10u) {
        requestReconnect();
        return;
    }
    const int delay = env.lateReconnectDelayMs ? env.lateReconnectDelayMs() : 1000;
    reconnectTimer.start(delay);
    qDebug() << "Scheduling reconnect for roomID:" << roomId << "in" << delay << "msecs";
}

Session::Session(std::shared_ptr<brevont::domain::MediaServerGateway> gateway, SessionEnvironment environment)
    : d(std::make_unique<SessionPrivate>(this, std::move(gateway), std::move(environment)))
{
    using G = brevont::domain::MediaServerGateway;
    G* gw = d->gateway.get();
    // The context of each connection below, so they all end when the private object is destroyed.
    SessionPrivate* p = d.get();
    connect(&d->reconnectTimer, &QTimer::timeout, p, [p] { p->requestReconnect(); });
    connect(gw, &G::audioConnected, p, [this, p](const rooms::Id& id) {
        if (!p->isOwnRoom(id))
            return;
        // Set before activate(), because customEvent() talks to the gateway only in state 1.
        p->connectionState = 1;
        qDebug() << "Connected, roomId:" << id;
        p->reconnectTimer.stop();
        p->reconnectAttempts = 0;
        if (p->active)
            p->activate();
        emit connectionStateChanged();
        p->logQos(1, 32, "voice group connected");
    });
    connect(gw, &G::audioDisconnected, p, [this, p](const rooms::Id& id) {
        if (!p->isOwnRoom(id))
            return;
        p->removeAllTalkers();
        p->connectionState = 0;
        qDebug() << "Disconnected, roomId:" << id;
        emit connectionStateChanged();
        p->logQos(5, 8, "voice group disconnected");
        p->gateway->audioShutdownPlayback(p->roomId);
        emit audioSpeakerStateChanged();
        // Has to stay last: a receiver of reconnectRequested may call connectToServer() at once,
        // and a playback shutdown after that would end the new playback.
        p->afterDisconnect();
    });
    connect(gw, &G::currentTalkerChanged, p, [p](const rooms::Id& id, int userId, bool isTalking) {
        if (!p->isOwnRoom(id))
            return;
        if (isTalking)
            p->addTalker(userId);
        else
            p->removeTalker(userId);
    });
    // The own user is listed as a talker too, except while the microphone is blocked. The stop
    // handler below has no such check, so a block in the middle of speech does not keep the own id
    // listed.
    connect(gw, &G::iStartedTalking, p, [p](const rooms::Id& id) {
        if (p->isOwnRoom(id) && !p->microphoneBlocked)
            p->addTalker(p->env.ownUserId ? p->env.ownUserId() : 0);
    });
    connect(gw, &G::iStoppedTalking, p, [p](const rooms::Id& id) {
        if (p->isOwnRoom(id))
            p->removeTalker(p->env.ownUserId ? p->env.ownUserId() : 0);
    });
    connect(gw, &G::myMicrophoneWasBlocked, p, [p](const rooms::Id& id) {
        if (p->isOwnRoom(id))
            p->microphoneBlocked = true;
    });
    connect(gw, &G::myMicrophoneWasUnblocked, p, [p](const rooms::Id& id) {
        if (p->isOwnRoom(id))
            p->microphoneBlocked = false;
    });
    connect(gw, &G::microphoneVolumeChanged, p, [this, p](double level, const std::optional<rooms::Id>& id) {
        if (id && p->isOwnRoom(*id))
            emit myMicrophoneVolumeChanged(level);
    });
    connect(gw, &G::speakerVolumeChanged, p, [this, p](double level, const rooms::Id& id) {
        if (p->isOwnRoom(id))
            emit talkingNowVolumeChanged(level);
    });
    connect(gw, &G::voiceDetectedWhileBeingMuted, p, [this, p](const rooms::Id& id) {
        if (p->isOwnRoom(id) && p->voiceDetectionWhileMutedEnabled)
            emit voiceDetectedWhileBeingMuted();
    });
    sessionRegistry().push_back(this);
}

Session::~Session()
{
    d->gateway->audioShutdownPlayback(d->roomId);
    auto& registry = sessionRegistry();
    // Leaves the registry while d still exists, so no event reaches a session without its state.
    registry.erase(std::remove(registry.begin(), registry.end(), this), registry.end());
}

// Clearing the address makes the next connectToServer() count as a first use.
void Session::setRoom(const rooms::Id& id, int audioParameterA, int audioChannelCount, int audioParameterC)
{
    d->host.clear();
    d->port = 0;
    d->roomId = id;
    d->audioParameters = { audioParameterA, audioChannelCount, audioParameterC };
    d->roomSet = true;
}

void Session::connectToServer(const QString& host, int port)
{
    if (!d->roomSet)
        return;
    d->shutDown = false;
    d->reconnectTimer.stop();
    if (host == d->host && port == d->port)
        qDebug() << "Reconnecting to same audio server " << host << ":" << port;
    // Worked out before the new address overwrites the old one. An unchanged address counts too:
    // its playback is also shut down and created again.
    const bool usedBefore = !d->host.isEmpty() || d->port != 0;
    d->host = host;
    d->port = port;
    if (usedBefore) {
        qDebug() << "Reconnecting audio session for roomId:" << d->roomId << host << ":" << port;
        d->gateway->audioShutdownPlayback(d->roomId);
        d->createPlayback();
        d->logQos(8, 8, "audio group moved/reconnect");
    } else {
        qDebug() << "Initializing audio session for roomId:" << d->roomId << host << ":" << port;
        d->createPlayback();
    }
    // A new playback begins with speaker and microphone off; for an active session, the
    // audioConnected handler puts the speaker back as the user left it.
    d->gateway->audioToggleSpeaker(false, d->roomId);
    d->gateway->audioToggleMic(false, d->roomId);
    const std::vector<Session*> all = sessionRegistry();
    // Goes to every registered session, this one included. The active one runs activate() again
    // and, if connected, repeats its group and speaker state to the gateway.
    AudioReactivationEvent again;
    sendToRegisteredSessions(all, &again);
}

// The active flag and the speaker choice survive, so a later connection resumes them. Timer,
// counter and talkers are reset even if no server was given yet.
void Session::shutdown()
{
    d->shutDown = true;
    d->reconnectTimer.stop();
    d->reconnectAttempts = 0;
    d->removeAllTalkers();
    if (!d->roomSet || (d->host.isEmpty() && d->port == 0))
        return;
    d->gateway->audioShutdownPlayback(d->roomId);
    d->host.clear();
    d->port = 0;
    if (d->connectionState != 0) {
        d->connectionState = 0;
        emit connectionStateChanged();
    }
}

int Session::connectionState() const
{
    return d->connectionState;
}

Session::AudioParameters Session::audioParameters() const
{
    return d->audioParameters;
}

// Ignored unless connected, and the values are not kept for later. audioReInit() takes C first,
// then A and the channel count: three ints whose order the compiler cannot check.
void Session::setAudioParameters(int audioParameterA, int audioChannelCount, int audioParameterC)
{
    if (d->connectionState != 1)
        return;
    d->audioParameters = { audioParameterA, audioChannelCount, audioParameterC };
    d->gateway->audioReInit(d->roomId, audioParameterC, audioParameterA, audioChannelCount);
}

void Session::setSpeakerEnabled(bool on)
{
    // Remembered even without a connection; customEvent() applies it once the session is connected
    // and active.
    d->speakerEnabled = on;
    if (d->connectionState != 1)
        return;
    // activate() leads to customEvent(), which switches the speaker and sends the signal, so
    // neither is repeated here.
    if (on && !d->active) {
        d->activate();
        return;
    }
    if (on) {
        d->gateway->audioToggleSpeaker(true, d->roomId);
    } else {
        d->gateway->audioToggleSpeaker(false, d->roomId);
        // While linked, switching the speaker off also ends the microphone and voice activation.
        if (d->speakerAndMicrophoneLinked) {
            d->gateway->audioToggleMic(false, d->roomId);
            d->voiceActivation = false;
            d->gateway->audioSetVoiceActivation(d->roomId, false);
            emit voiceActivationModeChanged();
        }
    }
    emit audioSpeakerStateChanged();
}

bool Session::isSpeakerEnabled() const
{
    return d->speakerEnabled;
}

bool Session::isActive() const
{
    return d->active;
}

void Session::setVoiceActivationMode(bool on)
{
    if (d->connectionState != 1)
        return;
    d->voiceActivation = on;
    if (on) {
        // While linked, voice activation brings the speaker along, which may make this session
        // active and the others step back.
        if (d->speakerAndMicrophoneLinked)
            setSpeakerEnabled(true);
        d->gateway->audioToggleMic(false, d->roomId);
    }
    d->gateway->audioSetVoiceActivation(d->roomId, on);
    emit voiceActivationModeChanged();
}

bool Session::isVoiceActivationModeOn() const
{
    return d->voiceActivation;
}

void Session::turnMicrophoneOn()
{
    if (d->connectionState != 1)
        return;
    d->gateway->audioToggleMic(true, d->roomId);
    if (!d->speakerAndMicrophoneLinked)
        return;
    // Set before activate(), which hands this value to the gateway. The microphone turned on above
    // stays on, since taking over does not touch it.
    d->speakerEnabled = true;
    if (!d->active) {
        d->activate();
    } else {
        d->gateway->audioToggleSpeaker(true, d->roomId);
        emit audioSpeakerStateChanged();
    }
}

void Session::turnMicrophoneOff()
{
    if (d->connectionState == 1)
        d->gateway->audioToggleMic(false, d->roomId);
}

// While linked, a session whose speaker is switched off is not made active; once unlinked, the
// speaker choice no longer matters.
void Session::activateIfAllowed()
{
    if (!d->active && (d->speakerEnabled || !d->speakerAndMicrophoneLinked))
        d->activate();
}

void Session::ignoreUser(int userId, bool ignore)
{
    if (d->connectionState == 1)
        d->gateway->audioIgnoreUser(userId, ignore);
}

bool Session::isTalking(int userId) const
{
    return std::find(d->talkers.begin(), d->talkers.end(), userId) != d->talkers.end();
}

std::vector<int> Session::talkers() const
{
    return d->talkers;
}

void Session::unlinkSpeakerAndMicrophone()
{
    d->speakerAndMicrophoneLinked = false;
}

void Session::setVoiceDetectionWhileMutedEnabled(bool enabled)
{
    d->voiceDetectionWhileMutedEnabled = enabled;
}

void Session::customEvent(QEvent* event)
{
    if (event->type() == audioActivationEventType()) {
        // Recorded even without a connection; the audioConnected handler then activates the
        // session when the connection comes up.
        d->active = static_cast<AudioActivationEvent*>(event)->active;
        if (d->connectionState == 1) {
            if (d->active) {
                d->gateway->audioSetActiveGroup(d->roomId);
                d->gateway->audioToggleSpeaker(d->speakerEnabled, d->roomId);
            } else {
                // The speaker choice itself is left alone, so taking over again restores it.
                d->gateway->audioToggleMic(false, d->roomId);
                d->gateway->audioToggleSpeaker(false, d->roomId);
            }
        }
        emit audioSpeakerStateChanged();
    } else if (event->type() == audioReactivationEventType()) {
        // activate() sends activation events, not this type, so the event does not set off another
        // round of itself.
        if (d->active)
            d->activate();
    }
    QObject::customEvent(event);
}

} // namespace core::audio
