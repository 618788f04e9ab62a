// The room window's QoS units on their own: the room exit statistics over a stepped clock, and
// the two button units.

#include "ui/rooms/qos/RoomQosUnits.h"

#include "core/qos/QosUnitCollection.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "core/rooms/SessionServices.h"
#include "core/video/VideoViewerManager.h"
#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"
#include "ui/rooms/RoomWidget.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <tuple>
#include <vector>

using brevont::domain::RoomId;
using core::qos::LogMsgData;

namespace {

// Gathers what one unit sends from here on. The connection captures this object's address and has
// no context object, so it ends with the unit, not with this struct: it must stay where it was
// built, and the unit must send nothing after it is gone. The tests declare it after the unit,
// once the unit has been built.
struct RoomUnitRecords
{
    explicit RoomUnitRecords(core::qos::IQosUnit& unit)
    {
        QObject::connect(&unit, &core::qos::IQosUnit::message, [this](const LogMsgData& r) { records.push_back(r); });
    }
    std::vector<LogMsgData> records;
};

// Builds a session whose services give fixed answers, so nothing but the room id and the gateway
// differs between tests. The units get the session as a weak pointer, and the caller's pointer is
// the one to drop when a test wants it gone.
QSharedPointer<core::rooms::Session> exitStatsSession(
    const std::shared_ptr<brevont::domain::ServerGateway>& gateway, const RoomId& id)
{
    core::rooms::SessionServices services;
    // Static, so the sessions built here share one media gateway that lives until the program
    // ends.
    static const auto media = std::make_shared<testsupport::RecordingMediaGateway>();
    services.mediaGateway = media;
    services.audio.ownUserId = [] { return 10; };
    services.audio.lateReconnectDelayMs = [] { return 1000; };
    services.ownUserId = [] { return 10; };
    services.isAdministeredRoom = [](int) { return false; };
    services.joinToken = [](int) { return QString(); };
    services.muteSpeakerOnRoomJoin = [] { return false; };
    services.privateRoomsMuteMic = [] { return false; };
    auto info = QSharedPointer<core::rooms::Info>::create(id);
    // The name carries markup characters so that the record's first detail can show it went out
    // unchanged, neither escaped nor stripped.
    info->setName(QStringLiteral("Lounge <b>&"));
    return QSharedPointer<core::rooms::Session>::create(
        info, gateway, QSharedPointer<core::rooms::IgnoreList>::create(nullptr), false, 0, services);
}

} // namespace

