// The room invite controller on a real room session and contact manager: who is offered, in which
// order, when the list is rebuilt, the selection and the limits, and what Invite sends.

#include "ui/rooms/invite/RoomInviteWidgetController.h"

#include "core/BlockedUsers.h"
#include "core/Core.h"
#include "core/helpers/UserInfoQuery.h"
#include "core/managers/ZulManager.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "core/rooms/SessionServices.h"
#include "core/session/SessionController.h"
#include "core/session/SessionState.h"
#include "diduda/ClickableLabel.h"
#include "diduda/FlatButton.h"
#include "domain/gateway/AccountRecords.h"
#include "domain/rooms/RoomInvitesRepository.h"
#include "tests/support/WorldIds.h"
#include "ui/helpers/DefaultProfilePictures.h"
#include "ui/rooms/invite/InviteList.h"
#include "ui/rooms/invite/RoomInviteWidget.h"
#include "ui/widgets/InviteCodeWidget.h"

#include "support/DesktopScreenArea.h"
#include "support/FakeAchievementsManager.h"
#include "support/NullSessionSettings.h"
#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

using brevont::domain::MemberData;
using brevont::domain::RoomId;
using brevont::domain::UserOnlineStatus;
using core::rooms::Session;
using ui::rooms::RoomInviteWidget;
using ui::rooms::RoomInviteWidgetController;

// Counts what the window sends and allows as many as told.
class FakeRoomInvitesRepository : public brevont::domain::RoomInvitesRepository
{
public:
    // Reads the field on each call, so a test can change the allowance while a window is open.
    qint32 remainingInvites() override { return remaining; }
    void inviteUsers(
        const RoomId& roomId, const std::vector<qint32>& userIds, const QString& message) override
    {
        sent.push_back({ roomId, userIds, message });
    }
    struct Sent
    {
        RoomId roomId;
        std::vector<qint32> userIds;
        QString message;
    };
    // Enough for the tests that are not about the limit; the limit test lowers it to 2 and then to
    // 1.
    qint32 remaining = 5;
    std::vector<Sent> sent;
};

// Counts the contact rows made, one per listed contact and rebuild.
class InviteRowCounter : public QObject
{
public:
    // Meant for the application object, where it sees the child events of all parents. It returns
    // false each time so that the events still reach their receivers; swallowing them would change
    // the window under test.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded) {
            auto* child = static_cast<QChildEvent*>(event)->child();
            // A row moved from one parent to another raises ChildAdded again, and the set keeps it
            // from counting twice. The cast fails while the row's base constructors are still
            // running, so a row counts once it is given a parent as a complete object.
            if (dynamic_cast<ui::rooms::itr::Item*>(child) && !seen.contains(child)) {
                seen.insert(child);
                ++rows;
                // A later row may get a freed row's address.
                QObject::connect(child, &QObject::destroyed, this, [this, child] { seen.remove(child); });
            }
        }
        return false;
    }
    // Rows counted and still alive, by address. Entries leave the set on destruction, while the
    // rows total only grows.
    QSet<QObject*> seen;
    int rows = 0;
};

// Wires real managers, session and controller to recording gateways. Tests drive it by emitting
// gateway signals or calling the session's handlers, then look at the window. Members are built in
// the order they are declared, and that order matters: the later ones take pointers to the earlier
// ones.
class RoomInviteWidgetControllerTest : public ::testing::Test
{
protected:
    RoomInviteWidgetControllerTest()
        : core_(coreServices())
    {
        // Emitted in the constructor body, when all the members exist, so whichever of them
        // listens to the session state can hear it.
        emit state->loggedIn(false);
    }

    // Runs while core_ is being initialised and reads the other members, so they must be declared
    // above core_.
    core::Core::Services coreServices()
    {
        core::Core::Services s;
        s.userInfoQuery = userInfo;
        s.zulManager = zuls;
        s.blockedUsers = blocked;
        s.roomProfilePictureRepository = pictures;
        return s;
    }

