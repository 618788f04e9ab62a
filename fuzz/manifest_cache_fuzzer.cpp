// Feeds arbitrary bytes to the downloadable manifests, through the versions manifest: as its
// download's body (the JSON parser and the cache written from it), or as its cache file (the cache
// reader, with and without the version check) behind a download that gives nothing usable.
//
// Input layout: byte 0 bit 0 picks the body (0) or the cache file (1), bit 1 whether the cache's
// version is checked; the rest is the body or the file.

#include "core/download/DownloadManager.h"
#include "core/web/manifests/Base.h"
#include "data/manifests/VersionsManifest.h"
#include "data/manifests/VersionsRepositoryImpl.h"
#include "duzi/base/Reply.h"
#include "fuzz/FakeNetwork.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

namespace {

class FixedVersions : public brevont::domain::manifests::VersionsRepository
{
public:
    bool isReady() const override { return true; }
    std::optional<QByteArray> content(brevont::domain::manifests::Type) const override { return QByteArray("1"); }
};

struct CacheFixture
{
    std::shared_ptr<FuzzAnswerNetwork> network = std::make_shared<FuzzAnswerNetwork>();
    std::shared_ptr<FixedVersions> versions = std::make_shared<FixedVersions>();
    QTemporaryDir dir;
};

CacheFixture& fixture()
{
    static CacheFixture* const instance = [] {
        auto* f = new CacheFixture;
        core::DownloadManager::setSharedNetworkAccessManager(f->network);
        return f;
    }();
    return *instance;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    CacheFixture& f = fixture();
    const QByteArray payload(reinterpret_cast<const char*>(data + 1), int(size - 1));
    const QString cachePath = f.dir.filePath(QStringLiteral("versions.cache"));
    QFile::remove(cachePath);
    if (data[0] & 1) {
        QFile file(cachePath);
        if (!file.open(QIODevice::WriteOnly))
            std::abort();
        file.write(payload);
        f.network->body = QByteArray("[]");
    } else {
        f.network->body = payload;
    }
    {
        brevont::data::manifests::VersionsManifest manifest(cachePath, QUrl(QStringLiteral("https://assets.invalid/v.json")));
        if (data[0] & 2) {
            manifest.setWaitForVersions(true);
            manifest.setVersionsRepository(f.versions);
        }
        // No second try while this input runs: a request nothing could answer is dropped with
        // the manifest.
        manifest.setRandomInt([](int, int) { return 3600 * 1000; });
        bool done = false;
        QObject context;
        manifest.requestItems()->subscribe(&context, [&done](core::web::manifests::Base::ItemsReply* reply) {
            qDeleteAll(reply->value());
            done = true;
        });
        for (int turn = 0; !done && turn < 200; ++turn)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
