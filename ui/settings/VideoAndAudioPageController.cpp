/*
 * Connects the video and audio page to the device managers, the preview viewers and the settings
 * store. Choices on the page go straight to those services, and their change signals bring new
 * lists, devices and values back. reload() fills the page, takes a use of the camera preview and
 * starts the microphone test; close() gives one use back and ends the test. activate() and
 * deactivate() switch the test alone. A counter of preview uses and a token for the running test
 * record what still has to be given back, and the destructor settles both.
 */
#include "ui/settings/VideoAndAudioPageController.h"

#include "core/Core.h"
#include "core/audio/DeviceManager.h"
#include "core/video/DeviceManager.h"
#include "core/video/VideoViewerManager.h"
#include "domain/settings/SettingsRepository.h"
#include "ui/settings/VideoAndAudioPage.h"

#include <QPointer>

namespace ui::settings {

namespace {

// Without a Core instance the four pointers stay null, and the controller then builds a page with
// no connections.
VideoAndAudioPageController::Services applicationMediaServices()
{
    VideoAndAudioPageController::Services services;
    if (auto* core = core::Core::instance()) {
        services.audioDevices = core->audioDeviceManager();
        services.videoDevices = core->videoDeviceManager();
        services.viewers = core->videoViewerManager();
        services.settings = core->applicationSettingsRepository();
    }
    return services;
}

// Keeps the engine's order, so the rows appear as the device manager lists them.
AudioDeviceEntries audioDeviceEntries(const std::vector<brevont::domain::AudioDeviceInfo>& devices)
{
    AudioDeviceEntries entries;
    entries.reserve(int(devices.size()));
    for (const auto& device : devices)
        entries.append({ device.id, device.friendlyName });
    return entries;
}

// Held exactly while the engine loops the microphone back; letting go stops it.
class MicrophoneTestToken
{
public:
    // Starts nothing itself: startMicrophoneTest() starts the loopback first and then creates the
    // token.
    explicit MicrophoneTestToken(core::audio::DeviceManager* devices)
        : devices_(devices)
    {
    }
    ~MicrophoneTestToken()
    {
        // Null once the device manager is gone, in which case there is nothing left to stop.
        if (devices_)
            devices_->stopMicrophoneLoopback();
    }
    // A copy would stop the loopback a second time, or while the other token still stands for it.
    MicrophoneTestToken(const MicrophoneTestToken&) = delete;
    MicrophoneTestToken& operator=(const MicrophoneTestToken&) = delete;

private:
    QPointer<core::audio::DeviceManager> devices_;
};

} // namespace

// The page and the services are held as QPointers because others may destroy them first; a pointer
// then reads as null and the checks below skip that part.
class VideoAndAudioPageControllerPrivate : public QObject
{
public:
    void refreshCameras();
    void refreshMicrophones();
    void refreshSpeakers();
    void startMicrophoneTest();
    void stopMicrophoneTest();

