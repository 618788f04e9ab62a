/*
 * Clears unread counts one id at a time and then all together, with a spy on the per-id signal and
 * one on the total.
 */
#include "domain/im/UnreadConversations.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TEST(UnreadConversationsClearing, AnnouncesOnlyWhatWasKept)
{
    brevont::domain::im::UnreadConversations unread;
    unread.setUnreadMessageCount(4, 2);
    unread.setUnreadMessageCount(6, 1);
    QSignalSpy perUser(&unread, &brevont::domain::im::UnreadConversations::unreadMessageCountChanged);
    QSignalSpy total(&unread, &brevont::domain::im::UnreadConversations::unreadConversationsCountChanged);
    unread.clearUnread(9);
    EXPECT_EQ(perUser.count(), 0);
    unread.clearUnread(4);
    EXPECT_EQ(perUser.count(), 1);
    // The spy was already listening when 9 was cleared, so a count of one also proves that
    // clearing an id without a count left the total silent.
    ASSERT_EQ(total.count(), 1);
    EXPECT_EQ(total.at(0).at(0).toUInt(), 1u);
    unread.clearAll();
    EXPECT_EQ(total.last().at(0).toUInt(), 0u);
    EXPECT_EQ(unread.unreadMessageCount(6), 0u);
    EXPECT_EQ(unread.totalUnreadMessageCount(), 0u);
}

} // namespace
