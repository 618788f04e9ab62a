/*
 * Drives the video and audio settings page the way a user would, finding child widgets by object
 * name or visible label, sending them keys and clicks, and checking signals, widget state and
 * stored values. The tests built on the bare page check what it shows and emits, with no
 * controller behind it. The controller tests feed device lists and volume levels in by emitting
 * the gateway's signals, then read the result from the widgets, the settings store, the preview
 * count and the gateway's text log. That log is shared and grows through a test, so it is cleared
 * wherever earlier commands would blur a check. The remaining tests measure sizes and painted
 * pixels.
 */
#include "tests/ui/settings/SettingsFixture.h"

#include "core/audio/DeviceManager.h"
#include "core/session/SessionState.h"
#include "core/video/DeviceManager.h"
#include "core/video/VideoViewerManager.h"
#include "diduda/CheckBox.h"
#include "diduda/ComboBox.h"
#include "duzi/display/DisplayScale.h"
#include "support/RecordingMediaGateway.h"
#include "ui/settings/VideoAndAudioPage.h"
#include "ui/settings/VideoAndAudioPageController.h"
#include "ui/video/PreviewBroadcasterViewerWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using ui::settings::AudioDeviceEntries;
using ui::settings::VideoAndAudioPage;
using ui::settings::VideoAndAudioPageController;

// The ids equal the list positions, so choosing id 1 and moving to row 1 mean the same entry in
// the tests below.
const AudioDeviceEntries kMicrophones { { 0, QStringLiteral("Sim Microphone") }, { 1, QStringLiteral("Sim Headset Mic") } };
const AudioDeviceEntries kSpeakers { { 0, QStringLiteral("Sim Speakers") }, { 1, QStringLiteral("Sim Headset") } };

// Searches the whole widget tree below the page. The result is null when no child has both this
// object name and this type.
template <typename T>
T* videoChild(QWidget* page, const char* name)
{
    return page->findChild<T*>(QString::fromLatin1(name));
}

// Finds a switch by its exact label, so a changed caption makes the lookup return null. With
// duplicate labels the first match wins.
diduda::CheckBox* videoSwitch(QWidget* page, const QString& text)
{
    for (auto* box : page->findChildren<diduda::CheckBox*>()) {
        if (box->text() == text)
            return box;
    }
    return nullptr;
}

diduda::ComboBox* cameraCombo(QWidget* page)
{
    return videoChild<diduda::ComboBox>(page, "Settings_VideoAudio_CameraComboBox");
}

diduda::ComboBox* micCombo(QWidget* page)
{
    return videoChild<diduda::ComboBox>(page, "Settings_VideoAudio_MicComboBox");
}

diduda::ComboBox* speakerCombo(QWidget* page)
{
    return videoChild<diduda::ComboBox>(page, "Settings_VideoAudio_SpeakerComboBox");
}

// Ties a switch's label to the signal its click emits and the setter that shows its value. The
// signal is kept as SIGNAL() text so that different signals fit in one table; QSignalSpy resolves
// it at run time.
struct VideoSwitchCase
{
    const char* text;
    const char* signal;
    void (VideoAndAudioPage::*set)(bool);
};

// Shared by the click test and the silent-setter test, so a row added here is checked in both
// directions: click to signal, and setter to box.
const VideoSwitchCase kVideoSwitchCases[] = {
    { "Display members achievement level over videos", SIGNAL(showAchievementOnTheVideoChanged(bool)),
        &VideoAndAudioPage::setShowAchievementOnTheVideo },
    { "Display recent gifts over videos", SIGNAL(showRecentlyGiftedIndicatorOnTheVideoChanged(bool)),
        &VideoAndAudioPage::setShowRecentlyGiftedIndicatorOnTheVideo },
    { "Join with video", SIGNAL(privateRoomsJoinWithVideoChanged(bool)), &VideoAndAudioPage::setPrivateRoomsJoinWithVideo },
    { "Mute my microphone", SIGNAL(privateRoomsMuteMicChanged(bool)), &VideoAndAudioPage::setPrivateRoomsMuteMic },
    { "Always show video preview before joining a room", SIGNAL(privateRoomsShowPreviewChanged(bool)),
        &VideoAndAudioPage::setPrivateRoomsShowPreview },
};

