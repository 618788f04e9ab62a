#pragma once

#include <QObject>
#include <QString>
#include <QVector>

#include <memory>
#include <optional>

namespace brevont::domain {
class MediaServerGateway;
class SettingsRepository;
} // namespace brevont::domain

namespace core::audio {

struct AudioDeviceInfo
{
    int id = 0;
    // The name shown in menus.
    QString displayName;
    // The engine's own name for the device.
    QString internalName;
};

class DeviceManagerPrivate;

// The microphones and speakers the audio engine reports, and which of them is selected. The
// user's choice is kept by name in the settings and chosen again when the engine lists it; until
// the user has chosen one (or while the chosen one is missing), the engine's default device, the
// first it lists, is the selected one. The engine is not told of that default: it uses it anyway.
class DeviceManager : public QObject
{
    Q_OBJECT

public:
    explicit DeviceManager(
        brevont::domain::SettingsRepository* settings = nullptr, QObject* parent = nullptr);
    ~DeviceManager() override;

    QVector<AudioDeviceInfo> inputDevices() const;
    QVector<AudioDeviceInfo> outputDevices() const;
    std::optional<int> inputDeviceId() const;
    std::optional<int> outputDeviceId() const;
    // The user's choice; an id that names no device is refused with a warning.
    void setInputDeviceId(int id);
    void setOutputDeviceId(int id);

    // Follows the engine's lists through the gateway (asking for them now and after every device
    // change) and passes selections on to it.
    void attachGateway(brevont::domain::MediaServerGateway* gateway);

    // The engine's lists, as they arrive.
    void setInputDevices(const QVector<AudioDeviceInfo>& devices);
    void setOutputDevices(const QVector<AudioDeviceInfo>& devices);

signals:
    void inputDeviceListChanged();
    void inputDeviceIdChanged();
    void outputDeviceListChanged();
    void outputDeviceIdChanged();
    // A selection the engine should follow.
    void inputDeviceSelected(int id);
    void outputDeviceSelected(int id);

private:
    std::unique_ptr<DeviceManagerPrivate> d;
};

} // namespace core::audio
