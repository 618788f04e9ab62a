// Private conversations against the simulated service: alice's IM manager over the real engine
// road sends, is confirmed or refused, resends, and hears the echo bot's answers.

#include "EndToEndFixture.h"
#include "data/im/UnreadConversationsImpl.h"

#include "ClientRequests.pb.h"
#include "core/BlockedUsers.h"
#include "core/chatlog/CommonChatlog.h"
#include "core/chatlog/messages/Text.h"
#include "core/helpers/UserInfoQuery.h"
#include "core/im/ImSessionImpl.h"
#include "core/im/Manager.h"
#include "core/managers/ZulManager.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "core/web/WebServices.h"
#include "data/chathistory/ChatHistoryFormat.h"
#include "data/chathistory/ChatHistoryGatewayImpl.h"
#include "data/gateway/BvlibGateway.h"
#include "domain/ServerGateway.h"
#include "domain/UrlProcessor.h"
#include "domain/im/UnreadConversations.h"
#include "duzi/base/Clock.h"
#include "sim/core/Recorder.h"
#include "sim/core/World.h"
#include "tests/support/WorldIds.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

using brevont::domain::UserId;
using core::chatlog::messages::Text;

// Returns each URL unchanged, so this processor does no rewriting of its own on the simulator's
// addresses.
class ImE2eUrls : public brevont::domain::UrlProcessor
{
public:
    QUrl process(const QUrl& url) const override { return url; }
};

// Assembles the client objects by hand on top of EndToEndClient. Several of them receive raw
// pointers to ones built earlier, so the order in SetUp and the reverse order in TearDown belong
// together: a new member needs its place in both.
class ImSessionsEndToEnd : public e2etest::EndToEndClient
{
protected:
    void SetUp() override
    {
        // A fatal assertion in the base SetUp only returns from that function, so the failure has
        // to be checked here. Without the check the code below would go on building on members the
        // base had not finished preparing.
        EndToEndClient::SetUp();
        if (HasFatalFailure())
            return;
        router_ = std::make_unique<core::Router>(nullptr, nullptr, nullptr, std::make_shared<ImE2eUrls>());
        // The override sends web-service calls to the simulator. The history address is added only
        // when loadsHistory() is true; otherwise the key is absent rather than empty.
        QJsonObject bootstrap { { "websvc_url", sim().baseUrl() + QStringLiteral("/ws/mobile/") } };
        if (loadsHistory())
            bootstrap.insert(QStringLiteral("room_history_url"), sim().baseUrl() + QStringLiteral("/"));
        router_->setRuntimeOverride(QJsonObject { { "bootstrap", bootstrap } });
        myInfo_ = std::make_unique<core::MyUserInfo>(gateway_, settings_);
        web_ = std::make_shared<core::web::WebServices>(myInfo_.get(), router_.get(), gateway_);
        users_ = std::make_unique<core::helpers::UserInfoQuery>(router_.get(), state_.get(), gateway_, web_);
        zuls_ = std::make_unique<core::managers::ZulManager>(
            myInfo_.get(), state_.get(), gateway_, users_.get());
        blocked_ = std::make_shared<core::BlockedUsers>(gateway_);
        core::im::ImManagerServices services;
        // The session services are shared through a pointer, so the history callbacks can still be
        // filled in below, as long as that happens before `services` is moved into the manager.
        services.sessionServices = std::make_shared<core::im::ImSessionServices>();
        // As start-up decodes the revised messages the service pushes.
        services.parseHistoryMessage
            = [](const QString& json) -> std::optional<brevont::domain::ChatHistoryMessage> {
            // Malformed JSON gives a null document, and an array is not an object either; both end
            // as nullopt, so the history parser is only ever handed a real object.
            const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
            if (!document.isObject())
                return std::nullopt;
            return brevont::data::parseChatHistoryMessage(document.object());
        };
        if (loadsHistory()) {
            // As start-up wires the conversations to the chat-history service.
            services.sessionServices->setChatHistoryToken
                = [](brevont::domain::ChatHistoryGateway& history, const QString& token) {
                      // The cast is unchecked. It holds because makeChatHistoryGateway below
                      // creates exactly this type; if the factory returned another gateway, both
                      // token callbacks would have undefined behaviour. The three lambdas must
                      // change together.
                      static_cast<brevont::data::ChatHistoryGatewayImpl&>(history).setToken(token);
                  };
            services.sessionServices->hasChatHistoryToken
                = [](const brevont::domain::ChatHistoryGateway& history) {
                      return static_cast<const brevont::data::ChatHistoryGatewayImpl&>(history).hasToken();
                  };
            // The lambda captures the raw WebServices pointer, so it does not keep the object
            // alive. The manager takes this factory over, which is one reason TearDown resets
            // manager_ before web_. Each gateway is tied to its conversation id before it is
            // handed out.
            services.makeChatHistoryGateway = [web = web_.get()](const QString& imId) {
                auto history = std::make_shared<brevont::data::ChatHistoryGatewayImpl>(web);
                history->setImId(imId);
                return history;
            };
        }
        // `services` is moved from here and must not be used afterwards. The manager gets raw
        // pointers to zuls_, myInfo_ and state_, so those have to outlive it.
        manager_ = std::make_unique<core::im::Manager>(zuls_.get(), myInfo_.get(), state_.get(), nullptr,
            nullptr, blocked_, nullptr, nullptr, unread_, gateway_, std::move(services));
    }

