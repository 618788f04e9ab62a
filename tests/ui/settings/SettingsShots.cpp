// The settings body at 1300 × 800 (side panel, centred block) on the Messaging page, and the side
// panel without its back button as in multi-window mode.

#include "tests/support/Shots.h"
#include "tests/support/RecordingServerGateway.h"
#include "core/Core.h"
#include "core/live/Manager.h"
#include "core/managers/ZulManager.h"
#include "tests/ui/settings/SettingsFixture.h"
#include "diduda/CheckBox.h"
#include "diduda/ComboBox.h"
#include "diduda/RadioButton.h"
#include "diduda/ScrollArea.h"
#include "ui/settings/AppearancePage.h"
#include "ui/settings/GeneralPageController.h"
#include "ui/settings/LiveNotifications.h"
#include "ui/settings/MuteMentionNotifications.h"
#include "ui/settings/SoundsAndNotificationsPageController.h"
#include "ui/settings/SettingsWidgetController.h"
#include "ui/settings/TwoStepVerificationPages.h"
#include "ui/settings/TwoStepVerificationSettings.h"
#include "ui/settings/VideoAndAudioPage.h"

#include <gtest/gtest.h>

#include <map>

#include <QApplication>
#include <QTest>

namespace {

TEST(SettingsShots, MessagingPageInTheBody)
{
    testsupport::registerBundledFonts();
    // Declared before the controller, the store is there when the controller is built and is
    // destroyed after it. The same order holds in the other tests that use both.
    settingsuitest::RealSettingsStore settings;
    settings.store->setChatlogBlurPolicy(1);
    ui::settings::SettingsWidgetController controller(nullptr);
    controller.selectCategory(ui::settings::SettingsCategory::Messaging);
    QWidget* host = controller.widget();
    host->resize(1300, 800);
    host->show();
    controller.showSettings();
    QApplication::processEvents();
    QWidget* panel = host->findChild<QWidget*>(QStringLiteral("settingsSidePanel"));
    ASSERT_NE(panel, nullptr);
    // The block is centred: panel and page take 236 + 876 = 1112 px, which leaves 188 of the 1300,
    // so 94 on each side.
    EXPECT_EQ(panel->geometry(), QRect(94, 0, 236, 800));
    EXPECT_FALSE(testsupport::saveShot(host, QStringLiteral("settings-messaging")).isEmpty());

    // Changed while the panel is already on show and without any reload, so the second picture
    // depends on the panel following the store by itself.
    settings.store->setMultiWindowMode(true);
    QApplication::processEvents();
    EXPECT_FALSE(testsupport::saveShot(panel, QStringLiteral("side-panel-without-back")).isEmpty());
}

// A page at the full content width, grabbed whole (the scroll content, not the viewport).
QString saveWholePageShot(QWidget* page, const QString& name)
{
    // The width has to be settled first, because wrapped texts make the content's height depend on
    // it. The 800 is only a starting height.
    page->resize(876, 800);
    page->show();
    QApplication::processEvents();
    // A page without a scroll area is grabbed itself.
    auto* area = page->findChild<diduda::ScrollArea*>();
    QWidget* content = area ? area->widget() : page;
    // Stretches the content to its full height, past what the viewport shows, so that rows below
    // the first 800 px get into the picture too. Only the height changes; the width stays as laid
    // out.
    content->resize(content->width(), content->sizeHint().height());
    return testsupport::saveShot(content, name);
}

// The page's switches by their texts: on or off, and whether they can be changed.
struct ShownSwitch
{
    bool on;
    bool enabled;
};

// Keyed by text, so of two visible switches with the same text only the later one found is kept.
// Texts compared through this map must be unique on their page.
std::map<QString, ShownSwitch> shownSwitches(QWidget* page)
{
    std::map<QString, ShownSwitch> switches;
    // isVisibleTo() asks whether the box would show if the page did, so a switch in a hidden
    // section is left out, while the page itself need not be on screen.
    for (const diduda::CheckBox* box : page->findChildren<diduda::CheckBox*>())
        if (box->isVisibleTo(page))
            switches[box->text()] = { box->isChecked(), box->isEnabled() };
    return switches;
}

// Compares the named switches only; prints the page's when one is missing.
void expectSwitches(QWidget* page, const std::map<QString, ShownSwitch>& expected)
{
    const auto shown = shownSwitches(page);
    for (const auto& [text, want] : expected) {
        const auto it = shown.find(text);
        // A missing switch is a non-fatal failure: the loop goes on, so one run reports every
        // wrong or missing text. The dereference below relies on this branch having skipped the
        // end iterator.
        if (it == shown.end()) {
            QStringList all;
            for (const auto& entry : shown)
                all << entry.first;
            ADD_FAILURE() << "no switch \"" << text.toStdString() << "\" among " << all.join('|').toStdString();
            continue;
        }
        EXPECT_EQ(it->second.on, want.on) << text.toStdString();
        EXPECT_EQ(it->second.enabled, want.enabled) << text.toStdString();
    }
}

// Takes the page twice, first with values from the store, then with two-step verification switched
// on.
TEST(SettingsShots, GeneralPage)
{
    testsupport::registerBundledFonts();
    settingsuitest::RealSettingsStore settings;
    settings.store->setUserDefaultOnlineStatus(2);
    settings.store->setMicHotkey(Qt::CTRL | Qt::Key_K);
    settings.store->setStartingPage(3);
    ui::settings::GeneralPageController controller(nullptr);
    // Comes after the values are stored, so that the page is filled from them before the first
    // picture.
    controller.reload();
    EXPECT_FALSE(saveWholePageShot(controller.page(), QStringLiteral("settings-general")).isEmpty());
    auto* twoStep = controller.page()->findChild<ui::settings::TwoStepVerificationSettings*>();
    ASSERT_NE(twoStep, nullptr);
    // The phone number and state go straight into the section's widget, not through the store, so
    // no reload may follow before the second picture. That picture measures the height again,
    // which lets the page grow or shrink with the section.
    twoStep->setPhoneNumber(QStringLiteral("+1 4**-***-2671"));
    twoStep->setTwoStepVerificationEnabled(true);
    EXPECT_FALSE(saveWholePageShot(controller.page(), QStringLiteral("settings-general-two-step-on")).isEmpty());
}

TEST(SettingsShots, TwoStepVerificationCards)
{
    testsupport::registerBundledFonts();
    // The cards have no parent, so the test deletes each one itself before it builds the next.
    auto* code = new ui::settings::SetupOtp();
    code->setPhoneNumber(QStringLiteral("+1 4**-***-2671"));
    code->show();
    QApplication::processEvents();
    EXPECT_FALSE(testsupport::saveShot(code, QStringLiteral("two-step-code")).isEmpty());
    // The same card is used again, so the error appears on one that has already been laid out
    // without it.
    code->showError(QStringLiteral("Invalid code. Try again."));
    QApplication::processEvents();
    EXPECT_FALSE(testsupport::saveShot(code, QStringLiteral("two-step-code-error")).isEmpty());
    delete code;
    auto* phone = new ui::settings::SetupPhone();
    // Raises the width to at least 420 and leaves the height alone: a hint of 300 × 200 would
    // become 420 × 200, one of 500 × 200 would stay.
    phone->resize(phone->sizeHint().expandedTo(QSize(420, 0)));
    phone->show();
    QApplication::processEvents();
    EXPECT_FALSE(testsupport::saveShot(phone, QStringLiteral("two-step-phone")).isEmpty());
    delete phone;
    auto* finished = new ui::settings::SetupFinished(ui::settings::TwoStepVerificationFlow::ChangePhone);
    finished->resize(finished->sizeHint().expandedTo(QSize(420, 0)));
    finished->show();
    QApplication::processEvents();
    EXPECT_FALSE(testsupport::saveShot(finished, QStringLiteral("two-step-finished")).isEmpty());
    delete finished;
}

TEST(SettingsShots, SoundsAndNotificationsPage)
{
    testsupport::registerBundledFonts();
    settingsuitest::RealSettingsStore settings;
    // The two stored values are opposites, so a page that ignores the store and shows all its
    // switches alike fails the check below.
    settings.store->setPlaySoundZulGoesOffline(false);
    settings.store->setStopAllSoundsWhenInChatRoom(true);
    ui::settings::SoundsAndNotificationsPageController controller;
    controller.reload();
    EXPECT_FALSE(saveWholePageShot(controller.page(), QStringLiteral("settings-sounds")).isEmpty());
    // The stored choices show; the file notice is on by default and cannot be changed.
    expectSwitches(controller.page(),
        { { QStringLiteral("Play sound when a zul goes offline"), { false, true } },
            { QStringLiteral("Stop all sounds when in a chat room"), { true, true } },
            { QStringLiteral("Sends me a file"), { true, false } },
            { QStringLiteral("Comes online"), { true, true } } });
    // A title must equal one whole shown text, apart from its case; being part of a longer text is
    // not enough here.
    const QStringList texts = testsupport::shownTexts(controller.page());
    for (const QString& title : { QStringLiteral("SOUND & NOTIFICATIONS"), QStringLiteral("SOUND"),
             QStringLiteral("NOTIFICATIONS"), QStringLiteral("LIVE NOTIFICATIONS"),
             QStringLiteral("You haven't followed any members") })
        EXPECT_TRUE(texts.contains(title, Qt::CaseInsensitive)) << title.toStdString();
}

TEST(SettingsShots, MuteMentionNotificationsDialog)
{
    testsupport::registerBundledFonts();
    auto* dialog = new ui::settings::MuteMentionNotifications();
    // Keeps the dialog's own width and takes only the height from its layout.
    dialog->resize(dialog->width(), dialog->sizeHint().height());
    dialog->show();
    EXPECT_TRUE(testsupport::waitUntilStill(dialog));
    EXPECT_FALSE(testsupport::saveShot(dialog, QStringLiteral("mute-mention-notifications")).isEmpty());
    // The four lengths, the last one chosen, and the button.
    const QStringList texts = testsupport::shownTexts(dialog);
    for (const QString& text : { QStringLiteral("Mention Notifications"), QStringLiteral("Mute for 1 hour"),
             QStringLiteral("Mute for 2 hours"), QStringLiteral("Mute for 24 hours"), QStringLiteral("Mute until I change it"),
             QStringLiteral("Mute notifications") })
        EXPECT_TRUE(texts.join('|').contains(text)) << text.toStdString() << " in " << texts.join('|').toStdString();
    // Collects the checked buttons instead of testing the last one alone: comparing the whole list
    // also fails when a second length is chosen or none is.
    QStringList chosen;
    for (const diduda::RadioButton* radio : dialog->findChildren<diduda::RadioButton*>())
        if (radio->isChecked())
            chosen << radio->text();
    EXPECT_EQ(chosen, QStringList({ QStringLiteral("Mute until I change it") }));
    delete dialog;
}

TEST(SettingsShots, VideoAndAudioPage)
{
    testsupport::registerBundledFonts();
    ui::settings::VideoAndAudioPage page;
    // The page is filled through its setters alone, with no controller or store. Each device list
    // goes in before the choice made from it.
    page.setVideoDevices({ QStringLiteral("Sim Camera A"), QStringLiteral("Sim Camera B") });
    page.setVideoDevice(QStringLiteral("Sim Camera A"));
    page.setAudioInputDevices({ { 0, QStringLiteral("Sim Microphone") }, { 1, QStringLiteral("Sim Headset Mic") } });
    // The choice is made by the number in the pair, not by name: 1 is "Sim Headset Mic" here, and
    // 0 below is "Sim Speakers". Picking the second microphone but the first speaker tells the two
    // boxes apart.
    page.setAudioInputDevice(1);
    page.setAudioOutputDevices({ { 0, QStringLiteral("Sim Speakers") }, { 1, QStringLiteral("Sim Headset") } });
    page.setAudioOutputDevice(0);
    page.setMicrophoneLevel(0.6);
    page.setShowAchievementOnTheVideo(true);
    page.setShowRecentlyGiftedIndicatorOnTheVideo(false);
    page.setPrivateRoomsJoinWithVideo(true);
    page.setPrivateRoomsMuteMic(false);
    page.setPrivateRoomsShowPreview(true);
    EXPECT_FALSE(saveWholePageShot(&page, QStringLiteral("settings-video-audio")).isEmpty());
    // The chosen devices in their boxes, the switches as set.
    QStringList devices;
    // Gathers the current text of every box regardless of order, so the check says that a device
    // is chosen somewhere on the page, not in which box.
    for (const diduda::ComboBox* box : page.findChildren<diduda::ComboBox*>())
        devices << box->currentText();
    for (const QString& device : { QStringLiteral("Sim Camera A"), QStringLiteral("Sim Headset Mic"), QStringLiteral("Sim Speakers") })
        EXPECT_TRUE(devices.contains(device)) << device.toStdString() << " in " << devices.join('|').toStdString();
    expectSwitches(&page,
        { { QStringLiteral("Display members achievement level over videos"), { true, true } },
            { QStringLiteral("Display recent gifts over videos"), { false, true } },
            { QStringLiteral("Join with video"), { true, true } }, { QStringLiteral("Mute my microphone"), { false, true } },
            { QStringLiteral("Always show video preview before joining a room"), { true, true } } });
}

TEST(SettingsShots, AppearancePage)
{
    testsupport::registerBundledFonts();
    ui::settings::AppearancePage page(true, 15, 8);
    page.setChatlogAvatarsVisible(true);
    page.setChatlogFontSize(16);
    page.setChatlogSpacing(8);
    page.setCompactMode(false);
    page.setMultiWindowMode(true);
    page.setMyTextColorName(QStringLiteral("Sky Blue"));
    page.setShowIncomingMessagesInBlack(true);
    page.setChatTextCustomizationVisible(true);
    EXPECT_FALSE(saveWholePageShot(&page, QStringLiteral("settings-appearance")).isEmpty());
    const QStringList texts = testsupport::shownTexts(&page);
    // The colour's name may stand inside a longer text, hence the search in the joined string.
    EXPECT_TRUE(texts.join('|').contains(QStringLiteral("Sky Blue"))) << texts.join('|').toStdString();
    // Avatars shown (so "Hide avatars" off), incoming messages in black.
    expectSwitches(&page,
        { { QStringLiteral("Hide avatars"), { false, true } }, { QStringLiteral("Show incoming messages in black"), { true, true } } });
}

TEST(SettingsShots, LiveNotificationsSection)
{
    testsupport::registerBundledFonts();
    // One recording gateway serves both managers, so the signal emitted below stands in for a
    // server's answer.
    auto gateway = std::make_shared<testsupport::RecordingServerGateway>();
    core::managers::ZulManager zuls(gateway, nullptr);
    auto live = std::make_shared<core::live::Manager>(nullptr, nullptr, &zuls, gateway);
    // The order counts: init() creates the instance that publish() then fills, and both come
    // before the controller, which is handed no manager of its own. Only the live manager is
    // published.
    core::Core::init();
    core::Core::Services services;
    services.liveManager = live;
    core::Core::instance()->publish(services);
    // The four arrive neither all in upper nor all in lower case, and before any choice is made
    // for one of them.
    emit gateway->zulsAdded({ { 20, QStringLiteral("bob") }, { 21, QStringLiteral("Alice") },
        { 22, QStringLiteral("carol") }, { 23, QStringLiteral("dave") } });
    live->setReceiveNotificationsSwitch(true);
    // 22 is carol, the only one turned off; the other three get no call and are expected to be on.
    live->setFolloweeNotification(22, false);
    {
        // The block makes the section and then its controller go before Core::destroy() below,
        // while the managers they work with still exist.
        ui::settings::live::NotificationWidgetController controller;
        std::unique_ptr<QWidget> section(controller.widget());
        // 796 is the width a section has on a full page: 876 less 40 px at each side.
        section->resize(796, section->sizeHint().height());
        section->show();
        // The switches slide to their states over 200 ms.
        EXPECT_TRUE(testsupport::waitUntilStill(section.get()));
        const QImage shot = testsupport::loadShot(testsupport::saveShot(section.get(), QStringLiteral("live-notifications")));
        ASSERT_FALSE(shot.isNull());
        // The master switch on; every followee by name with its own choice: carol off, the others on.
        expectSwitches(section.get(),
            { { QStringLiteral("Notify me when my Zuls are LIVE"), { true, true } }, { QStringLiteral("Alice"), { true, true } },
                { QStringLiteral("bob"), { true, true } }, { QStringLiteral("carol"), { false, true } },
                { QStringLiteral("dave"), { true, true } } });
        // What the switches show (they stand at the rows' right ends): the blue knob at the end when
        // on, the pale track there when off.
        for (const diduda::CheckBox* box : section->findChildren<diduda::CheckBox*>()) {
            // The point lies 8 px in from the row's right end at half its height, where the knob
            // stands when the switch is on.
            const QColor end = testsupport::shotPixel(shot, section.get(), box, { box->width() - 8, box->height() / 2 });
            // Saturation runs from 0 to 255. A blue such as (24, 149, 210) has about 226, a pale
            // grey close to 0, so 100 separates the two without fixing exact colours.
            EXPECT_EQ(end.hsvSaturation() > 100, box->isChecked())
                << box->text().toStdString() << ": " << end.name().toStdString();
        }
        const QStringList texts = testsupport::shownTexts(section.get());
        // The button offers to deselect although carol is already off, since others are still on.
        EXPECT_TRUE(texts.contains(QStringLiteral("DESELECT ALL ZULS"))) << texts.join('|').toStdString();
    }
    // Core outlives the test unless it is destroyed, and the next test would then find this one's
    // live manager in it.
    core::Core::destroy();
}

// Tabs from the window until `name` has the focus; false when it never gets it.
bool tabTo(QWidget* host, const QString& name)
{
    // The limit ends the walk when the focus circles without meeting the name. The name is tested
    // before the key is sent, so a control that already has the focus costs no Tab, and one needs
    // to be reached within 59.
    for (int step = 0; step < 60; ++step) {
        QWidget* focused = QApplication::focusWidget();
        if (focused && focused->objectName() == name)
            return true;
        // The key goes to whatever has the focus now, read anew each step; the host gets it only
        // while nothing has.
        QTest::keyClick(focused ? focused : host, Qt::Key_Tab);
        QApplication::processEvents();
    }
    return false;
}

// The window shorter than the page: the walk scrolled the page to the focused row, which shows
// the ring (its dark blue outer line); the hotkey list recording says so.
TEST(SettingsShots, FocusedRowsFromTheKeys)
{
    testsupport::registerBundledFonts();
    struct Stop
    {
        ui::settings::SettingsCategory category;
        // The control's object name, which tabTo() looks for.
        const char* control;
        const char* shot;
        // True when Return is to be pressed on the focused control before the picture, which
        // starts the hotkey recording.
        bool record;
    };
    const Stop stops[] = {
        { ui::settings::SettingsCategory::SoundNotification, "Settings_SoundNotification_StopAllCheckBox",
            "settings-sounds-focused-row", false },
        { ui::settings::SettingsCategory::ChatRoom, "Settings_ChatRoom_HighlightTextInput",
            "settings-chatroom-focused-field", false },
        { ui::settings::SettingsCategory::Appearance, "Settings_Appearance_SpacingSlider",
            "settings-appearance-focused-slider", false },
        { ui::settings::SettingsCategory::General, "Settings_General_MicHotkeysComboBox",
            "settings-general-hotkey-recording", true },
    };
    // Every stop gets a new store and controller, so neither focus nor scroll position carries
    // over. The ASSERTs leave the whole test, so a failed stop also ends the ones after it.
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.shot);
        settingsuitest::RealSettingsStore settings;
        ui::settings::SettingsWidgetController controller(nullptr);
        controller.selectCategory(stop.category);
        QWidget* host = controller.widget();
        host->resize(1100, 520);
        host->show();
        controller.showSettings();
        // Focus belongs to the active window: without this QApplication::focusWidget() could stay
        // null and the Tabs would lead nowhere.
        QApplication::setActiveWindow(host->window());
        // Starts the walk at the window itself, not at a control that took the focus on showing.
        host->window()->setFocus(Qt::OtherFocusReason);
        testsupport::flushLayouts();
        ASSERT_TRUE(tabTo(host, QString::fromLatin1(stop.control)));
        // Kept from before Return is pressed, since the ring is looked for on this control's edge
        // later.
        QWidget* focused = QApplication::focusWidget();
        if (stop.record) {
            QTest::keyClick(focused, Qt::Key_Return);
            QApplication::processEvents();
        }
        // Scrolling and the ring must have come to rest, or the pixel read below would be taken
        // from a moving picture.
        ASSERT_TRUE(testsupport::waitUntilStill(host));
        const QImage shot
            = testsupport::loadShot(testsupport::saveShot(host, QString::fromLatin1(stop.shot)));
        ASSERT_FALSE(shot.isNull());
        // The ring's outer line, half-way down the control's left edge.
        const QColor edge = testsupport::shotPixel(shot, host, focused, { 0, focused->height() / 2 });
        ASSERT_TRUE(edge.isValid()) << "the focused control stands outside the window";
        // Lightness is the mean of the strongest and weakest channel: a dark blue like (0, 60,
        // 150) gives 75, a white page 255.
        EXPECT_LT(edge.lightness(), 120) << edge.name().toStdString();
        // Rules out a dark grey or black line, whose blue and red are equal.
        EXPECT_GT(edge.blue(), edge.red()) << edge.name().toStdString();
    }
}

} // namespace
