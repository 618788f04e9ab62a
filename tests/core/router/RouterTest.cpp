/*
 * Exercises core::Router, the JSON merge beneath it and the bootstrap observer. A Harness holds
 * the fakes and builds a router over them; the local file, settings and installer words have to be
 * in place before make(), whereas server documents arrive later through signals of the fake
 * gateway and overrides through setRuntimeOverride(). The getters read the merged configuration,
 * in which defaults give way to the server, the server to the local file and the file to the
 * override. Tables of rows drive the parameterized tests, and signal spies and recorded requests
 * cover the bootstrap flow.
 */
#include "RouterFakes.h"

#include "core/router/BootstrapObserver.h"
#include "core/router/MergeJsonObjects.h"
#include "core/router/Router.h"
#include "domain/RoomId.h"
#include "tests/support/TestNames.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using namespace routertest;

namespace {

// A parse error fails the test with the text in the message but does not stop it; the caller then
// goes on with an empty object. An array at the root parses without an error and also ends up as
// an empty object, so fixtures need an object at the root.
QJsonObject json(const char* text)
{
    QJsonParseError error {};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
    return doc.object();
}

// The gateway and settings are shared with the router, so a test can emit signals and look at
// requests after the router is built. Declare the harness before the router, as the tests do: the
// nickname provider points back into it and must not outlive it.
struct Harness
{
    std::shared_ptr<FakeGateway> gateway = std::make_shared<FakeGateway>();
    std::shared_ptr<FakeSettings> settings = std::make_shared<FakeSettings>();
    QJsonObject localFile;
    QStringList installerWords;
    QString nickname = QStringLiteral("alice");

