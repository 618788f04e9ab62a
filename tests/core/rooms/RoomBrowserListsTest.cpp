// The room browser's followed, administered and recently visited rooms, and the server's reports
// about rooms: fed through a recording gateway, the private-rooms service and a real room manager.
#include "core/rooms/IInfo.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Manager.h"
#include "core/rooms/RoomBrowser.h"
#include "core/rooms/Session.h"
#include "core/rooms/unlisted/PrivateRoomsApi.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "domain/gateway/PrivateRoomRecords.h"
#include "domain/gateway/RoomJoinRecords.h"
#include "domain/session/MyUserInfoData.h"
#include "duzi/base/BaseReply.h"
#include "tests/core/rooms/FakeRoomDirectoryGateway.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingMediaGateway.h"
#include "tests/support/RecordingServerGateway.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using brevont::domain::RoomId;
using brevont::domain::RoomInfoModel;
using core::rooms::RoomBrowser;

namespace {

// The one uid that the media session, the room sessions and signIn() all use. It differs from the
// 1003 that listedRoom() puts in as owner, so a check on the owner can tell the user's own rooms
// from listed ones.
constexpr int kListsOwnUid = 10;

// Fills only what a service list tells of a room: id, name and owner. Counts, tokens, levels and
// visit times keep their defaults, and a test that needs one sets it on the returned record.
RoomInfoModel listedRoom(const RoomId& id, const QString& name)
{
    RoomInfoModel room;
    room.id = id;
    room.name = name;
    room.ownerNick = QStringLiteral("carol");
    room.ownerUid = 1003;
    return room;
}

// Keeps the order of the rooms, so a comparison with its result checks the order as well as the
// members.
QStringList namesOf(const QVector<QSharedPointer<core::rooms::IInfo>>& infos)
{
    QStringList names;
    for (const auto& info : infos)
        names << info->name();
    return names;
}

// Follow and unfollow requests with what names the room: its table id or its join token.
class FavouriteRecordingGateway : public testsupport::RecordingServerGateway
{
public:
    // Each of the four overrides writes one line naming the road taken, by table id or by token. A
    // test can then see which identifier the browser chose, not only that it asked.
    void groupFavoriteAdd(const RoomId& id) override
    {
        calls << QStringLiteral("follow table %1").arg(id.tableId());
    }
    void groupFavoriteAddByJoinToken(const QString& token) override
    {
        calls << QStringLiteral("follow token %1").arg(token);
    }
    void groupFavoriteRemove(const RoomId& id) override
    {
        calls << QStringLiteral("unfollow table %1").arg(id.tableId());
    }
    void groupFavoriteRemoveByJoinToken(const QString& token) override
    {
        calls << QStringLiteral("unfollow token %1").arg(token);
    }
    // The media gateway of the fixture writes into the same calls list, so the requests have to be
    // picked out. The pattern is anchored at the start and ends in a space: "follow table 1" and
    // "unfollow token x" pass, and a call that merely contains the word does not.
    QStringList favouriteRequests() const { return calls.filter(QRegularExpression("^(un)?follow ")); }
};

// Joins a real browser and a real manager through recording gateways. Tests play the server by
// emitting the gateway's signals, then read the browser's state or the recorded calls. Members are
// destroyed in reverse order of declaration, so the manager goes before the browser its services
// reach into, and the gateway goes after the objects built from it.
class RoomBrowserListsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        core::rooms::ManagerServices services;
        // No pause between joins, and an answer timeout of 30000 ms, longer than the longest wait
        // in these tests (10000 ms), so a slow run does not reach the timeout first.
        services.timings.delayBetweenRoomJoinsMs = 0;
        services.timings.joinAnswerTimeoutMs = 30000;
        // Looks the browser up when called, not when the services are filled in, because the
        // browser does not exist yet at this point. The manager's sessions thus work on the
        // browser's own information objects, and a join or leave shows in what the tests hold.
        services.roomInfo = [this](const RoomId& id) { return browser->sharedRoomInfo(id); };
        services.session.mediaGateway = media;
        services.session.audio.ownUserId = [] { return kListsOwnUid; };
        services.session.ownUserId = [] { return kListsOwnUid; };
        services.session.isAdministeredRoom = [](int) { return false; };
        services.session.joinToken = [](int) { return QString(); };
        services.session.muteSpeakerOnRoomJoin = [] { return false; };
        services.session.privateRoomsMuteMic = [] { return false; };
        services.isServiceStaff = [] { return false; };
        services.storedJoinAsInvisible = [] { return std::optional<bool>(); };
        services.storeJoinAsInvisible = [](bool) {};
        browser = std::make_unique<RoomBrowser>(
            &sessionState, &myUserInfo, nullptr, nullptr, &privateRooms, nullptr, gateway, directory);
        // The manager copies of the services may ask for rooms through the browser, so the browser
        // is made first. It learns of the manager afterwards through setRoomManager(), since
        // neither can be given to the other's constructor both ways.
        manager = std::make_unique<core::rooms::Manager>(
            &sessionState, gateway, QSharedPointer<core::rooms::IgnoreList>::create(nullptr), services);
        browser->setRoomManager(manager.get());
    }

    // Reports the signed-in user as the server would. With std::nullopt the user has no room of
    // their own, although a room name is still sent: the id alone decides, as
    // checkAdministeredLists() expects no announcement in that case.
    void signIn(std::optional<RoomId> ownRoom)
    {
        brevont::domain::MyUserInfoData data;
        data.uid = kListsOwnUid;
        data.nickname = QStringLiteral("alice");
        data.myRoomId = ownRoom;
        data.myRoomName = QStringLiteral("Alice's Place");
        emit gateway->myInfoChanged(data);
    }

    // Shared by the two tests that differ only in whether the user has a room of their own. The
    // expected number of announcements and the expected names come from the caller.
    void checkAdministeredLists(std::optional<RoomId> ownRoom, int announced, const QStringList& names);

    // The server's answer to a join of a public room.
    void joinAnswer(int table)
    {
        brevont::domain::RoomJoinData data;
        data.roomId = RoomId::fromTableId(table);
        // The answer also carries a group id, the table id plus 1000: a join of table 5 is
        // answered with group 1005 and the name "Room 5".
        data.roomId.setGroupId(table + 1000);
        data.name = QStringLiteral("Room %1").arg(table);
        emit gateway->joined(data);
    }

    std::shared_ptr<FavouriteRecordingGateway> gateway = std::make_shared<FavouriteRecordingGateway>();
    // Holds a plain pointer to the gateway's calls list, so the gateway must be declared before it
    // and outlive it. Sharing one list also keeps the calls of both gateways in the order they
    // were made.
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>(&gateway->calls);
    std::shared_ptr<FakeRoomDirectoryGateway> directory = std::make_shared<FakeRoomDirectoryGateway>();
    core::SessionState sessionState { nullptr };
    core::MyUserInfo myUserInfo { gateway, std::make_shared<sessiontest::FakeSessionSettings>() };
    core::rooms::unlisted::PrivateRoomsApi privateRooms { gateway };
    std::unique_ptr<RoomBrowser> browser;
    std::unique_ptr<core::rooms::Manager> manager;
};

