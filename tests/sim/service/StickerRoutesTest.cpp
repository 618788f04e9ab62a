// Stickers of chat messages fetched by the client's sticker manager from the simulated service's
// assets host: played frames, failures, one download shared by concurrent requests.

#include "tests/support/sim/SimFixture.h"

#include "core/download/DownloadManager.h"
#include "core/emote/Sticker.h"
#include "core/emote/StickerManager.h"
#include "diduda/animation/LottieAnimation.h"
#include "duzi/base/Reply.h"

#include <QImage>
#include <QStringList>
#include <QTest>

namespace sim::testing {
namespace {

// The real download road, with every URL it was asked for written down.
class StickerRouteDownloads : public core::DownloadManager
{
public:
    duzi::base::Reply<QByteArray>* download(const QUrl& url, int firstAttempt) override
    {
        urls << url.toString();
        return DownloadManager::download(url, firstAttempt);
    }

    QStringList urls;
};

// One sticker request watched from the moment it is made.
class StickerRouteWatch : public QObject
{
public:
    explicit StickerRouteWatch(core::emote::StickerManager::StickerReply* reply)
    {
        reply->subscribe(this, [this](core::emote::StickerManager::StickerReply* r) {
            completed = true;
            if (r->hasValue() && r->value())
                animation = r->value()->animationData();
        });
    }

    bool waitCompleted()
    {
        return QTest::qWaitFor([this] { return completed; }, 5000);
    }

    bool completed = false;
    std::shared_ptr<diduda::animation::Animation> animation;
};

class StickerRoutesTest : public SimFixture
{
protected:
    void SetUp() override
    {
        SimFixture::SetUp();
        auto downloads = std::make_unique<StickerRouteDownloads>();
        downloads_ = downloads.get();
        const QString base = QStringLiteral("http://127.0.0.1:%1/assets/").arg(sim().httpPort());
        manager_ = std::make_unique<core::emote::StickerManager>([base] { return QUrl(base); },
            [](const QUrl& url) { return url.host() == QLatin1String("127.0.0.1"); },
            [](const QByteArray& json) -> std::shared_ptr<diduda::animation::Animation> {
                auto animation = std::make_shared<diduda::animation::LottieAnimation>(json);
                return animation->isValid() && animation->frameCount() > 0 ? animation : nullptr;
            },
            std::move(downloads));
    }

    void TearDown() override
    {
        manager_.reset(); // its open connections go before the service stops
        SimFixture::TearDown();
    }

    std::shared_ptr<diduda::animation::Animation> stickerOf(const QString& name)
    {
        StickerRouteWatch watch(manager_->requestSticker(name));
        EXPECT_TRUE(watch.waitCompleted()) << qPrintable(name);
        return watch.animation;
    }

    std::unique_ptr<core::emote::StickerManager> manager_;
    StickerRouteDownloads* downloads_ = nullptr;
};

TEST_F(StickerRoutesTest, ALottieStickerLoadsAndYieldsFrames)
{
    const std::shared_ptr<diduda::animation::Animation> wave = stickerOf(QStringLiteral("wave"));
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->frameCount(), 30);
    EXPECT_EQ(wave->frameRate(), 30);
    const QImage frame = wave->frame(15, QSize(64, 64)).toImage();
    ASSERT_EQ(frame.size(), QSize(64, 64));
    EXPECT_EQ(frame.pixelColor(32, 32).alpha(), 255) << "the square covers the middle";
    EXPECT_EQ(frame.pixelColor(0, 0).alpha(), 0);

    EXPECT_EQ(stickerOf(QStringLiteral("wave.png")), wave) << "the catalogue's name of the same sticker";
    EXPECT_EQ(downloads_->urls.size(), 1) << "kept for the run";
}

TEST_F(StickerRoutesTest, BrokenMissingAndForeignNamesFail)
{
    const struct
    {
        const char* name;
        bool downloads;
    } cases[] = {
        { "broken", true },
        { "missing", true },
        { "", false },
        { "../gifts/anim/12", false },
        { "wave?x=1", false },
        { "wave.json", false },
    };
    for (const auto& c : cases) {
        const int before = downloads_->urls.size();
        EXPECT_FALSE(stickerOf(QString::fromLatin1(c.name))) << c.name;
        EXPECT_EQ(downloads_->urls.size() - before, c.downloads ? 1 : 0) << c.name;
    }
    EXPECT_TRUE(stickerOf(QStringLiteral("wave"))) << "a failure leaves other stickers working";
}

TEST_F(StickerRoutesTest, ConcurrentRequestsShareOneDownload)
{
    StickerRouteWatch first(manager_->requestSticker(QStringLiteral("wave")));
    StickerRouteWatch second(manager_->requestSticker(QStringLiteral("wave")));
    auto* dropped = manager_->requestSticker(QStringLiteral("wave"));
    {
        StickerRouteWatch gone(dropped); // its receiver goes before the answer comes
    }
    ASSERT_TRUE(first.waitCompleted());
    ASSERT_TRUE(second.waitCompleted());
    ASSERT_TRUE(first.animation);
    EXPECT_EQ(first.animation, second.animation);
    EXPECT_EQ(downloads_->urls,
        QStringList {
            QStringLiteral("http://127.0.0.1:%1/assets/stickers/p/wave.json").arg(sim().httpPort()) });

    StickerRouteWatch brokenA(manager_->requestSticker(QStringLiteral("broken")));
    StickerRouteWatch brokenB(manager_->requestSticker(QStringLiteral("broken")));
    ASSERT_TRUE(brokenA.waitCompleted());
    ASSERT_TRUE(brokenB.waitCompleted());
    EXPECT_FALSE(brokenA.animation);
    EXPECT_FALSE(brokenB.animation);
    EXPECT_EQ(downloads_->urls.size(), 2);
}

} // namespace
} // namespace sim::testing
