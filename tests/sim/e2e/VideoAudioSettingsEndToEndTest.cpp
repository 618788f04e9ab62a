// The video and audio settings page over the real media engine library and the simulated
// engine's devices: the lists, the microphone test's level following the chosen microphone, and
// the own camera's preview, all started by showing the page and stopped by leaving it.

#include "core/audio/DeviceManager.h"
#include "core/session/SessionState.h"
#include "core/video/DeviceManager.h"
#include "core/video/Viewer.h"
#include "core/video/VideoViewerManager.h"
#include "data/media/ZulxmediaGateway.h"
#include "diduda/ComboBox.h"
#include "sim/core/Recorder.h"
#include "sim/engines/zulxmedia/AudioTones.h"
#include "testkit/EnginePump.h"
#include "tests/support/RecordingServerGateway.h"
#include "tests/support/WorldIds.h"
#include "tests/support/sim/SimFixture.h"
#include "tests/ui/settings/SettingsFixture.h"
#include "ui/settings/VideoAndAudioPage.h"
#include "ui/settings/VideoAndAudioPageController.h"
#include "ui/video/PreviewBroadcasterViewerWidget.h"
#include "vesk/audio/ZulxaudioWrapper.h"
#include "vesk/video/ZulxvideoWrapper.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Runs the settings page on real device managers whose devices come from the simulated engine.
// SetUp loads the engine library, builds the managers around one media gateway and announces a
// sign-in, then waits until the device lists are filled. The test observes from two ends: the
// page's widgets show what the user would see, and the service's recorder shows which commands
// reached the engine. Levels are judged against the band of the microphone that should be heard,
// which tells one device from the other. The managers share plain pointers, so they are released
// in the reverse of the order they were built in.
constexpr int kVideoAudioWaitMs = 15000;
// A level read back is the engine's integer over 1000, through a float.
constexpr double kLevelSlack = 0.01;

