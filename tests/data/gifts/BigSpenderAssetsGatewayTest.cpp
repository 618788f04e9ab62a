#include <gtest/gtest.h>

// The big-spender gateway against a local HTTP server: the manifest, then the adornment pictures
// one at a time, left before right.

#include "data/gifts/BigSpenderAssetsGatewayImpl.h"

#include "core/download/DownloadManager.h"
#include "core/router/BootstrapObserver.h"
#include "core/router/Router.h"
#include "core/session/SessionState.h"
#include "domain/manifests/VersionsRepository.h"
#include "duzi/base/Reply.h"
#include "tests/duzi/network/LocalHttpServer.h"

#include <QFile>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>

namespace {

using brevont::domain::BigSpenderAssetsGateway;
using brevont::domain::BigSpenderTier;

class PlatesTestVersions : public brevont::domain::manifests::VersionsRepository
{
public:
    bool isReady() const override { return true; }
    std::optional<QByteArray> content(brevont::domain::manifests::Type) const override { return QByteArray("1"); }
};

struct PlatesAnswer
{
    bool done = false;
    std::optional<BigSpenderAssetsGateway::AssetsTable> table;
};

class PlatesGatewayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        server.server().Get("/adornments.json", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mutex);
            res.set_content(manifest.toStdString(), "application/json");
        });
        server.server().Get(R"(/assets/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            const std::string path = req.matches[1];
            std::optional<std::string> body;
            bool stall = false;
            {
                std::lock_guard<std::mutex> lock(mutex);
                fetched.push_back(path);
                widest = std::max(widest, ++inFlight);
                const auto it = pictures.find(path);
                if (it != pictures.end())
                    body = it->second;
                stall = path == "slow.svg" && fetched.size() == 1;
            }
            // The body is the one of the moment asked, however late it goes out.
            if (stall)
                server.waitUntilReleased();
            {
                std::lock_guard<std::mutex> lock(mutex);
                --inFlight;
            }
            if (!body) {
                res.status = 404;
                return;
            }
            res.set_content(*body, "image/svg+xml");
        });
        ASSERT_TRUE(server.start());
        core::DownloadManager::setSharedNetworkAccessManager(network);
        configure(server.url("/assets/").toString());
        gateway.setManifestFolder(dir.path());
        gateway.setVersionsRepository(std::make_shared<PlatesTestVersions>());
        emit session.loggedIn(false);
    }

    void TearDown() override { core::DownloadManager::setSharedNetworkAccessManager(nullptr); }

    void configure(const QString& assetsDomain, const QString& manifestPath = QStringLiteral("/adornments.json"))
    {
        router.setRuntimeOverride(QJsonObject { { "bootstrap",
            QJsonObject { { "assets_domain", assetsDomain },
                { "big_spenders_json_url", server.url(manifestPath).toString() } } } });
        router.bootstrapObserver()->setBootstrapped();
    }

    std::shared_ptr<PlatesAnswer> request()
    {
        auto answer = std::make_shared<PlatesAnswer>();
        gateway.requestAssets()->subscribe(&context, [answer](BigSpenderAssetsGateway::AssetsReply* reply) {
            answer->done = true;
            if (reply->hasValue())
                answer->table = reply->value();
        });
        return answer;
    }

    std::optional<BigSpenderAssetsGateway::AssetsTable> load()
    {
        const auto answer = request();
        [&] { QTRY_VERIFY_WITH_TIMEOUT(answer->done, 10000); }();
        return answer->table;
    }

    std::vector<std::string> fetchedPaths()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return fetched;
    }

    QTemporaryDir dir;
    LocalHttpServer server;
    std::shared_ptr<QNetworkAccessManager> network = std::make_shared<QNetworkAccessManager>();
    std::mutex mutex;
    QByteArray manifest;
    std::map<std::string, std::string> pictures;
    std::vector<std::string> fetched;
    int inFlight = 0;
    int widest = 0;
    core::Router router { nullptr, nullptr, nullptr, nullptr };
    core::SessionState session { nullptr };
    brevont::data::BigSpenderAssetsGatewayImpl gateway { &session, &router };
    QObject context;
};

