#include "core/audio/DeviceManager.h"

#include "domain/media/MediaServerGateway.h"
#include "domain/settings/SettingsRepository.h"

#include <QDebug>

#include <algorithm>

namespace core::audio {

// One direction (microphones or speakers): the engine's list and the selection in it.
struct AudioDeviceChoice
{
    QVector<AudioDeviceInfo> devices;
    std::optional<int> selected;
    // The selection is the engine's default, not a choice of the user's.
    bool selectedByDefault = false;
};

class DeviceManagerPrivate
{
public:
    brevont::domain::SettingsRepository* settings = nullptr;
    AudioDeviceChoice inputs;
    AudioDeviceChoice outputs;
};

namespace {

// Names are compared as the engine's device names were once cut to 31 characters.
constexpr int kStoredDeviceNameLength = 31;

const AudioDeviceInfo* deviceWithId(const QVector<AudioDeviceInfo>& devices, int id)
{
    for (const AudioDeviceInfo& device : devices) {
        if (device.id == id)
            return &device;
    }
    return nullptr;
}

const AudioDeviceInfo* storedDevice(const QVector<AudioDeviceInfo>& devices, const QString& stored)
{
    if (stored.isEmpty())
        return nullptr;
    const QString wanted = stored.left(kStoredDeviceNameLength);
    for (const AudioDeviceInfo& device : devices) {
        if (device.displayName.left(kStoredDeviceNameLength) == wanted)
            return &device;
    }
    return nullptr;
}

enum class ListOutcome {
    Unchanged,
    Changed,
    // The user's stored choice was found again: the engine must be told.
    StoredChoiceFound,
};

// A new list for one direction: a selection whose device went away is dropped; the user's stored
// choice wins over the engine's default; without either the engine's default (its first device)
// is selected.
ListOutcome applyDeviceList(
    AudioDeviceChoice& choice, const QVector<AudioDeviceInfo>& devices, const QString& stored)
{
    const std::optional<int> before = choice.selected;
    choice.devices = devices;
    if (choice.selected && !deviceWithId(devices, *choice.selected))
        choice.selected.reset();
    if (!choice.selected || choice.selectedByDefault) {
        if (const AudioDeviceInfo* device = storedDevice(devices, stored)) {
            choice.selected = device->id;
            choice.selectedByDefault = false;
            return ListOutcome::StoredChoiceFound;
        }
    }
    if (!choice.selected && !devices.isEmpty()) {
        choice.selected = devices.first().id;
        choice.selectedByDefault = true;
    }
    return choice.selected == before ? ListOutcome::Unchanged : ListOutcome::Changed;
}

} // namespace

DeviceManager::DeviceManager(brevont::domain::SettingsRepository* settings, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<DeviceManagerPrivate>())
{
    d->settings = settings;
}

DeviceManager::~DeviceManager() = default;

QVector<AudioDeviceInfo> DeviceManager::inputDevices() const
{
    return d->inputs.devices;
}

QVector<AudioDeviceInfo> DeviceManager::outputDevices() const
{
    return d->outputs.devices;
}

std::optional<int> DeviceManager::inputDeviceId() const
{
    return d->inputs.selected;
}

std::optional<int> DeviceManager::outputDeviceId() const
{
    return d->outputs.selected;
}

void DeviceManager::setInputDeviceId(int id)
{
    const AudioDeviceInfo* device = deviceWithId(d->inputs.devices, id);
    if (!device) {
        qWarning() << "[AudioDevices] No input device with id" << id;
        return;
    }
    d->inputs.selected = id;
    d->inputs.selectedByDefault = false;
    if (d->settings)
        d->settings->setSelectedAudioInputDevice(device->displayName);
    emit inputDeviceSelected(id);
    emit inputDeviceIdChanged();
}

void DeviceManager::setOutputDeviceId(int id)
{
    const AudioDeviceInfo* device = deviceWithId(d->outputs.devices, id);
    if (!device) {
        qWarning() << "[AudioDevices] No output device with id" << id;
        return;
    }
    d->outputs.selected = id;
    d->outputs.selectedByDefault = false;
    if (d->settings)
        d->settings->setSelectedAudioOutputDevice(device->displayName);
    emit outputDeviceSelected(id);
    emit outputDeviceIdChanged();
}

namespace {

QVector<AudioDeviceInfo> audioDeviceInfos(const std::vector<brevont::domain::AudioDeviceInfo>& devices)
{
    QVector<AudioDeviceInfo> infos;
    for (const brevont::domain::AudioDeviceInfo& device : devices)
        infos.append({ device.id, device.friendlyName, device.guid });
    return infos;
}

} // namespace

void DeviceManager::attachGateway(brevont::domain::MediaServerGateway* gateway)
{
    using brevont::domain::MediaServerGateway;
    // The gateway itself asks for fresh lists after a device change.
    connect(gateway, &MediaServerGateway::audioInputDeviceListReceived, this,
        [this](const std::vector<brevont::domain::AudioDeviceInfo>& devices) {
            setInputDevices(audioDeviceInfos(devices));
        });
    connect(gateway, &MediaServerGateway::audioOutputDeviceListReceived, this,
        [this](const std::vector<brevont::domain::AudioDeviceInfo>& devices) {
            setOutputDevices(audioDeviceInfos(devices));
        });
    connect(this, &DeviceManager::inputDeviceSelected, gateway,
        [gateway](int id) { gateway->audioSelectInputDevice(id); });
    connect(this, &DeviceManager::outputDeviceSelected, gateway,
        [gateway](int id) { gateway->audioSelectOutputDevice(id); });
    gateway->audioGetInputDevices();
    gateway->audioGetOutputDevices();
}

void DeviceManager::setInputDevices(const QVector<AudioDeviceInfo>& devices)
{
    const ListOutcome outcome = applyDeviceList(
        d->inputs, devices, d->settings ? d->settings->selectedAudioInputDevice() : QString());
    if (outcome == ListOutcome::StoredChoiceFound)
        setInputDeviceId(*d->inputs.selected); // stores the listed name and tells the engine
    else if (outcome == ListOutcome::Changed)
        emit inputDeviceIdChanged();
    emit inputDeviceListChanged();
}

void DeviceManager::setOutputDevices(const QVector<AudioDeviceInfo>& devices)
{
    const ListOutcome outcome = applyDeviceList(
        d->outputs, devices, d->settings ? d->settings->selectedAudioOutputDevice() : QString());
    if (outcome == ListOutcome::StoredChoiceFound)
        setOutputDeviceId(*d->outputs.selected);
    else if (outcome == ListOutcome::Changed)
        emit outputDeviceIdChanged();
    emit outputDeviceListChanged();
}

} // namespace core::audio
