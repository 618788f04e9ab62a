/*
 * Checks live::Manager, which keeps the followees with a notification flag each, plus one general
 * switch for sending and one for receiving. Input arrives as signals of the gateway, the contact
 * list and the session controller, or as calls to the setters. Output is read in two places:
 * events lists the manager's signals in order, and gateway->sent lists the requests made to the
 * server. A test makes contacts known, starts the manager, reports ids as buddies and then clears
 * events, so that only its own step is compared.
 */
#include "tests/core/session/FakeServerGateway.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/QtPrinters.h"

#include "core/IZul.h"
#include "core/live/FolloweesListModel.h"
#include "core/live/Manager.h"
#include "core/managers/ZulManager.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionController.h"
#include "core/session/SessionState.h"

#include <gtest/gtest.h>

using core::live::Followee;

namespace {

// The constructor reports this id as the signed-in user's own, and the manager must keep it out of
// the followees.
constexpr int kLiveOwnUid = 5;

// Turns each live request into a short text instead of sending it, so order and arguments are
// compared together. Flags are written as 0 or 1 and master lists send before receive: master(0,1)
// is send off, receive on.
class LiveSwitchGateway : public sessiontest::FakeServerGateway
{
public:
    void getLiveNotifications() override { sent << QStringLiteral("get"); }
    void updateMasterLiveNotificationsSwitch(bool send, bool receive) override
    {
        sent << QStringLiteral("master(%1,%2)").arg(int(send)).arg(int(receive));
    }
    void updateLiveNotification(brevont::domain::UserId userId, bool enabled) override
    {
        sent << QStringLiteral("one(%1,%2)").arg(userId).arg(int(enabled));
    }
    void updateAllLiveNotifications(bool enabled) override
    {
        sent << QStringLiteral("all(%1)").arg(int(enabled));
    }
    QStringList sent;
};

// Writes id:nickname:flag, so 9:cid:0 is cid with notifications off. No followees give an empty
// text, which shows up in events as changed[].
QString liveFolloweeText(const QVector<Followee>& followees)
{
    QStringList parts;
    for (const auto& f : followees)
        parts << QStringLiteral("%1:%2:%3").arg(f.userId).arg(f.nickname).arg(int(f.notificationsEnabled));
    return parts.join(QLatin1Char(' '));
}

class LiveManagerTest : public ::testing::Test
{
protected:
    // myUserInfo is a member and so already exists here, while the manager does not: by the time a
    // test starts the manager, the own id has been announced.
    LiveManagerTest()
    {
        brevont::domain::MyUserInfoData data;
        data.uid = kLiveOwnUid;
        emit gateway->myInfoChanged(data);
    }

    // The contacts the server lists, before the manager exists, so that each test reports its own batch.
    void knowContacts(const std::vector<std::pair<brevont::domain::UserId, QString>>& contacts)
    {
        emit gateway->zulsAdded(contacts);
    }

    // Created on demand instead of as a member, so that contacts can be put in place first. The
    // connections come after construction, so whatever the constructor might emit is not recorded.
    void start()
    {
        manager = std::make_unique<core::live::Manager>(&myUserInfo, &state, &zuls, gateway);
        auto* m = manager.get();
        QObject::connect(m, &core::live::Manager::followeesAdded, m, [this](const QVector<Followee>& f) {
            events << QStringLiteral("added[%1]").arg(liveFolloweeText(f));
        });
        QObject::connect(m, &core::live::Manager::followeeRemoved, m,
            [this](int id) { events << QStringLiteral("removed(%1)").arg(id); });
        QObject::connect(
            m, &core::live::Manager::followeesCleared, m, [this] { events << QStringLiteral("cleared"); });
        QObject::connect(
            m, &core::live::Manager::notificationsChanged, m, [this](const QVector<Followee>& f) {
                events << QStringLiteral("changed[%1]").arg(liveFolloweeText(f));
            });
        QObject::connect(m, &core::live::Manager::receiveNotificationsSwitchChanged, m,
            [this](bool on) { events << QStringLiteral("receive(%1)").arg(int(on)); });
        QObject::connect(m, &core::live::Manager::sendNotificationsSwitchChanged, m,
            [this](bool on) { events << QStringLiteral("send(%1)").arg(int(on)); });
        QObject::connect(m, &core::live::Manager::followingUserWentLive, m,
            [this](int uid, const QString& name, const core::rooms::Id& roomId, const QString& roomName) {
                events << QStringLiteral("live(%1,%2,%3,%4)")
                              .arg(uid)
                              .arg(name)
                              .arg(roomId.tableId())
                              .arg(roomName);
            });
    }

