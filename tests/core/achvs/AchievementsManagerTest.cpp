// Crown icons: the manifest names each level's icon under the assets domain; icons are fetched
// once, checked to be pictures, and requests made before the manifest wait for it.

#include "core/achvs/Manager.h"

#include "core/download/DownloadManager.h"
#include "core/router/BootstrapObserver.h"
#include "core/router/Router.h"
#include "duzi/base/Reply.h"
#include "duzi/cache/DiskCache.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHash>
#include <QJsonObject>
#include <QPointer>
#include <QTemporaryDir>

#include <memory>

namespace {

// Answers by address at once; an address it does not know fails.
class AddressBookDownloads : public core::DownloadManager
{
public:
    duzi::base::Reply<QByteArray>* download(const QUrl& url, int) override
    {
        requested << url.toString();
        auto* reply = new duzi::base::Reply<QByteArray>();
        const auto it = answers.constFind(url.toString());
        if (it != answers.constEnd())
            reply->setValue(*it);
        reply->finishLater();
        return reply;
    }
    QHash<QString, QByteArray> answers;
    QStringList requested;
};

struct IconResult
{
    bool done = false;
    bool hasValue = false;
    QByteArray bytes;
};

class AchievementsManagerTest : public ::testing::Test
{
protected:
    AchievementsManagerTest()
    {
        router_.setRuntimeOverride(QJsonObject { { "bootstrap",
            QJsonObject { { "achievements_json_url", "https://svc.test/manifests/achievements.json" },
                { "assets_domain", "https://svc.test/assets/" } } } });
        router_.bootstrapObserver()->setBootstrapped();
        auto downloads = std::make_unique<AddressBookDownloads>();
        downloads_ = downloads.get();
        downloads_->answers.insert("https://svc.test/manifests/achievements.json",
            R"({"crowns":{"3":{"kv":"crowns/3.svg"},"4":{"kv":"crowns/4.svg"},"5":{"kv":""}}})");
        downloads_->answers.insert("https://svc.test/assets/crowns/3.svg", "<svg>three</svg>");
        downloads_->answers.insert("https://svc.test/assets/crowns/4.svg", "<html>not found</html>");
        manager_ = std::make_unique<core::achvs::Manager>(&router_, std::move(downloads));
    }

    IconResult request(int level)
    {
        IconResult result;
        QObject context;
        manager_->requestIcon(level)->subscribe(&context, [&result](duzi::base::Reply<QByteArray>* reply) {
            result.done = true;
            result.hasValue = reply->hasValue();
            result.bytes = reply->value();
        });
        for (int i = 0; i < 10 && !result.done; ++i)
            QCoreApplication::processEvents();
        return result;
    }

    core::Router router_ { nullptr, nullptr, nullptr, nullptr };
    AddressBookDownloads* downloads_ = nullptr;
    std::unique_ptr<core::achvs::Manager> manager_;
};

TEST_F(AchievementsManagerTest, IconsByLevel)
{
    const struct
    {
        int level;
        bool hasValue;
        const char* bytes;
    } rows[] = { { 0, false, "" }, { 3, true, "<svg>three</svg>" }, { 4, false, "" }, { 5, false, "" },
        { 9, false, "" }, { 3, true, "<svg>three</svg>" } };
    for (const auto& row : rows) {
        const IconResult result = request(row.level);
        EXPECT_TRUE(result.done) << row.level;
        EXPECT_EQ(result.hasValue, row.hasValue) << row.level;
        EXPECT_EQ(result.bytes, QByteArray(row.bytes)) << row.level;
    }
    EXPECT_EQ(downloads_->requested.count("https://svc.test/manifests/achievements.json"), 1);
    EXPECT_EQ(downloads_->requested.count("https://svc.test/assets/crowns/3.svg"), 1)
        << "kept after the first";
    EXPECT_EQ(downloads_->requested.count("https://svc.test/assets/crowns/9.svg"), 0);
}

TEST_F(AchievementsManagerTest, FailedManifestIsTriedAgain)
{
    const QByteArray manifest = downloads_->answers.take("https://svc.test/manifests/achievements.json");
    EXPECT_FALSE(request(3).hasValue);
    downloads_->answers.insert("https://svc.test/manifests/achievements.json", manifest);
    EXPECT_TRUE(request(3).hasValue);
    EXPECT_EQ(downloads_->requested.count("https://svc.test/manifests/achievements.json"), 2);
}

// Each "run" is a new manager over the same cache folder, as after a restart.
TEST_F(AchievementsManagerTest, IconsKeptAcrossRunsUntilTheManifestNamesAnotherPicture)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto newRun = [&] {
        auto downloads = std::make_unique<AddressBookDownloads>();
        downloads->answers = downloads_->answers;
        downloads_ = downloads.get();
        manager_ = std::make_unique<core::achvs::Manager>(&router_, std::move(downloads));
        manager_->setDiskCache(duzi::cache::createDiskCache<QByteArray>(folder.path(), 1, 60000));
    };
    newRun();
    EXPECT_EQ(request(3).bytes, QByteArray("<svg>three</svg>"));
    EXPECT_EQ(downloads_->requested.count("https://svc.test/assets/crowns/3.svg"), 1);

    newRun();
    EXPECT_EQ(request(3).bytes, QByteArray("<svg>three</svg>"));
    EXPECT_EQ(downloads_->requested.count("https://svc.test/assets/crowns/3.svg"), 0) << "from the disk";
    EXPECT_FALSE(request(4).hasValue) << "no picture was ever stored for 4";

    newRun();
    downloads_->answers.remove("https://svc.test/manifests/achievements.json");
    EXPECT_EQ(request(3).bytes, QByteArray("<svg>three</svg>")) << "offline: the last icon shows";

    newRun();
    downloads_->answers.insert(
        "https://svc.test/manifests/achievements.json", R"({"crowns":{"3":{"kv":"crowns/3-new.svg"}}})");
    downloads_->answers.insert("https://svc.test/assets/crowns/3-new.svg", "<svg>new three</svg>");
    EXPECT_EQ(request(3).bytes, QByteArray("<svg>new three</svg>"))
        << "a stored picture of an old path never wins";
    newRun();
    downloads_->answers.insert(
        "https://svc.test/manifests/achievements.json", R"({"crowns":{"3":{"kv":"crowns/3-new.svg"}}})");
    downloads_->answers.remove("https://svc.test/assets/crowns/3-new.svg");
    EXPECT_EQ(request(3).bytes, QByteArray("<svg>new three</svg>"));
}

TEST(AchievementsManagerWithoutRouterTest, EveryRequestFinishesEmpty)
{
    core::achvs::Manager manager;
    QObject context;
    bool done = false;
    manager.requestIcon(3)->subscribe(&context, [&done](duzi::base::Reply<QByteArray>* reply) {
        done = true;
        EXPECT_FALSE(reply->hasValue());
    });
    for (int i = 0; i < 5 && !done; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(done);
}

} // namespace
