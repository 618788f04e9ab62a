// The device menus and their blocks: entries with check marks and the paid badge, the scrolling
// list, the no-devices placeholder, the sliding switch, and the menus over real device managers.

#include "ui/rooms/devices/DeviceMenuControllers.h"
#include "ui/rooms/devices/DeviceMenuWidgets.h"
#include "ui/rooms/devices/DevicesAreaWidget.h"
#include "ui/rooms/devices/DevicesMenuButton.h"
#include "ui/rooms/devices/MicMenuController.h"
#include "ui/rooms/devices/MicMenuWidget.h"

#include "core/audio/DeviceManager.h"
#include "core/video/DeviceManager.h"
#include "diduda/CheckBox.h"
#include "diduda/StateIndicator.h"
#include "support/RecordingMediaGateway.h"
#include "diduda/AnimationClock.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using brevont::domain::RoomMicButtonMode;
using brevont::domain::AudioDeviceInfo;
using ui::rooms::DevicesAreaWidget;
using ui::rooms::DevicesMenuButton;
using ui::rooms::MicMenuController;
using ui::rooms::MicMenuWidget;

// The ids equal the positions, 0 and 1. Tests rely on this when they pass on just the second entry
// and expect id 1 to survive.
std::vector<AudioDeviceInfo> twoMicrophones()
{
    return { { 0, QStringLiteral("Sim Microphone"), QStringLiteral("{mic-0001}") },
        { 1, QStringLiteral("Sim Headset Mic"), QStringLiteral("{mic-0002}") } };
}

// A device manager over a gateway whose lists the test hands in.
struct AudioDevicesRig
{
    // Declared before the manager, whose initialiser takes it.
    std::shared_ptr<testsupport::RecordingMediaGateway> media = std::make_shared<testsupport::RecordingMediaGateway>();
    core::audio::DeviceManager devices { media, nullptr, nullptr };
    // Emits the gateway's own signal, so the manager takes in the list by the same path as one
    // reported by the media engine. It can be called again at any time to plug or unplug devices.
    void inputs(const std::vector<AudioDeviceInfo>& list) { emit media->audioInputDeviceListReceived(list); }
    void outputs(const std::vector<AudioDeviceInfo>& list) { emit media->audioOutputDeviceListReceived(list); }
};

struct CamerasRig
{
    std::shared_ptr<testsupport::RecordingMediaGateway> media = std::make_shared<testsupport::RecordingMediaGateway>();
    core::video::DeviceManager cameras { nullptr, nullptr, nullptr, media };
    // A camera's id is its position in the list, so two cameras of the same name still differ: two
    // equal names get ids 0 and 1.
    void list(const QStringList& names)
    {
        std::vector<brevont::domain::VideoDeviceInfo> devices;
        for (int i = 0; i < names.size(); ++i)
            devices.push_back({ i, names.at(i) });
        emit media->videoDeviceListReceived(devices);
    }
};

// The index is the place in the list and not the device id: in a list with ids 10 to 16, index 0
// is the entry with id 10. An index past the end gives null.
QWidget* deviceEntry(DevicesAreaWidget* area, int index)
{
    return area->deviceButtons().value(index);
}

TEST(DevicesMenuButton, CheckMarkAndBadgeMargins)
{
    DevicesMenuButton button;
    button.setCheckable(true);
    button.resize(250, 29);
    EXPECT_EQ(button.textContentsMargins().right(), 16) << "badge never shown";
    button.setChecked(true);
    // The check mark's width is taken off the margin, so mark and margin together still make 24
    // and the text does not shift when the entry is checked. With a mark 10 wide the margin would
    // be 14.
    EXPECT_EQ(button.textContentsMargins().left(), 24 - button.iconSize().width());
    button.setChecked(false);
    EXPECT_EQ(button.textContentsMargins().left(), 24);

    button.setPaidInfoBadgeVisible(true);
    const int badgeWidth = button.paidInfoBadge()->width();
    // The 18 is made of the 12 between the badge and the button's edge, tested next, and a gap of
    // 6 between text and badge.
    EXPECT_EQ(button.textContentsMargins().right(), badgeWidth + 18);
    // `QRect::right()` is the last pixel inside, hence the extra 1: for a width of 250 the badge
    // ends at pixel 237, with 12 pixels free after it.
    EXPECT_EQ(button.paidInfoBadge()->geometry().right(), 250 - 12 - 1);
    button.setPaidInfoBadgeVisible(false);
    // Hiding the badge does not bring back the first margin: it is 16 before the badge was ever
    // shown and 12 once it has been shown and hidden.
    EXPECT_EQ(button.textContentsMargins().right(), 12);
}

