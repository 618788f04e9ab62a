// A room that keeps its history, end to end: alice signs in through the real engine library, joins
// the hall, and its chat log pages through the simulated chat-history service over HTTP.

#include "SessionStandIns.h"
#include "core/BlockedUsers.h"
#include "core/chatlog/AutoTriggeredLastReadMessageSender.h"
#include "core/chatlog/CommonChatlogImpl.h"
#include "core/router/Router.h"
#include "core/session/FederatedSession.h"
#include "core/session/QuitSignOut.h"
#include "core/session/SessionController.h"
#include "core/session/SessionQos.h"
#include "core/session/SessionState.h"
#include "core/web/WebServices.h"
#include "data/chathistory/ChatHistoryGatewayImpl.h"
#include "data/gateway/BvlibGateway.h"
#include "duzi/base/Clock.h"
#include "sim/core/World.h"
#include "testkit/EnginePump.h"
#include "tests/core/chatlog/ChatlogTestSupport.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "tests/support/WorldIds.h"
#include "tests/support/sim/SimFixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QSignalSpy>

#include <mutex>

namespace chathistoryendtoendtest {

using namespace brevont::domain;
using namespace core::chatlog::messages;
using chatlogtest::ViewMirror;
using core::chatlog::CommonChatlogImpl;

// Drives a chat log through loading, paging, live changes, read markers and a failed request, all
// from a signed-in client. HallSession turns gateway signals into chat log calls, ViewMirror notes
// what the log reports, and the tests wait on those notes. SetUp builds the objects in dependency
// order and ends with a completed sign-in and alice's block list in place; TearDown releases
// holders of plain pointers before what they point to. A token has to be set before open(), and
// waitForLoad() has to be called before the event loop can deliver the end of that load.
constexpr int kWaitMs = 15000;

// Every log line written while it lives, from any thread.
class HistoryLogCapture
{
public:
    // Replaces the process-wide Qt handler and keeps the earlier one for the destructor to put
    // back. Messages are collected and not passed on, so they do not reach the usual output
    // meanwhile. Two captures alive at once must end in reverse order.
    HistoryLogCapture() { previous_ = qInstallMessageHandler(&HistoryLogCapture::handle); }
    ~HistoryLogCapture() { qInstallMessageHandler(previous_); }

    static QString all()
    {
        std::lock_guard<std::mutex> lock(mutex());
        return lines().join(QLatin1Char('\n'));
    }

private:
    static std::mutex& mutex()
    {
        static std::mutex m;
        return m;
    }
    static QStringList& lines()
    {
        // Belongs to the process, not to one capture: lines gathered earlier are still here when a
        // later capture starts.
        static QStringList collected;
        return collected;
    }
    // Static because Qt takes a plain function pointer, which is also why the lines cannot be
    // ordinary members. It runs on the thread that logs, hence the lock.
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        std::lock_guard<std::mutex> lock(mutex());
        lines() << message;
    }

    QtMessageHandler previous_ = nullptr;
};

// What the room session does for the chat log, reduced to the history road: it gives the gateway
// the join answer's token, (re)loads the log, and feeds it the room's live lines and changes.
class HallSession : public QObject
{
public:
    // Every connection has this object as its context, so destroying it ends them all. The block
    // list is captured as a plain pointer and must outlive this object.
    HallSession(brevont::data::BvlibGateway* gateway, core::BlockedUsers* blocked,
        std::shared_ptr<brevont::data::ChatHistoryGatewayImpl> history,
        std::shared_ptr<CommonChatlogImpl> chatlog,
        std::shared_ptr<chatlogtest::FakeUserInfoRepository> users)
        : history(std::move(history))
        , chatlog(std::move(chatlog))
        , users(std::move(users))
    {
        const RoomId hall = RoomId::fromGroupId(world::historyHallGroup);
        connect(gateway, &ServerGateway::joined, this, [this](const RoomJoinData& data) {
            // The this-> is needed: the constructor's parameter has the same name and has been
            // moved from. The token goes in before open(), whose requests pass through the gateway
            // that holds it.
            this->history->setToken(data.chatHistoryToken);
            open();
        });
        connect(gateway, &ServerGateway::textMessageReceived, this,
            [this, blocked, hall](const IncomingTextMessageData& data) {
                // Filters live lines only. Stored lines of blocked senders are the chat log's own
                // task; it is given the same block list in SetUp.
                if (data.roomId != hall || blocked->isBlocked(data.senderId))
                    return;
                this->chatlog->addMessage(
                    Text::create(data.messageId, duzi::base::currentDateTime(), data.text, data.color,
                        std::nullopt, this->users->chatlogUserInfo(data.senderId, QString()), false));
            });
        // Updates and deletions are matched by message id alone and ignore the room, which suits a
        // client that sits in a single room.
        connect(gateway, &ServerGateway::messageUpdated, this,
            [this](const RoomId&, ServerMessageId id, const QString& text) {
                this->chatlog->updateMessageText(id, text);
            });
        connect(gateway, &ServerGateway::messageDeleted, this,
            [this](const RoomId&, ServerMessageId id, bool) { this->chatlog->removeMessageByServerId(id); });
    }

