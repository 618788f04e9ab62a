// Sticker manager rules that need no service: where stickers may come from, how large they may be,
// and requests left waiting when the manager goes.

#include "core/emote/StickerManager.h"

#include "core/download/DownloadManager.h"
#include "core/emote/Sticker.h"
#include "diduda/animation/Animation.h"
#include "duzi/base/Reply.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class StickerRuleAnimation : public diduda::animation::Animation
{
public:
    bool isValid() const override { return true; }
    int frameRate() const override { return 30; }
    int frameCount() const override { return 1; }
    QSize size() const override { return QSize(10, 10); }
    QPixmap firstFrame(const QSize&) const override { return {}; }
    QPixmap frame(int, const QSize&) const override { return {}; }
    duzi::base::Reply<QVector<QPixmap>>* renderFrames(const QSize&) const override { return nullptr; }
};

// Answers from a table; a URL without an answer fails. `held` keeps every reply unanswered.
class StickerRuleDownloads : public core::DownloadManager
{
public:
    ~StickerRuleDownloads()
    {
        // Held replies never finish on their own.
        for (const QPointer<duzi::base::Reply<QByteArray>>& reply : heldReplies)
            delete reply.data();
    }

    duzi::base::Reply<QByteArray>* download(const QUrl& url, int) override
    {
        urls << url.toString();
        auto* reply = new duzi::base::Reply<QByteArray>();
        if (held) {
            heldReplies << reply;
            return reply;
        }
        if (answers.contains(url.toString()))
            reply->setValue(answers.value(url.toString()));
        reply->finishLater();
        return reply;
    }

    QHash<QString, QByteArray> answers;
    QStringList urls;
    bool held = false;
    QList<QPointer<duzi::base::Reply<QByteArray>>> heldReplies;
};

struct StickerRuleSetup
{
    StickerRuleSetup(const QString& assets, StickerRuleDownloads** seen)
    {
        auto downloads = std::make_unique<StickerRuleDownloads>();
        *seen = downloads.get();
        manager = std::make_unique<core::emote::StickerManager>([assets] { return QUrl(assets); },
            [](const QUrl& url) { return url.host() == QLatin1String("svc.test"); },
            [](const QByteArray& data) -> std::shared_ptr<diduda::animation::Animation> {
                return data.startsWith("lottie") ? std::make_shared<StickerRuleAnimation>() : nullptr;
            },
            std::move(downloads));
    }

    std::unique_ptr<core::emote::StickerManager> manager;
};

// {completed, with a playable sticker}
std::pair<bool, bool> stickerRuleOutcome(core::emote::StickerManager::StickerReply* reply)
{
    std::pair<bool, bool> outcome { false, false };
    QObject context;
    reply->subscribe(&context, [&outcome](core::emote::StickerManager::StickerReply* r) {
        outcome.first = true;
        outcome.second = r->hasValue() && r->value() && r->value()->isValid() && r->value()->animationData();
    });
    EXPECT_TRUE(QTest::qWaitFor([&outcome] { return outcome.first; }, 2000));
    return outcome;
}

TEST(StickerManagerTest, StickersComeOnlyFromTheServiceOverTheWeb)
{
    const struct
    {
        const char* assets;
        bool fetched;
    } cases[] = {
        { "https://svc.test/assets/", true },
        { "http://svc.test/assets/", true },
        { "https://elsewhere.test/assets/", false },
        { "file:///tmp/assets/", false },
        { "ftp://svc.test/assets/", false },
        { "", false },
    };
    for (const auto& c : cases) {
        StickerRuleDownloads* seen = nullptr;
        StickerRuleSetup setup(QString::fromLatin1(c.assets), &seen);
        seen->answers.insert(QString::fromLatin1(c.assets) + "stickers/p/wave.json", "lottie");
        EXPECT_EQ(stickerRuleOutcome(setup.manager->requestSticker("wave")), std::make_pair(true, c.fetched))
            << c.assets;
        EXPECT_EQ(seen->urls.size(), c.fetched ? 1 : 0) << c.assets;
    }
}

TEST(StickerManagerTest, OversizedDataIsRefusedUnreadAndNothingIsKept)
{
    StickerRuleDownloads* seen = nullptr;
    StickerRuleSetup setup("https://svc.test/assets/", &seen);
    QByteArray large("lottie");
    large.append(QByteArray(core::emote::StickerManager::kMaxStickerBytes, ' '));
    seen->answers.insert("https://svc.test/assets/stickers/p/big.json", large);
    EXPECT_EQ(stickerRuleOutcome(setup.manager->requestSticker("big")), std::make_pair(true, false));
    EXPECT_EQ(stickerRuleOutcome(setup.manager->requestSticker("big")), std::make_pair(true, false));
    EXPECT_EQ(seen->urls.size(), 2) << "a failure is not remembered: the next request tries again";
}

TEST(StickerManagerTest, WaitingRequestsCompleteWhenTheManagerGoes)
{
    StickerRuleDownloads* seen = nullptr;
    auto setup = std::make_unique<StickerRuleSetup>("https://svc.test/assets/", &seen);
    seen->held = true;
    bool completed = false;
    bool withValue = true;
    QObject context;
    setup->manager->requestSticker("wave")->subscribe(
        &context, [&](core::emote::StickerManager::StickerReply* r) {
            completed = true;
            withValue = r->hasValue();
        });
    setup.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return completed; }, 2000));
    EXPECT_FALSE(withValue);
}

} // namespace