    // Takes a session through the whole join: join(), the server's answer with the room's data,
    // then the member list. The own user is 1002, and callers put that id in memberIds themselves.
    // The rating is "G" unless the test needs an adult room ("A").
    QSharedPointer<Session> joinedSession(
        RoomId id, const QVector<int>& memberIds, const QString& rating = "G")
    {
        core::rooms::SessionServices services;
        services.mediaGateway = media;
        services.audio.ownUserId = [] { return 1002; };
        services.audio.lateReconnectDelayMs = [] { return 1000; };
        services.ownUserId = [] { return 1002; };
        services.isAdministeredRoom = [](int) { return false; };
        services.joinToken = [](int) { return QString(); };
        services.muteSpeakerOnRoomJoin = [] { return false; };
        services.privateRoomsMuteMic = [] { return false; };
        auto s = QSharedPointer<Session>::create(QSharedPointer<core::rooms::Info>::create(id), gateway,
            QSharedPointer<core::rooms::IgnoreList>::create(nullptr), false, 0, services);
        s->join();
        brevont::domain::RoomJoinData data;
        data.roomId = id;
        // The id now carries both the table id and the group id. The member events below name the
        // room by its group id alone, so without this line they would have nothing to match.
        data.roomId.setGroupId(world::loungeGroup);
        data.name = QStringLiteral("Lounge");
        data.rating = rating;
        data.audioChannelCount = 2;
        s->onJoined(data);
        QVector<MemberData> members;
        for (int uid : memberIds) {
            MemberData m;
            m.uid = uid;
            // The room nickname is made from the id, for example m3006, and so differs from the
            // contact's nickname. A contact found to be in the room must therefore have been
            // matched by id.
            m.nickname = QStringLiteral("m%1").arg(uid);
            members << m;
        }
        s->onMemberListReceived({ RoomId::fromGroupId(world::loungeGroup), members, true });
        return s;
    }

    // The contact is announced before its status, so that the status arrives for someone already
    // known.
    void addContact(int uid, const QString& nickname, UserOnlineStatus status)
    {
        emit gateway->zulsAdded({ { uid, nickname } });
        setStatus(uid, status);
    }
    void setStatus(int uid, UserOnlineStatus status)
    {
        brevont::domain::ZulOnlineState s;
        s.userId = uid;
        s.status = status;
        emit gateway->zulOnlineStateChanged(s);
    }
    // Calls the session directly, and returns before any work queued for the event loop has run.
    // Tests use this to look at the list between a join and the rebuild.
    static void memberJoins(Session& s, int uid)
    {
        brevont::domain::MemberJoinedData joined;
        joined.roomId = RoomId::fromGroupId(world::loungeGroup);
        joined.member.uid = uid;
        joined.member.nickname = QStringLiteral("m%1").arg(uid);
        s.onMemberJoined(joined);
    }
    static void memberLeaves(Session& s, int uid)
    {
        brevont::domain::MemberLeftData left;
        left.roomId = RoomId::fromGroupId(world::loungeGroup);
        left.userId = uid;
        s.onMemberLeft(left);
    }

    static RoomId publicRoom() { return RoomId::fromTableId(5001); }

    // Presses a row as the user does.
    static void tick(RoomInviteWidget* window, int userId)
    {
        // A second call for the same user unticks the row. A user without a row is passed over
        // silently, so a test has to check the list or the selection afterwards to know that the
        // press did something.
        for (auto* row : window->findChildren<ui::rooms::itr::Item*>()) {
            if (row->userId() == userId) {
                QTest::mousePress(row, Qt::LeftButton);
                QTest::mouseRelease(row, Qt::LeftButton);
            }
        }
    }
    // Gives null for a user who is not listed. Look the row up again after a rebuild, since
    // rebuilding makes new rows.
    static ui::rooms::itr::Item* row(RoomInviteWidget* window, int userId)
    {
        for (auto* r : window->findChildren<ui::rooms::itr::Item*>()) {
            if (r->userId() == userId)
                return r;
        }
        return nullptr;
    }
    // Found by its text, so a changed caption makes this return null.
    static diduda::FlatButton* inviteButton(RoomInviteWidget* window)
    {
        for (auto* b : window->findChildren<diduda::FlatButton*>()) {
            if (b->text() == QStringLiteral("Invite"))
                return b;
        }
        return nullptr;
    }

