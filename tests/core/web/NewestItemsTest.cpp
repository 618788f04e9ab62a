// The newest manifest request hands its items on while its asker is there; otherwise they are freed.
#include "core/gifts/FlairManifest.h"
#include "core/web/manifests/NewestItems.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace newestitemstest {

using core::web::manifests::Base;

class PlainItem : public Base::Item
{
public:
    void copyTo(Item*) const override { }
    void write(QDataStream&) const override { }
    void read(QDataStream&) override { }
};

struct Asker
{
    std::unique_ptr<QObject> context = std::make_unique<QObject>();
    int generation = 0;
    std::unique_ptr<core::gifts::FlairManifest> manifest;
    Base::ItemsReply* reply = nullptr;
    int taken = 0;

    void ask()
    {
        const auto source = [this](const QUrl&) { return reply = new Base::ItemsReply(); };
        core::web::manifests::requestNewestItems(context.get(), generation, manifest, source, QString(), QString(),
            QUrl(QStringLiteral("https://manifests.invalid/flairs.json")), nullptr,
            [this](Base::ItemsReply* answered) {
                taken += answered->value().size();
                qDeleteAll(answered->value());
            });
    }

    // Answers the last request with one item, waits until the reply is gone and says whether the
    // item is still there.
    bool answerKeepsItem()
    {
        QPointer<Base::Item> item = new PlainItem;
        QPointer<Base::ItemsReply> watched = reply;
        reply->setValue({ item.data() });
        reply->finishLater();
        EXPECT_TRUE(QTest::qWaitFor([&] { return watched.isNull(); }, 5000));
        return !item.isNull();
    }
};

TEST(NewestItemsTest, ItemsGoToTheAskerStillThereAndAreFreedOtherwise)
{
    Asker asker;
    asker.ask();
    EXPECT_FALSE(asker.answerKeepsItem());
    EXPECT_EQ(asker.taken, 1);

    // The asker went before the answer came: nobody takes the item, and it is not left behind.
    asker.ask();
    asker.context.reset();
    EXPECT_FALSE(asker.answerKeepsItem());
    EXPECT_EQ(asker.taken, 1);
}

} // namespace newestitemstest