TEST(DevicesMenuButton, BadgeHoverIsReportedWithItsCentre)
{
    DevicesMenuButton button;
    button.resize(250, 29);
    button.setPaidInfoBadgeVisible(true);
    button.show();
    QSignalSpy entered(&button, &DevicesMenuButton::paidInfoBadgeMouseEntered);
    QSignalSpy left(&button, &DevicesMenuButton::paidInfoBadgeMouseLeft);
    // The events are sent straight to the widgets, so the test does not depend on where the real
    // pointer is. Entering the button itself must report nothing; the badge alone counts.
    QEvent enterButton(QEvent::Enter);
    QApplication::sendEvent(&button, &enterButton);
    EXPECT_EQ(entered.count(), 0);
    QWidget* badge = button.paidInfoBadge();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(badge, &enter);
    ASSERT_EQ(entered.count(), 1);
    // The position is in screen coordinates, ready for placing a popup window.
    EXPECT_EQ(entered.at(0).at(0).toPoint(), badge->mapToGlobal(badge->rect().center()));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(badge, &leave);
    EXPECT_EQ(left.count(), 1);
}

TEST(DevicesAreaWidget, ChecksAndScrollsTheEntryIntoView)
{
    DevicesAreaWidget area;
    for (int i = 0; i < 7; ++i)
        area.addDeviceButton(10 + i, QStringLiteral("Device %1").arg(i));
    // The size hint allows for six rows although there are seven entries, which leaves one row to
    // scroll: 7 * 29 = 203 high, 174 of it visible.
    area.resize(300, area.sizeHint().height());
    area.show();
    QApplication::processEvents();
    const int visible = area.scrollArea()->height();
    EXPECT_EQ(visible, 6 * 29);

    area.checkDeviceButton(10);
    QApplication::processEvents();
    EXPECT_EQ(area.scrollPosition(), 0);
    // The check takes effect at once, while the scroll waits for the event loop. That is why the
    // id is read before the events are processed and the position after. The seventh entry needs
    // 203 - 174 = 29.
    area.checkDeviceButton(16);
    EXPECT_EQ(area.checkedId(), 16);
    QApplication::processEvents();
    EXPECT_EQ(area.scrollPosition(), 7 * 29 - visible);

    area.checkDeviceButton(99);
    EXPECT_EQ(area.checkedId(), 16) << "an unknown id changes nothing";

    QSignalSpy clicked(&area, &DevicesAreaWidget::buttonClicked);
    // The list is scrolled by 29 here, so this entry is out of sight. The click still arrives
    // because it is sent to the widget itself.
    QTest::mouseClick(deviceEntry(&area, 0), Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 10);

    area.clearDeviceButtons();
    // Id 12 was in the list a moment ago. Checking it after the clearing must neither bring it
    // back nor upset the event loop turn that follows; -1 stands for no checked entry.
    area.checkDeviceButton(12);
    QApplication::processEvents();
    EXPECT_EQ(area.checkedId(), -1);
    EXPECT_TRUE(area.deviceButtons().isEmpty());
}

TEST(FancySwitcher, KnobAndColoursFollowTheState)
{
    // The factory returns a bare pointer and the switch has no parent, so the test has to own it.
    std::unique_ptr<diduda::StateIndicator> switcher(ui::rooms::createFancySwitcher());
    switcher->show();
    const auto pixel = [&](int x, int y) { return switcher->grab().toImage().pixelColor(x, y); };
    EXPECT_EQ(switcher->size(), QSize(42, 24));
    // A duration of 0 puts the knob in place at once, so the pixels can be read without waiting.
    // In the 42 by 24 switch, x = 31 lies on the knob at the right end and x = 6 on the free
    // track.
    switcher->setState(diduda::ButtonState(1, diduda::base::VisualState::Normal), 0);
    EXPECT_EQ(pixel(31, 12), QColor(QStringLiteral("#1895D2"))) << "knob at the right end";
    EXPECT_EQ(pixel(6, 12), QColor(QStringLiteral("#8CCAE9"))) << "track";
    // The variant is still 1, so the same two points still hit knob and track, and the colours
    // alone differ.
    switcher->setState(diduda::ButtonState(1, diduda::base::VisualState::Disabled), 0);
    EXPECT_EQ(pixel(31, 12), QColor(QStringLiteral("#FAFAFA")));
    EXPECT_EQ(pixel(6, 12), QColor(QStringLiteral("#EFEFEF")));
}