    // Declared first because almost everything below is built from it, and media takes the address
    // of its calls list.
    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>(&gateway->calls);
    std::shared_ptr<core::helpers::UserInfoQuery> userInfo
        = std::make_shared<core::helpers::UserInfoQuery>(nullptr, gateway);
    std::unique_ptr<core::SessionState> state = std::make_unique<core::SessionState>(nullptr);
    // Holds plain pointers to state and userInfo, so both are declared above it and outlive it.
    std::shared_ptr<core::managers::ZulManager> zuls
        = std::make_shared<core::managers::ZulManager>(nullptr, state.get(), gateway, userInfo.get());
    std::shared_ptr<core::BlockedUsers> blocked = std::make_shared<core::BlockedUsers>(gateway);
    std::shared_ptr<ui::helpers::DefaultRoomProfilePictureRepository> pictures
        = std::make_shared<ui::helpers::DefaultRoomProfilePictureRepository>();
    std::shared_ptr<FakeRoomInvitesRepository> invites = std::make_shared<FakeRoomInvitesRepository>();
    testsupport::PublishedCore core_;
};

// Of the contacts added, three remain: Alice (3002), bob (3001) and Zed (3007). The order ignores
// case; a plain character comparison would put Zed before bob. Away and Invisible count as
// present, Offline and Busy do not.
TEST_F(RoomInviteWidgetControllerTest, OffersPresentContactsOutsideTheRoomByNickname)
{
    addContact(3001, QStringLiteral("bob"), UserOnlineStatus::Online);
    addContact(3002, QStringLiteral("Alice"), UserOnlineStatus::Away);
    addContact(3003, QStringLiteral("carl"), UserOnlineStatus::Offline);
    addContact(3004, QStringLiteral("dnd"), UserOnlineStatus::Busy);
    // Online and neither blocked nor in the room, yet expected to be missing: id 10 is left out of
    // the offer.
    addContact(10, QStringLiteral("support"), UserOnlineStatus::Online);
    addContact(3005, QStringLiteral("blockedone"), UserOnlineStatus::Online);
    addContact(3006, QStringLiteral("inroom"), UserOnlineStatus::Online);
    addContact(3007, QStringLiteral("Zed"), UserOnlineStatus::Invisible);
    // Known and online but holding only the recent role, which does not make a user a contact to
    // invite.
    zuls->addUser(3008, QStringLiteral("recentonly"), core::IZul::RecentRole);
    setStatus(3008, UserOnlineStatus::Online);
    emit gateway->blockedUsersListReceived({ { 3005, QStringLiteral("blockedone") } });
    auto s = joinedSession(publicRoom(), { 1002, 3006 });

    RoomInviteWidgetController controller(s, nullptr, invites);
    EXPECT_EQ(controller.window(), nullptr) << "no window before the first show";
    controller.show();
    RoomInviteWidget* window = controller.window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->userIds(), (QVector<int> { 3002, 3001, 3007 }));
    EXPECT_TRUE(window->description().contains(QStringLiteral("Lounge")));
    EXPECT_NE(window->findChild<ui::widgets::InviteCodeWidget*>(), nullptr) << "a public room has its link";
    EXPECT_FALSE(inviteButton(window)->isEnabled()) << "nothing ticked";
    testsupport::saveShot(window, "list");
}

// Without a window manager a window given no place opens at the screen's corner.
TEST_F(RoomInviteWidgetControllerTest, TheWindowOpensCentredOnTheWindowThatHoldsTheRoom)
{
    testsupport::DesktopScreenArea desktop;
    QWidget roomWindow;
    roomWindow.setGeometry(400, 150, 1100, 760);
    auto* room = new QWidget(&roomWindow);
    // The room fills just the top left of its window, so the two centres differ: about (750, 400)
    // for the room and (950, 530) for the window. Centring on the room widget itself would fail
    // the check.
    room->setGeometry(0, 0, 700, 500);
    roomWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&roomWindow));
    RoomInviteWidgetController controller(joinedSession(publicRoom(), { 1002 }), nullptr, invites);
    controller.setRoomWidget(room);
    controller.show();
    RoomInviteWidget* window = controller.window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->frameGeometry().center(), roomWindow.frameGeometry().center());
}

