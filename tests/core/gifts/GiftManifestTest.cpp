// The gift manifest: documents become gift records and animation entries, records survive the
// cache stream, damaged streams stop early, and the raw copy keeps the last good document.

#include "core/gifts/Manifest.h"

#include "domain/PictureSize.h"
#include "tests/support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

struct GiftRecord
{
    int id;
    QString name;
    int isAnimation;
    QMap<int, QString> storeIcons;
    QVector<int> animationIds;
};

struct GiftManifestCase
{
    const char* title;
    const char* json;
    std::vector<GiftRecord> expected;
};

std::vector<GiftRecord> giftRecordsOf(const QByteArray& json)
{
    std::vector<GiftRecord> records;
    for (core::gifts::Info* info : core::gifts::parseGiftInfos(json)) {
        records.push_back({ info->id(), info->name(), info->isAnimation(), info->storeIcons(), info->animationIds() });
        delete info;
    }
    return records;
}

class GiftManifestReading : public ::testing::TestWithParam<GiftManifestCase>
{
};

TEST_P(GiftManifestReading, GivesTheRecords)
{
    const GiftManifestCase& c = GetParam();
    const std::vector<GiftRecord> records = giftRecordsOf(c.json);
    ASSERT_EQ(records.size(), c.expected.size()) << c.title;
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].id, c.expected[i].id) << c.title << " #" << i;
        EXPECT_EQ(records[i].name, c.expected[i].name) << c.title << " #" << i;
        EXPECT_EQ(records[i].isAnimation, c.expected[i].isAnimation) << c.title << " #" << i;
        EXPECT_EQ(records[i].storeIcons, c.expected[i].storeIcons) << c.title << " #" << i;
        EXPECT_EQ(records[i].animationIds, c.expected[i].animationIds) << c.title << " #" << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, GiftManifestReading,
    ::testing::Values(
        GiftManifestCase { "animation table and one gift",
            R"({"animations":{"7":"anim/a.json"},"vgifts":{"12":{"name":"Rose","store_icons":{"81x81":"i/r81.png","guid":"g"},"kv_animation":"7"}}})",
            { { 7, "anim/a.json", 1, {}, {} }, { 12, "Rose", 0, { { 1, "i/r81.png" } }, { 7 } } } },
        GiftManifestCase { "lottie table merged over the plain one",
            R"({"vgifts":{"5":{"name":"A","store_icons":{"81x81":"a81"}}},"lottie_vgifts":{"5":{"name":"B","store_icons":{"150x150":"b150"}}}})",
            { { 5, "B", 0, { { 1, "a81" }, { 2, "b150" } }, {} } } },
        GiftManifestCase { "gifts without store icons are dropped",
            R"({"vgifts":{"1":{"name":"No icons","kv_animation":"3"},"2":{"name":"Empty","store_icons":{}},"3":{}}})", {} },
        GiftManifestCase { "unknown sizes share one entry, the last key kept",
            R"({"vgifts":{"4":{"name":"Odd","store_icons":{"64x64":"s64","96x96":"s96"}}}})",
            { { 4, "Odd", 0, { { brevont::domain::PictureSizeOther, "s96" } }, {} } } },
        GiftManifestCase { "animation ids skip empty and non-numeric parts",
            R"({"vgifts":{"6":{"name":"Ids","store_icons":{"81x81":"p"},"kv_animation":"3,,x,5"}}})",
            { { 6, "Ids", 0, { { 1, "p" } }, { 3, 5 } } } },
        GiftManifestCase { "a key that is no number gives id 0",
            R"({"vgifts":{"abc":{"name":"Abc","store_icons":{"500x500":"p"}}}})", { { 0, "Abc", 0, { { 4, "p" } }, {} } } },
        GiftManifestCase { "keys in text order", R"({"vgifts":{"9":{"name":"Nine","store_icons":{"81x81":"n"}},"10":{"name":"Ten","store_icons":{"81x81":"t"}}}})",
            { { 10, "Ten", 0, { { 1, "t" } }, {} }, { 9, "Nine", 0, { { 1, "n" } }, {} } } },
        GiftManifestCase { "not JSON", "<html>", {} }),
    [](const ::testing::TestParamInfo<GiftManifestCase>& info) { return std::to_string(info.index); });

