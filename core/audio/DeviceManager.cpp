#include "core/audio/DeviceManager.h"

#include "domain/media/MediaServerGateway.h"

#include <QDebug>

#include <algorithm>

namespace core::audio {

class DeviceManagerPrivate
{
public:
    QVector<AudioDeviceInfo> inputs;
    QVector<AudioDeviceInfo> outputs;
    std::optional<int> inputId;
    std::optional<int> outputId;
};

namespace {

bool listHasDevice(const QVector<AudioDeviceInfo>& devices, int id)
{
    return std::any_of(devices.begin(), devices.end(), [id](const AudioDeviceInfo& d) { return d.id == id; });
}

// A selection whose device went away is dropped; returns whether it changed.
bool dropVanishedSelection(std::optional<int>& selected, const QVector<AudioDeviceInfo>& devices)
{
    if (selected && !listHasDevice(devices, *selected)) {
        selected.reset();
        return true;
    }
    return false;
}

} // namespace

DeviceManager::DeviceManager(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<DeviceManagerPrivate>())
{
}

DeviceManager::~DeviceManager() = default;

QVector<AudioDeviceInfo> DeviceManager::inputDevices() const
{
    return d->inputs;
}

QVector<AudioDeviceInfo> DeviceManager::outputDevices() const
{
    return d->outputs;
}

std::optional<int> DeviceManager::inputDeviceId() const
{
    return d->inputId;
}

std::optional<int> DeviceManager::outputDeviceId() const
{
    return d->outputId;
}

void DeviceManager::setInputDeviceId(int id)
{
    if (!listHasDevice(d->inputs, id)) {
        qWarning() << "[AudioDevices] No input device with id" << id;
        return;
    }
    d->inputId = id;
    emit inputDeviceSelected(id);
    emit inputDeviceIdChanged();
}

void DeviceManager::setOutputDeviceId(int id)
{
    if (!listHasDevice(d->outputs, id)) {
        qWarning() << "[AudioDevices] No output device with id" << id;
        return;
    }
    d->outputId = id;
    emit outputDeviceSelected(id);
    emit outputDeviceIdChanged();
}

namespace {

QVector<AudioDeviceInfo> audioDeviceInfos(const QVector<brevont::domain::AudioDevice>& devices)
{
    QVector<AudioDeviceInfo> infos;
    for (const brevont::domain::AudioDevice& device : devices)
        infos.append({ device.id, device.friendlyName, device.guid });
    return infos;
}

} // namespace

void DeviceManager::attachGateway(brevont::domain::MediaServerGateway* gateway)
{
    using brevont::domain::MediaServerGateway;
    connect(gateway, &MediaServerGateway::audioInputDevicesReceived, this,
        [this](const QVector<brevont::domain::AudioDevice>& devices) {
            setInputDevices(audioDeviceInfos(devices));
        });
    connect(gateway, &MediaServerGateway::audioOutputDevicesReceived, this,
        [this](const QVector<brevont::domain::AudioDevice>& devices) {
            setOutputDevices(audioDeviceInfos(devices));
        });
    connect(gateway, &MediaServerGateway::audioDevicesChanged, this, [gateway] {
        gateway->audioGetInputDevices();
        gateway->audioGetOutputDevices();
    });
    connect(this, &DeviceManager::inputDeviceSelected, gateway, &MediaServerGateway::audioSelectInputDevice);
    connect(
        this, &DeviceManager::outputDeviceSelected, gateway, &MediaServerGateway::audioSelectOutputDevice);
    gateway->audioGetInputDevices();
    gateway->audioGetOutputDevices();
}

void DeviceManager::setInputDevices(const QVector<AudioDeviceInfo>& devices)
{
    d->inputs = devices;
    const bool dropped = dropVanishedSelection(d->inputId, devices);
    emit inputDeviceListChanged();
    if (dropped)
        emit inputDeviceIdChanged();
}

void DeviceManager::setOutputDevices(const QVector<AudioDeviceInfo>& devices)
{
    d->outputs = devices;
    const bool dropped = dropVanishedSelection(d->outputId, devices);
    emit outputDeviceListChanged();
    if (dropped)
        emit outputDeviceIdChanged();
}

} // namespace core::audio
