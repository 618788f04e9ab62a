#include "app/RoomServices.h"

#include "core/BlockedUsers.h"
#include "core/helpers/UserInfoQuery.h"
#include "core/rooms/RoomBrowser.h"
#include "core/rooms/SystemMessagesFilter.h"
#include "core/web/WebServices.h"
#include "data/deeplinks/DeepLinkUtilsImpl.h"
#include "data/rooms/RoomJoinTokenRepository.h"
#include "duzi/base/Reply.h"
#include "tests/support/NullSettingsRepository.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/RecordingMediaGateway.h"
#include "tests/support/RecordingServerGateway.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

// As at start-up: the locator exists but holds nothing until every service is made.
TEST(StartupRoomServices, RoomSessionsGetTheServicesAboutToBePublished)
{
    const bool ownsCore = !core::Core::instance();
    if (ownsCore)
        core::Core::init();
    ASSERT_FALSE(core::Core::instance()->isPublished());

    auto gateway = std::make_shared<testsupport::RecordingServerGateway>();
    testsupport::NullSettingsRepository settings;
    core::Core::Services services;
    services.blockedUsers = std::make_shared<core::BlockedUsers>(gateway);
    services.webServices = std::make_shared<core::web::WebServices>(nullptr, nullptr, gateway);
    services.userInfoQuery = std::make_shared<core::helpers::UserInfoQuery>(nullptr, gateway);
    services.roomSystemMessagesFilter = std::make_shared<core::rooms::SystemMessagesFilter>(&settings);
    services.mediaGateway = std::make_shared<testsupport::RecordingMediaGateway>();
    services.analytics = std::make_shared<testsupport::RecordingAnalytics>();
    services.roomBrowser = std::make_shared<core::rooms::RoomBrowser>(gateway);

    const core::rooms::ManagerServices rooms = startupRoomServices(services, gateway);
    // Without the block list a room shows blocked senders' lines and asks for history without it.
    EXPECT_EQ(rooms.session.blockedUsers, services.blockedUsers.get());
    EXPECT_EQ(rooms.session.userInfoQuery, services.userInfoQuery.get());
    EXPECT_EQ(rooms.session.webServices, services.webServices.get());
    EXPECT_EQ(rooms.session.systemMessagesFilter, services.roomSystemMessagesFilter.get());
    EXPECT_EQ(rooms.session.mediaGateway, services.mediaGateway);
    EXPECT_EQ(rooms.session.analytics, services.analytics);
    EXPECT_EQ(rooms.roomBrowser, services.roomBrowser.get());
    EXPECT_TRUE(rooms.session.makeChatHistoryGateway && rooms.session.makeChatHistoryGateway());
    EXPECT_TRUE(rooms.session.adminConsoleFactory);

    if (ownsCore)
        core::Core::destroy();
}

// The link of a private room names the join token the directory has learnt by then (the token of a
// room made after start-up too); before that there is no link to show.
TEST(StartupRoomServices, PrivateRoomLinksNameTheJoinTokenKnownAtTheTime)
{
    auto tokens = std::make_shared<brevont::data::RoomJoinTokenRepository>();
    brevont::data::DeepLinkUtilsImpl links(privateRoomJoinTokens(tokens), [] { return QString(); }, nullptr, {});
    const auto linkOf = [&links] {
        QString link;
        bool done = false;
        QObject context;
        links.roomLink(brevont::domain::RoomId::fromPrivateId(4001))
            ->subscribe(&context, [&](duzi::base::Reply<QUrl>* reply) {
                link = reply->hasValue() ? reply->value().toString() : QString();
                done = true;
            });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
        return link;
    };
    EXPECT_EQ(linkOf(), QString());
    tokens->setToken(4001, QStringLiteral("den-token"));
    EXPECT_EQ(linkOf(), QStringLiteral("brevont://join_private/den-token"));
    EXPECT_EQ(privateRoomJoinTokens({})(4001), QString());
}

// The directory is the store's one owner: the link maker and the room sessions only look into it,
// and once it is gone they name no token instead of keeping a stale store alive.
TEST(StartupRoomServices, JoinTokenLookUpsDoNotKeepTheStoreAlive)
{
    const bool ownsCore = !core::Core::instance();
    if (ownsCore)
        core::Core::init();
    auto gateway = std::make_shared<testsupport::RecordingServerGateway>();
    core::Core::Services services;
    services.roomBrowser = std::make_shared<core::rooms::RoomBrowser>(gateway);
    auto tokens = std::make_shared<brevont::data::RoomJoinTokenRepository>();
    tokens->setToken(4001, QStringLiteral("den-token"));
    services.roomBrowser->setJoinTokenRepository(tokens);
    const std::weak_ptr<brevont::data::RoomJoinTokenRepository> watch = tokens;
    tokens.reset();

    const auto tokenOf = privateRoomJoinTokens(services.roomBrowser->joinTokenRepository());
    const core::rooms::ManagerServices rooms = startupRoomServices(services, gateway);
    ASSERT_TRUE(rooms.session.joinToken && rooms.session.privateIdForToken);
    EXPECT_EQ(tokenOf(4001), QStringLiteral("den-token"));
    EXPECT_EQ(rooms.session.privateIdForToken(QStringLiteral("den-token")), std::optional<int>(4001));

    services.roomBrowser.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(tokenOf(4001), QString());
    EXPECT_EQ(rooms.session.joinToken(4001), QString());
    EXPECT_EQ(rooms.session.privateIdForToken(QStringLiteral("den-token")), std::nullopt);

    if (ownsCore)
        core::Core::destroy();
}

} // namespace
