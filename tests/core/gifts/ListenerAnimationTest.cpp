// Gift animations: downloaded once per gift and shared by every request, failures and missing
// sources answered without a value.

#include "core/gifts/Listener.h"

#include "core/download/DownloadManager.h"
#include "diduda/animation/Animation.h"
#include "duzi/base/Reply.h"
#include "support/AddressBookDownloads.h"

#include <QHash>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class GiftAnimationStub : public diduda::animation::Animation
{
public:
    explicit GiftAnimationStub(QByteArray data)
        : data(std::move(data))
    {
    }
    bool isValid() const override { return true; }
    int frameRate() const override { return 30; }
    int frameCount() const override { return 1; }
    QSize size() const override { return QSize(10, 10); }
    QPixmap firstFrame(const QSize&) const override { return {}; }
    QPixmap frame(int, const QSize&) const override { return {}; }
    duzi::base::Reply<QVector<QPixmap>>* renderFrames(const QSize&) const override { return nullptr; }

    QByteArray data;
};

using GiftAnimationDownloads = testsupport::AddressBookDownloads;

// Watches one reply from the moment it is handed out: {completed, the animation's data or empty}.
class GiftAnimationWatch : public QObject
{
public:
    explicit GiftAnimationWatch(core::gifts::Listener::AnimationReply* reply)
    {
        reply->subscribe(this, [this](core::gifts::Listener::AnimationReply* r) {
            outcome.first = true;
            if (r->hasValue() && r->value())
                outcome.second = static_cast<GiftAnimationStub*>(r->value().get())->data;
        });
    }

    std::pair<bool, QByteArray> wait()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return outcome.first; }, 2000));
        return outcome;
    }

    std::pair<bool, QByteArray> outcome { false, {} };
};

std::pair<bool, QByteArray> giftAnimationOutcome(core::gifts::Listener::AnimationReply* reply)
{
    return GiftAnimationWatch(reply).wait();
}

TEST(ListenerAnimationTest, OneDownloadPerGiftSharedByEveryRequest)
{
    core::gifts::Listener listener(nullptr);
    EXPECT_EQ(giftAnimationOutcome(listener.requestAnimation(12, 1)), std::make_pair(true, QByteArray()))
        << "without a source the reply completes without a value";

    auto downloads = std::make_unique<GiftAnimationDownloads>();
    GiftAnimationDownloads* seen = downloads.get();
    seen->answers.insert("https://svc.test/assets/gifts/anim/12.json", "rose");
    seen->answers.insert("https://svc.test/assets/gifts/anim/13.json", "broken");
    listener.setAnimationSource([] { return QUrl("https://svc.test/assets/"); },
        [](const QByteArray& data) -> std::shared_ptr<diduda::animation::Animation> {
            if (data == "broken")
                return nullptr;
            return std::make_shared<GiftAnimationStub>(data);
        },
        std::move(downloads));

    GiftAnimationWatch first(listener.requestAnimation(12, 1));
    GiftAnimationWatch second(listener.requestAnimation(12, 4));
    EXPECT_EQ(first.wait(), std::make_pair(true, QByteArray("rose")));
    EXPECT_EQ(second.wait(), std::make_pair(true, QByteArray("rose")));
    EXPECT_EQ(
        giftAnimationOutcome(listener.requestAnimation(12, 2)), std::make_pair(true, QByteArray("rose")));
    EXPECT_EQ(seen->requested, QStringList { "https://svc.test/assets/gifts/anim/12.json" });

    EXPECT_EQ(giftAnimationOutcome(listener.requestAnimation(13, 1)), std::make_pair(true, QByteArray()));
    EXPECT_EQ(giftAnimationOutcome(listener.requestAnimation(99, 1)), std::make_pair(true, QByteArray()));
    EXPECT_EQ(giftAnimationOutcome(listener.requestAnimation(0, 1)), std::make_pair(true, QByteArray()));
    EXPECT_EQ(seen->requested.size(), 3) << "no request for gift 0";
}

} // namespace
