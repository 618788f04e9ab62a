/*
 * Checks that a conversation id ignores the argument order and holds the smaller id in the upper
 * 32 bits: 5 * 4294967296 + 99 = 21474836579.
 */
#include "data/im/RecentConversationsRepositoryImpl.h"

#include <gtest/gtest.h>

namespace {

TEST(RecentConversationsRepository, ConversationIdsPutTheSmallerIdHigh)
{
    using brevont::data::im::RecentConversationsRepositoryImpl;
    EXPECT_EQ(RecentConversationsRepositoryImpl::conversationId(5, 99), QStringLiteral("21474836579"));
    EXPECT_EQ(RecentConversationsRepositoryImpl::conversationId(99, 5), QStringLiteral("21474836579"));
}

} // namespace
