// The room window controller's handlers: the follow answer, room links, the pre-join screen left,
// work that waits for the full join, the link reply, the detached window's events and the password
// prompts' answers.

#include "ui/rooms/RoomWidgetHandlers.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "domain/gateway/RoomJoinRecords.h"
#include "support/LogCapture.h"
#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"
#include "ui/rooms/RoomWidget.h"
#include "ui/rooms/overlays/RoomOverlays.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace {

using core::rooms::Id;

// Both recording gateways are shared pointers held by the fixture, so each session built in a test
// uses the same pair. GoogleTest creates a new fixture per test, so nothing recorded carries over
// to the next one.
class RoomWidgetHandlersTest : public ::testing::Test
{
protected:
    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>();

    // Returns a session that has not joined yet. Its id carries only the table id, and
    // completeJoin() later supplies the group id and the rest of the join data. The service
    // callbacks return constants, with user id 7 for both the session and its audio part, so a
    // test depends on no outside state.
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

    // Calls onJoined() directly, so the full join happens synchronously at a point the test
    // chooses. The group id is derived from the table id to keep the two distinct: table 5 joins
    // with group 1005.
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
    // The three states of a reply: -1 leaves it without a value, 0 answers false and 1 answers
    // true. The handler must tell a missing value from a yes, so only the last adds table id 5 to
    // the list.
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
    // The space in the link must not make it invalid: it is accepted and comes out percent-encoded
    // as %20.
    EXPECT_EQ(ui::rooms::roomLinkUrl(QStringLiteral("https://x.test/a b")).toString(QUrl::FullyEncoded),
        QStringLiteral("https://x.test/a%20b"));
    EXPECT_EQ(ui::rooms::roomLinkUrl(QStringLiteral("file:///x")).scheme(), QStringLiteral("file"));
}

TEST_F(RoomWidgetHandlersTest, LeavingThePreJoinScreenClosesOnlyAnExistingSession)
{
    auto session = joiningRoom(5);
    QSignalSpy closed(session.data(), &core::rooms::Session::closed);
    // This lookup yields a null pointer, as for a room without a session, and the handler has to
    // cope with it. The second call returns the session, and closed must then be emitted exactly
    // once.
    ui::rooms::onPreJoinAborted(
        Id::fromTableId(5), [](const Id&) { return QSharedPointer<core::rooms::Session>(); });
    EXPECT_EQ(closed.count(), 0);
    ui::rooms::onPreJoinAborted(Id::fromTableId(5), [&](const Id&) { return session; });
    EXPECT_EQ(closed.count(), 1);
}

// The delay argument selects the behaviour: 250 and 0 go through the event loop after the join,
// while -1 runs the work directly. The owner is declared outside the blocks so that it outlives
// all three sessions.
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
        // 100 ms is well inside the 250 ms delay, so the counter must still be 0; the longer wait
        // below then lets the delay run out.
        QTest::qWait(100);
        EXPECT_EQ(runs, 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return runs == 1; }, 1000));
    }
    // Still joining: the first full join, then the delay; a second full join runs nothing.
    {
        auto session = joiningRoom(6);
        int runs = 0;
        ui::rooms::runWhenFullyJoined(session.data(), &owner, &owner, 0, [&] { ++runs; });
        // Gives a zero delay the chance to elapse before the join. The counter staying at 0 shows
        // that the work waits for the join and not just for the next event loop turn.
        QCoreApplication::processEvents();
        EXPECT_EQ(runs, 0);
        completeJoin(*session, 6);
        completeJoin(*session, 6);
        EXPECT_TRUE(QTest::qWaitFor([&] { return runs == 1; }, 1000));
        // The wait above ends as soon as the first run happens. These extra 20 ms let a second
        // run, queued by the repeated join, show up before the final count.
        QTest::qWait(20);
        EXPECT_EQ(runs, 1);
    }
    // Without delay it runs in the signal itself.
    {
        auto session = joiningRoom(7);
        int runs = 0;
        ui::rooms::runWhenFullyJoined(session.data(), &owner, &owner, -1, [&] { ++runs; });
        // No events are processed between this call and the check, so the work must have run
        // before onJoined() returned.
        completeJoin(*session, 7);
        EXPECT_EQ(runs, 1);
    }
}

