#include "data/manifests/ManifestItems.h"

#include <QDataStream>

#include <gtest/gtest.h>

#include <memory>

namespace manifestitemstest {

using brevont::data::BigSpenderAssetsItem;
using brevont::data::manifests::VersionItem;

template <typename T> std::vector<std::unique_ptr<T>> owned(const QList<core::web::manifests::Base::Item*>& items)
{
    std::vector<std::unique_ptr<T>> list;
    for (auto* item : items)
        list.emplace_back(static_cast<T*>(item));
    return list;
}

TEST(ManifestItemsTest, VersionItems)
{
    const auto items = owned<VersionItem>(brevont::data::manifests::parseVersionItems(
        R"({"crowns_version":"3","stickers_version":"5","icons_version":"2","vgifts_version":142,"bigspenders_version":"1","other":"9"})"));
    ASSERT_EQ(items.size(), 5u);
    // Key order: bigspenders, crowns, icons, stickers, vgifts.
    const int types[] = { 6, 1, 3, 2, 4 };
    const char* versions[] = { "1", "3", "2", "5", "" };
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->type, types[i]);
        EXPECT_EQ(items[i]->version, QByteArray(versions[i]));
    }
    EXPECT_TRUE(brevont::data::manifests::parseVersionItems("{}").isEmpty());
    EXPECT_TRUE(brevont::data::manifests::parseVersionItems("nonsense").isEmpty());
    EXPECT_EQ(brevont::data::manifests::versionTypeFromKey(QStringLiteral("Vgifts_version")), 0);

    // What write() puts read() takes back, through a copy.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    items[0]->write(out);
    VersionItem read;
    QDataStream in(bytes);
    read.read(in);
    VersionItem copy;
    read.copyTo(&copy);
    EXPECT_EQ(copy.type, 6);
    EXPECT_EQ(copy.version, QByteArray("1"));
}

TEST(ManifestItemsTest, BigSpenderTiers)
{
    const struct
    {
        const char* json;
        std::vector<int> tiers;
    } rows[] = {
        { R"({"adornments":{"1":{},"2":{},"x":{}}})", { 1, 2 } },
        { R"({"adornments":{"1":{},"abc":{},"2":{}}})", { 1, 2 } },
        { R"({"adornments":{"1":{},"10":{},"2":{},"abc":{},"3":{}}})", { 1, 10, 2, 3 } },
        { R"({"adornments":{"-4":{}}})", { -4 } },
        { R"({"other":{}})", {} },
    };
    for (const auto& row : rows) {
        const auto items = owned<BigSpenderAssetsItem>(brevont::data::parseBigSpenderAssetsItems(row.json));
        std::vector<int> tiers;
        for (const auto& item : items)
            tiers.push_back(item->tier);
        EXPECT_EQ(tiers, row.tiers) << row.json;
    }
    const auto items = owned<BigSpenderAssetsItem>(brevont::data::parseBigSpenderAssetsItems(
        R"({"adornments":{"1":{"kv_left_adornment_url":"l","kv_right_adornment_url":"r","background_colors":{"b":"#2","a":"#1"},"frame_colors":["#3"]},"2":{"friendly_name":""}}})"));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->assets.leftAdornmentUrl, QStringLiteral("l"));
    EXPECT_EQ(items[0]->assets.rightAdornmentUrl, QStringLiteral("r"));
    EXPECT_EQ(items[0]->assets.backgroundColors, QStringList({ "#1", "#2" }));
    EXPECT_TRUE(items[0]->assets.frameColors.isEmpty()) << "an array is no object of colours";
    EXPECT_EQ(items[0]->assets.friendlyName, QStringLiteral("Royalty Badge"));
    EXPECT_EQ(items[1]->assets.friendlyName, QString(""));
    EXPECT_TRUE(items[0]->assets.leftAdornment.isEmpty());
}

} // namespace manifestitemstest
