// Flair pictures: the manifest names each flair's PNG per size under the assets domain; pictures
// are fetched once, and requests made before the manifest wait for it.

#include "core/gifts/FlairManager.h"

#include "core/download/DownloadManager.h"
#include "core/router/BootstrapObserver.h"
#include "core/router/Router.h"
#include "duzi/base/Reply.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QJsonObject>
#include <QPixmap>

#include <memory>

namespace {

class FlairDownloads : public core::DownloadManager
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

QByteArray flairTestPng(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::yellow);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class FlairManagerTest : public ::testing::Test
{
protected:
    FlairManagerTest()
    {
        router_.setRuntimeOverride(QJsonObject { { "bootstrap",
            QJsonObject { { "flair_icon_url", "https://svc.test/manifests/flairs.json" },
                { "assets_domain", "https://svc.test/assets/" } } } });
        router_.bootstrapObserver()->setBootstrapped();
        auto downloads = std::make_unique<FlairDownloads>();
        downloads_ = downloads.get();
        downloads_->answers.insert("https://svc.test/manifests/flairs.json",
            R"({"icons":{"gold":{"kv_icon_20":"flairs/gold_20.png","kv_icon_32":"flairs/gold_32.png"},)"
            R"("broken":{"kv_icon_32":"flairs/broken_32.png"}}})");
        downloads_->answers.insert("https://svc.test/assets/flairs/gold_20.png", flairTestPng(20));
        downloads_->answers.insert("https://svc.test/assets/flairs/gold_32.png", flairTestPng(32));
        downloads_->answers.insert("https://svc.test/assets/flairs/broken_32.png", "not a picture");
        manager_ = std::make_unique<core::gifts::FlairManager>(&router_, nullptr, std::move(downloads));
    }

    QPixmap request(const QString& name, int size, bool* done = nullptr)
    {
        QPixmap result;
        bool finished = false;
        QObject context;
        manager_->requestIcon(name, size)->subscribe(&context, [&](duzi::base::Reply<QPixmap>* reply) {
            finished = true;
            if (reply->hasValue())
                result = reply->value();
        });
        for (int i = 0; i < 10 && !finished; ++i)
            QCoreApplication::processEvents();
        if (done)
            *done = finished;
        return result;
    }

    core::Router router_ { nullptr, nullptr, nullptr, nullptr };
    FlairDownloads* downloads_ = nullptr;
    std::unique_ptr<core::gifts::FlairManager> manager_;
};

TEST_F(FlairManagerTest, PicturesByNameAndSize)
{
    const struct
    {
        const char* name;
        int size;
        QSize picture;
    } rows[] = { { "gold", 32, { 32, 32 } }, { "gold", 20, { 20, 20 } }, { "gold", 64, {} }, { "", 32, {} },
        { "broken", 32, {} }, { "unknown", 32, {} }, { "gold", 32, { 32, 32 } } };
    for (const auto& row : rows) {
        bool done = false;
        const QPixmap picture = request(QLatin1String(row.name), row.size, &done);
        EXPECT_TRUE(done) << row.name << row.size;
        EXPECT_EQ(picture.isNull() ? QSize() : picture.size(), row.picture) << row.name << row.size;
    }
    EXPECT_EQ(downloads_->requested.count("https://svc.test/manifests/flairs.json"), 1);
    EXPECT_EQ(downloads_->requested.count("https://svc.test/assets/flairs/gold_32.png"), 1) << "kept";
}

TEST_F(FlairManagerTest, AFailedManifestIsTriedAgain)
{
    const QByteArray manifest = downloads_->answers.take("https://svc.test/manifests/flairs.json");
    EXPECT_TRUE(request(QStringLiteral("gold"), 32).isNull());
    downloads_->answers.insert("https://svc.test/manifests/flairs.json", manifest);
    EXPECT_FALSE(request(QStringLiteral("gold"), 32).isNull());
}

} // namespace
