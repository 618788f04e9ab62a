// The microphone and speaker menus over the real audio engine library and the simulated engine's
// devices: the lists, a selection reaching the engine, and the placeholder after an unplug.

#include "core/audio/DeviceManager.h"
#include "data/media/ZulxmediaGateway.h"
#include "diduda/FlatButton.h"
#include "testkit/EnginePump.h"
#include "tests/support/sim/SimFixture.h"
#include "ui/room/devices/DeviceMenuControllers.h"
#include "ui/room/devices/DeviceMenuWidgets.h"
#include "ui/room/devices/DevicesAreaWidget.h"
#include "ui/room/devices/MicMenuController.h"
#include "ui/room/devices/MicMenuWidget.h"
#include "vesk/audio/ZulxaudioWrapper.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTest>

#include <memory>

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
        const QDir bin(QCoreApplication::applicationDirPath());
        ASSERT_TRUE(brevont::vesk::audio::ZulxaudioWrapper::instance()->loadEngine(
            bin.filePath("zulxmedia_protobuf.dll")));
        media = std::make_shared<brevont::data::ZulxmediaGateway>();
        devices = std::make_unique<core::audio::DeviceManager>();
        devices->attachGateway(media.get());
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return devices->inputDevices().size() == 2 && devices->outputDevices().size() == 2; },
            kDeviceMenusWaitMs));
    }

    void TearDown() override
    {
        devices.reset();
        media.reset();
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
    std::shared_ptr<brevont::data::ZulxmediaGateway> media;
    std::unique_ptr<core::audio::DeviceManager> devices;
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
    ASSERT_TRUE(QTest::qWaitFor([this] { return devices->inputDevices().isEmpty(); }, kDeviceMenusWaitMs));
    EXPECT_FALSE(devices->inputDeviceId().has_value()) << "the selected microphone went away";
    controller.showDevicesMenu(QPoint(600, 600));
    ASSERT_NE(controller.menu()->placeholder(), nullptr);
    EXPECT_TRUE(controller.menu()->placeholder()->isVisible());

    sim().control(QStringLiteral("plug"), QStringLiteral("audio-in"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return devices->inputDevices().size() == 2; }, kDeviceMenusWaitMs));
    EXPECT_FALSE(controller.menu()->placeholder()->isVisible());
    EXPECT_EQ(controller.menu()->devicesArea()->deviceButtons().size(), 2);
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

} // namespace
