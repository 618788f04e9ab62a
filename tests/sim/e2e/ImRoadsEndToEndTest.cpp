// The roads into private conversations that start at the service: strangers who write first,
// console lines, casts, gifts, invitations, a hostile picture, the history a clear leaves, the
// contact search and the sign-out that closes every conversation. Alice's IM manager is wired as
// start-up wires it, over the real engine road.

#include "EndToEndFixture.h"
#include "data/im/UnreadConversationsImpl.h"

#include "core/BlockedUsers.h"
#include "core/MessageCastListener.h"
#include "core/UsersInfoCache.h"
#include "core/Core.h"
#include "core/chatlog/CommonChatlog.h"
#include "core/chatlog/messages/Gift.h"
#include "core/chatlog/messages/Image.h"
#include "core/chatlog/messages/MsgCast.h"
#include "core/chatlog/messages/PublicRoomInvite.h"
#include "core/chatlog/messages/Text.h"
#include "core/gifts/Listener.h"
#include "core/events/Bus.h"
#include "core/helpers/UserInfoQuery.h"
#include "core/im/ImSessionImpl.h"
#include "core/im/Manager.h"
#include "core/managers/ZulManager.h"
#include "core/managers/ZulSearchManager.h"
#include "core/rooms/RoomBrowser.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionController.h"
#include "core/session/SessionState.h"
#include "core/web/WebServices.h"
#include "data/chathistory/ChatHistoryFormat.h"
#include "data/chathistory/ChatHistoryGatewayImpl.h"
#include "data/gateway/BvlibGateway.h"
#include "data/im/RecentConversationsRepositoryImpl.h"
#include "data/rooms/RoomDirectoryGateway.h"
#include "data/rooms/RoomInvitesRepositoryImpl.h"
#include "domain/ServerGateway.h"
#include "domain/gateway/ChatlogImage.h"
#include "sim/core/World.h"
#include "tests/support/Borrowed.h"
#include "tests/support/WorldIds.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

using brevont::domain::UserId;
using core::chatlog::messages::Message;

// Wires a client's private-conversation services to the simulated service and tests them from both
// ends. A test signs in, pushes lines, gifts or invitations through control(), and runs the event
// loop until they show up as rows, unread counts or signals. SetUp builds the services in
// dependency order and hands them to manager_, which turns what arrives into sessions; TearDown
// quits first and then releases everything in the opposite order, because many of the links are
// raw pointers. The helpers look a user up in zuls_ before they ask manager_ for the session, so a
// test can poll them before the first line has arrived.
class ImRoadsEndToEnd : public e2etest::EndToEndClient
{
protected:
    // Short enough for a test, long enough for the user to accept in between.
    static constexpr std::chrono::milliseconds kSecondLook { 400 };

