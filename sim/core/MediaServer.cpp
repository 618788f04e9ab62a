/*
 * Plays the voice server for the connected engines: it takes their audio commands, keeps who is in
 * which room and who is talking, and sends back the events that follow. Commands enter through
 * handleCommand, which offers them to the device code first and then handles playbacks, the
 * microphone and the loopback test. A room's talkers come from two places, the world's simulated
 * users and the connections whose playback is talking, and both share the room's voice slots. The
 * remaining entry points change that state from outside, and connectionClosed has to be called
 * when an engine goes away, so that its talkers and sets are cleared.
 */
#include "sim/core/MediaServer.h"
#include "sim/core/MediaServer_p.h"

#include "sim/common/RelayFrame.h"
#include "sim/core/PrivateRooms.h"
#include "sim/core/Recorder.h"
#include "sim/core/World.h"

#include "AudioCommands.pb.h"
#include "AudioEvents.pb.h"

namespace sim {

namespace {

// The host a create_playback has to name, or it is refused. The .invalid domain is reserved and
// does not resolve, so a client that really tried to connect would reach nobody.
const char* const kSimVoiceHost = "sim-voice.invalid";

// The caller gives the message class and the type value separately and has to keep them matching,
// as the compiler does not check the pair.
template <typename Event> Event roomAudioEvent(AudioEvtType type, int groupId)
{
    Event e;
    e.set_type(type);
    e.set_room_id(groupId);
    return e;
}

} // namespace

MediaServerPrivate::MediaServerPrivate(World& w, Recorder& r, MediaServer::SendFn s)
    : world(w)
    , recorder(r)
    , send(std::move(s))
{
}

// The simulated talkers of a room, copied from the world on first use and kept here from then on;
// later changes come through setTalker. A group that is no world room, such as a private one,
// starts with an empty set.
QSet<int>& MediaServerPrivate::worldTalkers(int groupId)
{
    auto it = talkersByGroup.find(groupId);
    if (it == talkersByGroup.end()) {
        WorldRoom room;
        QSet<int> initial;
        if (world.roomByGroup(groupId, &room)) {
            for (int uid : room.talkers)
                initial.insert(uid);
        }
        it = talkersByGroup.emplace(groupId, initial).first;
    }
    return it->second;
}

// Adds the simulated talkers to the connections talking in the room: two of the first and one of
// the second make 3. Being const, it cannot load the simulated ones, so worldTalkers has to be
// called for the group beforehand or they count as none.
int MediaServerPrivate::usedSlots(int groupId) const
{
    int used = 0;
    if (auto it = talkersByGroup.find(groupId); it != talkersByGroup.end())
        used += it->second.size();
    for (const auto& [conn, rooms] : playbacks) {
        auto p = rooms.find(groupId);
        if (p != rooms.end() && p->second.talking)
            ++used;
    }
    return used;
}

void MediaServerPrivate::sendEvent(int connection, const google::protobuf::MessageLite& event)
{
    send(connection, event.SerializeAsString());
}

// Reaches just the connections with a playback for this room, leaving out the one the change came
// from.
void MediaServerPrivate::tellOthers(int groupId, int exceptConnection, int uid, bool talking)
{
    for (const auto& [conn, rooms] : playbacks) {
        if (conn == exceptConnection || !rooms.count(groupId))
            continue;
        AudioSpeakerChange change = roomAudioEvent<AudioSpeakerChange>(AudioEvtType_SpeakerChange, groupId);
        // The sign carries the state: user 42 starting to talk is sent as 42, and stopping as -42.
        change.set_user_id(talking ? uid : -uid);
        sendEvent(conn, change);
    }
}

// Does nothing for a playback that is not talking, so callers need not check first. It tells the
// others but not the connection itself; what that one hears, if anything, is up to the caller.
void MediaServerPrivate::stopTalking(int connection, int groupId, MediaPlayback& playback)
{
    if (!playback.talking)
        return;
    playback.talking = false;
    tellOthers(groupId, connection, playback.userId, false);
}

MediaServer::MediaServer(World& world, Recorder& recorder, SendFn send)
    : d(std::make_unique<MediaServerPrivate>(world, recorder, std::move(send)))
{
}

MediaServer::~MediaServer() = default;

void MediaServer::handleCommand(int connection, const std::string& payload)
{
    AudioMsg header;
    if (!header.ParsePartialFromString(payload) || !header.has_type()) {
        d->recorder.addViolation({ ViolationKind::MalformedMessage, connection, 0,
            QStringLiteral("audio command without a type") });
        return;
    }
    const int type = header.type();
    auto record = [&](const QString& name, const QString& summary) {
        d->recorder.record({ connection, static_cast<int>(RelayChannel::Audio), type, name, summary });
    };
    // Runs before the switch also because it enrols the connection for USB events, whatever the
    // type.
    if (d->handleDeviceCommand(connection, type, payload))
        return;
    switch (type) {
    case AudioMsgType_create_playback: {
        AudioCreatePlayback m;
        m.ParsePartialFromString(payload);
        const int group = m.room_id();
        record(QStringLiteral("AudioCreatePlayback"),
            QStringLiteral("group %1 %2:%3")
                .arg(group)
                .arg(QString::fromStdString(m.server_address()))
                .arg(m.server_port()));
        WorldRoom room;
        PrivateRoom privateRoom;
        const bool known
            = d->world.roomByGroup(group, &room) || d->world.privateRooms().byGroupId(group, &privateRoom);
        // The port is tied to the room: group 7 must come with port 30007. A wrong host, port or
        // group is recorded as a violation and answered with a disconnect, and no playback is
        // stored.
        if (m.server_address() != kSimVoiceHost || m.server_port() != 30000 + group || !known) {
            d->recorder.addViolation({ ViolationKind::UnknownMediaEndpoint, connection, type,
                QStringLiteral("voice endpoint %1:%2 for group %3")
                    .arg(QString::fromStdString(m.server_address()))
                    .arg(m.server_port())
                    .arg(group) });
            d->sendEvent(connection, roomAudioEvent<AudioOnDisconnected>(AudioEvtType_OnDisconnected, group));
            return;
        }
        // A second create for the room replaces the playback.
        d->playbacks[connection][group] = MediaPlayback { m.user_id(), false };
        // The client hears that it is authenticated, then connected, and after that who is already
        // talking, first the simulated users and then the other connections. Later changes reach
        // it through tellOthers, as its playback is already stored.
        d->sendEvent(connection, roomAudioEvent<AudioOnAuthenticated>(AudioEvtType_OnAuthenticated, group));
        d->sendEvent(connection, roomAudioEvent<AudioOnConnected>(AudioEvtType_OnConnected, group));
        for (int uid : d->worldTalkers(group)) {
            AudioSpeakerChange change = roomAudioEvent<AudioSpeakerChange>(AudioEvtType_SpeakerChange, group);
            change.set_user_id(uid);
            d->sendEvent(connection, change);
        }
        for (const auto& [conn, rooms] : d->playbacks) {
            auto p = rooms.find(group);
            if (conn != connection && p != rooms.end() && p->second.talking) {
                AudioSpeakerChange change
                    = roomAudioEvent<AudioSpeakerChange>(AudioEvtType_SpeakerChange, group);
                change.set_user_id(p->second.userId);
                d->sendEvent(connection, change);
            }
        }
        return;
    }
    case AudioMsgType_shutdown_playback: {
        AudioShutdownPlayback m;
        m.ParsePartialFromString(payload);
        record(QStringLiteral("AudioShutdownPlayback"), QStringLiteral("group %1").arg(m.room_id()));
        auto& rooms = d->playbacks[connection];
        auto it = rooms.find(m.room_id());
        if (it != rooms.end()) {
            // Must come before the erase, which destroys the playback; otherwise the others would
            // go on showing this user as talking.
            d->stopTalking(connection, m.room_id(), it->second);
            rooms.erase(it);
        }
        return; // no answer: a disconnect here would make the client ask for a new server
    }
    case AudioMsgType_toggle_mic: {
        AudioToggleMic m;
        m.ParsePartialFromString(payload);
        const int group = m.room_id();
        record(QStringLiteral("AudioToggleMic"), QStringLiteral("group %1 %2").arg(group).arg(m.enabled()));
        auto& rooms = d->playbacks[connection];
        auto it = rooms.find(group);
        // Without a playback for the room the command is recorded and has no other effect.
        if (it == rooms.end())
            return;
        MediaPlayback& playback = it->second;
        if (m.enabled()) {
            // A repeated "on" must stop here, or the connection's own slot would count against it
            // in a full room.
            if (playback.talking)
                return;
            WorldRoom room;
            PrivateRoom privateRoom;
            // A private room has the two talker slots its join answer gives.
            if (!d->world.roomByGroup(group, &room) && d->world.privateRooms().byGroupId(group, &privateRoom))
                room.audioChannels = 2;
            // Called for its side effect: it loads the simulated talkers, which usedSlots counts
            // but cannot load.
            d->worldTalkers(group);
            // With two channels, one simulated talker and one talking connection fill the room (2
            // >= 2), and a third is blocked. A slot that comes free later does not start the
            // blocked one; the client has to switch the microphone on again.
            if (d->usedSlots(group) >= room.audioChannels) {
                playback.blocked = true;
                d->sendEvent(connection,
                    roomAudioEvent<AudioMicrophoneBlocked>(AudioEvtType_MicrophoneBlocked, group));
                return;
            }
            // Sent just after an earlier refusal, and ahead of the voice event, to take back the
            // blocked state the client was told of.
            if (playback.blocked) {
                playback.blocked = false;
                d->sendEvent(connection,
                    roomAudioEvent<AudioMicrophoneTransmitted>(AudioEvtType_MicrophoneTransmitted, group));
            }
            playback.talking = true;
            d->sendEvent(connection, roomAudioEvent<AudioVoiceActivated>(AudioEvtType_voiceActivated, group));
            d->tellOthers(group, connection, playback.userId, true);
        } else if (playback.talking) {
            d->stopTalking(connection, group, playback);
            d->sendEvent(
                connection, roomAudioEvent<AudioVoiceDeactivated>(AudioEvtType_voiceDeactivated, group));
        }
        return;
    }
    case AudioMsgType_create_loopback:
        record(QStringLiteral("AudioCreateLoopback"), QString());
        d->loopbacks.insert(connection);
        return;
    case AudioMsgType_shutdown_loopback:
        record(QStringLiteral("AudioShutdownLoopback"), QString());
        d->loopbacks.remove(connection);
        return;
    default:
        // Speaker, active group, voice activation and the rest change nothing the service reports.
        record(QStringLiteral("AudioMsg"), QStringLiteral("type %1").arg(type));
        return;
    }
}

void MediaServer::connectionClosed(int connection)
{
    // remove() is true when the microphone test was still on, so an engine that shut its loopback
    // down first causes no violation.
    if (d->loopbacks.remove(connection)) {
        d->recorder.addViolation({ ViolationKind::LoopbackLeftRunning, connection, AudioMsgType_shutdown_loopback,
            QStringLiteral("the engine closed with the microphone test on") });
    }
    d->engineConnections.remove(connection);
    d->videoConnections.remove(connection);
    d->videoViewers.erase(connection);
    d->blacklists.erase(connection);
    auto it = d->playbacks.find(connection);
    if (it == d->playbacks.end())
        return;
    // The others are told of the stopped talkers while the playbacks still exist; the whole entry
    // is erased afterwards, not during the loop.
    for (auto& [group, playback] : it->second)
        d->stopTalking(connection, group, playback);
    d->playbacks.erase(it);
}

// Changes a simulated talker. Asking for the state it already has sends nothing, so clients get no
// duplicate events. The slot limit is not applied here: simulated talkers can fill a room beyond
// its channels, and microphones are then refused.
void MediaServer::setTalker(int groupId, int uid, bool talking)
{
    QSet<int>& talkers = d->worldTalkers(groupId);
    if (talking == talkers.contains(uid))
        return;
    if (talking)
        talkers.insert(uid);
    else
        talkers.remove(uid);
    // No connection caused this change, so -1 is given as the one to leave out.
    d->tellOthers(groupId, -1, uid, talking);
}

// Cuts the room's voice for the connections in it and returns how many there were. The playbacks
// are removed, so a client has to send create_playback again before its microphone works there.
int MediaServer::dropAudio(int groupId)
{
    int n = 0;
    for (auto& [conn, rooms] : d->playbacks) {
        auto it = rooms.find(groupId);
        if (it == rooms.end())
            continue;
        d->stopTalking(conn, groupId, it->second);
        rooms.erase(it);
        d->sendEvent(conn, roomAudioEvent<AudioOnDisconnected>(AudioEvtType_OnDisconnected, groupId));
        ++n;
    }
    return n;
}

// Tells the connections where uid is in the room with the microphone off. The result is 0 if uid
// is absent, is talking, or is a simulated user without a playback.
int MediaServer::talkWhileMuted(int groupId, int uid)
{
    int n = 0;
    for (auto& [conn, rooms] : d->playbacks) {
        auto it = rooms.find(groupId);
        if (it == rooms.end() || it->second.userId != uid || it->second.talking)
            continue;
        d->sendEvent(conn, roomAudioEvent<AudioTalkingWhileMuted>(AudioEvtType_TalkingWhileMuted, groupId));
        ++n;
    }
    return n;
}

} // namespace sim
