#pragma once

#include "domain/media/MediaTypes.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

namespace brevont::domain {
class MediaServerGateway;
class SettingsRepository;
} // namespace brevont::domain

namespace core {
class Router;
class SessionState;
} // namespace core

namespace core::video {

class DeviceManagerPrivate;

// The cameras the media engine offers, known by name: the chosen one (kept across runs), and the
// fall-back down the list when the engine refuses a camera. Starts the engine's video side once,
// at the first sign-in. GUI thread only.
class DeviceManager : public QObject
{
    Q_OBJECT

public:
    // The session state is read only here. Without a router the blacklist is empty.
    DeviceManager(brevont::domain::SettingsRepository* settings, core::Router* router,
        core::SessionState* sessionState, std::shared_ptr<brevont::domain::MediaServerGateway> gateway);
    ~DeviceManager() override;

    QStringList captureDevices() const;
    QString selectedCaptureDevice() const;
    // A name not in the list selects the first camera; with no cameras the selection is cleared.
    void selectCaptureDevice(const QString& name);

signals:
    void captureDeviceListChanged();
    void selectedCaptureDeviceChanged();
    // Every listed camera was refused by the engine since the last list.
    void noAvailableDevices();

private:
    friend class DeviceManagerPrivate;
    DeviceManagerPrivate* d;
};

} // namespace core::video
