#pragma once

#include "domain/media/MediaTypes.h"
#include "domain/RoomId.h"

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

namespace brevont::domain {
class MediaServerGateway;
class SettingsRepository;
} // namespace brevont::domain

namespace core {
class SessionState;
}

namespace core::audio {

class DeviceManagerPrivate;

// The microphones and speakers the media engine offers, the chosen one of each (kept by name
// across runs), the microphone test over the engine's loopback and the microphone levels.
// GUI thread only.
class DeviceManager : public QObject
{
    Q_OBJECT

public:
    // The session state is read only here: the lists are asked for once, at the first sign-in.
    DeviceManager(std::shared_ptr<brevont::domain::MediaServerGateway> gateway,
        brevont::domain::SettingsRepository* settings, core::SessionState* sessionState);
    ~DeviceManager() override;

    std::optional<int> inputDeviceId() const;
    std::optional<int> outputDeviceId() const;
    std::vector<brevont::domain::AudioDeviceInfo> inputDevices() const;
    std::vector<brevont::domain::AudioDeviceInfo> outputDevices() const;
    // The user's choice; an id that names no listed device is refused with a warning.
    void setInputDeviceId(int id);
    void setOutputDeviceId(int id);
    void startMicrophoneLoopback();
    void stopMicrophoneLoopback();

signals:
    void inputDeviceListChanged();
    void outputDeviceListChanged();
    void inputDeviceIdChanged();
    void outputDeviceIdChanged();
    void microphoneLoopbackVolumeChanged(double level);
    void microphoneVolumeChanged(double level, brevont::domain::RoomId roomId);

private:
    friend class DeviceManagerPrivate;
    DeviceManagerPrivate* d;
};

} // namespace core::audio