// Seven entries in a shown list, one more than it shows.
struct SevenDevices
{
    SevenDevices()
    {
        // The entries go in before the size hint is read. Events are processed at the end so that
        // the layout and scroll range are settled when a test begins.
        fill();
        area.resize(300, area.sizeHint().height());
        area.show();
        QApplication::processEvents();
    }
    // Apart from the constructor so that a test can rebuild the list with the very same ids and
    // places.
    void fill()
    {
        for (int i = 0; i < 7; ++i)
            area.addDeviceButton(10 + i, QStringLiteral("Device %1").arg(i));
    }
    // The furthest scroll position: 203 less the visible height, which is 29 when six rows show.
    int bottomScroll() const { return 7 * 29 - area.scrollArea()->height(); }

    DevicesAreaWidget area;
};

// A scroll asked for an entry that a rebuild then took away does nothing, even where the new list
// has an entry of the same id at the same place.
TEST(DevicesAreaWidget, AScrollScheduledBeforeARebuildDoesNothing)
{
    SevenDevices list;
    // No events are processed between this check and the rebuild, so the scroll is still pending
    // when its entry goes away. Processing them here would scroll the old list and miss the case.
    list.area.checkDeviceButton(16);
    list.area.clearDeviceButtons();
    list.fill();
    QApplication::processEvents();
    EXPECT_EQ(list.area.scrollPosition(), 0);
    // The rebuild does not carry the check over, even though id 16 exists again.
    EXPECT_EQ(list.area.checkedId(), -1);
}

// The menus rebuild the list and check the selected device in one go while open: the new entry
// still comes into view.
TEST(DevicesAreaWidget, ARebuildThenACheckScrollsTheNewEntryIntoView)
{
    SevenDevices list;
    // Without anything to scroll, the final comparison would be 0 with 0 and prove nothing.
    ASSERT_GT(list.bottomScroll(), 0);
    list.area.clearDeviceButtons();
    list.fill();
    list.area.checkDeviceButton(16);
    QApplication::processEvents();
    EXPECT_EQ(list.area.checkedId(), 16);
    EXPECT_EQ(list.area.scrollPosition(), list.bottomScroll());
}

// The knob moves only when the variant changes: a new mode of the same variant leaves it where it
// is, even halfway, and only the colours follow.
TEST(FancySwitcher, TheSameVariantInAnotherModeLeavesTheKnob)
{
    // The animations' time is the test's: a busy machine cannot move the knob between two looks.
    testdiduda::ManualAnimationClock clock;
    std::unique_ptr<diduda::StateIndicator> switcher(ui::rooms::createFancySwitcher());
    switcher->show();
    const auto pixel = [&](int x, int y) { return switcher->grab().toImage().pixelColor(x, y); };
    switcher->setState(diduda::ButtonState(1, diduda::base::VisualState::Normal), 0);
    ASSERT_EQ(pixel(31, 12), QColor(QStringLiteral("#1895D2")));
    // Off, animated: the knob has not left yet when the same variant comes again at once.
    switcher->setState(diduda::ButtonState(0, diduda::base::VisualState::Normal), 300);
    // The second call has a duration of 0, which would jump the knob to the left end if it counted
    // as a move. Since the variant is 0 already, it must change the colours and leave the running
    // 300 ms animation alone.
    switcher->setState(diduda::ButtonState(0, diduda::base::VisualState::Hover), 0);
    EXPECT_EQ(pixel(31, 12), QColor(QStringLiteral("#F1F1F1"))) << "still at the right, in the off colour";
    EXPECT_EQ(pixel(11, 12), QColor(QStringLiteral("#D1D2D2"))) << "track at the left";
    // Half of the 300 ms. The test asks merely that the knob has left its first place, so it does
    // not depend on the exact curve of the movement.
    clock.advance(150);
    EXPECT_NE(pixel(31, 12), QColor(QStringLiteral("#F1F1F1"))) << "on its way halfway through";
    // Makes 350 ms in all, past the end of the 300, so the knob has arrived and the two points
    // have swapped roles.
    clock.advance(200);
    EXPECT_EQ(pixel(11, 12), QColor(QStringLiteral("#F1F1F1"))) << "at the left end";
    EXPECT_EQ(pixel(31, 12), QColor(QStringLiteral("#D1D2D2"))) << "track at the right";
}

