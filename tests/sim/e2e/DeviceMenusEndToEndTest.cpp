// The microphone and speaker menus over the real audio engine library and the simulated engine's
// devices: the lists, a selection reaching the engine, and the placeholder after an unplug.

#include "core/audio/DeviceManager.h"
#include "core/session/SessionState.h"
#include "core/video/DeviceManager.h"
#include "data/media/ZulxmediaGateway.h"
#include "diduda/FlatButton.h"
#include "testkit/EnginePump.h"
#include "tests/support/sim/SimFixture.h"
#include "ui/rooms/devices/DeviceMenuControllers.h"
#include "ui/rooms/devices/DeviceMenuWidgets.h"
#include "ui/rooms/devices/DevicesAreaWidget.h"
#include "ui/rooms/devices/MicMenuController.h"
#include "ui/rooms/devices/MicMenuWidget.h"
#include "vesk/audio/ZulxaudioWrapper.h"
#include "vesk/video/ZulxvideoWrapper.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr int kDeviceMenusWaitMs = 15000;

class DeviceMenusEndToEnd : public sim::testing::SimFixture
{
protected:
    void SetUp() override
    {
        SimFixture::SetUp();
        if (HasFatalFailure())
            return;
        audioPump = std::make_unique<testkit::AudioEnginePump>();
        videoPump = std::make_unique<testkit::VideoEnginePump>();
        const QDir bin(QCoreApplication::applicationDirPath());
        ASSERT_TRUE(brevont::vesk::audio::ZulxaudioWrapper::instance()->loadEngine(
            bin.filePath("zulxmedia_protobuf.dll")));
        ASSERT_TRUE(brevont::vesk::video::ZulxvideoWrapper::instance()->loadEngine(
            bin.filePath("zulxmedia_protobuf.dll")));
        media = std::make_shared<brevont::data::ZulxmediaGateway>();
        session = std::make_unique<core::SessionState>(nullptr);
        devices = std::make_unique<core::audio::DeviceManager>(media, nullptr, session.get());
        cameras = std::make_unique<core::video::DeviceManager>(nullptr, nullptr, session.get(), media);
        emit session->loggedIn(false);
        ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                return devices->inputDevices().size() == 2 && devices->outputDevices().size() == 2
                    && cameras->captureDevices().size() == 2;
            },
            kDeviceMenusWaitMs));
    }

    void TearDown() override
    {
        cameras.reset();
        devices.reset();
        session.reset();
        media.reset();
        videoPump.reset();
        audioPump.reset();
        SimFixture::TearDown();
    }

    int recorded(const QString& name, const QString& summary)
    {
        int n = 0;
        for (const auto& r : sim().recorder().requests())
            if (r.name == name && r.summary == summary)
                ++n;
        return n;
    }

    std::unique_ptr<testkit::AudioEnginePump> audioPump;
    std::unique_ptr<testkit::VideoEnginePump> videoPump;
    std::shared_ptr<brevont::data::ZulxmediaGateway> media;
    std::unique_ptr<core::SessionState> session;
    std::unique_ptr<core::audio::DeviceManager> devices;
    std::unique_ptr<core::video::DeviceManager> cameras;
};

TEST_F(DeviceMenusEndToEnd, MicrophoneMenuListsSelectsAndShowsThePlaceholderAfterUnplug)
{
    ui::rooms::MicMenuController controller(devices.get());
    controller.showMenu(QPoint(600, 600));
    ui::rooms::MicMenuWidget* menu = controller.menu();
    ASSERT_NE(menu, nullptr);
    const QList<QWidget*> entries = menu->devicesArea()->deviceButtons();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(static_cast<diduda::FlatButton*>(entries.at(1))->text(), QStringLiteral("Sim Headset Mic"));

    QTest::mouseClick(entries.at(1), Qt::LeftButton);
    EXPECT_EQ(devices->inputDeviceId(), 1);
    EXPECT_TRUE(QTest::qWaitFor(
        [this] {
            return recorded(QStringLiteral("AudioSelectInputDevice"), QStringLiteral("device 1")) == 1;
        },
        kDeviceMenusWaitMs));
    QTRY_VERIFY(controller.menu() == nullptr);

    sim().control(QStringLiteral("unplug"), QStringLiteral("audio-in"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return devices->inputDevices().empty(); }, kDeviceMenusWaitMs));
    EXPECT_EQ(devices->inputDeviceId(), 1) << "the vanished microphone stays the chosen one";
    controller.showDevicesMenu(QPoint(600, 600));
    ASSERT_NE(controller.menu()->placeholder(), nullptr);
    EXPECT_TRUE(controller.menu()->placeholder()->isVisible());

    sim().control(QStringLiteral("plug"), QStringLiteral("audio-in"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return devices->inputDevices().size() == 2; }, kDeviceMenusWaitMs));
    EXPECT_FALSE(controller.menu()->placeholder()->isVisible());
    EXPECT_EQ(controller.menu()->devicesArea()->deviceButtons().size(), 2);
}

