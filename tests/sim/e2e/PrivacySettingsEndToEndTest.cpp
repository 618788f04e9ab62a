// The privacy settings page against the simulated service: a burst of level changes leaves as one
// request the service confirms, and a blocked member's cross unblocks him and takes his row away.

#include "EndToEndFixture.h"

#include "core/BlockedUsers.h"
#include "core/Core.h"
#include "core/session/MyUserInfo.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "sim/core/Recorder.h"
#include "ui/settings/BlockedUsersList.h"
#include "ui/settings/PrivacyPage.h"
#include "ui/settings/PrivacyPageController.h"

#include "ClientRequests.pb.h"
#include "tests/support/WorldIds.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

#include <memory>

namespace {

using brevont::domain::PrivacyLevel;

// Runs the privacy page on real client objects: the user's own information and the blocked list
// sit on the fixture's gateway and reach the page's controller through Core. openPage() signs in,
// waits for both to load and only then builds the controller. The tests act on the page's widgets
// and check both ends, the service's recorder for what was sent and the client's objects for what
// came back.
class PrivacySettingsEndToEnd : public e2etest::EndToEndClient
{
protected:
    void SetUp() override
    {
        EndToEndClient::SetUp();
        if (HasFatalFailure())
            return;
        myInfo_ = std::make_unique<core::MyUserInfo>(gateway_, settings_);
        blocked_ = std::make_shared<core::BlockedUsers>(gateway_);
        core::Core::init();
        core::Core::Services services;
        services.myUserInfo = myInfo_.get();
        services.blockedUsers = blocked_;
        // The controller takes no arguments, so its services have to be published before
        // openPage() creates it.
        core::Core::instance()->publish(services);
    }

    void TearDown() override
    {
        quitAsTheProgramDoes();
        // The controller goes while Core and the objects published there still exist.
        controller_.reset();
        core::Core::destroy();
        blocked_.reset();
        myInfo_.reset();
        EndToEndClient::TearDown();
    }

    // Counts over the whole recording, sign-in included, so a test that needs its own share takes
    // a count beforehand.
    int sentCount(int type)
    {
        int n = 0;
        for (const auto& r : sim().recorder().requests())
            n += r.type == type ? 1 : 0;
        return n;
    }

    // Alice signed in with her own information and blocked list loaded, the page shown.
    ui::settings::PrivacyPage* openPage()
    {
        signInAsAlice();
        if (HasFatalFailure())
            return nullptr;
        // The member 1004 being blocked is the sign that the blocked list has arrived. Failures
        // return null because gtest's ASSERT macros cannot be used in a function that returns a
        // value.
        if (!QTest::qWaitFor([&] { return myInfo_->isLoaded() && blocked_->isBlocked(1004); }, kWaitMs))
            return nullptr;
        controller_ = std::make_unique<ui::settings::PrivacyPageController>();
        auto* page = static_cast<ui::settings::PrivacyPage*>(controller_->page());
        page->resize(876, 900);
        page->show();
        controller_->reload();
        return page;
    }

    std::unique_ptr<core::MyUserInfo> myInfo_;
    std::shared_ptr<core::BlockedUsers> blocked_;
    std::unique_ptr<ui::settings::PrivacyPageController> controller_;
};

TEST_F(PrivacySettingsEndToEnd, ThreeQuickChangesLeaveAsOneRequestTheServiceConfirms)
{
    ui::settings::PrivacyPage* page = openPage();
    ASSERT_NE(page, nullptr);
    const PrivacyLevel before = myInfo_->privacyLevel();
    // The final level must differ from the starting one, or the wait below would succeed before
    // anything was sent. Starting from High it is Open; starting from Medium it is High.
    const PrivacyLevel last = before == PrivacyLevel::High ? PrivacyLevel::Open : PrivacyLevel::High;
    const int sentBefore = sentCount(Cli_PrivacyChange);
    QElapsedTimer clock;
    clock.start();
    // As the slider reports steps: each shown, then announced.
    for (PrivacyLevel level : { PrivacyLevel::Low, PrivacyLevel::Medium, last }) {
        page->setPrivacyLevel(level);
        emit page->privacyLevelChanged(level);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return myInfo_->privacyLevel() == last; }, kWaitMs))
        << "the service's confirmation sets the own level";
    // The clock starts before the first change and is read after the confirmation, so an immediate
    // send on a fast service would fall short of 1400 ms.
    EXPECT_GE(clock.elapsed(), 1400) << "sent after the pause";
    EXPECT_EQ(sentCount(Cli_PrivacyChange), sentBefore + 1);
    EXPECT_EQ(page->privacyLevel(), last);
}

TEST_F(PrivacySettingsEndToEnd, TheCrossUnblocksTheMemberAndHisRowGoes)
{
    ui::settings::PrivacyPage* page = openPage();
    ASSERT_NE(page, nullptr);
    using Row = ui::settings::BlockedUserListItem;
    Row* row = nullptr;
    for (Row* r : page->findChildren<Row*>())
        row = r->userId() == 1004 ? r : row;
    ASSERT_NE(row, nullptr) << "the fixture's blocked member is listed";
    const int rows = page->findChildren<Row*>().size();
    auto* cross = row->findChild<diduda::IconedButton*>(QStringLiteral("Settings_Privacy_UnblockButton"));
    ASSERT_NE(cross, nullptr);
    EXPECT_FALSE(cross->isVisible()) << "only on hover";
    // The event is sent directly to the row, so the hover does not depend on where the real
    // pointer is.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(row, &enter);
    ASSERT_TRUE(cross->isVisible());
    QTest::mouseClick(cross, Qt::LeftButton, {}, cross->rect().center());
    // Three stages are awaited in turn: the request at the service, the client's blocked list, and
    // the row on the page.
    ASSERT_TRUE(sim().recorder().waitForRequest(Cli_RemoveBlock, kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !blocked_->isBlocked(1004); }, kWaitMs)) << "the service's answer";
    EXPECT_TRUE(QTest::qWaitFor([&] { return page->findChildren<Row*>().size() == rows - 1; }, kWaitMs));
    for (Row* r : page->findChildren<Row*>())
        EXPECT_NE(r->userId(), 1004);
    EXPECT_EQ(sentCount(Cli_RemoveBlock), 1);
}

} // namespace
