// Feeds arbitrary bytes to the big-spender manifest: as its answer body, and as a stored item
// record (the manifest's cache file, which another process or a broken disk may have written).

#include "data/manifests/ManifestItems.h"

#include <QDataStream>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const QList<core::web::manifests::Base::Item*> items = brevont::data::parseBigSpenderAssetsItems(bytes);
    // What is written reads back as the same record.
    for (const core::web::manifests::Base::Item* item : items) {
        const auto* tier = static_cast<const brevont::data::BigSpenderAssetsItem*>(item);
        QByteArray record;
        {
            QDataStream out(&record, QIODevice::WriteOnly);
            tier->write(out);
        }
        QDataStream in(record);
        brevont::data::BigSpenderAssetsItem again;
        again.read(in);
        if (again.tier != tier->tier || again.assets.backgroundColors != tier->assets.backgroundColors
            || again.assets.friendlyName != tier->assets.friendlyName)
            std::abort();
    }
    qDeleteAll(items);
    QDataStream in(bytes);
    brevont::data::BigSpenderAssetsItem stored;
    stored.read(in);
    return 0;
}