TEST_F(DeviceMenusEndToEnd, AFreshUsersDevicesAreTheEnginesDefaultsAndTheFirstCamera)
{
    // No stored names: the engine's first devices are selected, so a fresh user can talk, but the
    // engine keeps its own defaults and is told no audio choice.
    ASSERT_TRUE(QTest::qWaitFor([this] { return devices->inputDeviceId().has_value(); }, kDeviceMenusWaitMs));
    EXPECT_EQ(devices->inputDeviceId(), 0);
    EXPECT_EQ(devices->outputDeviceId(), 0);
    ui::rooms::MicMenuController controller(devices.get());
    controller.showDevicesMenu(QPoint(600, 600));
    ASSERT_NE(controller.menu(), nullptr);
    EXPECT_EQ(controller.menu()->devicesArea()->checkedId(), 0);
    EXPECT_EQ(recorded(QStringLiteral("AudioSelectInputDevice"), QStringLiteral("device 0")), 0);
    EXPECT_EQ(recorded(QStringLiteral("AudioSelectOutputDevice"), QStringLiteral("device 0")), 0);
    // A camera is always chosen while one is listed, and the engine started its video side first.
    EXPECT_EQ(cameras->selectedCaptureDevice(), QStringLiteral("Sim Camera A"));
    EXPECT_TRUE(QTest::qWaitFor(
        [this] {
            return recorded(QStringLiteral("VideoPublisherSelectCaptureDevice"), QStringLiteral("device 0")) == 1;
        },
        kDeviceMenusWaitMs));
    QStringList videoOrder;
    for (const auto& r : sim().recorder().requests())
        if (r.name == QLatin1String("VideoInit") || r.name == QLatin1String("VideoPublisherGetCaptureDevices"))
            videoOrder << r.name;
    EXPECT_EQ(videoOrder.value(0), QStringLiteral("VideoInit"));
    EXPECT_EQ(videoOrder.count(QStringLiteral("VideoInit")), 1);
}

TEST_F(DeviceMenusEndToEnd, SpeakerMenuSelectsAnOutputDevice)
{
    ui::rooms::SpeakerMenuController controller(devices.get());
    controller.showDevicesMenuBelow(QPoint(900, 40));
    ASSERT_NE(controller.menu(), nullptr);
    const QList<QWidget*> entries = controller.menu()->devicesArea()->deviceButtons();
    ASSERT_EQ(entries.size(), 2);
    QTest::mouseClick(entries.at(0), Qt::LeftButton);
    EXPECT_EQ(devices->outputDeviceId(), 0);
    EXPECT_TRUE(QTest::qWaitFor(
        [this] {
            return recorded(QStringLiteral("AudioSelectOutputDevice"), QStringLiteral("device 0")) == 1;
        },
        kDeviceMenusWaitMs));
}

