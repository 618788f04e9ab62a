// The audio and camera device managers: selections checked against the lists, selections that
// vanish with their device, the engine asked again after a device change, cameras chosen by name.

#include "core/audio/DeviceManager.h"
#include "core/video/DeviceManager.h"

#include "support/NullSettingsRepository.h"
#include "support/RecordingMediaGateway.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

using core::audio::AudioDeviceInfo;

class CaptureDeviceSettings : public testsupport::NullSettingsRepository
{
public:
    QString selectedVideoCaptureDevice() const override { return stored; }
    void setSelectedVideoCaptureDevice(const QString& device) override { stored = device; }
    QString stored;
};

TEST(AudioDeviceManager, SelectionsAreCheckedAndVanishWithTheirDevice)
{
    core::audio::DeviceManager devices;
    QSignalSpy idChanged(&devices, &core::audio::DeviceManager::inputDeviceIdChanged);
    devices.setInputDeviceId(0);
    EXPECT_FALSE(devices.inputDeviceId().has_value()) << "no such device yet";
    EXPECT_EQ(idChanged.count(), 0);

    devices.setInputDevices({ { 0, QStringLiteral("A"), {} }, { 1, QStringLiteral("B"), {} } });
    devices.setInputDeviceId(1);
    EXPECT_EQ(devices.inputDeviceId(), 1);
    EXPECT_EQ(idChanged.count(), 1);
    devices.setInputDevices({ { 0, QStringLiteral("A"), {} } });
    EXPECT_FALSE(devices.inputDeviceId().has_value());
    EXPECT_EQ(idChanged.count(), 2);

    devices.setOutputDevices({ { 4, QStringLiteral("S"), {} } });
    devices.setOutputDeviceId(4);
    EXPECT_EQ(devices.outputDeviceId(), 4);
    devices.setOutputDevices({ { 4, QStringLiteral("S"), {} } });
    EXPECT_EQ(devices.outputDeviceId(), 4) << "a device that stays keeps its selection";
}

TEST(AudioDeviceManager, FollowsTheEngineThroughTheGateway)
{
    testsupport::RecordingMediaGateway gateway;
    core::audio::DeviceManager devices;
    devices.attachGateway(&gateway);
    EXPECT_EQ(*gateway.log, QStringList({ "audioGetInputDevices", "audioGetOutputDevices" }));
    emit gateway.audioInputDevicesReceived({ { 2, QStringLiteral("Mic"), QStringLiteral("{m}") } });
    ASSERT_EQ(devices.inputDevices().size(), 1);
    EXPECT_EQ(devices.inputDevices().at(0).displayName, QStringLiteral("Mic"));
    EXPECT_EQ(devices.inputDevices().at(0).internalName, QStringLiteral("{m}"));
    devices.setInputDeviceId(2);
    emit gateway.audioDevicesChanged();
    EXPECT_EQ(gateway.log->mid(2),
        QStringList({ "audioSelectInputDevice(2)", "audioGetInputDevices", "audioGetOutputDevices" }));
}

TEST(VideoDeviceManager, CamerasAreChosenByName)
{
    CaptureDeviceSettings settings;
    core::video::DeviceManager cameras(&settings);
    QSignalSpy selected(&cameras, &core::video::DeviceManager::selectedCaptureDeviceChanged);
    QSignalSpy index(&cameras, &core::video::DeviceManager::captureDeviceSelected);

    cameras.selectCaptureDevice(QStringLiteral("Any"));
    EXPECT_TRUE(cameras.selectedCaptureDevice().isEmpty()) << "no cameras: cleared";
    EXPECT_EQ(selected.count(), 1);
    EXPECT_EQ(index.count(), 0);

    cameras.setCaptureDevices({ QStringLiteral("Cam A"), QStringLiteral("Cam B") });
    cameras.selectCaptureDevice(QStringLiteral("Cam B"));
    EXPECT_EQ(cameras.selectedCaptureDevice(), QStringLiteral("Cam B"));
    EXPECT_EQ(settings.stored, QStringLiteral("Cam B"));
    EXPECT_EQ(index.last().at(0).toInt(), 1);
    cameras.selectCaptureDevice(QStringLiteral("Gone"));
    EXPECT_EQ(cameras.selectedCaptureDevice(), QStringLiteral("Cam A"));

    cameras.setCaptureDevices({ QStringLiteral("Cam B") });
    EXPECT_TRUE(cameras.selectedCaptureDevice().isEmpty()) << "the selected camera went away";

    // A camera remembered from an earlier run is selected again when it shows up.
    settings.stored = QStringLiteral("Cam C");
    cameras.setCaptureDevices({ QStringLiteral("Cam B"), QStringLiteral("Cam C") });
    EXPECT_EQ(cameras.selectedCaptureDevice(), QStringLiteral("Cam C"));
}

} // namespace