    void SetUp() override
    {
        EndToEndClient::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so the failure has to be
        // checked here before anything is built on gateway_, settings_ or state_.
        if (HasFatalFailure())
            return;
        router_ = serviceRouter();
        myInfo_ = std::make_unique<core::MyUserInfo>(gateway_, settings_);
        web_ = std::make_shared<core::web::WebServices>(myInfo_.get(), router_.get(), gateway_);
        web_->setNetworkAccessManager(std::make_shared<QNetworkAccessManager>());
        users_ = std::make_unique<core::helpers::UserInfoQuery>(router_.get(), state_.get(), gateway_, web_);
        // state_ and myInfo_ are lent, not shared: the fixture keeps ownership of both, so
        // recents_ has to be released before them.
        recents_ = std::make_shared<brevont::data::im::RecentConversationsRepositoryImpl>(
            gateway_, testsupport::borrowed(state_.get()), testsupport::borrowed(myInfo_.get()));
        // unread_ already exists here through its member initializer. The same object goes to
        // manager_ below, so both work on one set of counts, which the tests read directly.
        zuls_ = std::make_unique<core::managers::ZulManager>(myInfo_.get(), state_.get(), gateway_, recents_,
            unread_, std::make_unique<core::UsersInfoCache>());
        zuls_->setUserInfoQuery(users_.get());
        blocked_ = std::make_shared<core::BlockedUsers>(gateway_);
        gifts_ = std::make_unique<core::gifts::Listener>(gateway_);
        casts_ = std::make_unique<core::MessageCastListener>(gateway_, nullptr);
        invites_ = std::make_shared<brevont::data::RoomInvitesRepositoryImpl>(gateway_);
        directory_ = std::make_shared<brevont::data::RoomDirectoryGateway>(router_, gateway_, web_);
        directory_->setNetworkAccessManager(std::make_shared<QNetworkAccessManager>());
        browser_ = std::make_shared<core::rooms::RoomBrowser>(gateway_);
        browser_->setDirectoryGateway(directory_);
        // The browser needs the directory and the invitations need the browser, so the browser is
        // handed to invites_ only now, although invites_ was built earlier.
        invites_->setRoomBrowser(browser_);
        // The invitation rows ask the locator's room browser about their room.
        core::Core::Services located = startCore(router_.get(), myInfo_.get());
        // Only the room browser is replaced in the set that startCore returned; the other services
        // are published again as they were. The set is moved away, so it must not be used after
        // the publish.
        located.roomBrowser = browser_;
        core::Core::instance()->publish(std::move(located));
        core::im::ImManagerServices services;
        services.sessionServices = std::make_shared<core::im::ImSessionServices>();
        // Replaces the delay with the short test value; the test about strangers relies on it to
        // accept one of them before the look takes place.
        services.secondLookDelay = kSecondLook;
        // Turns the text of one history message into a message. Text that is not valid JSON, or
        // whose top level is not an object, such as "[1]", gives no message instead of reaching
        // the parser.
        services.parseHistoryMessage
            = [](const QString& json) -> std::optional<brevont::domain::ChatHistoryMessage> {
            const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
            if (!document.isObject())
                return std::nullopt;
            return brevont::data::parseChatHistoryMessage(document.object());
        };
        // The manager gets plain pointers to zuls_, myInfo_, state_, gifts_ and casts_, so they
        // must outlive it. That is why it is built last and is the first to be reset in TearDown.
        manager_ = std::make_unique<core::im::Manager>(zuls_.get(), myInfo_.get(), state_.get(), gifts_.get(),
            casts_.get(), blocked_, invites_, recents_, unread_, gateway_, std::move(services));
    }

    void TearDown() override
    {
        // Quitting comes first, while the manager and the services it points to still exist.
        quitAsTheProgramDoes();
        manager_.reset();
        // The core was started with plain pointers to router_ and myInfo_, so it goes before
        // either of them is reset.
        core::Core::destroy();
        // Objects released with deleteLater wait for an event loop, and none runs between here and
        // the resets. Delivering the deferred deletes now, for all receivers, destroys them while
        // the services below are still alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The bus is taken down only by the fixture that owns it.
        if (ownsBus_)
            core::events::Bus::teardown();
        // From here the order is the exact reverse of SetUp, so a service goes before those it was
        // built from. For the shared ones, reset gives up only the fixture's own reference.
        browser_.reset();
        directory_.reset();
        invites_.reset();
        casts_.reset();
        gifts_.reset();
        blocked_.reset();
        zuls_.reset();
        recents_.reset();
        users_.reset();
        web_.reset();
        myInfo_.reset();
        router_.reset();
        // The base goes last because state_ and gateway_, which the services above were given, are
        // not released by this class.
        EndToEndClient::TearDown();
    }

    // Signs in and waits for the chat-history token: a later token starts every conversation again.
    void signInAndAwaitToken(const QString& nickname = QString(), const QString& password = QString())
    {
        // The spy is set up before the sign-in, so a token that comes during it is counted too.
        QSignalSpy token(gateway_.get(), &brevont::domain::ServerGateway::imChatHistoryTokenReceived);
        // With no nickname the sign-in is alice's, and a password passed along with it is ignored.
        if (nickname.isEmpty())
            signInAsAlice();
        else
            signIn(nickname, password);
        // Checks the count instead of waiting for the next signal, since the token may already
        // have come while signing in. On a timeout the helper returns here and token_ stays empty.
        ASSERT_TRUE(QTest::qWaitFor([&] { return token.count() > 0; }, kWaitMs));
        token_ = token.first().first().toString();
    }