TEST_F(RoomInviteWidgetControllerTest, RebuildsOncePerPassOnPresenceAndMembershipChanges)
{
    addContact(3001, QStringLiteral("bob"), UserOnlineStatus::Online);
    addContact(3002, QStringLiteral("alice"), UserOnlineStatus::Online);
    addContact(3003, QStringLiteral("carl"), UserOnlineStatus::Online);
    auto s = joinedSession(publicRoom(), { 1002, 4001, 4002, 4003 });
    RoomInviteWidgetController controller(s, nullptr, invites);
    InviteRowCounter counter;
    // Installed before the first show so that the first build is counted too; the later
    // expectations are measured against it.
    qApp->installEventFilter(&counter);
    controller.show();
    RoomInviteWidget* window = controller.window();
    ASSERT_NE(window, nullptr);
    const int perBuild = counter.rows;
    ASSERT_EQ(perBuild, 3);

    setStatus(3001, UserOnlineStatus::Away);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.rows, perBuild) << "online to away is no change of presence";

    tick(window, 3002);
    // All three leave before the event loop runs, so their rebuilds must merge into one. None of
    // them is a contact, so the list keeps its three rows and the counter goes from 3 to 6.
    for (int uid : { 4001, 4002, 4003 })
        memberLeaves(*s, uid);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.rows, 2 * perBuild) << "three departures, one rebuild";
    EXPECT_EQ(window->selectedUserIds(), QVector<int> { 3002 }) << "the selection survives the rebuild";

    // Blocks both in the local list and as the server's confirmation, to show that neither
    // triggers a rebuild. Carl stays listed until bob going offline causes one, and that rebuild
    // drops them both.
    blocked->block(3003, QStringLiteral("carl"));
    emit gateway->userBlocked(3003);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->userIds().contains(3003)) << "blocking alone does not rebuild";
    setStatus(3001, UserOnlineStatus::Offline);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->userIds(), (QVector<int> { 3002 })) << "gone offline, and blocked at the rebuild";

    const int before = counter.rows;
    emit gateway->zulsAdded({ { 3009, QStringLiteral("dora") } });
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.rows, before) << "a new contact alone is no reason to rebuild";
    // The signal is raised by hand, without a real change of role. Dora has no online status yet,
    // so the rebuild makes a single row, alice's, and the count rises by one.
    emit zuls->findZul(3009)->roleChanged(3009);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.rows, before + 1) << "its role changes are";
    qApp->removeEventFilter(&counter);
}

TEST_F(RoomInviteWidgetControllerTest, JoinersLeaveTheListAndTheLimitHoldsTheTicks)
{
    for (int uid : { 3001, 3002, 3003, 3004 })
        addContact(uid, QStringLiteral("c%1").arg(uid), UserOnlineStatus::Online);
    auto s = joinedSession(publicRoom(), { 1002 });
    // Set before the window exists, so the first selection is already held to two.
    invites->remaining = 2;
    RoomInviteWidgetController controller(s, nullptr, invites);
    controller.show();
    RoomInviteWidget* window = controller.window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    tick(window, 3001);
    tick(window, 3002);
    EXPECT_TRUE(inviteButton(window)->isEnabled());
    EXPECT_FALSE(row(window, 3003)->isSelectable()) << "the limit is reached";
    // A press on a locked row must change nothing, so the selection below still holds the first
    // two.
    tick(window, 3003);
    EXPECT_EQ(window->selectedUserIds(), (QVector<int> { 3001, 3002 }));
    tick(window, 3002);
    EXPECT_TRUE(row(window, 3003)->isSelectable()) << "unticking one frees the others";
    // Ticks 3002 again, so that the two ticks reach the limit once more for the steps that follow.
    tick(window, 3002);

    invites->remaining = 1;
    // Nothing announces a changed allowance, so the signal is emitted by hand to make the
    // controller ask again. With two ticked and one allowed Invite must be disabled; the ticks
    // themselves are kept.
    emit window->selectedUserIdsChanged();
    EXPECT_FALSE(inviteButton(window)->isEnabled()) << "more ticked than may be sent";
    invites->remaining = 2;
    emit window->selectedUserIdsChanged();

    // No events are processed between the joins and the check, so the queued rebuild has not run
    // and 3004 is still listed. The ticked 3001 cannot wait for it: a click on Invite right now
    // would send an invitation to someone already in the room.
    memberJoins(*s, 3001);
    memberJoins(*s, 3004);
    EXPECT_EQ(window->userIds(), (QVector<int> { 3002, 3003, 3004 }))
        << "only the ticked joiner goes at once";

    QPointer<RoomInviteWidget> guard = window;
    inviteButton(window)->click();
    ASSERT_EQ(invites->sent.size(), 1u);
    // The joiner's tick went with its row, so just one of the two ticked users is sent.
    EXPECT_EQ(invites->sent[0].userIds, std::vector<qint32> { 3002 });
    EXPECT_EQ(invites->sent[0].roomId.tableId(), 5001);
    // The window is deleted through the event loop, hence the wait. The controller must have let
    // go of it by then, or window() would return a dangling pointer.
    QTRY_VERIFY(guard.isNull());
    EXPECT_EQ(controller.window(), nullptr);

    controller.show();
    ASSERT_NE(controller.window(), nullptr);
    EXPECT_TRUE(controller.window()->selectedUserIds().isEmpty()) << "a new window starts unticked";
    EXPECT_FALSE(controller.window()->userIds().contains(3004)) << "rebuilt without the joiner";
}

