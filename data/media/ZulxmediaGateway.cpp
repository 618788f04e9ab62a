#include "data/media/ZulxmediaGateway.h"
#include "data/media/ZulxmediaGateway_p.h"

#include "data/media/ZulxmediaProtocolAdjuster.h"
#include "vesk/audio/ZulxaudioWrapper.h"
#include "vesk/video/ZulxvideoWrapper.h"

#include "AudioCommands.pb.h"
#include "AudioEvents.pb.h"
#include "VideoCommands.pb.h"
#include "VideoEvents.pb.h"

#include <QDebug>
#include <QHash>

#include <cstdint>
#include <limits>

namespace brevont::data {

namespace {

using Channel = ZulxmediaGateway::Channel;

QString nameFromTable(const QHash<int, QString>& names, int type, const char* unknownPattern)
{
    const auto it = names.constFind(type);
    return it != names.constEnd() ? *it : QString::fromLatin1(unknownPattern).arg(type);
}

// One command in the making: sent when it goes out of scope. Serialized partially, as a missing
// required field must never end the process; nothing here may throw.
template <typename Message> class ScopedCommand
{
public:
    ScopedCommand(const ZulxmediaGateway::Impl& impl, Channel channel, int type)
        : impl_(impl)
        , channel_(channel)
    {
        message_.set_type(static_cast<decltype(message_.type())>(type));
    }
    ~ScopedCommand()
    {
        try {
            std::string bytes;
            message_.SerializePartialToString(&bytes);
            impl_.send(channel_, bytes);
        } catch (...) {
            qWarning() << "ZulxmediaGateway: a media command could not be sent";
        }
    }
    ScopedCommand(const ScopedCommand&) = delete;
    ScopedCommand& operator=(const ScopedCommand&) = delete;

    Message* operator->() { return &message_; }

private:
    const ZulxmediaGateway::Impl& impl_;
    Channel channel_;
    Message message_;
};

int groupNumberOf(const domain::RoomId& roomId)
{
    return roomId.groupId();
}

template <typename Message> bool parseMediaEvent(Message& message, const std::vector<unsigned char>& bytes)
{
    return message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
}

QString captureErrorName(int code)
{
    static const QHash<int, QString> names = [] {
        QHash<int, QString> n;
        const char* const suffixes[] = { "Unknown", "DeviceInfoFailed", "NoDevicesFound", "BadDeviceIndex",
            "SelectedDeviceFailed", "CameraStartFailed", "FirstFrameNotDelivered", "BroadcasterCreateFailed",
            "BroadcasterCreateTimeout", "InitEffectPlayer" };
        for (int i = 0; i < 10; ++i)
            n.insert(i,
                QStringLiteral("VideoPublisherCaptureDeviceFailure_DeviceErrorCode_%1")
                    .arg(QLatin1String(suffixes[i])));
        return n;
    }();
    return nameFromTable(names, code, "Unknown message:%1");
}

// Writes the closing line of a device list also when a receiver of the list throws.
class DeviceListLogScope
{
public:
    explicit DeviceListLogScope(QString name)
        : name_(std::move(name))
    {
        qDebug() << "ZulxmediaGateway:" << qPrintable(name_) << ">>>";
    }
    ~DeviceListLogScope() { qDebug() << "ZulxmediaGateway:" << qPrintable(name_) << "<<<"; }

private:
    QString name_;
};

template <typename Table> std::vector<int> keysOf(const Table& table)
{
    std::vector<int> keys;
    keys.reserve(table.size());
    for (const auto& entry : table)
        keys.push_back(entry.first);
    return keys;
}

} // namespace

double scaleAudioLevel(int level)
{
    if (level < 0 || level > 1000)
        return 1.0;
    return static_cast<double>(static_cast<float>(level) / 1000.0f);
}

QString audioCommandLogName(int type)
{
    static const QHash<int, QString> names = [] {
        const char* const list[] = { "create_playback", "shutdown_playback", "toggle_mic", "toggle_speaker",
            "set_speaker_volume", "set_microphone_volume", "get_input_devices", "get_output_devices",
            "select_input_device", "select_output_device", "set_voice_activation", "set_active_group",
            "disconnect_group", "create_loopback", "shutdown_loopback", "set_playback_mode",
            "set_device_enabled", "ignore_user", "user_settings", "ring_buffer_settings", "local_log_enable",
            "close_all_rooms", "reinit", "vad_length_ms" };
        QHash<int, QString> n;
        for (int i = 0; i < 24; ++i)
            n.insert(i + 1, QStringLiteral("AudioMsgType_%1").arg(QLatin1String(list[i])));
        return n;
    }();
    return nameFromTable(names, type, "Unknown message:%1");
}

QString videoCommandLogName(int type)
{
    static const QHash<int, QString> names { { 15, QStringLiteral("VIDEO_INIT") },
        { 6, QStringLiteral("PUBLISHER_GET_CAPTURE_DEVICES") },
        { 7, QStringLiteral("PUBLISHER_SELECT_CAPTURE_DEVICE") }, { 1, QStringLiteral("VIEWER_CREATE") },
        { 2, QStringLiteral("VIEWER_SHUTDOWN") }, { 16, QStringLiteral("VIEWER_LIST_SHUTDOWN") },
        { 4, QStringLiteral("PUBLISHER_CREATE") }, { 5, QStringLiteral("PUBLISHER_SHUTDOWN") },
        { 3, QStringLiteral("VIEWER_SET_DIMENSIONS") } };
    return nameFromTable(names, type, "Unknown message:%1");
}

QString audioEventLogName(int type)
{
    static const QHash<int, QString> names { { 1, QStringLiteral("AudioEvtType_OnAuthenticated") },
        { 2, QStringLiteral("AudioEvtType_OnConnected") }, { 3, QStringLiteral("AudioEvtType_OnDisconnected") },
        { 4, QStringLiteral("AudioEvtType_SpeakerChange") }, { 5, QStringLiteral("AudioEvtType_SpeakerVolume") },
        { 6, QStringLiteral("AudioEvtType_MicrophoneVolume") },
        { 7, QStringLiteral("AudioEvtType_MicrophoneBlocked") },
        { 8, QStringLiteral("AudioEvtType_MicrophoneTransmitted") },
        { 9, QStringLiteral("AudioEvtType_input_devices") }, { 10, QStringLiteral("AudioEvtType_output_devices") },
        { 12, QStringLiteral("AudioEvtType_voiceActivated") },
        { 13, QStringLiteral("AudioEvtType_voiceDeactivated") },
        { 17, QStringLiteral("AudioEvtType_DeviceFailure") }, { 19, QStringLiteral("AudioEvtType_USBDeviceAdded") },
        { 20, QStringLiteral("AudioEvtType_USBDeviceRemoved") },
        { 21, QStringLiteral("AudioEvtType_TalkingWhileMuted") },
        { 22, QStringLiteral("AudioEvtType_AudioDeviceChanged") } };
    return nameFromTable(names, type, "Unknown event:%1");
}

QString videoEventLogName(int type)
{
    static const QHash<int, QString> names { { 1, QStringLiteral("VIEWER_INTENDED_SIZE_CHANGE") },
        { 3, QStringLiteral("VIEWER_LOST_VIDEO") }, { 6, QStringLiteral("PUBLISHER_VIDEO_CAPTURE_DEVICE_LIST") },
        { 7, QStringLiteral("PUBLISHER_SELECT_CAPTURE_DEVICE_RETURN") }, { 9, QStringLiteral("VIEWER_CONNECTED") },
        { 11, QStringLiteral("PUBLISHER_VIDEO_CAPTURE_DEVICE_FAILURE") },
        { 12, QStringLiteral("PUBLISHER_CONNECTED") }, { 13, QStringLiteral("PUBLISHER_DISCONNECTED") },
        { 14, QStringLiteral("USB_DEVICE_ADDED") }, { 15, QStringLiteral("USB_DEVICE_REMOVED") },
        { 17, QStringLiteral("VIEWER_HAS_BLURRED_LAYER") }, { 18, QStringLiteral("VIEWER_BLURRED_VIDEO_STARTED") } };
    return nameFromTable(names, type, "Unknown event:%1");
}

// ---- the Impl: tables, dispatch, handlers ----

ZulxmediaGateway::Impl::Impl(ZulxmediaGateway* gateway, CommandSink commandSink)
    : q(gateway)
    , sink(std::move(commandSink))
{
    videoHandlers = {
        { VIEWER_INTENDED_SIZE_CHANGE, &Impl::onViewerIntendedSizeChange },
        { VIEWER_LOST_VIDEO, &Impl::onViewerLost },
        { PUBLISHER_VIDEO_CAPTURE_DEVICE_LIST, &Impl::onCaptureDeviceList },
        { PUBLISHER_SELECT_CAPTURE_DEVICE_RETURN, &Impl::onSelectCaptureDeviceReturn },
        { VIEWER_CONNECTED, &Impl::onViewerConnected },
        { PUBLISHER_VIDEO_CAPTURE_DEVICE_FAILURE, &Impl::onCaptureDeviceFailure },
        { PUBLISHER_CONNECTED, &Impl::onPublisherConnected },
        { PUBLISHER_DISCONNECTED, &Impl::onPublisherDisconnected },
        { USB_DEVICE_ADDED, &Impl::onVideoDeviceChange },
        { USB_DEVICE_REMOVED, &Impl::onVideoDeviceChange },
        { VIEWER_HAS_BLURRED_LAYER, &Impl::onViewerHasBlurredLayer },
        { VIEWER_BLURRED_VIDEO_STARTED, &Impl::onViewerBlurredVideoStarted },
    };
    audioHandlers = {
        { AudioEvtType_OnAuthenticated, &Impl::onAuthenticated },
        { AudioEvtType_OnConnected, &Impl::onConnected },
        { AudioEvtType_OnDisconnected, &Impl::onDisconnected },
        { AudioEvtType_SpeakerChange, &Impl::onSpeakerChange },
        { AudioEvtType_SpeakerVolume, &Impl::onSpeakerVolume },
        { AudioEvtType_MicrophoneVolume, &Impl::onMicrophoneVolume },
        { AudioEvtType_MicrophoneBlocked, &Impl::onMicrophoneBlocked },
        { AudioEvtType_MicrophoneTransmitted, &Impl::onMicrophoneTransmitted },
        { AudioEvtType_input_devices, &Impl::onInputDevices },
        { AudioEvtType_output_devices, &Impl::onOutputDevices },
        { AudioEvtType_voiceActivated, &Impl::onVoiceActivated },
        { AudioEvtType_voiceDeactivated, &Impl::onVoiceDeactivated },
        { AudioEvtType_DeviceFailure, &Impl::onAudioDeviceFailure },
        { AudioEvtType_USBDeviceAdded, &Impl::onAudioDeviceChange },
        { AudioEvtType_USBDeviceRemoved, &Impl::onAudioDeviceChange },
        { AudioEvtType_TalkingWhileMuted, &Impl::onTalkingWhileMuted },
        { AudioEvtType_AudioDeviceChanged, &Impl::onAudioDeviceChange },
    };
}

void ZulxmediaGateway::Impl::send(Channel channel, const std::string& bytes) const
{
    if (sink) {
        sink(channel, bytes);
        return;
    }
    // A refused command (no engine loaded) is not retried: the engine owns the media state.
    if (channel == Channel::Audio) {
        if (auto* wrapper = vesk::audio::ZulxaudioWrapper::instance())
            wrapper->sendMessage(bytes);
    } else if (auto* wrapper = vesk::video::ZulxvideoWrapper::instance()) {
        wrapper->sendMessage(bytes);
    }
}

std::vector<int> ZulxmediaGateway::Impl::audioHandledTypes()
{
    return keysOf(audioHandlers);
}

std::vector<int> ZulxmediaGateway::Impl::videoHandledTypes()
{
    return keysOf(videoHandlers);
}

void ZulxmediaGateway::Impl::onAudioMessage(int type, const unsigned char* data, int size)
{
    Bytes bytes(data, data + (size > 0 ? size : 0));
    if (adjuster)
        adjuster->adjustAudio(type, bytes);
    const auto it = audioHandlers.find(type);
    if (it == audioHandlers.end()) {
        qWarning() << "Unhandled message:" << type;
        return;
    }
    (this->*(it->second))(bytes);
}

void ZulxmediaGateway::Impl::onVideoMessage(int type, const unsigned char* data, int size)
{
    Bytes bytes(data, data + (size > 0 ? size : 0));
    if (adjuster)
        adjuster->adjustVideo(type, bytes);
    const auto it = videoHandlers.find(type);
    if (it == videoHandlers.end()) {
        qWarning() << "Unhandled message:" << type;
        return;
    }
    (this->*(it->second))(bytes);
}

void ZulxmediaGateway::Impl::onVideoData(const unsigned char* data, int size)
{
    // Engine thread: only the gateway pointer is touched. The message is kept per thread so its
    // picture string keeps its memory from frame to frame.
    thread_local VideoViewerNextFrame e;
    if (size < 0 || !e.ParseFromArray(data, size))
        return;
    domain::VideoRawFrame frame;
    frame.data = q->videoFrameBuffer(e.user_id());
    const std::string& pixels = e.frame_data();
    frame.data.assign(pixels.begin(), pixels.end());
    frame.size = QSize(e.width(), e.height());
    q->deliverVideoFrame(e.user_id(), std::move(frame));
}

void ZulxmediaGateway::Impl::onAuthenticated(const Bytes& bytes)
{
    AudioOnAuthenticated e;
    parseMediaEvent(e, bytes);
}

void ZulxmediaGateway::Impl::onConnected(const Bytes& bytes)
{
    AudioOnConnected e;
    if (parseMediaEvent(e, bytes))
        emit q->audioConnected(domain::RoomId::fromGroupId(e.room_id()));
}

void ZulxmediaGateway::Impl::onDisconnected(const Bytes& bytes)
{
    AudioOnDisconnected e;
    if (parseMediaEvent(e, bytes))
        emit q->audioDisconnected(domain::RoomId::fromGroupId(e.room_id()));
}

void ZulxmediaGateway::Impl::onSpeakerChange(const Bytes& bytes)
{
    AudioSpeakerChange e;
    if (!parseMediaEvent(e, bytes))
        return;
    // The sign says talking; the magnitude is the user. The one int32 without a magnitude is
    // no user at all.
    const std::int64_t signedId = e.user_id();
    const std::int64_t magnitude = signedId < 0 ? -signedId : signedId;
    if (magnitude > std::numeric_limits<std::int32_t>::max()) {
        qDebug() << "ZulxmediaGateway: talker change without a user dropped";
        return;
    }
    emit q->currentTalkerChanged(
        domain::RoomId::fromGroupId(e.room_id()), static_cast<domain::UserId>(magnitude), signedId > 0);
}

void ZulxmediaGateway::Impl::onSpeakerVolume(const Bytes& bytes)
{
    AudioSpeakerVolume e;
    if (parseMediaEvent(e, bytes))
        emit q->speakerVolumeChanged(scaleAudioLevel(e.level()), domain::RoomId::fromGroupId(e.room_id()));
}

void ZulxmediaGateway::Impl::onMicrophoneVolume(const Bytes& bytes)
{
    AudioMicrophoneVolume e;
    if (!parseMediaEvent(e, bytes))
        return;
    std::optional<domain::RoomId> room;
    if (e.room_id() != -1)
        room = domain::RoomId::fromGroupId(e.room_id());
    emit q->microphoneVolumeChanged(scaleAudioLevel(e.level()), room);
}

void ZulxmediaGateway::Impl::onMicrophoneBlocked(const Bytes& bytes)
{
    AudioMicrophoneBlocked e;
    if (parseMediaEvent(e, bytes))
        emit q->myMicrophoneWasBlocked(domain::RoomId::fromGroupId(e.room_id()));
}

void ZulxmediaGateway::Impl::onMicrophoneTransmitted(const Bytes& bytes)
{
    AudioMicrophoneTransmitted e;
    if (parseMediaEvent(e, bytes))
        emit q->myMicrophoneWasUnblocked(domain::RoomId::fromGroupId(e.room_id()));
}

namespace {

template <typename List> std::vector<domain::AudioDeviceInfo> loggedAudioDevices(const List& list)
{
    std::vector<domain::AudioDeviceInfo> devices;
    devices.reserve(static_cast<size_t>(list.devices_size()));
    for (const AudioDevice& entry : list.devices()) {
        domain::AudioDeviceInfo info { entry.id(), QString::fromStdString(entry.friendly_name()),
            QString::fromStdString(entry.guid()) };
        qDebug() << "ZulxmediaGateway:"
                 << "ID:" << info.id << "FriendlyName:" << info.friendlyName << "GUID:" << info.guid;
        devices.push_back(std::move(info));
    }
    return devices;
}

} // namespace

void ZulxmediaGateway::Impl::onInputDevices(const Bytes& bytes)
{
    AudioInputDevices e;
    if (!parseMediaEvent(e, bytes))
        return;
    DeviceListLogScope scope(audioEventLogName(AudioEvtType_input_devices));
    emit q->audioInputDeviceListReceived(loggedAudioDevices(e));
}

void ZulxmediaGateway::Impl::onOutputDevices(const Bytes& bytes)
{
    AudioOutputDevices e;
    if (!parseMediaEvent(e, bytes))
        return;
    DeviceListLogScope scope(audioEventLogName(AudioEvtType_output_devices));
    emit q->audioOutputDeviceListReceived(loggedAudioDevices(e));
}

void ZulxmediaGateway::Impl::onVoiceActivated(const Bytes& bytes)
{
    AudioVoiceActivated e;
    if (parseMediaEvent(e, bytes))
        emit q->iStartedTalking(domain::RoomId::fromGroupId(e.room_id()));
}

void ZulxmediaGateway::Impl::onVoiceDeactivated(const Bytes& bytes)
{
    AudioVoiceDeactivated e;
    if (parseMediaEvent(e, bytes))
        emit q->iStoppedTalking(domain::RoomId::fromGroupId(e.room_id()));
}

void ZulxmediaGateway::Impl::onAudioDeviceFailure(const Bytes& bytes)
{
    AudioDeviceFailure e;
    if (parseMediaEvent(e, bytes))
        qDebug() << "ZulxmediaGateway:" << qPrintable(audioEventLogName(e.type()));
}

void ZulxmediaGateway::Impl::onAudioDeviceChange(const Bytes& bytes)
{
    AudioDeviceChanged e;
    if (!parseMediaEvent(e, bytes))
        return;
    qDebug() << "ZulxmediaGateway:" << qPrintable(audioEventLogName(e.type()));
    // A plug-in reports several changes: the lists are asked for once the burst is over.
    audioDeviceChangeDebounce.call([gateway = q] {
        gateway->audioGetInputDevices();
        gateway->audioGetOutputDevices();
    });
}

void ZulxmediaGateway::Impl::onTalkingWhileMuted(const Bytes& bytes)
{
    AudioTalkingWhileMuted e;
    if (parseMediaEvent(e, bytes))
        emit q->voiceDetectedWhileBeingMuted(domain::RoomId::fromGroupId(e.room_id()));
}

void ZulxmediaGateway::Impl::onViewerIntendedSizeChange(const Bytes& bytes)
{
    VideoViewerIntendedSizeChange e;
    if (parseMediaEvent(e, bytes))
        emit q->videoViewerDimensionsChanged(e.user_id(), QSize(e.width(), e.height()));
}

void ZulxmediaGateway::Impl::onViewerLost(const Bytes& bytes)
{
    VideoViewerLost e;
    if (!parseMediaEvent(e, bytes))
        return;
    emit q->videoViewerLost(e.user_id(),
        e.reason() == BlurredVideoUpsell ? domain::VideoLostReason::BlurredVideoUpsell
                                         : domain::VideoLostReason::Unknown);
}

void ZulxmediaGateway::Impl::onCaptureDeviceList(const Bytes& bytes)
{
    VideoPublisherCaptureDeviceList e;
    if (!parseMediaEvent(e, bytes))
        return;
    DeviceListLogScope scope(videoEventLogName(PUBLISHER_VIDEO_CAPTURE_DEVICE_LIST));
    std::vector<domain::VideoDeviceInfo> devices;
    devices.reserve(static_cast<size_t>(e.devices_size()));
    for (const VideoPublisherCaptureDevice& entry : e.devices()) {
        domain::VideoDeviceInfo info { entry.id(), QString::fromStdString(entry.friendly_name()) };
        qDebug() << "ZulxmediaGateway:"
                 << "ID:" << info.id << "Friendly name:" << info.friendlyName;
        devices.push_back(std::move(info));
    }
    emit q->videoDeviceListReceived(std::move(devices));
}

void ZulxmediaGateway::Impl::onSelectCaptureDeviceReturn(const Bytes& bytes)
{
    VideoPublisherCaptureSelectDeviceReturn e;
    if (parseMediaEvent(e, bytes))
        qDebug() << "ZulxmediaGateway:" << qPrintable(videoEventLogName(e.type())) << "Code:" << e.code()
                 << "Message:" << QString::fromStdString(e.message());
}

void ZulxmediaGateway::Impl::onViewerConnected(const Bytes& bytes)
{
    VideoViewerConnected e;
    parseMediaEvent(e, bytes);
}

void ZulxmediaGateway::Impl::onCaptureDeviceFailure(const Bytes& bytes)
{
    VideoPublisherCaptureDeviceFailure e;
    if (!parseMediaEvent(e, bytes))
        return;
    qDebug() << "ZulxmediaGateway:"
             << "Video device failed with code:" << qPrintable(captureErrorName(e.error_code()))
             << QString::fromStdString(e.message());
    emit q->selectVideoDeviceFailed();
}

void ZulxmediaGateway::Impl::onPublisherConnected(const Bytes& bytes)
{
    VideoPublisherConnected e;
    if (parseMediaEvent(e, bytes))
        emit q->videoPublisherConnected(e.user_id());
}

void ZulxmediaGateway::Impl::onPublisherDisconnected(const Bytes& bytes)
{
    VideoPublisherDisconnected e;
    if (parseMediaEvent(e, bytes))
        emit q->videoPublisherDisconnected(e.user_id());
}

void ZulxmediaGateway::Impl::onVideoDeviceChange(const Bytes& bytes)
{
    // Both plug events have the same shape: the header alone.
    VideoUSBDeviceAdded e;
    if (!parseMediaEvent(e, bytes))
        return;
    videoDeviceChangeDebounce.call([gateway = q] { gateway->videoPublisherGetCaptureDevices(); });
}

void ZulxmediaGateway::Impl::onViewerHasBlurredLayer(const Bytes& bytes)
{
    VideoViewerHasBlurredLayer e;
    if (parseMediaEvent(e, bytes))
        emit q->videoViewerHasBlurredLayer(e.user_id());
}

void ZulxmediaGateway::Impl::onViewerBlurredVideoStarted(const Bytes& bytes)
{
    VideoViewerBlurredVideoStarted e;
    if (parseMediaEvent(e, bytes))
        emit q->videoViewerBlurredVideoStarted(e.user_id());
}

// ---- the gateway ----

ZulxmediaGateway::ZulxmediaGateway()
    : ZulxmediaGateway(CommandSink())
{
}

ZulxmediaGateway::ZulxmediaGateway(CommandSink sink)
    : d(std::make_unique<Impl>(this, std::move(sink)))
{
    if (auto* wrapper = vesk::audio::ZulxaudioWrapper::instance())
        wrapper->addListener(static_cast<vesk::audio::IMessageListener*>(d.get()));
    if (auto* wrapper = vesk::video::ZulxvideoWrapper::instance()) {
        wrapper->addListener(static_cast<vesk::video::IMessageListener*>(d.get()));
        wrapper->addFrameListener(d.get());
    }
}

ZulxmediaGateway::~ZulxmediaGateway()
{
    if (auto* wrapper = vesk::video::ZulxvideoWrapper::instance()) {
        wrapper->removeFrameListener(d.get());
        wrapper->removeListener(static_cast<vesk::video::IMessageListener*>(d.get()));
    }
    if (auto* wrapper = vesk::audio::ZulxaudioWrapper::instance())
        wrapper->removeListener(static_cast<vesk::audio::IMessageListener*>(d.get()));
}

void ZulxmediaGateway::setProtocolAdjuster(std::shared_ptr<ZulxmediaProtocolAdjuster> adjuster)
{
    if (d->adjuster)
        d->adjuster->setGateway(nullptr);
    d->adjuster = std::move(adjuster);
    if (d->adjuster)
        d->adjuster->setGateway(this);
}

void ZulxmediaGateway::handleAudioEvent(int type, const unsigned char* data, int size)
{
    d->onAudioMessage(type, data, size);
}

void ZulxmediaGateway::handleVideoEvent(int type, const unsigned char* data, int size)
{
    d->onVideoMessage(type, data, size);
}

void ZulxmediaGateway::handleVideoData(const unsigned char* data, int size)
{
    d->onVideoData(data, size);
}

namespace {

void logCommand(const QString& name)
{
    qDebug() << "ZulxmediaGateway:" << qPrintable(name);
}

} // namespace

void ZulxmediaGateway::audioGetInputDevices()
{
    ScopedCommand<AudioGetInputDevices> m(*d, Channel::Audio, AudioMsgType_get_input_devices);
    logCommand(audioCommandLogName(AudioMsgType_get_input_devices));
}

void ZulxmediaGateway::audioGetOutputDevices()
{
    ScopedCommand<AudioGetOutputDevices> m(*d, Channel::Audio, AudioMsgType_get_output_devices);
    logCommand(audioCommandLogName(AudioMsgType_get_output_devices));
}

void ZulxmediaGateway::audioSelectInputDevice(const int& deviceId)
{
    ScopedCommand<AudioSelectInputDevice> m(*d, Channel::Audio, AudioMsgType_select_input_device);
    m->set_device_id(deviceId);
    qDebug() << "ZulxmediaGateway:" << qPrintable(audioCommandLogName(AudioMsgType_select_input_device))
             << deviceId;
}

void ZulxmediaGateway::audioSelectOutputDevice(const int& deviceId)
{
    ScopedCommand<AudioSelectOutputDevice> m(*d, Channel::Audio, AudioMsgType_select_output_device);
    m->set_device_id(deviceId);
    qDebug() << "ZulxmediaGateway:" << qPrintable(audioCommandLogName(AudioMsgType_select_output_device))
             << deviceId;
}

void ZulxmediaGateway::audioCreateLoopback()
{
    ScopedCommand<AudioCreateLoopback> m(*d, Channel::Audio, AudioMsgType_create_loopback);
    logCommand(audioCommandLogName(AudioMsgType_create_loopback));
}

void ZulxmediaGateway::audioShutdownLoopback()
{
    ScopedCommand<AudioShutdownLoopback> m(*d, Channel::Audio, AudioMsgType_shutdown_loopback);
    logCommand(audioCommandLogName(AudioMsgType_shutdown_loopback));
}

void ZulxmediaGateway::audioToggleMic(bool enabled, std::optional<domain::RoomId> roomId)
{
    ScopedCommand<AudioToggleMic> m(*d, Channel::Audio, AudioMsgType_toggle_mic);
    const int room = roomId ? groupNumberOf(*roomId) : -1;
    m->set_room_id(room);
    m->set_enabled(enabled);
    qDebug() << "ZulxmediaGateway:" << qPrintable(audioCommandLogName(AudioMsgType_toggle_mic)) << "Toggle:"
             << enabled << "Room:" << room;
}

void ZulxmediaGateway::audioToggleSpeaker(bool enabled, domain::RoomId roomId)
{
    ScopedCommand<AudioToggleSpeaker> m(*d, Channel::Audio, AudioMsgType_toggle_speaker);
    m->set_room_id(groupNumberOf(roomId));
    m->set_enabled(enabled);
}

void ZulxmediaGateway::audioCreatePlayback(domain::AudioPlaybackParams params)
{
    ScopedCommand<AudioCreatePlayback> m(*d, Channel::Audio, AudioMsgType_create_playback);
    m->set_playback_option(255);
    m->set_audio_channels(params.audioChannels);
    m->set_room_audio_setting_a(params.roomAudioSettingA);
    m->set_room_audio_setting_b(params.roomAudioSettingB);
    m->set_room_id(groupNumberOf(params.roomId));
    m->set_user_id(params.userId);
    m->set_server_address(params.serverAddress.toStdString());
    m->set_server_port(params.serverPort);
    if (params.connectRetry)
        m->set_connect_retry(*params.connectRetry);
    if (params.ringBuffer) {
        const domain::AudioRingBufferConfig& rb = *params.ringBuffer;
        AudioRingBufferSettings* s = m->mutable_ring_buffer_settings();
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
}

void ZulxmediaGateway::audioShutdownPlayback(domain::RoomId roomId)
{
    ScopedCommand<AudioShutdownPlayback> m(*d, Channel::Audio, AudioMsgType_shutdown_playback);
    m->set_room_id(groupNumberOf(roomId));
}

void ZulxmediaGateway::audioReInit(
    domain::RoomId roomId, int roomAudioSettingB, int roomAudioSettingA, int audioChannels)
{
    ScopedCommand<AudioReInit> m(*d, Channel::Audio, AudioMsgType_reinit);
    m->set_room_id(groupNumberOf(roomId));
    m->set_room_audio_setting_a(roomAudioSettingA);
    m->set_audio_channels(audioChannels);
    m->set_room_audio_setting_b(roomAudioSettingB);
}

void ZulxmediaGateway::audioSetVoiceActivation(domain::RoomId roomId, bool enabled)
{
    ScopedCommand<AudioSetVoiceActivation> m(*d, Channel::Audio, AudioMsgType_set_voice_activation);
    m->set_room_id(groupNumberOf(roomId));
    m->set_enabled(enabled);
}

void ZulxmediaGateway::audioIgnoreUser(domain::UserId userId, bool ignore)
{
    ScopedCommand<AudioIgnoreUser> m(*d, Channel::Audio, AudioMsgType_ignore_user);
    m->set_user_id(userId);
    m->set_ignore(ignore);
}

void ZulxmediaGateway::audioSetActiveGroup(domain::RoomId roomId)
{
    ScopedCommand<AudioSetActiveGroup> m(*d, Channel::Audio, AudioMsgType_set_active_group);
    m->set_room_id(groupNumberOf(roomId));
}

void ZulxmediaGateway::videoInit(QStringList webcamBlackList)
{
    ScopedCommand<VideoInit> m(*d, Channel::Video, VIDEO_INIT);
    VideoInit_WebcamBlackList* list = m->mutable_webcam_black_list();
    for (const QString& name : webcamBlackList)
        list->add_device_names(name.toStdString());
}

void ZulxmediaGateway::videoPublisherGetCaptureDevices()
{
    ScopedCommand<VideoPublisherGetCaptureDevices> m(*d, Channel::Video, PUBLISHER_GET_CAPTURE_DEVICES);
    logCommand(videoCommandLogName(PUBLISHER_GET_CAPTURE_DEVICES));
}

void ZulxmediaGateway::videoPublisherSelectCaptureDevice(const int& deviceId)
{
    ScopedCommand<VideoPublisherSelectCaptureDevice> m(*d, Channel::Video, PUBLISHER_SELECT_CAPTURE_DEVICE);
    m->set_device_id(deviceId);
    qDebug() << "ZulxmediaGateway:" << qPrintable(videoCommandLogName(PUBLISHER_SELECT_CAPTURE_DEVICE))
             << deviceId;
}

void ZulxmediaGateway::videoViewerCreate(int ownUserId, domain::UserId publisherId,
    const domain::NetworkEndpoint& endpoint, std::optional<int> connectRetry)
{
    ScopedCommand<VideoViewerCreate> m(*d, Channel::Video, VIEWER_CREATE);
    m->set_publisher_id(publisherId);
    m->set_server_address(endpoint.host.toStdString());
    m->set_server_port(endpoint.port);
    m->set_user_id(ownUserId);
    if (connectRetry)
        m->set_connect_retry(*connectRetry);
    m->set_pixel_format(YUV420P);
    qDebug().nospace() << "ZulxmediaGateway: " << qPrintable(videoCommandLogName(VIEWER_CREATE))
                       << " Publisher UID: " << publisherId << " IP/Port: " << qPrintable(endpoint.host) << ":"
                       << endpoint.port;
}

void ZulxmediaGateway::videoViewerShutdown(domain::UserId publisherId)
{
    ScopedCommand<VideoViewerShutdown> m(*d, Channel::Video, VIEWER_SHUTDOWN);
    m->set_publisher_id(publisherId);
    qDebug() << "ZulxmediaGateway:" << qPrintable(videoCommandLogName(VIEWER_SHUTDOWN)) << publisherId;
}

void ZulxmediaGateway::videoViewerListShutdown(const std::vector<domain::UserId>& publisherIds)
{
    ScopedCommand<VideoViewerListShutdown> m(*d, Channel::Video, VIEWER_LIST_SHUTDOWN);
    QStringList ids;
    for (domain::UserId id : publisherIds) {
        m->add_publisher_ids(id);
        ids << QString::number(id);
    }
    qDebug() << "ZulxmediaGateway:" << qPrintable(videoCommandLogName(VIEWER_LIST_SHUTDOWN)) << ids;
}

void ZulxmediaGateway::videoPublisherCreate(domain::RoomId roomId, domain::UserId publisherId,
    const domain::NetworkEndpoint& endpoint, std::optional<int> connectRetry)
{
    ScopedCommand<VideoPublisherCreate> m(*d, Channel::Video, PUBLISHER_CREATE);
    m->set_room_id(groupNumberOf(roomId));
    m->set_publisher_id(publisherId);
    m->set_server_address(endpoint.host.toStdString());
    m->set_server_port(endpoint.port);
    if (connectRetry)
        m->set_connect_retry(*connectRetry);
    m->set_mode(V_GROUP_NORMAL);
    qDebug() << "ZulxmediaGateway:" << qPrintable(videoCommandLogName(PUBLISHER_CREATE)) << "RoomID:" << roomId
             << "Publisher UID:" << publisherId
             << qPrintable(QStringLiteral("IP/Port: %1:%2").arg(endpoint.host).arg(endpoint.port));
}

void ZulxmediaGateway::videoPublisherShutdown(domain::RoomId roomId)
{
    ScopedCommand<VideoPublisherShutdown> m(*d, Channel::Video, PUBLISHER_SHUTDOWN);
    m->set_room_id(groupNumberOf(roomId));
    qDebug() << "ZulxmediaGateway:" << qPrintable(videoCommandLogName(PUBLISHER_SHUTDOWN)) << roomId;
}

void ZulxmediaGateway::videoViewerSetDimensions(domain::UserId publisherId, QSize size)
{
    ScopedCommand<VideoViewerSetDimensions> m(*d, Channel::Video, VIEWER_SET_DIMENSIONS);
    m->set_publisher_id(publisherId);
    m->set_width(size.width());
    m->set_height(size.height());
    qDebug() << "ZulxmediaGateway:" << qPrintable(videoCommandLogName(VIEWER_SET_DIMENSIONS)) << publisherId
             << size;
}

void ZulxmediaGateway::videoExternalData(const std::vector<unsigned char>& data)
{
    ScopedCommand<VideoExternalData> m(*d, Channel::Video, EXTERNAL_DATA);
    m->set_payload(std::string(data.begin(), data.end()));
}

void ZulxmediaGateway::videoVirtualBackground(bool enabled)
{
    ScopedCommand<VideoVirtualBackground> m(*d, Channel::Video, VIRTUAL_BACKGROUND);
    m->set_enabled(enabled);
}

} // namespace brevont::data
