// The audio and camera device managers over a recording gateway: what they ask the engine, what
// they store and which signals follow, in one ordered log per case.

#include "core/audio/DeviceManager.h"
#include "core/session/SessionState.h"
#include "core/video/DeviceManager.h"

#include "support/LogCapture.h"
#include "support/NullSettingsRepository.h"
#include "support/RecordingMediaGateway.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include <memory>

namespace {

using brevont::domain::AudioDeviceInfo;
using brevont::domain::VideoDeviceInfo;

// Settings that hold the three device names and log every store. The getters log nothing and the
// fields are public, so a test can plant a stored name by plain assignment without adding a line
// to the log it later compares. The log is borrowed and must outlive this object.
class DeviceChoiceSettings : public testsupport::NullSettingsRepository
{
public:
    explicit DeviceChoiceSettings(QStringList* log)
        : log(log)
    {
    }
    QString selectedAudioInputDevice() const override { return input; }
    void setSelectedAudioInputDevice(const QString& device) override
    {
        input = device;
        *log << QStringLiteral("store input %1").arg(device);
    }
    QString selectedAudioOutputDevice() const override { return output; }
    void setSelectedAudioOutputDevice(const QString& device) override
    {
        output = device;
        *log << QStringLiteral("store output %1").arg(device);
    }
    QString selectedVideoCaptureDevice() const override { return camera; }
    void setSelectedVideoCaptureDevice(const QString& device) override
    {
        camera = device;
        *log << QStringLiteral("store camera %1").arg(device);
    }
    QStringList* log;
    QString input;
    QString output;
    QString camera;
};

// One audio manager whose calls, stores and signals land in one log.
struct AudioRig
{
    AudioRig()
    {
        using M = core::audio::DeviceManager;
        // Builds one slot per signal that appends a fixed name. Only the pointer to the text is
        // captured, so callers must pass string literals or other text that outlives the
        // connection.
        const auto note = [this](const char* line) { return [this, line] { log << QLatin1String(line); }; };
        QObject::connect(&devices, &M::inputDeviceListChanged, note("inputDeviceListChanged"));
        QObject::connect(&devices, &M::outputDeviceListChanged, note("outputDeviceListChanged"));
        QObject::connect(&devices, &M::inputDeviceIdChanged, note("inputDeviceIdChanged"));
        QObject::connect(&devices, &M::outputDeviceIdChanged, note("outputDeviceIdChanged"));
        QObject::connect(&devices, &M::microphoneLoopbackVolumeChanged,
            [this](double level) { log << QStringLiteral("loopbackLevel %1").arg(level); });
        QObject::connect(&devices, &M::microphoneVolumeChanged, [this](double level, brevont::domain::RoomId room) {
            log << QStringLiteral("roomLevel %1 %2").arg(level).arg(room.groupId());
        });
    }

