// The room window controller's handlers: the follow answer, room links, the pre-join screen left,
// work that waits for the full join, the link reply and the detached window's events.

#include "ui/rooms/RoomWidgetHandlers.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "domain/gateway/RoomJoinRecords.h"
#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace {

using core::rooms::Id;

class RoomWidgetHandlersTest : public ::testing::Test
{
protected:
    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>();

    QSharedPointer<core::rooms::Session> joiningRoom(int table)
    {
        core::rooms::SessionServices s;
        s.mediaGateway = media;
        s.audio.ownUserId = [] { return 7; };
        s.audio.lateReconnectDelayMs = [] { return 1000; };
        s.ownUserId = [] { return 7; };
        s.isAdministeredRoom = [](int) { return false; };
        s.joinToken = [](int) { return QString(); };
        s.muteSpeakerOnRoomJoin = [] { return false; };
        s.privateRoomsMuteMic = [] { return false; };
        return QSharedPointer<core::rooms::Session>::create(
            QSharedPointer<core::rooms::Info>::create(Id::fromTableId(table)), gateway,
            QSharedPointer<core::rooms::IgnoreList>::create(nullptr), false, 0, s);
    }

    static void completeJoin(core::rooms::Session& session, int table)
    {
        brevont::domain::RoomJoinData data;
        data.roomId = Id::fromTableId(table);
        data.roomId.setGroupId(table + 1000);
        data.name = QStringLiteral("Lounge");
        data.audioChannelCount = 1;
        session.onJoined(data);
    }
};

TEST_F(RoomWidgetHandlersTest, OnlyFollowInTheConfirmationFollowsTheRoom)
{
    auto session = joiningRoom(5);
    for (int answer : { -1, 0, 1 }) {
        SCOPED_TRACE(answer);
        QList<int> followed;
        duzi::base::Reply<bool> reply;
        if (answer >= 0)
            reply.setValue(answer == 1);
        ui::rooms::onFollowRoomConfirmation(
            &reply, *session, [&](const Id& id) { followed << id.tableId(); });
        EXPECT_EQ(followed, answer == 1 ? QList<int> { 5 } : QList<int>());
    }
}

TEST_F(RoomWidgetHandlersTest, LinksAreReadTolerantly)
{
    EXPECT_EQ(ui::rooms::roomLinkUrl(QStringLiteral("https://x.test/a b")).toString(QUrl::FullyEncoded),
        QStringLiteral("https://x.test/a%20b"));
    EXPECT_EQ(ui::rooms::roomLinkUrl(QStringLiteral("file:///x")).scheme(), QStringLiteral("file"));
}

TEST_F(RoomWidgetHandlersTest, LeavingThePreJoinScreenClosesOnlyAnExistingSession)
{
    auto session = joiningRoom(5);
    QSignalSpy closed(session.data(), &core::rooms::Session::closed);
    ui::rooms::onPreJoinAborted(
        Id::fromTableId(5), [](const Id&) { return QSharedPointer<core::rooms::Session>(); });
    EXPECT_EQ(closed.count(), 0);
    ui::rooms::onPreJoinAborted(Id::fromTableId(5), [&](const Id&) { return session; });
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(RoomWidgetHandlersTest, WorkWaitingForTheFullJoinRunsOnceAfterItsDelay)
{
    QObject owner;
    // Joined already: only the delay.
    {
        auto session = joiningRoom(5);
        completeJoin(*session, 5);
        int runs = 0;
        ui::rooms::runWhenFullyJoined(session.data(), &owner, &owner, 250, [&] { ++runs; });
        EXPECT_EQ(runs, 0);
        QTest::qWait(100);
        EXPECT_EQ(runs, 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return runs == 1; }, 1000));
    }
    // Still joining: the first full join, then the delay; a second full join runs nothing.
    {
        auto session = joiningRoom(6);
        int runs = 0;
        ui::rooms::runWhenFullyJoined(session.data(), &owner, &owner, 0, [&] { ++runs; });
        QCoreApplication::processEvents();
        EXPECT_EQ(runs, 0);
        completeJoin(*session, 6);
        completeJoin(*session, 6);
        EXPECT_TRUE(QTest::qWaitFor([&] { return runs == 1; }, 1000));
        QTest::qWait(20);
        EXPECT_EQ(runs, 1);
    }
    // Without delay it runs in the signal itself.
    {
        auto session = joiningRoom(7);
        int runs = 0;
        ui::rooms::runWhenFullyJoined(session.data(), &owner, &owner, -1, [&] { ++runs; });
        completeJoin(*session, 7);
        EXPECT_EQ(runs, 1);
    }
}

TEST_F(RoomWidgetHandlersTest, AFailedLinkReplyLeavesTheDialogWithoutALink)
{
    QStringList links;
    duzi::base::Reply<QUrl> failed;
    ui::rooms::onRoomLinkReply(&failed, [&](const QString& l) { links << l; });
    EXPECT_TRUE(links.isEmpty());
    duzi::base::Reply<QUrl> done;
    done.setValue(QUrl("https://svc.test/r/5"));
    ui::rooms::onRoomLinkReply(&done, [&](const QString& l) { links << l; });
    EXPECT_EQ(links, QStringList { "https://svc.test/r/5" });
}

TEST_F(RoomWidgetHandlersTest, ClosingTheDetachedWindowLeavesTheRoomOnTheNextTurn)
{
    auto session = joiningRoom(5);
    QSignalSpy closed(session.data(), &core::rooms::Session::closed);
    QWidget window;
    QObject context;
    QCloseEvent close;
    EXPECT_FALSE(ui::rooms::handleDetachedRoomWindowEvent(&window, &close, &context, session));
    EXPECT_EQ(closed.count(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(closed.count(), 1);

    // The activation moved away: the chat is marked unseen; nothing happens for an unknown event.
    QEvent activation(QEvent::ActivationChange);
    EXPECT_FALSE(ui::rooms::handleDetachedRoomWindowEvent(&window, &activation, &context, session));
    QEvent other(QEvent::Show);
    EXPECT_FALSE(ui::rooms::handleDetachedRoomWindowEvent(&window, &other, &context, session));
    QCoreApplication::processEvents();
}

} // namespace
