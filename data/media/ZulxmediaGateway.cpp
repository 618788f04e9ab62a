#include "data/media/ZulxmediaGateway.h"
#include "data/media/ZulxmediaGateway_p.h"

#include "vesk/audio/ZulxaudioWrapper.h"
#include "vesk/video/ZulxvideoWrapper.h"

#include "AudioCommands.pb.h"
#include "AudioEvents.pb.h"
#include "VideoCommands.pb.h"
#include "VideoEvents.pb.h"

#include <QDebug>

#include <cstdlib>

namespace brevont::data {

namespace {

int groupNumberOf(const domain::RoomId& roomId)
{
    return roomId.groupId();
}

void sendAudioCommand(const google::protobuf::MessageLite& message)
{
    // A refused command (no engine loaded) is not retried: the engine owns the audio state.
    if (auto* wrapper = vesk::audio::ZulxaudioWrapper::instance())
        wrapper->send(message);
}

template <typename List> QVector<domain::AudioDevice> devicesOf(const List& list)
{
    QVector<domain::AudioDevice> devices;
    for (const AudioDevice& entry : list.devices())
        devices.append({ entry.id(), QString::fromStdString(entry.friendly_name()),
            QString::fromStdString(entry.guid()) });
    return devices;
}

template <typename Event> bool parseAudioEvent(Event& event, const unsigned char* data, int size)
{
    return event.ParseFromArray(data, size);
}

} // namespace

double scaleAudioLevel(int level)
{
    if (level < 0 || level > 1000)
        return 1.0;
    return level / 1000.0;
}

ZulxmediaGatewayPrivate::ZulxmediaGatewayPrivate(ZulxmediaGateway* q)
    : q(q)
{
}

std::vector<int> ZulxmediaGatewayPrivate::handledTypes()
{
    return { AudioEvtType_OnAuthenticated, AudioEvtType_OnConnected, AudioEvtType_OnDisconnected,
        AudioEvtType_SpeakerChange, AudioEvtType_SpeakerVolume, AudioEvtType_MicrophoneVolume,
        AudioEvtType_MicrophoneBlocked, AudioEvtType_MicrophoneTransmitted, AudioEvtType_voiceActivated,
        AudioEvtType_voiceDeactivated, AudioEvtType_TalkingWhileMuted, AudioEvtType_input_devices,
        AudioEvtType_output_devices, AudioEvtType_USBDeviceAdded, AudioEvtType_USBDeviceRemoved,
        AudioEvtType_AudioDeviceChanged };
}

void ZulxmediaGatewayPrivate::onMessage(int type, const unsigned char* data, int size)
{
    q->handleAudioEvent(type, data, size);
}

std::vector<int> ZulxmediaGatewayVideoListener::handledTypes()
{
    return { PUBLISHER_VIDEO_CAPTURE_DEVICE_LIST, USB_DEVICE_ADDED, USB_DEVICE_REMOVED };
}

void ZulxmediaGatewayVideoListener::onMessage(int type, const unsigned char* data, int size)
{
    q->handleVideoEvent(type, data, size);
}

ZulxmediaGateway::ZulxmediaGateway()
    : d(std::make_unique<ZulxmediaGatewayPrivate>(this))
    , video_(std::make_unique<ZulxmediaGatewayVideoListener>(this))
{
    if (auto* wrapper = vesk::audio::ZulxaudioWrapper::instance())
        wrapper->addListener(d.get());
    if (auto* wrapper = vesk::video::ZulxvideoWrapper::instance())
        wrapper->addListener(video_.get());
}

ZulxmediaGateway::~ZulxmediaGateway()
{
    if (auto* wrapper = vesk::audio::ZulxaudioWrapper::instance())
        wrapper->removeListener(d.get());
    if (auto* wrapper = vesk::video::ZulxvideoWrapper::instance())
        wrapper->removeListener(video_.get());
}

void ZulxmediaGateway::videoGetCaptureDevices()
{
    VideoPublisherGetCaptureDevices m;
    m.set_type(PUBLISHER_GET_CAPTURE_DEVICES);
    if (auto* wrapper = vesk::video::ZulxvideoWrapper::instance())
        wrapper->send(m);
}

void ZulxmediaGateway::videoPublisherSelectCaptureDevice(int deviceIndex)
{
    VideoPublisherSelectCaptureDevice m;
    m.set_type(PUBLISHER_SELECT_CAPTURE_DEVICE);
    m.set_device_id(deviceIndex);
    if (auto* wrapper = vesk::video::ZulxvideoWrapper::instance())
        wrapper->send(m);
}

void ZulxmediaGateway::handleVideoEvent(int type, const unsigned char* data, int size)
{
    switch (type) {
    case PUBLISHER_VIDEO_CAPTURE_DEVICE_LIST: {
        VideoPublisherCaptureDeviceList e;
        if (!e.ParseFromArray(data, size))
            return;
        QStringList names;
        for (const VideoPublisherCaptureDevice& device : e.devices())
            names << QString::fromStdString(device.friendly_name());
        emit captureDevicesReceived(names);
        return;
    }
    case USB_DEVICE_ADDED:
    case USB_DEVICE_REMOVED:
        emit captureDevicesChanged();
        return;
    default:
        return;
    }
}

void ZulxmediaGateway::audioToggleMic(bool enabled, std::optional<domain::RoomId> roomId)
{
    AudioToggleMic m;
    m.set_type(AudioMsgType_toggle_mic);
    const int room = roomId ? groupNumberOf(*roomId) : -1;
    m.set_room_id(room);
    m.set_enabled(enabled);
    qDebug() << "ZulxmediaGateway:"
             << "AudioMsgType_toggle_mic"
             << "Toggle:" << enabled << "Room:" << room;
    sendAudioCommand(m);
}

void ZulxmediaGateway::audioToggleSpeaker(bool enabled, domain::RoomId roomId)
{
    AudioToggleSpeaker m;
    m.set_type(AudioMsgType_toggle_speaker);
    m.set_room_id(groupNumberOf(roomId));
    m.set_enabled(enabled);
    sendAudioCommand(m);
}

void ZulxmediaGateway::audioCreatePlayback(domain::AudioPlaybackParams params)
{
    AudioCreatePlayback m;
    m.set_type(AudioMsgType_create_playback);
    m.set_playback_option(255);
    m.set_audio_channels(params.audioChannels);
    m.set_room_audio_setting_a(params.roomAudioSettingA);
    m.set_room_audio_setting_b(params.roomAudioSettingB);
    m.set_room_id(groupNumberOf(params.roomId));
    m.set_user_id(params.userId);
    m.set_server_address(params.serverAddress.toStdString());
    m.set_server_port(params.serverPort);
    if (params.connectRetry)
        m.set_connect_retry(*params.connectRetry);
    if (params.ringBuffer) {
        const domain::AudioRingBufferConfig& rb = *params.ringBuffer;
        AudioRingBufferSettings* s = m.mutable_ring_buffer_settings();
        s->set_type(AudioMsgType_ring_buffer_settings);
        if (rb.bufferSize)
            s->set_buffer_size(*rb.bufferSize);
        if (rb.lowWatermark)
            s->set_low_watermark(*rb.lowWatermark);
        if (rb.highWatermark)
            s->set_high_watermark(*rb.highWatermark);
        if (rb.adjustUpMs)
            s->set_adjust_up_ms(*rb.adjustUpMs);
        if (rb.gapMaxMs)
            s->set_gap_max_ms(*rb.gapMaxMs);
        if (rb.gapMinSamples)
            s->set_gap_min_samples(*rb.gapMinSamples);
        if (rb.gapMinGpm)
            s->set_gap_min_gpm(*rb.gapMinGpm);
    }
    sendAudioCommand(m);
}

void ZulxmediaGateway::audioShutdownPlayback(domain::RoomId roomId)
{
    AudioShutdownPlayback m;
    m.set_type(AudioMsgType_shutdown_playback);
    m.set_room_id(groupNumberOf(roomId));
    sendAudioCommand(m);
}

void ZulxmediaGateway::audioReInit(
    domain::RoomId roomId, int roomAudioSettingB, int roomAudioSettingA, int audioChannels)
{
    AudioReInit m;
    m.set_type(AudioMsgType_reinit);
    m.set_room_id(groupNumberOf(roomId));
    m.set_room_audio_setting_a(roomAudioSettingA);
    m.set_audio_channels(audioChannels);
    m.set_room_audio_setting_b(roomAudioSettingB);
    sendAudioCommand(m);
}

void ZulxmediaGateway::audioSetVoiceActivation(domain::RoomId roomId, bool enabled)
{
    AudioSetVoiceActivation m;
    m.set_type(AudioMsgType_set_voice_activation);
    m.set_room_id(groupNumberOf(roomId));
    m.set_enabled(enabled);
    sendAudioCommand(m);
}

void ZulxmediaGateway::audioIgnoreUser(domain::UserId userId, bool ignore)
{
    AudioIgnoreUser m;
    m.set_type(AudioMsgType_ignore_user);
    m.set_user_id(userId);
    m.set_ignore(ignore);
    sendAudioCommand(m);
}

void ZulxmediaGateway::audioSetActiveGroup(domain::RoomId roomId)
{
    AudioSetActiveGroup m;
    m.set_type(AudioMsgType_set_active_group);
    m.set_room_id(groupNumberOf(roomId));
    sendAudioCommand(m);
}

void ZulxmediaGateway::audioGetInputDevices()
{
    AudioGetInputDevices m;
    m.set_type(AudioMsgType_get_input_devices);
    sendAudioCommand(m);
}

void ZulxmediaGateway::audioGetOutputDevices()
{
    AudioGetOutputDevices m;
    m.set_type(AudioMsgType_get_output_devices);
    sendAudioCommand(m);
}

void ZulxmediaGateway::audioSelectInputDevice(int deviceId)
{
    AudioSelectInputDevice m;
    m.set_type(AudioMsgType_select_input_device);
    m.set_device_id(deviceId);
    sendAudioCommand(m);
}

void ZulxmediaGateway::audioSelectOutputDevice(int deviceId)
{
    AudioSelectOutputDevice m;
    m.set_type(AudioMsgType_select_output_device);
    m.set_device_id(deviceId);
    sendAudioCommand(m);
}

void ZulxmediaGateway::handleAudioEvent(int type, const unsigned char* data, int size)
{
    using domain::RoomId;
    switch (type) {
    case AudioEvtType_input_devices: {
        AudioInputDevices e;
        if (parseAudioEvent(e, data, size))
            emit audioInputDevicesReceived(devicesOf(e));
        return;
    }
    case AudioEvtType_output_devices: {
        AudioOutputDevices e;
        if (parseAudioEvent(e, data, size))
            emit audioOutputDevicesReceived(devicesOf(e));
        return;
    }
    case AudioEvtType_USBDeviceAdded:
    case AudioEvtType_USBDeviceRemoved:
    case AudioEvtType_AudioDeviceChanged:
        emit audioDevicesChanged();
        return;
    case AudioEvtType_OnAuthenticated:
        return;
    case AudioEvtType_OnConnected: {
        AudioOnConnected e;
        if (parseAudioEvent(e, data, size))
            emit audioConnected(RoomId::fromGroupId(e.room_id()));
        return;
    }
    case AudioEvtType_OnDisconnected: {
        AudioOnDisconnected e;
        if (parseAudioEvent(e, data, size))
            emit audioDisconnected(RoomId::fromGroupId(e.room_id()));
        return;
    }
    case AudioEvtType_SpeakerChange: {
        AudioSpeakerChange e;
        if (parseAudioEvent(e, data, size))
            emit currentTalkerChanged(
                RoomId::fromGroupId(e.room_id()), std::abs(e.user_id()), e.user_id() > 0);
        return;
    }
    case AudioEvtType_SpeakerVolume: {
        AudioSpeakerVolume e;
        if (parseAudioEvent(e, data, size))
            emit speakerVolumeChanged(scaleAudioLevel(e.level()), RoomId::fromGroupId(e.room_id()));
        return;
    }
    case AudioEvtType_MicrophoneVolume: {
        AudioMicrophoneVolume e;
        if (!parseAudioEvent(e, data, size))
            return;
        std::optional<RoomId> room;
        if (e.room_id() != -1)
            room = RoomId::fromGroupId(e.room_id());
        emit microphoneVolumeChanged(scaleAudioLevel(e.level()), room);
        return;
    }
    case AudioEvtType_MicrophoneBlocked: {
        AudioMicrophoneBlocked e;
        if (parseAudioEvent(e, data, size))
            emit myMicrophoneWasBlocked(RoomId::fromGroupId(e.room_id()));
        return;
    }
    case AudioEvtType_MicrophoneTransmitted: {
        AudioMicrophoneTransmitted e;
        if (parseAudioEvent(e, data, size))
            emit myMicrophoneWasUnblocked(RoomId::fromGroupId(e.room_id()));
        return;
    }
    case AudioEvtType_voiceActivated: {
        AudioVoiceActivated e;
        if (parseAudioEvent(e, data, size))
            emit iStartedTalking(RoomId::fromGroupId(e.room_id()));
        return;
    }
    case AudioEvtType_voiceDeactivated: {
        AudioVoiceDeactivated e;
        if (parseAudioEvent(e, data, size))
            emit iStoppedTalking(RoomId::fromGroupId(e.room_id()));
        return;
    }
    case AudioEvtType_TalkingWhileMuted: {
        AudioTalkingWhileMuted e;
        if (parseAudioEvent(e, data, size))
            emit voiceDetectedWhileBeingMuted(RoomId::fromGroupId(e.room_id()));
        return;
    }
    default:
        qWarning() << "Unhandled message:" << type;
    }
}

} // namespace brevont::data