    QSharedPointer<core::im::ImSession> sessionOnceKnown(UserId userId)
    {
        // EXPECT is used because a fatal assertion cannot leave a function that returns a value.
        // After a timeout the manager is still asked, so callers check the returned session
        // themselves.
        EXPECT_TRUE(QTest::qWaitFor([&] { return zuls_->findZul(userId); }, kWaitMs)) << userId;
        return manager_->imSession(userId);
    }

    // The rows of the conversation with `userId` of one kind (none while there is no session).
    QVector<QSharedPointer<Message>> rowsOf(UserId userId, Message::Type type)
    {
        QVector<QSharedPointer<Message>> out;
        // Safe to poll: a user not yet known gives an empty list, and the manager is not asked for
        // a session.
        if (!zuls_->findZul(userId))
            return out;
        const auto session = manager_->imSession(userId);
        if (!session)
            return out;
        // Rows keep their order in the chatlog, so first() on the result is the first row of that
        // kind in the conversation.
        for (const auto& row : session->chatlog()->messages()) {
            if (row->type == type)
                out.push_back(row);
        }
        return out;
    }

    QString control(const QString& word, const QString& argument)
    {
        const QString answer = sim().control(word, argument);
        // A refused command is recorded as a failure together with its word and the answer, but
        // the test goes on, so the wait that follows may fail as well.
        EXPECT_FALSE(answer.startsWith(QLatin1String("error"))) << (word + QStringLiteral(": ") + answer).toStdString();
        return answer;
    }

    std::shared_ptr<core::Router> router_;
    std::unique_ptr<core::MyUserInfo> myInfo_;
    std::shared_ptr<core::web::WebServices> web_;
    std::unique_ptr<core::helpers::UserInfoQuery> users_;
    std::shared_ptr<brevont::domain::im::UnreadConversations> unread_
        = std::make_shared<brevont::data::im::UnreadConversationsImpl>();
    std::shared_ptr<brevont::data::im::RecentConversationsRepositoryImpl> recents_;
    std::unique_ptr<core::managers::ZulManager> zuls_;
    std::shared_ptr<core::BlockedUsers> blocked_;
    std::unique_ptr<core::gifts::Listener> gifts_;
    std::unique_ptr<core::MessageCastListener> casts_;
    std::shared_ptr<brevont::data::RoomDirectoryGateway> directory_;
    std::shared_ptr<core::rooms::RoomBrowser> browser_;
    std::shared_ptr<brevont::data::RoomInvitesRepositoryImpl> invites_;
    // Declared after the services it points to, so even implicit destruction would take it before
    // them.
    std::unique_ptr<core::im::Manager> manager_;
    QString token_;
};

// Strangers who write first: one who takes messages from anybody is accepted from the start; one
// without a record stays undecided, and the windows hear of the line only if alice accepts within
// the second look.
TEST_F(ImRoadsEndToEnd, StrangersWhoWriteFirstAreAcceptedOnlyAsTheyShouldBe)
{
    signInAndAwaitToken();
    QStringList heard;
    // Connected before the first line is sent, so that the check for erin at the end covers the
    // whole test.
    QObject::connect(manager_.get(), &core::im::Manager::messageReceived,
        [&](UserId userId, QSharedPointer<Message>) { heard << QString::number(userId); });

    control(QStringLiteral("im"), QStringLiteral("%1 hi, I am grace").arg(world::grace));
    const auto grace = sessionOnceKnown(world::grace);
    ASSERT_TRUE(grace);
    // Her user information says she takes messages from anybody.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return grace->acceptanceStatus() == std::optional<bool>(true); }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.contains(QString::number(world::grace)); }, kWaitMs));

    control(QStringLiteral("im"), QStringLiteral("%1 hello from erin").arg(world::erin));
    const auto erin = sessionOnceKnown(world::erin);
    ASSERT_TRUE(erin);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !rowsOf(world::erin, Message::Type::Text).isEmpty(); }, kWaitMs));
    // An empty status means undecided, which differs from false, a refused conversation.
    EXPECT_EQ(erin->acceptanceStatus(), std::nullopt);

    // Frank writes only after erin's line has arrived, and both wait the same delay. If her line
    // comes at 0 ms and his at 50 ms, her look is due at 400 ms and his at 450 ms, so hearing of
    // frank means that hers is over.
    control(QStringLiteral("im"), QStringLiteral("%1 hello from frank").arg(world::frank));
    const auto frank = sessionOnceKnown(world::frank);
    ASSERT_TRUE(frank);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !rowsOf(world::frank, Message::Type::Text).isEmpty(); }, kWaitMs));
    EXPECT_EQ(frank->acceptanceStatus(), std::nullopt);
    // Has to happen within the second-look delay after frank's line; the steps between the two
    // must therefore stay short.
    frank->accept();
    EXPECT_EQ(frank->acceptanceStatus(), std::optional<bool>(true));
    // Erin's second look came first and found her undecided.
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.contains(QString::number(world::frank)); }, kWaitMs));
    // An absence can be checked here without a further wait, because frank's line, due later, has
    // already been heard.
    EXPECT_FALSE(heard.contains(QString::number(world::erin)));
    EXPECT_EQ(erin->acceptanceStatus(), std::nullopt);
}