TEST_F(DeviceMenusEndToEnd, CameraMenuFollowsPluggingAndSelectsTwinsByName)
{
    ui::rooms::CameraMenuController controller(cameras.get());
    controller.showDevicesMenuBelow(QPoint(900, 40));
    ui::rooms::CameraMenuWidget* menu = controller.menu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->devicesArea()->deviceButtons().size(), 2);
    QTest::mouseClick(menu->devicesArea()->deviceButtons().at(1), Qt::LeftButton);
    EXPECT_EQ(cameras->selectedCaptureDevice(), QStringLiteral("Sim Camera B"));
    EXPECT_TRUE(QTest::qWaitFor(
        [this] {
            return recorded(QStringLiteral("VideoPublisherSelectCaptureDevice"), QStringLiteral("device 1"))
                == 1;
        },
        kDeviceMenusWaitMs));

    sim().control(QStringLiteral("unplug"), QStringLiteral("camera"));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return cameras->captureDevices().isEmpty(); }, kDeviceMenusWaitMs));
    controller.showDevicesMenuBelow(QPoint(900, 40));
    ASSERT_NE(controller.menu()->placeholder(), nullptr);
    EXPECT_TRUE(controller.menu()->placeholder()->isVisible());
    EXPECT_EQ(controller.menu()->placeholder()->title(), QStringLiteral("No video devices found."));

    // Two cameras of one name: either entry selects by that name, the first is the checked one.
    sim().control(QStringLiteral("plug"), QStringLiteral("camera-twins"));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return cameras->captureDevices().size() == 2; }, kDeviceMenusWaitMs));
    ui::rooms::CameraMenuWidget* open = controller.menu();
    ASSERT_NE(open, nullptr);
    EXPECT_FALSE(open->placeholder()->isVisible());
    // The list itself selected the first twin (the chosen camera went away).
    EXPECT_EQ(cameras->selectedCaptureDevice(), QStringLiteral("Sim Camera"));
    EXPECT_TRUE(QTest::qWaitFor(
        [this] {
            return recorded(QStringLiteral("VideoPublisherSelectCaptureDevice"), QStringLiteral("device 0")) == 2;
        },
        kDeviceMenusWaitMs));
    QTest::mouseClick(open->devicesArea()->deviceButtons().at(1), Qt::LeftButton);
    EXPECT_EQ(cameras->selectedCaptureDevice(), QStringLiteral("Sim Camera"));
    EXPECT_TRUE(QTest::qWaitFor(
        [this] {
            return recorded(QStringLiteral("VideoPublisherSelectCaptureDevice"), QStringLiteral("device 0")) == 3;
        },
        kDeviceMenusWaitMs));
    controller.showDevicesMenuBelow(QPoint(900, 40));
    QApplication::processEvents();
    EXPECT_EQ(controller.menu()->devicesArea()->checkedId(), 0);
}

TEST_F(DeviceMenusEndToEnd, ARefusedCameraFallsBackToTheNextThenNoneIsLeft)
{
    ASSERT_EQ(cameras->selectedCaptureDevice(), QStringLiteral("Sim Camera A"));
    QSignalSpy none(cameras.get(), &core::video::DeviceManager::noAvailableDevices);
    EXPECT_TRUE(sim().control(QStringLiteral("camfail"), QStringLiteral("5")).startsWith(QLatin1String("camera failure")));
    EXPECT_TRUE(QTest::qWaitFor(
        [this] {
            return recorded(QStringLiteral("VideoPublisherSelectCaptureDevice"), QStringLiteral("device 1")) == 1;
        },
        kDeviceMenusWaitMs));
    EXPECT_EQ(cameras->selectedCaptureDevice(), QStringLiteral("Sim Camera B"));
    sim().control(QStringLiteral("camfail"), QString());
    EXPECT_TRUE(none.wait(kDeviceMenusWaitMs)) << "both cameras refused";
    EXPECT_EQ(cameras->selectedCaptureDevice(), QStringLiteral("Sim Camera B"));
}

struct HotPlugRow
{
    const char* kind;
    std::vector<const char*> listRequests;
    qint64 settleMs; // after the last of the three events
};

class HotPlugBursts : public DeviceMenusEndToEnd, public ::testing::WithParamInterface<HotPlugRow>
{
};

TEST_P(HotPlugBursts, AskForTheListsOnceWhenTheBurstSettles)
{
    const HotPlugRow& row = GetParam();
    const auto requests = [this](const char* name) {
        std::vector<qint64> at;
        for (const auto& r : sim().recorder().requests())
            if (r.name == QLatin1String(name))
                at.push_back(r.atMs);
        return at;
    };
    std::vector<size_t> before;
    for (const char* name : row.listRequests)
        before.push_back(requests(name).size());
    const qint64 start = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
                             .count();
    ASSERT_TRUE(sim().control(QStringLiteral("burst"), QLatin1String(row.kind)).startsWith(QLatin1String("three")));
    for (size_t i = 0; i < row.listRequests.size(); ++i) {
        const char* name = row.listRequests[i];
        ASSERT_TRUE(QTest::qWaitFor([&] { return requests(name).size() > before[i]; }, kDeviceMenusWaitMs)) << name;
        // Events at 0, 300 and 600 ms; an undebounced client would have asked at each of them.
        const std::vector<qint64> at = requests(name);
        EXPECT_EQ(at.size(), before[i] + 1) << name;
        EXPECT_GE(at[before[i]] - start, 600 + row.settleMs - 100) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, HotPlugBursts,
    ::testing::Values(HotPlugRow { "audio", { "AudioGetInputDevices", "AudioGetOutputDevices" }, 2000 },
        HotPlugRow { "video", { "VideoPublisherGetCaptureDevices" }, 1000 }),
    [](const ::testing::TestParamInfo<HotPlugRow>& info) { return std::string(info.param.kind); });

} // namespace
