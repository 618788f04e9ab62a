/*
 * Feeds small JSON texts to the manifest parsers and checks the items they return, then sends
 * items through their binary stream form and back. The parsers hand out raw pointers to a common
 * base, which owned() turns into typed owning lists before a test looks at them. Two tests also
 * pin the record format from outside, by exact bytes and by records built by hand, so a change to
 * write() and read() that still agrees with itself can fail here.
 */
#include "data/manifests/ManifestItems.h"

#include <QDataStream>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace manifestitemstest {

using brevont::data::BigSpenderAssetsItem;
using brevont::data::manifests::VersionItem;

// Takes over the items, so they are deleted when the list goes out of scope. The cast is
// unchecked: T must be the type the parser really created, or reading its members is undefined
// behaviour.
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
    // Six keys give five items, because "other" is not a known name and is dropped.
    ASSERT_EQ(items.size(), 5u);
    // Key order: bigspenders, crowns, icons, stickers, vgifts.
    const int types[] = { 6, 1, 3, 2, 4 };
    // The last content is empty because vgifts_version is the number 142 and not a string. The
    // item is still made; it just carries no text.
    const char* versions[] = { "1", "3", "2", "5", "" };
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->type(), types[i]);
        EXPECT_EQ(items[i]->content(), QByteArray(versions[i]));
    }
    EXPECT_TRUE(brevont::data::manifests::parseVersionItems("{}").isEmpty());
    EXPECT_TRUE(brevont::data::manifests::parseVersionItems("nonsense").isEmpty());
    // Keys are matched with their case. The capital V makes this an unknown key, which maps to 0,
    // and the "Crowns_version" row further down gives no item for the same reason.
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
    EXPECT_EQ(copy.type(), 6);
    EXPECT_EQ(copy.content(), QByteArray("1"));
}

// One document per row: the items it gives, as "type:content" in order.
TEST(ManifestItemsTest, VersionDocuments)
{
    const struct
    {
        const char* json;
        QStringList items;
    } rows[] = {
        { "{}", {} },
        { "[1,2]", {} },
        { R"({"crowns_version":12})", { "1:" } },
        { R"({"crowns_version":"12","stickers_version":"7","zz":"1"})", { "1:12", "2:7" } },
        // Name order, whatever the document's order.
        { R"({"vgifts_version":"4","bigspenders_version":"6"})", { "6:6", "4:4" } },
        { R"({"Crowns_version":"1","icons_version":""})", { "3:" } },
    };
    for (const auto& row : rows) {
        QStringList found;
        for (const auto& item : owned<VersionItem>(brevont::data::manifests::parseVersionItems(row.json)))
            found << QStringLiteral("%1:%2").arg(int(item->type())).arg(QString::fromUtf8(item->content()));
        EXPECT_EQ(found, row.items) << row.json;
    }
}

TEST(ManifestItemsTest, VersionItemRecordIsByteExact)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    VersionItem(brevont::domain::manifests::VirtualGifts, "abc").write(out);
    // QDataStream writes big-endian: a 32-bit 1 that opens the record, the type 4, the byte count
    // 3, then "abc" as 61 62 63. Records written earlier stay readable only while this layout
    // holds.
    EXPECT_EQ(bytes.toHex(), QByteArray("00000001" "00000004" "00000003" "616263"));

    // Another record format reads nothing more: the item keeps being empty.
    QByteArray other;
    QDataStream otherOut(&other, QIODevice::WriteOnly);
    // The same layout as above except for the leading number, 2 in place of 1. The type and
    // content that follow are well formed, so an empty item shows that read() stopped at the first
    // number.
    otherOut << qint32(2) << qint32(4) << QByteArray("abc");
    VersionItem read;
    QDataStream in(other);
    read.read(in);
    EXPECT_EQ(read.type(), brevont::domain::manifests::None);
    EXPECT_TRUE(read.content().isEmpty());
}

TEST(ManifestItemsTest, BigSpenderTiers)
{
    // Keys that are not whole numbers are skipped without ending the walk, so "2" and "3" after
    // "abc" still count. The order is that of the keys as text, which puts 10 before 2, and a
    // negative number is accepted.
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
    // The colours follow the order of their keys, not of the document: "b" is written first, yet
    // the value of "a" leads.
    EXPECT_EQ(items[0]->assets.backgroundColors, QStringList({ "#1", "#2" }));
    EXPECT_TRUE(items[0]->assets.frameColors.isEmpty()) << "an array is no object of colours";
    // The first tier has no name key and gets the default; the second has one with an empty text,
    // which is kept. Missing and empty are different cases.
    EXPECT_EQ(items[0]->assets.friendlyName, QStringLiteral("Royalty Badge"));
    EXPECT_EQ(items[1]->assets.friendlyName, QString(""));
    EXPECT_TRUE(items[0]->assets.leftAdornmentImage.isEmpty());
}

// The tier record: URLs, colour lists, name and tier come back; picture bytes are not kept.
TEST(ManifestItemsTest, BigSpenderRecordRoundTrip)
{
    BigSpenderAssetsItem item;
    item.tier = 10;
    item.assets.leftAdornmentUrl = QStringLiteral("https://a/l.svg");
    item.assets.rightAdornmentUrl = QStringLiteral("https://a/r.svg");
    item.assets.backgroundColors = QStringList { "#111111", "#222222" };
    item.assets.frameColors = QStringList { "#333333" };
    item.assets.friendlyName = QStringLiteral("Duke");
    // Set so that the check after reading can tell a picture left out of the record from one that
    // was never there.
    item.assets.leftAdornmentImage = "<svg/>";
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    item.write(out);
    BigSpenderAssetsItem read;
    QDataStream in(bytes);
    read.read(in);
    EXPECT_EQ(in.status(), QDataStream::Ok);
    // Being at the end with a good status shows that read() consumed exactly what write()
    // produced. A field added to one side alone would leave bytes over or run short.
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(read.tier, 10);
    EXPECT_EQ(read.assets.leftAdornmentUrl, item.assets.leftAdornmentUrl);
    EXPECT_EQ(read.assets.rightAdornmentUrl, item.assets.rightAdornmentUrl);
    EXPECT_EQ(read.assets.backgroundColors, item.assets.backgroundColors);
    EXPECT_EQ(read.assets.frameColors, item.assets.frameColors);
    EXPECT_EQ(read.assets.friendlyName, QStringLiteral("Duke"));
    EXPECT_TRUE(read.assets.leftAdornmentImage.isEmpty());

    // A damaged count stops the read instead of making room for billions of texts.
    QByteArray damaged;
    QDataStream bad(&damaged, QIODevice::WriteOnly);
    // The record is cut off inside the first colour list: tier, two URLs, then a count of
    // 2147483647 with no texts behind it. read() has to notice the end of the data, leave the
    // stream in an error state and keep the list empty.
    bad << qint32(1) << QString("l") << QString("r") << qint32(0x7fffffff);
    BigSpenderAssetsItem refused;
    QDataStream badIn(damaged);
    refused.read(badIn);
    EXPECT_NE(badIn.status(), QDataStream::Ok);
    EXPECT_TRUE(refused.assets.backgroundColors.isEmpty());
}

} // namespace manifestitemstest