// Carol has not accepted frank's conversation: the service's list says so and her session starts
// refused.
TEST_F(ImRoadsEndToEnd, AConversationPendingAcceptanceStartsRefused)
{
    signInAndAwaitToken(QStringLiteral("carol"), QStringLiteral("carol-sings"));
    // The list has to hold frank before the session is asked for, since the starting status under
    // test comes from that list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return recents_->contains(world::frank); }, kWaitMs));
    const auto frank = sessionOnceKnown(world::frank);
    ASSERT_TRUE(frank);
    // Compared with an explicit false, so an undecided session, whose status is empty, fails here.
    EXPECT_EQ(frank->acceptanceStatus(), std::optional<bool>(false));
    frank->accept();
    EXPECT_EQ(frank->acceptanceStatus(), std::optional<bool>(true));
}

// Lines from either console reach that console's session and count as unread there; a command
// typed into the console is answered by the console.
TEST_F(ImRoadsEndToEnd, ConsoleLinesReachTheirConsoleAndCommandsAreAnswered)
{
    signInAndAwaitToken();
    const struct
    {
        UserId console;
        QString nickname;
    } consoles[]
        = { { world::console, QStringLiteral("Console") }, { world::console2, QStringLiteral("Console 2") } };
    for (const auto& row : consoles) {
        SCOPED_TRACE(row.nickname.toStdString());
        control(QStringLiteral("im"), QStringLiteral("%1 server restarted").arg(row.console));
        ASSERT_TRUE(QTest::qWaitFor([&] { return zuls_->findZul(row.console); }, kWaitMs));
        EXPECT_EQ(zuls_->findZul(row.console)->nickname(), row.nickname);
        const auto console = manager_->adminConsoleSession(row.console);
        ASSERT_TRUE(console);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !console->messages().isEmpty(); }, kWaitMs));
        EXPECT_TRUE(console->messages().first().contains(QStringLiteral("server restarted")));
        // The count is kept per sender: the second console also stands at 1, not at 2, after both
        // have written.
        EXPECT_EQ(unread_->unreadMessageCount(row.console), 1);

        // Taken before the command is sent, so only later lines can count as its answer. With one
        // line present, before is 1 and the search starts at index 1, the first new line.
        const int before = console->messages().size();
        console->sendCommand(QStringLiteral("who"));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // One local copy supplies both iterators, so they belong to the same list even if
                // the console's lines change between polls.
                const QStringList lines = console->messages();
                return std::any_of(lines.cbegin() + before, lines.cend(),
                    [](const QString& line) { return line.contains(QStringLiteral("ok: who")); });
            },
            kWaitMs));
    }
}

