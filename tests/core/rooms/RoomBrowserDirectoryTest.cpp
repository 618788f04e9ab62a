// The room directory's answers for rooms it does not know yet: one request to the directory
// service, the rooms' one information object filled from its records, the answer in the asked order.
#include "core/rooms/Info.h"
#include "core/rooms/RoomBrowser.h"
#include "domain/rooms/RoomDirectoryGateway.h"
#include "tests/core/rooms/FakeRoomDirectoryGateway.h"
#include "tests/support/RecordingServerGateway.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

using brevont::domain::RoomId;
using brevont::domain::RoomInfoModel;

namespace {

using ScriptedRoomDirectory = FakeRoomDirectoryGateway;

RoomInfoModel directoryRecord(int table, const QString& name, int rating, bool locked)
{
    RoomInfoModel r;
    r.id = RoomId::fromTableId(table);
    r.name = name;
    r.rating = rating;
    r.locked = locked;
    r.memberCount = 12;
    r.publisherCount = 2;
    r.followerCount = 10;
    r.achievementLevel = 3;
    r.profilePictureName = QStringLiteral("%1.png").arg(table);
    return r;
}

// The names of the rooms of the answer, in order; "no value" when it has none.
QStringList answeredNames(core::rooms::RoomBrowser& browser, const QVector<RoomId>& ids)
{
    QStringList names;
    bool done = false;
    QObject context;
    browser.roomInfos(ids)->subscribe(&context, [&](core::rooms::RoomBrowser::InfosReply* r) {
        done = true;
        if (!r->hasValue()) {
            names << QStringLiteral("no value");
            return;
        }
        for (const auto& info : r->value())
            names << info->name();
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 2000));
    return names;
}

} // namespace

TEST(RoomBrowserDirectory, EveryCallAsksAgainAndKeepsOneInformationPerRoom)
{
    auto directory = std::make_shared<ScriptedRoomDirectory>();
    directory->rooms.insert(5001, directoryRecord(5001, QStringLiteral("Lounge"), 0, false));
    directory->rooms.insert(5003, directoryRecord(5003, QStringLiteral("Adults"), 2, true));
    core::rooms::RoomBrowser browser;
    browser.setDirectoryGateway(directory);
    auto known = QSharedPointer<core::rooms::Info>::create(RoomId::fromTableId(7));
    known->setName(QStringLiteral("Known"));
    known->setOnline(true);
    known->setMemberCount(9);
    browser.addRoomInfo(known);

    // Every public room is asked, known or not; a private room without a token is not; a known
    // room the directory no longer lists is answered offline and empty; an unknown one is left out.
    EXPECT_EQ(answeredNames(browser,
                  { RoomId::fromTableId(5003), RoomId::fromTableId(7), RoomId::fromPrivateId(4),
                      RoomId::fromTableId(5001), RoomId::fromTableId(5003), RoomId::fromTableId(9999) }),
        QStringList({ "Adults", "Known", "Lounge", "Adults" }));
    EXPECT_EQ(directory->asked, QStringList({ "5003,7,5001,5003,9999" }));
    EXPECT_FALSE(known->isOnline());
    EXPECT_EQ(known->memberCount(), 0);

    const QSharedPointer<core::rooms::IInfo> adults = browser.roomInfo(RoomId::fromTableId(5003));
    ASSERT_TRUE(adults);
    EXPECT_EQ(adults->rating(), 2);
    EXPECT_TRUE(adults->isLocked());
    EXPECT_EQ(adults->memberCount(), 12);
    EXPECT_EQ(adults->publisherCount(), 2);
    EXPECT_EQ(adults->followerCount(), 10);
    EXPECT_EQ(adults->achievement(), 3);
    EXPECT_EQ(adults->profilePictureName(), std::optional<QString>(QStringLiteral("5003.png")));

    // Asked again: a new request, the same object.
    EXPECT_EQ(answeredNames(browser, { RoomId::fromTableId(5003) }), QStringList({ "Adults" }));
    EXPECT_EQ(browser.roomInfo(RoomId::fromTableId(5003)), adults);
    EXPECT_EQ(directory->asked.size(), 2);
}

