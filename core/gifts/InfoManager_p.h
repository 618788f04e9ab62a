/*
 * Keeps the state and the working steps behind InfoManager: the manifest, its records by gift id,
 * the downloads and the two disk caches. Requests made before the manifest is loaded are held as
 * functions in one waiting list, so a step has to carry everything it needs to answer later. Icon
 * and animation data requests share the same records and the same list.
 */
#pragma once

#include "core/cache/GiftCaches.h"
#include "core/gifts/InfoManager.h"
#include "core/gifts/Manifest.h"
#include "core/web/manifests/ManifestIcons.h"

#include <QMap>
#include <QPointer>
#include <QUrl>

#include <functional>

namespace core::gifts {

class InfoManagerPrivate : public QObject
{
public:
    InfoManagerPrivate(InfoManager* q, Router* router, std::shared_ptr<GiftIconDecoder> decoder,
        std::unique_ptr<DownloadManager> downloads, const QString& imageCacheFolder,
        const QString& animationCacheFolder);
    ~InfoManagerPrivate() override;

    void start();
    void startLoad();
    void takeRecords(Manifest::ItemsReply* reply);
    void clearRecords();
    void checkUrl();
    // The reply comes as a QPointer because it can be deleted while its request waits; it then
    // reads as null.
    void answerIcon(const QPointer<InfoManager::AnimationReply>& reply, int giftId, int pictureSize);
    void decodeDownloaded(InfoManager::AnimationReply* reply, const QByteArray& bytes, int giftId, int pictureSize);
    std::shared_ptr<diduda::animation::Animation> decodeCached(const QByteArray& bytes) const;
    void answerDefaultIcon(InfoManager::AnimationReply* reply, int pictureSize);
    void answerAnimationData(const QPointer<duzi::base::Reply<QByteArray>>& reply, int giftId);

    InfoManager* q;
    std::unique_ptr<Manifest> manifest;
    std::unique_ptr<DownloadManager> downloadManager;
    core::cache::GiftImageCache iconCache;
    core::cache::GiftAnimationCache animationCache;
    // Gift records by id; this object is their parent.
    QMap<int, Info*> gifts;
    QMap<int, QString> animationPaths;
    Router* router;
    // Shared ownership keeps the decoder alive for as long as this object lives.
    std::shared_ptr<GiftIconDecoder> decoder;
    QUrl manifestUrl;
    QString manifestFolder;
    std::shared_ptr<brevont::domain::manifests::VersionsRepository> versions;
    bool loaded = false;
    bool started = false;
    int retryMs = 500;
    // Icon and animation requests made before the manifest is loaded, each as its request step.
    core::web::manifests::WaitingForManifest<std::function<void()>> waiting;
};

} // namespace core::gifts
