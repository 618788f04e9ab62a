// Server message casts: the display rules counted per account in the settings, and the listener
// passing each accepted cast once, as one shared record, to every consumer.

#include "core/MessageCastListener.h"
#include "core/MessageRuleManager.h"
#include "domain/gateway/NoticeRecords.h"
#include "support/NullSettingsRepository.h"
#include "support/RecordingServerGateway.h"

#include <gtest/gtest.h>

#include <QMap>

#include <limits>
#include <memory>

namespace {

// Rule counters per signed-in account, as the settings store keeps them.
class CastRuleSettings : public testsupport::NullSettingsRepository
{
public:
    // value() yields 0 for an unknown account or rule and adds no entry, so a rule never shown
    // reads as count 0.
    int notificationRule(int rule) const override { return counters.value(account).value(rule); }
    void setNotificationRule(int rule, int value) override { counters[account][rule] = value; }

    // Changing this plays a switch of account. It is looked up at each access, so counters written
    // earlier stay with the old name.
    QString account = QStringLiteral("alice");
    QMap<QString, QMap<int, int>> counters;
};

// The limit lands in maxCount, where 0 means no limit; the text is fixed so that a receiver can
// recognise the cast.
brevont::domain::MessageCastData castUnderRule(int rule, int limit)
{
    brevont::domain::MessageCastData cast;
    cast.primaryText = QStringLiteral("Cast");
    cast.context.ruleId = rule;
    cast.context.maxCount = limit;
    cast.castFlag = true;
    return cast;
}

TEST(MessageRuleManagerTest, LimitsCountsAndAccounts)
{
    auto settings = std::make_shared<CastRuleSettings>();
    core::MessageRuleManager rules(settings);
    QVector<bool> allowed;
    for (int i = 0; i < 4; ++i) {
        // With limit 3 the counter stands at 0, 1 and 2 for the first three rounds, which pass and
        // are counted. In the fourth it is 3, so the cast is refused, markShown() is not called
        // and the counter stays at 3.
        allowed << rules.canShow(7, 3);
        if (allowed.last())
            rules.markShown(7);
    }
    EXPECT_EQ(allowed, (QVector<bool> { true, true, true, false }));
    EXPECT_EQ(settings->counters["alice"][7], 3);

    EXPECT_TRUE(rules.canShow(8, 0));
    rules.markShown(8);
    rules.markShown(8);
    EXPECT_EQ(settings->counters["alice"][8], 2) << "counted without a limit too";
    EXPECT_FALSE(rules.canShow(9, -1)) << "a negative limit refuses";

    settings->account = QStringLiteral("bob");
    // Rule 7 is used up for alice, yet the same manager allows it here, so it must read the
    // counter from the settings instead of remembering it.
    EXPECT_TRUE(rules.canShow(7, 3)) << "another account has its own counters";

    // One more step from the largest int would overflow, so markShown() has to leave the counter
    // where it is. A count equal to the limit is refused, even at this limit.
    settings->counters["bob"][5] = std::numeric_limits<int>::max();
    rules.markShown(5);
    EXPECT_EQ(settings->counters["bob"][5], std::numeric_limits<int>::max()) << "no wrap to a negative count";
    EXPECT_FALSE(rules.canShow(5, std::numeric_limits<int>::max()));
}

TEST(MessageCastListenerTest, RulesDecideWhichCastsPass)
{
    // Each row sends the same cast several times and gives how many must pass and where the
    // counter must end. Rule 0 without a limit is not counted at all, while rule 0 with limit 1 is
    // treated like any other rule: the first of three casts passes and the counter stops at 1.
    const struct
    {
        const char* what;
        int rule;
        int limit;
        int sent;
        int passed;
        int counter;
    } rows[] = {
        { "no rule", 0, 0, 3, 3, 0 },
        { "rule without limit", 5, 0, 3, 3, 3 },
        { "rule 5 limit 2", 5, 2, 3, 2, 2 },
        { "rule 0 limit 1", 0, 1, 3, 1, 1 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Fresh settings for each row, as three casts counted for rule 5 in one row would use up
        // its limit of 2 in the next.
        auto settings = std::make_shared<CastRuleSettings>();
        auto gateway = std::make_shared<testsupport::RecordingServerGateway>();
        core::MessageCastListener listener(gateway, std::make_shared<core::MessageRuleManager>(settings));
        int passed = 0;
        QObject::connect(&listener, &core::MessageCastListener::messageReceived, [&] { ++passed; });
        // The slots run inside emit, so the totals can be checked right after the loop without an
        // event loop.
        for (int i = 0; i < row.sent; ++i)
            emit gateway->messageCastReceived(castUnderRule(row.rule, row.limit));
        EXPECT_EQ(passed, row.passed);
        // A rule that was never counted has no entry and reads as 0, which is what the first row
        // expects.
        EXPECT_EQ(settings->counters["alice"].value(row.rule), row.counter);
    }
}

TEST(MessageCastListenerTest, EveryConsumerGetsTheSameRecordInOrder)
{
    auto gateway = std::make_shared<testsupport::RecordingServerGateway>();
    core::MessageCastListener listener(
        gateway, std::make_shared<core::MessageRuleManager>(std::make_shared<CastRuleSettings>()));
    QVector<QSharedPointer<brevont::domain::MessageCastData>> got;
    QStringList order;
    QObject::connect(&listener, &core::MessageCastListener::messageReceived,
        [&](const QSharedPointer<brevont::domain::MessageCastData>& cast) {
            // Keeping the shared pointer keeps the record alive after the signal has returned, so
            // its text can still be read below.
            got << cast;
            order << QStringLiteral("first");
        });
    QObject::connect(&listener, &core::MessageCastListener::messageReceived,
        [&](const QSharedPointer<brevont::domain::MessageCastData>& cast) {
            got << cast;
            order << QStringLiteral("second");
        });
    emit gateway->messageCastReceived(castUnderRule(0, 0));
    ASSERT_EQ(got.size(), 2);
    // Compares addresses, not contents: two equal copies would fail.
    EXPECT_EQ(got[0].data(), got[1].data());
    EXPECT_EQ(got[0]->primaryText, QStringLiteral("Cast"));
    // Qt calls directly connected slots in the order in which they were connected.
    EXPECT_EQ(order, (QStringList { "first", "second" }));
}

} // namespace