    VideoAndAudioPageController* q = nullptr;
    QPointer<VideoAndAudioPage> page;
    // Doubles as the state: non-null means the test is running.
    std::unique_ptr<MicrophoneTestToken> microphoneTest;
    QPointer<core::audio::DeviceManager> audioDevices;
    QPointer<core::video::DeviceManager> videoDevices;
    QPointer<core::video::VideoViewerManager> viewers;
    QPointer<brevont::domain::SettingsRepository> settings;
    // Uses of the local camera preview this controller holds; a use left at destruction goes back.
    int previewUses = 0;
};

// The list goes in before the selected camera, since refilling drops the choice. With no cameras
// there is no row to look for.
void VideoAndAudioPageControllerPrivate::refreshCameras()
{
    if (!page || !videoDevices)
        return;
    const QStringList cameras = videoDevices->captureDevices();
    page->setVideoDevices(cameras);
    if (!cameras.isEmpty())
        page->setVideoDevice(videoDevices->selectedCaptureDevice());
}

void VideoAndAudioPageControllerPrivate::refreshMicrophones()
{
    if (!page || !audioDevices)
        return;
    page->setAudioInputDevices(audioDeviceEntries(audioDevices->inputDevices()));
    // The id is optional. Without one the refilled list stays without a choice.
    if (const auto id = audioDevices->inputDeviceId())
        page->setAudioInputDevice(*id);
}

void VideoAndAudioPageControllerPrivate::refreshSpeakers()
{
    if (!page || !audioDevices)
        return;
    page->setAudioOutputDevices(audioDeviceEntries(audioDevices->outputDevices()));
    if (const auto id = audioDevices->outputDeviceId())
        page->setAudioOutputDevice(*id);
}

// May be called repeatedly: reload() followed by activate() starts one loopback, because the token
// already exists at the second call.
void VideoAndAudioPageControllerPrivate::startMicrophoneTest()
{
    if (microphoneTest || !audioDevices)
        return;
    audioDevices->startMicrophoneLoopback();
    microphoneTest = std::make_unique<MicrophoneTestToken>(audioDevices);
}

// Destroying the token stops the loopback; with no token this does nothing.
void VideoAndAudioPageControllerPrivate::stopMicrophoneTest()
{
    microphoneTest.reset();
}

VideoAndAudioPageController::VideoAndAudioPageController()
    : VideoAndAudioPageController(applicationMediaServices())
{
}

VideoAndAudioPageController::VideoAndAudioPageController(const Services& services)
    : d(std::make_unique<VideoAndAudioPageControllerPrivate>())
{
    d->q = this;
    d->audioDevices = services.audioDevices;
    d->videoDevices = services.videoDevices;
    d->viewers = services.viewers;
    d->settings = services.settings;
    d->page = new VideoAndAudioPage();
    VideoAndAudioPage* page = d->page;

    // Page signals write to the store. The three private-room settings also report back, while the
    // two overlay settings are read again in reload().
    if (auto* settings = services.settings) {
        using Store = brevont::domain::SettingsRepository;
        connect(page, &VideoAndAudioPage::showAchievementOnTheVideoChanged, settings, &Store::setShowCrownPoints);
        connect(page, &VideoAndAudioPage::showRecentlyGiftedIndicatorOnTheVideoChanged, settings,
            &Store::setShowRecentGifts);
        connect(page, &VideoAndAudioPage::privateRoomsJoinWithVideoChanged, settings,
            &Store::setPrivateRoomsJoinWithVideo);
        connect(page, &VideoAndAudioPage::privateRoomsMuteMicChanged, settings, &Store::setPrivateRoomsMuteMic);
        connect(page, &VideoAndAudioPage::privateRoomsShowPreviewChanged, settings,
            &Store::setPrivateRoomsAlwaysShowVideoPreview);
        // Changes made elsewhere (the pre-join screen) show at once.
        connect(settings, &Store::privateRoomsJoinWithVideoChanged, page,
            &VideoAndAudioPage::setPrivateRoomsJoinWithVideo);
        connect(settings, &Store::privateRoomsMuteMicChanged, page, &VideoAndAudioPage::setPrivateRoomsMuteMic);
        connect(settings, &Store::privateRoomsAlwaysShowVideoPreviewChanged, page,
            &VideoAndAudioPage::setPrivateRoomsShowPreview);
    }
    if (auto* cameras = services.videoDevices) {
        using Cameras = core::video::DeviceManager;
        connect(page, &VideoAndAudioPage::videoDeviceChanged, cameras, &Cameras::selectCaptureDevice);
        // The page is the context object, so Qt drops the connection when the page dies. That is
        // why the lambdas with this context may use d->page unchecked.
        connect(cameras, &Cameras::captureDeviceListChanged, page, [this] { d->refreshCameras(); });
        connect(cameras, &Cameras::selectedCaptureDeviceChanged, page,
            [this, cameras] { d->page->setVideoDevice(cameras->selectedCaptureDevice()); });
    }
    if (auto* audio = services.audioDevices) {
        using Audio = core::audio::DeviceManager;
        // Here the audio manager is the context, so the page is checked before its level is reset.
        connect(page, &VideoAndAudioPage::audioInputDeviceChanged, audio, [this, audio](int id) {
            audio->setInputDeviceId(id);
            // The new microphone's level comes with its next loopback report.
            if (d->page)
                d->page->setMicrophoneLevel(0);
        });
        connect(page, &VideoAndAudioPage::audioOutputDeviceChanged, audio, &Audio::setOutputDeviceId);
        connect(audio, &Audio::inputDeviceListChanged, page, [this] { d->refreshMicrophones(); });
        connect(audio, &Audio::outputDeviceListChanged, page, [this] { d->refreshSpeakers(); });
        // The new id is read from the manager, and the page is left as it is when none is set.
        connect(audio, &Audio::inputDeviceIdChanged, page, [this, audio] {
            if (const auto id = audio->inputDeviceId())
                d->page->setAudioInputDevice(*id);
        });
        connect(audio, &Audio::outputDeviceIdChanged, page, [this, audio] {
            if (const auto id = audio->outputDeviceId())
                d->page->setAudioOutputDevice(*id);
        });
        // Levels go to the page as they come, with no look at the test token.
        connect(audio, &Audio::microphoneLoopbackVolumeChanged, page, &VideoAndAudioPage::setMicrophoneLevel);
    }
}

// The order matters: deleting the page first removes the connections whose lambdas reach into d. A
// page deleted earlier by its parent reads as null, and deleting null is harmless. After that the
// loopback stops and the remaining preview uses go back one by one.
VideoAndAudioPageController::~VideoAndAudioPageController()
{
    delete d->page.data();
    d->stopMicrophoneTest();
    if (d->viewers) {
        // Two calls of reload() and one of close() leave previewUses at 1, so this loop releases
        // once.
        for (; d->previewUses > 0; --d->previewUses)
            d->viewers->releaseLocalPreview();
    }
}

// Null after the page has been destroyed elsewhere. The controller keeps the right to delete it,
// so a caller must not.
QWidget* VideoAndAudioPageController::page()
{
    return d->page;
}

VideoAndAudioPage* VideoAndAudioPageController::videoAndAudioPage() const
{
    return d->page;
}

// Each call takes one more preview use when the viewer manager exists, so each needs its own
// close() to give it back promptly.
void VideoAndAudioPageController::reload()
{
    if (!d->page)
        return;
    d->refreshCameras();
    d->refreshMicrophones();
    d->refreshSpeakers();
    if (auto* settings = d->settings.data()) {
        d->page->setShowAchievementOnTheVideo(settings->showCrownPoints());
        d->page->setShowRecentlyGiftedIndicatorOnTheVideo(settings->showRecentGifts());
        d->page->setPrivateRoomsJoinWithVideo(settings->privateRoomsJoinWithVideo());
        d->page->setPrivateRoomsMuteMic(settings->privateRoomsMuteMic());
        d->page->setPrivateRoomsShowPreview(settings->privateRoomsAlwaysShowVideoPreview());
    }
    if (d->viewers) {
        // The use is taken before the viewer is fetched, so the preview is already held when the
        // page receives it.
        d->viewers->acquireLocalPreview();
        ++d->previewUses;
        d->page->setPreviewViewer(d->viewers->localPreviewViewer());
    }
    d->startMicrophoneTest();
}

// The page lets go of the viewer before the use goes back, so it shows nothing from a preview that
// may end with that release.
void VideoAndAudioPageController::close()
{
    if (d->page)
        d->page->clearPreviewViewer();
    // Only a use this controller took goes back: the rooms' own uses keep the camera running.
    if (d->viewers && d->previewUses > 0) {
        --d->previewUses;
        d->viewers->releaseLocalPreview();
    }
    d->stopMicrophoneTest();
    // Set after the stop: done earlier, a last level report could still overwrite the 0 and leave
    // the bar partly filled.
    if (d->page)
        d->page->setMicrophoneLevel(0);
}

void VideoAndAudioPageController::activate()
{
    // Activation also reaches a hidden settings body's window: no microphone opens unseen.
    if (d->page && d->page->isVisible())
        d->startMicrophoneTest();
}

// Ends the microphone test but keeps the preview and its use. With no test running the page is not
// touched.
void VideoAndAudioPageController::deactivate()
{
    if (!d->microphoneTest)
        return;
    d->stopMicrophoneTest();
    if (d->page)
        d->page->setMicrophoneLevel(0);
}

// Tells whether this controller holds a token, without asking the engine.
bool VideoAndAudioPageController::isMicrophoneTestRunning() const
{
    return bool(d->microphoneTest);
}

} // namespace ui::settings
