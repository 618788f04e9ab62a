// Stickers of chat messages and whole packs fetched by the client's sticker manager from the
// simulated service: its catalogue, Lottie and picture files, failures.

#include "tests/support/sim/SimFixture.h"

#include "core/emote/Sticker.h"
#include "core/emote/StickerManager.h"
#include "core/router/BootstrapObserver.h"
#include "core/router/Router.h"
#include "domain/manifests/VersionsRepository.h"
#include "duzi/base/Reply.h"
#include "ui/gifts/AnimationDecoderImpl.h"
#include "diduda/animation/Animation.h"

#include <QImage>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

namespace sim::testing {
namespace {

// Loads single stickers and whole packs through the client's StickerManager, with the simulator
// serving the catalogue and the files. The fixture points a Router at the simulator, marks it
// bootstrapped and gives the manager a versions source that is always ready, so requests can start
// without a signed-in client. Single stickers go through StickerRouteWatch, which keeps the
// outcome of one reply, and stickerOf, which waits for it. Packs are followed by the manager's
// signals as well, whose running counts show what was downloaded and what came from the cache.
class StickerRouteVersions : public brevont::domain::manifests::VersionsRepository
{
public:
    bool isReady() const override { return true; }
    std::optional<QByteArray> content(brevont::domain::manifests::Type) const override { return QByteArray("1"); }
};

// One sticker request watched from the moment it is made.
class StickerRouteWatch : public QObject
{
public:
    explicit StickerRouteWatch(core::emote::StickerManager::StickerReply* reply)
    {
        // The members get their initial values before the constructor body runs, so even a reply
        // that calls back at once is not overwritten. `completed` is set on failure too, while the
        // animation then stays null.
        reply->subscribe(this, [this](core::emote::StickerManager::StickerReply* r) {
            completed = true;
            if (r->hasValue() && r->value()) {
                animation = r->value()->animationData();
                packName = r->value()->packName();
            }
        });
    }

    // False means that nothing came within ten seconds, which is different from a request that
    // completed with a failure.
    bool waitCompleted() { return QTest::qWaitFor([this] { return completed; }, 10000); }

    bool completed = false;
    std::shared_ptr<diduda::animation::Animation> animation;
    QString packName;
};

class StickerRoutesTest : public SimFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the addresses below need the port of a running
        // service.
        SimFixture::SetUp();
        const QString base = QStringLiteral("http://127.0.0.1:%1").arg(sim().httpPort());
        // The override puts the simulator's addresses where the bootstrap data would give the
        // catalogue and assets locations. It is set before the manager is created.
        router_.setRuntimeOverride(QJsonObject { { "bootstrap",
            QJsonObject { { "stickers_json_url", base + "/manifests/stickers.json" },
                { "assets_domain", base + "/assets/" } } } });
        router_.bootstrapObserver()->setBootstrapped();
        manager_ = std::make_unique<core::emote::StickerManager>(
            &router_, nullptr, std::make_shared<ui::gifts::AnimationDecoderImpl>(), dir_.filePath("stickers"));
        manager_->setVersionsRepository(std::make_shared<StickerRouteVersions>());
        manager_->setManifestFolder(dir_.path());
    }

    void TearDown() override
    {
        manager_.reset(); // its open connections go before the service stops
        SimFixture::TearDown();
    }

    // A null result means that the sticker failed; a request that never ended is reported
    // separately by the expectation inside.
    std::shared_ptr<diduda::animation::Animation> stickerOf(const QString& name)
    {
        StickerRouteWatch watch(manager_->requestSticker(name));
        EXPECT_TRUE(watch.waitCompleted()) << qPrintable(name);
        return watch.animation;
    }

    // The folder and the router are declared before the manager, which is given a path in the one
    // and a pointer to the other. Members are destroyed in reverse order, so both outlive it.
    QTemporaryDir dir_;
    core::Router router_ { nullptr, nullptr, nullptr, nullptr };
    std::unique_ptr<core::emote::StickerManager> manager_;
};

