/*
 * Answers requests for stickers and packs from a catalogue read from the manifest. A request that
 * comes before the catalogue is loaded is queued and replayed once it is built. After that, a
 * request is served from the image cache if possible, and otherwise the files are downloaded,
 * cached and turned into stickers. The catalogue consists of two maps over the same pack objects,
 * one by pack name and one by sticker name, and both are emptied and refilled when the router
 * points to another manifest.
 */
#include "core/emote/StickerManager.h"
#include "core/emote/StickerManager_p.h"

#include "core/cache/StickerImageCache.h"
#include "core/emote/Sticker.h"
#include "core/emote/StickerDownloaders.h"
#include "core/emote/StickerManifest.h"
#include "core/router/Router.h"
#include "core/session/SessionState.h"
#include "domain/manifests/VersionsRepository.h"
#include "duzi/base/Reply.h"

#include <QDebug>

namespace core::emote {

namespace {

QString stickerManifestUrlText(const QUrl& url)
{
    // The query is left out so that a URL differing only there does not count as a new manifest.
    return url.adjusted(QUrl::RemoveQuery).toString();
}

} // namespace

StickerManagerPrivate::StickerManagerPrivate(
    StickerManager* q, Router* router, std::shared_ptr<core::cache::StickerImageCache> cache)
    : q(q)
    , router(router)
    , imageCache(std::move(cache))
{
}

StickerManagerPrivate::~StickerManagerPrivate()
{
    clearCatalogue();
}

void StickerManagerPrivate::start()
{
    // Each login calls this, but the router must be connected only once.
    if (started)
        return;
    started = true;
    loadCatalogue();
    if (router)
        connect(router, &Router::changed, this, [this] { checkUrl(); });
}

void StickerManagerPrivate::loadCatalogue()
{
    // An existing manifest object means its request has already been made, so repeated calls do
    // not start another; checkUrl() resets it to allow a new one.
    if (manifest || !router)
        return;
    manifestUrl = router->stickersJsonUrl();
    manifest = manifestFolder.isEmpty()
        ? std::make_unique<StickerManager::Manifest>(manifestUrl)
        : std::make_unique<StickerManager::Manifest>(manifestFolder + QStringLiteral("/stickers"), manifestUrl);
    if (versions)
        manifest->setVersionsRepository(versions);
    auto* reply = manifest->requestItems();
    connect(reply, &duzi::base::BaseReply::ready, this, [this, reply] { buildCatalogue(reply); });
}

void StickerManagerPrivate::buildCatalogue(duzi::base::Reply<QList<core::web::manifests::Base::Item*>>* reply)
{
    // A failed load leaves the present catalogue and the queued requests as they are.
    if (!reply->hasValue())
        return;
    clearCatalogue();
    for (core::web::manifests::Base::Item* item : reply->value()) {
        auto* info = static_cast<StickerPackInfo*>(item);
        // Taking ownership keeps the pack objects independent of the reply that delivered them.
        info->setParent(this);
        // When a pack name occurs twice, the later pack wins. Sticker entries of the earlier one
        // must go before it is deleted, or they would point to freed memory. If the first "cats"
        // lists a and b and the second only b, just b remains.
        if (StickerPackInfo* replaced = packsByName.value(info->packName())) {
            for (auto it = packsBySticker.begin(); it != packsBySticker.end();) {
                it = it.value() == replaced ? packsBySticker.erase(it) : std::next(it);
            }
            delete replaced;
        }
        packsByName.insert(info->packName(), info);
        // A sticker name listed by two packs leads to the later pack.
        for (const QString& name : info->stickerNames())
            packsBySticker.insert(name, info);
    }
    // Set before the signal and the queued steps, because the answer methods queue themselves
    // again while this is false.
    loaded = true;
    emit q->packNamesReady();
    // The queue is emptied before the steps run, so a step that queues another does not change the
    // list being walked.
    const auto steps = std::exchange(waiting, {});
    for (const auto& step : steps) {
        // The context is the reply to be answered; its step is skipped when that is gone.
        if (step.first)
            step.second();
    }
}

void StickerManagerPrivate::clearCatalogue()
{
    // Only this map is used for deletion, since the sticker map refers to the same objects.
    qDeleteAll(packsByName);
    packsByName.clear();
    packsBySticker.clear();
    loaded = false;
}

void StickerManagerPrivate::checkUrl()
{
    if (stickerManifestUrlText(manifestUrl).compare(stickerManifestUrlText(router->stickersJsonUrl()), Qt::CaseInsensitive)
        == 0)
        return;
    // New requests wait from here on, because clearing also resets `loaded`. Dropping the manifest
    // is what lets loadCatalogue() read the new URL.
    clearCatalogue();
    manifest.reset();
    loadCatalogue();
}

void StickerManagerPrivate::whenLoaded(QObject* context, std::function<void()> step)
{
    // Queued before the load is triggered, so the step is in place however soon the catalogue is
    // built.
    waiting.append({ context, std::move(step) });
    loadCatalogue();
}

Sticker* StickerManagerPrivate::buildSticker(
    const QString& packName, const QString& name, std::shared_ptr<ImageData> data) const
{
    if (!data)
        return nullptr;
    // The sticker has no parent yet; whoever receives it must give it one or delete it.
    auto* sticker = new Sticker(packName, name, std::move(data));
    if (!sticker->isValid()) {
        delete sticker;
        return nullptr;
    }
    return sticker;
}

Sticker* StickerManagerPrivate::buildFromBytes(
    const QString& packName, const QString& name, const QString& path, const QByteArray& bytes)
{
    // Creating the image data also stores the bytes in the cache under `path`, which is how
    // buildPack() and stickerByName() find them later.
    return buildSticker(packName, name, ImageData::create(imageCache, path, bytes));
}

StickerPack* StickerManagerPrivate::buildPack(const StickerPackInfo* info) const
{
    const QStringList names = info->stickerNames();
    QList<Sticker*> stickers;
    for (const QString& name : names) {
        if (name.isEmpty())
            continue;
        // The lookup goes by sticker name, not through `info`, so a name shared with another pack
        // takes its pack name and path from the pack that holds the map entry.
        const StickerPackInfo* listing = packsBySticker.value(name);
        if (!listing) {
            qDebug().noquote() << "StickerManager: Map does not contain sticker: " + name;
            continue;
        }
        if (Sticker* sticker = buildSticker(listing->packName(), name,
                ImageData::fromCache(imageCache, listing->stickerPath(name))))
            stickers.append(sticker);
    }
    // All or nothing: with 4 of 5 stickers cached, the 4 are deleted and null tells the caller to
    // download. Skipped names count as missing as well.
    if (stickers.isEmpty() || stickers.size() != names.size()) {
        qDeleteAll(stickers);
        return nullptr;
    }
    return new StickerPack(info->packName(), info->displayName(), stickers, info->tags());
}

void StickerManagerPrivate::answerSticker(StickerManager::StickerReply* reply, const QString& name)
{
    if (!loaded) {
        whenLoaded(reply, [this, reply, name] { answerSticker(reply, name); });
        return;
    }
    qDebug().noquote() << "StickerManager: request sticker: " + name;
    if (Sticker* sticker = q->stickerByName(name)) {
        qDebug().noquote() << "StickerManager: sticker exist: " + name;
        // The sticker belongs to the reply and is deleted with it unless the receiver gives it
        // another parent.
        sticker->setParent(reply);
        reply->setValue(sticker);
        reply->finishLater();
        return;
    }
    const StickerPackInfo* info = packsBySticker.value(name);
    if (!info) {
        qWarning().noquote() << "StickerManager: Map not contains sticker pack info for sticker: " + name;
        reply->finishLater();
        return;
    }
    const QString path = info->stickerPath(name);
    if (path.isEmpty()) {
        qWarning().noquote() << "StickerManager: pack information not contains path for sticker: " + name;
        reply->finishLater();
        return;
    }
    const QString packName = info->packName();
    // The reply is the downloader's parent, so deleting the reply also ends the download.
    auto* downloader = new StickerDownloader(packName, name, router->assetsDomain().toString() + path, reply);
    // Names and path are captured as copies instead of `info`, which may be deleted if the
    // catalogue is rebuilt meanwhile.
    connect(downloader, &StickerDownloader::finished, reply, [this, reply, packName, name, path](const QByteArray& bytes) {
        stickerArrived(reply, packName, name, path, bytes);
    });
    downloader->start();
    qDebug().noquote() << "StickerManager: start download sticker: " + name;
}

void StickerManagerPrivate::stickerArrived(StickerManager::StickerReply* reply, const QString& packName,
    const QString& name, const QString& path, const QByteArray& bytes)
{
    qDebug() << "StickerManager: download sticker finished";
    Sticker* sticker = path.isEmpty() ? nullptr : buildFromBytes(packName, name, path, bytes);
    // The catalogue may have changed during the download; a sticker it no longer lists is refused,
    // although its bytes are already cached.
    if (sticker && packsBySticker.contains(name) && sticker->isValid()) {
        sticker->setParent(reply);
        reply->setValue(sticker);
    } else {
        delete sticker;
        qWarning() << "StickerManager: failed to download sticker";
    }
    reply->finishLater();
}

void StickerManagerPrivate::answerPack(StickerManager::PackReply* reply, const QString& packName)
{
    if (!loaded) {
        whenLoaded(reply, [this, reply, packName] { answerPack(reply, packName); });
        return;
    }
    StickerPackInfo* info = packsByName.value(packName);
    if (!info) {
        qDebug().noquote() << "Map does not contain sticker pack: " + packName;
        // An unknown pack gives a null value, not a missing one, so receivers must test the
        // pointer as well as hasValue().
        reply->setValue(nullptr);
        reply->finishLater();
        return;
    }
    if (StickerPack* pack = buildPack(info)) {
        pack->setParent(reply);
        reply->setValue(pack);
        reply->finishLater();
        return;
    }
    // Unlike the single sticker downloader, this one has no parent: it runs on if the reply is
    // deleted, and the files it fetches still reach the cache.
    auto* downloader = new StickerPackDownloader(info, router->assetsDomain().toString());
    emit q->stickerPackDownloadStarted(info);
    connect(downloader, &StickerPackDownloader::stickerDownloaded, this,
        [this](const QString& pack, const QString& name, const QString& path, const QByteArray& bytes) {
            if (Sticker* sticker = buildFromBytes(pack, name, path, bytes)) {
                emit q->stickerDownloaded(sticker);
                // Receivers copied what they need during the signal.
                delete sticker;
            }
        });
    // Becomes null if the reply is deleted first; packFinished() then only cleans up.
    const QPointer<StickerManager::PackReply> guarded(reply);
    connect(downloader, &StickerPackDownloader::finished, this, [this, guarded, packName, downloader] {
        packFinished(guarded, packName, downloader);
    });
    downloader->start();
}

void StickerManagerPrivate::packFinished(
    StickerManager::PackReply* reply, const QString& packName, StickerPackDownloader* downloader)
{
    // Deletion is deferred because this runs inside the downloader's own signal.
    downloader->deleteLater();
    if (!reply)
        return;
    // Looked up again by name, since the earlier pack object may be gone by now.
    const StickerPackInfo* info = packsByName.value(packName);
    // The pack is assembled from the cache, which the stickerDownloaded handler filled file by
    // file.
    StickerPack* pack = info && downloader->isDownloaded() ? buildPack(info) : nullptr;
    if (pack) {
        pack->setParent(reply);
        reply->setValue(pack);
        // Sent only for a complete pack whose reply still exists, so a started signal is not
        // always followed by this one.
        emit q->stickerPackDownloadFinished(packName);
    } else {
        reply->setValue(nullptr);
    }
    reply->finishLater();
}

StickerManager::StickerManager(Router* router, SessionState* sessionState,
    std::shared_ptr<core::animation::AnimationDecoder> decoder, const QString& cacheFolder)
    : QObject(nullptr)
    , d(std::make_unique<StickerManagerPrivate>(
          this, router, std::make_shared<core::cache::StickerImageCache>(std::move(decoder), cacheFolder)))
{
    // Without a session state nothing here calls start(); the first request then loads the
    // catalogue by itself, but router changes are not watched.
    if (sessionState)
        connect(sessionState, &SessionState::loggedIn, d.get(), [this] { d->start(); });
}

StickerManager::~StickerManager() = default;

void StickerManager::setVersionsRepository(std::shared_ptr<brevont::domain::manifests::VersionsRepository> versions)
{
    d->versions = std::move(versions);
}

void StickerManager::setManifestFolder(const QString& folder)
{
    // Read when a manifest object is made, so it has no effect on one that already exists.
    d->manifestFolder = folder;
}

Sticker* StickerManager::stickerByName(const QString& stickerName) const
{
    if (stickerName.isEmpty() || d->packsBySticker.isEmpty())
        return nullptr;
    const StickerPackInfo* info = d->packsBySticker.value(stickerName);
    if (!info) {
        qDebug().noquote() << "StickerManager: Map does not contain sticker: " + stickerName;
        return nullptr;
    }
    // Looks only in the cache and never downloads. The caller owns the result.
    return d->buildSticker(
        info->packName(), stickerName, ImageData::fromCache(d->imageCache, info->stickerPath(stickerName)));
}

StickerManager::StickerReply* StickerManager::requestSticker(const QString& stickerName)
{
    auto* reply = new StickerReply;
    if (stickerName.isEmpty()) {
        // An empty name finishes without a value and does not trigger a catalogue load.
        reply->finishLater();
        return reply;
    }
    d->answerSticker(reply, stickerName);
    return reply;
}

StickerManager::PackReply* StickerManager::requestStickerPack(const QString& packName)
{
    auto* reply = new PackReply;
    if (packName.isEmpty()) {
        reply->finishLater();
        return reply;
    }
    d->answerPack(reply, packName);
    return reply;
}

QStringList StickerManager::stickerPacks() const
{
    // Empty until the catalogue is loaded, and again while a changed manifest is being fetched.
    return d->packsByName.keys();
}

QString StickerManager::packIdForSticker(const QString& stickerName) const
{
    if (stickerName.isEmpty() || d->packsBySticker.isEmpty())
        return QString();
    const StickerPackInfo* info = d->packsBySticker.value(stickerName);
    if (!info) {
        qDebug().noquote() << "StickerManager: Map does not contain sticker: " + stickerName;
        return QString();
    }
    return info->packName();
}

bool StickerManager::isLoaded() const
{
    return d->loaded;
}

} // namespace core::emote
