#pragma once

#include <QObject>

namespace core::media {

// Tells the user interface that the system asks the user's consent before the microphone or the
// camera may be used. Linux has no such prompt, so nothing emits these here.
class DeviceAccessNotifier : public QObject
{
    Q_OBJECT

public:
    DeviceAccessNotifier();
    ~DeviceAccessNotifier() override;

signals:
    void microphoneAccessConsentRequired();
    void cameraAccessConsentRequired();
};

} // namespace core::media
