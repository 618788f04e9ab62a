// The contact list against the simulated service: alice's contacts arrive with their presence,
// and a contact's change of presence is announced once.

#include "EndToEndFixture.h"

#include "core/BlockedUsers.h"
#include "core/IZul.h"
#include "core/managers/ZulManager.h"
#include "core/session/MyUserInfo.h"
#include "data/gateway/BvlibGateway.h"
#include "tests/support/WorldIds.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

class ContactsEndToEnd : public e2etest::EndToEndClient
{
protected:
    void SetUp() override
    {
        EndToEndClient::SetUp();
        if (HasFatalFailure())
            return;
        myInfo_ = std::make_unique<core::MyUserInfo>(gateway_, settings_);
        zuls_ = std::make_unique<core::managers::ZulManager>(myInfo_.get(), state_.get(), gateway_, nullptr);
    }

    void TearDown() override
    {
        quitAsTheProgramDoes();
        zuls_.reset();
        myInfo_.reset();
        EndToEndClient::TearDown();
    }

    std::unique_ptr<core::MyUserInfo> myInfo_;
    std::unique_ptr<core::managers::ZulManager> zuls_;
};

TEST_F(ContactsEndToEnd, ContactsArriveWithPresenceAndAStatusChangeIsAnnouncedOnce)
{
    using UserOnlineStatus = globals::ZulStatus;
    QSignalSpy added(zuls_.get(), &core::managers::ZulManager::buddiesAdded);
    signInAsAlice();
    // The bot is online all the time: its state is the last of the sign-in's.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto bot = zuls_->findZul(1101);
            return zuls_->users().size() == 3 && bot && bot->status() == UserOnlineStatus::Online;
        },
        kWaitMs));
    EXPECT_EQ(added.count(), 1);
    ASSERT_TRUE(zuls_->findZul(world::bob));
    EXPECT_TRUE(zuls_->findZul(world::bob)->isBuddy());
    EXPECT_EQ(zuls_->findZul(world::bob)->nickname(), QStringLiteral("bob"));
    EXPECT_EQ(zuls_->findZul(world::bob)->status(), UserOnlineStatus::Offline);

    QSignalSpy status(zuls_.get(), &core::managers::ZulManager::buddyStatusChanged);
    EXPECT_EQ(
        sim().control(QStringLiteral("status"), QStringLiteral("bob away")), QStringLiteral("bob is away"));
    ASSERT_TRUE(status.wait(kWaitMs));
    // The same presence again is no change; carol's change marks that the service got this far.
    sim().control(QStringLiteral("status"), QStringLiteral("bob away"));
    sim().control(QStringLiteral("status"), QStringLiteral("carol busy"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return status.count() == 2; }, kWaitMs));
    QTest::qWait(50); // no third change may come: only a wait shows that
    QStringList seen;
    for (const auto& call : status)
        seen << QStringLiteral("%1:%2>%3")
                    .arg(call.at(0).toInt())
                    .arg(int(call.at(1).value<UserOnlineStatus>()))
                    .arg(int(call.at(2).value<UserOnlineStatus>()));
    ASSERT_EQ(status.count(), 2) << seen.join(' ').toStdString();
    EXPECT_EQ(status.at(0).at(0).toInt(), world::bob);
    EXPECT_EQ(status.at(0).at(1).value<UserOnlineStatus>(), UserOnlineStatus::Offline);
    EXPECT_EQ(status.at(0).at(2).value<UserOnlineStatus>(), UserOnlineStatus::Away);
    EXPECT_EQ(status.at(1).at(0).toInt(), world::carol);
    EXPECT_EQ(zuls_->findZul(world::bob)->status(), UserOnlineStatus::Away);
    EXPECT_TRUE(sim().control(QStringLiteral("status"), QStringLiteral("bob sleepy")).startsWith("error:"));
    sim().control(QStringLiteral("status"), QStringLiteral("bob auto"));
    sim().control(QStringLiteral("status"), QStringLiteral("carol auto"));
}

TEST_F(ContactsEndToEnd, BlockingAndUnblockingAreConfirmedByTheService)
{
    core::BlockedUsers blocked(gateway_);
    QSignalSpy blockedSpy(&blocked, &core::BlockedUsers::userBlocked);
    QSignalSpy unblockedSpy(&blocked, &core::BlockedUsers::userUnblocked);
    signInAsAlice();
    // The fixture's block list comes with the sign-in.
    ASSERT_TRUE(QTest::qWaitFor([&] { return blocked.isBlocked(1004); }, kWaitMs));
    blockedSpy.clear();

    blocked.block(world::carol, QStringLiteral("carol"));
    EXPECT_FALSE(blocked.isBlocked(world::carol));
    ASSERT_TRUE(blockedSpy.wait(kWaitMs));
    EXPECT_EQ(blockedSpy.at(0).at(0).toInt(), world::carol);
    EXPECT_EQ(blocked.users().at(world::carol), QStringLiteral("carol"));

    blocked.unblock(world::carol);
    ASSERT_TRUE(unblockedSpy.wait(kWaitMs));
    EXPECT_EQ(unblockedSpy.at(0).at(0).toInt(), world::carol);
    EXPECT_FALSE(blocked.isBlocked(world::carol));
}

} // namespace