TEST_F(RoomWidgetHandlersTest, AFailedLinkReplyLeavesTheDialogWithoutALink)
{
    QStringList links;
    // Never given a value, which is how a failed request looks to the handler. The callback must
    // not be called at all, not even with an empty link.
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
    // The result is false even for the close event that the handler acts on. Leaving the room is
    // deferred: closed is still at 0 right after the call and reaches 1 once events are processed.
    EXPECT_FALSE(ui::rooms::handleDetachedRoomWindowEvent(&window, &close, &context, session));
    EXPECT_EQ(closed.count(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(closed.count(), 1);

    // The activation moved away: the chat is marked unseen; nothing happens for an unknown event.
    QEvent activation(QEvent::ActivationChange);
    EXPECT_FALSE(ui::rooms::handleDetachedRoomWindowEvent(&window, &activation, &context, session));
    QEvent other(QEvent::Show);
    EXPECT_FALSE(ui::rooms::handleDetachedRoomWindowEvent(&window, &other, &context, session));
    // Lets work deferred by the last two events run while the window, context and session still
    // exist.
    QCoreApplication::processEvents();
}

TEST_F(RoomWidgetHandlersTest, PasswordPromptAnswersBecomeTheRoomsSignalsAndTheLogNeverHoldsThePassword)
{
    using ui::rooms::RoomWidget;
    // One way of answering the prompt and the signals expected from it. The remember flag is
    // compared only when a password is expected.
    struct Row
    {
        const char* name;
        std::function<void(RoomWidget&)> act;
        // Null: no password entered.
        const char* entered;
        bool remember;
        bool cancelled;
    };
    const QString secret = QStringLiteral("S3cr3t-pw");
    // The returned closure runs later, inside the row loop, so it copies the method pointer and
    // the arguments instead of referring to parameters that are gone by then.
    auto page = [](const char* method, QVariantMap args) {
        return [method, args](RoomWidget& room) {
            ui::rooms::onPasswordPageMethodCalled(room, QString::fromLatin1(method), args);
        };
    };
    // The native overlay is looked up among the room's children, so it has to be shown first. The
    // rows then emit its button signals themselves in place of real clicks.
    auto nativeOverlay = [](RoomWidget& room) {
        room.showPasswordRequiredOverlay(RoomWidget::Ready, QString(), QColor(), QString());
        return room.findChild<ui::rooms::PasswordRequiredOverlayWidget*>();
    };
    // Two rows pin the less obvious cases: without a save_password entry the flag reads as false,
    // and a call with another method name emits neither signal although it carries a password.
    const Row rows[] = {
        { "page join, remembered",
            page("on_join_button_clicked",
                { { QStringLiteral("password"), secret }, { QStringLiteral("save_password"), true } }),
            "S3cr3t-pw", true, false },
        { "page join without the box",
            page("on_join_button_clicked", { { QStringLiteral("password"), secret } }), "S3cr3t-pw", false,
            false },
        { "page back", page("on_back_pressed", {}), nullptr, false, true },
        { "page other call", page("loaded", { { QStringLiteral("password"), secret } }), nullptr, false,
            false },
        { "native enter never remembers",
            [&](RoomWidget& room) { emit nativeOverlay(room)->enterButtonClicked(secret); }, "S3cr3t-pw",
            false, false },
        { "native cancel", [&](RoomWidget& room) { emit nativeOverlay(room)->cancelButtonClicked(); },
            nullptr, false, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new room for each row keeps a prompt or signal connection from one row out of the
        // next.
        RoomWidget room(new QWidget, new QWidget, new QWidget, new QWidget, new QWidget, new QWidget);
        QSignalSpy entered(&room, &RoomWidget::enterPasswordButtonClicked);
        QSignalSpy cancelled(&room, &RoomWidget::cancelPasswordButtonClicked);
        testsupport::LogCapture log;
        row.act(room);
        // An assertion rather than an expectation, because reading the first recorded signal below
        // needs the spy to be non-empty.
        ASSERT_EQ(entered.count(), row.entered ? 1 : 0);
        if (row.entered) {
            EXPECT_EQ(entered.at(0).at(0).toString(), QString::fromLatin1(row.entered));
            EXPECT_EQ(entered.at(0).at(1).toBool(), row.remember);
        }
        EXPECT_EQ(cancelled.count(), row.cancelled ? 1 : 0);
        EXPECT_FALSE(log.text().contains(secret)) << log.text().toStdString();
    }
    testsupport::LogCapture log;
    RoomWidget room(new QWidget, new QWidget, new QWidget, new QWidget, new QWidget, new QWidget);
    ui::rooms::onPasswordPageMethodCalled(room, QStringLiteral("on_join_button_clicked"),
        { { QStringLiteral("password"), secret }, { QStringLiteral("save_password"), true } });
    // The absence checks in the loop would also pass if nothing were logged. This one proves that
    // the call is logged, with the password value masked and the harmless flag readable.
    // QVariantMap sorts its keys, so password comes before save_password.
    EXPECT_TRUE(log.contains(
        QStringLiteral("operator () on_join_button_clicked {password: <masked>, save_password: true}")))
        << log.text().toStdString();
}

} // namespace