    // The order of these fields matters. The settings and the gateway take the address of the log,
    // and the manager takes the gateway, the settings and the session, so each is built before its
    // user. Destruction runs in reverse, which means the manager goes first, while everything it
    // was given still exists.
    QStringList log;
    DeviceChoiceSettings settings { &log };
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>(&log);
    core::SessionState session { nullptr };
    core::audio::DeviceManager devices { media, &settings, &session };
};

// The first 31 characters end at "Dev", before the closing bracket. This name and the "front" one
// differ only after 33 characters, so a comparison limited to 31 cannot tell them apart.
const QString kLongName = QStringLiteral("Microphone Array (Sim Audio Dev) rear");

std::vector<AudioDeviceInfo> microphones()
{
    return { { 0, QStringLiteral("Built-in"), QStringLiteral("{g0}") },
        { 1, QStringLiteral("Microphone Array (Sim Audio Dev) front"), QStringLiteral("{g1}") },
        { 2, kLongName, QStringLiteral("{g2}") } };
}

TEST(AudioDeviceManager, ListsAreAskedForOnceAtTheFirstSignIn)
{
    AudioRig rig;
    // Turns the event loop once before any sign-in, so that a query queued by the constructor
    // would show up in the log here.
    QCoreApplication::processEvents();
    EXPECT_TRUE(rig.log.isEmpty()) << "not signed in yet";
    emit rig.session.loggedIn(false);
    EXPECT_TRUE(rig.log.isEmpty()) << "asked from a zero-delay timer, not inside the sign-in";
    // Spins the event loop until the log matches or the wait times out, which lets the zero-delay
    // timer fire. Input devices are asked for before output devices.
    QTRY_COMPARE(rig.log, QStringList({ "audioGetInputDevices", "audioGetOutputDevices" }));
    emit rig.session.loggedIn(true);
    // The wait gives a wrongly repeated query time to arrive; checking the size straight after the
    // signal would miss one sent from a timer.
    QTest::qWait(20);
    EXPECT_EQ(rig.log.size(), 2) << "a second sign-in in the same run asks nothing";
}

// One stored name and one first list, with the complete log they must produce. A row without a
// selected id also expects the warning about a missing device.
struct FirstListCase
{
    const char* name;
    QString stored;
    std::vector<AudioDeviceInfo> list;
    std::optional<int> selected;
    QStringList log;
};

// Where a stored name matches, the order is store, engine call, id signal, list signal, so
// listeners to the list signal already find the new id in place. Without a stored name the first
// device is only adopted: its id is signalled, but the settings and the engine hear nothing.
TEST(AudioDeviceManager, TheFirstListRestoresTheStoredNameByItsFirst31Characters)
{
    const FirstListCase cases[] = {
        { "empty list: nothing selected, only the list signal", QStringLiteral("Built-in"), {}, std::nullopt,
            { "inputDeviceListChanged" } },
        { "no stored name: the engine's first device, neither stored nor sent", QString(), microphones(), 0,
            { "inputDeviceIdChanged", "inputDeviceListChanged" } },
        { "stored name not listed", QStringLiteral("Gone"), microphones(), std::nullopt, { "inputDeviceListChanged" } },
        { "exact name", QStringLiteral("Built-in"), microphones(), 0,
            { "store input Built-in", "audioSelectInputDevice(0)", "inputDeviceIdChanged", "inputDeviceListChanged" } },
        { "a long name agrees in 31 characters with two devices: the first wins, its full name is stored",
            kLongName, microphones(), 1,
            { "store input Microphone Array (Sim Audio Dev) front", "audioSelectInputDevice(1)", "inputDeviceIdChanged",
                "inputDeviceListChanged" } },
        { "case matters", QStringLiteral("built-in"), microphones(), std::nullopt, { "inputDeviceListChanged" } },
    };
    for (const FirstListCase& c : cases) {
        SCOPED_TRACE(c.name);
        AudioRig rig;
        // Assigned after the manager was built, so these rows hold only if the stored name is read
        // no earlier than the arrival of the list.
        rig.settings.input = c.stored;
        testsupport::LogCapture warnings;
        emit rig.media->audioInputDeviceListReceived(c.list);
        EXPECT_EQ(rig.log, c.log);
        EXPECT_EQ(rig.devices.inputDeviceId(), c.selected);
        EXPECT_EQ(rig.devices.inputDevices().size(), c.list.size());
        // Covers the empty list as well: a failed restore goes through the same warning whether
        // there were no devices at all or just none with the stored name.
        if (!c.selected) {
            EXPECT_TRUE(warnings.contains(
                QStringLiteral("Attempting to setInputDeviceId to -2, but no such device exists.")));
        }
    }
}

// With no stored name the first list adopts Speakers, and the call then picks Headset as id 1. In
// the second list the GUID {s1} sits under id 0, so the manager moves from 1 to 0 and both stores
// the name and tells the engine again, because the old number no longer means this device.
TEST(AudioDeviceManager, ALaterListFindsTheChosenDeviceByItsGuidUnderItsNewId)
{
    AudioRig rig;
    emit rig.media->audioOutputDeviceListReceived(
        { { 0, QStringLiteral("Speakers"), QStringLiteral("{s0}") }, { 1, QStringLiteral("Headset"), QStringLiteral("{s1}") } });
    rig.devices.setOutputDeviceId(1);
    rig.log.clear();
    // The speakers before the headset are unplugged: list positions shift, the GUID stays.
    emit rig.media->audioOutputDeviceListReceived({ { 0, QStringLiteral("Headset"), QStringLiteral("{s1}") } });
    EXPECT_EQ(rig.log,
        QStringList({ "store output Headset", "audioSelectOutputDevice(0)", "outputDeviceIdChanged",
            "outputDeviceListChanged" }));
    EXPECT_EQ(rig.devices.outputDeviceId(), 0);

    rig.log.clear();
    testsupport::LogCapture warnings;
    // The new list reuses id 0 for Speakers, the same number the chosen headset had. A match by
    // number would count as found, so the missing engine call and the warning show that the GUID
    // decides.
    emit rig.media->audioOutputDeviceListReceived({ { 0, QStringLiteral("Speakers"), QStringLiteral("{s0}") } });
    EXPECT_EQ(rig.log, QStringList({ "outputDeviceListChanged" })) << "the chosen device is gone: nothing told";
    EXPECT_EQ(rig.devices.outputDeviceId(), 0) << "the vanished device stays the chosen one";
    EXPECT_TRUE(warnings.contains(QStringLiteral("Attempting to setOutputDeviceId to -2, but no such device exists.")));
}

// Choosing a device always flips the loopback twice and so leaves it as it was: a stopped test is
// started and stopped, a running one stopped and started. Choosing id 0 twice gives the whole
// sequence twice, as there is no early return for an unchanged id.
TEST(AudioDeviceManager, TheUsersChoiceRepeatsEverythingAndRefreshesTheLoopback)
{
    AudioRig rig;
    emit rig.media->audioInputDeviceListReceived(microphones());
    rig.log.clear();
    rig.devices.setInputDeviceId(0);
    rig.devices.setInputDeviceId(0);
    const QStringList oneChoiceWithTheTestStopped { "store input Built-in", "audioSelectInputDevice(0)",
        "audioCreateLoopback", "audioToggleMic(1,-1)", "audioShutdownLoopback", "audioToggleMic(0,-1)",
        "inputDeviceIdChanged" };
    EXPECT_EQ(rig.log, oneChoiceWithTheTestStopped + oneChoiceWithTheTestStopped);

    rig.devices.startMicrophoneLoopback();
    // Drops the lines written by starting the loopback, so the next comparison holds only what the
    // device change caused.
    rig.log.clear();
    rig.devices.setInputDeviceId(2);
    EXPECT_EQ(rig.log,
        QStringList({ "store input " + kLongName, "audioSelectInputDevice(2)", "audioShutdownLoopback",
            "audioToggleMic(0,-1)", "audioCreateLoopback", "audioToggleMic(1,-1)", "inputDeviceIdChanged" }))
        << "a running test restarts on the new device and keeps running";

    rig.log.clear();
    testsupport::LogCapture warnings;
    // The list has ids 0 to 2, so 7 is refused before anything is stored, sent or signalled, and
    // the earlier choice of 2 stays.
    rig.devices.setInputDeviceId(7);
    EXPECT_TRUE(rig.log.isEmpty());
    EXPECT_EQ(rig.devices.inputDeviceId(), 2);
    EXPECT_TRUE(warnings.contains(QStringLiteral("Attempting to setInputDeviceId to 7, but no such device exists.")));

    rig.devices.stopMicrophoneLoopback();
    rig.devices.stopMicrophoneLoopback();
    EXPECT_EQ(rig.log.count(QStringLiteral("audioShutdownLoopback")), 2) << "no flag check: sent again";
}

// A level without a room is reported as the loopback level, one with a room as that room's level
// together with its id. The 1.0 appears as "1" in the log because QString's default number format
// drops trailing zeros.
TEST(AudioDeviceManager, LevelsGoOutByWhetherTheyNameARoom)
{
    AudioRig rig;
    emit rig.media->microphoneVolumeChanged(0.5, std::nullopt);
    emit rig.media->microphoneVolumeChanged(1.0, brevont::domain::RoomId::fromGroupId(77));
    EXPECT_EQ(rig.log, QStringList({ "loopbackLevel 0.5", "roomLevel 1 77" }));
}

// One camera manager with its calls, stores and signals in one log.
struct CameraRig
{
    CameraRig()
    {
        using M = core::video::DeviceManager;
        const auto note = [this](const char* line) { return [this, line] { log << QLatin1String(line); }; };
        QObject::connect(&cameras, &M::captureDeviceListChanged, note("listChanged"));
        QObject::connect(&cameras, &M::selectedCaptureDeviceChanged, note("selectedChanged"));
        QObject::connect(&cameras, &M::noAvailableDevices, note("noAvailableDevices"));
    }

