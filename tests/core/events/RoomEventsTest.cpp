/*
 * Sends events that carry a room through the Bus and checks that number and room arrive unchanged.
 * A table row gives the expected number and a factory; one receiver is set to that number and a
 * second to a number outside the table, so both delivery and filtering are seen. The rooms are
 * compared as text after the Bus is torn down. The events of the last test stay off the Bus: they
 * are built in place and read through their getters.
 */
#include "core/events/Bus.h"
#include "core/events/CopyQuickJoinRoomCodeEvent.h"
#include "core/events/RoomBrowserContextMenuRequested.h"
#include "core/events/ShowQuickJoinRoomCodeSliderEvent.h"
#include "core/events/YouTubeVideoEvents.h"

#include "support/TestNames.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

namespace {

using brevont::domain::RoomId;

// Sets a group on top of a private id, so an event that carried over just one of the two would
// show up in the text comparison.
RoomId privateRoomWithGroup()
{
    RoomId id = RoomId::fromPrivateId(31);
    id.setGroupId(9001);
    return id;
}

// Reads the room of the events of one type, as a receiver of that type does.
class RoomEventReceiver : public QObject
{
public:
    explicit RoomEventReceiver(QEvent::Type handled)
        : handled_(handled)
    {
    }
    QVector<RoomId> rooms;
    int ignored = 0;

protected:
    void customEvent(QEvent* e) override
    {
        // Counted before any cast, so a receiver set to another type leaves the event's fields
        // untouched.
        if (e->type() != handled_) {
            ++ignored;
            return;
        }
        // The number decides which class the cast may name. A handled number without a branch here
        // would leave the list short and fail the comparison.
        if (e->type() == core::events::CopyQuickJoinRoomCodeEvent::kType)
            rooms << static_cast<core::events::CopyQuickJoinRoomCodeEvent*>(e)->roomId();
        else if (e->type() == core::events::ShowQuickJoinRoomCodeSliderEvent::kType)
            rooms << static_cast<core::events::ShowQuickJoinRoomCodeSliderEvent*>(e)->roomId();
        else if (e->type() == core::events::RoomBrowserContextMenuRequested::kType)
            rooms << static_cast<core::events::RoomBrowserContextMenuRequested*>(e)->roomId();
    }

private:
    QEvent::Type handled_;
};

struct RoomEventRow
{
    const char* name;
    // Written out as a number in the rows instead of taken from kType, so renumbering an event
    // fails the test.
    int type;
    std::function<QEvent*(const RoomId&)> make;
};

class RoomEventsTest : public ::testing::TestWithParam<RoomEventRow>
{
};

// Each event keeps its fixed number and its room; receivers of other types ignore it.
TEST_P(RoomEventsTest, CarriesItsRoomThroughTheBus)
{
    const RoomEventRow& row = GetParam();
    core::events::Bus::init();
    RoomEventReceiver handler(static_cast<QEvent::Type>(row.type));
    // No row uses 2006, so this receiver must count the three events of a row as ignored.
    RoomEventReceiver other(static_cast<QEvent::Type>(2006));
    core::events::Bus::subscribe(&other);
    core::events::Bus::subscribe(&handler);
    const QVector<RoomId> ids { RoomId::fromTableId(5), privateRoomWithGroup(), RoomId::fromGroupId(77) };
    for (const RoomId& id : ids) {
        QEvent* e = row.make(id);
        // Read before the send, which hands the event over to the Bus.
        EXPECT_EQ(int(e->type()), row.type);
        core::events::Bus::send(e);
    }
    // Both receivers are still subscribed here and are destroyed after the Bus has ended.
    core::events::Bus::teardown();
    // Field for field, not the Id's own equality (one shared number is enough there).
    QStringList got;
    QStringList sent;
    for (const RoomId& id : handler.rooms)
        got << id.toString();
    for (const RoomId& id : ids)
        sent << id.toString();
    EXPECT_EQ(got, sent);
    EXPECT_EQ(other.ignored, ids.size());
    EXPECT_TRUE(other.rooms.isEmpty());
}

const RoomEventRow roomEventRows[] = {
    { "copy quick join code", 2007,
        [](const RoomId& id) { return new core::events::CopyQuickJoinRoomCodeEvent(id); } },
    { "quick join code slider", 2013,
        [](const RoomId& id) { return new core::events::ShowQuickJoinRoomCodeSliderEvent(id); } },
    { "room browser context menu", 2302,
        [](const RoomId& id) {
            return new core::events::RoomBrowserContextMenuRequested(nullptr, 1, 2, id);
        } },
};

INSTANTIATE_TEST_SUITE_P(
    Events, RoomEventsTest, ::testing::ValuesIn(roomEventRows), testsupport::rowNamedBy(&RoomEventRow::name));

TEST(YouTubePageEvents, FieldsAndNumbers)
{
    const RoomId room = privateRoomWithGroup();
    // Locals on the stack must not go to Bus::send(), which deletes what it is given.
    const core::events::YouTubeVideoChangedState state(nullptr, "v", "pause", 12.5, room);
    const core::events::YouTubeVideoTitle title(nullptr, "v", "A title", room);
    const core::events::YouTubeVideoDuration duration(nullptr, "v", 200.7, room);
    EXPECT_EQ(int(state.type()), 2409);
    EXPECT_EQ(int(title.type()), 2410);
    EXPECT_EQ(int(duration.type()), 2411);
    EXPECT_EQ(state.videoState(), "pause");
    EXPECT_EQ(state.position(), 12.5);
    EXPECT_EQ(title.title(), "A title");
    // Exact comparison works because the same literal goes in and comes out; passing through a
    // float would already change 200.7.
    EXPECT_EQ(duration.duration(), 200.7);
    EXPECT_EQ(state.roomId().toString(), room.toString());
    EXPECT_EQ(duration.page(), nullptr);
}

} // namespace