    // Followees 7 (ann) and 9 (cid), both reported by the contact list.
    void startWithTwoFollowees()
    {
        knowContacts({ { 7, QStringLiteral("ann") }, { 9, QStringLiteral("cid") } });
        start();
        // The contacts were listed before the manager could listen, so their ids are reported to
        // it now. Clearing events afterwards hides this setup from the test.
        emit zuls.buddiesAdded({ 7, 9 });
        events.clear();
    }

    sessiontest::FakeSessionSettings sessionSettings;
    std::shared_ptr<LiveSwitchGateway> gateway = std::make_shared<LiveSwitchGateway>();
    core::SessionController controller { &sessionSettings, nullptr, gateway, nullptr };
    core::SessionState state { &controller };
    core::MyUserInfo myUserInfo { gateway, std::make_shared<sessiontest::FakeSessionSettings>() };
    core::managers::ZulManager zuls { gateway, nullptr };
    // Null until start() runs. It stands below the objects whose addresses it receives, so it is
    // destroyed before them.
    std::unique_ptr<core::live::Manager> manager;
    QStringList events;
};

TEST_F(LiveManagerTest, ServerStateTurnsOffOnlyTheListedFolloweesAfterBothSwitchSignals)
{
    startWithTwoFollowees();
    // The arguments are send, then receive, but the signals come the other way round. Only 7 is in
    // the changed list, because 9 was on already and stays so.
    emit gateway->liveNotificationsUpdated(true, false, { { 7, false }, { 9, true } });
    EXPECT_EQ(events, QStringList({ "receive(0)", "send(1)", "changed[7:ann:0]" }));
    EXPECT_FALSE(manager->isFolloweeNotificationEnabled(7));
    EXPECT_TRUE(manager->isFolloweeNotificationEnabled(9));
    EXPECT_TRUE(manager->sendNotificationsSwitch());

    // A list naming nobody leaves a disabled flag off and changes nothing.
    events.clear();
    // Send was already on and send(1) still comes: a server state announces both switches whether
    // or not they moved.
    emit gateway->liveNotificationsUpdated(true, true, {});
    EXPECT_EQ(events, QStringList({ "receive(1)", "send(1)" }));
    EXPECT_FALSE(manager->isFolloweeNotificationEnabled(7));
}

TEST_F(LiveManagerTest, OnlyRegularBuddiesOtherThanTheUserBecomeFollowees)
{
    // All three are known contacts and all three are reported below, so 5 and 10 are missing from
    // the result because they were filtered out, not because nobody knew them.
    knowContacts({ { kLiveOwnUid, QStringLiteral("me") }, { 10, QStringLiteral("system") },
        { 12, QStringLiteral("zed") } });
    start();
    // Turns 12 off before it is a followee. The flag is kept by id and applied when 12 joins,
    // which gives added[12:zed:0].
    emit gateway->liveNotificationsUpdated(false, true, { { 12, false } });
    events.clear();
    emit zuls.buddiesAdded({ kLiveOwnUid, 10, 12 });
    EXPECT_EQ(events, QStringList({ "added[12:zed:0]" }));
    EXPECT_EQ(liveFolloweeText(manager->followees()), QStringLiteral("12:zed:0"));
    // An id that is not followed reads as off, not as the default for followees, which is on.
    EXPECT_FALSE(manager->isFolloweeNotificationEnabled(99));
}

TEST_F(LiveManagerTest, ContactListChangesFollowTheBuddyRole)
{
    startWithTwoFollowees();
    // A search hit that is also a buddy loses only the buddy role: it stops being a followee once,
    // however often the contact list reported it.
    emit zuls.buddiesAdded({ 7 });
    zuls.addUser(7, QString(), core::IZul::SearchResultRole);
    events.clear();
    emit gateway->zulRemoved(7);
    EXPECT_EQ(events, QStringList({ "removed(7)" }));

    // Regaining the role adds it back with the flag the server last gave.
    emit gateway->liveNotificationsUpdated(false, false, { { 7, false } });
    events.clear();
    // 7 was on when it left; the 0 it returns with comes from the state received while it was not
    // a followee.
    emit gateway->zulsAdded({ { 7, QStringLiteral("ann") } });
    EXPECT_EQ(events, QStringList({ "added[7:ann:0]" }));

    events.clear();
    emit gateway->zulRemoved(9);
    // 40 was never a contact, so its removal must not be announced.
    emit gateway->zulRemoved(40);
    EXPECT_EQ(events, QStringList({ "removed(9)" }));
    EXPECT_EQ(liveFolloweeText(manager->followees()), QStringLiteral("7:ann:0"));
}

TEST_F(LiveManagerTest, LocalSettersSendOnlyRealChanges)
{
    startWithTwoFollowees();
    testsupport::LogCapture log;

    // Neither this call nor the next sends anything: 7 is on already and 40 is no followee.
    manager->setFolloweeNotification(7, true);
    manager->setFolloweeNotification(40, false);
    manager->setFolloweeNotification(9, false);
    // A master request carries both switches, so changing one repeats the present value of the
    // other. Receive goes on while send is still off, giving master(0,1); send follows later with
    // master(1,1).
    manager->setReceiveNotificationsSwitch(true);
    manager->setReceiveNotificationsSwitch(true);
    manager->setSendNotificationsSwitch(false);
    manager->setSendNotificationsSwitch(true);
    // One request covers everybody, and the changed list names everybody too, even 9, which was
    // off before.
    manager->setAllFolloweesNotifications(false);

    EXPECT_EQ(gateway->sent, QStringList({ "one(9,0)", "master(0,1)", "master(1,1)", "all(0)" }));
    EXPECT_EQ(
        events, QStringList({ "changed[9:cid:0]", "receive(1)", "send(1)", "changed[7:ann:0 9:cid:0]" }));
    // Four of the calls above change nothing, and two of them log this warning.
    EXPECT_EQ(log.messages().filter(QStringLiteral("Shouldn't call twice with the same flag")).size(), 2);
}

TEST_F(LiveManagerTest, AllFolloweesSwitchIsSentEvenWithoutFollowees)
{
    start();
    manager->setAllFolloweesNotifications(false);
    EXPECT_EQ(gateway->sent, QStringList({ "all(0)" }));
    // The signal comes even with nobody in it, so a listener has to cope with an empty list.
    EXPECT_EQ(events, QStringList({ "changed[]" }));
}

TEST_F(LiveManagerTest, SessionAsksForServerStateAndSignOutClearsAllButTheSendSwitch)
{
    startWithTwoFollowees();
    // The state is asked for whichever value the first argument has, hence two "get" requests.
    emit controller.loggedIn(false, QStringLiteral("alice"));
    emit controller.loggedIn(true, QStringLiteral("alice"));
    EXPECT_EQ(gateway->sent, QStringList({ "get", "get" }));

    // Switches both on and 9 off, so that the sign-out below has something to reset and something
    // to keep.
    emit gateway->liveNotificationsUpdated(true, true, { { 9, false } });
    events.clear();
    emit controller.loggedOut(brevont::domain::LogoutReason(), QString());
    // Receive falls back to off without a receive(0) of its own; the clear is the only signal a
    // listener gets.
    EXPECT_EQ(events, QStringList({ "cleared" }));
    EXPECT_TRUE(manager->followees().isEmpty());
    EXPECT_FALSE(manager->receiveNotificationsSwitch());
    EXPECT_TRUE(manager->sendNotificationsSwitch());

    // The disabled ids went with the session.
    emit zuls.buddiesAdded({ 9 });
    EXPECT_TRUE(manager->isFolloweeNotificationEnabled(9));
}

TEST_F(LiveManagerTest, WentLiveIsPassedOnUnfiltered)
{
    startWithTwoFollowees();
    // With each followee off, and the receive switch never turned on, the event still comes
    // through: deciding whether to show it is left to the listeners.
    manager->setAllFolloweesNotifications(false);
    events.clear();
    emit gateway->followingUserWentLive(
        7, QStringLiteral("ann"), brevont::domain::RoomId::fromTableId(31), QStringLiteral("Music"));
    EXPECT_EQ(events, QStringList({ "live(7,ann,31,Music)" }));
}

} // namespace