    // Used after a join, and also called directly by the tests, either to load the page again or
    // to show a conversation that has no join.
    void open()
    {
        chatlog->reset();
        chatlog->loadLatest();
        chatlog->requestLastReadMarker();
    }

    std::shared_ptr<brevont::data::ChatHistoryGatewayImpl> history;
    std::shared_ptr<CommonChatlogImpl> chatlog;
    std::shared_ptr<chatlogtest::FakeUserInfoRepository> users;
};

class ChatHistoryEndToEnd : public sim::testing::SimFixture
{
protected:
    void SetUp() override
    {
        SimFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function only, so it has to be
        // checked here before building on it.
        if (HasFatalFailure())
            return;
        pump = std::make_unique<testkit::EnginePump>();
        gateway = std::make_shared<brevont::data::BvlibGateway>();
        const QString engine = QDir(QCoreApplication::applicationDirPath()).filePath("bvlib_protobuf.dll");
        ASSERT_TRUE(brevont::vesk::bvlib::BvlibWrapper::instance()->loadEngine(engine));
        // Created before the sign-in so that it is listening when alice's blocked users arrive.
        blocked = std::make_unique<core::BlockedUsers>(gateway);

        // The client's configuration as the simulated service wrote it.
        QFile config(configPath());
        ASSERT_TRUE(config.open(QIODevice::ReadOnly));
        router = std::make_unique<core::Router>(
            std::make_shared<routertest::FakeLocalConfig>(QJsonDocument::fromJson(config.readAll()).object()),
            nullptr, nullptr, nullptr);
        web = std::make_unique<core::web::WebServices>(nullptr, router.get(), gateway);
        web->setNetworkAccessManager(std::make_shared<QNetworkAccessManager>());
        history = std::make_shared<brevont::data::ChatHistoryGatewayImpl>(web.get());
        chatlog = std::make_shared<CommonChatlogImpl>(history, users, blocked.get());
        // Attached before any load starts, so its notes cover the log from the beginning.
        mirror = std::make_unique<ViewMirror>(chatlog.get());
        session = std::make_unique<HallSession>(gateway.get(), blocked.get(), history, chatlog, users);

        settings = std::make_shared<sessiontest::FakeSessionSettings>();
        controller = std::make_unique<core::SessionController>(
            settings.get(), &qos, gateway, std::make_shared<e2etest::NicknameSignInOnly>());
        state = std::make_unique<core::SessionState>(controller.get());
        // wait() counts signals that arrive while it runs, so this relies on the answer coming
        // through the event loop and not from within startupData(). The same holds for the sign-in
        // below.
        QSignalSpy bootstrap(gateway.get(), &ServerGateway::bootstrapReceived);
        StartupDataRequest request;
        request.appVersion = QStringLiteral("1.0.0");
        request.buildNumber = QStringLiteral("1");
        request.installId = QStringLiteral("e2e-history");
        // The reserved .invalid domain does not resolve, so this entry cannot lead to a real host.
        request.bootstrapEndpoints = QStringList { QStringLiteral("https://bootstrap.invalid/") };
        request.buildTime = QDateTime::currentDateTime();
        gateway->startupData(request);
        ASSERT_TRUE(bootstrap.wait(kWaitMs));
        QSignalSpy loggedIn(state.get(), &core::SessionState::loggedIn);
        controller->login(QStringLiteral("alice"), QStringLiteral("secret"), false);
        ASSERT_TRUE(loggedIn.wait(kWaitMs));
        // The block list may arrive after the sign-in is reported. Without this wait dave's lines
        // could enter the log before he counts as blocked.
        ASSERT_TRUE(chatlogtest::spinUntil([this] { return blocked->isBlocked(world::dave); }));
    }