TEST_F(RoomInviteWidgetControllerTest, PrivateAndAdultRoomsAndLostConnections)
{
    testsupport::NullSessionSettings settings;
    // Needed for the lost connection below; the other controllers in these tests get null here and
    // work without it.
    core::SessionController sessionController(&settings, nullptr, gateway, nullptr);
    RoomId transient = RoomId::fromTableId(5002);
    // This flag is what makes the room private for the window, which then has no invite link
    // widget.
    transient.setTransientPrivate(true);
    RoomInviteWidgetController privateRoom(joinedSession(transient, { 1002 }), &sessionController, invites);
    privateRoom.show();
    ASSERT_NE(privateRoom.window(), nullptr);
    EXPECT_EQ(privateRoom.window()->findChild<ui::widgets::InviteCodeWidget*>(), nullptr);
    // isVisibleTo() asks whether the widget would show along with its window, so the answer does
    // not depend on the window being on screen.
    EXPECT_TRUE(privateRoom.window()->findChild<ui::rooms::RoomInviteEmptyWidget*>()->isVisibleTo(
        privateRoom.window()))
        << "no contacts: the empty state";
    QSignalSpy add(&privateRoom, &RoomInviteWidgetController::addZulsRequested);
    // The window only asks for contacts to be added; the controller has to pass the request on as
    // its own signal, once.
    emit privateRoom.window()->addZulsRequested();
    EXPECT_EQ(add.count(), 1);
    // Taken before the connection is lost, because the controller's own pointer cannot be relied
    // on once the window closes.
    QPointer<RoomInviteWidget> guard = privateRoom.window();
    testsupport::saveShot(guard.data(), "empty");
    emit sessionController.connectionLost();
    QTRY_VERIFY(guard.isNull());

    // Reads the first clickable label in the window as the room's picture. The controller must
    // have been shown, otherwise window() is null.
    auto pictureOf = [](RoomInviteWidgetController& controller) {
        return controller.window()->findChild<diduda::ClickableLabel*>()->pixmap(Qt::ReturnByValue).toImage();
    };
    RoomInviteWidgetController plain(
        joinedSession(publicRoom(), { 1002 }, QStringLiteral("G")), nullptr, invites);
    plain.show();
    RoomInviteWidgetController adult(
        joinedSession(publicRoom(), { 1002 }, QStringLiteral("A")), nullptr, invites);
    adult.show();
    testsupport::saveShot(adult.window(), "adult-room");
    const QImage plainPicture = pictureOf(plain);
    const QImage adultPicture = pictureOf(adult);
    ASSERT_EQ(plainPicture.size(), adultPicture.size());
    EXPECT_NE(plainPicture, adultPicture) << "the 18+ badge on the adult room's picture";
    // Samples a point 6 pixels in from the bottom right. Equal colours there, with the images as a
    // whole different, show that the badge is drawn over the same picture and does not replace it.
    EXPECT_EQ(plainPicture.pixelColor(plainPicture.width() - 6, plainPicture.height() - 6),
        adultPicture.pixelColor(adultPicture.width() - 6, adultPicture.height() - 6))
        << "only the top-left corner carries the badge";
    plain.closeWindow();
    adult.closeWindow();
}

} // namespace