namespace {

// The state asked for at sign-in comes after the user changed things: its older values do not undo
// the user's newer choices, and once it has come, later states apply whole.
TEST_F(LiveManagerTest, TheSignInStateDoesNotUndoWhatTheUserChangedMeanwhile)
{
    startWithTwoFollowees();
    emit controller.loggedIn(false, QStringLiteral("alice"));
    // The request has to be out before the setters run, as the user's changes take precedence only
    // over a state still being waited for.
    ASSERT_EQ(gateway->sent, QStringList({ "get" }));
    manager->setReceiveNotificationsSwitch(true);
    manager->setFolloweeNotification(7, false);
    // The answer the service made before those changes reached it.
    emit gateway->liveNotificationsUpdated(false, false, { { 7, true }, { 9, false } });
    // Traced: the answer says receive off, 7 on, 9 off. Receive and 7 were changed while it was
    // awaited and keep the user's values; only 9 takes the server's.
    EXPECT_TRUE(manager->receiveNotificationsSwitch()) << "the user's newer choice";
    EXPECT_FALSE(manager->isFolloweeNotificationEnabled(7)) << "the user's newer choice";
    EXPECT_FALSE(manager->isFolloweeNotificationEnabled(9)) << "what the user did not touch follows the service";
    // A later state is the service's word on everything.
    emit gateway->liveNotificationsUpdated(false, false, { { 7, true }, { 9, true } });
    // The precedence ends with the first answer. This state carries the same receive value, off,
    // and now it applies.
    EXPECT_FALSE(manager->receiveNotificationsSwitch());
}

} // namespace