TEST_F(RoomBrowserListsTest, FollowedRoomsComeOnlyFromTheServersListAndGoAtAnUnfollow)
{
    QSignalSpy changed(browser.get(), &RoomBrowser::favoritesChanged);
    const RoomId r3 = RoomId::fromTableId(3), r1 = RoomId::fromTableId(1), r2 = RoomId::fromTableId(2);
    // The first question about a room creates its object, so these lines fix the order met as 3,
    // 1, 2. The first list below names 1 before 3, which lets the test tell the order met from the
    // order of the list.
    browser->roomInfo(r3);
    browser->roomInfo(r1);
    browser->roomInfo(r2);

    // A follow is only asked: the room is a favourite once a list names it.
    EXPECT_TRUE(browser->addFavorite(r1));
    EXPECT_EQ(gateway->favouriteRequests(), QStringList { "follow table 1" });
    EXPECT_FALSE(browser->isFollowedFavorite(r1));
    EXPECT_EQ(changed.count(), 0);

    RoomInfoModel first = listedRoom(r1, QStringLiteral("One"));
    // Only this first list gives room 1 a level. The level still being 2 after two lists without
    // the room shows that they leave its details alone too.
    first.notificationLevel = 2;
    emit gateway->followedRoomsReceived({ first, listedRoom(r3, QStringLiteral("Three")) });
    // A list without a room never unfollows it.
    emit gateway->followedRoomsReceived({ listedRoom(r3, QStringLiteral("Three")) });
    emit gateway->followedRoomsReceived({});
    // One signal for each of the three lists, even for the empty one, which changes nothing.
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(namesOf(browser->favoriteRooms()), (QStringList { "Three", "One" })) << "in the order met";
    EXPECT_EQ(browser->favoriteCount(), 2);
    EXPECT_EQ(browser->notificationLevel(r1), 2);

    // Unfollow: the flag, then the level, then the list's signal.
    QStringList order;
    const auto one = browser->roomInfo(r1);
    // Records the level as it stands inside the signal. A listener to the flag still sees the old
    // level 2, while a listener to favoritesChanged already sees 0; swapping the steps in the
    // browser would change these strings.
    QObject::connect(one.data(), &core::rooms::IInfo::followedByMeChanged, [&] {
        order << QStringLiteral("followed %1 level %2").arg(one->isFollowedByMe()).arg(one->notificationLevel());
    });
    QObject::connect(browser.get(), &RoomBrowser::favoritesChanged,
        [&] { order << QStringLiteral("list level %1").arg(one->notificationLevel()); });
    EXPECT_TRUE(browser->removeFavorite(r1));
    EXPECT_EQ(order, (QStringList { "followed 0 level 2", "list level 0" }));
    EXPECT_EQ(namesOf(browser->favoriteRooms()), QStringList { "Three" });

    // A room never met: only the request.
    const int before = changed.count();
    EXPECT_TRUE(browser->removeFavorite(RoomId::fromTableId(99)));
    EXPECT_EQ(changed.count(), before);
    EXPECT_EQ(gateway->favouriteRequests(), (QStringList { "follow table 1", "unfollow table 1", "unfollow table 99" }));
}

