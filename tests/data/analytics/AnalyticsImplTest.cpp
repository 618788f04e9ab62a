#include "data/analytics/AnalyticsImpl.h"
#include "data/analytics/AnalyticsLog.h"

#include "support/LogCapture.h"
#include "support/RecordingAnalytics.h"

#include <gtest/gtest.h>

using brevont::data::analytics::AnalyticsImpl;
using brevont::data::analytics::AnalyticsLog;
using brevont::domain::RoomId;

namespace {

brevont::domain::RoomInfoModel analyticsPrivateRoom()
{
    brevont::domain::RoomInfoModel r;
    r.id = RoomId::fromPrivateId(4);
    r.name = QStringLiteral("Den");
    r.joinToken = QStringLiteral("secret-join-token");
    r.joinSource = 8;
    return r;
}

} // namespace

TEST(AnalyticsImpl, EveryEventReachesEachBackEndInTheOrderAdded)
{
    QStringList events;
    AnalyticsImpl composite;
    composite.roomMessageSent(); // no back end yet: nothing
    composite.addBackEnd(std::make_shared<testsupport::RecordingAnalytics>(&events, "a."));
    composite.addBackEnd(nullptr);
    composite.addBackEnd(std::make_shared<testsupport::RecordingAnalytics>(&events, "b."));
    const auto room = analyticsPrivateRoom();
    composite.roomEntered(room);
    composite.roomLeft(room);
    composite.bouncedFromRoom(room, 7);
    composite.bannedFromRoom(room, 8);
    composite.publicRoomVisitStarted();
    composite.publicRoomVisitEnded();
    composite.privateRoomVisitStarted();
    composite.privateRoomVisitEnded();
    composite.microphoneTakenInRoom(room.id);
    composite.microphoneReleasedInRoom(room.id);
    composite.roomMessageSent();
    composite.privateMessageSent();
    const QStringList expected { "roomEntered(4,src 8)", "roomLeft(4,src 8)",
        "bouncedFromRoom(4,src 8,admin 7)", "bannedFromRoom(4,src 8,admin 8)", "publicRoomVisitStarted",
        "publicRoomVisitEnded", "privateRoomVisitStarted", "privateRoomVisitEnded",
        "microphoneTakenInRoom(4)", "microphoneReleasedInRoom(4)", "roomMessageSent", "privateMessageSent" };
    QStringList both;
    for (const QString& e : expected)
        both << "a." + e << "b." + e;
    EXPECT_EQ(events, both);
}

TEST(AnalyticsLog, WritesRoomEventsWithoutTheJoinToken)
{
    testsupport::LogCapture capture;
    AnalyticsLog log;
    const auto room = analyticsPrivateRoom();
    log.roomEntered(room);
    log.bannedFromRoom(room, 77);
    log.privateRoomVisitStarted();
    log.microphoneTakenInRoom(room.id);
    log.roomMessageSent(); // not a logged event
    const QStringList lines = capture.messages();
    ASSERT_EQ(lines.size(), 4) << capture.text().toStdString();
    EXPECT_TRUE(lines[0].startsWith("Analytics: roomEntered")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains("source:8"));
    EXPECT_TRUE(lines[1].contains("admin:77"));
    EXPECT_EQ(lines[2], "Analytics: privateRoomVisitStarted");
    EXPECT_FALSE(capture.contains("secret-join-token"));
}
