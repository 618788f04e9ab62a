// The versions gateway and repository: nothing asked before the first sign-in, every answer
// announced, the manifest kept at its first address, the cache used when the service fails.

#include "data/manifests/VersionsGatewayImpl.h"
#include "data/manifests/VersionsRepositoryImpl.h"

#include "duzi/base/Reply.h"
#include "support/ShellServices.h"

#include "../../duzi/network/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

namespace versionsrepositorytest {

using brevont::data::manifests::VersionsGatewayImpl;
using brevont::data::manifests::VersionsRepositoryImpl;
using brevont::domain::manifests::VersionsGateway;
using brevont::domain::manifests::VersionsRepository;
namespace kinds = brevont::domain::manifests;

constexpr int versionsWaitMs = 10000;

// Serves two manifest addresses from a local HTTP server and points the shell at the first. Each
// address has its own counter, so a test can tell which one was asked and how often. A fatal
// failure in SetUp() keeps the test body from running, so the tests can rely on the server and the
// directory.
class VersionsRepositoryFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        server.server().Get("/v1.json", [this](const httplib::Request&, httplib::Response& response) {
            ++firstCount;
            // Only the status depends on the flag; the body is sent either way, so a failing
            // answer can carry text that must not be taken over.
            response.status = failing ? 503 : 200;
            response.set_content(body, "application/json");
        });
        server.server().Get("/v2.json", [this](const httplib::Request&, httplib::Response& response) {
            ++secondCount;
            response.set_content(body, "application/json");
        });
        ASSERT_TRUE(server.start());
        ASSERT_TRUE(dir.isValid());
        shell.bootstrap(QJsonObject { { "json_file_versions", server.url("/v1.json").toString() } });
    }

    // The repository owns its gateway, but the gateway gets plain pointers into the shell, so the
    // result must not outlive the fixture. Every call names the same cache file, which lets a
    // second repository find what the first one stored.
    std::unique_ptr<VersionsRepositoryImpl> makeRepository()
    {
        return std::make_unique<VersionsRepositoryImpl>(std::make_unique<VersionsGatewayImpl>(
            &shell.state, &shell.router, dir.filePath(QStringLiteral("manifest_versions"))));
    }

    LocalHttpServer server;
    // Atomic because the handlers run on the HTTP server's threads while the test reads the
    // counters on its own.
    std::atomic_int firstCount { 0 };
    std::atomic_int secondCount { 0 };
    std::atomic_bool failing { false };
    // Read by the handlers without a lock, so change it only while no request is under way. The
    // three entries cover a plain text, an empty text and, by leaving out the other types, no
    // entry at all.
    std::string body = R"({"crowns_version":"3","stickers_version":"","vgifts_version":"7"})";
    QTemporaryDir dir;
    testsupport::ShellServices shell;
};

TEST_F(VersionsRepositoryFixture, NothingIsAskedBeforeTheFirstSignIn)
{
    auto repository = makeRepository();
    QSignalSpy changed(repository.get(), &VersionsRepository::changed);
    // Gives queued work a chance to run, so the zero count below does not merely mean that nothing
    // was processed yet.
    QCoreApplication::processEvents();
    EXPECT_FALSE(repository->isReady());
    EXPECT_EQ(firstCount, 0);

    shell.signIn();
    ASSERT_TRUE(changed.wait(versionsWaitMs));
    EXPECT_TRUE(repository->isReady());
    EXPECT_EQ(firstCount, 1);
    EXPECT_EQ(repository->content(kinds::Crowns), std::optional<QByteArray>("3"));
    // Named with an empty text: empty bytes; never named: no value.
    EXPECT_EQ(repository->content(kinds::Stickers), std::optional<QByteArray>(QByteArray()));
    EXPECT_EQ(repository->content(kinds::Type(5)), std::nullopt);
    EXPECT_EQ(repository->content(kinds::BigSpenders), std::nullopt);
}

TEST_F(VersionsRepositoryFixture, MadeWhileSignedInItAsksAtOnce)
{
    shell.signIn();
    auto repository = makeRepository();
    QSignalSpy changed(repository.get(), &VersionsRepository::changed);
    ASSERT_TRUE(changed.wait(versionsWaitMs));
    EXPECT_EQ(firstCount, 1);
    EXPECT_EQ(repository->content(kinds::Crowns), std::optional<QByteArray>("3"));
}