// The team's cast, a gift from bob and bob's invitation into the Lounge each land in their
// conversation.
TEST_F(ImRoadsEndToEnd, CastsGiftsAndInvitationsLandInTheirConversations)
{
    signInAndAwaitToken();
    ASSERT_TRUE(QTest::qWaitFor([&] { return zuls_->findZul(world::bob); }, kWaitMs));

    control(QStringLiteral("cast"), QStringLiteral("A new season starts today"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !rowsOf(world::team, Message::Type::MsgCast).isEmpty(); }, kWaitMs));
    EXPECT_EQ(zuls_->findZul(world::team)->nickname(), QStringLiteral("Brevont Team"));
    EXPECT_EQ(rowsOf(world::team, Message::Type::MsgCast).first()->senderId, world::team);
    EXPECT_EQ(unread_->unreadMessageCount(world::team), 1);

    control(QStringLiteral("imgift"), QStringLiteral("%1 12 for you").arg(world::bob));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rowsOf(world::bob, Message::Type::Gift).isEmpty(); }, kWaitMs));
    // The cast gives null when the row is not really a gift object, whatever its type field says;
    // the assertion below catches that before giftId is read.
    const auto gift = qSharedPointerDynamicCast<core::chatlog::messages::Gift>(
        rowsOf(world::bob, Message::Type::Gift).first());
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->giftId, brevont::domain::Gift(12));
    EXPECT_EQ(gift->giftName, QStringLiteral("Rose"));

    control(QStringLiteral("invite"), QStringLiteral("public %1").arg(world::loungeTable));
    // The command names only the table, so finding the row under bob is part of what is tested.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !rowsOf(world::bob, Message::Type::PublicRoomInvite).isEmpty(); }, kWaitMs));
    const auto invite = qSharedPointerDynamicCast<core::chatlog::messages::PublicRoomInvite>(
        rowsOf(world::bob, Message::Type::PublicRoomInvite).first());
    ASSERT_TRUE(invite);
    EXPECT_EQ(invite->senderId, world::bob);
}

// Mallory's picture names a uuid that climbs out of any folder: it arrives as a picture row of her
// conversation, its uuid kept as text and nothing else made of it.
TEST_F(ImRoadsEndToEnd, AHostilePictureIsOnlyARow)
{
    signInAndAwaitToken();
    control(QStringLiteral("hostile-image"), QString::number(world::alice));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !rowsOf(world::mallory, Message::Type::Image).isEmpty(); }, kWaitMs));
    const auto image = qSharedPointerDynamicCast<core::chatlog::messages::Image>(
        rowsOf(world::mallory, Message::Type::Image).first());
    // Both the cast and the row's inner picture may be null, so both are checked before the uuid
    // is read.
    ASSERT_TRUE(image && image->image);
    EXPECT_EQ(image->image->uuid, QStringLiteral("../../escape"));
    EXPECT_EQ(rowsOf(world::mallory, Message::Type::Image).size(), 1);
}

// A clear for both leaves a history_cleared line by alice, which the history then starts with.
TEST_F(ImRoadsEndToEnd, AClearForBothLeavesItsLineInTheHistory)
{
    signInAndAwaitToken();
    const auto session = sessionOnceKnown(world::echobot);
    ASSERT_TRUE(session);
    session->sendTextMessage(QStringLiteral("soon gone"));
    // A single text row does not end the wait, so the clear has more than one line to remove.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return rowsOf(world::echobot, Message::Type::Text).size() >= 2; }, kWaitMs));
    QSignalSpy cleared(gateway_.get(), &brevont::domain::ServerGateway::imChatHistoryClearedForBoth);
    session->clearChatHistoryForBoth();
    ASSERT_TRUE(cleared.wait(kWaitMs));

    // A gateway of its own reads the history back from the service, so the result does not depend
    // on what the session's chatlog shows. The token and the conversation's key are set before the
    // request.
    brevont::data::ChatHistoryGatewayImpl history(web_.get());
    history.setToken(token_);
    history.setImId(QString::number(sim::World::conversationKey(world::alice, world::echobot)));
    std::shared_ptr<brevont::domain::ChatHistoryBlock> page;
    // Kept apart from page so that a reply without a value ends the wait at once and fails on the
    // missing page, not on a timeout.
    bool done = false;
    QObject context;
    history.getHistory(false)->subscribe(
        &context, [&](brevont::domain::ChatHistoryGateway::BlockReply* reply) {
            done = true;
            if (reply->hasValue())
                page = reply->value();
        });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, kWaitMs));
    ASSERT_TRUE(page);
    // Exactly one message: the texts from before the clear are gone, and the line about the clear
    // is all that remains.
    ASSERT_EQ(page->messages.size(), 1u);
    const auto& line = page->messages.front();
    ASSERT_TRUE(line.event);
    EXPECT_EQ(line.event->type, brevont::domain::ChatHistoryEventType::HistoryCleared);
    ASSERT_TRUE(line.user);
    EXPECT_EQ(line.user->uid, world::alice);
}

