// Feeds arbitrary bytes, as the answer bodies of the flair manifest and the achievements
// manifest (and then as the picture each names), through the managers that download them.
//
// Input layout: byte 0 bit 0 picks the manifest (0: flair, 1: achievements) and the other bits
// the size or level asked for; the rest is every answer's body.

#include "core/achvs/Manager.h"
#include "core/download/DownloadManager.h"
#include "core/gifts/FlairManager.h"
#include "core/router/Router.h"
#include "duzi/base/Reply.h"
#include "fuzz/FakeNetwork.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QPixmap>

namespace {

struct Manifests
{
    std::shared_ptr<FuzzAnswerNetwork> network;
    std::unique_ptr<core::Router> router;
};

Manifests& manifests()
{
    static Manifests* const instance = [] {
        auto* m = new Manifests;
        m->network = std::make_shared<FuzzAnswerNetwork>();
        core::DownloadManager::setSharedNetworkAccessManager(m->network);
        m->router = std::make_unique<core::Router>(nullptr, nullptr, nullptr, nullptr);
        const QString base = QStringLiteral("https://assets.invalid");
        m->router->setRuntimeOverride(QJsonObject {
            { "client", QJsonObject { { "service_base_url", QStringLiteral("https://service.invalid") } } },
            { "bootstrap",
                QJsonObject { { "flair_icon_url", base + "/flair.json" },
                    { "achievements_json_url", base + "/crowns.json" }, { "assets_domain", base } } },
        });
        return m;
    }();
    return *instance;
}

template <typename T> void awaitManifestAnswer(duzi::base::Reply<T>* reply)
{
    QObject context;
    bool done = false;
    reply->subscribe(&context, [&done](duzi::base::Reply<T>*) { done = true; });
    for (int turn = 0; !done && turn < 1000; ++turn)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (!done)
        std::abort(); // every request completes, with or without a picture
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv); // flair pictures are pixmaps
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    Manifests& m = manifests();
    m.network->body = QByteArray(reinterpret_cast<const char*>(data + 1), int(size - 1));
    if (data[0] & 1) {
        core::achvs::Manager crowns(m.router.get());
        awaitManifestAnswer(crowns.requestIcon(data[0] >> 1));
    } else {
        core::gifts::FlairManager flair(m.router.get(), nullptr);
        const int sizes[] = { 20, 32, 64, 16 };
        awaitManifestAnswer(flair.requestIcon(QStringLiteral("gold"), sizes[(data[0] >> 1) % 4]));
    }
    // The managers let go of their downloads on a later turn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
