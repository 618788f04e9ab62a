#include "data/im/RecentConversationsRepositoryImpl.h"
#include "data/im/UnreadConversationsImpl.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TEST(RecentConversationsRepository, ConversationIdsPutTheSmallerIdHigh)
{
    using brevont::data::im::RecentConversationsRepositoryImpl;
    EXPECT_EQ(RecentConversationsRepositoryImpl::conversationId(5, 99), QStringLiteral("21474836579"));
    EXPECT_EQ(RecentConversationsRepositoryImpl::conversationId(99, 5), QStringLiteral("21474836579"));
}

TEST(UnreadConversations, ClearingAnnouncesOnlyWhatWasKept)
{
    brevont::data::im::UnreadConversationsImpl unread;
    unread.setUnreadCount(4, 2);
    unread.setUnreadCount(6, 1);
    QSignalSpy perUser(&unread, &brevont::domain::im::UnreadConversations::unreadMessageCountChanged);
    QSignalSpy total(&unread, &brevont::domain::im::UnreadConversations::unreadConversationsCountChanged);
    unread.clearUnread(9);
    EXPECT_EQ(perUser.count(), 0);
    unread.clearUnread(4);
    ASSERT_EQ(total.count(), 1);
    EXPECT_EQ(total.at(0).at(0).toUInt(), 1u);
    unread.clearAll();
    EXPECT_EQ(total.last().at(0).toUInt(), 0u);
    EXPECT_EQ(unread.unreadCount(6), 0);
}

} // namespace
