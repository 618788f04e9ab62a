#include "data/media/ZulxmediaGateway.h"

#include "AudioEvents.pb.h"

#include <gtest/gtest.h>

using brevont::data::ZulxmediaGateway;
using brevont::domain::RoomId;

namespace {

struct MediaSignalLog
{
    explicit MediaSignalLog(ZulxmediaGateway& g)
    {
        QObject::connect(&g, &ZulxmediaGateway::audioConnected,
            [this](const RoomId& r) { lines << QStringLiteral("connected %1").arg(r.groupId()); });
        QObject::connect(&g, &ZulxmediaGateway::audioDisconnected,
            [this](const RoomId& r) { lines << QStringLiteral("disconnected %1").arg(r.groupId()); });
        QObject::connect(
            &g, &ZulxmediaGateway::currentTalkerChanged, [this](const RoomId& r, int u, bool on) {
                lines << QStringLiteral("talker %1 %2 %3").arg(r.groupId()).arg(u).arg(on);
            });
        QObject::connect(&g, &ZulxmediaGateway::speakerVolumeChanged, [this](double v, const RoomId& r) {
            lines << QStringLiteral("speaker %1 %2").arg(v).arg(r.groupId());
        });
        QObject::connect(
            &g, &ZulxmediaGateway::microphoneVolumeChanged, [this](double v, const std::optional<RoomId>& r) {
                lines << QStringLiteral("mic %1 %2").arg(v).arg(r ? QString::number(r->groupId()) : "none");
            });
        QObject::connect(&g, &ZulxmediaGateway::myMicrophoneWasBlocked,
            [this](const RoomId& r) { lines << QStringLiteral("blocked %1").arg(r.groupId()); });
        QObject::connect(&g, &ZulxmediaGateway::myMicrophoneWasUnblocked,
            [this](const RoomId& r) { lines << QStringLiteral("unblocked %1").arg(r.groupId()); });
        QObject::connect(&g, &ZulxmediaGateway::iStartedTalking,
            [this](const RoomId& r) { lines << QStringLiteral("i started %1").arg(r.groupId()); });
        QObject::connect(&g, &ZulxmediaGateway::iStoppedTalking,
            [this](const RoomId& r) { lines << QStringLiteral("i stopped %1").arg(r.groupId()); });
        QObject::connect(&g, &ZulxmediaGateway::voiceDetectedWhileBeingMuted,
            [this](const RoomId& r) { lines << QStringLiteral("muted voice %1").arg(r.groupId()); });
    }
    QStringList lines;
};

template <typename Event> void feedAudioEvent(ZulxmediaGateway& g, Event e, AudioEvtType type)
{
    e.set_type(type);
    const std::string bytes = e.SerializeAsString();
    g.handleAudioEvent(
        type, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
}

TEST(ZulxmediaGatewayTest, AudioEventsBecomeSignals)
{
    ZulxmediaGateway gateway;
    MediaSignalLog log(gateway);
    AudioOnConnected connected;
    connected.set_room_id(77);
    feedAudioEvent(gateway, connected, AudioEvtType_OnConnected);
    AudioOnAuthenticated authenticated;
    authenticated.set_room_id(77);
    feedAudioEvent(gateway, authenticated, AudioEvtType_OnAuthenticated);
    AudioOnDisconnected disconnected;
    disconnected.set_room_id(77);
    feedAudioEvent(gateway, disconnected, AudioEvtType_OnDisconnected);
    for (int uid : { 42, -42, 0 }) {
        AudioSpeakerChange change;
        change.set_room_id(77);
        change.set_user_id(uid);
        feedAudioEvent(gateway, change, AudioEvtType_SpeakerChange);
    }
    for (int level : { 0, 500, 1000, 1001, -1 }) {
        AudioSpeakerVolume v;
        v.set_room_id(77);
        v.set_level(level);
        feedAudioEvent(gateway, v, AudioEvtType_SpeakerVolume);
    }
    for (int room : { -1, 7 }) {
        AudioMicrophoneVolume v;
        v.set_room_id(room);
        v.set_level(250);
        feedAudioEvent(gateway, v, AudioEvtType_MicrophoneVolume);
    }
    AudioMicrophoneBlocked blocked;
    blocked.set_room_id(77);
    feedAudioEvent(gateway, blocked, AudioEvtType_MicrophoneBlocked);
    AudioMicrophoneTransmitted transmitted;
    transmitted.set_room_id(77);
    feedAudioEvent(gateway, transmitted, AudioEvtType_MicrophoneTransmitted);
    AudioVoiceActivated on;
    on.set_room_id(77);
    feedAudioEvent(gateway, on, AudioEvtType_voiceActivated);
    AudioVoiceDeactivated off;
    off.set_room_id(77);
    feedAudioEvent(gateway, off, AudioEvtType_voiceDeactivated);
    AudioTalkingWhileMuted muted;
    muted.set_room_id(77);
    feedAudioEvent(gateway, muted, AudioEvtType_TalkingWhileMuted);

    EXPECT_EQ(log.lines,
        (QStringList { "connected 77", "disconnected 77", "talker 77 42 1", "talker 77 42 0", "talker 77 0 0",
            "speaker 0 77", "speaker 0.5 77", "speaker 1 77", "speaker 1 77", "speaker 1 77", "mic 0.25 none",
            "mic 0.25 7", "blocked 77", "unblocked 77", "i started 77", "i stopped 77", "muted voice 77" }));
}

TEST(ZulxmediaGatewayTest, UnparsableEventEmitsNothing)
{
    ZulxmediaGateway gateway;
    MediaSignalLog log(gateway);
    const unsigned char garbage[] = { 0xff, 0xff, 0xff };
    gateway.handleAudioEvent(AudioEvtType_OnConnected, garbage, sizeof garbage);
    EXPECT_TRUE(log.lines.isEmpty());
}

} // namespace

namespace {

TEST(ZulxmediaGatewayTest, DeviceListsAndDeviceChangesBecomeSignals)
{
    ZulxmediaGateway gateway;
    QStringList lines;
    QObject::connect(&gateway, &ZulxmediaGateway::audioInputDevicesReceived,
        [&](const QVector<brevont::domain::AudioDevice>& devices) {
            for (const auto& d : devices)
                lines << QStringLiteral("in %1 %2 %3").arg(d.id).arg(d.friendlyName, d.guid);
        });
    QObject::connect(&gateway, &ZulxmediaGateway::audioOutputDevicesReceived,
        [&](const QVector<brevont::domain::AudioDevice>& devices) {
            lines << QStringLiteral("out %1").arg(devices.size());
        });
    QObject::connect(
        &gateway, &ZulxmediaGateway::audioDevicesChanged, [&] { lines << QStringLiteral("changed"); });

    AudioInputDevices inputs;
    AudioDevice* mic = inputs.add_devices();
    mic->set_id(3);
    mic->set_friendly_name("Desk Mic");
    mic->set_guid("{g}");
    feedAudioEvent(gateway, inputs, AudioEvtType_input_devices);
    feedAudioEvent(gateway, AudioOutputDevices(), AudioEvtType_output_devices);
    feedAudioEvent(gateway, AudioUSBDeviceAdded(), AudioEvtType_USBDeviceAdded);
    feedAudioEvent(gateway, AudioUSBDeviceRemoved(), AudioEvtType_USBDeviceRemoved);
    feedAudioEvent(gateway, AudioDeviceChanged(), AudioEvtType_AudioDeviceChanged);
    EXPECT_EQ(lines, QStringList({ "in 3 Desk Mic {g}", "out 0", "changed", "changed", "changed" }));
}

} // namespace
