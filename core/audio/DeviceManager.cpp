/*
 * Keeps the device lists and the selection for microphone and speaker, with one set of functions
 * for both sides and an AudioDirection to tell them apart. Lists are requested after sign-in and
 * arrive as gateway signals; onList() finds the device to use and passes its id to select(), which
 * stores the name, tells the gateway and signals the change. The user's choices reach select()
 * through the setters, which also have the loopback refreshed.
 */
#include "core/audio/DeviceManager.h"

#include "core/session/SessionState.h"
#include "domain/media/MediaServerGateway.h"
#include "domain/settings/SettingsRepository.h"

#include <QDebug>
#include <QTimer>

namespace core::audio {

using brevont::domain::AudioDeviceInfo;

namespace {

// Stored names are compared as the engine once cut device names: to 31 characters.
constexpr int kStoredAudioNameLength = 31;
// The id the list handlers hand on when no device matched: it selects nothing.
constexpr int kNoMatchingAudioDevice = -2;

// What differs between the microphone and the speaker side.
struct AudioDirection
{
    // Used only in the warning about an unknown id.
    const char* setterName;
    void (brevont::domain::MediaServerGateway::*select)(const int&);
    QString (brevont::domain::SettingsRepository::*stored)() const;
    void (brevont::domain::SettingsRepository::*store)(const QString&);
    void (DeviceManager::*listChanged)();
    void (DeviceManager::*idChanged)();
};

const AudioDirection kInputDirection { "setInputDeviceId", &brevont::domain::MediaServerGateway::audioSelectInputDevice,
    &brevont::domain::SettingsRepository::selectedAudioInputDevice,
    &brevont::domain::SettingsRepository::setSelectedAudioInputDevice, &DeviceManager::inputDeviceListChanged,
    &DeviceManager::inputDeviceIdChanged };
const AudioDirection kOutputDirection { "setOutputDeviceId",
    &brevont::domain::MediaServerGateway::audioSelectOutputDevice,
    &brevont::domain::SettingsRepository::selectedAudioOutputDevice,
    &brevont::domain::SettingsRepository::setSelectedAudioOutputDevice, &DeviceManager::outputDeviceListChanged,
    &DeviceManager::outputDeviceIdChanged };

// The selected device is a copy, not a pointer into the list, so it outlives the replacement of
// the list and the absence of its device.
struct AudioDeviceSide
{
    bool listSeen = false;
    std::optional<AudioDeviceInfo> selected;
    std::vector<AudioDeviceInfo> devices;
};

} // namespace

// A QObject so that it can be the context of the connections and the timer: deleting it ends them.
class DeviceManagerPrivate : public QObject
{
public:
    DeviceManagerPrivate(DeviceManager* q, std::shared_ptr<brevont::domain::MediaServerGateway> gateway,
        brevont::domain::SettingsRepository* settings)
        : q(q)
        , gateway(std::move(gateway))
        , settings(settings)
    {
    }

    void requestListsSoon();
    void onList(AudioDeviceSide& side, const AudioDirection& direction, const std::vector<AudioDeviceInfo>& list);
    void select(AudioDeviceSide& side, const AudioDirection& direction, int id, bool refreshLoopback);
    void refreshLoopback();
    void onMicrophoneLevel(double level, std::optional<brevont::domain::RoomId> roomId);

