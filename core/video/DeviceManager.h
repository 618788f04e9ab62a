#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

namespace brevont::domain {
class MediaServerGateway;
class SettingsRepository;
} // namespace brevont::domain

namespace core::video {

class DeviceManagerPrivate;

// The cameras the video engine reports, by name, and the selected one.
class DeviceManager : public QObject
{
    Q_OBJECT

public:
    explicit DeviceManager(
        brevont::domain::SettingsRepository* settings = nullptr, QObject* parent = nullptr);
    ~DeviceManager() override;

    QStringList captureDeviceList() const;
    QString selectedCaptureDevice() const;
    // A name not in the list selects the first camera; with no cameras the selection is cleared.
    void selectCaptureDevice(const QString& name);

    // Follows the engine's camera list through the gateway (asking now, and again once plugging
    // has been quiet for a second) and passes selections on to it.
    void attachGateway(brevont::domain::MediaServerGateway* gateway);

    // The engine's list, as it arrives.
    void setCaptureDevices(const QStringList& names);

signals:
    void captureDeviceListChanged();
    void selectedCaptureDeviceChanged();
    // The engine's id of the camera to capture from.
    void captureDeviceSelected(int index);

private:
    std::unique_ptr<DeviceManagerPrivate> d;
};

} // namespace core::video