    void TearDown() override
    {
        // As the user's quit ends the road: signed out while everything still exists.
        if (controller)
            core::signOutAtQuit(*controller);
        // The session goes first because it shares ownership of the chat log and history gateway;
        // while it lives, resetting those members would not destroy them. The mirror then goes
        // before the log it watches, and the log before the block list it was given.
        session.reset();
        mirror.reset();
        chatlog.reset();
        history.reset();
        web.reset();
        state.reset();
        controller.reset();
        blocked.reset();
        gateway.reset();
        pump.reset();
        SimFixture::TearDown();
    }

    // Waits until the log reports the end of the load it is doing, and returns that signal.
    QString waitForLoad()
    {
        // Only notes added after this point count. A load that ended before the call is not seen,
        // and the result is then "nothing", which shows up in the caller's comparison.
        const int before = mirror->log.size();
        QString outcome = QStringLiteral("nothing");
        const auto ended = [this, before, &outcome] {
            for (int i = before; i < mirror->log.size(); ++i) {
                if (mirror->log[i] == QLatin1String("succeeded")
                    || mirror->log[i] == QLatin1String("failed")) {
                    outcome = mirror->log[i];
                    return true;
                }
            }
            return false;
        };
        // Repeats the wait because spinUntil() gives up by itself after a while; a slow load gets
        // several rounds, and ended() stops them early.
        for (int i = 0; i < 7 && !ended(); ++i)
            chatlogtest::spinUntil(ended);
        return outcome;
    }

    // Asks for the marker data once more and waits for it.
    void refreshMarker()
    {
        // Compares counts because earlier "marker" notes stay in the log. A timeout is not
        // reported here, so callers check the marker itself.
        const int before = mirror->log.count(QStringLiteral("marker"));
        chatlog->requestLastReadMarker();
        chatlogtest::spinUntil(
            [this, before] { return mirror->log.count(QStringLiteral("marker")) > before; });
    }

    // In display order, leaving out entries without a server id, such as day separators.
    // Duplicates are kept, so a caller can count them.
    QVector<ServerMessageId> shownIds() const
    {
        QVector<ServerMessageId> ids;
        for (const MessagePtr& m : chatlog->messages()) {
            if (m->serverMessageId)
                ids.append(*m->serverMessageId);
        }
        return ids;
    }

    MessagePtr shownById(ServerMessageId id) const
    {
        for (const MessagePtr& m : chatlog->messages()) {
            // An entry without a server id compares unequal to any id, so it cannot match. Null is
            // returned when nothing does.
            if (m->serverMessageId == id)
                return m;
        }
        return {};
    }

    void expectSound() { EXPECT_EQ(chatlogtest::chatlogInvariantErrors(*chatlog, *mirror), ""); }

    std::unique_ptr<testkit::EnginePump> pump;
    std::shared_ptr<brevont::data::BvlibGateway> gateway;
    std::unique_ptr<core::BlockedUsers> blocked;
    // Not released in TearDown: the router, like the settings and qos members, lives until the
    // fixture itself is destroyed, after the objects that were given plain pointers to it.
    std::unique_ptr<core::Router> router;
    std::unique_ptr<core::web::WebServices> web;
    std::shared_ptr<chatlogtest::FakeUserInfoRepository> users
        = std::make_shared<chatlogtest::FakeUserInfoRepository>();
    std::shared_ptr<brevont::data::ChatHistoryGatewayImpl> history;
    std::shared_ptr<CommonChatlogImpl> chatlog;
    std::unique_ptr<ViewMirror> mirror;
    std::unique_ptr<HallSession> session;
    std::shared_ptr<sessiontest::FakeSessionSettings> settings;
    e2etest::QosOfNobody qos;
    std::unique_ptr<core::SessionController> controller;
    std::unique_ptr<core::SessionState> state;
};