    DeviceManager* q;
    std::shared_ptr<brevont::domain::MediaServerGateway> gateway;
    // Borrowed, and may be null; then no choice is read or stored.
    brevont::domain::SettingsRepository* settings;
    bool listsRequested = false;
    AudioDeviceSide input;
    AudioDeviceSide output;
    bool loopbackActive = false;
};

// The constructor calls this before it connects the list signals. The zero timer holds the
// requests back until the event loop runs, so even an immediate answer finds its handler.
void DeviceManagerPrivate::requestListsSoon()
{
    QTimer::singleShot(0, this, [this] {
        gateway->audioGetInputDevices();
        gateway->audioGetOutputDevices();
    });
}

void DeviceManagerPrivate::onList(
    AudioDeviceSide& side, const AudioDirection& direction, const std::vector<AudioDeviceInfo>& list)
{
    side.devices = list;
    int id = kNoMatchingAudioDevice;
    // Only the first list is matched against the stored name; later ones follow the GUID of the
    // selection.
    if (!side.listSeen) {
        side.listSeen = true;
        const QString wanted
            = settings ? (settings->*direction.stored)().left(kStoredAudioNameLength) : QString();
        for (const AudioDeviceInfo& device : side.devices) {
            // Both names are cut, so a stored name of 40 characters matches on its first 31. Of
            // several devices that share these, the first listed wins.
            if (device.friendlyName.left(kStoredAudioNameLength) == wanted) {
                id = device.id;
                break;
            }
        }
        // A user who never chose one has the engine's default, its first device, selected: with
        // nothing selected a fresh user could not talk. It is not their choice, so it is neither
        // stored nor sent; the engine uses its default anyway.
        if (wanted.isEmpty() && !side.devices.empty()) {
            side.selected = side.devices.front();
            emit(q->*direction.idChanged)();
            emit(q->*direction.listChanged)();
            return;
        }
    } else if (side.selected) {
        // The chosen device by its GUID, under the id it has now: ids can shift when a device
        // before it in the list goes away, and the kept id would then name another device.
        for (const AudioDeviceInfo& device : side.devices) {
            if (device.guid == side.selected->guid) {
                id = device.id;
                break;
            }
        }
    }
    // When the selected device is gone, id is still -2: select() warns and leaves the selection
    // alone, so the device is found again by its GUID if a later list brings it back. A list
    // update does not touch the loopback.
    select(side, direction, id, false);
    emit(q->*direction.listChanged)();
}

// Looks the id up in side.devices, which onList() therefore replaces first. An unknown id changes
// nothing and sends no signal. The selection is updated before the signal, so a receiver that asks
// for the id gets the new one.
void DeviceManagerPrivate::select(AudioDeviceSide& side, const AudioDirection& direction, int id, bool refresh)
{
    const auto found = std::find_if(
        side.devices.begin(), side.devices.end(), [id](const AudioDeviceInfo& device) { return device.id == id; });
    if (found == side.devices.end()) {
        qWarning().noquote() << QStringLiteral("Attempting to %1 to %2, but no such device exists.")
                                    .arg(QLatin1String(direction.setterName))
                                    .arg(id);
        return;
    }
    side.selected = *found;
    if (settings)
        (settings->*direction.store)(side.selected->friendlyName);
    (gateway.get()->*direction.select)(side.selected->id);
    if (refresh)
        refreshLoopback();
    emit(q->*direction.idChanged)();
}

// Both branches end in the state they began with: a running test goes off and on, an idle one on
// and off.
void DeviceManagerPrivate::refreshLoopback()
{
    // Restart a running test on the new device; otherwise run it once so the engine opens it.
    if (loopbackActive) {
        q->stopMicrophoneLoopback();
        q->startMicrophoneLoopback();
    } else {
        q->startMicrophoneLoopback();
        q->stopMicrophoneLoopback();
    }
}

void DeviceManagerPrivate::onMicrophoneLevel(double level, std::optional<brevont::domain::RoomId> roomId)
{
    // A level without a room belongs to the microphone test, which turns the microphone on with no
    // room id.
    if (roomId)
        emit q->microphoneVolumeChanged(level, *roomId);
    else
        emit q->microphoneLoopbackVolumeChanged(level);
}

DeviceManager::DeviceManager(std::shared_ptr<brevont::domain::MediaServerGateway> gateway,
    brevont::domain::SettingsRepository* settings, core::SessionState* sessionState)
    : d(new DeviceManagerPrivate(this, std::move(gateway), settings))
{
    using brevont::domain::MediaServerGateway;
    if (sessionState && sessionState->isLoggedIn()) {
        d->listsRequested = true;
        d->requestListsSoon();
    } else if (sessionState) {
        // A second sign-in finds the flag set and requests nothing. With a null session state
        // neither branch runs, so no lists are requested here.
        connect(sessionState, &core::SessionState::loggedIn, d, [this] {
            if (d->listsRequested)
                return;
            d->listsRequested = true;
            d->requestListsSoon();
        });
    }
    MediaServerGateway* media = d->gateway.get();
    connect(media, &MediaServerGateway::audioInputDeviceListReceived, d,
        [this](const std::vector<AudioDeviceInfo>& list) { d->onList(d->input, kInputDirection, list); });
    connect(media, &MediaServerGateway::audioOutputDeviceListReceived, d,
        [this](const std::vector<AudioDeviceInfo>& list) { d->onList(d->output, kOutputDirection, list); });
    connect(media, &MediaServerGateway::microphoneVolumeChanged, d,
        [this](double level, std::optional<brevont::domain::RoomId> roomId) { d->onMicrophoneLevel(level, roomId); });
}

DeviceManager::~DeviceManager()
{
    // After this no gateway signal, sign-in or pending timer reaches the lambdas that use d.
    delete d;
}

// Empty until a device has been selected; afterwards it keeps the last id even when that device
// has left the list.
std::optional<int> DeviceManager::inputDeviceId() const
{
    return d->input.selected ? std::optional<int>(d->input.selected->id) : std::nullopt;
}

std::optional<int> DeviceManager::outputDeviceId() const
{
    return d->output.selected ? std::optional<int>(d->output.selected->id) : std::nullopt;
}

std::vector<AudioDeviceInfo> DeviceManager::inputDevices() const
{
    return d->input.devices;
}

std::vector<AudioDeviceInfo> DeviceManager::outputDevices() const
{
    return d->output.devices;
}

void DeviceManager::setInputDeviceId(int id)
{
    d->select(d->input, kInputDirection, id, true);
}

void DeviceManager::setOutputDeviceId(int id)
{
    d->select(d->output, kOutputDirection, id, true);
}

void DeviceManager::startMicrophoneLoopback()
{
    d->gateway->audioCreateLoopback();
    d->gateway->audioToggleMic(true, std::nullopt);
    d->loopbackActive = true;
}

void DeviceManager::stopMicrophoneLoopback()
{
    d->gateway->audioShutdownLoopback();
    d->gateway->audioToggleMic(false, std::nullopt);
    d->loopbackActive = false;
}

} // namespace core::audio