// Gives each test a fresh, visible page with two cameras, two microphones and two speakers, and
// nothing chosen in the lists.
class VideoAndAudioPageTest : public ::testing::Test
{
protected:
    VideoAndAudioPageTest()
    {
        // Cameras are known by name alone, while the audio lists pair an id with a name. That is
        // why the camera signal carries a string and the audio signals an int.
        page.setVideoDevices({ QStringLiteral("Sim Camera A"), QStringLiteral("Sim Camera B") });
        page.setAudioInputDevices(kMicrophones);
        page.setAudioOutputDevices(kSpeakers);
        page.resize(876, 1500);
        // Showing the page makes the layout give the boxes their real geometry, which the clicks
        // at rect().center() depend on.
        page.show();
    }

    VideoAndAudioPage page;
};

TEST_F(VideoAndAudioPageTest, ChoicesAndClicksAreReportedWithTheirValue)
{
    struct Case
    {
        const char* objectName;
        std::function<void(QWidget*)> act;
        const char* signal;
        QVariant argument;
    };
    const auto keyDown = [](QWidget* w) { QTest::keyClick(w, Qt::Key_Down); };
    // The order matters because the rows act on one page. A fresh list stands at index -1, so the
    // first Down selects row 0 and reports "Sim Camera A", and the second moves to row 1 and
    // reports "Sim Camera B". The microphone rows step through ids 0 and 1 in the same way.
    const Case cases[] = {
        { "Settings_VideoAudio_CameraComboBox", keyDown, SIGNAL(videoDeviceChanged(QString)), QStringLiteral("Sim Camera A") },
        { "Settings_VideoAudio_CameraComboBox", keyDown, SIGNAL(videoDeviceChanged(QString)), QStringLiteral("Sim Camera B") },
        { "Settings_VideoAudio_MicComboBox", keyDown, SIGNAL(audioInputDeviceChanged(int)), 0 },
        { "Settings_VideoAudio_MicComboBox", keyDown, SIGNAL(audioInputDeviceChanged(int)), 1 },
        { "Settings_VideoAudio_SpeakerComboBox", keyDown, SIGNAL(audioOutputDeviceChanged(int)), 0 },
    };
    for (const Case& c : cases) {
        auto* target = videoChild<QWidget>(&page, c.objectName);
        ASSERT_NE(target, nullptr) << c.objectName;
        // A new spy for each row starts counting at zero, so a count of 1 belongs to this key
        // press alone.
        QSignalSpy spy(&page, c.signal);
        // A misspelt signal name would still compile, since it is only text; this check catches it
        // before the count is read.
        ASSERT_TRUE(spy.isValid()) << c.signal;
        c.act(target);
        ASSERT_EQ(spy.count(), 1) << c.objectName;
        if (c.argument.type() == QVariant::String)
            EXPECT_EQ(spy.at(0).at(0).toString(), c.argument.toString()) << c.objectName;
        else
            EXPECT_EQ(spy.at(0).at(0).toInt(), c.argument.toInt()) << c.objectName;
    }
    for (const VideoSwitchCase& c : kVideoSwitchCases) {
        diduda::CheckBox* box = videoSwitch(&page, QString::fromLatin1(c.text));
        ASSERT_NE(box, nullptr) << c.text;
        QSignalSpy spy(&page, c.signal);
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        ASSERT_EQ(spy.count(), 1) << c.text;
        // Compares with the state after the click, so the test holds whether the box started on or
        // off.
        EXPECT_EQ(spy.at(0).at(0).toBool(), box->isChecked()) << c.text;
    }
}