TEST(RoomBrowserDirectory, AFailedDirectoryAnswerKeepsWhatIsKnown)
{
    auto directory = std::make_shared<ScriptedRoomDirectory>();
    directory->fails = true;
    core::rooms::RoomBrowser browser;
    auto known = QSharedPointer<core::rooms::Info>::create(RoomId::fromTableId(7));
    known->setName(QStringLiteral("Known"));
    known->setOnline(true);
    known->setMemberCount(9);
    browser.addRoomInfo(known);

    // Nothing that can be asked: no answer at all.
    EXPECT_EQ(answeredNames(browser, { RoomId::fromTableId(5001) }), QStringList({ "no value" }));
    EXPECT_EQ(answeredNames(browser, {}), QStringList({ "no value" }));
    // Asked and failed: no answer, and the known room is not taken for closed.
    browser.setDirectoryGateway(directory);
    EXPECT_EQ(answeredNames(browser, { RoomId::fromTableId(5001), RoomId::fromTableId(7) }),
        QStringList({ "no value" }));
    EXPECT_EQ(directory->asked, QStringList({ "5001,7" }));
    EXPECT_TRUE(known->isOnline());
    EXPECT_EQ(known->memberCount(), 9);
    // Answered, but without the one room asked: an empty answer.
    directory->fails = false;
    EXPECT_EQ(answeredNames(browser, { RoomId::fromTableId(5001) }), QStringList());
}

TEST(RoomBrowserDirectory, ASharedInformationOfAnUnknownRoomIsFilledByTheDirectory)
{
    auto directory = std::make_shared<ScriptedRoomDirectory>();
    directory->rooms.insert(5003, directoryRecord(5003, QStringLiteral("Alice's Place"), 0, true));
    core::rooms::RoomBrowser browser;
    browser.setDirectoryGateway(directory);

    // A room the directory has not described yet: an empty object at once, named when the
    // directory answers; the same object for everyone who asks.
    const QSharedPointer<core::rooms::Info> shared = browser.sharedRoomInfo(RoomId::fromTableId(5003));
    ASSERT_TRUE(shared);
    EXPECT_TRUE(shared->name().isEmpty());
    EXPECT_EQ(directory->asked, QStringList({ "5003" }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shared->name().isEmpty(); }, 2000));
    EXPECT_EQ(shared->name(), QStringLiteral("Alice's Place"));
    EXPECT_EQ(shared->followerCount(), 10);
    EXPECT_EQ(shared->memberCount(), 12);
    EXPECT_EQ(browser.roomInfo(RoomId::fromTableId(5003)), shared);
    EXPECT_EQ(browser.sharedRoomInfo(RoomId::fromTableId(5003)), shared);
    EXPECT_EQ(directory->asked.size(), 1) << "a known room is not asked again";

    // A private room is never asked of the directory; its object is still shared.
    const QSharedPointer<core::rooms::Info> hidden = browser.sharedRoomInfo(RoomId::fromPrivateId(4));
    EXPECT_EQ(browser.sharedRoomInfo(RoomId::fromPrivateId(4)), hidden);
    EXPECT_EQ(directory->asked.size(), 1);
}

// The chat service's own lists name a room and its owner only: the directory still describes it,
// into the same object, and the lists' rooms come back in their order.
TEST(RoomBrowserDirectory, RoomsOfTheUsersListsAreDescribedByTheDirectory)
{
    auto gateway = std::make_shared<testsupport::RecordingServerGateway>();
    auto directory = std::make_shared<ScriptedRoomDirectory>();
    directory->rooms.insert(5003, directoryRecord(5003, QStringLiteral("Alice's Place"), 2, true));
    core::rooms::RoomBrowser browser(gateway);
    browser.setDirectoryGateway(directory);
    QSignalSpy administered(&browser, &core::rooms::RoomBrowser::administeredChanged);
    RoomInfoModel own;
    own.id = RoomId::fromTableId(5003);
    own.name = QStringLiteral("Alice's Place");
    own.ownerUid = 1001;
    RoomInfoModel secret;
    secret.id = RoomId::fromPrivateId(700001);
    secret.name = QStringLiteral("Secret");
    secret.joinToken = QStringLiteral("tok");
    emit gateway->administeredRoomsReceived({ own, secret });
    EXPECT_EQ(administered.count(), 1);
    const auto rooms = browser.administeredRooms();
    ASSERT_EQ(rooms.size(), 2);
    EXPECT_EQ(rooms.at(0)->ownerUserId(), 1001);
    EXPECT_TRUE(rooms.at(0)->isAdministeredByMe());
    EXPECT_EQ(browser.joinToken(700001), QStringLiteral("tok"));

    EXPECT_EQ(answeredNames(browser, { own.id }), QStringList({ "Alice's Place" }));
    EXPECT_EQ(directory->asked, QStringList({ "5003" }));
    EXPECT_EQ(browser.roomInfo(own.id), rooms.at(0));
    EXPECT_EQ(rooms.at(0)->rating(), 2);

    // A new list without the room takes the mark away.
    emit gateway->administeredRoomsReceived({ secret });
    EXPECT_FALSE(rooms.at(0)->isAdministeredByMe());
    EXPECT_EQ(browser.administeredRooms().size(), 1);
}