// The contact search finds people, never the service's own accounts.
TEST_F(ImRoadsEndToEnd, TheContactSearchFindsPeopleButNotTheServicesAccounts)
{
    signInAndAwaitToken();
    core::managers::ZulSearchManager search(gateway_);
    // An empty list means the search must answer with no one. Results are compared whole, so an
    // extra hit fails just as a missing one does.
    const struct
    {
        const char* text;
        QVector<int> found;
    } rows[] = { { "grace", { world::grace } }, { "Console", {} }, { "Brevont", {} }, { "system", {} },
        { "mallory", { world::mallory } } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        // Tells an answer without hits from no answer yet: for "Console" it goes from unset to an
        // empty list, which ends the wait.
        std::optional<QVector<int>> found;
        QObject context;
        search.search(QString::fromLatin1(row.text))
            ->subscribe(
                &context, [&](duzi::base::Reply<QVector<core::managers::ZulSearchManager::SearchResult>>* r) {
                    QVector<int> ids;
                    if (r->hasValue()) {
                        for (const auto& hit : r->value())
                            ids.push_back(hit.userId);
                    }
                    found = ids;
                });
        ASSERT_TRUE(QTest::qWaitFor([&] { return found.has_value(); }, kWaitMs));
        EXPECT_EQ(*found, row.found);
    }
}

// Signing out closes every open conversation, consoles too, and none stays open.
TEST_F(ImRoadsEndToEnd, SigningOutClosesEveryConversation)
{
    signInAndAwaitToken();
    // The console has to write first, because its session is asked for only once the user is
    // known.
    control(QStringLiteral("im"), QStringLiteral("%1 hello admin").arg(world::console));
    ASSERT_TRUE(QTest::qWaitFor([&] { return zuls_->findZul(world::console); }, kWaitMs));
    const auto console = manager_->adminConsoleSession(world::console);
    const auto bob = sessionOnceKnown(world::bob);
    const auto echo = sessionOnceKnown(world::echobot);
    ASSERT_TRUE(console && bob && echo);
    // The console and the two conversations have different session types, so the list names their
    // common interface. It holds plain pointers; the shared pointers above keep the sessions
    // alive.
    for (core::im::SessionInterface* session :
        std::initializer_list<core::im::SessionInterface*> { console.data(), bob.data(), echo.data() })
        session->open();
    manager_->imSession(world::bob)->setActive(true);
    ASSERT_TRUE(manager_->isSessionOpen(world::bob));

    // Both spies are in place before the logout, so closings that happen during the call are
    // recorded too.
    QSignalSpy closed(manager_.get(), &core::im::Manager::imSessionClosed);
    QSignalSpy loggedOut(state_.get(), &core::SessionState::loggedOut);
    controller_->logout();
    ASSERT_TRUE(QTest::qWaitFor([&] { return loggedOut.count() > 0; }, kWaitMs));
    QVector<UserId> ids;
    for (const auto& args : closed)
        ids.push_back(args.first().value<UserId>());
    // The test does not depend on the order of closing. After sorting, the expected ids must stand
    // in ascending order, and a conversation that closed twice would show up as an extra id.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, QVector<UserId>({ world::console, world::bob, world::echobot }));
    for (UserId id : { world::console, world::bob, world::echobot })
        EXPECT_FALSE(manager_->isSessionOpen(id)) << id;
    // The sessions are still held here, so their own state can be checked as well as the manager's
    // answer.
    EXPECT_FALSE(console->isOpened());
    EXPECT_FALSE(bob->isOpened());
}

} // namespace
