// The mention-notification mute lives on the server: the settings store asks and tells it through
// the chat-protocol gateway it was given.

#include "SettingsTestSupport.h"

#include "tests/support/RecordingServerGateway.h"

#include <gtest/gtest.h>

#include <QTest>

#include <memory>
#include <vector>

using namespace settingstest;

namespace {

// Keeps the levels themselves, so a test can check the exact number handed over and, with an empty
// list, that nothing was handed over.
class MuteRecordingGateway : public testsupport::RecordingServerGateway
{
public:
    std::vector<uint> levelsSent;
    void setMentionsGlobalNotificationsMute(uint level) override
    {
        RecordingServerGateway::setMentionsGlobalNotificationsMute(level);
        levelsSent.push_back(level);
    }
};

// What a mute reply delivered, once it completed.
struct MuteAnswer
{
    bool done = false;
    // Stays empty when the reply failed: done with no level is a failure, while done still false
    // means no answer has come yet.
    std::optional<unsigned int> level;
};

// The callback and the test share the answer, so a callback that runs after a failed ASSERT has
// left the test still writes to an object that exists.
std::shared_ptr<MuteAnswer> watchMuteReply(duzi::base::Reply<unsigned int>* reply, QObject* context)
{
    auto answer = std::make_shared<MuteAnswer>();
    reply->subscribe(context, [answer](duzi::base::Reply<unsigned int>* r) {
        answer->done = true;
        if (r->hasValue())
            answer->level = r->value();
    });
    return answer;
}

class SettingsMentionMuteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        removeSettingsFile();
        repo = makeRepository();
    }
    void TearDown() override { removeSettingsFile(); }

    std::unique_ptr<brevont::data::SettingsRepositoryImpl> repo;
    // The test holds its own reference, so it can still emit from the gateway after the store was
    // given nullptr.
    std::shared_ptr<MuteRecordingGateway> gateway = std::make_shared<MuteRecordingGateway>();
    QObject context;
};

TEST_F(SettingsMentionMuteTest, QuestionsWaitForTheServersNextValue)
{
    repo->setServerGateway(gateway);
    auto first = watchMuteReply(repo->mentionsGlobalNotificationsMute(), &context);
    auto second = watchMuteReply(repo->mentionsGlobalNotificationsMute(), &context);
    // Each question sends its own request, even while an earlier one is open.
    EXPECT_EQ(gateway->calls,
        QStringList({ "getMentionsGlobalNotificationsMute", "getMentionsGlobalNotificationsMute" }));
    // Lets the event loop run, so a reply completed too early would show.
    QTest::qWait(20);
    EXPECT_FALSE(first->done); // nothing until the server answers

    emit gateway->mentionsGlobalNotificationsSettingsReceived(60);
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->done && second->done; }, 5000));
    EXPECT_EQ(first->level, 60u);
    EXPECT_EQ(second->level, 60u);

    // A later value answers only the questions asked after the first one.
    auto third = watchMuteReply(repo->mentionsGlobalNotificationsMute(), &context);
    // Zero is a level like any other: the answer must hold 0, not be empty.
    emit gateway->mentionsGlobalNotificationsSettingsReceived(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return third->done; }, 5000));
    EXPECT_EQ(third->level, 0u);

    // The largest 32-bit unsigned value must arrive unchanged; a limit at 2147483647 on the way
    // would show here.
    repo->setMentionsGlobalNotificationsMute(4294967295u);
    EXPECT_EQ(gateway->levelsSent, std::vector<uint>({ 4294967295u }));
}

TEST_F(SettingsMentionMuteTest, WithoutTheGatewayQuestionsFailAndNothingIsSent)
{
    // No gateway has been set yet, so the reply has to complete without a value instead of staying
    // open.
    auto before = watchMuteReply(repo->mentionsGlobalNotificationsMute(), &context);
    ASSERT_TRUE(QTest::qWaitFor([&] { return before->done; }, 5000));
    EXPECT_FALSE(before->level.has_value());

    repo->setServerGateway(gateway);
    auto waiting = watchMuteReply(repo->mentionsGlobalNotificationsMute(), &context);
    // At shutdown the store lets go of the gateway: a question still open fails, and the old
    // gateway's answers reach nobody.
    repo->setServerGateway(nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return waiting->done; }, 5000));
    EXPECT_FALSE(waiting->level.has_value());
    emit gateway->mentionsGlobalNotificationsSettingsReceived(60);
    repo->setMentionsGlobalNotificationsMute(60);
    EXPECT_TRUE(gateway->levelsSent.empty());
    // One request only: the first question came before the gateway was set, the second reached it.
    EXPECT_EQ(gateway->calls, QStringList({ "getMentionsGlobalNotificationsMute" }));
}

TEST_F(SettingsMentionMuteTest, AQuestionTheServerNeverAnswersFailsAfterTheTimeOut)
{
    repo->setServerGateway(gateway);
    repo->setMentionMuteAnswerTimeout(50);
    auto unanswered = watchMuteReply(repo->mentionsGlobalNotificationsMute(), &context);
    ASSERT_TRUE(QTest::qWaitFor([&] { return unanswered->done; }, 5000));
    EXPECT_FALSE(unanswered->level.has_value());
    // A late answer serves only the questions still open, and a timer left behind touches nothing.
    repo->setMentionMuteAnswerTimeout(60000);
    // The raised time-out keeps this question open until the value comes; the one above already
    // failed and must stay without a level.
    auto later = watchMuteReply(repo->mentionsGlobalNotificationsMute(), &context);
    emit gateway->mentionsGlobalNotificationsSettingsReceived(120);
    ASSERT_TRUE(QTest::qWaitFor([&] { return later->done; }, 5000));
    EXPECT_EQ(later->level, 120u);
    EXPECT_FALSE(unanswered->level.has_value());
}

TEST_F(SettingsMentionMuteTest, AStoreGoneFailsTheOpenQuestions)
{
    repo->setServerGateway(gateway);
    auto waiting = watchMuteReply(repo->mentionsGlobalNotificationsMute(), &context);
    // Destroying the store must complete its open replies, or their subscribers would wait
    // forever. The gateway lives on and gives no answer here.
    repo.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return waiting->done; }, 5000));
    EXPECT_FALSE(waiting->level.has_value());
}

} // namespace