TEST_F(ChatHistoryEndToEnd, AliceReadsTheHallsHistoryPageByPage)
{
    // Starts before the join that brings the token, so a log line written on its arrival is
    // captured too.
    const HistoryLogCapture logs;
    QSignalSpy joined(gateway.get(), &ServerGateway::joined);
    gateway->groupJoinByTableID(RoomId::fromTableId(world::historyHallTable), QString(), false);
    ASSERT_TRUE(joined.wait(kWaitMs));
    ASSERT_TRUE(history->hasToken());
    const QString token = joined[0][0].value<RoomJoinData>().chatHistoryToken;
    // An empty token would be found in any text and make the final log check meaningless.
    ASSERT_FALSE(token.isEmpty());
    // Said while the newest page is on its way: shown once, wherever it lands.
    ASSERT_TRUE(sim().say(world::historyHallGroup, world::bob, QStringLiteral("hello while you join")));
    ASSERT_EQ(waitForLoad(), QStringLiteral("succeeded"));
    ASSERT_TRUE(chatlogtest::spinUntil([this] {
        const MessagePtr last = chatlog->messages().isEmpty() ? MessagePtr() : chatlog->messages().last();
        // The type is checked before the cast, since the last row can be another kind of entry.
        return last && last->type == Message::Type::Text
            && static_cast<Text*>(last.data())->text == QStringLiteral("hello while you join");
    }));
    expectSound();
    const ServerMessageId liveLine = shownIds().last();
    // The line can reach the log both live and inside the loaded page; the two must merge into one
    // row.
    EXPECT_EQ(shownIds().count(liveLine), 1);
    // The fixture mentions alice: the unread mentions arrive with the marker data.
    ASSERT_TRUE(chatlogtest::spinUntil([this] { return mirror->log.contains(QStringLiteral("marker")); }));
    EXPECT_FALSE(chatlog->unreadMentions().isEmpty());

    // Older pages go to the top, each day opening with its separator, until the first line.
    int pages = 0;
    // The limit of 12 pages keeps a log that never runs out of older lines from looping forever.
    while (!chatlog->messages().isEmpty() && pages < 12) {
        const int rows = chatlog->messages().size();
        chatlog->loadOlder();
        // Relies on loadOlder() changing the row count before it returns when it starts a request,
        // as the loading placeholder does. An unchanged count means no load to wait for.
        if (chatlog->messages().size() == rows)
            break; // nothing older to ask for
        ASSERT_EQ(waitForLoad(), QStringLiteral("succeeded"));
        ++pages;
        expectSound();
    }
    EXPECT_GE(pages, 3);
    int separators = 0;
    for (const MessagePtr& m : chatlog->messages()) {
        separators += m->type == Message::Type::Timestamp ? 1 : 0;
        EXPECT_NE(m->senderId, world::dave) << "a blocked sender's lines are left out";
    }
    EXPECT_GE(separators, 5) << "the hall's lines span several days";
    EXPECT_EQ(chatlog->messages().first()->type, Message::Type::Timestamp);
    EXPECT_TRUE(mirror->log.contains(QStringLiteral("begin 1"))) << "loading placeholder at the top";

    // Live edits and deletes come back as revisions when the page is loaded again.
    ASSERT_TRUE(sim().say(world::historyHallGroup, world::bob, QStringLiteral("to be deleted")));
    // Later lines have higher ids, so a last id above liveLine means the new line has arrived.
    ASSERT_TRUE(chatlogtest::spinUntil([this, liveLine] { return shownIds().last() > liveLine; }));
    const ServerMessageId doomed = shownIds().last();
    ASSERT_TRUE(sim().editRoomLine(world::historyHallGroup, liveLine, QStringLiteral("hello, edited")));
    ASSERT_TRUE(sim().deleteRoomLine(world::historyHallGroup, doomed, false));
    // A live deletion takes the row out entirely. After the reload below, the same id comes back
    // from history as an entry of type Deleted.
    ASSERT_TRUE(chatlogtest::spinUntil([this, doomed] { return !shownById(doomed); }));
    session->open();
    ASSERT_EQ(waitForLoad(), QStringLiteral("succeeded"));
    // The raw pointer stays valid because the log still holds the entry; another reset or reload
    // could end that. A missing line gives null, caught by the next assertion.
    const auto* edited = static_cast<Text*>(shownById(liveLine).data());
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->text, QStringLiteral("hello, edited"));
    EXPECT_TRUE(edited->edited);
    const MessagePtr deleted = shownById(doomed);
    ASSERT_TRUE(deleted);
    EXPECT_EQ(deleted->type, Message::Type::Deleted);
    expectSound();

    // The mentions were marked read when they arrived: the new marker data has none.
    ASSERT_TRUE(chatlogtest::spinUntil([this] { return mirror->log.count(QStringLiteral("marker")) >= 2; }));
    EXPECT_TRUE(chatlog->unreadMentions().isEmpty());

    // A marker set at the end is read back.
    {
        // Created and destroyed within this block, with no other call on it. The marker is then
        // expected at doomed, the last line said, although that line was deleted.
        core::chatlog::AutoTriggeredLastReadMessageSender leaving(history);
    }
    // The service may not have taken the new marker when it is first asked, so the question is
    // repeated up to 20 times. An unset marker also differs from doomed and keeps the loop going.
    for (int i = 0; i < 20 && chatlog->lastReadMarker() != doomed; ++i)
        refreshMarker();
    EXPECT_EQ(chatlog->lastReadMarker(), doomed);
    EXPECT_EQ(chatlog->unreadCount(), 0);

    // A page that fails once is reported, and the retry goes through.
    sim().failNextHistoryRequests(1);
    // Opening resets the log, so finding doomed afterwards shows that the retry really brought the
    // page.
    session->open();
    EXPECT_EQ(waitForLoad(), QStringLiteral("failed"));
    chatlog->retryLoading();
    EXPECT_EQ(waitForLoad(), QStringLiteral("succeeded"));
    EXPECT_TRUE(shownById(doomed));
    expectSound();
    EXPECT_FALSE(HistoryLogCapture::all().contains(token)) << "the history token never reaches a log line";
}

