#include "core/achvs/Manager.h"

#include "core/achvs/Manager_p.h"
#include "core/router/Router.h"
#include "duzi/base/Reply.h"
#include "duzi/cache/ICache.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <utility>

namespace core::achvs {

namespace {

// Only pictures go into the crown cache; an error page or a truncated file does not.
bool looksLikeSvg(const QByteArray& bytes)
{
    return bytes.contains("<svg") && bytes.contains("</svg>");
}

// Kept while used at least once a month.
constexpr quint64 storedIconLifetimeSeconds = 30ull * 24 * 3600;

QString storedIconKey(int level)
{
    return QStringLiteral("crown-%1").arg(level);
}

} // namespace

ManagerPrivate::ManagerPrivate(Router* router, std::unique_ptr<DownloadManager> downloads)
    : router(router)
    , downloads(downloads ? std::move(downloads) : std::make_unique<DownloadManager>())
{
}

void ManagerPrivate::loadManifest()
{
    if (manifestState != ManifestState::NotLoaded || !router)
        return;
    const QUrl url = router->achievementsJsonUrl();
    if (url.isEmpty()) {
        finishWaiting(-1, QByteArray());
        return;
    }
    manifestState = ManifestState::Loading;
    downloads->download(url, 1)->subscribe(
        this, [this](duzi::base::Reply<QByteArray>* reply) { onManifest(reply); });
}

void ManagerPrivate::onManifest(duzi::base::Reply<QByteArray>* reply)
{
    if (!reply->hasValue()) {
        qDebug() << "Achievements manifest download failed";
        // The next request tries again; meanwhile the icons of the last run still show.
        manifestState = ManifestState::NotLoaded;
        const QVector<Pending> pending = std::exchange(waiting, {});
        for (const Pending& p : pending) {
            if (!p.reply)
                continue;
            if (const std::optional<QByteArray> stored = storedIcon(p.level, nullptr))
                p.reply->setValue(*stored);
            p.reply->finishLater();
        }
        return;
    }
    const QJsonObject crowns
        = QJsonDocument::fromJson(reply->value()).object().value(QLatin1String("crowns")).toObject();
    iconPaths.clear();
    for (auto it = crowns.constBegin(); it != crowns.constEnd(); ++it) {
        bool isNumber = false;
        const int level = it.key().toInt(&isNumber);
        const QString path = it.value().toObject().value(QLatin1String("kv")).toString();
        if (isNumber && !path.isEmpty())
            iconPaths.insert(level, path);
    }
    manifestState = ManifestState::Loaded;
    const QVector<Pending> pending = std::exchange(waiting, {});
    for (const Pending& p : pending) {
        if (p.reply)
            answer(p.level, p.reply);
    }
}

void ManagerPrivate::answer(int level, duzi::base::Reply<QByteArray>* reply)
{
    const auto cached = icons.constFind(level);
    if (cached != icons.constEnd()) {
        reply->setValue(*cached);
        reply->finishLater();
        return;
    }
    if (!iconPaths.contains(level)) {
        reply->finishLater();
        return;
    }
    const QString path = iconPaths.value(level);
    if (const std::optional<QByteArray> stored = storedIcon(level, &path)) {
        icons.insert(level, *stored);
        reply->setValue(*stored);
        reply->finishLater();
        return;
    }
    waiting.append({ level, reply });
    fetchIcon(level);
}

void ManagerPrivate::fetchIcon(int level)
{
    if (iconsLoading.value(level))
        return;
    iconsLoading.insert(level, true);
    const QString path = iconPaths.value(level);
    const QUrl url(router->assetsDomain().toString() + path);
    downloads->download(url, 1)->subscribe(this, [this, level, path](duzi::base::Reply<QByteArray>* reply) {
        iconsLoading.remove(level);
        const QByteArray bytes = reply->hasValue() ? reply->value() : QByteArray();
        if (looksLikeSvg(bytes)) {
            icons.insert(level, bytes);
            storeIcon(level, path, bytes);
        } else {
            qDebug() << "Achievement icon of level" << level << "unavailable";
        }
        finishWaiting(level, icons.value(level));
    });
}

// Finishes the waiting requests of one level (-1: all of them) with the bytes, none when empty.
void ManagerPrivate::finishWaiting(int level, const QByteArray& bytes)
{
    for (auto it = waiting.begin(); it != waiting.end();) {
        if (level != -1 && it->level != level) {
            ++it;
            continue;
        }
        if (it->reply) {
            if (!bytes.isEmpty())
                it->reply->setValue(bytes);
            it->reply->finishLater();
        }
        it = waiting.erase(it);
    }
}

std::optional<QByteArray> ManagerPrivate::storedIcon(int level, const QString* path) const
{
    if (!disk)
        return std::nullopt;
    const std::optional<QByteArray> entry = disk->value(storedIconKey(level));
    if (!entry)
        return std::nullopt;
    const int newline = entry->indexOf('\n');
    if (newline < 0)
        return std::nullopt;
    if (path && QString::fromUtf8(entry->left(newline)) != *path)
        return std::nullopt;
    const QByteArray bytes = entry->mid(newline + 1);
    if (!looksLikeSvg(bytes))
        return std::nullopt;
    return bytes;
}

void ManagerPrivate::storeIcon(int level, const QString& path, const QByteArray& bytes)
{
    if (disk)
        disk->insert(storedIconKey(level), path.toUtf8() + '\n' + bytes, storedIconLifetimeSeconds);
}

Manager::Manager(Router* router, std::unique_ptr<DownloadManager> downloads, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<ManagerPrivate>(router, std::move(downloads)))
{
}

Manager::~Manager()
{
    // Waiting requests end without bytes rather than never.
    d->finishWaiting(-1, QByteArray());
}

void Manager::setDiskCache(QSharedPointer<duzi::cache::ICache<QByteArray>> cache)
{
    d->disk = std::move(cache);
}

duzi::base::Reply<QByteArray>* Manager::requestIcon(int level)
{
    auto* reply = new duzi::base::Reply<QByteArray>();
    if (level == 0 || !d->router) {
        reply->finishLater();
        return reply;
    }
    if (d->manifestState == ManagerPrivate::ManifestState::Loaded) {
        d->answer(level, reply);
        return reply;
    }
    d->waiting.append({ level, reply });
    d->loadManifest();
    return reply;
}

} // namespace core::achvs