TEST_F(VersionsRepositoryFixture, AnotherAddressAsksAgainFromTheFirstOne)
{
    auto repository = makeRepository();
    QSignalSpy changed(repository.get(), &VersionsRepository::changed);
    shell.signIn();
    ASSERT_TRUE(changed.wait(versionsWaitMs));

    // The same address again: nothing.
    shell.bootstrap(QJsonObject { { "json_file_versions", server.url("/v1.json").toString() } });
    QCoreApplication::processEvents();
    EXPECT_EQ(firstCount, 1);

    // Another address: asked again, still at the first address; equal answers announce again.
    shell.bootstrap(QJsonObject { { "json_file_versions", server.url("/v2.json").toString() } });
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.size() == 2; }, versionsWaitMs));
    // The second address triggers the request but does not receive it: the first counter goes from
    // 1 to 2 while the other stays at 0.
    EXPECT_EQ(firstCount, 2);
    EXPECT_EQ(secondCount, 0);
    EXPECT_EQ(repository->content(kinds::VirtualGifts), std::optional<QByteArray>("7"));
}

TEST_F(VersionsRepositoryFixture, SignedOutTheRepositoryKeepsWhatItHas)
{
    auto repository = makeRepository();
    QSignalSpy changed(repository.get(), &VersionsRepository::changed);
    shell.signIn();
    ASSERT_TRUE(changed.wait(versionsWaitMs));
    shell.signOut();

    // While signed out, even a new address must not cause a request. The counts of 1 below are
    // those of the request made before signing out.
    shell.bootstrap(QJsonObject { { "json_file_versions", server.url("/v2.json").toString() } });
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(firstCount, 1);
    EXPECT_EQ(changed.size(), 1);
    EXPECT_TRUE(repository->isReady());
    EXPECT_EQ(repository->content(kinds::Crowns), std::optional<QByteArray>("3"));
}

TEST_F(VersionsRepositoryFixture, AFailingServiceServesTheCache)
{
    {
        // The first repository fills the cache file from a good answer and is gone before the
        // second is made, so the second can only know the values through the file.
        auto first = makeRepository();
        QSignalSpy changed(first.get(), &VersionsRepository::changed);
        shell.signIn();
        ASSERT_TRUE(changed.wait(versionsWaitMs));
        shell.signOut();
    }
    failing = true;
    // Differs from the cached content on purpose. If the 503 answer were parsed after all, the
    // crowns entry would be missing at the end.
    body = "{}";
    auto repository = makeRepository();
    QSignalSpy changed(repository.get(), &VersionsRepository::changed);
    shell.signIn();
    ASSERT_TRUE(changed.wait(versionsWaitMs));
    // A lower bound: one request from the first repository and at least one failed one, with
    // further attempts left open.
    EXPECT_GE(firstCount, 2);
    EXPECT_EQ(repository->content(kinds::Crowns), std::optional<QByteArray>("3"));
}

// A gateway a test drives by hand: ready or not, and the answers it gives.
class ScriptedVersionsGateway : public VersionsGateway
{
public:
    bool isReady() const override { return readyNow; }
    // Without an answer the reply finishes with no value set, which is how the test plays a failed
    // request. It finishes later, so the tests run the event loop before they look at the outcome.
    duzi::base::Reply<QHash<kinds::Type, QByteArray>>* requestVersions() override
    {
        ++requests;
        auto* reply = new duzi::base::Reply<QHash<kinds::Type, QByteArray>>();
        if (answer)
            reply->setValue(*answer);
        reply->finishLater();
        return reply;
    }
    bool readyNow = false;
    int requests = 0;
    std::optional<QHash<kinds::Type, QByteArray>> answer;
};

TEST(VersionsRepositoryTest, AFailedAnswerChangesNothing)
{
    auto owned = std::make_unique<ScriptedVersionsGateway>();
    // Kept because ownership moves into the repository on the next line. The pointer stays valid
    // as long as the repository lives.
    ScriptedVersionsGateway* gateway = owned.get();
    VersionsRepositoryImpl repository(std::move(owned));
    QSignalSpy changed(&repository, &VersionsRepository::changed);
    EXPECT_EQ(gateway->requests, 0);

    // Two changes while not ready wait for one ready(): one request.
    emit gateway->changed();
    // Set before the signal goes out, so that a receiver asking isReady() during ready() already
    // gets true.
    gateway->readyNow = true;
    emit gateway->ready();
    EXPECT_EQ(gateway->requests, 1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(repository.isReady());
    EXPECT_TRUE(changed.isEmpty());

    gateway->answer = QHash<kinds::Type, QByteArray> { { kinds::Icons, "2" } };
    emit gateway->changed();
    ASSERT_TRUE(changed.wait(versionsWaitMs));
    EXPECT_EQ(repository.content(kinds::Icons), std::optional<QByteArray>("2"));

    // From here on replies fail again, this time with a value already held. The repository has to
    // keep "2" and stay quiet.
    gateway->answer.reset();
    emit gateway->changed();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // One request came from ready(), one from the change that was answered and one from the change
    // that failed. Only the answered one led to an announcement.
    EXPECT_EQ(gateway->requests, 3);
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(repository.content(kinds::Icons), std::optional<QByteArray>("2"));
}

} // namespace versionsrepositorytest