TEST_F(VideoAndAudioPageTest, SettersShowValuesSilently)
{
    QSignalSpy camera(&page, &VideoAndAudioPage::videoDeviceChanged);
    QSignalSpy microphone(&page, &VideoAndAudioPage::audioInputDeviceChanged);
    QSignalSpy speaker(&page, &VideoAndAudioPage::audioOutputDeviceChanged);
    for (const VideoSwitchCase& c : kVideoSwitchCases) {
        QSignalSpy spy(&page, c.signal);
        diduda::CheckBox* box = videoSwitch(&page, QString::fromLatin1(c.text));
        // Going true, false, true forces a change in both directions whatever the starting state,
        // so a setter that emitted on change would be noticed.
        for (bool value : { true, false, true }) {
            (page.*c.set)(value);
            EXPECT_EQ(box->isChecked(), value) << c.text;
        }
        EXPECT_EQ(spy.count(), 0) << c.text;
    }

    EXPECT_EQ(cameraCombo(&page)->currentIndex(), -1) << "a fresh list chooses nothing";
    page.setVideoDevice(QStringLiteral("Sim Camera B"));
    EXPECT_EQ(cameraCombo(&page)->currentIndex(), 1);
    // The name differs only in case from row 0. It matches nothing, and the earlier choice, row 1,
    // stays.
    page.setVideoDevice(QStringLiteral("sim camera a"));
    EXPECT_EQ(cameraCombo(&page)->currentIndex(), 1) << "names compare exactly";
    // Camera rows carry no item data; their text is the key. Audio rows do hold their id there.
    EXPECT_EQ(cameraCombo(&page)->itemData(0), QVariant());

    EXPECT_EQ(micCombo(&page)->currentIndex(), -1);
    page.setAudioInputDevice(1);
    EXPECT_EQ(micCombo(&page)->currentText(), QStringLiteral("Sim Headset Mic"));
    page.setAudioInputDevice(7);
    EXPECT_EQ(micCombo(&page)->currentIndex(), 1) << "an unknown id keeps the chosen microphone";
    // Even an identical list drops the choice, so a caller has to fill the list first and set the
    // device afterwards.
    page.setAudioInputDevices(kMicrophones);
    EXPECT_EQ(micCombo(&page)->currentIndex(), -1) << "a new list chooses nothing";

    page.setAudioOutputDevice(0);
    EXPECT_EQ(speakerCombo(&page)->currentText(), QStringLiteral("Sim Speakers"));
    page.setAudioOutputDevice(-1);
    EXPECT_EQ(speakerCombo(&page)->currentIndex(), 0);
    // Counts cannot be negative, so a sum of zero proves all three signals stayed silent, through
    // the list refill as well.
    EXPECT_EQ(camera.count() + microphone.count() + speaker.count(), 0);
}

TEST_F(VideoAndAudioPageTest, OptimizeForMusicIsInert)
{
    auto* box = videoChild<diduda::CheckBox>(&page, "Settings_VideoAudio_OptimizeCheckBox");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(box->text(), QStringLiteral("Optimize for Music"));
    // The click on the disabled box must neither check it nor surface as a change of the
    // microphone switch.
    QSignalSpy spy(&page, SIGNAL(privateRoomsMuteMicChanged(bool)));
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(spy.count(), 0);
    auto* previewer = videoChild<ui::video::PreviewBroadcasterViewerWidget>(&page, "Settings_VideoAudio_Previewer");
    ASSERT_NE(previewer, nullptr);
    EXPECT_EQ(previewer->size(), QSize(268, 201));
}

