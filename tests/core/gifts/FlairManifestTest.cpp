// The flair manifest's reader and record format, and the flair picture cache.

#include "core/cache/FlairImageCache.h"
#include "core/gifts/FlairManifest.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include <memory>

namespace {

using core::gifts::FlairInfo;

// Turns the records into one line of text. QMap walks its keys in sorted order, so equal records
// give equal text whatever order they were filled in.
QString describeFlairs(const QList<FlairInfo*>& infos)
{
    QStringList parts;
    for (const FlairInfo* info : infos) {
        QStringList sizes;
        const QMap<QString, QString> icons = info->icons();
        for (auto it = icons.constBegin(); it != icons.constEnd(); ++it)
            sizes << it.key() + QLatin1Char('=') + it.value();
        parts << info->name() + QLatin1Char('{') + sizes.join(QLatin1Char(',')) + QLatin1Char('}');
    }
    return parts.join(QLatin1Char(' '));
}

// The records come sorted by name, not in the order of the text: "x" stands before "gold" in the
// first row but is expected after it. An entry that is no object still gives a record without
// icons, and an icon value that is no string gives an empty path. A document without an "icons"
// object gives no records.
TEST(FlairManifestReading, GivesOneRecordPerEntry)
{
    const struct
    {
        const char* json;
        const char* records;
    } rows[] = {
        { R"({"icons":{"x":5,"gold":{"kv_icon_20":"f/g20.png","kv_icon_32":"f/g32.png"}}})",
            "gold{kv_icon_20=f/g20.png,kv_icon_32=f/g32.png} x{}" },
        { R"({"icons":{"n":{"kv_icon_20":7,"extra":"e.png"},"empty":{}}})", "empty{} n{extra=e.png,kv_icon_20=}" },
        { R"({"icons":[1,2]})", "" },
        { R"({"other":{}})", "" },
        { "not json", "" },
    };
    for (const auto& row : rows) {
        const QList<FlairInfo*> infos = core::gifts::parseFlairInfos(row.json);
        EXPECT_EQ(describeFlairs(infos), QString::fromLatin1(row.records)) << row.json;
        // The caller owns the parsed records.
        qDeleteAll(infos);
    }
}

TEST(FlairManifestRecord, RoundTripAndOtherFormats)
{
    const FlairInfo gold(QStringLiteral("gold"),
        { { QStringLiteral("kv_icon_20"), QStringLiteral("a.png") }, { QStringLiteral("kv_icon_32"), QStringLiteral("b.png") } });
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        gold.write(out);
    }
    {
        // Format 2, the name, then the map from its last key to its first.
        QDataStream in(bytes);
        // The stream carries no type marks, so the widths must match what was written: one
        // variable of another size would shift everything read after it.
        qint32 format = 0;
        QString name;
        quint32 count = 0;
        QString firstKey;
        in >> format >> name >> count >> firstKey;
        EXPECT_EQ(format, 2);
        EXPECT_EQ(name, "gold");
        EXPECT_EQ(count, 2u);
        EXPECT_EQ(firstKey, "kv_icon_32");
    }
    FlairInfo read;
    {
        QDataStream in(bytes);
        read.read(in);
    }
    // The reversed order in the stream makes no difference to the map that is read back.
    EXPECT_EQ(describeFlairs({ &read }), "gold{kv_icon_20=a.png,kv_icon_32=b.png}");

    FlairInfo copy;
    gold.copyTo(&copy);
    EXPECT_EQ(describeFlairs({ &copy }), "gold{kv_icon_20=a.png,kv_icon_32=b.png}");

    QByteArray older;
    {
        QDataStream out(&older, QIODevice::WriteOnly);
        // A complete and well-formed record, so the format number is the one reason to refuse it.
        // The target still holds "gold" from the read above, which shows that nothing was
        // overwritten.
        out << qint32(1) << QStringLiteral("tin") << QMap<QString, QString> { { "kv_icon_20", "t.png" } };
    }
    QDataStream in(older);
    read.read(in);
    EXPECT_EQ(describeFlairs({ &read }), "gold{kv_icon_20=a.png,kv_icon_32=b.png}") << "another format is not read";

    // A damaged count fails the stream and leaves the record as it was.
    QByteArray damaged = bytes;
    // Six bytes are three UTF-16 characters, so the cut falls inside the last path. Format, name
    // and the first icon can still be read, and even so none of them may reach the record.
    damaged.truncate(bytes.size() - 6);
    FlairInfo partly(QStringLiteral("kept"), {});
    QDataStream cut(damaged);
    partly.read(cut);
    EXPECT_EQ(describeFlairs({ &partly }), "kept{}");
}

TEST(FlairImageCacheTest, PicturesByNameAndSize)
{
    QTemporaryDir dir;
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(QColor(10, 200, 30));
    EXPECT_EQ(core::cache::FlairImageCache::keyOf("gold", 32), "gold_32");
    {
        // The block ends the first cache before the second one opens the same folder, so the
        // picture below has to come from the disk.
        core::cache::FlairImageCache cache(dir.path());
        cache.insert("gold", 20, QPixmap::fromImage(image));
        EXPECT_TRUE(cache.contains("gold", 20));
        EXPECT_FALSE(cache.contains("gold", 32));
        // A size that was not inserted gives a null picture, not the one kept for 20.
        EXPECT_TRUE(cache.pixmap("gold", 32).isNull());
    }
    core::cache::FlairImageCache reopened(dir.path());
    const QPixmap kept = reopened.pixmap("gold", 20);
    ASSERT_FALSE(kept.isNull());
    EXPECT_EQ(kept.size(), QSize(20, 20));
    // Comparing a colour shows that the content was kept and not just the dimensions.
    EXPECT_EQ(kept.toImage().pixelColor(5, 5), QColor(10, 200, 30));
}

} // namespace