    std::unique_ptr<core::Router> make()
    {
        // Fixed values instead of RouterEnvironment::current() keep the expected requests the same
        // on whichever machine the tests run.
        core::RouterEnvironment env;
        env.installerOptions = core::InstallerOptions(installerWords);
        env.appVersion = QStringLiteral("1.2.3.4");
        env.osName = QStringLiteral("debian 12");
        env.cpuArchitecture = QStringLiteral("x86_64");
        // The local file is copied into its fake at this point, so changing localFile after make()
        // has no effect on this router.
        auto router = std::make_unique<core::Router>(std::make_shared<FakeLocalConfig>(localFile), gateway,
            settings, std::make_shared<FakeUrlProcessor>(), env);
        // The lambda captures the harness, not the text, so it returns whatever nickname holds
        // when it is called.
        router->setOwnNicknameProvider([this] { return nickname; });
        return router;
    }
};

// --- mergeJsonObjects

struct JsonMergeCase
{
    const char* label;
    const char* base;
    const char* overlay;
    const char* expected;
};

void PrintTo(const JsonMergeCase& c, std::ostream* os)
{
    *os << c.label;
}

class JsonMerge : public ::testing::TestWithParam<JsonMergeCase>
{
};

std::vector<JsonMergeCase> jsonMergeCases()
{
    // Merging goes member by member only where both sides hold an object. In the recursive row the
    // overlay names just o.y.w, so w goes from 2 to 3 while x and z stay at 1. Arrays and null
    // count as plain values: [3] takes the place of [1,2], and null is stored rather than removing
    // the member.
    return {
        { "members replaced and added", R"({"a":1,"b":2})", R"({"b":3,"c":4})", R"({"a":1,"b":3,"c":4})" },
        { "objects merged recursively", R"({"o":{"x":1,"y":{"z":1,"w":2}}})", R"({"o":{"y":{"w":3}}})",
            R"({"o":{"x":1,"y":{"z":1,"w":3}}})" },
        { "a non-object replaces an object", R"({"o":{"x":1}})", R"({"o":5})", R"({"o":5})" },
        { "an object replaces a non-object", R"({"o":5})", R"({"o":{"x":1}})", R"({"o":{"x":1}})" },
        { "arrays are replaced, not joined", R"({"a":[1,2]})", R"({"a":[3]})", R"({"a":[3]})" },
        { "null replaces", R"({"a":1})", R"({"a":null})", R"({"a":null})" },
        { "both empty", R"({})", R"({})", R"({})" },
    };
}

TEST_P(JsonMerge, OverlayReplacesMembersAndMergesObjectsRecursively)
{
    const JsonMergeCase& c = GetParam();
    // Both sides are compared as parsed objects, so spacing and member order in the row texts do
    // not matter.
    EXPECT_EQ(core::mergeJsonObjects(json(c.base), json(c.overlay)), json(c.expected))
        << c.base << " + " << c.overlay;
}

INSTANTIATE_TEST_SUITE_P(Objects, JsonMerge, ::testing::ValuesIn(jsonMergeCases()),
    testsupport::rowNamedBy(&JsonMergeCase::label));

// --- merge order

struct MergeOrderCase
{
    const char* name;
    // Which sources take part in the row; the defaults are present in all of them.
    bool server, file, override_;
    int expected;
};

void PrintTo(const MergeOrderCase& c, std::ostream* os)
{
    *os << c.name;
}

class RouterMergeOrder : public ::testing::TestWithParam<MergeOrderCase>
{
};

std::vector<MergeOrderCase> mergeOrderCases()
{
    // Every source brings its own number, 5 from the defaults, 6 from the server, 7 from the file
    // and 8 from the override, so the value read back tells which source won.
    return {
        { "defaults only", false, false, false, 5 },
        { "server", true, false, false, 6 },
        { "local file", false, true, false, 7 },
        { "server and file", true, true, false, 7 },
        { "override", false, false, true, 8 },
        { "server and override", true, false, true, 8 },
        { "all", true, true, true, 8 },
    };
}

TEST_P(RouterMergeOrder, IsDefaultsServerLocalFileOverride)
{
    const MergeOrderCase& c = GetParam();
    Harness setup;
    if (c.file)
        setup.localFile = json(R"({"bootstrap":{"max_mentions_per_message":7}})");
    auto router = setup.make();
    if (c.override_)
        router->setRuntimeOverride(json(R"({"bootstrap":{"max_mentions_per_message":8}})"));
    // The server's document comes in after the override on purpose: with both present the result
    // must still be 8, so the rank of a source counts and not the time of its arrival. Its members
    // stand at the root, whereas the file and the override wrap them in a "bootstrap" section.
    if (c.server)
        emit setup.gateway->bootstrapReceived(json(R"({"max_mentions_per_message":6})"), false);
    EXPECT_EQ(router->maxMentionsPerMessage(), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Sources, RouterMergeOrder, ::testing::ValuesIn(mergeOrderCases()),
    testsupport::rowNamedBy(&MergeOrderCase::name));

TEST(Router, NestedObjectsMergeAcrossSourcesAndSnapshotShowsEachSource)
{
    // Each source supplies a different part of one nested object. The buffer size 1 comes from the
    // server, the low watermark is 2 because the file outranks the server's 9, and the gap value 3
    // comes from the override.
    Harness setup;
    setup.localFile = json(R"({"bootstrap":{"audio_ringbuffer":{"low_watermark":2}}})");
    auto router = setup.make();
    emit setup.gateway->bootstrapReceived(
        json(R"({"audio_ringbuffer":{"buffer_size":1,"low_watermark":9}})"), false);
    router->setRuntimeOverride(json(R"({"bootstrap":{"audio_ringbuffer":{"gap_min_gpm":3}}})"));

    const auto ring = router->audioRingBuffer();
    // Fatal, because the lines below dereference the optional.
    ASSERT_TRUE(ring.has_value());
    EXPECT_EQ(ring->bufferSize, 1);
    EXPECT_EQ(ring->lowWatermark, 2);
    EXPECT_EQ(ring->gapMinGpm, 3);
    // A member that no source sets has no value, even though the object around it exists.
    EXPECT_FALSE(ring->highWatermark.has_value());

    const core::ConfigurationSnapshot snapshot = router->configurationSnapshot();
    // The snapshot holds the sources as they came in, before merging: the server's 9 is still here
    // although the merged value is 2.
    EXPECT_EQ(snapshot.serverBootstrap, json(R"({"audio_ringbuffer":{"buffer_size":1,"low_watermark":9}})"));
    EXPECT_EQ(snapshot.localFile, setup.localFile);
    EXPECT_EQ(snapshot.runtimeOverride, json(R"({"bootstrap":{"audio_ringbuffer":{"gap_min_gpm":3}}})"));
    EXPECT_EQ(snapshot.defaults.value("bootstrap").toObject().value("max_password_len").toInt(), 25);
    // QJsonObject returns its keys sorted, so this order is fixed. The "client" section is present
    // although none of the three documents above has one.
    EXPECT_EQ(snapshot.result.keys(), (QStringList { "bootstrap", "client" }));
}

TEST(Router, ServerDocumentCannotChangeClientSectionOrServiceHosts)
{
    Harness setup;
    auto router = setup.make();
    // A server document counts as the "bootstrap" section alone. A "client" member inside it
    // therefore does not reach the client settings, and the service base and log file keep their
    // defaults.
    emit setup.gateway->bootstrapReceived(
        json(R"({"client":{"service_base_url":"https://evil.example","qt_log_file":"/tmp/x"},
                 "discover_url":"https://evil.example/d?lk=[LK]"})"),
        false);
    EXPECT_EQ(router->serviceBaseUrl(), QUrl("https://service.invalid"));
    EXPECT_FALSE(router->qtLogFile().has_value());
    // The server may point this URL at another host, but the login key is then not filled in.
    EXPECT_FALSE(router->discoverUrl().toString().contains("SECRETKEY"));
}

TEST(Router, MalformedSectionOfALocalSourceKeepsTheDefaults)
{
    Harness setup;
    // The file's "bootstrap" is a number and the override's "client" an array. Neither replaces
    // the section it is named after: the default 25 stays, and the 10 from the file's well-formed
    // "client" object survives the override.
    setup.localFile = json(R"({"bootstrap":5,"client":{"delay_between_room_joins_ms":10}})");
    auto router = setup.make();
    router->setRuntimeOverride(json(R"({"client":[1]})"));
    EXPECT_EQ(router->maxPasswordLength(), 25);
    EXPECT_EQ(router->delayBetweenRoomJoinsMs(), 10);
    EXPECT_TRUE(router->hasLocalConfig());
}

// --- placeholder expansion

struct UrlGetterCase
{
    const char* name;
    const char* override_; // "bootstrap" members
    // Wraps the getter call, so getters with different arguments fit into one table.
    std::function<QUrl(const core::Router&)> get;
    const char* expected;
};

void PrintTo(const UrlGetterCase& c, std::ostream* os)
{
    *os << c.name;
}

class RouterUrlGetter : public ::testing::TestWithParam<UrlGetterCase>
{
};

std::vector<UrlGetterCase> urlGetterCases()
{
    // An empty expected text means an empty URL, as for store kind 3 or a key set to null. Items
    // that depend on an argument appear only with a non-empty one: signUpUrl("") ends in v=130,
    // while "menu" adds actionSource=menu. An item already in the URL is matched without regard to
    // case, so LK=x keeps lk from being added. Text put into a path or query is percent-encoded
    // first: "a&b#c" becomes a%26b%23c and cannot start a new item or a fragment.
    return {
        { "service placeholder and client items", "{}",
            [](const core::Router& r) { return r.dailyCheckInApiUrl(); },
            "https://service.invalid/rewards/api/wallet/streak/"
            "dailyCheckIn?lang=en&ver=130&bn=1.2.3.4&ct=43&lk=SECRETKEY" },
        { "report default", "{}", [](const core::Router& r) { return r.reportUserUrl(); },
            "https://service.invalid/client/desktop/api/report/"
            "profile?lang=en&bn=1.2.3.4&ct=43&ek=SECRETKEY" },
        { "upgrade subscription items", R"({"upgrade_subscription_url":"[SERVICE_URL]/up?lang=[LANG]"})",
            [](const core::Router& r) { return r.upgradeSubscriptionUrl("kvsysosx"); },
            "https://service.invalid/"
            "up?lang=en&ref=kvsysosx&src=zulplus&utm_source=fromClient&utm_medium=referral" },
        { "sign up without source", R"({"sign_up_url":"[SERVICE_URL]/s?v=[VER]"})",
            [](const core::Router& r) { return r.signUpUrl(""); }, "https://service.invalid/s?v=130" },
        { "sign up with source", R"({"sign_up_url":"[SERVICE_URL]/s?v=[VER]"})",
            [](const core::Router& r) { return r.signUpUrl("menu"); },
            "https://service.invalid/s?v=130&actionSource=menu" },
        { "nickname is encoded into %1", R"({"user_fullprofile_url":"[SERVICE_URL]/u/%1"})",
            [](const core::Router& r) { return r.userFullProfileUrl("a&b#c"); },
            "https://service.invalid/u/a%26b%23c?utm_source=fromClient&utm_medium=referral" },
        { "room profile public number", R"({"room_profile_url":"[SERVICE_URL]/r/%1"})",
            [](const core::Router& r) { return r.roomProfileUrl(brevont::domain::RoomId::fromTableId(5)); },
            "https://service.invalid/r/512001319" },
        { "mini profile items", R"({"user_miniprofile_url":"[SERVICE_URL]/m"})",
            [](const core::Router& r) { return r.userMiniProfileUrl(1, 2); },
            "https://service.invalid/m?Uid=2&myUid=1&cv=606&psts=N&lk=SECRETKEY" },
        { "create room keeps an existing LK item", R"({"create_my_room_url":"[SERVICE_URL]/c?LK=x"})",
            [](const core::Router& r) { return r.createMyRoomUrl(); }, "https://service.invalid/c?LK=x" },
        { "create room adds lk", R"({"create_my_room_url":"[SERVICE_URL]/c"})",
            [](const core::Router& r) { return r.createMyRoomUrl(); },
            "https://service.invalid/c?lk=SECRETKEY" },
        { "websvc slash", R"({"websvc_url":"[SERVICE_URL]/ws"})",
            [](const core::Router& r) { return r.websvcUrl(); }, "https://service.invalid/ws/" },
        { "webapp path", R"({"client_webapp_url":"[SERVICE_URL]/app"})",
            [](const core::Router& r) { return r.clientWebappUrl(); },
            "https://service.invalid/app/client/" },
        { "qrc player unchanged", "{}", [](const core::Router& r) { return r.youtubePlayerUrl(); },
            "qrc:/resources/html/yt_player.html" },
        { "link check encodes the link", R"({"linkcheck_url":"[SERVICE_URL]/lc?url=[URL]"})",
            [](const core::Router& r) { return r.linkCheckUrl(QUrl("http://a.example/?x=1&y=2")); },
            "https://service.invalid/lc?url=http%3A%2F%2Fa.example%2F%3Fx%3D1%26y%3D2" },
        { "own links are not checked", "{}",
            [](const core::Router& r) { return r.linkCheckUrl(QUrl("BREVONT://room/1")); },
            "brevont://room/1" },
        { "props rewards nickname", R"({"props_rewards_url":"[SERVICE_URL]/p/[NICKNAME]/x"})",
            [](const core::Router& r) { return r.propsRewardsUrl(); }, "https://service.invalid/p/alice/x" },
        { "gift subscription ref", R"({"buy_vgift_sub":"[SERVICE_URL]/g"})",
            [](const core::Router& r) { return r.buyGiftSubscriptionUrl("kvgiftsub"); },
            "https://service.invalid/g?ref=kvgiftsub" },
        { "gift subscription without ref", "{}",
            [](const core::Router& r) { return r.giftSubscriptionUrl(""); }, "" },
        { "unknown store kind", "{}", [](const core::Router& r) { return r.storeUrl(3); }, "" },
        { "missing key stays empty", R"({"etiquette_url":null})",
            [](const core::Router& r) { return r.etiquetteUrl(); }, "" },
        { "plain url keeps placeholders",
            R"({"group_image_url_v2":"[SERVICE_URL]/g/[SIZE]/[IMAGE_NAME]?lk=[LK]"})",
            [](const core::Router& r) { return r.groupImageUrlV2(); },
            "https://service.invalid/g/[SIZE]/[IMAGE_NAME]?lk=[LK]" },
    };
}

TEST_P(RouterUrlGetter, ExpandsPlaceholdersAndAddsItsItems)
{
    const UrlGetterCase& c = GetParam();
    Harness setup;
    auto router = setup.make();
    QJsonObject bootstrap = json(c.override_);
    // The row holds just the members, so they are wrapped in their section here; "{}" leaves the
    // defaults in force.
    router->setRuntimeOverride(QJsonObject { { "bootstrap", bootstrap } });
    // The fully encoded form shows escapes such as %26 as they stand in the URL; a decoding format
    // could hide a missing or doubled escape.
    EXPECT_EQ(c.get(*router).toString(QUrl::FullyEncoded), QString(c.expected)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Getters, RouterUrlGetter, ::testing::ValuesIn(urlGetterCases()),
    testsupport::rowNamedBy(&UrlGetterCase::name));

TEST(Router, RoomHistoryUrlIsEmptyWhileSimulatingLoadErrors)
{
    Harness setup;
    auto router = setup.make();
    EXPECT_EQ(router->roomHistoryUrl(), QUrl("https://service.invalid/"));
    // The switch is turned on after the router was built and the first URL was read, so the next
    // call has to see the new configuration.
    router->setRuntimeOverride(json(R"({"client":{"is_simulate_messages_load_error":true}})"));
    EXPECT_TRUE(router->roomHistoryUrl().isEmpty());
}

TEST(Router, EveryDefaultUrlPointsAtTheServiceBase)
{
    Harness setup;
    auto router = setup.make();
    // The base differs from the default in scheme, host and port and ends in a slash, so a default
    // with a host written out in full would fail below.
    router->setRuntimeOverride(json(R"({"client":{"service_base_url":"http://127.0.0.1:18480/"}})"));
    // The arguments are there just to make the calls possible. Store kinds stop at 2 because kind
    // 3 gives an empty URL, and the player page is left out because it is a built-in resource
    // without a host. A new getter whose default lies on the service belongs in this list.
    const QList<QUrl> urls { router->upgradeSubscriptionUrl("r"), router->signUpUrl(""),
        router->editProfileUrl(), router->editMyRoomUrl(), router->supportUrl(), router->reportBugUrl(),
        router->resetPasswordUrl(), router->mptUrl(), router->userFullProfileUrl("n"),
        router->roomProfileUrl(brevont::domain::RoomId::fromTableId(1)), router->aboutVgiftsUrl(),
        router->dailyCheckInPageUrl(), router->dailyCheckInApiUrl(), router->advertConfigUrl(),
        router->supportSqsaUrl(), router->roomRatingsUrl(), router->kvOtlWebpageUrl(),
        router->termsOfServiceUrl(), router->privacyPolicyUrl(), router->appleRedirectUrl(),
        router->facebookRedirectUrl(), router->bigSpendersLearnMoreUrl(), router->upgradeRoomUrl("r"),
        router->etiquetteUrl(), router->roomHistoryUrl(), router->userMiniProfileUrl(1, 2),
        router->createMyRoomUrl(), router->discoverUrl(), router->homeDashboardUrl(),
        router->leaderboardUrl(), router->websvcUrl(), router->clientWebappUrl(), router->reportRoomUrl(),
        router->reportUserUrl(), router->downloadTrackerUrl(), router->imageUploadUrl(),
        router->livesearchUrl(), router->urlReputationServiceUrl(), router->propsRewardsUrl(),
        router->linkCheckUrl(QUrl("https://x.example")), router->jsonFileVersions(),
        router->groupImageUrlV2(), router->privateGroupImageUrl(), router->profileImageUrlV2(),
        router->downloadBvWebpageUrl(), router->youtubeSearchVideosApiUrl(),
        router->youtubeMostPopularApiUrl(), router->achievementsJsonUrl(), router->flairIconUrl(),
        router->stickersJsonUrl(), router->giftIconUrl(), router->assetsDomain(),
        router->bigSpendersJsonUrl(), router->buyCreditsUrl(), router->buyGiftSubscriptionUrl("r"),
        router->storeUrl(0), router->storeUrl(1), router->storeUrl(2), router->backendAppUrl(),
        router->branchDesktopFallbackUrl(), router->bigQueryApiUrl(), QUrl(router->qosConfig().url) };
    // The index goes into the messages because an empty or broken URL would not show which getter
    // it came from. The checks are non-fatal, so one run reports all failing entries.
    for (int i = 0; i < urls.size(); ++i) {
        EXPECT_TRUE(urls[i].isValid()) << i << urls[i].toString().toStdString();
        EXPECT_EQ(urls[i].host(), "127.0.0.1") << i << urls[i].toString().toStdString();
        EXPECT_EQ(urls[i].port(), 18480) << i;
        EXPECT_FALSE(urls[i].toString().contains("[SERVICE_URL]")) << i;
    }
}

// --- the login key only for the service's own hosts

struct LoginKeyCase
{
    const char* label;
    const char* base;
    const char* url;
    // The expected answer both for isServiceUrl() and for whether the key shows up in the expanded
    // URL.
    bool own;
};

void PrintTo(const LoginKeyCase& c, std::ostream* os)
{
    *os << c.label;
}

class RouterLoginKey : public ::testing::TestWithParam<LoginKeyCase>
{
};

std::vector<LoginKeyCase> loginKeyCases()
{
    return {
        { "own host", "https://service.invalid", "https://service.invalid/p?lk=[LK]", true },
        { "own host in other letter case with www", "https://service.invalid",
            "https://WWW.Service.invalid/p?lk=[LK]", true },
        { "own host as a prefix of another", "https://service.invalid",
            "https://service.invalid.evil.example/p?lk=[LK]", false },
        { "own host as a suffix of another", "https://service.invalid",
            "https://evilservice.invalid/p?lk=[LK]", false },
        { "never in clear text", "https://service.invalid", "http://service.invalid/p?lk=[LK]", false },
        { "another host", "https://service.invalid", "https://evil.example/p?a=1&lk=[LK]", false },
        { "own address and port", "http://127.0.0.1:18480", "http://127.0.0.1:18480/p?lk=[LK]", true },
        { "own address, other port", "http://127.0.0.1:18480", "http://127.0.0.1:9999/p?lk=[LK]", false },
        { "own address as a suffix", "http://127.0.0.1:18480", "http://a.127.0.0.1:18480/p?lk=[LK]", false },
        { "no service base", "", "https://service.invalid/p?lk=[LK]", false },
    };
}

TEST_P(RouterLoginKey, OnlyGoesToTheServicesOwnHosts)
{
    const LoginKeyCase& c = GetParam();
    Harness setup;
    auto router = setup.make();
    // The base and the URL under test go in with one override, so both are in force when the URL
    // is read.
    router->setRuntimeOverride(QJsonObject { { "client", QJsonObject { { "service_base_url", c.base } } },
        { "bootstrap", QJsonObject { { "discover_url", c.url } } } });
    // The predicate and the expansion are checked against the same flag, because they have to
    // agree on which hosts are the service's own.
    EXPECT_EQ(router->isServiceUrl(QUrl(c.url)), c.own) << c.base << " " << c.url;
    const QUrl expanded = router->discoverUrl();
    EXPECT_EQ(expanded.toString().contains("SECRETKEY"), c.own) << c.base << " " << c.url;
    // The placeholder must be gone in both cases, whether it was filled in or dropped.
    EXPECT_FALSE(expanded.toString().contains("[LK]")) << c.url;
    // For another host the whole lk item is removed, not just emptied. The row with a=1 in front
    // covers a query that has more than this item.
    if (!c.own) {
        EXPECT_FALSE(QUrlQuery(expanded).hasQueryItem("lk")) << c.url;
    }
}

INSTANTIATE_TEST_SUITE_P(Urls, RouterLoginKey, ::testing::ValuesIn(loginKeyCases()),
    testsupport::rowNamedBy(&LoginKeyCase::label));

// --- signals and the bootstrap flow

TEST(Router, InitializedIsEmittedOnceAndChangedOnEveryDocument)
{
    Harness setup;
    auto router = setup.make();
    // The spies are attached after construction, so the counts cover just what the test triggers.
    QSignalSpy changed(router.get(), &core::Router::changed);
    QSignalSpy initialized(router.get(), &core::Router::initialized);

    emit setup.gateway->bootstrapReceived(json(R"({"max_password_len":30})"), false);
    emit setup.gateway->bootstrapReceived(json(R"({"max_password_len":31})"), false);
    router->setRuntimeOverride(json(R"({"bootstrap":{"max_password_len":32}})"));
    emit setup.gateway->bootstrapLoadFailureDetails(500, 22, "HTTP error");

    EXPECT_EQ(initialized.count(), 1);
    // Two documents and one override make three. The failure arrives after a document was received
    // and adds nothing. The final 32 is the override's value over the server's 31.
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(router->maxPasswordLength(), 32);
}

TEST(Router, FailureBeforeAnyDocumentStillInitializesOverLocalSources)
{
    Harness setup;
    setup.localFile = json(R"({"bootstrap":{"max_password_len":12}})");
    auto router = setup.make();
    QSignalSpy changed(router.get(), &core::Router::changed);
    QSignalSpy initialized(router.get(), &core::Router::initialized);
    bool ran = false;
    // Work queued here must run after a failed download too; otherwise whatever waits for the
    // bootstrap would wait forever when the server cannot be reached.
    router->bootstrapObserver()->runWhenBootstrapped([&ran] { ran = true; });

    emit setup.gateway->bootstrapLoadFailureDetails(0, 7, "Couldn't connect to server");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(initialized.count(), 1);
    EXPECT_TRUE(ran);
    // The file's value is readable although no server document came in.
    EXPECT_EQ(router->maxPasswordLength(), 12);

    // A later failure changes nothing; a later document is applied but does not initialize again.
    emit setup.gateway->bootstrapLoadFailureDetails(0, 7, "Couldn't connect to server");
    emit setup.gateway->bootstrapReceived(json(R"({"max_mentions_per_message":9})"), false);
    // One change from the first failure and one from the late document; the second failure is not
    // counted.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(initialized.count(), 1);
    EXPECT_EQ(router->maxMentionsPerMessage(), 9);
}

TEST(Router, CachedDocumentDoesNotReplaceAFreshOne)
{
    Harness setup;
    auto router = setup.make();
    // The second argument marks a cached document. A cached one is accepted as long as no fresh
    // one has arrived, so 1 is taken first, the fresh 2 replaces it and the cached 3 is ignored.
    emit setup.gateway->bootstrapReceived(json(R"({"max_mentions_per_message":1})"), true);
    emit setup.gateway->bootstrapReceived(json(R"({"max_mentions_per_message":2})"), false);
    emit setup.gateway->bootstrapReceived(json(R"({"max_mentions_per_message":3})"), true);
    EXPECT_EQ(router->maxMentionsPerMessage(), 2);

    // A new request starts afresh.
    router->initiateBootstrapDownload();
    emit setup.gateway->bootstrapReceived(json(R"({"max_mentions_per_message":4})"), true);
    // The cached 4 now wins over the earlier fresh 2, because the new request cleared the mark
    // that a fresh document had arrived.
    EXPECT_EQ(router->maxMentionsPerMessage(), 4);
}

struct AupIntervalCase
{
    // Raw JSON, pasted into the document as it stands: the row with inner quotes is a string, and
    // null is the JSON literal.
    const char* value;
    int expected;
};

void PrintTo(const AupIntervalCase& c, std::ostream* os)
{
    *os << c.value;
}

class RouterAupInterval : public ::testing::TestWithParam<AupIntervalCase>
{
};

std::vector<AupIntervalCase> aupIntervalCases()
{
    // Numbers are held between 5 and 35791, so 4.9 and -3 give 5 and 1e12 gives 35791 without
    // overflowing. A value that is not a number is not clamped but falls back to the default of
    // 1440, even when the string reads like a number.
    return {
        { "0", 5 },
        { "-3", 5 },
        { "4.9", 5 },
        { "1e12", 35791 },
        { "35792", 35791 },
        { "35791", 35791 },
        { "60", 60 },
        { "\"60\"", 1440 },
        { "null", 1440 },
    };
}

TEST_P(RouterAupInterval, IsClampedAndAnnouncedOnChange)
{
    const AupIntervalCase& c = GetParam();
    // 35791 minutes are 2147460000 ms, just under the int maximum of 2147483647, while 35792 would
    // be 2147520000. The product is computed in 64 bits so that the check itself cannot overflow.
    static_assert(qint64(core::Router::maxAupCheckIntervalMinutes) * 60000 <= std::numeric_limits<int>::max(),
        "the interval must fit a timer in milliseconds");
    Harness setup;
    auto router = setup.make();
    QSignalSpy spy(router.get(), &core::Router::autoupdateIntervalMinutesChanged);
    const QByteArray doc = QByteArray(R"({"aup_check_interval_minutes":)") + c.value + "}";
    emit setup.gateway->bootstrapReceived(json(doc.constData()), false);
    EXPECT_EQ(router->aupCheckIntervalMinutes(), c.expected) << c.value;
    // 1440 is the value before any document, so a row that ends there is no change and must stay
    // silent; the other rows announce one change.
    EXPECT_EQ(spy.count(), c.expected == 1440 ? 0 : 1) << c.value;
    if (!spy.isEmpty()) {
        // The signal carries the clamped value, not the one in the document: for "35792" it is
        // 35791.
        EXPECT_EQ(spy.first().first().toInt(), c.expected) << c.value;
    }
    // The same value again is not announced again.
    emit setup.gateway->bootstrapReceived(json(doc.constData()), false);
    EXPECT_EQ(spy.count(), c.expected == 1440 ? 0 : 1) << c.value;
}

INSTANTIATE_TEST_SUITE_P(Values, RouterAupInterval, ::testing::ValuesIn(aupIntervalCases()),
    [](const ::testing::TestParamInfo<AupIntervalCase>& info) {
        // The row's value serves as its name, and it needs converting because gtest names cannot
        // hold characters such as "-", "." or quotes.
        return testsupport::verbatimName(info.param.value);
    });

TEST(Router, StartupRequestGoesOutOnceAfterConstructionWithTheConfiguredValues)
{
    Harness setup;
    setup.settings->advcValue = "12";
    // "current" names the endpoint list to use, here "b", so "x" from list "a" must not show up.
    // The entries of "b" are trimmed and expanded and empty ones are dropped, which turns three
    // entries into two.
    setup.localFile = json(
        R"({"client":{"bootstrap_endpoints":{"current":"b","a":["x"],"b":[" [SERVICE_URL]/one ","two",""]},
                                         "server_pinger_interval_ms":5000,"enable_server_proto_logging":true},
                              "bootstrap":{"protos":["p1","p2"],"secure_protos":["s1"],"room_history_ws":"wss://h"}})");
    auto router = setup.make();
    EXPECT_TRUE(setup.gateway->requests.empty()); // not from inside the constructor
    // Runs the event loop until the request has gone out. On a timeout it leaves the test, so
    // front() below is not reached with an empty list.
    QTRY_COMPARE(int(setup.gateway->requests.size()), 1);

    const brevont::domain::StartupDataRequest& r = setup.gateway->requests.front();
    EXPECT_EQ(r.platform, 0);
    EXPECT_EQ(r.appVersion, "1.2.3.4");
    // The last of the four numbers in the application version 1.2.3.4.
    EXPECT_EQ(r.buildNumber, "4");
    EXPECT_EQ(r.bootstrapEndpoints, (QStringList { "https://service.invalid/one", "two" }));
    EXPECT_EQ(r.installId, "install-1");
    // Given in UTC, so the comparison does not depend on the time zone of the machine.
    EXPECT_EQ(r.buildTime, QDateTime(QDate(2025, 11, 10), QTime(6, 22, 4), Qt::UTC));
    EXPECT_TRUE(r.protoLogging);
    EXPECT_EQ(r.protos, (QStringList { "p1", "p2" }));
    EXPECT_EQ(r.secureProtos, (QStringList { "s1" }));
    EXPECT_EQ(r.osName, "debian 12");
    EXPECT_EQ(r.cpuArchitecture, "x86_64");
    EXPECT_EQ(r.advc, std::optional<QString>("12"));
    // The settings fake leaves this text null, unlike advc above, so the request carries no value
    // for it.
    EXPECT_FALSE(r.refc.has_value());
    EXPECT_EQ(r.serverPingerIntervalMs, std::optional<int>(5000));
    EXPECT_EQ(r.roomHistoryWs, std::optional<QString>("wss://h"));
}

// A stored but empty text still goes out (the gateway sends it as 0); only a never stored one
// stays out.
TEST(Router, StoredEmptyAdvcAndRefcGoOutWhereNeverStoredOnesStayOut)
{
    Harness setup;
    // QStringLiteral("") is empty but not null, while QString() below is null. This difference is
    // what the request has to preserve.
    setup.settings->advcValue = QStringLiteral("");
    setup.settings->refcValue = QString();
    auto router = setup.make();
    router->initiateBootstrapDownload();
    // The direct call sends at once. The request that construction schedules needs the event loop,
    // which does not run in this test, so exactly one is recorded.
    ASSERT_EQ(setup.gateway->requests.size(), 1u);
    const auto& r = setup.gateway->requests.front();
    // QString compares null and empty as equal, so this checks that a value is present and empty,
    // not which of the two kinds it is.
    EXPECT_EQ(r.advc, std::optional<QString>(QString()));
    EXPECT_FALSE(r.refc.has_value());
}

TEST(Router, DefaultStartupRequestHasNoOptionalMembers)
{
    Harness setup;
    auto router = setup.make();
    router->initiateBootstrapDownload();
    ASSERT_EQ(setup.gateway->requests.size(), 1u);
    const auto& r = setup.gateway->requests.front();
    // With nothing configured there is still one endpoint, already expanded against the service
    // base.
    EXPECT_EQ(r.bootstrapEndpoints, (QStringList { "https://service.invalid/bootstrap/client.json" }));
    EXPECT_FALSE(r.serverPingerIntervalMs.has_value());
    EXPECT_FALSE(r.roomHistoryWs.has_value());
    EXPECT_FALSE(r.advc.has_value());
    EXPECT_FALSE(r.protoLogging);
}

TEST(Router, SavedOverrideIsAppliedOnlyWhileSavingIsOn)
{
    // The saved contents are the same in both passes and only the switch differs. While it is off,
    // the stored 42 is ignored and the default 500 is read. A new harness per pass keeps the two
    // routers apart.
    for (bool save : { false, true }) {
        Harness setup;
        setup.settings->saveOverride = save;
        setup.settings->savedOverride = json(R"({"client":{"room_chatlog_max_messages_count":42}})");
        auto router = setup.make();
        EXPECT_EQ(router->roomChatlogMaxMessagesCount(), save ? 42 : 500);
    }
}

// --- other getters with rules of their own

struct AutoLoginCase
{
    const char* label;
    const char* localFile;
    bool setting;
    bool expected;
};

void PrintTo(const AutoLoginCase& c, std::ostream* os)
{
    *os << c.label;
}

class RouterAutoLogin : public ::testing::TestWithParam<AutoLoginCase>
{
};

std::vector<AutoLoginCase> autoLoginCases()
{
    // "{}" counts as no local file, so the setting decides. With a file present the answer is no,
    // even if that file itself asks for autologin or holds nothing but an unrelated member.
    return {
        { "empty local file, setting off", "{}", false, false },
        { "empty local file, setting on", "{}", true, true },
        { "any local file turns it off", R"({"client":{"autologin":true}})", false, false },
        { "local file without client section", R"({"other":1})", true, false },
    };
}

TEST_P(RouterAutoLogin, IsOffWithALocalFileElseClientValueElseSetting)
{
    const AutoLoginCase& c = GetParam();
    Harness setup;
    setup.localFile = json(c.localFile);
    setup.settings->autoLogin = c.setting;
    auto router = setup.make();
    EXPECT_EQ(router->isAutoLoginAllowed(), c.expected) << c.localFile;
}

INSTANTIATE_TEST_SUITE_P(Sources, RouterAutoLogin, ::testing::ValuesIn(autoLoginCases()),
    testsupport::rowNamedBy(&AutoLoginCase::label));

TEST(Router, AutoLoginFollowsTheClientValueOfTheOverride)
{
    Harness setup;
    auto router = setup.make();
    // There is no local file and the setting is off in the fake, so a true result can come only
    // from the override's client value.
    router->setRuntimeOverride(json(R"({"client":{"autologin":true}})"));
    EXPECT_TRUE(router->isAutoLoginAllowed());
}

TEST(Router, TheAnalyticsKeyIsTakenOnlyInItsUuidForm)
{
    Harness setup;
    auto router = setup.make();
    EXPECT_EQ(router->analyticsAppKey(), QString()) << "not configured";
    const struct
    {
        const char* configured;
        const char* read;
    } rows[] = {
        { "5f0c6e0a-2b7d-4c1e-9a3f-0d4b8e6c1a72", "5f0c6e0a-2b7d-4c1e-9a3f-0d4b8e6c1a72" },
        { " 5F0C6E0A-2B7D-4C1E-9A3F-0D4B8E6C1A72 ", "5F0C6E0A-2B7D-4C1E-9A3F-0D4B8E6C1A72" },
        { "5f0c6e0a2b7d4c1e9a3f0d4b8e6c1a72", "" },
        { "5f0c6e0a-2b7d-4c1e-9a3f-0d4b8e6c1a7", "" },
        { "zf0c6e0a-2b7d-4c1e-9a3f-0d4b8e6c1a72", "" },
    };
    for (const auto& row : rows) {
        // Adds the configured text to a failure message, since the rows share one loop.
        SCOPED_TRACE(row.configured);
        router->setRuntimeOverride(QJsonObject { { QStringLiteral("client"),
            QJsonObject { { QStringLiteral("analytics_app_key"), QString::fromLatin1(row.configured) } } } });
        EXPECT_EQ(router->analyticsAppKey(), QString::fromLatin1(row.read));
    }
}

TEST(Router, InstallerOptionsDecideRegistrationOtlPageAndAdultContent)
{
    Harness setup;
    auto plain = setup.make();
    plain->setRuntimeOverride(
        json(R"({"bootstrap":{"embedded_registration":false,"show_kv_otl_webpage":true}})"));
    // Without installer words the configured flags decide on their own.
    EXPECT_FALSE(plain->embeddedRegistration());
    EXPECT_TRUE(plain->showKvOtlWebpage());
    EXPECT_FALSE(plain->isAdultContentDisabled());

    Harness withOptions;
    // Each word acts on one of the three answers below: the first turns registration on although
    // the flag is false, the second hides the page although its flag is true, and the third
    // disables adult content.
    withOptions.installerWords
        = QStringList { "client_registration", "disable_installation_web_request", "disable_adult_content" };
    auto router = withOptions.make();
    router->setRuntimeOverride(
        json(R"({"bootstrap":{"embedded_registration":false,"show_kv_otl_webpage":true}})"));
    // This is a different getter from the one asked on the plain router: it is the one in which
    // the installer word outweighs the flag.
    EXPECT_TRUE(router->embeddedRegistrationEnabled());
    EXPECT_FALSE(router->showKvOtlWebpage());
    EXPECT_TRUE(router->isAdultContentDisabled());
}

TEST(Router, TypedReadsFallBackOnMissingOrWrongTypes)
{
    Harness setup;
    auto router = setup.make();
    // Before the override these members are missing, and the optional getters report that as no
    // value instead of a made-up zero or empty text.
    EXPECT_FALSE(router->qtLogFile().has_value());
    EXPECT_FALSE(router->avConnectRetry().has_value());
    EXPECT_FALSE(router->audioRingBuffer().has_value());
    EXPECT_EQ(router->qosConfig().url, "https://service.invalid/qos/client");
    EXPECT_FALSE(router->qosConfig().connectTimeout.has_value());

    // Most members here have a type their getter does not expect, mixed with a few valid ones, so
    // one document shows that a bad member does not spoil its neighbours.
    router->setRuntimeOverride(json(R"({"client":{"qt_log_file":"/tmp/log.txt","show_frame_size":"yes",
                                                  "use_minutes_in_mentions_global_notifications_mute":false},
        "bootstrap":{"av_connect_retry":3,"audio_ringbuffer":{},"enable_video_publisher_hud":1,
                     "video_devices_blacklist":["cam",2,true],"reg_nag_idle_sec":"x","max_password_len":null,
                     "qos_curlopt_connecttimeout":4,"use_minutes_in_mentions_global_notifications_mute":true,
                     "incomplete_features_enabled":true}})"));
    EXPECT_EQ(router->qtLogFile(), std::optional<QString>("/tmp/log.txt"));
    EXPECT_EQ(router->avConnectRetry(), std::optional<int>(3));
    ASSERT_TRUE(router->audioRingBuffer().has_value());
    // An empty object is still an object: the ring buffer settings are present, but their members
    // have no value. Without the object the whole optional was empty above.
    EXPECT_FALSE(router->audioRingBuffer()->bufferSize.has_value());
    // The number 1 is not converted to true; a flag has to be a JSON boolean.
    EXPECT_FALSE(router->enableVideoPublisherHud());
    // Entries of a list are turned into text instead of being dropped, so 2 and true become "2"
    // and "true".
    EXPECT_EQ(router->videoDevicesBlacklist(), (QStringList { "cam", "2", "true" }));
    EXPECT_EQ(router->regNagIdleSec(), 0);
    // A null member reads like a missing one for typed getters: the merge stores the null, and the
    // getter falls back to 25.
    EXPECT_EQ(router->maxPasswordLength(), 25);
    EXPECT_EQ(router->qosConfig().connectTimeout, std::optional<int>(4));
    // "yes" is not a boolean, so the configured value does not count and the argument decides: 0
    // gives false, 3 and 4 give true.
    EXPECT_FALSE(router->showFrameSize(0));
    EXPECT_TRUE(router->showFrameSize(3));
    EXPECT_TRUE(router->showFrameSize(4));
    // The developer's client switch wins over the server's flag; without it the server's counts.
    EXPECT_FALSE(router->useMinutesInMentionsGlobalNotificationsMute());
    EXPECT_TRUE(router->incompleteFeaturesEnabled());
    EXPECT_EQ(router->protocolVersion(), 130);
}

// --- bootstrap observer

TEST(BootstrapObserver, QueuedWorkRunsOnceInOrderAndLaterWorkRunsAtOnce)
{
    core::helpers::BootstrapObserver observer;
    // The callbacks below capture the log and the observer by reference, which works because both
    // live until the end of the test.
    QStringList log;
    observer.runWhenBootstrapped([&] { log << "a"; });
    observer.runWhenBootstrapped([&] {
        log << "b";
        // Registered from inside a running callback, while "c" is still queued.
        observer.runWhenBootstrapped([&] { log << "nested"; });
    });
    observer.runWhenBootstrapped([&] { log << "c"; });
    EXPECT_TRUE(log.isEmpty());

    observer.setBootstrapped();
    // The nested entry comes before "c": work handed over during the run is carried out at once
    // instead of joining the end of the queue.
    EXPECT_EQ(log, (QStringList { "a", "b", "nested", "c" }));
    observer.setBootstrapped();
    // The second call runs nothing again, so the log keeps its four entries.
    EXPECT_EQ(log.size(), 4);
    observer.runWhenBootstrapped([&] { log << "d"; });
    EXPECT_EQ(log.last(), "d");
}

} // namespace