// The expected sizes scale with dpi / 96. At 144 dpi the factor is 1.5, so 268 becomes 402, 44
// becomes 66 and 10 becomes 15.
TEST(VideoAndAudioPageDpi, SizesFollowTheScreensDpi)
{
    struct Case
    {
        int dpi;
        int previewWidth;
        int listHeight;
        int meterHeight;
    };
    for (const Case& c : { Case { 96, 268, 44, 10 }, Case { 144, 402, 66, 15 } }) {
        // The override comes before the page is constructed so that the page is built under the
        // new dpi. The inner scope destroys the page before the metrics are reset for later tests.
        overrideDisplayMetrics(c.dpi, c.dpi, 1.0);
        {
            VideoAndAudioPage page;
            EXPECT_EQ(videoChild<QWidget>(&page, "Settings_VideoAudio_Previewer")->width(), c.previewWidth) << c.dpi;
            EXPECT_EQ(micCombo(&page)->height(), c.listHeight) << c.dpi;
            auto* meter = videoChild<ui::settings::VolumeIndicatorWidget>(&page, "Settings_VideoAudio_VolumeIndicator");
            // This page is never shown, so the meter is brought to its preferred size by hand
            // before its height is read.
            meter->adjustSize();
            EXPECT_EQ(meter->height(), c.meterHeight) << c.dpi;
        }
        resetDisplayMetrics();
    }
}

TEST(VolumeIndicatorWidget, FillsTheLevelsShareOfTheTrackInBlue)
{
    ui::settings::VolumeIndicatorWidget meter;
    meter.setFixedWidth(200);
    // A solid white background makes the pixels behind the meter's own painting predictable in the
    // grabbed image.
    QPalette white = meter.palette();
    white.setColor(QPalette::Window, Qt::white);
    meter.setPalette(white);
    meter.setAutoFillBackground(true);
    meter.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&meter));
    ASSERT_EQ(meter.height(), 10);
    // Grabs a new image on every call, so it reflects the level set just before. Row 5 is the
    // middle of the 10 px height asserted above.
    const auto colourAt = [&meter](int x) { return meter.grab().toImage().pixelColor(x, 5); };
    const QColor fill(24, 149, 210);
    // Sampled while the level is still zero, at the middle of the meter, so it serves as the
    // reference for unfilled track.
    const QColor track = colourAt(100);
    EXPECT_NE(track, fill);
    // Nearly equal red and blue means a neutral grey. The fill colour would differ by 210 - 24 =
    // 186.
    EXPECT_LT(qAbs(track.red() - track.blue()), 8) << "an empty meter is the grey track only";

    // Half of 200 px is 100 px, so x = 94 lies inside the fill and x = 110 beyond it.
    meter.setLevel(0.5);
    EXPECT_EQ(colourAt(20), fill);
    EXPECT_EQ(colourAt(94), fill);
    EXPECT_EQ(colourAt(110), track) << "only the left 100 px fill";
    meter.setLevel(1.0);
    EXPECT_EQ(colourAt(190), fill);
    meter.setLevel(0.0);
    EXPECT_EQ(colourAt(20), track);
}

// The controller over a real store, real device managers fed by a recording engine, and the
// preview counted by the real viewer manager.
class VideoAndAudioControllerTest : public ::testing::Test
{
protected:
    // The lists are emitted before the controller exists, so the managers already hold devices
    // when it is built. Clearing the log then leaves just the commands sent from the controller's
    // construction onwards.
    VideoAndAudioControllerTest()
    {
        emit media->audioInputDeviceListReceived({ { 0, QStringLiteral("Sim Microphone"), QStringLiteral("{m0}") },
            { 1, QStringLiteral("Sim Headset Mic"), QStringLiteral("{m1}") } });
        emit media->audioOutputDeviceListReceived({ { 0, QStringLiteral("Sim Speakers"), QStringLiteral("{s0}") },
            { 1, QStringLiteral("Sim Headset"), QStringLiteral("{s1}") } });
        emit media->videoDeviceListReceived({ { 0, QStringLiteral("Sim Camera A") }, { 1, QStringLiteral("Sim Camera B") } });
        log.clear();
        controller = std::make_unique<VideoAndAudioPageController>(
            VideoAndAudioPageController::Services { &audio, &cameras, &viewers, store.store.get() });
    }