    // As in the audio rig, the log comes first and the manager last, since each field uses the
    // ones above it.
    QStringList log;
    DeviceChoiceSettings settings { &log };
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>(&log);
    core::SessionState session { nullptr };
    core::video::DeviceManager cameras { &settings, nullptr, &session, media };
};

// The ids start at 10 so that they differ from the list positions. An engine call made with a
// position instead of an id would log 0, 1 or 2 and fail the comparison.
const std::vector<VideoDeviceInfo> kThreeCameras { { 10, QStringLiteral("Cam A") }, { 11, QStringLiteral("Cam B") },
    { 12, QStringLiteral("Cam C") } };

TEST(VideoDeviceManager, TheVideoSideStartsOnceAtTheFirstSignInThenTheListIsAskedFor)
{
    CameraRig rig;
    emit rig.session.loggedIn(false);
    // Checked before the event loop runs, so the video start must happen inside the sign-in signal
    // itself, while the camera query may only follow from the loop.
    EXPECT_EQ(rig.log, QStringList({ "videoInit()" }));
    QTRY_COMPARE(rig.log, QStringList({ "videoInit()", "videoPublisherGetCaptureDevices" }));
    emit rig.session.loggedIn(true);
    QTest::qWait(20);
    EXPECT_EQ(rig.log.size(), 2);
}

// The lists are delivered one after another to the same manager, and the log covers all of them
// together. The selection is compared by name, not by id.
struct CameraListCase
{
    const char* name;
    QString stored;
    std::vector<std::vector<VideoDeviceInfo>> lists;
    QString selected;
    QStringList log;
};

// Cameras are matched by name. When Cam C moves from id 12 to id 0 the selection counts as
// unchanged, so the engine gets no new select call. An empty list clears the selection with a
// signal but stores nothing, which leaves Cam A as the stored name. Wherever the selection
// changes, its signal comes before the list signal.
TEST(VideoDeviceManager, ListsRestoreKeepOrFallBackToTheFirstCamera)
{
    const CameraListCase cases[] = {
        { "the stored camera at the second place is selected once", QStringLiteral("Cam B"), { kThreeCameras },
            QStringLiteral("Cam B"),
            { "store camera Cam B", "videoPublisherSelectCaptureDevice(11)", "selectedChanged", "listChanged" } },
        { "without the stored camera the first one is selected and stored", QStringLiteral("Gone"), { kThreeCameras },
            QStringLiteral("Cam A"),
            { "store camera Cam A", "videoPublisherSelectCaptureDevice(10)", "selectedChanged", "listChanged" } },
        { "a later list that keeps the camera only says the list changed", QStringLiteral("Cam C"),
            { kThreeCameras, { { 0, QStringLiteral("Cam C") } } }, QStringLiteral("Cam C"),
            { "store camera Cam C", "videoPublisherSelectCaptureDevice(12)", "selectedChanged", "listChanged",
                "listChanged" } },
        { "a later list without it selects its first camera; the stored name is read only once",
            QStringLiteral("Cam C"), { kThreeCameras, { { 3, QStringLiteral("Cam B") } } }, QStringLiteral("Cam B"),
            { "store camera Cam C", "videoPublisherSelectCaptureDevice(12)", "selectedChanged", "listChanged",
                "store camera Cam B", "videoPublisherSelectCaptureDevice(3)", "selectedChanged", "listChanged" } },
        { "an empty list clears the selection", QString(), { kThreeCameras, {} }, QString(),
            { "store camera Cam A", "videoPublisherSelectCaptureDevice(10)", "selectedChanged", "listChanged",
                "selectedChanged", "listChanged" } },
        { "twins: the first is selected", QStringLiteral("Twin"),
            { { { 5, QStringLiteral("Twin") }, { 6, QStringLiteral("Twin") } } }, QStringLiteral("Twin"),
            { "store camera Twin", "videoPublisherSelectCaptureDevice(5)", "selectedChanged", "listChanged" } },
    };
    for (const CameraListCase& c : cases) {
        SCOPED_TRACE(c.name);
        CameraRig rig;
        rig.settings.camera = c.stored;
        for (const auto& list : c.lists)
            emit rig.media->videoDeviceListReceived(list);
        EXPECT_EQ(rig.log, c.log);
        EXPECT_EQ(rig.cameras.selectedCaptureDevice(), c.selected);
    }
}

// Nothing is stored at the start, so the first list selects Cam A. The second list has neither
// that name nor a stored one to restore, and its first entry, Cam X with id 0, takes over with a
// store and an engine call.
TEST(VideoDeviceManager, ALaterListWithoutTheChosenCameraSelectsItsFirst)
{
    CameraRig rig;
    emit rig.media->videoDeviceListReceived(kThreeCameras);
    rig.log.clear();
    emit rig.media->videoDeviceListReceived({ { 0, QStringLiteral("Cam X") }, { 1, QStringLiteral("Cam Y") } });
    EXPECT_EQ(rig.log,
        QStringList({ "store camera Cam X", "videoPublisherSelectCaptureDevice(0)", "selectedChanged", "listChanged" }));
    EXPECT_EQ(rig.cameras.captureDevices(), QStringList({ "Cam X", "Cam Y" }));
}

// Each refusal marks the selected name as failed and moves to the first camera not yet marked: Cam
// A fails and Cam B is tried, then Cam C. After the third refusal three names have failed out of
// three cameras, so the manager reports that none is available and selects nothing further.
TEST(VideoDeviceManager, RefusedCamerasFallDownTheListUntilNoneIsLeft)
{
    CameraRig rig;
    emit rig.media->videoDeviceListReceived(kThreeCameras);
    rig.log.clear();
    emit rig.media->selectVideoDeviceFailed();
    emit rig.media->selectVideoDeviceFailed();
    emit rig.media->selectVideoDeviceFailed();
    EXPECT_EQ(rig.log,
        QStringList({ "store camera Cam B", "videoPublisherSelectCaptureDevice(11)", "selectedChanged",
            "store camera Cam C", "videoPublisherSelectCaptureDevice(12)", "selectedChanged", "noAvailableDevices" }));
    EXPECT_EQ(rig.cameras.selectedCaptureDevice(), QStringLiteral("Cam C")) << "the last refused camera stays named";

    rig.log.clear();
    // Cam C is still in the list and stays selected, so only the list signal follows. Its refusal
    // then leads back to Cam A, which shows that the new list emptied the set of failed names; had
    // they been kept, no camera would be left to try.
    emit rig.media->videoDeviceListReceived(kThreeCameras);
    emit rig.media->selectVideoDeviceFailed();
    EXPECT_EQ(rig.log,
        QStringList({ "listChanged", "store camera Cam A", "videoPublisherSelectCaptureDevice(10)", "selectedChanged" }))
        << "a new list starts over";
}

TEST(VideoDeviceManager, ARefusalBeforeAnySelectionCountsTheEmptyName)
{
    CameraRig rig;
    emit rig.media->selectVideoDeviceFailed();
    EXPECT_EQ(rig.log, QStringList({ "noAvailableDevices" })) << "no cameras: one failed name is all of them";

    // An empty list signals a changed selection even though nothing was selected before. The
    // refusal after it ends the same way as one without any list.
    CameraRig two;
    emit two.media->videoDeviceListReceived({});
    emit two.media->selectVideoDeviceFailed();
    EXPECT_EQ(two.log, QStringList({ "selectedChanged", "listChanged", "noAvailableDevices" }));
}

// A direct selection has no shortcut for the current name, unlike a list that still contains it.
// The unknown name falls back to Cam A with id 10, so both calls log the same three lines.
TEST(VideoDeviceManager, SelectingTheCurrentNameTellsTheEngineAgainAndAnUnknownNameTakesTheFirst)
{
    CameraRig rig;
    emit rig.media->videoDeviceListReceived(kThreeCameras);
    rig.log.clear();
    rig.cameras.selectCaptureDevice(QStringLiteral("Cam A"));
    rig.cameras.selectCaptureDevice(QStringLiteral("Nope"));
    EXPECT_EQ(rig.log,
        QStringList({ "store camera Cam A", "videoPublisherSelectCaptureDevice(10)", "selectedChanged",
            "store camera Cam A", "videoPublisherSelectCaptureDevice(10)", "selectedChanged" }));
}

} // namespace