// Drives the unit through the viewer manager's signals and a clock variable, then destroys the
// owner object, which is what makes the unit send its one record. Each case has its own manager,
// owner and unit, so no count carries over.
TEST(RoomQosUnits, RoomExitStatisticsCountEndedBroadcastsAndTheMostVideosWatched)
{
    const RoomId room = RoomId::fromTableId(5);
    const RoomId other = RoomId::fromTableId(6);
    // One step of what the video viewers report, at a clock reading in milliseconds.
    struct Step
    {
        enum Kind { BroadcastOn, BroadcastOff, ViewerOn, ViewerOff } kind;
        qint64 atMs;
        // Left out in steps for the unit's own room, table id 5; true sends the step for table id
        // 6, which must add nothing.
        bool otherRoom = false;
    };
    struct Case
    {
        const char* name;
        std::vector<Step> steps;
        qint64 closeAtMs;
        bool sessionGone;
        // First the broadcast time in whole seconds, then the highest number of viewers at one
        // time; nullopt means that no record may come.
        std::optional<std::pair<int, int>> broadcastSecondsAndMostViewed;
    };
    using S = Step;
    // Intervals are summed in milliseconds and cut to whole seconds at the end: 2500 + 1600 = 4100
    // gives 4, while cutting each one first would give 2 + 1 = 3. An interval still open at
    // closing is left out, so 1500 ms alone gives 1. A second start loses no time: 2200 ms gives
    // 2, where counting from 1000 would leave 1200 ms and give 1.
    const Case cases[] = {
        { "closed while broadcasting: only the ended interval",
            { { S::BroadcastOn, 0 }, { S::BroadcastOff, 1500 }, { S::BroadcastOn, 2000 } }, 9000, false,
            std::pair { 1, 0 } },
        { "stopped, then closed: every interval",
            { { S::BroadcastOn, 0 }, { S::BroadcastOff, 2500 }, { S::BroadcastOn, 3000 }, { S::BroadcastOff, 4600 } },
            9000, false, std::pair { 4, 0 } },
        { "a second start while on restarts the interval",
            { { S::BroadcastOn, 0 }, { S::BroadcastOn, 1000 }, { S::BroadcastOff, 2200 } }, 3000, false,
            std::pair { 2, 0 } },
        { "a stop without a start adds nothing", { { S::BroadcastOff, 4000 } }, 5000, false, std::pair { 0, 0 } },
        { "two viewers, one gone: the most is two",
            { { S::ViewerOn, 0 }, { S::ViewerOn, 1 }, { S::ViewerOff, 2 } }, 3, false, std::pair { 0, 2 } },
        { "another room's videos do not count",
            { { S::ViewerOn, 0, true }, { S::ViewerOn, 1, true }, { S::BroadcastOn, 2, true },
                { S::BroadcastOff, 5000, true } },
            6000, false, std::pair { 0, 0 } },
        // A viewer that was there before the unit: the count stays at zero, not below.
        { "a removal first does not go below zero",
            { { S::ViewerOff, 0 }, { S::ViewerOn, 1 }, { S::ViewerOn, 2 } }, 3, false, std::pair { 0, 2 } },
        { "the session is gone: nothing", { { S::ViewerOn, 0 }, { S::BroadcastOn, 0 }, { S::BroadcastOff, 3000 } },
            4000, true, std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto gateway = std::make_shared<testsupport::RecordingServerGateway>();
        auto session = exitStatsSession(gateway, room);
        core::video::VideoViewerManager viewers;
        auto owner = std::make_unique<QObject>();
        // Declared before the unit because the unit's clock function refers to it and may be
        // called until the unit is gone.
        qint64 now = 0;
        ui::qos::RoomSessionUnit unit(session.toWeakRef(), &viewers, owner.get(), [&now] { return now; });
        RoomUnitRecords out(unit);
        for (const Step& step : c.steps) {
            // The clock moves before the signal goes out, so the unit handles the step at the
            // step's own time.
            now = step.atMs;
            const RoomId& id = step.otherRoom ? other : room;
            switch (step.kind) {
            case Step::BroadcastOn: emit viewers.myBroadcastViewerAdded(id); break;
            case Step::BroadcastOff: emit viewers.myBroadcastViewerRemoved(id); break;
            // Both viewers of a case carry the same second argument, 20, and two additions still
            // count as two: the unit counts signals, not distinct values.
            case Step::ViewerOn: emit viewers.viewerAdded(id, 20); break;
            case Step::ViewerOff: emit viewers.viewerRemoved(id, 20); break;
            }
        }
        // The closing time is set before the owner goes. In the first case this is 9000 with a
        // broadcast running since 2000, and those 7 seconds must not show up in the record.
        now = c.closeAtMs;
        if (c.sessionGone)
            session.reset();
        EXPECT_TRUE(out.records.empty()) << "nothing before the window goes";
        // The record is expected at once, from within the owner's destruction: no event loop runs
        // before the checks below.
        owner.reset();
        if (!c.broadcastSecondsAndMostViewed) {
            EXPECT_TRUE(out.records.empty());
            continue;
        }
        ASSERT_EQ(out.records.size(), 1u);
        const LogMsgData& r = out.records[0];
        EXPECT_EQ(std::make_tuple(r.component, r.category, r.event, r.level), std::make_tuple(4, 11, 0, 16));
        EXPECT_EQ(r.summary, "room_exit_stats");
        EXPECT_EQ(r.details[0], "Lounge <b>&");
        EXPECT_EQ(r.detailNumbers[0], 5);
        // The session was made just now.
        EXPECT_GE(r.detailNumbers[1], 0);
        EXPECT_LE(r.detailNumbers[1], 60);
        EXPECT_EQ(r.detailNumbers[2], c.broadcastSecondsAndMostViewed->first);
        EXPECT_EQ(r.detailNumbers[3], c.broadcastSecondsAndMostViewed->second);
        // The unused text must be null; an empty but non-null string would fail here.
        EXPECT_TRUE(r.details[1].isNull());
        EXPECT_EQ(r.detailNumbers[4], 2147483647);
    }
}

// A room without a table id reports 0 for it.
TEST(RoomQosUnits, APrivateRoomReportsNoTableId)
{
    auto gateway = std::make_shared<testsupport::RecordingServerGateway>();
    auto session = exitStatsSession(gateway, RoomId::fromPrivateId(31));
    core::video::VideoViewerManager viewers;
    auto owner = std::make_unique<QObject>();
    // Built without a clock argument, so this also covers the constructor's default.
    ui::qos::RoomSessionUnit unit(session.toWeakRef(), &viewers, owner.get());
    RoomUnitRecords out(unit);
    owner.reset();
    ASSERT_EQ(out.records.size(), 1u);
    // The private id, 31, must not turn up in the table id's place.
    EXPECT_EQ(out.records[0].detailNumbers[0], 0);
}

TEST(RoomQosUnits, TheMinimizedVideoBarsRestoreButton)
{
    ui::rooms::RoomWidget room(new QWidget, new QWidget, new QWidget, new QWidget, new QWidget, new QWidget);
    ui::qos::MinimizedVideoBarButtonPanelUnit unit(&room);
    RoomUnitRecords out(unit);
    // The signal is sent directly in place of a click on the button; the unit must turn it into
    // exactly one record.
    emit room.restoreGridVideoBarButtonClicked();
    ASSERT_EQ(out.records.size(), 1u);
    const LogMsgData& r = out.records[0];
    // The same four numbers as the room exit record has, so it is the summary that tells the two
    // apart.
    EXPECT_EQ(std::make_tuple(r.component, r.category, r.event, r.level), std::make_tuple(4, 11, 0, 16));
    EXPECT_EQ(r.summary, "video_bar_minimized_panel_button_clicked");
    EXPECT_EQ(r.details[0], "restore");
}

// What each unit watches going takes the unit out of the collection, inside the destructor and
// without a throw; a second removal of the same id finds nothing.
TEST(RoomQosUnits, EachUnitLeavesTheCollectionWithWhatItWatches)
{
    auto gateway = std::make_shared<testsupport::RecordingServerGateway>();
    auto session = exitStatsSession(gateway, RoomId::fromTableId(5));
    core::video::VideoViewerManager viewers;
    // Declared before the room and the owner, so it outlives both and can still be asked after
    // they are gone.
    core::qos::QosUnitCollection units(nullptr);
    auto room = std::make_unique<ui::rooms::RoomWidget>(
        new QWidget, new QWidget, new QWidget, new QWidget, new QWidget, new QWidget);
    auto owner = std::make_unique<QObject>();
    ui::qos::addRoomQosUnits(&units, room.get(), nullptr, session, &viewers, owner.get());
    // Ids 1 (the video bar) and 2 (the session); no panel, no unit.
    room.reset();
    // False means the unit had already left by itself; true would mean it was still in the
    // collection.
    EXPECT_FALSE(units.tryRemoveUnit(1));
    owner.reset();
    EXPECT_FALSE(units.tryRemoveUnit(2));
    // The next id being 3 shows that ids 1 and 2 really were given out. Without this check, the
    // two removals above would also return false if no unit had been added at all.
    EXPECT_EQ(units.addUnit(std::make_unique<core::qos::IQosUnit>()), 3);
}