// The shadow under the knob: alpha 43, lightened to 17 while disabled.
TEST(FancySwitcher, TheKnobsShadowLightensWhenDisabled)
{
    std::unique_ptr<diduda::StateIndicator> switcher(ui::rooms::createFancySwitcher());
    switcher->show();
    // Drawn on nothing, so only the switch's own paint counts.
    const auto shadowAlpha = [&] {
        QImage picture(switcher->size(), QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        // `DrawChildren` without the window background flag keeps the widget's background out of
        // the picture. The image starts transparent, so the alpha read at (31, 22), near the lower
        // edge under the knob, is the shadow's own.
        switcher->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
        return picture.pixelColor(31, 22).alpha();
    };
    switcher->setState(diduda::ButtonState(1, diduda::base::VisualState::Normal), 0);
    EXPECT_EQ(shadowAlpha(), 43);
    switcher->setState(diduda::ButtonState(1, diduda::base::VisualState::Disabled), 0);
    EXPECT_EQ(shadowAlpha(), 17);
    // Leaving the disabled state must bring the full shadow back.
    switcher->setState(diduda::ButtonState(1, diduda::base::VisualState::Hover), 0);
    EXPECT_EQ(shadowAlpha(), 43);
}

// A microphone menu controller over a real device manager that has been given no list yet. The
// members depend on each other from top to bottom, so their order matters: the controller is built
// last and goes first.
class MicMenuFixture : public ::testing::Test
{
protected:
    AudioDevicesRig rig;
    core::audio::DeviceManager& devices = rig.devices;
    MicMenuController controller { &devices };
};

TEST_F(MicMenuFixture, WithoutMicrophonesOnlyTheDevicesFormShowsThePlaceholder)
{
    // No list was handed in, so this form has nothing but the placeholder to show. The same menu
    // object is then switched to the full form, which leaves out the device area and keeps the
    // rest.
    controller.showDevicesMenu(QPoint(600, 600));
    MicMenuWidget* menu = controller.menu();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->placeholder(), nullptr);
    EXPECT_TRUE(menu->placeholder()->isVisible());
    EXPECT_FALSE(menu->behaviourSection()->isVisibleTo(menu));
    EXPECT_FALSE(menu->audioSettingsButton()->isVisibleTo(menu));

    controller.showMenu(QPoint(600, 600));
    EXPECT_FALSE(menu->placeholder()->isVisible());
    EXPECT_TRUE(menu->behaviourSection()->isVisibleTo(menu));
    EXPECT_TRUE(menu->audioSettingsButton()->isVisibleTo(menu));
    EXPECT_FALSE(menu->devicesArea()->isVisibleTo(menu));
    // `bottomRight()` is the last pixel inside the menu, so (1, 1) is added to get its outer
    // corner. The menu thus opens up and to the left of the given point.
    EXPECT_EQ(menu->geometry().bottomRight() + QPoint(1, 1), QPoint(600, 600));

    QSignalSpy settings(&controller, &MicMenuController::audioSettingsClicked);
    controller.showDevicesMenu(QPoint(600, 600));
    QTest::mouseClick(menu->placeholder()->settingsButton(), Qt::LeftButton);
    EXPECT_EQ(settings.count(), 1);
    // The menu goes away on a later turn of the event loop, so the check is repeated until
    // `menu()` is null. The old pointer must not be used after this.
    QTRY_VERIFY(controller.menu() == nullptr);
}

