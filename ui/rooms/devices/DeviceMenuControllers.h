#pragma once

#include <QObject>
#include <QPoint>

#include <memory>

namespace core::audio {
class DeviceManager;
}
namespace core::video {
class DeviceManager;
}

namespace ui::rooms {

class CameraMenuWidget;
class SpeakerMenuWidget;
class CameraMenuControllerPrivate;
class SpeakerMenuControllerPrivate;

// Opens the camera menu on demand and selects the clicked camera by name.
class CameraMenuController : public QObject
{
    Q_OBJECT

public:
    // Without a manager the menu lists no camera. Not owned.
    explicit CameraMenuController(core::video::DeviceManager* devices);
    ~CameraMenuController() override;

    void showDevicesMenu(const QPoint& anchor);
    void showDevicesMenuBelow(const QPoint& anchor);
    CameraMenuWidget* menu() const;

signals:
    void videoSettingsClicked();

private:
    std::unique_ptr<CameraMenuControllerPrivate> d;
};

// Opens the speaker menu on demand and selects the clicked output device by id.
class SpeakerMenuController : public QObject
{
    Q_OBJECT

public:
    // Without a manager the menu lists no device. Not owned.
    explicit SpeakerMenuController(core::audio::DeviceManager* devices);
    ~SpeakerMenuController() override;

    void showDevicesMenu(const QPoint& anchor);
    void showDevicesMenuBelow(const QPoint& anchor);
    SpeakerMenuWidget* menu() const;

signals:
    void audioSettingsClicked();

private:
    std::unique_ptr<SpeakerMenuControllerPrivate> d;
};

} // namespace ui::rooms
