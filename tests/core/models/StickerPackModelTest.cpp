// The sticker page's model following the stickers storage: packs added and removed, downloads
// filling in, the recent group of sent stickers.

#include "core/models/StickerPackModel.h"

#include "core/emote/Sticker.h"
#include "core/emote/StickerManager.h"
#include "core/emote/StickerManifest.h"
#include "core/emote/StickersStorage.h"
#include "core/models/EmojiStickerTypes.h"
#include "core/session/MyUserInfo.h"
#include "duzi/base/Reply.h"
#include "diduda/animation/Animation.h"
#include "tests/support/NullSettingsRepository.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// Feeds the sticker page's model through a real StickersStorage with a manager that answers from
// memory. Two tests emit the storage's signals by hand and check the rows, roles and dataChanged
// signals that follow. The last one goes the whole way: pack ids set on the user reach the
// storage, which gets the packs from the manager, and the model then shows them. The recent group
// is built from the settings' list, with the stickers whose pack is owned at that time.
class PackModelSettings : public testsupport::NullSettingsRepository
{
public:
    QVector<brevont::domain::RecentEmote> recentStickers() const override { return stickers; }
    void setRecentStickers(const QVector<brevont::domain::RecentEmote>& list) override { stickers = list; }
    QVector<brevont::domain::RecentEmote> stickers;
};

// The animation inside is null but the image data is not, so a role that answers with it tests
// true as a pointer, unlike one still waiting for its download.
std::shared_ptr<core::emote::ImageData> packModelImage()
{
    return std::make_shared<core::emote::ImageData>(std::shared_ptr<diduda::animation::Animation>());
}

// packModelPack("a", 2) gives a pack titled "A" with the tag "tag-a" and stickers "a-0.png" and
// "a-1.png". The caller owns the result: the tests hold it in a unique_ptr, the manager below
// parents it to its reply.
core::emote::StickerPack* packModelPack(const QString& name, int stickers)
{
    QList<core::emote::Sticker*> list;
    for (int i = 0; i < stickers; ++i)
        list << new core::emote::Sticker(name, QStringLiteral("%1-%2.png").arg(name).arg(i), packModelImage());
    return new core::emote::StickerPack(name, name.toUpper(), list, { "tag-" + name });
}

// Knows stickers "<pack>-<n>.png" of packs "a" and "b"; builds any pack at once.
class PackModelManager : public core::emote::StickerManager
{
public:
    PackModelManager()
        : StickerManager(nullptr, nullptr, nullptr)
    {
    }
    core::emote::Sticker* stickerByName(const QString& name) const override
    {
        // Takes the text before the first dash: "a-0.png" gives "a". A name without a dash, such
        // as "zzz.png", comes back whole and so matches no pack.
        const QString pack = name.section('-', 0, 0);
        if (pack != "a" && pack != "b")
            return nullptr;
        return new core::emote::Sticker(pack, name, packModelImage());
    }
    PackReply* requestStickerPack(const QString& packName) override
    {
        auto* reply = new PackReply;
        auto* pack = packModelPack(packName, 1);
        pack->setParent(reply);
        reply->setValue(pack);
        // The value is set first and the finish comes later, so the caller has time to subscribe
        // to the reply.
        reply->finishLater();
        return reply;
    }
};


class StickerPackModelTest : public ::testing::Test
{
protected:
    QStringList rows(const QModelIndex& parent = QModelIndex()) const
    {
        QStringList names;
        for (int row = 0; row < model.rowCount(parent); ++row) {
            const QModelIndex index = model.index(row, 0, parent);
            names << (index.data(core::models::ItemTypeRole).toInt() == core::models::ShopItem
                    ? QStringLiteral("shop")
                    : parent.isValid() ? index.data(core::models::ObjectIdRole).toString()
                                       : index.data(core::models::NameRole).toString());
        }
        return names;
    }

    PackModelSettings settings;
    PackModelManager manager;
    core::MyUserInfo user { nullptr, nullptr };
    // Storage and model are handed pointers to the members above them, so this order keeps each of
    // those alive longer than its user.
    core::emote::StickersStorage storage { &manager, &user, nullptr, &settings };
    core::models::StickerPackModel model { &storage, &manager, &settings };
    QAbstractItemModelTester tester { &model, QAbstractItemModelTester::FailureReportingMode::Fatal };
};

TEST_F(StickerPackModelTest, FreshModelHoldsTheShopEntry)
{
    EXPECT_EQ(rows(), QStringList { "shop" });
    EXPECT_EQ(model.index(0, 0).data(core::models::ItemTypeRole).toInt(), 4);
    EXPECT_FALSE(model.index(0, 0).data(core::models::NameRole).isValid());
}

