/*
 * Drives core::BlockedUsers through a recording gateway, which notes the requests going out and
 * lets the test emit the server's answers. The signals of the list are collected as text in one
 * shared sequence, so their order relative to one another is checked too.
 */
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingServerGateway.h"

#include "core/BlockedUsers.h"

#include <gtest/gtest.h>

namespace {

class BlockedUsersTest : public ::testing::Test
{
protected:
    BlockedUsersTest()
    {
        QObject::connect(&blocked, &core::BlockedUsers::changed, &blocked,
            [this] { events << QStringLiteral("changed"); });
        QObject::connect(&blocked, &core::BlockedUsers::userBlocked, &blocked,
            [this](int id) { events << QStringLiteral("blocked(%1)").arg(id); });
        QObject::connect(&blocked, &core::BlockedUsers::userUnblocked, &blocked,
            [this](int id) { events << QStringLiteral("unblocked(%1)").arg(id); });
    }

    // Declared before the list, whose initialiser uses it; members are initialised in order of
    // declaration.
    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    core::BlockedUsers blocked { gateway };
    QStringList events;
};

TEST_F(BlockedUsersTest, OnlyServerConfirmationsChangeTheList)
{
    testsupport::LogCapture log;
    emit gateway->userBlocked(4); // never requested
    // The nickname comes from an earlier block() request. Without one the confirmation is only
    // logged, and the event list at the end shows that it announced nothing.
    EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("Couldn't find nickname for blocked zul")));
    blocked.block(4, QStringLiteral("dee"));
    EXPECT_FALSE(blocked.isBlocked(4));
    emit gateway->userBlocked(4);
    EXPECT_TRUE(blocked.isBlocked(4));
    EXPECT_EQ(blocked.users().at(4), QStringLiteral("dee"));

    gateway->calls.clear();
    blocked.block(4, QStringLiteral("dee")); // confirmed already: nothing sent
    blocked.unblock(4);
    // The unblock request goes out, but the entry stays until the server confirms it.
    EXPECT_EQ(gateway->calls, QStringList({ "removeBlock" }));
    EXPECT_TRUE(blocked.isBlocked(4));
    emit gateway->userUnblocked(4);
    EXPECT_FALSE(blocked.isBlocked(4));
    EXPECT_EQ(events, QStringList({ "changed", "blocked(4)", "changed", "unblocked(4)" }));
}

TEST_F(BlockedUsersTest, ServerListReannouncesEveryIdAndSignOutClearsAscending)
{
    emit gateway->blockedUsersListReceived({ { 9, QStringLiteral("nia") } });
    emit gateway->blockedUsersListReceived({ { 3, QStringLiteral("cy") } });
    // The second list adds 3 without dropping 9. After a single "changed", both ids are announced
    // in ascending order, the known 9 included.
    EXPECT_EQ(events, QStringList({ "changed", "blocked(9)", "changed", "blocked(3)", "blocked(9)" }));

    // A block still pending at sign-out is not confirmed into the next account's list.
    blocked.block(5, QStringLiteral("eve"));
    events.clear();
    blocked.clear();
    EXPECT_EQ(events, QStringList({ "changed", "unblocked(3)", "unblocked(9)" }));
    // clear() has also forgotten the requested nickname, so this late confirmation finds nothing
    // to add.
    emit gateway->userBlocked(5);
    EXPECT_FALSE(blocked.isBlocked(5));
    events.clear();
    blocked.clear();
    // Clearing a list that is already empty announces nothing.
    EXPECT_TRUE(events.isEmpty());
}

} // namespace
