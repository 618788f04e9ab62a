// The settings body at 1300 × 800 (side panel, centred block) on the Messaging page, and the side
// panel without its back button as in multi-window mode.

#include "tests/support/Shots.h"
#include "tests/support/RecordingServerGateway.h"
#include "core/Core.h"
#include "core/live/Manager.h"
#include "core/managers/ZulManager.h"
#include "tests/ui/settings/SettingsFixture.h"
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

#include <QApplication>
#include <QTest>

namespace {

TEST(SettingsShots, MessagingPageInTheBody)
{
    testsupport::registerBundledFonts();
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
    EXPECT_EQ(panel->geometry(), QRect(94, 0, 236, 800));
    EXPECT_FALSE(testsupport::saveShot(host, QStringLiteral("settings-messaging")).isEmpty());

    settings.store->setMultiWindowMode(true);
    QApplication::processEvents();
    EXPECT_FALSE(testsupport::saveShot(panel, QStringLiteral("side-panel-without-back")).isEmpty());
}

// A page at the full content width, grabbed whole (the scroll content, not the viewport).
QString saveWholePageShot(QWidget* page, const QString& name)
{
    page->resize(876, 800);
    page->show();
    QApplication::processEvents();
    auto* area = page->findChild<diduda::ScrollArea*>();
    QWidget* content = area ? area->widget() : page;
    content->resize(content->width(), content->sizeHint().height());
    return testsupport::saveShot(content, name);
}

TEST(SettingsShots, GeneralPage)
{
    testsupport::registerBundledFonts();
    settingsuitest::RealSettingsStore settings;
    settings.store->setUserDefaultOnlineStatus(2);
    settings.store->setMicHotkey(Qt::CTRL | Qt::Key_K);
    settings.store->setStartingPage(3);
    ui::settings::GeneralPageController controller(nullptr);
    controller.reload();
    EXPECT_FALSE(saveWholePageShot(controller.page(), QStringLiteral("settings-general")).isEmpty());
    auto* twoStep = controller.page()->findChild<ui::settings::TwoStepVerificationSettings*>();
    ASSERT_NE(twoStep, nullptr);
    twoStep->setPhoneNumber(QStringLiteral("+1 4**-***-2671"));
    twoStep->setTwoStepVerificationEnabled(true);
    EXPECT_FALSE(saveWholePageShot(controller.page(), QStringLiteral("settings-general-two-step-on")).isEmpty());
}

TEST(SettingsShots, TwoStepVerificationCards)
{
    testsupport::registerBundledFonts();
    auto* code = new ui::settings::SetupOtp();
    code->setPhoneNumber(QStringLiteral("+1 4**-***-2671"));
    code->show();
    QApplication::processEvents();
    EXPECT_FALSE(testsupport::saveShot(code, QStringLiteral("two-step-code")).isEmpty());
    code->showError(QStringLiteral("Invalid code. Try again."));
    QApplication::processEvents();
    EXPECT_FALSE(testsupport::saveShot(code, QStringLiteral("two-step-code-error")).isEmpty());
    delete code;
    auto* phone = new ui::settings::SetupPhone();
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
    settings.store->setPlaySoundZulGoesOffline(false);
    settings.store->setStopAllSoundsWhenInChatRoom(true);
    ui::settings::SoundsAndNotificationsPageController controller;
    controller.reload();
    EXPECT_FALSE(saveWholePageShot(controller.page(), QStringLiteral("settings-sounds")).isEmpty());
}

TEST(SettingsShots, MuteMentionNotificationsDialog)
{
    testsupport::registerBundledFonts();
    auto* dialog = new ui::settings::MuteMentionNotifications();
    dialog->resize(dialog->width(), dialog->sizeHint().height());
    dialog->show();
    QApplication::processEvents();
    EXPECT_FALSE(testsupport::saveShot(dialog, QStringLiteral("mute-mention-notifications")).isEmpty());
    delete dialog;
}

TEST(SettingsShots, VideoAndAudioPage)
{
    testsupport::registerBundledFonts();
    ui::settings::VideoAndAudioPage page;
    page.setVideoDevices({ QStringLiteral("Sim Camera A"), QStringLiteral("Sim Camera B") });
    page.setVideoDevice(QStringLiteral("Sim Camera A"));
    page.setAudioInputDevices({ { 0, QStringLiteral("Sim Microphone") }, { 1, QStringLiteral("Sim Headset Mic") } });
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
}

TEST(SettingsShots, LiveNotificationsSection)
{
    testsupport::registerBundledFonts();
    auto gateway = std::make_shared<testsupport::RecordingServerGateway>();
    core::managers::ZulManager zuls(gateway, nullptr);
    auto live = std::make_shared<core::live::Manager>(nullptr, nullptr, &zuls, gateway);
    core::Core::init();
    core::Core::Services services;
    services.liveManager = live;
    core::Core::instance()->publish(services);
    emit gateway->zulsAdded({ { 20, QStringLiteral("bob") }, { 21, QStringLiteral("Alice") },
        { 22, QStringLiteral("carol") }, { 23, QStringLiteral("dave") } });
    live->setReceiveNotificationsSwitch(true);
    live->setFolloweeNotification(22, false);
    {
        ui::settings::live::NotificationWidgetController controller;
        std::unique_ptr<QWidget> section(controller.widget());
        section->resize(796, section->sizeHint().height());
        section->show();
        QApplication::processEvents();
        EXPECT_FALSE(testsupport::saveShot(section.get(), QStringLiteral("live-notifications")).isEmpty());
    }
    core::Core::destroy();
}

} // namespace