TEST_F(MicMenuFixture, DeviceListFollowsTheManagerWhileOpen)
{
    rig.inputs(twoMicrophones());
    devices.setInputDeviceId(1);
    controller.showMenu(QPoint(600, 600));
    MicMenuWidget* menu = controller.menu();
    EXPECT_EQ(menu->devicesArea()->deviceButtons().size(), 2);
    EXPECT_EQ(menu->devicesArea()->checkedId(), 1);
    // Device 1 moves from the second place to the first. The check mark stays with it, since it
    // goes by id and not by place.
    rig.inputs({ twoMicrophones().at(1) });
    EXPECT_EQ(menu->devicesArea()->deviceButtons().size(), 1);
    EXPECT_EQ(menu->devicesArea()->checkedId(), 1);

    QSignalSpy selected(&devices, &core::audio::DeviceManager::inputDeviceIdChanged);
    // The entry is the selected device already. Choosing it again still reports a selection,
    // leaves the id at 1 and closes the menu.
    QTest::mouseClick(deviceEntry(menu->devicesArea(), 0), Qt::LeftButton);
    EXPECT_EQ(selected.count(), 1);
    EXPECT_EQ(devices.inputDeviceId(), 1);
    QTRY_VERIFY(controller.menu() == nullptr);
    rig.inputs(twoMicrophones()); // no menu: nothing to do
}

TEST_F(MicMenuFixture, BehaviourItemsSwitchAndSetters)
{
    controller.setMicBehaviour(RoomMicButtonMode::Lock); // no menu: nothing
    controller.showMenu(QPoint(600, 600));
    MicMenuWidget* menu = controller.menu();
    auto* ptt = static_cast<diduda::BaseButton*>(menu->behaviourItem(0));
    // The mode set before the menu existed was not kept: the new menu starts with item 0 checked
    // and not with the one for `Lock`.
    EXPECT_TRUE(ptt->isChecked());
    controller.setMicBehaviour(RoomMicButtonMode::Lock);
    EXPECT_TRUE(static_cast<diduda::BaseButton*>(menu->behaviourItem(1))->isChecked());

    QSignalSpy defaults(&controller, &MicMenuController::defaultPreferencesCheckBoxClicked);
    QTest::mouseClick(menu->defaultPreferencesCheckBox(), Qt::LeftButton);
    ASSERT_EQ(defaults.count(), 1);
    // The signal carries the state after the click, so the first click on an unchecked box gives
    // true.
    EXPECT_TRUE(defaults.at(0).at(0).toBool());
    EXPECT_EQ(controller.menu(), menu) << "the switch leaves the menu open";

    QSignalSpy behaviour(&controller, &MicMenuController::micBehaviourButtonClicked);
    // Item 1 is checked already, yet the click is reported and closes the menu, unlike the click
    // on the check box above.
    QTest::mouseClick(menu->behaviourItem(1), Qt::LeftButton);
    ASSERT_EQ(behaviour.count(), 1);
    EXPECT_EQ(behaviour.at(0).at(0).value<RoomMicButtonMode>(), RoomMicButtonMode::Lock);
    QTRY_VERIFY(controller.menu() == nullptr);
}

TEST(MicMenuWidget, SettersEmitNothing)
{
    MicMenuWidget menu;
    int emitted = 0;
    // The four signals share one counter and are connected before the first setter, so a single
    // stray emission from any of them fails the test.
    QObject::connect(&menu, &MicMenuWidget::micBehaviourButtonClicked, [&] { ++emitted; });
    QObject::connect(&menu, &MicMenuWidget::defaultPreferencesCheckBoxClicked, [&] { ++emitted; });
    QObject::connect(&menu, &MicMenuWidget::deviceSelected, [&] { ++emitted; });
    QObject::connect(&menu, &MicMenuWidget::audioSettingsClicked, [&] { ++emitted; });
    menu.setDevices({ { 5, QStringLiteral("Mic") } });
    menu.setSelectedDevice(5);
    menu.setMicBehaviour(RoomMicButtonMode::VoiceActivated);
    menu.setDefaultPreferencesChecked(true);
    menu.setVoiceActivatedEnabled(false);
    menu.setMenuMode(MicMenuWidget::DevicesOnly);
    // Gives a signal put off to the event loop the chance to be counted as well.
    QApplication::processEvents();
    EXPECT_EQ(emitted, 0);
    // Shows that the setters did take effect, so the silence is not that of calls doing nothing.
    EXPECT_TRUE(static_cast<diduda::BaseButton*>(menu.defaultPreferencesCheckBox())->isChecked());
    EXPECT_TRUE(static_cast<diduda::BaseButton*>(menu.behaviourItem(2))->isChecked());
}