// The service's list that answers a follow or an unfollow carries no follower counts: the room's
// directory record, asked once the list came, gives the count with the change in it.
TEST_F(RoomBrowserListsTest, AFollowOrUnfollowTakesTheFollowerCountFromTheDirectory)
{
    const RoomId lounge = RoomId::fromTableId(5001);
    // The order of the cases matters: the second unfollows the room that the first one followed,
    // and the count goes from 11 back to 10.
    const struct
    {
        bool follow;
        int counted;
    } cases[] = { { true, 11 }, { false, 10 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.follow ? "follow" : "unfollow");
        RoomInfoModel record = listedRoom(lounge, QStringLiteral("Lounge"));
        record.followerCount = c.counted;
        // Replaces the record of the previous round, so the directory already holds the new count
        // before the browser asks. What is tested is when the browser asks, not when the directory
        // changes.
        directory->rooms.insert(5001, record);
        // The directory's list of requests grows over both rounds, so each round compares with its
        // own start: 0 for the follow, 1 for the unfollow.
        const int asked = directory->asked.size();
        EXPECT_TRUE(c.follow ? browser->addFavorite(lounge) : browser->removeFavorite(lounge));
        EXPECT_EQ(directory->asked.size(), asked) << "asked once the service counted the change";
        // The answer to the follow names the room; the answer to the unfollow is empty. Either
        // must set off the recount, so the browser cannot rely on finding the room in the list.
        emit gateway->followedRoomsReceived(c.follow
                ? QVector<RoomInfoModel> { listedRoom(lounge, QStringLiteral("Lounge")) }
                : QVector<RoomInfoModel> {});
        EXPECT_EQ(directory->asked.mid(asked), QStringList { "5001" });
        const auto info = browser->roomInfo(lounge);
        // The directory's answer may come only through the event loop, so the count is waited for.
        // On a timeout the message shows the count that was there instead.
        EXPECT_TRUE(QTest::qWaitFor([&] { return info->followerCount() == c.counted; }, 2000))
            << info->followerCount();
        // A later list that answers nobody's follow asks nothing.
        emit gateway->followedRoomsReceived({});
        // The list above it used up the pending recount, so this number stays at one request per
        // round. Without that, every later list would cost a look-up.
        EXPECT_EQ(directory->asked.size(), asked + 1);
    }
}

