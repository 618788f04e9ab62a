/*
 * Checks how the adapter turns a contact manager's single changes into set signals for the recent,
 * online and offline sections. A test builds a world of contacts, puts the adapter on its manager,
 * attaches a recorder that writes each signal as a short text, then changes the world and compares
 * the texts in order. Whatever is done before the adapter exists is its starting state; whatever
 * comes after the recorder is reported. The last test replaces the world with real session objects
 * over a recording gateway, to follow the burst of states at sign-in.
 */
#include "tests/ui/contact_list/ContactListTestDoubles.h"

#include "tests/core/session/FakeSessionSettings.h"

#include "core/session/MyUserInfo.h"
#include "core/session/SessionController.h"
#include "core/session/SessionState.h"
#include "support/QtPrinters.h"
#include "ui/contact_list/ZulManagerAdapter.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using brevont::domain::UserOnlineStatus;

namespace {

// "recentAdded(2,3)" and so on, ids ascending.
QString adapterEvent(const char* name, const QSet<brevont::domain::UserId>& users)
{
    QList<brevont::domain::UserId> ids = users.values();
    // A QSet has no fixed iteration order, so without sorting the same event could read "(2,3)" in
    // one run and "(3,2)" in the next.
    std::sort(ids.begin(), ids.end());
    QStringList parts;
    for (const auto id : ids)
        parts << QString::number(id);
    return QStringLiteral("%1(%2)").arg(QLatin1String(name), parts.join(QLatin1Char(',')));
}

// Writes all six section signals into one list, which is what makes their order relative to each
// other testable. It sees only what is emitted after it was built. The connections hold its
// address, so it must stay in place while the adapter emits.
struct AdapterRecorder
{
    explicit AdapterRecorder(ui::contact_list::ZulManagerAdapter& adapter)
    {
        using A = ui::contact_list::ZulManagerAdapter;
        // The name is captured as a bare pointer, which is fine for the string literals passed
        // below but would not be for a temporary buffer.
        const auto hook = [this, &adapter](auto signal, const char* name) {
            QObject::connect(
                &adapter, signal, &adapter, [this, name](const QSet<brevont::domain::UserId>& users) {
                    events << adapterEvent(name, users);
                });
        };
        hook(&A::recentUsersAdded, "recentAdded");
        hook(&A::recentUsersRemoved, "recentRemoved");
        hook(&A::onlineUsersAdded, "onlineAdded");
        hook(&A::onlineUsersRemoved, "onlineRemoved");
        hook(&A::offlineUsersAdded, "offlineAdded");
        hook(&A::offlineUsersRemoved, "offlineRemoved");
    }
    QStringList events;
};

// One row of the table: start prepares the world before the adapter exists and so causes no
// recorded event, and only change is expected to produce the listed ones.
struct AdapterCase
{
    const char* name;
    std::function<void(contactlisttest::ContactWorld&)> start;
    std::function<void(contactlisttest::ContactWorld&)> change;
    QStringList expected;
};

TEST(ZulManagerAdapterTest, MembershipChangesComeOutAsSetSignalsInTheirOrder)
{
    using W = contactlisttest::ContactWorld;
    const auto onlineBob = [](W& w) {
        w.addBuddy(2, QStringLiteral("bob"));
        w.setStatus(2, UserOnlineStatus::Online);
    };
    // Signals come section by section: recent, then online, then offline, whether a section gains
    // or loses the user. So going online reads "onlineAdded, offlineRemoved" and going offline
    // "onlineRemoved, offlineAdded". Away counts as online, hence no event in the first row. A
    // user who is only recent is in neither the online nor the offline set until becoming a
    // contact.
    const QVector<AdapterCase> cases {
        { "online to away", onlineBob, [](W& w) { w.setStatus(2, UserOnlineStatus::Away); }, {} },
        { "away to offline",
            [](W& w) {
                w.addBuddy(2, QStringLiteral("bob"));
                w.setStatus(2, UserOnlineStatus::Away);
            },
            [](W& w) { w.setStatus(2, UserOnlineStatus::Offline); },
            { "onlineRemoved(2)", "offlineAdded(2)" } },
        { "offline to online", [](W& w) { w.addBuddy(2, QStringLiteral("bob")); },
            [](W& w) { w.setStatus(2, UserOnlineStatus::Online); },
            { "onlineAdded(2)", "offlineRemoved(2)" } },
        { "recent only becomes a contact", [](W& w) { w.addRecent(2, QStringLiteral("bob")); },
            [](W& w) { w.addBuddy(2, QStringLiteral("bob")); }, { "offlineAdded(2)" } },
        { "recent contact leaves the recents",
            [](W& w) {
                w.addBuddy(2, QStringLiteral("bob"));
                w.addRecent(2, QStringLiteral("bob"));
            },
            [](W& w) { w.zuls.removeFromRecents(2); }, { "recentRemoved(2)" } },
        { "recent online contact removed",
            [&](W& w) {
                onlineBob(w);
                w.addRecent(2, QStringLiteral("bob"));
            },
            [](W& w) { w.removeBuddy(2); }, { "recentRemoved(2)", "onlineRemoved(2)" } },
        { "neither role", [](W&) {}, [](W& w) { w.zuls.addUser(7, QStringLiteral("gina"), 0); }, {} },
        { "unknown user changes nothing", [](W&) {}, [](W& w) { w.setStatus(9, UserOnlineStatus::Online); },
            {} },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A new world for each row, so that user 2 starts without the roles and status given by
        // the row before.
        W world;
        testCase.start(world);
        // Built after start, so it takes the prepared users as its starting sets.
        ui::contact_list::ZulManagerAdapter adapter(&world.zuls);
        AdapterRecorder recorder(adapter);
        testCase.change(world);
        EXPECT_EQ(recorder.events, testCase.expected);
    }
}

TEST(ZulManagerAdapterTest, OneBatchGivesOneSignalPerSectionRecentFirst)
{
    contactlisttest::ContactWorld world;
    world.addBuddies(
        { { 3, QStringLiteral("carol") }, { 4, QStringLiteral("dave") }, { 5, QStringLiteral("erin") } });
    world.setStatus(3, UserOnlineStatus::Online);
    world.setStatus(4, UserOnlineStatus::Busy);
    world.addRecent(3, QStringLiteral("carol"));
    ui::contact_list::ZulManagerAdapter adapter(&world.zuls);
    AdapterRecorder recorder(adapter);

    // Emitted by hand to get all ids into a single batch. Busy user 4 counts as online along with
    // 3, user 5 has no status and is offline, and 99 is unknown to the manager and is dropped.
    emit world.zuls.buddiesAdded({ 3, 4, 5, 99 });
    EXPECT_EQ(recorder.events, QStringList({ "recentAdded(3)", "onlineAdded(3,4)", "offlineAdded(5)" }));
}

TEST(ZulManagerAdapterTest, StartsFromTheManagersContactsWithoutAnnouncingThem)
{
    contactlisttest::ContactWorld world;
    world.addBuddies({ { 2, QStringLiteral("bob") }, { 3, QStringLiteral("carol") } });
    world.setStatus(2, UserOnlineStatus::Online);
    world.addRecent(4, QStringLiteral("dave"));
    // Known to the manager but neither contact nor recent: it appears in none of the three sets,
    // yet can be looked up.
    world.zuls.addUser(5, QStringLiteral("erin"), 0);

    ui::contact_list::ZulManagerAdapter adapter(&world.zuls);
    AdapterRecorder recorder(adapter);
    EXPECT_EQ(adapter.onlineUsers(), QSet<brevont::domain::UserId>({ 2 }));
    EXPECT_EQ(adapter.offlineUsers(), QSet<brevont::domain::UserId>({ 3 }));
    EXPECT_EQ(adapter.recentUsers(), QSet<brevont::domain::UserId>({ 4 }));
    EXPECT_TRUE(recorder.events.isEmpty());
    EXPECT_TRUE(adapter.zul(5));
    // An id the manager does not know gives a null result.
    EXPECT_FALSE(adapter.zul(99));

    // A user in no section is still followed: gaining the contact role places it.
    world.addBuddy(5, QStringLiteral("erin"));
    EXPECT_EQ(recorder.events, QStringList({ "offlineAdded(5)" }));
}

TEST(ZulManagerAdapterTest, AUserAnnouncedTwiceReportsEachLaterChangeOnce)
{
    contactlisttest::ContactWorld world;
    ui::contact_list::ZulManagerAdapter adapter(&world.zuls);
    AdapterRecorder recorder(adapter);
    world.addBuddy(2, QStringLiteral("bob"));
    // The second announcement of the same user. The adapter reports it again, but must not connect
    // to the user a second time.
    emit world.zuls.buddiesAdded({ 2 });
    EXPECT_EQ(recorder.events, QStringList({ "offlineAdded(2)", "offlineAdded(2)" }));
    recorder.events.clear();

    int slotRuns = 0;
    // A second listener counting raw signal runs, so that a doubled emission is noticed
    // independently of the recorder.
    QObject::connect(&adapter, &ui::contact_list::ZulManagerAdapter::onlineUsersAdded, &adapter,
        [&slotRuns] { ++slotRuns; });
    world.setStatus(2, UserOnlineStatus::Online);
    // Were the user followed twice, this one status change would be handled twice and the list
    // would be longer.
    EXPECT_EQ(recorder.events, QStringList({ "onlineAdded(2)", "offlineRemoved(2)" }));
    EXPECT_EQ(slotRuns, 1);
}

TEST(ZulManagerAdapterTest, ARemovedUserWhoseObjectLivesOnComesBackOnItsNextChange)
{
    contactlisttest::ContactWorld world;
    world.addBuddy(2, QStringLiteral("bob"));
    ui::contact_list::ZulManagerAdapter adapter(&world.zuls);
    AdapterRecorder recorder(adapter);
    // Only the signal is sent: the manager keeps the user object, so its later changes still reach
    // the adapter. The repeated removal finds the user in no section and stays silent.
    emit world.zuls.buddyRemoved(2);
    emit world.zuls.buddyRemoved(2);
    EXPECT_EQ(recorder.events, QStringList({ "offlineRemoved(2)" }));
    world.setStatus(2, UserOnlineStatus::Online);
    // Only the presence of this event is required, not the exact list; the sets checked below say
    // where the user ended up.
    EXPECT_TRUE(recorder.events.contains(QStringLiteral("onlineAdded(2)")));
    EXPECT_EQ(adapter.onlineUsers(), QSet<brevont::domain::UserId>({ 2 }));
    EXPECT_TRUE(adapter.offlineUsers().isEmpty());
}


// The starting states that come with the sign-in's list are taken together: one signal per section
// when the service says they are complete, or on the next turn of the event loop, whichever comes
// first; after them a change comes out at once again.
TEST(ZulManagerAdapterTest, TheSignInsStartingStatesComeOutTogether)
{
    const QStringList together { "onlineAdded(2,3)", "offlineRemoved(2,3)" };
    // Both ways of ending the burst must give the same two signals, so the whole set of objects is
    // built anew for each.
    for (const bool completed : { true, false }) {
        SCOPED_TRACE(completed ? "the service says they are complete" : "the event loop turns");
        sessiontest::FakeSessionSettings sessionSettings;
        auto gateway = std::make_shared<testsupport::RecordingServerGateway>();
        core::SessionController controller { &sessionSettings, nullptr, gateway, nullptr };
        core::SessionState state { &controller };
        core::MyUserInfo myUserInfo { gateway, std::make_shared<sessiontest::FakeSessionSettings>() };
        // Each object takes pointers to those above it, so the order of declaration matters:
        // destruction runs in reverse and the adapter goes before the manager it watches.
        core::managers::ZulManager zuls { &myUserInfo, &state, gateway, nullptr };
        ui::contact_list::ZulManagerAdapter adapter(&zuls);
        AdapterRecorder recorder(adapter);
        // Sends a state in through the gateway, the way the service would, instead of setting it
        // on the manager directly.
        const auto setStatus = [&](int userId, UserOnlineStatus status) {
            brevont::domain::ZulOnlineState presence;
            presence.userId = userId;
            presence.status = status;
            emit gateway->zulOnlineStateChanged(presence);
        };

        emit controller.loggedIn(false, QStringLiteral("alice"));
        // The contacts arrive without a state and so all start as offline, in one signal for the
        // whole list.
        emit gateway->zulsAdded({ { 2, "bob" }, { 3, "carol" }, { 4, "dave" } });
        ASSERT_EQ(recorder.events, QStringList({ "offlineAdded(2,3,4)" }));
        recorder.events.clear();
        setStatus(2, UserOnlineStatus::Online);
        setStatus(3, UserOnlineStatus::Away);
        // Online and back within the burst: no change at all.
        setStatus(4, UserOnlineStatus::Online);
        setStatus(4, UserOnlineStatus::Offline);
        // The states are held back: neither a signal nor a changed set shows them yet. No event
        // loop may run between the states and this check, as its next turn would let them out.
        EXPECT_TRUE(recorder.events.isEmpty());
        EXPECT_EQ(adapter.offlineUsers(), QSet<brevont::domain::UserId>({ 2, 3, 4 }));

        // In the first pass the completion alone has to release the states, within the call. In
        // the second only the event loop may do it; the wait ends as soon as something is
        // recorded, with 5 seconds as the limit.
        if (completed)
            emit gateway->loginRelatedStatusChangesCompleted();
        else
            EXPECT_TRUE(QTest::qWaitFor([&] { return !recorder.events.isEmpty(); }, 5000));
        EXPECT_EQ(recorder.events, together);
        EXPECT_EQ(adapter.onlineUsers(), QSet<brevont::domain::UserId>({ 2, 3 }));
        // User 4 went online and back while the states were held, so it never left this set and is
        // in neither signal.
        EXPECT_EQ(adapter.offlineUsers(), QSet<brevont::domain::UserId>({ 4 }));

        // In the second pass the completion comes late, after the states are already out, so both
        // passes go on from a finished sign-in.
        if (!completed)
            emit gateway->loginRelatedStatusChangesCompleted();
        recorder.events.clear();
        setStatus(2, UserOnlineStatus::Offline);
        // Checked without turning the event loop: a single change after the sign-in is reported
        // within the call.
        EXPECT_EQ(recorder.events, QStringList({ "onlineRemoved(2)", "offlineAdded(2)" }));
        // Nothing held is left for a later turn.
        recorder.events.clear();
        QCoreApplication::processEvents();
        EXPECT_TRUE(recorder.events.isEmpty());
    }
}

} // namespace