TEST_F(MicMenuFixture, PaidToolTipSaysWhetherTheOwnerBoughtIt)
{
    controller.showMenu(QPoint(600, 600));
    // Called with the menu open: the tooltip's text has to follow the current setting, which is
    // switched to true further down for the other wording.
    controller.setVoiceActivatedEnabled(false);
    MicMenuWidget* menu = controller.menu();
    auto* item = static_cast<DevicesMenuButton*>(menu->behaviourItem(2));
    // Emits the item's own signal in place of a real hover, which is enough to open the popup and
    // fill in its text.
    emit item->paidInfoBadgeMouseEntered(QPoint(300, 300));
    EXPECT_TRUE(menu->paidInfoText().contains(QStringLiteral("has not purchased")));
    emit item->paidInfoBadgeMouseLeft();
    EXPECT_EQ(menu->paidInfoPopupFrame(), nullptr);
    controller.setVoiceActivatedEnabled(true);
    emit item->paidInfoBadgeMouseEntered(QPoint(300, 300));
    EXPECT_TRUE(menu->paidInfoText().contains(QStringLiteral("has purchased")));
}

TEST(CameraMenu, PlaceholderThenPluggedCamerasAndDuplicateNames)
{
    CamerasRig rig;
    core::video::DeviceManager& cameras = rig.cameras;
    ui::rooms::CameraMenuController controller(&cameras);
    // No camera list has come in yet, so the menu opens with the placeholder.
    controller.showDevicesMenuBelow(QPoint(1000, 40));
    ui::rooms::CameraMenuWidget* menu = controller.menu();
    ASSERT_NE(menu->placeholder(), nullptr);
    EXPECT_EQ(menu->placeholder()->title(), QStringLiteral("No video devices found."));
    EXPECT_EQ(menu->placeholder()->description(),
        QStringLiteral("To use a camera, please connect a video device."));
    EXPECT_EQ(menu->placeholder()->buttonText(), QStringLiteral("Video Settings..."));
    EXPECT_FALSE(menu->container()->isVisibleTo(menu));

    const QString twin = QStringLiteral("Sim Camera");
    // Arrives while the menu is open, so the same menu has to swap the placeholder for the list.
    rig.list({ twin, twin });
    EXPECT_TRUE(menu->container()->isVisibleTo(menu));
    EXPECT_FALSE(menu->placeholder()->isVisibleTo(menu));
    EXPECT_EQ(menu->devicesArea()->checkedId(), 0) << "a listed camera is always chosen: the first";
    cameras.selectCaptureDevice(QStringLiteral("Unknown"));
    EXPECT_EQ(cameras.selectedCaptureDevice(), twin) << "an unknown name selects the first camera";
    EXPECT_EQ(menu->devicesArea()->checkedId(), 0);

    // A second show reuses the menu and moves it: top right at anchor + (5, -3).
    controller.showDevicesMenuBelow(QPoint(1000, 40));
    EXPECT_EQ(controller.menu(), menu);
    // From the anchor (1000, 40) the right edge comes to 1000 + 5 = 1005 and the top to 40 - 3 =
    // 37. The x position is the right edge less the menu's width.
    EXPECT_EQ(menu->pos(), QPoint(1005 - menu->width(), 37));

    QSignalSpy chosen(&cameras, &core::video::DeviceManager::selectedCaptureDeviceChanged);
    QTest::mouseClick(deviceEntry(menu->devicesArea(), 1), Qt::LeftButton);
    // The second camera has the name that is selected already, so comparing names would show no
    // change. The choice must still be reported once.
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_EQ(cameras.selectedCaptureDevice(), twin);
    QTRY_VERIFY(controller.menu() == nullptr);
}