    VideoAndAudioPage* page() const { return controller->videoAndAudioPage(); }
    // Counts lines equal to the whole text, whereas loopbackCalls() takes any line containing
    // "Loopback".
    int logged(const QString& line) const { return log.count(line); }
    // The engine's loopback commands, one line each (the microphone switch that goes with them
    // is the device manager's business).
    std::string loopbackCalls() const { return log.filter(QStringLiteral("Loopback")).join(QLatin1Char(' ')).toStdString(); }

    // Declaration order is construction order. The store must precede the managers that take its
    // pointer, and the log must precede the gateway that writes to it. The controller comes last,
    // so it is destroyed first, while the services it points to are still alive.
    settingsuitest::RealSettingsStore store;
    QStringList log;
    std::shared_ptr<testsupport::RecordingMediaGateway> media = std::make_shared<testsupport::RecordingMediaGateway>(&log);
    core::SessionState session { nullptr };
    core::audio::DeviceManager audio { media, store.store.get(), &session };
    core::video::DeviceManager cameras { store.store.get(), nullptr, &session, media };
    core::video::VideoViewerManager viewers;
    std::unique_ptr<VideoAndAudioPageController> controller;
};

TEST_F(VideoAndAudioControllerTest, ReloadShowsDevicesAndSettingsStartsPreviewAndTestAndStoresNothing)
{
    // Mute on and gifts off give the page a mix of values, so the switch checks below cannot pass
    // with all boxes in one state.
    store.store->setPrivateRoomsMuteMic(true);
    store.store->setShowRecentGifts(false);
    // Watches the store's side of "Join with video": showing the loaded value must not write it
    // back.
    QSignalSpy stored(store.store.get(), &brevont::domain::SettingsRepository::privateRoomsJoinWithVideoChanged);
    controller->reload();
    EXPECT_EQ(cameraCombo(page())->count(), 2);
    EXPECT_EQ(cameraCombo(page())->currentText(), QStringLiteral("Sim Camera A"));
    EXPECT_EQ(micCombo(page())->currentText(), QStringLiteral("Sim Microphone"));
    EXPECT_EQ(speakerCombo(page())->itemData(1).toInt(), 1);
    EXPECT_TRUE(videoSwitch(page(), QStringLiteral("Display members achievement level over videos"))->isChecked());
    EXPECT_FALSE(videoSwitch(page(), QStringLiteral("Display recent gifts over videos"))->isChecked());
    EXPECT_TRUE(videoSwitch(page(), QStringLiteral("Join with video"))->isChecked());
    EXPECT_TRUE(videoSwitch(page(), QStringLiteral("Mute my microphone"))->isChecked());
    EXPECT_TRUE(videoSwitch(page(), QStringLiteral("Always show video preview before joining a room"))->isChecked());
    EXPECT_EQ(viewers.localPreviewCount(), 1);
    auto* previewer = videoChild<ui::video::PreviewBroadcasterViewerWidget>(page(), "Settings_VideoAudio_Previewer");
    EXPECT_TRUE(previewer->hasViewer());
    // The page shows the viewer manager's own local preview viewer, not a separate one.
    EXPECT_EQ(previewer->viewer(), viewers.localPreviewViewer());
    EXPECT_EQ(log.filter(QStringLiteral("Select")), QStringList()) << "no device choice is sent back";
    EXPECT_EQ(loopbackCalls(), "audioCreateLoopback");
    EXPECT_TRUE(controller->isMicrophoneTestRunning());
    EXPECT_EQ(stored.count(), 0);

    // The level travels from the gateway's signal to the meter while the test runs; close() must
    // bring it back to zero.
    emit media->microphoneVolumeChanged(0.4, std::nullopt);
    EXPECT_DOUBLE_EQ(page()->findChild<ui::settings::VolumeIndicatorWidget*>()->level(), 0.4);
    controller->close();
    EXPECT_EQ(loopbackCalls(), "audioCreateLoopback audioShutdownLoopback");
    EXPECT_EQ(viewers.localPreviewCount(), 0);
    EXPECT_FALSE(previewer->hasViewer());
    EXPECT_DOUBLE_EQ(page()->findChild<ui::settings::VolumeIndicatorWidget*>()->level(), 0.0);
}

