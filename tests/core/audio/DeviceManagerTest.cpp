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

TEST(AudioDeviceManager, SelectionsAreCheckedAndFallBackToTheEnginesDefault)
{
    core::audio::DeviceManager devices;
    QSignalSpy idChanged(&devices, &core::audio::DeviceManager::inputDeviceIdChanged);
    devices.setInputDeviceId(0);
    EXPECT_FALSE(devices.inputDeviceId().has_value()) << "no such device yet";
    EXPECT_EQ(idChanged.count(), 0);

    devices.setInputDevices({ { 0, QStringLiteral("A"), {} }, { 1, QStringLiteral("B"), {} } });
    EXPECT_EQ(devices.inputDeviceId(), 0) << "nothing chosen: the engine's default, its first device";
    EXPECT_EQ(idChanged.count(), 1);
    devices.setInputDeviceId(1);
    EXPECT_EQ(devices.inputDeviceId(), 1);
    EXPECT_EQ(idChanged.count(), 2);
    devices.setInputDevices({ { 0, QStringLiteral("A"), {} } });
    EXPECT_EQ(devices.inputDeviceId(), 0) << "the chosen device went away: the default again";
    EXPECT_EQ(idChanged.count(), 3);
    devices.setInputDevices({});
    EXPECT_FALSE(devices.inputDeviceId().has_value()) << "no devices, nothing selected";
    EXPECT_EQ(idChanged.count(), 4);

    devices.setOutputDevices({ { 4, QStringLiteral("S"), {} } });
    EXPECT_EQ(devices.outputDeviceId(), 4);
    devices.setOutputDeviceId(4);
    EXPECT_EQ(devices.outputDeviceId(), 4);
    devices.setOutputDevices({ { 4, QStringLiteral("S"), {} } });
    EXPECT_EQ(devices.outputDeviceId(), 4) << "a device that stays keeps its selection";
}

class AudioDeviceSettings : public testsupport::NullSettingsRepository
{
public:
    QString selectedAudioInputDevice() const override { return input; }
    void setSelectedAudioInputDevice(const QString& device) override { input = device; }
    QString selectedAudioOutputDevice() const override { return output; }
    void setSelectedAudioOutputDevice(const QString& device) override { output = device; }
    QString input;
    QString output;
};

QStringList deviceSelectionsSent(const QStringList& log)
{
    return log.filter(QStringLiteral("audioSelect"));
}

TEST(AudioDeviceManager, AFreshUserGetsTheEnginesDefaultWithoutItBeingStoredOrSent)
{
    AudioDeviceSettings settings;
    testsupport::RecordingMediaGateway gateway;
    core::audio::DeviceManager devices(&settings);
    devices.attachGateway(&gateway);
    QSignalSpy idChanged(&devices, &core::audio::DeviceManager::inputDeviceIdChanged);
    emit gateway.audioInputDeviceListReceived(
        { { 3, QStringLiteral("Built-in"), QStringLiteral("{b}") }, { 5, QStringLiteral("Headset"), {} } });
    emit gateway.audioOutputDeviceListReceived({ { 7, QStringLiteral("Speakers"), {} } });
    EXPECT_EQ(devices.inputDeviceId(), 3);
    EXPECT_EQ(devices.outputDeviceId(), 7);
    EXPECT_EQ(idChanged.count(), 1);
    EXPECT_TRUE(settings.input.isEmpty()) << "the default is not a choice: it follows the engine";
    EXPECT_TRUE(settings.output.isEmpty());
    EXPECT_TRUE(deviceSelectionsSent(*gateway.log).isEmpty()) << "the engine uses its default anyway";
}

TEST(AudioDeviceManager, TheUsersChoiceIsStoredByNameAndChosenAgainWhenListed)
{
    AudioDeviceSettings settings;
    const std::vector<brevont::domain::AudioDeviceInfo> both { { 0, QStringLiteral("Built-in Microphone"), {} },
        { 1, QStringLiteral("USB Headset Microphone, Left Channel Only"), {} } };
    {
        testsupport::RecordingMediaGateway gateway;
        core::audio::DeviceManager devices(&settings);
        devices.attachGateway(&gateway);
        emit gateway.audioInputDeviceListReceived(both);
        devices.setInputDeviceId(1);
        EXPECT_EQ(settings.input, QStringLiteral("USB Headset Microphone, Left Channel Only"));
        EXPECT_EQ(deviceSelectionsSent(*gateway.log), QStringList { "audioSelectInputDevice(1)" });
    }
    // The next run: the engine lists the headset under a name that differs after 31 characters.
    settings.input = QStringLiteral("USB Headset Microphone, Left Ch.");
    testsupport::RecordingMediaGateway gateway;
    core::audio::DeviceManager devices(&settings);
    devices.attachGateway(&gateway);
    // Not plugged in at first: the engine's default serves meanwhile.
    emit gateway.audioInputDeviceListReceived({ both.at(0) });
    EXPECT_EQ(devices.inputDeviceId(), 0);
    EXPECT_TRUE(deviceSelectionsSent(*gateway.log).isEmpty());
    QSignalSpy idChanged(&devices, &core::audio::DeviceManager::inputDeviceIdChanged);
    emit gateway.audioInputDeviceListReceived(both);
    EXPECT_EQ(devices.inputDeviceId(), 1) << "the stored choice wins over the default";
    EXPECT_EQ(idChanged.count(), 1);
    EXPECT_EQ(deviceSelectionsSent(*gateway.log), QStringList { "audioSelectInputDevice(1)" });
    EXPECT_EQ(settings.input, QStringLiteral("USB Headset Microphone, Left Channel Only"))
        << "stored again under the listed name";
}

TEST(AudioDeviceManager, FollowsTheEngineThroughTheGateway)
{
    testsupport::RecordingMediaGateway gateway;
    core::audio::DeviceManager devices;
    devices.attachGateway(&gateway);
    EXPECT_EQ(*gateway.log, QStringList({ "audioGetInputDevices", "audioGetOutputDevices" }));
    emit gateway.audioInputDeviceListReceived({ { 2, QStringLiteral("Mic"), QStringLiteral("{m}") } });
    ASSERT_EQ(devices.inputDevices().size(), 1);
    EXPECT_EQ(devices.inputDevices().at(0).displayName, QStringLiteral("Mic"));
    EXPECT_EQ(devices.inputDevices().at(0).internalName, QStringLiteral("{m}"));
    devices.setInputDeviceId(2);
    EXPECT_EQ(gateway.log->mid(2), QStringList({ "audioSelectInputDevice(2)" }));
}

TEST(VideoDeviceManager, SelectsTheListedCameraByItsEngineId)
{
    testsupport::RecordingMediaGateway gateway;
    core::video::DeviceManager cameras;
    cameras.attachGateway(&gateway);
    EXPECT_EQ(*gateway.log, QStringList({ "videoPublisherGetCaptureDevices" }));
    emit gateway.videoDeviceListReceived({ { 7, QStringLiteral("Cam A") }, { 3, QStringLiteral("Cam B") } });
    EXPECT_EQ(cameras.captureDeviceList(), QStringList({ "Cam A", "Cam B" }));
    cameras.selectCaptureDevice(QStringLiteral("Cam B"));
    EXPECT_EQ(gateway.log->mid(1), QStringList({ "videoPublisherSelectCaptureDevice(3)" }))
        << "the engine's id, not the position in the list";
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
