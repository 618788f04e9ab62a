// Feeds arbitrary bytes to the disk cache as its index file and one entry file, the way the next
// start finds them (another process or a broken disk may have written them), through the profile
// picture cache's entry type.
//
// Input layout: two bytes, big-endian, give the index file's length; the index file follows,
// then the bytes of entry file "1". The cache lives in a fixed folder so that seeds can name it:
// /tmp/brevont-fuzz-disk-cache/c (the key "k" of the seeds points at its file "1").

#include "data/picturecache/ProfilePictureDiskCacheEntry.h"
#include "duzi/cache/DiskCache.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

namespace {

const QString cacheFolder = QStringLiteral("/tmp/brevont-fuzz-disk-cache/c");

void writeCacheFile(const QString& name, const char* bytes, int length)
{
    QFile file(cacheFolder + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes, length) != length)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv); // the entries hold pixmaps
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using Entry = brevont::data::ProfilePictureDiskCacheEntry;
    if (size < 2)
        return 0;
    const int indexLength = std::min(int(size - 2), (int(data[0]) << 8) | int(data[1]));
    const char* bytes = reinterpret_cast<const char*>(data + 2);
    QDir(cacheFolder).removeRecursively();
    if (!QDir().mkpath(cacheFolder))
        std::abort();
    writeCacheFile(QStringLiteral(".cache"), bytes, indexLength);
    writeCacheFile(QStringLiteral("1"), bytes + indexLength, int(size - 2) - indexLength);
    {
        auto cache = duzi::cache::createDiskCache<Entry>(cacheFolder, 1, 600000);
        const std::optional<Entry> entry = cache->value(QStringLiteral("k"));
        if (entry && entry->pixmap.isNull())
            std::abort(); // a file without a picture is damaged, not a value
        cache->insert(QStringLiteral("new"), Entry { QStringLiteral("n"), QPixmap(1, 1) }, 60);
    }
    // What the cache saved on the way out loads again with the new key in it.
    auto again = duzi::cache::createDiskCache<Entry>(cacheFolder, 1, 600000);
    if (!again->contains(QStringLiteral("new")))
        std::abort();
    return 0;
}
