// The two last-read senders: explicit (private conversations) and automatic (rooms).

#include "core/chatlog/AutoTriggeredLastReadMessageSender.h"
#include "core/chatlog/ExplicitlyTriggeredLastReadMessageSender.h"
#include "tests/core/chatlog/ChatlogTestSupport.h"

#include <gtest/gtest.h>

namespace lastreadsenderstest {

using namespace chatlogtest;
using core::chatlog::CommonChatlogImpl;
using core::chatlog::ExplicitlyTriggeredLastReadMessageSender;

// One step of a sequence: a call on the sender or marker data arriving in the chat log.
struct LastReadStep
{
    // MarkAsRead and MarkLatest call the sender. Live adds a message to the chat log, and the two
    // marker kinds let a marker reply arrive there, so the sender hears of it only through the
    // log.
    enum Kind { MarkAsRead, MarkLatest, Marker, MarkerNotFound, Live } kind;
    // The id to mark, the marker's id or the new message's id, depending on the kind; MarkLatest
    // does not use it.
    ServerMessageId id = 0;
};

struct LastReadRow
{
    const char* name;
    std::vector<LastReadStep> steps;
    // Everything the gateway is expected to have been told by the end of all steps, in order.
    QStringList sent;
};

void PrintTo(const LastReadRow& row, std::ostream* os)
{
    *os << row.name;
}

class ExplicitLastReadSender : public ::testing::TestWithParam<LastReadRow>
{
protected:
    CoreServices services;
    std::shared_ptr<FakeChatHistoryGateway> gateway = std::make_shared<FakeChatHistoryGateway>();
    // Shared with the sender below, which is declared last because it needs both the gateway and
    // the log.
    std::shared_ptr<CommonChatlogImpl> chatlog = std::make_shared<CommonChatlogImpl>(
        gateway, std::make_shared<FakeUserInfoRepository>(), services.blockedUsers.get());
    ExplicitlyTriggeredLastReadMessageSender sender { gateway, chatlog };
};

TEST_P(ExplicitLastReadSender, SendsOnlyNewerIdsAndNothingBeforeTheMarker)
{
    for (const LastReadStep& step : GetParam().steps) {
        switch (step.kind) {
        case LastReadStep::MarkAsRead:
            sender.markAsRead(step.id);
            break;
        case LastReadStep::MarkLatest:
            sender.markLatestAsRead();
            break;
        case LastReadStep::Live:
            chatlog->addMessage(core::chatlog::messages::Text::create(step.id, QDateTime::currentDateTime(),
                "x", std::nullopt, std::nullopt, std::make_shared<core::chatlog::ChatlogUserInfo>(), false));
            break;
        case LastReadStep::Marker:
        case LastReadStep::MarkerNotFound: {
            // The request has to come first, since completeMarker answers a request that is
            // waiting.
            chatlog->requestLastReadMarker();
            brevont::domain::ChatHistoryMarker marker;
            marker.found = step.kind == LastReadStep::Marker;
            marker.messageId = step.id;
            gateway->completeMarker(marker);
            settleEvents();
            break;
        }
        }
    }
    EXPECT_EQ(gateway->sent, GetParam().sent);
}

using S = LastReadStep;
// In the first row 100 is held back until the marker arrives, then sent because it is above 90. A
// marker of 120 covers both 100 and 110, so nothing is sent. A marker that is not found also
// releases the held id, here 70. In the last row 301 is held, sent after marker 250, and not
// repeated by the second MarkLatest.
INSTANTIATE_TEST_SUITE_P(Rows, ExplicitLastReadSender,
    ::testing::Values(LastReadRow { "ReadFurtherThanTheServiceKnows",
                          { { S::MarkAsRead, 100 }, { S::Marker, 90 } }, { "marker 100" } },
        LastReadRow {
            "ServiceKnowsMore", { { S::MarkAsRead, 100 }, { S::Marker, 120 }, { S::MarkAsRead, 110 } }, {} },
        LastReadRow { "AfterTheMarkerAtOnceAndOnlyOnce",
            { { S::Marker, 50 }, { S::MarkAsRead, 130 }, { S::MarkAsRead, 130 }, { S::MarkAsRead, 120 } },
            { "marker 130" } },
        LastReadRow { "SameAsTheMarker", { { S::MarkAsRead, 90 }, { S::Marker, 90 } }, {} },
        LastReadRow {
            "NoMarkerAtTheService", { { S::MarkAsRead, 70 }, { S::MarkerNotFound, 0 } }, { "marker 70" } },
        LastReadRow { "NothingToMarkAsLatest", { { S::Marker, 10 }, { S::MarkLatest, 0 } }, {} },
        LastReadRow { "LatestIsTheNewestLiveMessage",
            { { S::Live, 300 }, { S::Live, 301 }, { S::MarkLatest, 0 }, { S::Marker, 250 },
                { S::MarkLatest, 0 } },
            { "marker 301" } }),
    [](const ::testing::TestParamInfo<LastReadRow>& info) { return std::string(info.param.name); });

TEST(AutoLastReadSender, MarksTheRoomOnItsPeriodAndOnceMoreWhenItGoes)
{
    auto gateway = std::make_shared<FakeChatHistoryGateway>();
    {
        core::chatlog::AutoTriggeredLastReadMessageSender sender(gateway, std::chrono::milliseconds(20));
        // Each marking leaves two records, so four of them mean the period has elapsed at least
        // twice.
        ASSERT_TRUE(spinUntil([&] { return gateway->sent.size() >= 4; }));
    }
    // Counted after the sender's scope has ended, so the marking made by its destructor is
    // included.
    const int afterTicks = gateway->sent.size();
    EXPECT_EQ(gateway->sent.mid(afterTicks - 2), QStringList({ "marker end", "mentions read" }));
    // Steps over the records in pairs: each marking sets the marker first and then reads the
    // mentions.
    for (int i = 0; i < afterTicks; i += 2)
        EXPECT_EQ(gateway->sent.mid(i, 2), QStringList({ "marker end", "mentions read" }));
    // Three times the period, long enough for a timer that had survived to show itself.
    spinFor(60);
    EXPECT_EQ(gateway->sent.size(), afterTicks) << "nothing after it is gone";

    // Destroyed right after creation: one marking, from the destructor.
    gateway->sent.clear();
    {
        // No events are processed between creation and destruction, so a timer has no chance to
        // fire.
        core::chatlog::AutoTriggeredLastReadMessageSender sender(gateway);
    }
    EXPECT_EQ(gateway->sent, QStringList({ "marker end", "mentions read" }));
}

} // namespace lastreadsenderstest
