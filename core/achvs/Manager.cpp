/*
 * Answers icon requests by achievement level. Sign-in starts the manifest load, takeRecords turns
 * its records into a map from level to path, and setting ready lets waiting requests go on. Each
 * request passes through answer, which tries the disk cache before a download; downloaded then
 * stores the bytes and answers the requests pending for that address.
 */
#include "core/achvs/Manager.h"

#include "core/achvs/Manager_p.h"
#include "core/router/Router.h"
#include "core/session/SessionState.h"
#include "core/web/manifests/ManifestIcons.h"
#include "core/web/manifests/NewestItems.h"
#include "domain/manifests/VersionsRepository.h"
#include "duzi/base/Reply.h"

#include <QDebug>
#include <QSvgRenderer>

#include <utility>

namespace core::achvs {

namespace {

// The download manager's first attempt number: from 1 a failed crown is tried up to three times.
constexpr int crownFirstAttempt = 1;

// Parses the whole image, so a truncated or damaged cache entry counts as missing.
bool isValidSvg(const QByteArray& bytes)
{
    return !bytes.isEmpty() && QSvgRenderer(bytes).isValid();
}

} // namespace

// In the initialiser list the name downloads means the parameter; in the body it would too,
// already moved from.
ManagerPrivate::ManagerPrivate(Manager* q, Router* router, SessionState* sessionState,
    std::unique_ptr<DownloadManager> downloads, const QString& cacheFolder)
    : q(q)
    , iconCache(cacheFolder)
    , downloads(downloads ? std::move(downloads) : std::make_unique<DownloadManager>())
    , router(router)
{
    // Without a session state nothing here starts the load by itself.
    if (sessionState)
        connect(sessionState, &SessionState::loggedIn, this, [this] { start(); });
    // Once ready is set, waiting requests go through answer again from the top.
    waiting.onTick(
        this, [this] { return ready; },
        [this](const CrownRequest& request) { answer(request.reply, request.level); });
}

ManagerPrivate::~ManagerPrivate()
{
    // Replies have no parent, so requests still waiting must be finished here.
    core::web::manifests::finishWaitingReplies(*this);
}

void ManagerPrivate::start()
{
    core::web::manifests::startOnce(*this, &Router::achievementsJsonUrl);
}

void ManagerPrivate::checkUrl()
{
    if (!core::web::manifests::replaceManifestUrl(*this, &Router::achievementsJsonUrl))
        return;
    // The levels stay: the new manifest replaces them level by level.
    loadManifest();
}

void ManagerPrivate::loadManifest()
{
    core::web::manifests::requestNewestItems(this, loadGeneration, manifest, manifestSource, manifestFolder,
        QStringLiteral("achievements"), manifestUrl, versions,
        [this](core::web::manifests::Base::ItemsReply* reply) { takeRecords(reply); });
}

void ManagerPrivate::takeRecords(core::web::manifests::Base::ItemsReply* reply)
{
    // A failed load changes nothing: the manifest tries again by itself.
    if (!reply->hasValue())
        return;
    for (core::web::manifests::Base::Item* item : reply->value()) {
        // The cast is unchecked: a manifest source must supply AchievementInfo records.
        const auto* info = static_cast<const AchievementInfo*>(item);
        // A record without a path keeps the level's earlier icon; if a level appears twice, the
        // later path wins.
        if (!info->iconPath().isEmpty())
            icons[info->level()] = info->iconPath();
        item->deleteLater();
    }
    // Set even when the list was empty; unknown levels then finish without a value instead of
    // waiting.
    ready = true;
}

void ManagerPrivate::answer(const QPointer<IconReply>& reply, int level)
{
    // The caller may have deleted the reply while the request waited.
    if (!reply)
        return;
    // Decided before the wait, so these requests finish without a manifest.
    if (level == 0 || !router) {
        reply->finishLater();
        return;
    }
    if (core::web::manifests::waitForManifest(*this, CrownRequest { reply, level }))
        return;
    const auto known = icons.find(level);
    if (known == icons.end()) {
        reply->finishLater();
        return;
    }
    const QString path = known->second;
    // The cache is asked with level and path together, so a new path in the manifest is not
    // answered with the old path's icon.
    if (iconCache.contains(level, path)) {
        const QByteArray cached = iconCache.value(level, path);
        if (isValidSvg(cached)) {
            reply->setValue(cached);
            reply->finishLater();
            return;
        }
    }
    // Plain joining adds no slash, so the path must fit the domain as it is. iconUrl builds the
    // address the same way.
    const QString address = router->assetsDomain().toString() + path;
    core::web::manifests::fetchOnce(*this, Pending { level, address, reply }, crownFirstAttempt,
        [this, address, level, path](duzi::base::Reply<QByteArray>* download) {
            downloaded(address, level, path, download);
        });
}

void ManagerPrivate::downloaded(
    const QString& address, int level, const QString& path, duzi::base::Reply<QByteArray>* download)
{
    // The address leaves the set on failure too, so a later request is not taken for part of this
    // finished download.
    inFlight.remove(address);
    const bool ok = download->hasValue();
    const QByteArray bytes = ok ? download->value() : QByteArray();
    if (ok)
        iconCache.insert(level, path, bytes);
    else
        qDebug() << "Achievement icon of level" << level << "unavailable";
    // Every level whose icon is this file is answered, not only the level that asked first.
    core::web::manifests::answerPending(pending, address, ok, bytes, [&](const Pending& p) {
        // The asking level was stored above. If levels 4 and 5 share a file and 4 asked first, 5
        // gets its own cache entry here.
        if (p.level != level && ok)
            iconCache.insert(p.level, path, bytes);
    });
}

Manager::Manager(Router* router, SessionState* sessionState, std::unique_ptr<DownloadManager> downloads,
    const QString& cacheFolder, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<ManagerPrivate>(this, router, sessionState, std::move(downloads), cacheFolder))
{
}

Manager::~Manager() = default;

void Manager::setManifestFolder(const QString& folder)
{
    // Read when the manifest is requested, like the versions and the source, so set it before
    // sign-in.
    d->manifestFolder = folder;
}

void Manager::setVersionsRepository(std::shared_ptr<brevont::domain::manifests::VersionsRepository> versions)
{
    d->versions = std::move(versions);
}

void Manager::setManifestSource(ManifestSource source)
{
    d->manifestSource = std::move(source);
}

void Manager::setRetryInterval(int ms)
{
    d->retryMs = ms;
}

duzi::base::Reply<QByteArray>* Manager::requestIcon(int level)
{
    auto* reply = new duzi::base::Reply<QByteArray>();
    // Every path through answer finishes the reply later or keeps it pending, so the caller can
    // still connect to it.
    d->answer(reply, level);
    return reply;
}

std::optional<QString> Manager::iconUrl(int level) const
{
    // Only looks up what is already loaded; it starts no load or download.
    if (!d->ready || !d->router)
        return std::nullopt;
    const auto known = d->icons.find(level);
    if (known == d->icons.end())
        return std::nullopt;
    return d->router->assetsDomain().toString() + known->second;
}

} // namespace core::achvs
