/*
 * Checks how a privacy level chosen on the page becomes a server request: after a pause, merged
 * with quick later choices, and held back until my info is known. The fixture publishes a
 * MyUserInfo over a recording gateway in the locator. Tests feed server data in through the
 * gateway's signal, play the user through the page and count the recorded privacyChange calls.
 */
#include "core/Core.h"
#include "core/session/MyUserInfo.h"
#include "tests/support/NullSessionSettings.h"
#include "tests/support/RecordingServerGateway.h"
#include "ui/settings/PrivacyPage.h"
#include "ui/settings/PrivacyPageController.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <memory>

namespace {

using brevont::domain::PrivacyLevel;

class PrivacyPageControllerTest : public ::testing::Test
{
protected:
    PrivacyPageControllerTest()
    {
        core::Core::init();
        core::Core::Services services;
        // The locator gets a plain pointer, so me has to outlive it: members are built before this
        // body runs, and the destructor takes the locator down before they go.
        services.myUserInfo = &me;
        core::Core::instance()->publish(services);
    }
    ~PrivacyPageControllerTest() override { core::Core::destroy(); }

    void arrive(PrivacyLevel level)
    {
        brevont::domain::MyUserInfoData data;
        data.privacyLevel = level;
        emit gateway->myInfoChanged(data);
    }
    // What the user does on the slider, as the page reports it.
    void choose(ui::settings::PrivacyPageController& controller, PrivacyLevel level)
    {
        auto* page = static_cast<ui::settings::PrivacyPage*>(controller.page());
        // The page's setter is silent, so the signal has to be emitted by hand for the controller
        // to hear of the choice.
        page->setPrivacyLevel(level);
        emit page->privacyLevelChanged(level);
    }
    int sent() const { return gateway->calls.count(QStringLiteral("privacyChange")); }

    std::shared_ptr<testsupport::RecordingServerGateway> gateway = std::make_shared<testsupport::RecordingServerGateway>();
    core::MyUserInfo me { gateway, std::make_shared<testsupport::NullSessionSettings>() };
};

TEST_F(PrivacyPageControllerTest, ThreeQuickChangesSendOneRequest)
{
    arrive(PrivacyLevel::Open);
    ui::settings::PrivacyPageController controller;
    controller.reload();
    EXPECT_EQ(sent(), 0) << "reloading sends nothing";
    QElapsedTimer clock;
    clock.start();
    choose(controller, PrivacyLevel::Low);
    choose(controller, PrivacyLevel::Medium);
    choose(controller, PrivacyLevel::High);
    QTRY_COMPARE_WITH_TIMEOUT(sent(), 1, 10000);
    EXPECT_GE(clock.elapsed(), 1400) << "after the pause";
    // A second request that came late, from one of the first two choices, would show within this
    // wait.
    QTest::qWait(200);
    EXPECT_EQ(sent(), 1);
}

TEST_F(PrivacyPageControllerTest, ALevelChosenBeforeMyInfoIsSentOnceItArrives)
{
    ui::settings::PrivacyPageController controller;
    choose(controller, PrivacyLevel::Medium);
    QTest::qWait(1700);
    EXPECT_EQ(sent(), 0) << "nothing to send it for yet";
    arrive(PrivacyLevel::Open);
    QTRY_COMPARE_WITH_TIMEOUT(sent(), 1, 10000);
}

TEST_F(PrivacyPageControllerTest, ReloadShowsTheServersLevel)
{
    arrive(PrivacyLevel::Medium);
    ui::settings::PrivacyPageController controller;
    controller.reload();
    EXPECT_EQ(static_cast<ui::settings::PrivacyPage*>(controller.page())->privacyLevel(), PrivacyLevel::Medium);
}

} // namespace