TEST(GiftManifestRecord, SurvivesTheStream)
{
    const core::gifts::Info original(12, "Rose", 0, "spin", { { 1, "i/a.png" }, { 4, "i/b.png" } }, { 7, 9 });
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        original.write(out);
    }
    core::gifts::Info copy;
    QDataStream in(bytes);
    copy.read(in);
    EXPECT_EQ(in.status(), QDataStream::Ok);
    EXPECT_EQ(copy.id(), 12);
    EXPECT_EQ(copy.name(), "Rose");
    EXPECT_EQ(copy.isAnimation(), 0);
    EXPECT_EQ(copy.animation(), "spin");
    EXPECT_EQ(copy.storeIcons(), (QMap<int, QString> { { 1, "i/a.png" }, { 4, "i/b.png" } }));
    EXPECT_EQ(copy.animationIds(), (QVector<int> { 7, 9 }));

    core::gifts::Info made;
    original.copyTo(&made);
    EXPECT_EQ(made.animationIds(), original.animationIds());
    EXPECT_EQ(made.storeIcons(), original.storeIcons());
}

TEST(GiftManifestRecord, OtherFormatLeavesTheRecord)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(3) << qint32(99) << QString("Other");
    }
    core::gifts::Info record(1, "Kept", 0, QString(), {}, { 2 });
    QDataStream in(bytes);
    record.read(in);
    EXPECT_EQ(record.id(), 1);
    EXPECT_EQ(record.name(), "Kept");
    EXPECT_EQ(record.animationIds(), QVector<int> { 2 });
}

// Counts that claim more than the bytes left stop the read at once, whichever count it is.
TEST(GiftManifestRecord, DamagedCountsStopTheRead)
{
    for (const bool damageIconCount : { true, false }) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        {
            QDataStream out(&buffer);
            out << qint32(4) << qint32(12) << QString("Rose") << qint32(0) << QString();
            if (damageIconCount) {
                out << qint64(0x7FFFFFFFFFFFFFF0LL);
            } else {
                out << qint64(0) << quint32(0x7FFFFFF0);
            }
            out << qint32(1);
        }
        buffer.close();
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        core::gifts::Info record;
        record.read(in);
        EXPECT_NE(in.status(), QDataStream::Ok) << damageIconCount;
        EXPECT_EQ(record.id(), 0) << damageIconCount;
        EXPECT_TRUE(record.animationIds().isEmpty()) << damageIconCount;
    }
}

class ExposedGiftManifest : public core::gifts::Manifest
{
public:
    using Manifest::Manifest;
    using Manifest::parseItems;
};

TEST(GiftManifestRawCopy, KeepsTheLastDocumentThatGaveRecords)
{
    QTemporaryDir dir;
    const QString rawPath = dir.filePath("gifts_assets_data.json");
    ExposedGiftManifest manifest(dir.filePath("gift"), rawPath, QUrl("https://svc.test/gifts.json"));
    const QByteArray good = R"({"vgifts":{"12":{"name":"Rose","store_icons":{"81x81":"p"}}}})";

    QList<core::web::manifests::Base::Item*> items = manifest.parseItems(good);
    EXPECT_EQ(items.size(), 1);
    qDeleteAll(items);
    QFile raw(rawPath);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_EQ(raw.readAll(), good);
    raw.close();

    items = manifest.parseItems("not json at all");
    EXPECT_TRUE(items.isEmpty());
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_EQ(raw.readAll(), good);
    raw.close();

    // A copy that cannot be written whole leaves the last one as it was.
    const QByteArray longer = R"({"vgifts":{"12":{"name":"Rose","store_icons":{"81x81":"p"}},)"
                              R"("13":{"name":"Tulip","store_icons":{"81x81":"q"}}}})";
    {
        testsupport::FileSizeLimit limit(rlim_t(good.size()));
        items = manifest.parseItems(longer);
    }
    EXPECT_EQ(items.size(), 2);
    qDeleteAll(items);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_EQ(raw.readAll(), good);
}

TEST(PictureSizeNames, ConvertBothWays)
{
    EXPECT_EQ(brevont::domain::pictureSizeFromString("81x81"), 1);
    EXPECT_EQ(brevont::domain::pictureSizeFromString("500x500"), 4);
    EXPECT_EQ(brevont::domain::pictureSizeFromString("150X150"), brevont::domain::PictureSizeOther);
    EXPECT_EQ(brevont::domain::pictureSizeToQSize(2), QSize(150, 150));
    EXPECT_FALSE(brevont::domain::pictureSizeToQSize(999999).isValid());
}

} // namespace
