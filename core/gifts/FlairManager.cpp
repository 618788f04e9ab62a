/*
 * Answers flair picture requests from the disk cache first, then through the path table built from
 * the flair manifest and a download. Sign-in calls start(); arriving records reach takeRecords(),
 * which fills icons and sets ready. A request the cache cannot answer before that is parked and
 * passes through answer() again on a later tick. Finished downloads come back in downloaded(),
 * which may answer several requests at once. The public class forwards to its private object,
 * which holds the shared state.
 */
#include "core/gifts/FlairManager.h"

#include "core/gifts/FlairManager_p.h"
#include "core/image/BoundedImage.h"
#include "core/router/Router.h"
#include "core/session/SessionState.h"
#include "core/web/manifests/ManifestIcons.h"
#include "core/web/manifests/NewestItems.h"
#include "domain/manifests/VersionsRepository.h"
#include "duzi/base/Reply.h"
#include "duzi/display/DisplayScale.h"

#include <QDebug>

#include <cmath>
#include <utility>

namespace core::gifts {

namespace {

// The download manager's first attempt number: from 1 a failed icon is tried up to three times.
constexpr int flairFirstAttempt = 1;

} // namespace

FlairManagerPrivate::FlairManagerPrivate(FlairManager* q, Router* router, SessionState* sessionState,
    std::unique_ptr<DownloadManager> downloads, const QString& cacheFolder)
    : q(q)
    , router(router)
    , iconCache(cacheFolder)
    , downloads(downloads ? std::move(downloads) : std::make_unique<DownloadManager>())
{
    // Without a session state nothing here calls start(), so requests are then served from the
    // cache or keep waiting.
    if (sessionState)
        connect(sessionState, &SessionState::loggedIn, this, [this] { start(); });
    // A parked request goes through answer() from the top, so its reply and the cache are checked
    // anew.
    waiting.onTick(
        this, [this] { return ready; },
        [this](const FlairRequest& request) { answer(request.reply, request.flairName, request.size); });
}

FlairManagerPrivate::~FlairManagerPrivate()
{
    core::web::manifests::finishWaitingReplies(*this);
}

// A size other than 32 or 64 falls back to the 20-pixel key, so 48 would pick "kv_icon_20"; the
// picture is still cached under 48.
QString FlairManagerPrivate::sizeKey(int size)
{
    switch (size) {
    case 32:
        return QStringLiteral("kv_icon_32");
    case 64:
        return QStringLiteral("kv_icon_64");
    default:
        return QStringLiteral("kv_icon_20");
    }
}

void FlairManagerPrivate::start()
{
    core::web::manifests::startOnce(*this, &Router::flairIconUrl);
}

void FlairManagerPrivate::checkUrl()
{
    if (!core::web::manifests::replaceManifestUrl(*this, &Router::flairIconUrl))
        return;
    // The old paths go before the new load starts, so none of them is mixed with the new
    // manifest's.
    icons.clear();
    loadManifest();
}

void FlairManagerPrivate::loadManifest()
{
    core::web::manifests::requestNewestItems(this, loadGeneration, manifest, manifestSource, manifestFolder,
        QStringLiteral("flairs"), manifestUrl, versions,
        [this](core::web::manifests::Base::ItemsReply* reply) { takeRecords(reply); });
}

void FlairManagerPrivate::takeRecords(core::web::manifests::Base::ItemsReply* reply)
{
    // A failed load changes nothing: the manifest tries again by itself.
    if (!reply->hasValue())
        return;
    for (core::web::manifests::Base::Item* item : reply->value()) {
        // The cast holds only if the records are FlairInfo objects; a source set through
        // setManifestSource() must deliver that type too.
        const auto* info = static_cast<const FlairInfo*>(item);
        icons[info->name()] = info->icons();
        // Name and paths were copied into the map, so the record is no longer needed. Of two
        // records with one name the later wins.
        item->deleteLater();
    }
    ready = true;
}

void FlairManagerPrivate::answer(const QPointer<IconReply>& reply, const QString& flairName, int size)
{
    // The caller may have deleted the reply while the request was parked.
    if (!reply)
        return;
    if (flairName.isEmpty() || !router) {
        reply->finishLater();
        return;
    }
    if (iconCache.contains(flairName, size)) {
        const QPixmap cached = iconCache.pixmap(flairName, size);
        // A cache entry that yields no picture is not an answer; the request goes on to the
        // manifest and a download.
        if (!cached.isNull()) {
            reply->setValue(cached);
            reply->finishLater();
            return;
        }
    }
    if (core::web::manifests::waitForManifest(*this, FlairRequest { reply, flairName, size }))
        return;
    const auto flair = icons.find(flairName);
    const QString path = flair == icons.end() ? QString() : flair->second.value(sizeKey(size));
    // An unknown flair, a missing size and an empty path all end here, as a reply without a value.
    if (path.isEmpty()) {
        reply->finishLater();
        return;
    }
    const QString address = router->assetsDomain().toString() + path;
    core::web::manifests::fetchOnce(*this, Pending { flairName, size, address, reply }, flairFirstAttempt,
        [this, address](duzi::base::Reply<QByteArray>* download) { downloaded(address, download); });
}

void FlairManagerPrivate::downloaded(const QString& address, duzi::base::Reply<QByteArray>* download)
{
    inFlight.remove(address);
    // Bounded before decoding, like every picture from the network.
    const bool ok = download->hasValue();
    // A download that succeeded with unusable bytes leaves the picture null but ok true, which
    // keeps it apart from a failed download.
    const QPixmap picture = ok ? QPixmap::fromImage(core::image::decodeBoundedImage(download->value())) : QPixmap();
    if (ok && picture.isNull())
        qDebug() << "Flair picture at" << address << "is no picture or too large";
    // Requests of every name and size whose file this was are answered, not only the first
    // pair's: two sizes or flairs may share one file.
    QSet<QString> stored;
    core::web::manifests::answerPending(pending, address, ok, picture, [&](const Pending& p) {
        const QString key = core::cache::FlairImageCache::keyOf(p.flairName, p.size);
        // Two requests for the same flair and size write the cache once. A null picture is not
        // stored, so a later request can download again.
        if (ok && !picture.isNull() && !stored.contains(key)) {
            iconCache.insert(p.flairName, p.size, picture);
            stored.insert(key);
        }
    });
}

FlairManager::FlairManager(Router* router, SessionState* sessionState,
    std::unique_ptr<DownloadManager> downloads, const QString& cacheFolder)
    : QObject(nullptr)
    , d(std::make_unique<FlairManagerPrivate>(this, router, sessionState, std::move(downloads), cacheFolder))
{
}

FlairManager::~FlairManager() = default;

void FlairManager::setManifestFolder(const QString& folder)
{
    // Read when loadManifest() runs, so it has to be set before sign-in to affect the first load.
    d->manifestFolder = folder;
}

void FlairManager::setVersionsRepository(
    std::shared_ptr<brevont::domain::manifests::VersionsRepository> versions)
{
    d->versions = std::move(versions);
}

void FlairManager::setManifestSource(ManifestSource source)
{
    d->manifestSource = std::move(source);
}

void FlairManager::setRetryInterval(int ms)
{
    d->retryMs = ms;
}

int FlairManager::iconSizeFor(const QSize& logicalSize)
{
    return iconSizeFor(logicalSize, appDevicePixelRatio());
}

// Both sides must fit the chosen size. 13 x 13 at 1.5 gives 19.5, rounded to 20, so 20; 20 x 20 at
// 1.25 gives 25, so 32; 20 x 33 at 1 gives 64 because of its height.
int FlairManager::iconSizeFor(const QSize& logicalSize, double devicePixelRatio)
{
    // A half rounds up.
    const int width = int(std::floor(logicalSize.width() * devicePixelRatio + 0.5));
    const int height = int(std::floor(logicalSize.height() * devicePixelRatio + 0.5));
    if (width <= 20 && height <= 20)
        return 20;
    if (width > 32)
        return 64;
    return height <= 32 ? 32 : 64;
}

duzi::base::Reply<QPixmap>* FlairManager::requestIcon(const QString& flairName, int size)
{
    // Each path through answer() completes the reply later or leaves it waiting, so the caller has
    // time to subscribe.
    auto* reply = new duzi::base::Reply<QPixmap>();
    d->answer(reply, flairName, size);
    return reply;
}

// Neither waits nor starts a load: before the manifest is ready the result is empty, and the
// caller has to ask again.
std::optional<QString> FlairManager::iconUrl(const QString& flairName) const
{
    if (flairName.isEmpty() || !d->ready || !d->router)
        return std::nullopt;
    const auto flair = d->icons.find(flairName);
    if (flair == d->icons.end())
        return std::nullopt;
    const QString path = flair->second.value(QStringLiteral("kv_icon_64"));
    if (path.isEmpty())
        return std::nullopt;
    // Domain and path are joined as they stand, so the manifest's path has to bring its own
    // leading slash.
    return d->router->assetsDomain().toString() + path;
}

} // namespace core::gifts