TEST_F(StickerRoutesTest, LottieAndPictureStickersLoadFromTheCatalogue)
{
    const std::shared_ptr<diduda::animation::Animation> wave = stickerOf(QStringLiteral("wave.png"));
    ASSERT_TRUE(wave) << "a request before sign-in loads the catalogue";
    EXPECT_EQ(wave->frameCount(), 30);
    // Frame 15 lies in the middle of the 30 frames and is drawn at the size asked for, so the
    // centre to check is at 32, 32.
    const QImage frame = wave->frame(15, QSize(64, 64)).toImage();
    ASSERT_EQ(frame.size(), QSize(64, 64));
    EXPECT_EQ(frame.pixelColor(32, 32).alpha(), 255) << "the square covers the middle";

    const std::shared_ptr<diduda::animation::Animation> hi = stickerOf(QStringLiteral("hi.png"));
    ASSERT_TRUE(hi);
    // A plain picture comes through the same interface as an animation with a single frame.
    EXPECT_EQ(hi->frameCount(), 1);
    EXPECT_EQ(hi->size(), QSize(64, 64));
    EXPECT_EQ(manager_->stickerPacks(), QStringList({ "gone", "l", "long", "p" }));
    // jump.png has not been requested here, so its pack is known from the catalogue alone.
    EXPECT_EQ(manager_->packIdForSticker(QStringLiteral("jump.png")), "l");
}

TEST_F(StickerRoutesTest, BrokenMissingAndUnknownStickersFail)
{
    // The last name is a working sticker without its extension: names must match in full, so
    // "wave" fails where "wave.png" loads.
    for (const char* name : { "broken.png", "lost.png", "nope.png", "wave" })
        EXPECT_FALSE(stickerOf(QString::fromLatin1(name))) << name;
    EXPECT_TRUE(stickerOf(QStringLiteral("wave.png"))) << "a failure leaves other stickers working";
}

// A whole pack comes one file after the other; a pack with a missing file is never built, though
// the files that came stay cached.
TEST_F(StickerRoutesTest, PacksDownloadWholeOrNotAtAll)
{
    // The spies live through the whole test, so every count below is a running total over all
    // packs requested so far.
    QSignalSpy started(manager_.get(), &core::emote::StickerManager::stickerPackDownloadStarted);
    QSignalSpy stored(manager_.get(), &core::emote::StickerManager::stickerDownloaded);
    QSignalSpy finished(manager_.get(), &core::emote::StickerManager::stickerPackDownloadFinished);
    // Returns the names of the pack's stickers, or an empty list when the reply has no pack. The
    // wait inside makes each call finish before the counts are read.
    const auto packOf = [this](const QString& name) {
        bool done = false;
        QStringList stickers;
        QObject context;
        manager_->requestStickerPack(name)->subscribe(&context, [&](core::emote::StickerManager::PackReply* reply) {
            done = true;
            if (reply->hasValue() && reply->value()) {
                for (const core::emote::Sticker* sticker : reply->value()->stickers())
                    stickers << sticker->name();
            }
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 10000)) << qPrintable(name);
        return stickers;
    };
    EXPECT_EQ(packOf(QStringLiteral("l")), QStringList { "jump.png" });
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(stored.count(), 1);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(packOf(QStringLiteral("l")), QStringList { "jump.png" }) << "then from the cache";
    // The count is still 1, so the second request for the pack started no download.
    EXPECT_EQ(started.count(), 1);

    EXPECT_TRUE(packOf(QStringLiteral("gone")).isEmpty());
    // The broken pack does start, taking the count from 1 to 2, and one of its files is stored,
    // from 1 to 2 as well. The finished count stays at 1 because the pack is never completed.
    EXPECT_EQ(started.count(), 2);
    EXPECT_EQ(stored.count(), 2) << "only the file that came";
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(packOf(QStringLiteral("nostickers")).isEmpty());
}

} // namespace
} // namespace sim::testing
