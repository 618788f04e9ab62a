#include "core/achvs/Manager.h"

#include "core/achvs/Manager_p.h"
#include "core/router/Router.h"
#include "duzi/base/Reply.h"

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
        // The next request tries again.
        manifestState = ManifestState::NotLoaded;
        finishWaiting(-1, QByteArray());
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
    waiting.append({ level, reply });
    fetchIcon(level);
}

void ManagerPrivate::fetchIcon(int level)
{
    if (iconsLoading.value(level))
        return;
    iconsLoading.insert(level, true);
    const QUrl url(router->assetsDomain().toString() + iconPaths.value(level));
    downloads->download(url, 1)->subscribe(this, [this, level](duzi::base::Reply<QByteArray>* reply) {
        iconsLoading.remove(level);
        const QByteArray bytes = reply->hasValue() ? reply->value() : QByteArray();
        if (looksLikeSvg(bytes))
            icons.insert(level, bytes);
        else
            qDebug() << "Achievement icon of level" << level << "unavailable";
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
