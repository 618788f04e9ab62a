#include "core/video/DeviceManager.h"

#include "domain/media/MediaServerGateway.h"
#include "domain/settings/SettingsRepository.h"

#include <QDebug>

namespace core::video {

class DeviceManagerPrivate
{
public:
    brevont::domain::SettingsRepository* settings = nullptr;
    QStringList names;
    // The engine's id of each listed camera, in list order.
    QVector<int> ids;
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
        emit captureDeviceSelected(d->ids.value(index, index));
    emit selectedCaptureDeviceChanged();
}

void DeviceManager::attachGateway(brevont::domain::MediaServerGateway* gateway)
{
    using brevont::domain::MediaServerGateway;
    // The gateway itself asks for a fresh list once plugging has settled.
    connect(gateway, &MediaServerGateway::videoDeviceListReceived, this,
        [this](const std::vector<brevont::domain::VideoDeviceInfo>& devices) {
            QStringList names;
            QVector<int> ids;
            for (const brevont::domain::VideoDeviceInfo& device : devices) {
                names << device.friendlyName;
                ids << device.id;
            }
            setCaptureDevices(names);
            d->ids = ids;
        });
    connect(this, &DeviceManager::captureDeviceSelected, gateway,
        [gateway](int id) { gateway->videoPublisherSelectCaptureDevice(id); });
    gateway->videoPublisherGetCaptureDevices();
}

void DeviceManager::setCaptureDevices(const QStringList& names)
{
    // A list without engine ids: the positions are the ids.
    d->ids.clear();
    for (int i = 0; i < names.size(); ++i)
        d->ids << i;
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