    // Whether the conversations reach the chat-history service, as in the program.
    virtual bool loadsHistory() const { return false; }

    void TearDown() override
    {
        quitAsTheProgramDoes();
        // From here on the objects go in reverse order of building, each before those it holds raw
        // pointers to, and the base comes last because gateway_ and state_ belong to it.
        // GoogleTest runs TearDown even after a failed SetUp; resetting a pointer that was never
        // filled does nothing.
        manager_.reset();
        blocked_.reset();
        zuls_.reset();
        users_.reset();
        web_.reset();
        myInfo_.reset();
        router_.reset();
        EndToEndClient::TearDown();
    }

    // Signs in and waits for the chat-history token: a token arriving later starts every
    // conversation again, local echoes and all.
    void signInAndAwaitToken()
    {
        // The spy exists before sign-in starts, and the wait tests its count, so a token that
        // arrives while signInAsAlice() is still running is counted too.
        QSignalSpy token(gateway_.get(), &brevont::domain::ServerGateway::imChatHistoryTokenReceived);
        signInAsAlice();
        ASSERT_TRUE(QTest::qWaitFor([&] { return token.count() > 0; }, kWaitMs));
    }

    // Waits until the echo bot is known to the zul manager before asking for the conversation.
    // EXPECT is used because ASSERT cannot return from a function with a result; after a timeout
    // the session is still requested, and the callers assert on what they get.
    QSharedPointer<core::im::ImSession> echoSession()
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return zuls_->findZul(world::echobot); }, kWaitMs));
        return manager_->imSession(world::echobot);
    }

    // Null has two meanings here: the conversation is empty, or its last row is of another kind,
    // such as a cleared mark.
    static QSharedPointer<Text> lastText(core::im::ImSession& session)
    {
        const auto messages = session.chatlog()->messages();
        return messages.isEmpty() ? nullptr : qSharedPointerDynamicCast<Text>(messages.last());
    }

    // The text row the service knows by `id`; null when the conversation holds none.
    static QSharedPointer<Text> textWithServerId(
        core::im::ImSession& session, brevont::domain::ServerMessageId id)
    {
        for (const auto& row : session.chatlog()->messages()) {
            const auto text = qSharedPointerDynamicCast<Text>(row);
            // An empty optional never equals an id, so rows the service has not yet confirmed are
            // passed over.
            if (text && text->serverMessageId == id)
                return text;
        }
        return nullptr;
    }

    // Declared in the order SetUp builds them, so that even implicit destruction, which runs in
    // reverse, would release users before what they use.
    std::unique_ptr<core::Router> router_;
    std::unique_ptr<core::MyUserInfo> myInfo_;
    std::shared_ptr<core::web::WebServices> web_;
    std::unique_ptr<core::helpers::UserInfoQuery> users_;
    std::unique_ptr<core::managers::ZulManager> zuls_;
    std::shared_ptr<core::BlockedUsers> blocked_;
    std::shared_ptr<brevont::domain::im::UnreadConversations> unread_
        = std::make_shared<brevont::data::im::UnreadConversationsImpl>();
    std::unique_ptr<core::im::Manager> manager_;
};

