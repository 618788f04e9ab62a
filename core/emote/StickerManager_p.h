/*
 * Holds the working state behind StickerManager: the manifest, the image cache, the pack lookups
 * and the steps that wait for the catalogue. The public object owns it through a unique_ptr and it
 * points back through q. Replies are passed from method to method as parameters, so a request can
 * be answered after the catalogue or a download is ready.
 */
#pragma once

#include "core/emote/StickerManager.h"
#include "core/web/manifests/Base.h"

#include <QMap>
#include <QPointer>
#include <QVector>

#include <functional>
#include <utility>

namespace core::cache {
class StickerImageCache;
} // namespace core::cache

namespace core::emote {

class ImageData;
class StickerPackDownloader;

class StickerManagerPrivate : public QObject
{
public:
    StickerManagerPrivate(StickerManager* q, Router* router, std::shared_ptr<core::cache::StickerImageCache> cache);
    // Must be defined where Manifest is complete: it is only forward-declared here, and unique_ptr
    // needs the full type to delete it.
    ~StickerManagerPrivate() override;

    void start();
    void loadCatalogue();
    void buildCatalogue(duzi::base::Reply<QList<core::web::manifests::Base::Item*>>* reply);
    void clearCatalogue();
    void checkUrl();
    // Runs `step` once the catalogue is built, unless `context` goes first.
    void whenLoaded(QObject* context, std::function<void()> step);
    Sticker* buildSticker(const QString& packName, const QString& name, std::shared_ptr<ImageData> data) const;
    Sticker* buildFromBytes(const QString& packName, const QString& name, const QString& path, const QByteArray& bytes);
    StickerPack* buildPack(const StickerPackInfo* info) const;
    void answerSticker(StickerManager::StickerReply* reply, const QString& name);
    void stickerArrived(StickerManager::StickerReply* reply, const QString& packName, const QString& name,
        const QString& path, const QByteArray& bytes);
    void answerPack(StickerManager::PackReply* reply, const QString& packName);
    void packFinished(StickerManager::PackReply* reply, const QString& packName, StickerPackDownloader* downloader);

    StickerManager* q;
    Router* router;
    std::unique_ptr<StickerManager::Manifest> manifest;
    std::shared_ptr<core::cache::StickerImageCache> imageCache;
    // Pack records by pack name; this object owns them.
    QMap<QString, StickerPackInfo*> packsByName;
    QMap<QString, StickerPackInfo*> packsBySticker;
    QUrl manifestUrl;
    bool started = false;
    // A catalogue was built, even one without any sticker file: requests then stop waiting.
    bool loaded = false;
    // Each step is stored with its context in a QPointer, which turns null when that object is
    // destroyed, so a step whose context has gone can be recognised and dropped.
    QVector<QPair<QPointer<QObject>, std::function<void()>>> waiting;
    std::shared_ptr<brevont::domain::manifests::VersionsRepository> versions;
    QString manifestFolder;
};

} // namespace core::emote
