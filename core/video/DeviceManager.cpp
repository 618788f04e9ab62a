/*
 * Keeps the list of video capture devices and the chosen one, and tells the media gateway which to
 * use. Once the user is signed in, initVideo asks for the list. Each list that arrives goes
 * through onDeviceList, which restores the stored choice the first time and falls back to the
 * first device when the current one is not listed. A refused device leads to onSelectFailed, which
 * moves on to one not yet refused. Both choose through selectDevice, as does the public
 * selectCaptureDevice.
 */
#include "core/video/DeviceManager.h"

#include "core/router/Router.h"
#include "core/session/SessionState.h"
#include "domain/media/MediaServerGateway.h"
#include "domain/settings/SettingsRepository.h"

#include <QDebug>
#include <QSet>
#include <QTimer>

#include <algorithm>

namespace core::video {

using brevont::domain::VideoDeviceInfo;

// It is a QObject so that it can be the context of the manager's connections: deleting it
// disconnects the lambdas that use it.
class DeviceManagerPrivate : public QObject
{
public:
    DeviceManagerPrivate(DeviceManager* q, brevont::domain::SettingsRepository* settings, core::Router* router,
        std::shared_ptr<brevont::domain::MediaServerGateway> gateway)
        : q(q)
        , settings(settings)
        , router(router)
        , gateway(std::move(gateway))
    {
    }

    void initVideo();
    void selectDevice(const QString& name);
    void onDeviceList(const std::vector<VideoDeviceInfo>& list);
    void onSelectFailed();
    bool isListed(const QString& name) const;

    DeviceManager* q;
    brevont::domain::SettingsRepository* settings;
    core::Router* router;
    std::shared_ptr<brevont::domain::MediaServerGateway> gateway;
    // Set by the first list that arrives; after that the stored choice is not looked up again.
    bool restoreDone = false;
    // Keeps a later sign-in, such as the one after a reconnection, from initialising video a
    // second time.
    bool initDone = false;
    QString selectedDevice;
    std::vector<VideoDeviceInfo> devices;
    // Names refused since the last list arrived; a new list gives each device another chance.
    QSet<QString> failedDevices;
};

void DeviceManagerPrivate::initVideo()
{
    initDone = true;
    gateway->videoInit(router ? router->videoDevicesBlacklist() : QStringList());
    // The request waits for the event loop because the DeviceManager constructor can call this
    // before it has connected to the gateway's signals. With the gateway as context, the request
    // is dropped if the gateway is destroyed first.
    QTimer::singleShot(0, gateway.get(), [g = gateway.get()] { g->videoPublisherGetCaptureDevices(); });
}

bool DeviceManagerPrivate::isListed(const QString& name) const
{
    return std::any_of(devices.begin(), devices.end(),
        [&name](const VideoDeviceInfo& device) { return device.friendlyName == name; });
}

void DeviceManagerPrivate::selectDevice(const QString& name)
{
    if (devices.empty()) {
        selectedDevice.clear();
    } else {
        auto chosen = std::find_if(devices.begin(), devices.end(),
            [&name](const VideoDeviceInfo& device) { return device.friendlyName == name; });
        // An unknown name falls back to the first device, which then also becomes the stored
        // choice.
        if (chosen == devices.end())
            chosen = devices.begin();
        selectedDevice = chosen->friendlyName;
        if (settings)
            settings->setSelectedVideoCaptureDevice(selectedDevice);
        qDebug() << "Selecting" << selectedDevice << chosen->id;
        // The gateway selects by id, while the settings and the list of refused devices go by
        // friendly name.
        gateway->videoPublisherSelectCaptureDevice(chosen->id);
    }
    emit q->selectedCaptureDeviceChanged();
}

void DeviceManagerPrivate::onDeviceList(const std::vector<VideoDeviceInfo>& list)
{
    devices = list;
    failedDevices.clear();
    if (!restoreDone) {
        restoreDone = true;
        const QString stored = settings ? settings->selectedVideoCaptureDevice() : QString();
        if (isListed(stored))
            selectDevice(stored);
    }
    // Covers a first list without the stored device as well as a later one that lacks the current
    // device. A device that is still listed stays selected, without a new request to the gateway.
    if (!isListed(selectedDevice)) {
        if (devices.empty()) {
            selectedDevice.clear();
            emit q->selectedCaptureDeviceChanged();
        } else {
            selectDevice(devices.front().friendlyName);
        }
    }
    emit q->captureDeviceListChanged();
}

void DeviceManagerPrivate::onSelectFailed()
{
    // The refusal is put down to the current selection.
    failedDevices.insert(selectedDevice);
    // With devices A, B and C and A refused, 1 of 3 has failed and B is tried next; once B and C
    // are refused too, 3 of 3 ends the search. With an empty list 1 >= 0 ends it at once.
    if (failedDevices.size() >= static_cast<int>(devices.size())) {
        emit q->noAvailableDevices();
        return;
    }
    for (const VideoDeviceInfo& device : devices) {
        if (!failedDevices.contains(device.friendlyName)) {
            selectDevice(device.friendlyName);
            // One device is tried per call; if it is refused as well, the gateway's signal leads
            // back here.
            return;
        }
    }
    // Only duplicate names are left untried: they share the refused name.
    emit q->noAvailableDevices();
}

DeviceManager::DeviceManager(brevont::domain::SettingsRepository* settings, core::Router* router,
    core::SessionState* sessionState, std::shared_ptr<brevont::domain::MediaServerGateway> gateway)
    : d(new DeviceManagerPrivate(this, settings, router, std::move(gateway)))
{
    using brevont::domain::MediaServerGateway;
    // Without a session state, nothing in this constructor starts video.
    if (sessionState && sessionState->isLoggedIn()) {
        d->initVideo();
    } else if (sessionState) {
        connect(sessionState, &core::SessionState::loggedIn, d, [this] {
            if (!d->initDone)
                d->initVideo();
        });
    }
    connect(d->gateway.get(), &MediaServerGateway::selectVideoDeviceFailed, d, [this] { d->onSelectFailed(); });
    connect(d->gateway.get(), &MediaServerGateway::videoDeviceListReceived, d,
        [this](const std::vector<VideoDeviceInfo>& list) { d->onDeviceList(list); });
}

DeviceManager::~DeviceManager()
{
    // The private object has no QObject parent, so it has to be deleted by hand.
    delete d;
}

QStringList DeviceManager::captureDevices() const
{
    QStringList names;
    for (const VideoDeviceInfo& device : d->devices)
        names << device.friendlyName;
    return names;
}

QString DeviceManager::selectedCaptureDevice() const
{
    return d->selectedDevice;
}

void DeviceManager::selectCaptureDevice(const QString& name)
{
    qDebug() << "selectCaptureDevice" << name;
    d->selectDevice(name);
}

} // namespace core::video
