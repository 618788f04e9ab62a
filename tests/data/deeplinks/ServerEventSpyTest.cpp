/*
 * Feeds serialized server events through the engine pump and checks which ServerEventSpy objects
 * emit received. Since delivery is asynchronous, each round ends with a marker event of another
 * type, and the test waits until a separate spy has counted it. By then the earlier events have
 * been handled, so silence can be checked without a fixed delay.
 */
#include "data/deeplinks/ServerEventSpy.h"
#include "testkit/EnginePump.h"

#include "ServerEvents.pb.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include <memory>

namespace {

// Only the type is set, as the spies under test pick their events by it.
std::string serverEventBytes(SvrMsgType type)
{
    SvrMsg message;
    message.set_type(type);
    return message.SerializeAsString();
}

// Every event handed over before this marker has been dispatched once the marker has.
void deliverAndSettle(testkit::EnginePump&, const std::vector<SvrMsgType>& types, int& markers)
{
    for (SvrMsgType type : types)
        testkit::EnginePump::engineDelivers(serverEventBytes(type));
    // The types passed in must not include Svr_BuddyList, or the count would rise before the real
    // marker and the wait could end early or miss its number.
    testkit::EnginePump::engineDelivers(serverEventBytes(Svr_BuddyList));
    // Relies on the marker being counted only once qWaitFor runs the event loop; if it were
    // counted during delivery, expected would be one too high.
    const int expected = markers + 1;
    ASSERT_TRUE(QTest::qWaitFor([&] { return markers == expected; }, 5000));
}

TEST(ServerEventSpy, EmitsOncePerEventOfItsTypeOnlyAndNothingOnceGone)
{
    testkit::EnginePump pump;
    int markers = 0;
    brevont::data::ServerEventSpy marker(Svr_BuddyList);
    QObject::connect(&marker, &brevont::data::ServerEventSpy::received, [&markers] { ++markers; });

    QStringList heard;
    auto first = std::make_unique<brevont::data::ServerEventSpy>(Svr_GroupsIAdminList);
    auto second = std::make_unique<brevont::data::ServerEventSpy>(Svr_GroupsIAdminList);
    QObject::connect(first.get(), &brevont::data::ServerEventSpy::received, [&heard] { heard << "first"; });
    QObject::connect(second.get(), &brevont::data::ServerEventSpy::received, [&heard] { heard << "second"; });

    deliverAndSettle(pump, { Svr_GroupsIAdminList, Svr_GroupsIAdminList }, markers);
    // Both spies hear each event, in the order they were created, before the next event is
    // handled.
    EXPECT_EQ(heard, QStringList({ "first", "second", "first", "second" }));

    // The other spy's type reaches neither.
    heard.clear();
    // With no types given, only the marker event is sent, which has a type these two spies do not
    // listen for.
    deliverAndSettle(pump, {}, markers);
    EXPECT_TRUE(heard.isEmpty());

    // A destroyed spy is no longer called: the wrapper holds no pointer to it.
    first.reset();
    deliverAndSettle(pump, { Svr_GroupsIAdminList }, markers);
    EXPECT_EQ(heard, QStringList({ "second" }));
}

TEST(ServerEventSpy, WithoutTheEngineItComesAndGoesSilently)
{
    bool heard = false;
    {
        // No EnginePump exists in this test, and the inner scope makes the spy's destructor run
        // without one as well.
        brevont::data::ServerEventSpy spy(Svr_GroupsIAdminList);
        QObject::connect(&spy, &brevont::data::ServerEventSpy::received, [&heard] { heard = true; });
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(heard);
}

} // namespace