// A recount the directory has not answered when the program ends: the browser and the gateway go,
// and no answer of the browser's stays behind them.
TEST_F(RoomBrowserListsTest, ARecountStillOutWhenTheBrowserGoesLeavesNothingBehind)
{
    // What earlier work left to finish is not counted.
    duzi::base::BaseReply::completeOutstanding();
    // Objects given to deleteLater() go only when their event is delivered, and no event loop is
    // running here. Delivering those events now keeps replies already on their way out from being
    // counted in liveBefore.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const int liveBefore = duzi::base::BaseReply::liveCount();
    // Must be set before the list arrives, because the list is what sends the request that has to
    // stay unanswered.
    directory->stallRecords = true;
    const RoomId lounge = RoomId::fromTableId(5001);
    EXPECT_TRUE(browser->addFavorite(lounge));
    emit gateway->followedRoomsReceived({ listedRoom(lounge, QStringLiteral("Lounge")) });
    // Proves that a request is really out. Without it, the count at the end would also match if
    // the browser had asked nothing.
    ASSERT_EQ(directory->asked, QStringList { "5001" });
    // Taken down in order of use: the manager, whose services reach into the browser, then the
    // browser, then the fixture's hold on the directory.
    manager.reset();
    browser.reset();
    directory.reset();
    duzi::base::BaseReply::completeOutstanding();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Compared with the count from the start, not with zero, as other replies of the same process
    // may still be alive.
    EXPECT_EQ(duzi::base::BaseReply::liveCount(), liveBefore);
}

TEST_F(RoomBrowserListsTest, APrivateRoomsTokenFromAListIsWhatFollowsAndUnfollowsIt)
{
    const RoomId hidden = RoomId::fromPrivateId(78);
    testsupport::LogCapture log;
    // A private room can be named to the server only by its token, so without one the call returns
    // false and records no request. The final list of requests has two entries for that reason,
    // not three.
    EXPECT_FALSE(browser->addFavorite(hidden)) << "no token yet: nothing to send";
    RoomInfoModel record = listedRoom(hidden, QStringLiteral("Hideout"));
    record.joinToken = QStringLiteral("token-78");
    // The token arrives inside the list's record and is stored under the private id 78. From here
    // on the same addFavorite() call succeeds.
    emit gateway->followedRoomsReceived({ record });
    EXPECT_EQ(browser->joinToken(78), QStringLiteral("token-78"));
    // The list has already made the room a favourite, yet the follow is still sent: the browser
    // does not hold back a request because of what it knows.
    EXPECT_TRUE(browser->addFavorite(hidden));
    EXPECT_TRUE(browser->removeFavorite(hidden));
    EXPECT_EQ(gateway->favouriteRequests(), (QStringList { "follow token token-78", "unfollow token token-78" }));
}