TEST_F(StickerPackModelTest, AddedPacksAppendAndRepeatsOnlyStopLoading)
{
    std::unique_ptr<core::emote::StickerPack> a(packModelPack("a", 2));
    std::unique_ptr<core::emote::StickerPack> b(packModelPack("b", 1));
    std::unique_ptr<core::emote::StickerPack> invalid(packModelPack("", 1));
    // The null entry and the pack without a name are passed over, and "b" after them still gets
    // its row.
    emit storage.stickerPacksAdded({ a.get(), nullptr, invalid.get(), b.get() });
    EXPECT_EQ(rows(), QStringList({ "shop", "a", "b" }));
    const QModelIndex title = model.index(1, 0);
    EXPECT_EQ(rows(title), QStringList({ "a_0", "a_1" }));
    EXPECT_EQ(title.data(core::models::TitleRole).toString(), "A");
    EXPECT_EQ(title.data(core::models::TagsRole).toStringList(), QStringList { "tag-a" });
    EXPECT_FALSE(title.data(core::models::LoadingRole).toBool());
    EXPECT_TRUE(title.data(core::models::IconRole).value<std::shared_ptr<core::emote::ImageData>>());
    EXPECT_FALSE(title.data(core::models::CategoryTypeRole).isValid());
    EXPECT_FALSE(model.index(0, 0, title).data(core::models::TagsRole).isValid());

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // A pack that already has a row is not added again; the single dataChanged names only the
    // loading role.
    emit storage.stickerPacksAdded({ a.get() });
    EXPECT_EQ(rows(title), QStringList({ "a_0", "a_1" }));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(2).value<QVector<int>>(), QVector<int> { core::models::LoadingRole });

    emit storage.stickerPacksRemoved({ "a", "zzz" });
    EXPECT_EQ(rows(), QStringList({ "shop", "b" }));
}

TEST_F(StickerPackModelTest, DownloadsFillInOneStickerAtATime)
{
    // The info holds names and paths but no pictures, so the rows exist before anything can be
    // drawn in them.
    core::emote::StickerPackInfo info("d", "Downloading", QString());
    info.addSticker("d-0.png", "s/0.png");
    info.addSticker("d-1.png", "s/1.png");
    emit storage.stickerPackDownloadStarted(&info);
    EXPECT_EQ(rows(), QStringList({ "shop", "d" }));
    const QModelIndex title = model.index(1, 0);
    EXPECT_TRUE(title.data(core::models::LoadingRole).toBool());
    EXPECT_FALSE(model.index(1, 0, title).data(core::models::ImageRole).value<std::shared_ptr<core::emote::ImageData>>());

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The second sticker arrives first, so the picture must land in row 1 by its name and not in
    // the first empty row.
    core::emote::Sticker arrived("d", "d-1.png", packModelImage());
    emit storage.stickerDownloaded(&arrived);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(0).at(2).value<QVector<int>>(), QVector<int> { core::models::IconRole });
    EXPECT_EQ(changed.at(1).at(2).value<QVector<int>>(), QVector<int> { core::models::ImageRole });
    EXPECT_EQ(changed.at(1).at(0).toModelIndex(), model.index(1, 0, title));
    EXPECT_TRUE(model.index(1, 0, title).data(core::models::ImageRole).value<std::shared_ptr<core::emote::ImageData>>());
    emit storage.stickerPackDownloadFinished("d");
    // The end of the download clears the flag even though "d-0.png" never arrived.
    EXPECT_FALSE(title.data(core::models::LoadingRole).toBool());
}

TEST_F(StickerPackModelTest, RecentGroupOnlyForOwnedPacks)
{
    settings.stickers = { { "b-0.png", 5, 1 } };
    user.setStickerPackIds({ "a" });
    // The packs come through a reply that finishes later, so the event loop must run before the
    // rows appear.
    QTRY_COMPARE_WITH_TIMEOUT(rows(), QStringList({ "shop", "a" }), 5000);
    model.addRecentSticker("a-0.png");
    model.addRecentSticker("zzz.png");
    EXPECT_EQ(settings.stickers.size(), 3);
    EXPECT_EQ(rows(), QStringList({ "shop", "recent", "a" })) << "b is not owned, zzz is unknown";
    const QModelIndex recent = model.index(1, 0);
    // Numbering counts the shown stickers: "b-0.png" is heavier with weight 5 but takes no number.
    EXPECT_EQ(rows(recent), QStringList { "recent_0" });
    EXPECT_TRUE(recent.data(core::models::RecentRole).toBool());
    EXPECT_FALSE(recent.data(core::models::LoadingRole).toBool());
    EXPECT_EQ(model.index(0, 0, recent).data(core::models::NameRole).toString(), "a-0.png");

    emit user.reloaded(); // nothing changes
    user.setStickerPackIds({});
    EXPECT_EQ(rows(), QStringList({ "shop", "recent" })) << "until the next rebuild";
}

} // namespace