// The controller is left empty by SetUp, because creating and showing the page is the behaviour
// under test; the helpers that read the meter need it to exist.
class VideoAudioSettingsEndToEnd : public sim::testing::SimFixture
{
protected:
    void SetUp() override
    {
        SimFixture::SetUp();
        if (HasFatalFailure())
            return;
        // Comes first because both device managers and the page take a plain pointer into it.
        store = std::make_unique<settingsuitest::RealSettingsStore>();
        audioPump = std::make_unique<testkit::AudioEnginePump>();
        videoPump = std::make_unique<testkit::VideoEnginePump>();
        const QDir bin(QCoreApplication::applicationDirPath());
        // The audio and the video wrapper load the same library file, each on its own, and both
        // must succeed before the gateway is made.
        ASSERT_TRUE(brevont::vesk::audio::ZulxaudioWrapper::instance()->loadEngine(
            bin.filePath("zulxmedia_protobuf.dll")));
        ASSERT_TRUE(brevont::vesk::video::ZulxvideoWrapper::instance()->loadEngine(
            bin.filePath("zulxmedia_protobuf.dll")));
        media = std::make_shared<brevont::data::ZulxmediaGateway>();
        session = std::make_unique<core::SessionState>(nullptr);
        audio = std::make_unique<core::audio::DeviceManager>(media, store->store.get(), session.get());
        cameras = std::make_unique<core::video::DeviceManager>(store->store.get(), nullptr, session.get(), media);
        core::video::VideoViewerManager::Services s;
        s.devices = cameras.get();
        s.gateway = server;
        s.media = media;
        s.ownUserId = [] { return world::alice; };
        viewers = std::make_unique<core::video::VideoViewerManager>(std::move(s));
        // No real sign-in takes place here, so the signal is emitted by hand. The managers must
        // exist by now, since a Qt signal reaches only receivers already connected.
        emit session->loggedIn(false);
        ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                // Waiting for the chosen microphone as well as the lists means the page opens with
                // a current device instead of filling in later.
                return audio->inputDevices().size() == 2 && audio->outputDevices().size() == 2
                    && cameras->captureDevices().size() == 2 && audio->inputDeviceId().has_value();
            },
            kVideoAudioWaitMs));
    }

    void TearDown() override
    {
        // The page goes first and the store last: the controller points to the managers, the
        // viewer manager to the cameras, and the device managers to the session and the store.
        controller.reset();
        viewers.reset();
        cameras.reset();
        audio.reset();
        session.reset();
        media.reset();
        videoPump.reset();
        audioPump.reset();
        store.reset();
        SimFixture::TearDown();
    }

    int recorded(const QString& name, const QString& summary = QString())
    {
        int n = 0;
        // Name and summary must both match exactly, so a call that gives no summary leaves out
        // requests recorded with one. The count runs from the start of the recording, which is why
        // later checks compare it with an earlier value.
        for (const auto& r : sim().recorder().requests())
            if (r.name == name && r.summary == summary)
                ++n;
        return n;
    }

    double shownLevel() const
    {
        // Reads the meter widget instead of the device manager, so a level counts only once it has
        // travelled the whole way to the page.
        return controller->videoAndAudioPage()->findChild<ui::settings::VolumeIndicatorWidget*>()->level();
    }

    // The meter after each of the next `count` loopback reports, once it shows a level inside the
    // device's band (a report spanning the switch may show a mix of both microphones).
    std::vector<double> levelsOfDevice(int deviceId, int count)
    {
        const sim::engines::MicrophoneEnvelope band = sim::engines::microphoneEnvelopeOf(deviceId);
        const auto inBand = [band](double level) {
            // The envelope is in thousandths while the meter runs from 0 to 1. A floor of 200, for
            // example, becomes 0.2 and admits readings from 0.19 upwards.
            return level >= band.floorLevel / 1000.0 - kLevelSlack && level <= band.peakLevel / 1000.0 + kLevelSlack;
        };
        std::vector<double> shown;
        // A meter that never enters the band gives an empty list, which the caller's size check
        // reports.
        if (!QTest::qWaitFor([&] { return inBand(shownLevel()); }, kVideoAudioWaitMs))
            return shown;
        // Connected after the page, so it reads the meter each report has just set.
        const QMetaObject::Connection reading = QObject::connect(audio.get(),
            &core::audio::DeviceManager::microphoneLoopbackVolumeChanged, [&] { shown.push_back(shownLevel()); });
        // Fewer than asked for show in the caller's size check.
        static_cast<void>(QTest::qWaitFor([&] { return int(shown.size()) >= count; }, kVideoAudioWaitMs));
        // The connected lambda writes to a local vector by reference, so it must be cut off before
        // this function returns.
        QObject::disconnect(reading);
        // Further reports can arrive before the wait notices that it has enough. With a count of
        // 5, seven readings are cut to five, while three stay three; resizing straight to the
        // count would pad them with zeros.
        shown.resize(std::min(shown.size(), size_t(count)));
        return shown;
    }

    static bool allInBand(const std::vector<double>& levels, int deviceId)
    {
        const sim::engines::MicrophoneEnvelope band = sim::engines::microphoneEnvelopeOf(deviceId);
        // An empty list passes as in band, so each use goes together with a check of the number of
        // readings.
        return std::all_of(levels.begin(), levels.end(), [band](double level) {
            return level >= band.floorLevel / 1000.0 - kLevelSlack && level <= band.peakLevel / 1000.0 + kLevelSlack;
        });
    }

    static std::string listed(const std::vector<double>& levels)
    {
        std::string out;
        for (double level : levels)
            out += std::to_string(level) + " ";
        return out;
    }

    std::unique_ptr<settingsuitest::RealSettingsStore> store;
    std::shared_ptr<testsupport::RecordingServerGateway> server = std::make_shared<testsupport::RecordingServerGateway>();
    std::unique_ptr<testkit::AudioEnginePump> audioPump;
    std::unique_ptr<testkit::VideoEnginePump> videoPump;
    std::shared_ptr<brevont::data::ZulxmediaGateway> media;
    std::unique_ptr<core::SessionState> session;
    std::unique_ptr<core::audio::DeviceManager> audio;
    std::unique_ptr<core::video::DeviceManager> cameras;
    std::unique_ptr<core::video::VideoViewerManager> viewers;
    std::unique_ptr<ui::settings::VideoAndAudioPageController> controller;
};

