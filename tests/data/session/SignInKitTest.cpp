// The sign-in kit's configuration: the local configuration file's object in place of the compiled-in
// text, for the program's start-up and for the federated session made from the router alike.
#include "data/session/SignInKit.h"

#include "core/router/Router.h"
#include "data/session/FirebaseSessionRepositoryImpl.h"
#include "domain/config/LocalConfigSource.h"
#include "duzi/base/Reply.h"
#include "tests/support/Files.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <httplib.h>

#include <mutex>
#include <optional>
#include <thread>

namespace {

using brevont::domain::FirebaseSession;
using brevont::domain::LoginError;

// Configuration source held in memory: contents() returns the object passed in, and hasConfig() is
// true even for an empty one. The path is plain text that this class does not open, so no file has
// to exist there.
class KitLocalConfig final : public brevont::domain::LocalConfigSource
{
public:
    explicit KitLocalConfig(QJsonObject contents)
        : contents_(std::move(contents))
    {
    }
    std::optional<QString> configFilePath() const override { return QStringLiteral("/tmp/kit.brevontkv"); }
    QJsonObject contents() const override { return contents_; }
    bool hasConfig() const override { return true; }

private:
    QJsonObject contents_;
};

// Puts the given object under the "client" key, so a row names only its services. The router's
// other arguments are null, so a test using this router must keep to work that needs the
// configuration alone.
std::shared_ptr<core::Router> routerWithClient(const QJsonObject& client)
{
    return std::make_shared<core::Router>(
        std::make_shared<KitLocalConfig>(QJsonObject { { QStringLiteral("client"), client } }), nullptr,
        nullptr, nullptr);
}

TEST(SignInKitConfiguration, TheLocalObjectReplacesTheCompiledInText)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString resource = dir.filePath(QStringLiteral("services.json"));
    ASSERT_NO_FATAL_FAILURE(testsupport::writeFile(resource, "{\"auth_url\": \"compiled-in\"}"));
    const QJsonObject local { { QStringLiteral("auth_url"), QStringLiteral("http://127.0.0.1:1/local") } };
    const struct
    {
        const char* name;
        QJsonObject client;
        // The comparison is byte for byte. A local object is expected as compact JSON, while a
        // fallback must give the resource file's text as it stands: {"auth_url": "compiled-in"}
        // keeps the space after its colon, which a parse and a compact rewrite would drop.
        QByteArray expected;
    } rows[] = {
        { "local object", { { QStringLiteral("google_services"), local } },
            QJsonDocument(local).toJson(QJsonDocument::Compact) },
        { "no local object", {}, "{\"auth_url\": \"compiled-in\"}" },
        { "local text, not an object", { { QStringLiteral("google_services"), QStringLiteral("x") } },
            "{\"auth_url\": \"compiled-in\"}" },
        { "another client's object", { { QStringLiteral("google_oauth"), local } },
            "{\"auth_url\": \"compiled-in\"}" },
    };
    for (const auto& row : rows) {
        const auto router = routerWithClient(row.client);
        EXPECT_EQ(
            brevont::data::signInConfigurationText(*router, QStringLiteral("google_services"), resource),
            row.expected)
            << row.name;
    }
}

// The identity provider the local configuration names; it refuses every sign-in with its own words.
class RefusingProvider
{
public:
    // The order matters: the handler is registered before the thread starts to serve, and the port
    // is bound on the calling thread, so authUrl() is right as soon as the constructor returns.
    RefusingProvider()
    {
        server_.Post(R"(/kit/(\w+))", [this](const httplib::Request& request, httplib::Response& response) {
            {
                // Handlers run on the server's threads while the test reads the lists, so both
                // sides take the same mutex. One lock covers both appends, which keeps an
                // operation and its body at the same index.
                std::lock_guard<std::mutex> lock(mutex_);
                operations_.push_back(request.matches[1]);
                bodies_.push_back(QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object());
            }
            response.status = 400;
            response.set_content(R"({"error": "refused by the configured provider"})", "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    // Waits until the server runs before stopping it: stop() has no effect on a server that is not
    // yet listening, and join() would then wait without end for a loop begun afterwards.
    ~RefusingProvider()
    {
        while (!server_.is_running())
            std::this_thread::yield();
        server_.stop();
        thread_.join();
    }
    QString authUrl() const { return QStringLiteral("http://127.0.0.1:%1/kit").arg(port_); }
    std::vector<std::string> operations() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return operations_;
    }
    std::vector<QJsonObject> bodies() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return bodies_;
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::string> operations_;
    std::vector<QJsonObject> bodies_;
};

TEST(SignInKitConfiguration, TheSessionMadeFromTheRouterSignsInWhereTheLocalFileSays)
{
    RefusingProvider provider;
    const auto router = routerWithClient({ { QStringLiteral("google_services"),
        QJsonObject { { QStringLiteral("auth_url"), provider.authUrl() },
            { QStringLiteral("api_key"), QStringLiteral("local-api-key") } } } });
    brevont::data::FirebaseSessionRepositoryImpl repository(*router);
    std::optional<FirebaseSession> value;
    QObject context;
    repository.loginWithCustomToken(QStringLiteral("custom"))
        ->subscribe(&context, [&value](duzi::base::Reply<FirebaseSession>* r) { value = r->value(); });
    // The reply comes in later, so the wait runs the event loop, for ten seconds at most.
    QTRY_VERIFY_WITH_TIMEOUT(value.has_value(), 10000);
    EXPECT_EQ(value->errorCode, LoginError::FirebaseFailed);
    EXPECT_EQ(value->errorMessage, QStringLiteral("refused by the configured provider"));
    // Exactly one request is expected, so a repeated attempt would fail here. ASSERT also ends the
    // test on an empty list, before front() is called on it.
    ASSERT_EQ(provider.operations(), std::vector<std::string> { "signInWithCustomToken" });
    EXPECT_EQ(provider.bodies().front().value(QLatin1String("api_key")).toString(),
        QStringLiteral("local-api-key"));
    repository.shutdown();
}

} // namespace
