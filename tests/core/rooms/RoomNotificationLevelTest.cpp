// A followed room's notification level, set from the room session through the room directory.
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/RoomBrowser.h"
#include "core/rooms/Session.h"

#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using brevont::domain::RoomId;
using brevont::domain::RoomNotificationLevel;

namespace {

// Records which of the two requests was used and with what key. Both entries start with "by",
// which lets the tests filter them out of the other recorded calls.
class LevelRecordingGateway : public testsupport::RecordingServerGateway
{
public:
    void groupUpdateNotificationLevelByJoinToken(const QString& token, RoomNotificationLevel level) override
    {
        calls << QStringLiteral("byToken(%1,%2)").arg(token).arg(static_cast<int>(level));
    }
    void groupUpdateNotificationLevel(const RoomId& id, RoomNotificationLevel level) override
    {
        calls << QStringLiteral("byTable(%1,%2)").arg(id.tableId()).arg(static_cast<int>(level));
    }
};

} // namespace

// Covers updateNotificationLevel: the return value tells whether a request went out, and the
// gateway's list must agree with it.
TEST(RoomNotificationLevel, DirectorySendsWhatItCan)
{
    struct Case
    {
        const char* name;
        RoomId room;
        int level;
        bool sent;
        QStringList calls;
    };
    // Has a group id but no table id, so there is nothing to address the request with.
    RoomId groupOnly = RoomId::fromGroupId(70);
    // Levels 0 to 2 are accepted, and 0 is a real request, not a missing value. The values 3 and
    // -1 are refused before they reach the gateway.
    const QVector<Case> cases {
        { "public room", RoomId::fromTableId(5), 2, true, { "byTable(5,2)" } },
        { "public room, none", RoomId::fromTableId(5), 0, true, { "byTable(5,0)" } },
        { "private room by its token", RoomId::fromPrivateId(4), 1, true, { "byToken(tok4,1)" } },
        { "private room without a token", RoomId::fromPrivateId(9), 1, false, {} },
        { "transient private room", RoomId::transientPrivate(), 1, false, {} },
        { "no table id", groupOnly, 1, false, {} },
        { "level too high", RoomId::fromTableId(5), 3, false, {} },
        { "level negative", RoomId::fromTableId(5), -1, false, {} },
    };
    auto gateway = std::make_shared<LevelRecordingGateway>();
    core::rooms::RoomBrowser browser(gateway);
    // Tokens are kept by private id: room 4 can be addressed by "tok4", room 9 has none and is
    // refused.
    browser.setJoinToken(4, QStringLiteral("tok4"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one gateway, so each must start with an empty list.
        gateway->calls.clear();
        EXPECT_EQ(browser.updateNotificationLevel(c.room, c.level), c.sent);
        EXPECT_EQ(gateway->calls, c.calls);
    }
    // A forgotten token is gone; a directory without a gateway sends nothing.
    browser.setJoinToken(4, QString());
    EXPECT_FALSE(browser.updateNotificationLevel(RoomId::fromPrivateId(4), 1));
    core::rooms::RoomBrowser offline;
    EXPECT_FALSE(offline.updateNotificationLevel(RoomId::fromTableId(5), 1));
}

TEST(RoomNotificationLevel, SessionAsksTheDirectoryForItsRoom)
{
    auto gateway = std::make_shared<LevelRecordingGateway>();
    QStringList mediaLog;
    core::rooms::RoomBrowser browser(gateway);
    core::rooms::SessionServices services;
    // The media calls go to a list of their own and stay out of the gateway's calls.
    services.mediaGateway = std::make_shared<testsupport::RecordingMediaGateway>(&mediaLog);
    // The lambda holds the browser by reference. The browser is declared before the session and so
    // outlives it.
    services.updateNotificationLevel
        = [&browser](const RoomId& id, int level) { return browser.updateNotificationLevel(id, level); };
    core::rooms::Session session(QSharedPointer<core::rooms::Info>::create(RoomId::fromTableId(8)), gateway,
        QSharedPointer<core::rooms::IgnoreList>::create(nullptr), false, 0, services);
    EXPECT_TRUE(session.setNotificationLevel(1));
    // The session was given only a level; the table id 8 in the request is its own room's.
    EXPECT_EQ(gateway->calls.filter("by"), QStringList { "byTable(8,1)" });

    // Without a directory nothing is sent.
    core::rooms::SessionServices bare;
    // The updateNotificationLevel service stays unset here. The session still has a gateway, yet
    // it must answer false rather than send the request itself.
    bare.mediaGateway = services.mediaGateway;
    core::rooms::Session lone(QSharedPointer<core::rooms::Info>::create(RoomId::fromTableId(9)), gateway,
        QSharedPointer<core::rooms::IgnoreList>::create(nullptr), false, 0, bare);
    EXPECT_FALSE(lone.setNotificationLevel(1));
}

// Follows a level from request to answer: only a confirmation changes what notificationLevel
// returns, and a refusal is passed on as a signal.
TEST(RoomNotificationLevel, ConfirmationsAreStoredAndRefusalsReported)
{
    using Data = brevont::domain::RoomUpdateNotificationLevelData;
    auto gateway = std::make_shared<LevelRecordingGateway>();
    core::rooms::RoomBrowser browser(gateway);
    // Asking for the room's info makes table 5001 known to the browser, unlike table 42 at the end
    // of the test.
    auto lounge = browser.sharedRoomInfo(RoomId::fromTableId(5001));
    browser.setJoinToken(78, QStringLiteral("token-78"));
    QSignalSpy refused(&browser, &core::rooms::RoomBrowser::roomUpdateNotificationLevelError);

    // Sent, but nothing stored until the service confirms.
    browser.setNotificationLevel(RoomId::fromTableId(5001), 2);
    EXPECT_EQ(gateway->calls.filter(QStringLiteral("by")), (QStringList { "byTable(5001,2)" }));
    EXPECT_EQ(browser.notificationLevel(RoomId::fromTableId(5001)), 0);

    struct Case
    {
        const char* name;
        // The values stand for table id, token, error text and level, in that order. An answer
        // names its room by table id or by token.
        Data data;
        int refusals;
        int loungeLevel;
        int privateLevel;
    };
    // The rows run in order on one browser, so the expected levels carry over: the 2 confirmed
    // first is still there after both refusals, although the first refusal also carries a level.
    // An answer with neither level nor text counts as a refusal, while one with an unknown token
    // changes nothing and reports nothing.
    const Case cases[] = {
        { "confirmed by table id", { 5001, std::nullopt, std::nullopt, RoomNotificationLevel::All }, 0, 2, 0 },
        { "refused with a text", { 5001, std::nullopt, QStringLiteral("Room is not followed"),
                                     RoomNotificationLevel::MentionsOnly }, 1, 2, 0 },
        { "no level, no text", { 5001, std::nullopt, std::nullopt, std::nullopt }, 1, 2, 0 },
        { "confirmed by token", { std::nullopt, QStringLiteral("token-78"), std::nullopt,
                                    RoomNotificationLevel::MentionsOnly }, 0, 2, 1 },
        { "unknown token dropped", { std::nullopt, QStringLiteral("other"), std::nullopt,
                                       RoomNotificationLevel::None }, 0, 2, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the spy makes the count apply to this row alone.
        refused.clear();
        emit gateway->roomUpdateNotificationLevelDataRecieved(c.data);
        EXPECT_EQ(refused.count(), c.refusals);
        EXPECT_EQ(browser.notificationLevel(RoomId::fromTableId(5001)), c.loungeLevel);
        // The answer holds only the token, so the browser has to find private room 78 through the
        // join token set above.
        EXPECT_EQ(browser.notificationLevel(RoomId::fromPrivateId(78)), c.privateLevel);
    }
    // A room the browser does not know: level 0 and nothing sent.
    const int sent = gateway->calls.size();
    // Unlike updateNotificationLevel, which sends for any room it can address,
    // setNotificationLevel needs a room the browser knows.
    browser.setNotificationLevel(RoomId::fromTableId(42), 1);
    EXPECT_EQ(gateway->calls.size(), sent);
    EXPECT_EQ(browser.notificationLevel(RoomId::fromTableId(42)), 0);
}
