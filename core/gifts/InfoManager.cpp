/*
 * Serves gift icons and full-screen gift animations by gift id. After sign-in the manifest is
 * loaded and split into two tables: gifts by id, and file paths by animation id. Requests made
 * before that wait in a list and are retried on a tick once loaded is true. Icons go through the
 * cache, a download and a bounded decoding, with a drawn default icon as the last resort;
 * animation data is passed on as raw bytes and has no such fallback. A changed manifest address
 * empties both tables and starts over.
 */
#include "core/gifts/InfoManager.h"

#include "core/gifts/InfoManager_p.h"
#include "core/image/DecodedImageSize.h"
#include "core/router/Router.h"
#include "core/session/SessionState.h"
#include "domain/PictureSize.h"
#include "domain/manifests/VersionsRepository.h"
#include "duzi/base/Reply.h"
#include "duzi/base/WaitingReplies.h"

#include <QBuffer>
#include <QDebug>
#include <QImageReader>
#include <QJsonDocument>
#include <QRandomGenerator>

namespace core::gifts {

namespace {

// Icons are small pictures or small Lottie files: anything larger is not decoded at all.
constexpr int maxGiftIconBytes = 2 * 1024 * 1024;
// Icons and full-screen animations come from one downloader: a body beyond this is refused while
// it arrives, not held in memory and cached.
constexpr qint64 maxGiftDownloadBytes = 16 * 1024 * 1024;
constexpr int maxGiftIconSide = 2048;
constexpr int defaultGiftIconSide = 81;

// The picture in the bytes, read with bounds on what the header claims; null otherwise.
QImage readGiftIconImage(const QByteArray& bytes)
{
    // The reader works on the buffer in place, so the buffer has to outlive it.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!reader.canRead())
        return QImage();
    // The size the decoder will allocate, a GIF's logical screen included.
    const QSize size = core::image::decodedImageSize(reader, bytes);
    // Checked before read() allocates the pixels: 2048 x 2048 passes, 2049 x 10 is refused, and so
    // is a picture whose size cannot be told.
    if (!size.isValid() || size.width() > maxGiftIconSide || size.height() > maxGiftIconSide)
        return QImage();
    return reader.read();
}

// An array is valid JSON but no Lottie file, so the top level has to be an object.
bool isJsonObjectText(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    return error.error == QJsonParseError::NoError && document.isObject();
}

} // namespace

InfoManagerPrivate::InfoManagerPrivate(InfoManager* q, Router* router, std::shared_ptr<GiftIconDecoder> decoder,
    std::unique_ptr<DownloadManager> downloads, const QString& imageCacheFolder, const QString& animationCacheFolder)
    : q(q)
    , downloadManager(downloads ? std::move(downloads) : std::make_unique<DownloadManager>())
    , iconCache(imageCacheFolder)
    , animationCache(animationCacheFolder)
    , router(router)
    , decoder(std::move(decoder))
{
    // Set on a manager handed in by the caller as well, replacing the limit it came with.
    downloadManager->setMaxBytes(maxGiftDownloadBytes);
    // Each waiting entry is a closure that runs its whole request again from the start.
    waiting.onTick(
        this, [this] { return loaded; }, [](const std::function<void()>& retry) { retry(); });
}

InfoManagerPrivate::~InfoManagerPrivate()
{
    // Answers still waiting for the manifest would otherwise never finish, nor be freed.
    duzi::base::failWaitingReplies(this);
    clearRecords();
}

void InfoManagerPrivate::start()
{
    // A second sign-in must neither load again nor connect to the router twice. Without a router
    // there is no address, and started stays false.
    if (started || !router)
        return;
    started = true;
    manifestUrl = router->giftIconUrl();
    loaded = false;
    startLoad();
    connect(router, &Router::changed, this, [this] { checkUrl(); });
}

void InfoManagerPrivate::startLoad()
{
    // With a folder of its own the manifest gets both file paths explicitly; otherwise it chooses
    // them itself.
    manifest = manifestFolder.isEmpty()
        ? std::make_unique<Manifest>(manifestUrl)
        : std::make_unique<Manifest>(manifestFolder + QStringLiteral("/gift"),
            manifestFolder + QStringLiteral("/gifts_assets_data.json"), manifestUrl);
    if (versions)
        manifest->setVersionsRepository(versions);
    Manifest::ItemsReply* reply = manifest->requestItems();
    connect(reply, &duzi::base::BaseReply::ready, this, [this, reply] { takeRecords(reply); });
}

void InfoManagerPrivate::takeRecords(Manifest::ItemsReply* reply)
{
    // A failed load keeps the records held so far and leaves loaded as it was, so requests already
    // waiting go on waiting.
    if (!reply->hasValue())
        return;
    clearRecords();
    // The manifest mixes two kinds of records, and this loop takes ownership of both: animation
    // entries are reduced to id and path, gifts are kept as children of this object.
    for (core::web::manifests::Base::Item* item : reply->value()) {
        auto* info = static_cast<Info*>(item);
        if (info->isAnimation()) {
            animationPaths.insert(info->id(), info->name());
            // The table's entries are read, not kept.
            delete info;
            continue;
        }
        info->setParent(this);
        // With a repeated gift id the later record wins, and the earlier one is freed here because
        // the map would merely forget it.
        if (Info* replaced = gifts.value(info->id()))
            delete replaced;
        gifts.insert(info->id(), info);
    }
    // Set last, when both tables are complete, since it releases the waiting requests.
    loaded = true;
}

void InfoManagerPrivate::clearRecords()
{
    for (Info* info : qAsConst(gifts))
        info->deleteLater();
    gifts.clear();
    animationPaths.clear();
}

void InfoManagerPrivate::checkUrl()
{
    const QUrl url = router->giftIconUrl();
    // The query and letter case do not count: an address that changes from "?v=1" to "?v=2" starts
    // no new load, and manifestUrl keeps its old value.
    const auto withoutQuery = [](const QUrl& u) { return u.adjusted(QUrl::RemoveQuery).toString(); };
    if (withoutQuery(url).compare(withoutQuery(manifestUrl), Qt::CaseInsensitive) == 0)
        return;
    manifestUrl = url;
    clearRecords();
    manifest.reset();
    // From here on new requests that the cache cannot answer wait again, instead of being told
    // that their gift is unknown.
    loaded = false;
    startLoad();
}

// Runs at the request and again after a wait, so it has to cope with a reply deleted in between.
// The cache is asked before the manifest, which lets known icons appear while the manifest is
// still loading. An unknown gift or size ends in the default icon.
void InfoManagerPrivate::answerIcon(const QPointer<InfoManager::AnimationReply>& reply, int giftId, int pictureSize)
{
    if (!reply)
        return;
    if (iconCache.contains(giftId, pictureSize)) {
        // Cached bytes that no longer decode are passed over, and the icon is fetched again.
        if (auto animation = decodeCached(iconCache.value(giftId, pictureSize))) {
            reply->setValue(animation);
            reply->finishLater();
            return;
        }
    }
    if (!loaded) {
        waiting.add([this, reply, giftId, pictureSize] { answerIcon(reply, giftId, pictureSize); }, retryMs);
        return;
    }
    const Info* info = gifts.value(giftId);
    if (!info) {
        qWarning() << QStringLiteral("No gift with %1 id found.").arg(giftId);
        answerDefaultIcon(reply, pictureSize);
        return;
    }
    const QMap<int, QString> icons = info->storeIcons();
    const auto icon = icons.constFind(pictureSize);
    if (icon == icons.constEnd()) {
        qWarning() << "No size" << pictureSize << "found for vgift id" << giftId;
        answerDefaultIcon(reply, pictureSize);
        return;
    }
    QString path = icon.value();
    // The slash is needed because the path is appended directly to the domain: "a/b.png" becomes
    // "/a/b.png".
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    const QUrl url(router->assetsDomain().toString() + path);
    downloadManager->download(url, 3)->subscribe(
        this, [this, reply, giftId, pictureSize](duzi::base::Reply<QByteArray>* download) {
            // The caller may have dropped the reply during the download; the bytes are then
            // neither decoded nor cached.
            if (!reply)
                return;
            if (download->hasValue())
                decodeDownloaded(reply, download->value(), giftId, pictureSize);
            else
                answerDefaultIcon(reply, pictureSize);
        });
}

// Tries the bytes as a picture first and as Lottie text second. If neither works, or there is no
// decoder, the default icon is the answer and nothing is cached.
void InfoManagerPrivate::decodeDownloaded(
    InfoManager::AnimationReply* reply, const QByteArray& bytes, int giftId, int pictureSize)
{
    std::shared_ptr<diduda::animation::Animation> animation;
    // The downloader lets up to 16 MiB through for animations, so icons need this tighter limit: a
    // 3 MiB body arrives but is not decoded.
    if (decoder && !bytes.isEmpty() && bytes.size() <= maxGiftIconBytes) {
        const QImage image = readGiftIconImage(bytes);
        if (!image.isNull()) {
            const QSize target = decoder->dpiScaled(brevont::domain::pictureSizeToQSize(pictureSize));
            QPixmap picture = QPixmap::fromImage(image);
            // A picture size without known dimensions leaves the picture at its own size.
            if (target.isValid())
                picture = picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            animation = decoder->still(picture);
        } else if (isJsonObjectText(bytes)) {
            animation = decoder->lottie(bytes);
        }
    }
    if (!animation) {
        answerDefaultIcon(reply, pictureSize);
        return;
    }
    // The bytes are stored as downloaded, not the scaled picture, so decodeCached() has to decode
    // them again. Storing them after decoding keeps unusable files out of the cache.
    iconCache.insert(giftId, pictureSize, bytes);
    reply->setValue(animation);
    reply->finishLater();
}

std::shared_ptr<diduda::animation::Animation> InfoManagerPrivate::decodeCached(const QByteArray& bytes) const
{
    if (!decoder || bytes.isEmpty() || bytes.size() > maxGiftIconBytes)
        return nullptr;
    const QImage image = readGiftIconImage(bytes);
    if (!image.isNull()) {
        QPixmap picture = QPixmap::fromImage(image);
        // Cached pictures are not rescaled but marked with the display ratio: 162 pixels at ratio
        // 2 cover 81 logical pixels.
        picture.setDevicePixelRatio(decoder->devicePixelRatio());
        return decoder->still(picture);
    }
    return isJsonObjectText(bytes) ? decoder->lottie(bytes) : nullptr;
}

// Also the way out for failures in answerIcon() and decodeDownloaded(), so it must complete the
// reply in each case. Without a decoder the reply completes without a value.
void InfoManagerPrivate::answerDefaultIcon(InfoManager::AnimationReply* reply, int pictureSize)
{
    std::shared_ptr<diduda::animation::Animation> animation;
    if (decoder) {
        QSize size = brevont::domain::pictureSizeToQSize(pictureSize);
        // A size without known dimensions would give nothing to draw on, so 81 x 81 stands in.
        if (!size.isValid())
            size = QSize(defaultGiftIconSide, defaultGiftIconSide);
        const QPixmap drawn = decoder->defaultIcon(size);
        // Whatever size was asked for, the default icon is shown at 81 x 81.
        animation = decoder->still(drawn.scaled(decoder->dpiScaled(QSize(defaultGiftIconSide, defaultGiftIconSide)),
            Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    if (animation)
        reply->setValue(animation);
    reply->finishLater();
}

// Picks one of the gift's animations and delivers its file. Unlike icons, this waits for the
// manifest even when the file is cached, because the cache key comes from the manifest's path.
void InfoManagerPrivate::answerAnimationData(const QPointer<duzi::base::Reply<QByteArray>>& reply, int giftId)
{
    if (!reply)
        return;
    if (!loaded) {
        waiting.add([this, reply, giftId] { answerAnimationData(reply, giftId); }, retryMs);
        return;
    }
    const Info* info = gifts.value(giftId);
    if (!info) {
        qWarning() << QStringLiteral("No gift with %1 id found.").arg(giftId);
        reply->finishLater();
        return;
    }
    const QVector<int> ids = info->animationIds();
    // The random pick below needs at least one id, as its upper bound is exclusive: three ids give
    // index 0, 1 or 2.
    if (ids.isEmpty()) {
        reply->finishLater();
        return;
    }
    const int id = ids.at(QRandomGenerator::global()->bounded(ids.size()));
    const QString path = animationPaths.value(id);
    // An id the table does not locate would fetch the assets domain itself.
    if (path.isEmpty()) {
        qWarning() << "No animation file for animation" << id << "of vgift id" << giftId;
        reply->finishLater();
        return;
    }
    // The file name alone is the key: "/a/b/c.json" gives "c.json". Without a slash the search
    // returns -1, the cut starts at 0 and the whole path is the key.
    const QString key = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (animationCache.contains(key)) {
        const QByteArray cached = animationCache.value(key);
        if (!cached.isNull()) {
            reply->setValue(cached);
            reply->finishLater();
            return;
        }
    }
    const QUrl url(router->assetsDomain().toString() + path);
    downloadManager->download(url, 3)->subscribe(this, [this, reply, key](duzi::base::Reply<QByteArray>* download) {
        // Checked before the insert, so a file whose reply is gone is not cached either.
        if (!reply)
            return;
        if (download->hasValue()) {
            animationCache.insert(key, download->value());
            reply->setValue(download->value());
        }
        reply->finishLater();
    });
}

InfoManager::InfoManager(Router* router, SessionState* sessionState, std::shared_ptr<GiftIconDecoder> decoder,
    std::unique_ptr<DownloadManager> downloads, const QString& imageCacheFolder, const QString& animationCacheFolder)
    : QObject(nullptr)
    , d(std::make_unique<InfoManagerPrivate>(
          this, router, std::move(decoder), std::move(downloads), imageCacheFolder, animationCacheFolder))
{
    // The private object is the receiver, so the connection ends with it and the lambda cannot run
    // after it is destroyed.
    if (sessionState)
        connect(sessionState, &SessionState::loggedIn, d.get(), [this] { d->start(); });
}

InfoManager::~InfoManager() = default;

void InfoManager::setManifestFolder(const QString& folder)
{
    // Read in startLoad(), so it has to be set before the first sign-in to affect that load.
    d->manifestFolder = folder;
}

void InfoManager::setVersionsRepository(std::shared_ptr<brevont::domain::manifests::VersionsRepository> versions)
{
    d->versions = std::move(versions);
}

void InfoManager::setRetryInterval(int ms)
{
    d->retryMs = ms;
}

InfoManager::AnimationReply* InfoManager::requestAnimation(int giftId, int pictureSize)
{
    auto* reply = new AnimationReply();
    // The parent frees a reply that is still open when the manager goes away.
    reply->setParent(d.get()); // until it completes
    d->answerIcon(reply, giftId, pictureSize);
    return reply;
}

duzi::base::Reply<QByteArray>* InfoManager::requestAnimationData(int giftId)
{
    auto* reply = new duzi::base::Reply<QByteArray>();
    reply->setParent(d.get()); // until it completes
    d->answerAnimationData(reply, giftId);
    return reply;
}

// Does not wait for the manifest: before the load it logs a warning and returns false for any
// gift. True means that animation ids are listed, not that a file is known for them.
bool InfoManager::hasAnimation(int giftId) const
{
    const Info* info = d->gifts.value(giftId);
    if (!info) {
        qWarning() << QStringLiteral("No gift with %1 id found.").arg(giftId);
        return false;
    }
    return !info->animationIds().isEmpty();
}

// Also false while the manifest is not loaded; isLoaded() tells that apart from an unknown gift.
bool InfoManager::knowsGift(int giftId) const
{
    return d->gifts.contains(giftId);
}

bool InfoManager::isLoaded() const
{
    return d->loaded;
}

} // namespace core::gifts
