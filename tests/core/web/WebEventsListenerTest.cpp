#include "core/web/WebEventsListener.h"

#include "tests/support/RecordingServerGateway.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace webeventslistenertest {

using core::web::WebEventsListener;

TEST(WebEventsListenerTest, ServerTargetsBecomePageKinds)
{
    auto gateway = std::make_shared<testsupport::RecordingServerGateway>();
    WebEventsListener listener(gateway);
    QSignalSpy refreshed(&listener, &WebEventsListener::refreshPage);
    const struct
    {
        const char* target;
        int type; // -1: nothing
    } rows[] = { { "discover", 0 }, { "home", 1 }, { "leaderboard", 2 }, { "props_rewards", 3 }, { "profile", 4 },
        { "vgifts", 5 }, { "stickers", 6 }, { "Home", -1 }, { "gifts", -1 }, { "", -1 } };
    for (const auto& row : rows) {
        refreshed.clear();
        emit gateway->refreshWebPageRequested(QString::fromLatin1(row.target), QStringLiteral("https://p.test/x"));
        ASSERT_EQ(refreshed.size(), row.type < 0 ? 0 : 1) << row.target;
        if (row.type >= 0) {
            EXPECT_EQ(refreshed[0][0].toInt(), row.type) << row.target;
            EXPECT_EQ(refreshed[0][1].toString(), QStringLiteral("https://p.test/x"));
        }
    }
    refreshed.clear();
    emit gateway->refreshWebPageRequested(QStringLiteral("props_rewards"), QString());
    ASSERT_EQ(refreshed.size(), 1);
    EXPECT_TRUE(refreshed[0][1].toString().isEmpty());
}

} // namespace webeventslistenertest
