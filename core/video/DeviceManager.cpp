#include "core/video/DeviceManager.h"

#include "domain/media/MediaServerGateway.h"
#include "domain/settings/SettingsRepository.h"

#include <QDebug>
#include <QTimer>

namespace core::video {

class DeviceManagerPrivate
{
public:
    brevont::domain::SettingsRepository* settings = nullptr;
    QStringList names;
    QString selected;
};

DeviceManager::DeviceManager(brevont::domain::SettingsRepository* settings, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<DeviceManagerPrivate>())
{
    d->settings = settings;
}

DeviceManager::~DeviceManager() = default;

QStringList DeviceManager::captureDeviceList() const
{
    return d->names;
}

QString DeviceManager::selectedCaptureDevice() const
{
    return d->selected;
}

void DeviceManager::selectCaptureDevice(const QString& name)
{
    qDebug() << "[VideoDevices] Select capture device" << name;
    int index = d->names.indexOf(name);
    if (index < 0 && !d->names.isEmpty())
        index = 0;
    d->selected = index < 0 ? QString() : d->names.at(index);
    if (d->settings)
        d->settings->setSelectedVideoCaptureDevice(d->selected);
    if (index >= 0)
        emit captureDeviceSelected(index);
    emit selectedCaptureDeviceChanged();
}

void DeviceManager::attachGateway(brevont::domain::MediaServerGateway* gateway)
{
    using brevont::domain::MediaServerGateway;
    // A camera being plugged in reports several changes; the list is asked for once they settle.
    auto* settle = new QTimer(this);
    settle->setSingleShot(true);
    settle->setInterval(1000);
    connect(settle, &QTimer::timeout, gateway, &MediaServerGateway::videoGetCaptureDevices);
    connect(gateway, &MediaServerGateway::captureDevicesChanged, settle, qOverload<>(&QTimer::start));
    connect(gateway, &MediaServerGateway::captureDevicesReceived, this, &DeviceManager::setCaptureDevices);
    connect(this, &DeviceManager::captureDeviceSelected, gateway,
        &MediaServerGateway::videoPublisherSelectCaptureDevice);
    gateway->videoGetCaptureDevices();
}

void DeviceManager::setCaptureDevices(const QStringList& names)
{
    d->names = names;
    emit captureDeviceListChanged();
    if (!d->selected.isEmpty() && !names.contains(d->selected)) {
        d->selected.clear();
        emit selectedCaptureDeviceChanged();
    } else if (d->selected.isEmpty() && d->settings
        && names.contains(d->settings->selectedVideoCaptureDevice())) {
        d->selected = d->settings->selectedVideoCaptureDevice();
        emit selectedCaptureDeviceChanged();
    }
}

} // namespace core::video
