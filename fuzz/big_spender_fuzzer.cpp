// Feeds arbitrary bytes to the big-spender assets: as the manifest's answer body, and as the
// table stored on disk (which another process or a broken disk may have written).

#include "data/gifts/BigSpenderAssetsRepositoryImpl.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using Repository = brevont::data::BigSpenderAssetsRepositoryImpl;
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const QHash<int, brevont::domain::BigSpenderAssets> manifest = Repository::parseManifest(bytes);
    // What is stored reads back as the same table.
    const auto again = Repository::decodeTable(Repository::encodeTable(manifest));
    if (!again || again->size() != manifest.size())
        std::abort();
    if (const auto table = Repository::decodeTable(bytes)) {
        const auto reread = Repository::decodeTable(Repository::encodeTable(*table));
        if (!reread || reread->size() != table->size())
            std::abort();
    }
    return 0;
}