TEST_F(VideoAndAudioControllerTest, UserChoicesReachTheDevicesAndTheStore)
{
    controller->reload();
    page()->resize(876, 1500);
    page()->show();
    // A level above zero is needed first, otherwise the drop to silence after changing microphone
    // could not be seen.
    emit media->microphoneVolumeChanged(0.7, std::nullopt);
    log.clear();
    // reload() has already selected row 0, so one Down reaches row 1, which is id 1.
    QTest::keyClick(micCombo(page()), Qt::Key_Down);
    EXPECT_EQ(audio.inputDeviceId(), 1);
    EXPECT_TRUE(logged(QStringLiteral("audioSelectInputDevice(1)")));
    EXPECT_DOUBLE_EQ(page()->findChild<ui::settings::VolumeIndicatorWidget*>()->level(), 0.0)
        << "a new microphone starts from silence";
    QTest::keyClick(speakerCombo(page()), Qt::Key_Down);
    EXPECT_EQ(audio.outputDeviceId(), 1);
    QTest::keyClick(cameraCombo(page()), Qt::Key_Down);
    EXPECT_EQ(cameras.selectedCaptureDevice(), QStringLiteral("Sim Camera B"));
    EXPECT_EQ(store.store->selectedVideoCaptureDevice(), QStringLiteral("Sim Camera B"));

    struct Case
    {
        const char* text;
        std::function<bool()> stored;
    };
    auto* s = store.store.get();
    const Case cases[] = {
        { "Display members achievement level over videos", [s] { return s->showCrownPoints(); } },
        { "Display recent gifts over videos", [s] { return s->showRecentGifts(); } },
        { "Join with video", [s] { return s->privateRoomsJoinWithVideo(); } },
        { "Mute my microphone", [s] { return s->privateRoomsMuteMic(); } },
        { "Always show video preview before joining a room", [s] { return s->privateRoomsAlwaysShowVideoPreview(); } },
    };
    for (const Case& c : cases) {
        diduda::CheckBox* box = videoSwitch(page(), QString::fromLatin1(c.text));
        // Reads the stored value first and expects its opposite, so the loop does not depend on
        // the store's defaults.
        const bool before = c.stored();
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        EXPECT_EQ(c.stored(), !before) << c.text;
    }

    // Another part of the program changes a private-room setting: the page follows it.
    s->setPrivateRoomsJoinWithVideo(true);
    EXPECT_TRUE(videoSwitch(page(), QStringLiteral("Join with video"))->isChecked());
    // The click in the loop turned this setting from on to off. The store now says on again, yet
    // the box stays unchecked until the next reload.
    s->setShowCrownPoints(true);
    EXPECT_FALSE(videoSwitch(page(), QStringLiteral("Display members achievement level over videos"))->isChecked())
        << "the overlay switches follow only a reload";
}