// A private room the server lists as followed without its token: no request can name it, but an
// unfollow still takes it off the user's list at once.
TEST_F(RoomBrowserListsTest, AnUnfollowOfAPrivateRoomWithoutATokenStillClearsItsStar)
{
    const RoomId hidden = RoomId::fromPrivateId(79);
    emit gateway->followedRoomsReceived({ listedRoom(hidden, QStringLiteral("Hideout")) });
    ASSERT_TRUE(browser->isFollowedFavorite(hidden));
    EXPECT_TRUE(browser->joinToken(79).isEmpty());
    // Both spies are made after the list came in, so each single signal they count belongs to the
    // unfollow.
    QSignalSpy changed(browser.get(), &RoomBrowser::favoritesChanged);
    QSignalSpy star(browser->roomInfo(hidden).data(), &core::rooms::IInfo::followedByMeChanged);
    testsupport::LogCapture log;
    // The result speaks only of the request. The flag and the list change in spite of the false,
    // so a caller must not read it as "still followed".
    EXPECT_FALSE(browser->removeFavorite(hidden)) << "nothing could be sent";
    EXPECT_TRUE(gateway->favouriteRequests().isEmpty());
    EXPECT_FALSE(browser->isFollowedFavorite(hidden));
    EXPECT_EQ(star.count(), 1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(browser->favoriteRooms().isEmpty());
    EXPECT_TRUE(log.contains("We cannot find join token for private room ID:"));
}

// Two administered lists, [A, B] then [B]: what is marked, and how often the list was announced.
void RoomBrowserListsTest::checkAdministeredLists(std::optional<RoomId> ownRoom, int announced, const QStringList& names)
{
    // This spy covers the sign-in alone: an own room is announced as administered once, before any
    // list has come.
    QSignalSpy loaded(browser.get(), &RoomBrowser::administeredChanged);
    signIn(ownRoom);
    EXPECT_EQ(loaded.count(), ownRoom ? 1 : 0);
    if (ownRoom) {
        EXPECT_TRUE(browser->isAdministered(*ownRoom));
        EXPECT_EQ(browser->roomInfo(*ownRoom)->ownerUserId(), kListsOwnUid);
    }

    // A second spy, made after the sign-in, so that the expected number covers the two lists only.
    // It is 4 with an own room, two for each list, and 2 without, one for each.
    QSignalSpy changed(browser.get(), &RoomBrowser::administeredChanged);
    const RoomId a = RoomId::fromTableId(1), b = RoomId::fromPrivateId(2);
    // Set online first, so that the offline state checked below can come only from the list.
    browser->sharedRoomInfo(a)->setOnline(true);
    RoomInfoModel recordA = listedRoom(a, QStringLiteral("A"));
    RoomInfoModel recordB = listedRoom(b, QStringLiteral("B"));
    recordB.joinToken = QStringLiteral("token-2");
    emit gateway->administeredRoomsReceived({ recordA, recordB });
    EXPECT_FALSE(browser->roomInfo(a)->isOnline()) << "a public room is shown offline";
    EXPECT_TRUE(browser->roomInfo(b)->isOnline()) << "a private room online";
    EXPECT_EQ(browser->joinToken(2), QStringLiteral("token-2"));
    // The second record of room B has a new owner name but no uid. The browser keeps "carol" from
    // the first list, so a name without a uid does not replace a known owner.
    recordB.ownerUid.reset();
    recordB.ownerNick = QStringLiteral("nobody");
    emit gateway->administeredRoomsReceived({ recordB });
    EXPECT_EQ(changed.count(), announced);
    EXPECT_EQ(namesOf(browser->administeredRooms()), names);
    // Room A was in the first list only. Unlike a followed list, an administered list takes the
    // mark from the rooms it leaves out.
    EXPECT_FALSE(browser->isAdministered(a));
    EXPECT_EQ(browser->roomInfo(b)->ownerName(), QStringLiteral("carol")) << "kept without an owner uid";
}

TEST_F(RoomBrowserListsTest, AdministeredListsReplaceEachOtherButKeepTheOwnRoom)
{
    // Neither list names room 500, yet it stays and stands first, having been met at the sign-in.
    // A is dropped by the second list, which leaves the own room and B.
    checkAdministeredLists(RoomId::fromTableId(500), 4, { "Alice's Place", "B" });
}

TEST_F(RoomBrowserListsTest, AdministeredListsOfAUserWithoutAnOwnRoom)
{
    checkAdministeredLists(std::nullopt, 2, { "B" });
}

TEST_F(RoomBrowserListsTest, RemovedRoomsTellTheListsTheyWereIn)
{
    // Needed for the owner check below: a room the user creates takes its owner's name, "alice",
    // from the signed-in user.
    signIn(RoomId::fromTableId(500));
    QStringList heard;
    QObject::connect(browser.get(), &RoomBrowser::administeredChanged, [&] { heard << "administered"; });
    QObject::connect(browser.get(), &RoomBrowser::favoritesChanged, [&] { heard << "favorites"; });
    QObject::connect(browser.get(), &RoomBrowser::recentlyVisitedChanged, [&] { heard << "visited"; });

    // A private room the user made: administered, owned by the user; deleted: gone.
    emit privateRooms.roomCreated(44, QStringLiteral("token-44"));
    // Held until after the deletion. As the old object is still alive then, a new one cannot have
    // the same address, and the comparison after the deletion is meaningful.
    const auto created = browser->roomInfo(RoomId::fromPrivateId(44));
    EXPECT_TRUE(created->isAdministeredByMe());
    EXPECT_EQ(created->ownerName(), QStringLiteral("alice"));
    emit privateRooms.roomRenamed(44, QStringLiteral("Den"));
    EXPECT_EQ(created->name(), QStringLiteral("Den"));
    emit privateRooms.roomTokenRegenerated(44, QStringLiteral("token-44b"));
    EXPECT_EQ(browser->joinToken(44), QStringLiteral("token-44b"));
    // Creating the room may already have been announced. Clearing here leaves only what the
    // deletion tells: "administered", since the room was neither followed nor visited.
    heard.clear();
    emit privateRooms.roomDeleted(44);
    EXPECT_EQ(heard, QStringList { "administered" });
    EXPECT_NE(browser->roomInfo(RoomId::fromPrivateId(44)), created);

    // A followed and visited room: the two lists, in that order.
    const RoomId lounge = RoomId::fromPrivateId(45);
    RoomInfoModel visit = listedRoom(lounge, QStringLiteral("Lounge"));
    visit.lastVisited = QDateTime::currentDateTime();
    emit gateway->followedRoomsReceived({ visit });
    emit gateway->recentlyVisitedRoomsReceived({ visit });
    heard.clear();
    emit privateRooms.roomDeleted(45);
    EXPECT_EQ(heard, (QStringList { "favorites", "visited" }));
    // A room never met: nothing to tell.
    heard.clear();
    emit privateRooms.roomDeleted(46);
    EXPECT_TRUE(heard.isEmpty());
}

TEST_F(RoomBrowserListsTest, AJoinClearsUnreadAndStampsTheVisitWhenFullyJoined)
{
    const RoomId room = RoomId::fromTableId(5);
    const auto info = browser->sharedRoomInfo(room);
    // Four unread messages, no mention of the user, but one of the admins. The same report is sent
    // twice, before and after the user becomes an administrator, and only the second sets
    // hasMentions().
    brevont::domain::RoomUnreadInfo unread { room, 4, false, true };
    emit gateway->roomUnreadCountChanged({ unread });
    EXPECT_EQ(info->unreadCount(), 4);
    EXPECT_FALSE(info->hasMentions()) << "an admin mention counts only where the user administers";
    info->setAdministeredByMe(true);
    emit gateway->roomUnreadCountChanged({ unread });
    EXPECT_TRUE(info->hasMentions());

    QSignalSpy visited(browser.get(), &RoomBrowser::recentlyVisitedChanged);
    // Asking to join is enough to clear the unread state. The visit waits for the server's answer,
    // so a join that is never answered leaves no trace among the visited rooms.
    manager->joinRoom(room, 1);
    EXPECT_EQ(info->unreadCount(), 0);
    EXPECT_FALSE(info->hasMentions());
    EXPECT_EQ(visited.count(), 0) << "not fully joined yet";
    joinAnswer(5);
    EXPECT_EQ(visited.count(), 1);
    EXPECT_TRUE(info->lastJoinedTimestamp().isValid());
    EXPECT_EQ(namesOf(browser->recentlyVisitedRooms()), QStringList { info->name() });

    // The user is in the room: its own unread state stands.
    emit gateway->roomUnreadCountChanged({ { room, 9, true, false } });
    EXPECT_EQ(info->unreadCount(), 0);
}

// A leave and the directory's look-up go by different roads: the directory may answer before it
// has heard of the leave, still counting the user who left. The count is asked again while it
// stands where it stood with the user in the room.
TEST_F(RoomBrowserListsTest, ALeftRoomsCountIsAskedAgainWhileTheDirectoryStillCountsTheUser)
{
    const RoomId room = RoomId::fromTableId(5);
    const auto info = browser->sharedRoomInfo(room);
    manager->joinRoom(room, 1);
    joinAnswer(5);
    auto* writable = dynamic_cast<core::rooms::Info*>(info.data());
    ASSERT_TRUE(writable);
    // The room's live count, the user among the 13.
    writable->setMemberCount(13);
    RoomInfoModel listed = listedRoom(RoomId::fromTableId(5), QStringLiteral("Room 5"));
    listed.memberCount = 13;
    directory->rooms.insert(5, listed);
    // Making the information object above may already have asked the directory, so the list is
    // emptied to count only the look-ups that follow the leave.
    directory->asked.clear();

    manager->findSession(room)->close();
    // Two requests mean the first look-up after the leave and at least one repeat. The directory
    // still says 13, the same as with the user inside, so the browser cannot take that answer as
    // final.
    ASSERT_TRUE(QTest::qWaitFor([&] { return directory->asked.size() >= 2; }, 10000))
        << "asked again: " << directory->asked.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(info->memberCount(), 13);
    // The directory has heard of the leave now.
    directory->rooms[5].memberCount = 12;
    // Nothing here prompts the browser: a repeat of its own has to fetch the new count, so the
    // wait is long enough for one.
    EXPECT_TRUE(QTest::qWaitFor([&] { return info->memberCount() == 12; }, 10000));
}

TEST_F(RoomBrowserListsTest, MentionsGoByTokenFirstAndOtherReportsFillTheRoom)
{
    browser->setJoinToken(78, QStringLiteral("token-78"));
    QStringList mentions;
    QObject::connect(browser.get(), &RoomBrowser::roomMentionRecieved,
        [&](const QSharedPointer<core::rooms::IInfo>& info, brevont::domain::UserId, const QString&,
            const QString& text, brevont::domain::ServerMessageId id) {
            // An id the room does not have prints as 0, so "0/78" is private room 78 and "5/0" is
            // public room 5.
            mentions << QStringLiteral("%1/%2 %3 %4").arg(info->id().tableId()).arg(info->id().privateId()).arg(text).arg(id);
        });
    // The token names the room even beside a room id; an unknown token drops the mention.
    emit gateway->roomMentionRecieved(RoomId::fromTableId(5), QStringLiteral("token-78"), 7, QStringLiteral("bob"),
        QStringLiteral("hi"), brevont::domain::ServerMessageId(11));
    // Falling back to the room id beside the unknown token would put the mention into room 5, a
    // room it was not meant for; message 12 must therefore be missing from the result.
    emit gateway->roomMentionRecieved(RoomId::fromTableId(5), QStringLiteral("token-zz"), 7, QStringLiteral("bob"),
        QStringLiteral("hi"), brevont::domain::ServerMessageId(12));
    emit gateway->roomMentionRecieved(std::nullopt, std::nullopt, 7, QStringLiteral("bob"), QStringLiteral("hi"),
        brevont::domain::ServerMessageId(13));
    emit gateway->roomMentionRecieved(RoomId::fromTableId(5), std::nullopt, 7, QStringLiteral("bob"),
        QStringLiteral("plain"), brevont::domain::ServerMessageId(14));
    EXPECT_EQ(mentions, (QStringList { "0/78 hi 11", "5/0 plain 14" }));

    // A followed room goes live.
    QStringList opened;
    // Takes the name inside the signal, so it also checks that the room is named before listeners
    // hear of it. Room 6 was in no list: the report alone is enough.
    QObject::connect(browser.get(), &RoomBrowser::favoriteRoomOpened,
        [&](const QSharedPointer<core::rooms::IInfo>& info) { opened << info->name(); });
    emit gateway->followedRoomGoesOnline(RoomId::fromTableId(6), QStringLiteral("Live"));
    EXPECT_EQ(opened, QStringList { "Live" });
    EXPECT_TRUE(browser->roomInfo(RoomId::fromTableId(6))->isOnline());

    // Last activity only moves forward, and still says so in the log.
    const auto six = browser->roomInfo(RoomId::fromTableId(6));
    QSignalSpy active(six.data(), &core::rooms::IInfo::lastActiveChanged);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    emit gateway->roomLastActiveChanged(RoomId::fromTableId(6), now);
    // Started after the accepted report, so the two lines counted below come from the refused
    // ones: a time 60 seconds older, and an invalid one.
    testsupport::LogCapture log;
    emit gateway->roomLastActiveChanged(RoomId::fromTableId(6), now.addSecs(-60));
    emit gateway->roomLastActiveChanged(RoomId::fromTableId(6), QDateTime());
    EXPECT_EQ(active.count(), 1);
    EXPECT_EQ(log.text().count(QStringLiteral("onRoomLastActiveChanged")), 2);

    // A public invitation fills the room and asks the directory for the rest; a private one does nothing.
    brevont::domain::RoomInvitation invitation;
    invitation.room = listedRoom(RoomId::fromTableId(7), QStringLiteral("Invited"));
    invitation.room.memberCount = 3;
    emit gateway->roomInvitationReceived(invitation);
    EXPECT_EQ(browser->roomInfo(RoomId::fromTableId(7))->memberCount(), 3);
    // The only request of the whole test. The mentions and the plain roomInfo() calls above asked
    // the directory nothing, unlike sharedRoomInfo() for an unknown public room.
    EXPECT_EQ(directory->asked, QStringList { "7" });
    invitation.room = listedRoom(RoomId::fromPrivateId(79), QStringLiteral("Hidden"));
    emit gateway->roomInvitationReceived(invitation);
    EXPECT_TRUE(browser->roomInfo(RoomId::fromPrivateId(79))->name().isEmpty());
}

TEST_F(RoomBrowserListsTest, PrivateRoomsAreAskedByTheirTokensInOneRequest)
{
    browser->setJoinToken(78, QStringLiteral("token-78"));
    testsupport::LogCapture log;
    bool done = false;
    QStringList names;
    QObject context;
    // Three kinds of private room: 78 has a token, 80 has none, and the transient one cannot be
    // asked for either. The last two account for the two "cannot query backend" lines; only 78
    // goes into the request, and only it is in the answer.
    browser->roomInfos({ RoomId::fromPrivateId(78), RoomId::fromPrivateId(80), RoomId::transientPrivate() })
        ->subscribe(&context, [&](RoomBrowser::InfosReply* r) {
            done = true;
            names = r->hasValue() ? namesOf(r->value()) : QStringList { "no value" };
        });
    EXPECT_EQ(gateway->calls.count(QStringLiteral("getPrivateGroupInfoList")), 1);
    EXPECT_TRUE(log.text().contains(QStringLiteral("We cannot find join token for private room ID:")));
    EXPECT_EQ(log.text().count(QStringLiteral("We cannot query backend for ID:")), 2);
    brevont::domain::rooms::RoomInfo record;
    record.name = QStringLiteral("Hideout");
    record.privateId = 78;
    record.joinToken = QStringLiteral("token-78");
    record.memberCount = 4;
    emit gateway->privateRoomInfoListResult({ record });
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
    EXPECT_EQ(names, QStringList { "Hideout" });
    EXPECT_EQ(browser->roomInfo(RoomId::fromPrivateId(78))->memberCount(), 4);

    // A stored token resolves without asking.
    const int asked = gateway->calls.count(QStringLiteral("getPrivateGroupInfoList"));
    std::optional<RoomId> resolved;
    browser->resolveJoinToken(QStringLiteral("token-78"))->subscribe(&context, [&](auto* r) {
        if (r->hasValue())
            resolved = r->value();
    });
    // Even an answer known at once comes later through the event loop, so a caller can always
    // subscribe before it arrives.
    EXPECT_FALSE(resolved) << "answered inside the call";
    EXPECT_TRUE(QTest::qWaitFor([&] { return resolved.has_value(); }, 5000));
    EXPECT_EQ(resolved->privateId(), 78);
    EXPECT_EQ(gateway->calls.count(QStringLiteral("getPrivateGroupInfoList")), asked);
}

TEST_F(RoomBrowserListsTest, PictureNamesAndTheLookupIndexFollowTheRooms)
{
    QStringList pictures;
    QObject::connect(browser.get(), &RoomBrowser::roomProfilePictureNameChanged,
        [&](const RoomId& id, const QString& name) { pictures << QStringLiteral("%1 %2").arg(id.tableId()).arg(name); });
    browser->sharedRoomInfo(RoomId::fromTableId(5))->setProfilePictureName(QStringLiteral("a.png"));
    EXPECT_EQ(pictures, QStringList { "5 a.png" });

    // The first room met wins a lookup by any of its ids, also once the room learns a group id.
    const auto byTable = browser->roomInfo(RoomId::fromTableId(5));
    const auto info = browser->sharedRoomInfo(RoomId::fromTableId(5));
    // The room was met by its table id alone. Learning the group id must also add it to the
    // look-up, or the next question by group 1005 would create a second object for the same room.
    info->setGroupId(1005);
    EXPECT_EQ(browser->roomInfo(RoomId::fromGroupId(1005)), byTable);
    const auto privateFirst = browser->roomInfo(RoomId::fromPrivateId(5));
    const auto tableLater = browser->roomInfo(RoomId::fromTableId(6));
    // An id that carries two numbers which belong to two different known rooms, table 6 and
    // private 5. The look-up has to choose one, and the earlier one wins.
    RoomId both = RoomId::fromTableId(6);
    both.setPrivateId(5);
    EXPECT_EQ(browser->roomInfo(both), privateFirst) << "the private id was met before the table id";
    EXPECT_NE(tableLater, privateFirst);
    // A thousand more rooms, 100 to 1099, to show that growth of the index neither loses nor
    // replaces an early entry.
    for (int n = 100; n < 1100; ++n)
        browser->roomInfo(RoomId::fromTableId(n));
    EXPECT_EQ(browser->roomInfo(RoomId::fromTableId(5)), byTable);
    // Signing out drops the known rooms. byTable still keeps the old object alive, so the
    // difference below means a new object was made, and a room from the loop is again answered
    // with an object, not with null.
    emit sessionState.loggedOut(QString());
    EXPECT_NE(browser->roomInfo(RoomId::fromTableId(5)), byTable);
    EXPECT_NE(browser->roomInfo(RoomId::fromTableId(777)), nullptr);
}

} // namespace