TEST_F(ImSessionsEndToEnd, AMessageIsConfirmedAndTheAnswerReachesTheWindows)
{
    signInAndAwaitToken();
    const auto session = echoSession();
    ASSERT_TRUE(session);
    QStringList heard;
    // Connected before sending, so the answer cannot arrive unheard.
    QObject::connect(manager_.get(), &core::im::Manager::messageReceived,
        [&](UserId userId, QSharedPointer<core::chatlog::messages::Message> message) {
            if (const auto text = qSharedPointerDynamicCast<Text>(message))
                heard << QStringLiteral("%1: %2").arg(userId).arg(text->text);
        });
    // The odd spacing is deliberate: the ends are trimmed and the inner run of space, newline,
    // space becomes one space, leaving "hello there". The local echo is already the last row when
    // the call returns, before the service has replied.
    session->sendTextMessage(QStringLiteral("  hello \n there "));
    const auto echo = lastText(*session);
    ASSERT_TRUE(echo);
    EXPECT_EQ(echo->text, QStringLiteral("hello there"));
    // Confirmation fills in the id on this same row object, which is why holding on to `echo` is
    // enough.
    ASSERT_TRUE(QTest::qWaitFor([&] { return echo->serverMessageId.has_value(); }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !heard.isEmpty(); }, kWaitMs));
    // Comparing the whole list also shows that alice's own message is not announced as received.
    EXPECT_EQ(heard, QStringList { QStringLiteral("%1: You said: hello there").arg(world::echobot) });
    const auto rows = session->chatlog()->messages();
    // One row is alice's, the other is the answer. A confirmation that added a row instead of
    // completing the echo would make it three; date rows and other kinds are not counted.
    EXPECT_EQ(std::count_if(rows.cbegin(), rows.cend(),
                  [](const auto& row) { return row->type == core::chatlog::messages::Message::Type::Text; }),
        2);
}

TEST_F(ImSessionsEndToEnd, ARefusedMessageIsMarkedFailedAndGoesOutOnResend)
{
    signInAndAwaitToken();
    const auto session = echoSession();
    ASSERT_TRUE(session);
    // Arms a refusal for the next message only, so the resend further down gets through. The start
    // of the reply shows that the simulator accepted the command.
    EXPECT_TRUE(
        sim().control(QStringLiteral("refuse-next-im"), QStringLiteral("Slow down")).startsWith("the next"));
    session->sendTextMessage(QStringLiteral("first try"));
    const auto echo = lastText(*session);
    ASSERT_TRUE(echo);
    ASSERT_TRUE(QTest::qWaitFor([&] { return echo->failedAction.has_value(); }, kWaitMs));
    EXPECT_EQ(*echo->failedAction, core::chatlog::messages::MessageAction::Send);
    EXPECT_FALSE(echo->serverMessageId);
    // The row is addressed by its client id, since a refused message has no server id.
    session->resendMessage(echo->clientMessageId);
    // Checked without waiting: the resend clears the mark at once, before the service can answer.
    EXPECT_FALSE(echo->failedAction);
    ASSERT_TRUE(QTest::qWaitFor([&] { return echo->serverMessageId.has_value(); }, kWaitMs));
    EXPECT_FALSE(echo->failedAction);
}