TEST_F(VideoAndAudioControllerTest, TheMicrophoneTestRunsOnlyWhileThePageShows)
{
    // Hidden settings: a window activation opens no microphone.
    controller->activate();
    EXPECT_FALSE(controller->isMicrophoneTestRunning());
    EXPECT_TRUE(log.isEmpty());

    page()->show();
    controller->reload();
    // Deactivating ends the microphone test but keeps the preview use, which is why both reloads
    // still count below.
    controller->deactivate();
    EXPECT_EQ(loopbackCalls(), "audioCreateLoopback audioShutdownLoopback");
    // Repeated calls must be harmless: a second deactivate sends no second shutdown, and the
    // second activate and the reload find the test already running.
    controller->deactivate();
    controller->activate();
    controller->activate();
    controller->reload();
    EXPECT_EQ(loopbackCalls(), "audioCreateLoopback audioShutdownLoopback audioCreateLoopback")
        << "a running test stays in place";
    EXPECT_EQ(viewers.localPreviewCount(), 2) << "two reloads, two uses";
    controller->close();
    EXPECT_EQ(viewers.localPreviewCount(), 1);
    controller->close();
    EXPECT_EQ(viewers.localPreviewCount(), 0);
    // One close more than there were reloads. It must not push the preview count below zero or
    // send another shutdown; the two logged are one from deactivate() and one from closing.
    controller->close();
    EXPECT_EQ(log.count(QStringLiteral("audioShutdownLoopback")), 2);

    page()->hide();
    controller->activate();
    EXPECT_FALSE(controller->isMicrophoneTestRunning()) << "the settings were hidden";
}

TEST_F(VideoAndAudioControllerTest, UnpluggingRefreshesTheListsWhileThePageExists)
{
    controller->reload();
    controller->close();
    // The headset keeps its "{m1}" string but moves from id 1 to id 0, as the remaining device.
    // The refreshed list must show it as the current choice.
    emit media->audioInputDeviceListReceived({ { 0, QStringLiteral("Sim Headset Mic"), QStringLiteral("{m1}") } });
    ASSERT_EQ(micCombo(page())->count(), 1);
    EXPECT_EQ(micCombo(page())->currentText(), QStringLiteral("Sim Headset Mic")) << "not shown, still refreshed";
    emit media->videoDeviceListReceived({});
    EXPECT_EQ(cameraCombo(page())->count(), 0);
    emit media->audioOutputDeviceListReceived({});
    EXPECT_EQ(speakerCombo(page())->count(), 0);
    EXPECT_EQ(speakerCombo(page())->currentIndex(), -1);
}

TEST_F(VideoAndAudioControllerTest, DestructionGivesBackThePreviewAndStopsTheTest)
{
    // QPointer turns null when its widget is deleted, which shows that the controller takes its
    // page down with it.
    QPointer<QWidget> view = controller->page();
    controller->reload();
    controller->reload();
    // Stands for a use held by someone else. Two reloads plus this one make 3, and destroying the
    // controller must give back exactly its own 2.
    viewers.acquireLocalPreview();
    ASSERT_EQ(viewers.localPreviewCount(), 3);
    controller.reset();
    EXPECT_TRUE(view.isNull());
    EXPECT_EQ(viewers.localPreviewCount(), 1) << "the room's own use stays";
    // The second reload kept the running test, so there is a single shutdown to log despite two
    // reloads.
    EXPECT_EQ(log.count(QStringLiteral("audioShutdownLoopback")), 1);
    // Returns the use taken above, so the final count of zero speaks for the second controller
    // alone.
    viewers.releaseLocalPreview();

    // The page may go first (its window did): the managers' signals then reach nothing.
    auto second = std::make_unique<VideoAndAudioPageController>(
        VideoAndAudioPageController::Services { &audio, &cameras, &viewers, store.store.get() });
    delete second->page();
    EXPECT_EQ(second->page(), nullptr);
    emit media->audioInputDeviceListReceived({});
    emit media->microphoneVolumeChanged(0.5, std::nullopt);
    // Flipping the current value guarantees a real change, whatever was stored before.
    store.store->setPrivateRoomsMuteMic(!store.store->privateRoomsMuteMic());
    // With the page gone, reload() and close() must still run and leave the preview count
    // balanced.
    second->reload();
    second->close();
    EXPECT_EQ(viewers.localPreviewCount(), 0);
}

} // namespace