// alice's conversation with bob: its stored events become their own entries, in page order.
TEST_F(ChatHistoryEndToEnd, AlicesConversationWithBobHoldsItsClearedHistoryMissedCallAndGift)
{
    // No room is joined here, so no join answer brings a token: it is taken from the simulated
    // world for alice, uid 1001, and the conversation is selected by its key.
    history->setToken(sim().world().imHistoryToken(1001));
    history->setImId(QString::number(sim::World::conversationKey(1001, world::bob)));
    session->open();
    ASSERT_EQ(waitForLoad(), QStringLiteral("succeeded"));
    QVector<Message::Type> kinds;
    for (const MessagePtr& m : chatlog->messages()) {
        // Separators depend on how the stored events fall across days, so they are left out of the
        // order check.
        if (m->type != Message::Type::Timestamp)
            kinds.append(m->type);
    }
    EXPECT_EQ(kinds,
        QVector<Message::Type>({ Message::Type::HistoryCleared, Message::Type::CallInfo, Message::Type::Gift,
            Message::Type::Text, Message::Type::Text }));
    for (const MessagePtr& m : chatlog->messages()) {
        if (m->type == Message::Type::Gift) {
            const auto* gift = static_cast<const core::chatlog::messages::Gift*>(m.data());
            // Both namespaces in use have a Gift, one a log entry and the other an id, so each
            // needs its full name.
            EXPECT_EQ(gift->giftId, brevont::domain::Gift(1702));
            EXPECT_EQ(gift->text, QStringLiteral("for you"));
        }
    }
    expectSound();
}

} // namespace chathistoryendtoendtest