TEST_F(ImSessionsEndToEnd, EditsDeletesAndClearsComeBackFromTheService)
{
    signInAndAwaitToken();
    const auto session = echoSession();
    ASSERT_TRUE(session);
    session->sendTextMessage(QStringLiteral("hello"));
    const auto mine = lastText(*session);
    ASSERT_TRUE(mine);
    ASSERT_TRUE(QTest::qWaitFor([&] { return mine->serverMessageId.has_value(); }, kWaitMs));
    // The server id is kept as the key for later lookups, so the checks after the edit read
    // whichever row the conversation holds then, not the pointer taken before it.
    const brevont::domain::ServerMessageId mineId = *mine->serverMessageId;
    // Until the answer comes, the last row is alice's own, so the sender tells the two apart. The
    // null test covers a last row that is not text.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return lastText(*session) && lastText(*session)->senderId == world::echobot; }, kWaitMs));
    const auto theirs = lastText(*session);
    ASSERT_TRUE(theirs->serverMessageId);

    // An own message is edited on both sides; the other's message is not the sender's to edit.
    session->editMessage(mine->clientMessageId, QStringLiteral("hello again"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto row = textWithServerId(*session, mineId);
            return row && row->text == QStringLiteral("hello again");
        },
        kWaitMs));
    session->editMessage(theirs->clientMessageId, QStringLiteral("not mine"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return theirs->failedAction.has_value(); }, kWaitMs));
    EXPECT_EQ(*theirs->failedAction, core::chatlog::messages::MessageAction::Edit);
    // The refused edit leaves the bot's wording as it was; only the failure mark is added.
    EXPECT_EQ(theirs->text, QStringLiteral("You said: hello"));

    // A deleted message leaves the conversation.
    session->deleteMessage(textWithServerId(*session, mineId)->clientMessageId);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !textWithServerId(*session, mineId); }, kWaitMs));

    // Cleared for me: the rows go.
    session->clearChatHistoryForMe();
    ASSERT_TRUE(QTest::qWaitFor([&] { return session->chatlog()->messages().isEmpty(); }, kWaitMs));
    // An empty conversation alone would also be seen if the rows were dropped only locally; the
    // recorded request shows that the service was told.
    EXPECT_TRUE(sim().recorder().waitForRequest(Cli_ImControlHistory, kWaitMs));

    // Cleared for both.
    session->sendTextMessage(QStringLiteral("once more"));
    const auto again = lastText(*session);
    ASSERT_TRUE(QTest::qWaitFor([&] { return again->serverMessageId.has_value(); }, kWaitMs));
    // The answer must be in before the clear. One arriving later would add a text row after the
    // cleared mark and break the checks below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lastText(*session)->senderId == world::echobot; }, kWaitMs));
    QSignalSpy clearedForBoth(gateway_.get(), &brevont::domain::ServerGateway::imChatHistoryClearedForBoth);
    session->clearChatHistoryForBoth();
    ASSERT_TRUE(clearedForBoth.wait(kWaitMs));
    // The history goes; a date row and the cleared row by alice stand in its place.
    const auto rows = session->chatlog()->messages();
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.last()->type, core::chatlog::messages::Message::Type::HistoryCleared);
    EXPECT_EQ(rows.last()->senderId, world::alice);
    EXPECT_TRUE(std::none_of(rows.cbegin(), rows.cend(),
        [](const auto& row) { return row->type == core::chatlog::messages::Message::Type::Text; }));

    // The conversation itself goes from the recent list.
    const QString imId = QString::number(sim::World::conversationKey(world::alice, world::echobot));
    QSignalSpy deleted(gateway_.get(), &brevont::domain::ServerGateway::recentConversationDeleteConfirmed);
    // Goes straight to the gateway, not through the session; the confirmation carries the same
    // conversation id back.
    gateway_->imDeleteConversation(imId);
    ASSERT_TRUE(deleted.wait(kWaitMs));
    EXPECT_EQ(deleted.first().first().toString(), imId);
}

// Runs the same set-up with the chat-history gateway and its token callbacks wired in.
class ImHistoryEndToEnd : public ImSessionsEndToEnd
{
protected:
    bool loadsHistory() const override { return true; }
};

// alice opens her conversation with bob: every line loaded from its history (the cleared mark,
// the missed call, the gift, the texts) carries the time the service stored for it, not the time
// it was loaded.
TEST_F(ImHistoryEndToEnd, LoadedHistoryLinesCarryTheirOwnTimes)
{
    signInAndAwaitToken();
    ASSERT_TRUE(QTest::qWaitFor([&] { return zuls_->findZul(world::bob); }, kWaitMs));
    // Maps each stored line's id to its timestamp in milliseconds, taken from the simulator's own
    // world as the reference for the loaded rows.
    QHash<qint64, qint64> said;
    for (const sim::WorldConversation& c : sim().world().conversationsOf(world::alice)) {
        // A conversation keeps its two members as low and high, so bob may be on either side. The
        // list is already limited to alice's conversations, so finding bob is enough.
        if (c.low == world::bob || c.high == world::bob) {
            for (const sim::WorldLine& line : c.messages)
                said.insert(line.id, line.timestampMs);
        }
    }
    // Guards against a vacuous pass: with no stored lines, the loop at the end would check
    // nothing.
    ASSERT_GE(said.size(), 5);
    const auto session = manager_->imSession(world::bob);
    ASSERT_TRUE(session);
    session->open();
    using Type = core::chatlog::messages::Message::Type;
    // Collects the kinds of those rows whose server id is among the stored lines. Rows without an
    // id, or with an unknown one, are left out, so they cannot upset the exact comparison with
    // `expected`.
    const auto loadedKinds = [&] {
        QSet<int> kinds;
        for (const auto& row : session->chatlog()->messages()) {
            if (row->serverMessageId && said.contains(*row->serverMessageId))
                kinds.insert(int(row->type));
        }
        return kinds;
    };
    const QSet<int> expected { int(Type::HistoryCleared), int(Type::CallInfo), int(Type::Gift),
        int(Type::Text) };
    // Lists the rows as kind:id for the failure message, with -1 for a row that has no server id.
    // GoogleTest evaluates it only when the assertion fails.
    const auto shown = [&] {
        QStringList rows;
        for (const auto& row : session->chatlog()->messages())
            rows << QStringLiteral("%1:%2").arg(int(row->type)).arg(row->serverMessageId.value_or(-1));
        return rows.join(QLatin1Char(' ')).toStdString();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return loadedKinds() == expected; }, kWaitMs)) << shown();
    const qint64 now = duzi::base::currentMSecsSinceEpoch();
    for (const auto& row : session->chatlog()->messages()) {
        if (!row->serverMessageId || !said.contains(*row->serverMessageId))
            continue;
        EXPECT_EQ(row->time.toMSecsSinceEpoch(), said.value(*row->serverMessageId))
            << "line " << *row->serverMessageId << " of kind " << int(row->type);
        // The stored lines are at least an hour old: a line stamped on loading would be minutes old.
        EXPECT_LT(row->time.toMSecsSinceEpoch(), now - 30 * 60 * 1000);
    }
}