TEST(SpeakerMenu, TheDefaultIsCheckedUntilChosenAndTheCheckedEntrySelectsAgain)
{
    AudioDevicesRig rig;
    core::audio::DeviceManager& speakers = rig.devices;
    rig.outputs({ { 0, QStringLiteral("Sim Speakers"), {} }, { 1, QStringLiteral("Sim Headset"), {} } });
    // Built after the list came in, so the menu has to take its entries from what the manager
    // already holds.
    ui::rooms::SpeakerMenuController controller(&speakers);
    controller.showDevicesMenu(QPoint(800, 800));
    ui::rooms::SpeakerMenuWidget* menu = controller.menu();
    EXPECT_EQ(menu->devicesArea()->checkedId(), 0) << "nothing stored: the engine's first device";
    speakers.setOutputDeviceId(1);
    EXPECT_EQ(menu->devicesArea()->checkedId(), 1);
    QSignalSpy selected(&speakers, &core::audio::DeviceManager::outputDeviceIdChanged);
    // Entry 1 was just selected through the manager and is checked. Clicking it must select it
    // once more and not be ignored.
    QTest::mouseClick(deviceEntry(menu->devicesArea(), 1), Qt::LeftButton);
    EXPECT_EQ(selected.count(), 1);
    QTRY_VERIFY(controller.menu() == nullptr);

    rig.outputs({});
    // The first menu is gone, so this makes a new one. It is fetched through `controller.menu()`
    // again because the old `menu` pointer is no longer valid.
    controller.showDevicesMenu(QPoint(800, 800));
    ASSERT_NE(controller.menu()->placeholder(), nullptr);
    EXPECT_EQ(controller.menu()->placeholder()->title(), QStringLiteral("No audio devices found."));
}

// Opens the menus in their various forms and saves a picture of each. What is tested is that a
// picture was saved; its content is not compared with anything.
TEST(DeviceMenusShots, Menus)
{
    AudioDevicesRig withMicrophones;
    core::audio::DeviceManager& devices = withMicrophones.devices;
    withMicrophones.inputs(twoMicrophones());
    devices.setInputDeviceId(0);
    MicMenuController mic(&devices);
    mic.showMenu(QPoint(500, 500));
    // Set with the menu already open, so the picture shows the paid item in its disabled form.
    mic.setVoiceActivatedEnabled(false);
    QTest::qWait(100);
    EXPECT_FALSE(testsupport::saveShot(mic.menu(), QStringLiteral("mic_full")).isEmpty());
    auto* paid = static_cast<DevicesMenuButton*>(mic.menu()->behaviourItem(2));
    emit paid->paidInfoBadgeMouseEntered(QPoint(300, 300));
    // Time for the popup to appear and be painted before its picture is taken.
    QTest::qWait(50);
    EXPECT_FALSE(
        testsupport::saveShot(mic.menu()->paidInfoPopupFrame(), QStringLiteral("paid_tooltip")).isEmpty());
    mic.menu()->close();

    // A manager of its own that was handed no list, so the microphones given above cannot reach
    // this menu.
    AudioDevicesRig none;
    MicMenuController empty(&none.devices);
    empty.showDevicesMenu(QPoint(500, 500));
    QTest::qWait(50);
    EXPECT_FALSE(testsupport::saveShot(empty.menu(), QStringLiteral("mic_placeholder")).isEmpty());

    CamerasRig cameras;
    cameras.list({ QStringLiteral("Sim Camera A"), QStringLiteral("Sim Camera B") });
    // Chosen before the controller exists, so the menu must pick up the selection when it opens.
    // Taking the second camera makes the check mark differ from the default, which is the first.
    cameras.cameras.selectCaptureDevice(QStringLiteral("Sim Camera B"));
    ui::rooms::CameraMenuController camera(&cameras.cameras);
    camera.showDevicesMenu(QPoint(500, 500));
    QTest::qWait(50);
    EXPECT_FALSE(testsupport::saveShot(camera.menu(), QStringLiteral("camera_list")).isEmpty());

    AudioDevicesRig noSpeakers;
    ui::rooms::SpeakerMenuController speaker(&noSpeakers.devices);
    speaker.showDevicesMenu(QPoint(500, 500));
    QTest::qWait(50);
    EXPECT_FALSE(testsupport::saveShot(speaker.menu(), QStringLiteral("speaker_placeholder")).isEmpty());
}

} // namespace
