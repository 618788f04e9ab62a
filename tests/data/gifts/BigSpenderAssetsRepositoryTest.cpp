// The big-spender table: the adornments manifest read as its format says, the table ready once
// every adornment picture has come (or failed), and kept on disk across runs.

#include "data/gifts/BigSpenderAssetsRepositoryImpl.h"

#include "core/download/DownloadManager.h"
#include "core/router/BootstrapObserver.h"
#include "core/router/Router.h"
#include "duzi/base/Reply.h"
#include "duzi/cache/DiskCache.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>

namespace {

using brevont::data::BigSpenderAssetsRepositoryImpl;

class AdornmentDownloads : public core::DownloadManager
{
public:
    duzi::base::Reply<QByteArray>* download(const QUrl& url, int) override
    {
        auto* reply = new duzi::base::Reply<QByteArray>();
        const auto it = answers.constFind(url.toString());
        if (it != answers.constEnd())
            reply->setValue(*it);
        reply->finishLater();
        return reply;
    }
    QHash<QString, QByteArray> answers;
};

TEST(BigSpenderManifestTest, ReadsTiersAsTheFormatSays)
{
    const auto one = BigSpenderAssetsRepositoryImpl::parseManifest(
        R"({"adornments":{"3":{"kv_left_adornment_url":"https://a.test/l.svg","friendly_name":"Duke"}}})");
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one.value(3).leftAdornmentUrl, QStringLiteral("https://a.test/l.svg"));
    EXPECT_TRUE(one.value(3).rightAdornmentUrl.isEmpty());
    EXPECT_TRUE(one.value(3).backgroundColors.isEmpty());
    EXPECT_EQ(one.value(3).friendlyName, QStringLiteral("Duke"));

    const auto ordered = BigSpenderAssetsRepositoryImpl::parseManifest(
        R"({"adornments":{"2":{"background_colors":{"b":"#222222","a":"#111111"}}}})");
    EXPECT_EQ(ordered.value(2).backgroundColors, QStringList({ "#111111", "#222222" }));
    EXPECT_EQ(ordered.value(2).friendlyName, QStringLiteral("Royalty Badge"));

    // Names are walked sorted as texts: "x" comes after "2" and "5" and ends the walk there.
    const auto stopped
        = BigSpenderAssetsRepositoryImpl::parseManifest(R"({"adornments":{"2":{},"x":{},"5":{},"z1":{}}})");
    QList<int> tiers = stopped.keys();
    std::sort(tiers.begin(), tiers.end());
    EXPECT_EQ(tiers, QList<int>({ 2, 5 }));
    EXPECT_TRUE(BigSpenderAssetsRepositoryImpl::parseManifest("not json").isEmpty());
}

TEST(BigSpenderRepositoryTest, ReadyOnceThePicturesCame)
{
    core::Router router(nullptr, nullptr, nullptr, nullptr);
    router.setRuntimeOverride(QJsonObject { { "bootstrap",
        QJsonObject { { "big_spenders_json_url", "https://svc.test/f/files/adornments.json" } } } });
    router.bootstrapObserver()->setBootstrapped();
    auto downloads = std::make_unique<AdornmentDownloads>();
    downloads->answers.insert("https://svc.test/f/files/adornments.json",
        R"({"adornments":{"1":{"kv_left_adornment_url":"https://svc.test/l.svg",)"
        R"("kv_right_adornment_url":"https://svc.test/gone.svg","background_colors":{"a":"#7F00FF"}}}})");
    downloads->answers.insert("https://svc.test/l.svg", "<svg>left</svg>");
    BigSpenderAssetsRepositoryImpl repository(&router, nullptr, std::move(downloads));
    QSignalSpy changed(&repository, &BigSpenderAssetsRepositoryImpl::changed);
    EXPECT_FALSE(repository.isReady());
    repository.reload();
    for (int i = 0; i < 10 && changed.isEmpty(); ++i)
        QCoreApplication::processEvents();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_TRUE(repository.isReady());
    const auto assets = repository.assets(brevont::domain::BigSpenderTier(1));
    ASSERT_TRUE(assets.has_value());
    EXPECT_EQ(assets->leftAdornment, QByteArray("<svg>left</svg>"));
    EXPECT_TRUE(assets->rightAdornment.isEmpty()) << "a picture that did not come";
    EXPECT_EQ(assets->backgroundColors, QStringList({ "#7F00FF" }));
    EXPECT_FALSE(repository.assets(brevont::domain::BigSpenderTier(2)).has_value());
}

TEST(BigSpenderRepositoryTest, TheTableIsKeptAcrossRuns)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    core::Router router(nullptr, nullptr, nullptr, nullptr);
    router.setRuntimeOverride(QJsonObject { { "bootstrap",
        QJsonObject { { "big_spenders_json_url", "https://svc.test/f/files/adornments.json" } } } });
    router.bootstrapObserver()->setBootstrapped();
    const QByteArray manifest = R"({"adornments":{"1":{"kv_left_adornment_url":"https://svc.test/l.svg",)"
                                R"("friendly_name":"Duke","background_colors":{"a":"#7F00FF","b":"#00FF7F"},)"
                                R"("frame_colors":{"a":"#FFFFFF"}}}})";
    // One run: a repository with its own downloads over the shared folder.
    const auto run = [&](QHash<QString, QByteArray> answers, bool load) {
        auto downloads = std::make_unique<AdornmentDownloads>();
        downloads->answers = std::move(answers);
        auto repository
            = std::make_unique<BigSpenderAssetsRepositoryImpl>(&router, nullptr, std::move(downloads));
        repository->setDiskCache(duzi::cache::createDiskCache<QByteArray>(folder.path(), 1, 60000));
        if (load) {
            QSignalSpy changed(repository.get(), &BigSpenderAssetsRepositoryImpl::changed);
            repository->reload();
            for (int i = 0; i < 10 && changed.isEmpty(); ++i)
                QCoreApplication::processEvents();
        }
        return repository;
    };

    auto first = run({ { "https://svc.test/f/files/adornments.json", manifest },
                         { "https://svc.test/l.svg", "<svg>left</svg>" } },
        false);
    EXPECT_FALSE(first->isReady()) << "nothing stored yet";
    first = run({ { "https://svc.test/f/files/adornments.json", manifest },
                    { "https://svc.test/l.svg", "<svg>left</svg>" } },
        true);
    ASSERT_TRUE(first->isReady());
    first.reset();

    auto offline = run({}, false);
    ASSERT_TRUE(offline->isReady()) << "ready from the start with the stored table";
    const auto stored = offline->assets(brevont::domain::BigSpenderTier(1));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->leftAdornment, QByteArray("<svg>left</svg>"));
    EXPECT_EQ(stored->backgroundColors, QStringList({ "#7F00FF", "#00FF7F" }));
    EXPECT_EQ(stored->frameColors, QStringList({ "#FFFFFF" }));
    EXPECT_EQ(stored->friendlyName, QStringLiteral("Duke"));
    offline.reset();

    const auto pictureLost = run({ { "https://svc.test/f/files/adornments.json", manifest } }, true);
    EXPECT_EQ(
        pictureLost->assets(brevont::domain::BigSpenderTier(1))->leftAdornment, QByteArray("<svg>left</svg>"))
        << "a picture that does not come keeps the stored one of its address";

    EXPECT_FALSE(BigSpenderAssetsRepositoryImpl::decodeTable("{}").has_value());
    EXPECT_FALSE(BigSpenderAssetsRepositoryImpl::decodeTable(R"({"tiers":{"x":{}}})").has_value());
}

} // namespace