// What the service does on its own to a conversation: a link preview, a report mark, a moderator's
// delete (the row stays), a refused clear for both, and a refused chat-history token.
TEST_F(ImSessionsEndToEnd, TheServicesOwnChangesReachTheConversation)
{
    signInAndAwaitToken();
    const auto session = echoSession();
    ASSERT_TRUE(session);
    session->sendTextMessage(QStringLiteral("look at https://example.com/"));
    const auto mine = lastText(*session);
    ASSERT_TRUE(mine);
    ASSERT_TRUE(QTest::qWaitFor([&] { return mine->serverMessageId.has_value(); }, kWaitMs));
    const QString imId = QString::number(sim::World::conversationKey(world::alice, world::echobot));
    // The simulator's message commands take the conversation id and the server message id,
    // separated by a space.
    const QString target = QStringLiteral("%1 %2").arg(imId).arg(*mine->serverMessageId);

    EXPECT_TRUE(sim().control(QStringLiteral("urlmeta"), target).startsWith(QLatin1String("link preview")));
    // The preview, and the report mark after it, appear on the existing row, so `mine` can be
    // watched directly.
    ASSERT_TRUE(QTest::qWaitFor([&] { return mine->urlMetadata.has_value(); }, kWaitMs));
    EXPECT_TRUE(sim().control(QStringLiteral("report"), target).startsWith(QLatin1String("message")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return mine->reported; }, kWaitMs));

    QSignalSpy updated(gateway_.get(), &brevont::domain::ServerGateway::instantMessageUpdated);
    EXPECT_TRUE(sim().control(QStringLiteral("admin-delete"), target).startsWith(QLatin1String("message")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return updated.count() > 0; }, kWaitMs));
    // Lets handlers still queued behind the update run first; otherwise the row could be found
    // simply because nothing had acted on the delete yet.
    QCoreApplication::processEvents();
    EXPECT_TRUE(textWithServerId(*session, *mine->serverMessageId));
    // A conversation id that is not a number is answered with an error.
    EXPECT_TRUE(sim().control(QStringLiteral("admin-delete"), QStringLiteral("x 1")).startsWith("error"));

    QSignalSpy refused(gateway_.get(), &brevont::domain::ServerGateway::imChatHistoryClearForBothUnconfirmed);
    EXPECT_TRUE(
        sim().control(QStringLiteral("refuse-clear"), QStringLiteral("not now")).startsWith("the next"));
    session->clearChatHistoryForBoth();
    ASSERT_TRUE(QTest::qWaitFor([&] { return refused.count() > 0; }, kWaitMs));
    // The second argument of the signal carries the reason, word for word as given to the
    // simulator.
    EXPECT_EQ(refused.first().at(1).toString(), QStringLiteral("not now"));
    // After a refused clear the message must still be there.
    EXPECT_TRUE(textWithServerId(*session, *mine->serverMessageId));

    QSignalSpy tokenFailed(manager_.get(), &core::im::Manager::imChatHistoryTokenRequestFailed);
    EXPECT_TRUE(sim()
                    .control(QStringLiteral("token-fail"), QStringLiteral("History is resting"))
                    .startsWith("token-fail"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tokenFailed.count() > 0; }, kWaitMs));
    EXPECT_EQ(tokenFailed.first().first().toString(), QStringLiteral("History is resting"));
    // A new spy, created after the failure, so the token received at sign-in is not mistaken for
    // this one.
    QSignalSpy token(gateway_.get(), &brevont::domain::ServerGateway::imChatHistoryTokenReceived);
    EXPECT_TRUE(
        sim().control(QStringLiteral("token"), QString::number(world::alice)).startsWith("token sent to 1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return token.count() > 0; }, kWaitMs));
    EXPECT_FALSE(token.first().first().toString().isEmpty());
}

} // namespace
