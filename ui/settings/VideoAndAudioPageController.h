#pragma once

#include "ui/settings/PageController.h"

#include <QObject>

#include <memory>

namespace brevont::domain {
class SettingsRepository;
}

namespace core::audio {
class DeviceManager;
}

namespace core::video {
class DeviceManager;
class VideoViewerManager;
} // namespace core::video

namespace ui::settings {

class VideoAndAudioPage;
class VideoAndAudioPageControllerPrivate;

// The devices, the overlay and private-room settings, the own camera's preview and the
// microphone test (the engine's loopback) of the "VIDEO & AUDIO" page. The preview and the test
// run only while the page shows.
class VideoAndAudioPageController : public QObject, public PageController
{
    Q_OBJECT

public:
    // Any of them may be missing: what it serves stays empty.
    struct Services
    {
        core::audio::DeviceManager* audioDevices = nullptr;
        core::video::DeviceManager* videoDevices = nullptr;
        core::video::VideoViewerManager* viewers = nullptr;
        brevont::domain::SettingsRepository* settings = nullptr;
    };

    // The application's services.
    VideoAndAudioPageController();
    explicit VideoAndAudioPageController(const Services& services);
    ~VideoAndAudioPageController() override;

    QWidget* page() override;
    VideoAndAudioPage* videoAndAudioPage() const;
    void reload() override;
    void close() override;
    void activate() override;
    void deactivate() override;

    bool isMicrophoneTestRunning() const;

private:
    std::unique_ptr<VideoAndAudioPageControllerPrivate> d;
};

} // namespace ui::settings