TEST_F(PlatesGatewayTest, TablesAndTheirDownloads)
{
    const struct
    {
        const char* name;
        const char* adornments;
        std::vector<std::string> fetched; // in this order where a tier has two
        bool succeeds;
    } rows[] = {
        { "two tiers, four pictures",
            R"({"1":{"kv_left_adornment_url":"1l.svg","kv_right_adornment_url":"1r.svg"},)"
            R"("2":{"kv_left_adornment_url":"2l.svg","kv_right_adornment_url":"2r.svg"}})",
            { "1l.svg", "1r.svg", "2l.svg", "2r.svg" }, true },
        { "right picture only", R"({"4":{"kv_right_adornment_url":"1r.svg"}})", { "1r.svg" }, true },
        { "no pictures", R"({"5":{},"6":{"friendly_name":"Bare"}})", {}, true },
        { "second picture fails", R"({"1":{"kv_left_adornment_url":"1l.svg","kv_right_adornment_url":"gone.svg"}})",
            { "1l.svg", "gone.svg" }, false },
        { "empty body", R"({"1":{"kv_left_adornment_url":"empty.svg"}})", { "empty.svg" }, false },
    };
    pictures = { { "1l.svg", "<svg>1l</svg>" }, { "1r.svg", "<svg>1r</svg>" }, { "2l.svg", "<svg>2l</svg>" },
        { "2r.svg", "<svg>2r</svg>" }, { "empty.svg", "" } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        {
            std::lock_guard<std::mutex> lock(mutex);
            manifest = QByteArray(R"({"adornments":)") + row.adornments + "}";
            fetched.clear();
            widest = 0;
        }
        // The cache file was written for the row before.
        QFile::remove(dir.filePath(QStringLiteral("bigspender")));
        const auto table = load();
        EXPECT_EQ(table.has_value(), row.succeeds);
        std::vector<std::string> got = fetchedPaths();
        got.erase(std::remove(got.begin(), got.end(), std::string("adornments.json")), got.end());
        std::vector<std::string> sorted = got, expected = row.fetched;
        std::sort(sorted.begin(), sorted.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(sorted, expected) << "each picture once";
        for (const char* tier : { "1", "2" }) {
            const auto left = std::find(got.begin(), got.end(), std::string(tier) + "l.svg");
            const auto right = std::find(got.begin(), got.end(), std::string(tier) + "r.svg");
            if (left != got.end() && right != got.end()) {
                EXPECT_EQ(right - left, 1) << "a tier's left picture, then its right one";
            }
        }
        EXPECT_LE(widest, 1) << "one download at a time";
        if (!table)
            continue;
        for (auto it = table->cbegin(); it != table->cend(); ++it) {
            EXPECT_EQ(it->leftAdornmentImage.isEmpty(), it->leftAdornmentUrl.isEmpty());
            EXPECT_EQ(it->rightAdornmentImage.isEmpty(), it->rightAdornmentUrl.isEmpty());
        }
    }
}

TEST_F(PlatesGatewayTest, TheLaterEntryOfATierWinsAndPathsAreJoinedAsWritten)
{
    manifest = R"({"adornments":{"01":{"friendly_name":"Early"},"1":{"kv_right_adornment_url":"/r.svg","friendly_name":"Late"}}})";
    pictures = { { "/r.svg", "<svg>r</svg>" } };
    const auto table = load();
    ASSERT_TRUE(table.has_value());
    ASSERT_EQ(table->size(), 1);
    EXPECT_EQ(table->value(BigSpenderTier(1)).friendlyName, QStringLiteral("Late"));
    EXPECT_EQ(table->value(BigSpenderTier(1)).rightAdornmentImage, QByteArray("<svg>r</svg>"));
    EXPECT_EQ(fetchedPaths().back(), "/r.svg") << "a domain ending in / and a path starting with one: //";

    // A domain without the slash and a path with one: exactly one.
    configure(server.url("/assets").toString());
    {
        std::lock_guard<std::mutex> lock(mutex);
        manifest = R"({"adornments":{"2":{"kv_left_adornment_url":"/l.svg"}}})";
        pictures = { { "l.svg", "<svg>l</svg>" } };
    }
    QFile::remove(dir.filePath(QStringLiteral("bigspender")));
    ASSERT_TRUE(load().has_value());
    EXPECT_EQ(fetchedPaths().back(), "l.svg");
}

TEST_F(PlatesGatewayTest, ChangedOnlyForANewManifestAddress)
{
    QSignalSpy changed(&gateway, &BigSpenderAssetsGateway::changed);
    configure(server.url("/assets/").toString());
    EXPECT_EQ(changed.count(), 0);
    configure(server.url("/other/").toString());
    EXPECT_EQ(changed.count(), 0) << "the assets domain is not the manifest";
    configure(server.url("/assets/").toString(), QStringLiteral("/moved.json"));
    configure(server.url("/assets/").toString(), QStringLiteral("/moved.json"));
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(PlatesGatewayTest, ALaterRequestSupersedesOneStillLoading)
{
    manifest = R"({"adornments":{"1":{"kv_left_adornment_url":"slow.svg"}}})";
    pictures = { { "slow.svg", "<svg>first</svg>" } };
    const auto first = request();
    QTRY_VERIFY_WITH_TIMEOUT(!fetchedPaths().empty() && fetchedPaths().back() == "slow.svg", 10000);
    {
        std::lock_guard<std::mutex> lock(mutex);
        pictures = { { "slow.svg", "<svg>second</svg>" } };
    }
    const auto second = request();
    QTRY_VERIFY_WITH_TIMEOUT(first->done, 10000);
    EXPECT_FALSE(first->table.has_value()) << "the superseded reply ends without a value";
    QTRY_VERIFY_WITH_TIMEOUT(fetchedPaths().size() == 2, 10000);
    // The first answer comes now, while the second load may still wait for its own.
    server.release();
    QTRY_VERIFY_WITH_TIMEOUT(second->done, 10000);
    ASSERT_TRUE(second->table.has_value());
    EXPECT_EQ(second->table->value(BigSpenderTier(1)).leftAdornmentImage, QByteArray("<svg>second</svg>"));
}

} // namespace
