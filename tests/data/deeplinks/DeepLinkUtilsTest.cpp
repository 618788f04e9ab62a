/*
 * Pins the text of the links DeepLinkUtilsImpl builds and how it classifies incoming URLs. The
 * builder gets two callbacks, one giving a token for a private room id and one giving the user's
 * own invitation code, and the tests replace both with fixed answers. Plain links are returned
 * directly and compared as strings. Room and invitation links come through a Reply, so those tests
 * go through awaitedLink, which runs the event loop until a value arrives.
 */
#include "data/deeplinks/DeepLinkUtilsImpl.h"
#include "duzi/base/Reply.h"

#include "support/TestNames.h"

#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using brevont::data::DeepLinkUtilsImpl;
using brevont::domain::RegistrationBrowserType;
using brevont::domain::RoomId;

// Only private id 31 has a token; another id gets an empty string, which is how the room tests
// reach the case of a private room without one.
DeepLinkUtilsImpl makeDeepLinks()
{
    return DeepLinkUtilsImpl(
        [](int privateId) { return privateId == 31 ? QStringLiteral("tok-31") : QString(); },
        [] { return QStringLiteral("INV42"); });
}

// The value a reply completes with, on a later turn of the event loop.
std::optional<QUrl> awaitedLink(duzi::base::Reply<QUrl>* reply)
{
    // The callback writes here through a reference, so it must not run after this function has
    // returned. Being declared before context, got is also destroyed after it.
    std::optional<QUrl> got;
    QObject context;
    reply->subscribe(&context, [&got](duzi::base::Reply<QUrl>* r) {
        // A reply that finishes without a value leaves got empty, so the caller sees the same
        // nullopt as for a timeout, after the full two seconds.
        if (r->hasValue())
            got = r->value();
    });
    if (!QTest::qWaitFor([&] { return got.has_value(); }, 2000))
        return std::nullopt;
    return got;
}

TEST(DeepLinkUtils, FixedLinks)
{
    const DeepLinkUtilsImpl links = makeDeepLinks();
    EXPECT_EQ(links.subscriptionLink().toString(), "brevont://sub");
    EXPECT_EQ(links.myRoomsLink().toString(), "brevont://myrooms");
    EXPECT_EQ(links.allRoomsLink().toString(), "brevont://allrooms");
    EXPECT_EQ(links.discoverLink().toString(), "brevont://discover");
    EXPECT_EQ(links.homeLink().toString(), "brevont://home");
    EXPECT_EQ(links.openMyRoomLink().toString(), "brevont://openroom");
    EXPECT_EQ(links.exitLink().toString(), "brevont://exit");
    EXPECT_EQ(links.privacySettingsLink().toString(), "brevont://settingsprivacy");
    EXPECT_EQ(links.registrationLink(RegistrationBrowserType::Embedded, "application").toString(),
        "brevont://register?actionSource=application&browserType=embedded");
    EXPECT_EQ(links.registrationLink(RegistrationBrowserType::Unknown, "x").toString(),
        "brevont://register?actionSource=x&browserType=unknown");
    EXPECT_TRUE(links.isDeepLink(QUrl("brevont://home")));
    EXPECT_FALSE(links.isDeepLink(QUrl("https://home")));
    // The scheme plays no part here: an https URL counts as a registration link because its host
    // is "register".
    EXPECT_TRUE(links.isRegistrationLink(QUrl("https://register/x")));
    // QUrl lowercases the host to "registered", so this row shows that the whole host must match,
    // not just its beginning.
    EXPECT_FALSE(links.isRegistrationLink(QUrl("brevont://REGISTERED")));
}

struct RoomLinkRow
{
    const char* name;
    // A function rather than a RoomId, so the room is built when the test runs and a row can set
    // several ids on it.
    std::function<RoomId()> room;
    QString link;
};

class DeepLinkRoomTest : public ::testing::TestWithParam<RoomLinkRow>
{
};

TEST_P(DeepLinkRoomTest, RoomLinkCompletesLater)
{
    DeepLinkUtilsImpl links = makeDeepLinks();
    const std::optional<QUrl> link = awaitedLink(links.roomLink(GetParam().room()));
    // Rows that expect "" still need a reply with a value: an empty QUrl inside the optional
    // passes here, while a reply that never delivers one fails.
    ASSERT_TRUE(link);
    EXPECT_EQ(link->toString(), GetParam().link);
}

const RoomLinkRow roomLinkRows[] = {
    { "table id", [] { return RoomId::fromTableId(5001); }, "brevont://group/5001" },
    { "private room with a token", [] { return RoomId::fromPrivateId(31); },
        "brevont://join_private/tok-31" },
    // A link naming no room would open nothing.
    { "private room without a token", [] { return RoomId::fromPrivateId(32); }, "" },
    { "group id only", [] { return RoomId::fromGroupId(2001); }, "" },
    // The table id wins over a private id the room also has.
    { "table and private id",
        [] {
            // Private id 31 has a token, so join_private/tok-31 would be possible too; the
            // expected group/5002 shows which id is looked at first.
            RoomId room = RoomId::fromPrivateId(31);
            room.setTableId(5002);
            return room;
        },
        "brevont://group/5002" },
};

INSTANTIATE_TEST_SUITE_P(
    Rooms, DeepLinkRoomTest, ::testing::ValuesIn(roomLinkRows), testsupport::rowNamedBy(&RoomLinkRow::name));

TEST(DeepLinkUtils, InvitationLinkCarriesTheOwnCode)
{
    DeepLinkUtilsImpl links = makeDeepLinks();
    const std::optional<QUrl> link = awaitedLink(links.inviteCodeLink());
    ASSERT_TRUE(link);
    EXPECT_EQ(link->toString(), "brevont://invitation/?invitecode=INV42");
}

// Before the service has named the user's code the link still comes, with an empty code, as the
// link's reader takes it.
TEST(DeepLinkUtils, InvitationLinkWithoutACodeCarriesAnEmptyOne)
{
    DeepLinkUtilsImpl links([](int) { return QString(); }, [] { return QString(); });
    const std::optional<QUrl> link = awaitedLink(links.inviteCodeLink());
    ASSERT_TRUE(link);
    EXPECT_EQ(link->toString(), "brevont://invitation/?invitecode=");
    EXPECT_EQ(QUrlQuery(*link).queryItemValue(QStringLiteral("invitecode")), QString());
    // queryItemValue gives an empty string for a missing item as well, so only this check proves
    // that the key is present.
    EXPECT_TRUE(QUrlQuery(*link).hasQueryItem(QStringLiteral("invitecode")));
}

} // namespace