TEST_F(VideoAudioSettingsEndToEnd, ShowingThePageTestsTheMicrophoneAndPreviewsTheCameraUntilItIsLeft)
{
    controller = std::make_unique<ui::settings::VideoAndAudioPageController>(
        ui::settings::VideoAndAudioPageController::Services { audio.get(), cameras.get(), viewers.get(),
            store->store.get() });
    QWidget* page = controller->page();
    page->resize(876, 1500);
    page->show();
    controller->reload();

    auto* microphones = page->findChild<diduda::ComboBox*>(QStringLiteral("Settings_VideoAudio_MicComboBox"));
    auto* cameraList = page->findChild<diduda::ComboBox*>(QStringLiteral("Settings_VideoAudio_CameraComboBox"));
    // Fatal on a mismatch, as the next line reads the second entry.
    ASSERT_EQ(microphones->count(), 2);
    EXPECT_EQ(microphones->itemText(1), QStringLiteral("Sim Headset Mic"));
    EXPECT_EQ(microphones->currentText(), QStringLiteral("Sim Microphone"));
    ASSERT_EQ(cameraList->count(), 2);
    EXPECT_EQ(cameraList->currentText(), QStringLiteral("Sim Camera A"));

    ASSERT_TRUE(QTest::qWaitFor([this] { return recorded(QStringLiteral("AudioCreateLoopback")) == 1; }, kVideoAudioWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([this] { return shownLevel() > 0.01; }, kVideoAudioWaitMs)) << shownLevel();
    const std::vector<double> first = levelsOfDevice(0, 5);
    EXPECT_EQ(first.size(), 5U) << listed(first);
    EXPECT_TRUE(allInBand(first, 0)) << "the meter shows the first microphone: " << listed(first);
    // Shows that the two bands can be told apart. If the first microphone's readings also fitted
    // the second's band, the later check could pass without any switch.
    EXPECT_FALSE(allInBand(first, 1)) << listed(first);

    // The own camera's pictures (user -1) reach the preview.
    const std::shared_ptr<core::video::Viewer> preview = viewers->localPreviewViewer();
    ASSERT_NE(preview, nullptr);
    // The page must show the very viewer the manager hands out, not a second one for the same
    // camera.
    EXPECT_EQ(page->findChild<ui::video::PreviewBroadcasterViewerWidget*>()->viewer(), preview);
    int frames = 0;
    // Queued with the page as context, so the plain counter is changed on the page's thread even
    // if the signal comes from another.
    QObject::connect(preview.get(), &core::video::Viewer::nextFrame, page, [&frames] { ++frames; },
        Qt::QueuedConnection);
    EXPECT_TRUE(QTest::qWaitFor([&] { return frames >= 2; }, kVideoAudioWaitMs));

    // Another microphone: the meter starts from silence, then follows the new device's loopback.
    QTest::keyClick(microphones, Qt::Key_Down);
    // Read straight after the key press, before the test waits again and lets new reports move the
    // meter.
    EXPECT_DOUBLE_EQ(shownLevel(), 0.0);
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return recorded(QStringLiteral("AudioSelectInputDevice"), QStringLiteral("device 1")) == 1; },
        kVideoAudioWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([this] { return shownLevel() > 0.01; }, kVideoAudioWaitMs)) << shownLevel();
    const std::vector<double> second = levelsOfDevice(1, 5);
    EXPECT_EQ(second.size(), 5U) << listed(second);
    EXPECT_TRUE(allInBand(second, 1)) << "the meter follows the headset's own level: " << listed(second);
    EXPECT_FALSE(allInBand(second, 0)) << listed(second);

    controller->close();
    EXPECT_TRUE(QTest::qWaitFor(
        [this] {
            // Compared with the number of tests started instead of a fixed figure, since changing
            // the microphone may start another.
            return recorded(QStringLiteral("AudioShutdownLoopback")) == recorded(QStringLiteral("AudioCreateLoopback"));
        },
        kVideoAudioWaitMs))
        << "every microphone test ended";
    EXPECT_EQ(viewers->localPreviewCount(), 0);
    // The test still holds its own reference to the preview, so this checks that the manager has
    // let go of it, not that the object is gone.
    EXPECT_EQ(viewers->localPreviewViewer(), nullptr);
    EXPECT_DOUBLE_EQ(shownLevel(), 0.0);

    // Hidden settings: a window activation opens no microphone.
    page->hide();
    const int created = recorded(QStringLiteral("AudioCreateLoopback"));
    controller->activate();
    // A later command on the same engine connection is recorded after any loopback it sent.
    const int ignores = recorded(QStringLiteral("AudioMsg"), QStringLiteral("type 18"));
    media->audioIgnoreUser(world::bob, false);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return recorded(QStringLiteral("AudioMsg"), QStringLiteral("type 18")) == ignores + 1; },
        kVideoAudioWaitMs));
    // An unchanged count means something only because the later command has been recorded by now;
    // checked earlier, a loopback still on its way would go unnoticed.
    EXPECT_EQ(recorded(QStringLiteral("AudioCreateLoopback")), created);
}

} // namespace
