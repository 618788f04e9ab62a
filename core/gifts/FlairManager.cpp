#include "core/gifts/FlairManager.h"

#include "core/gifts/FlairManager_p.h"
#include "core/router/Router.h"
#include "duzi/base/Reply.h"

#include <QDebug>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>

#include <cmath>
#include <utility>

namespace core::gifts {

FlairManagerPrivate::FlairManagerPrivate(
    FlairManager* q, Router* router, SessionState* sessionState, std::unique_ptr<DownloadManager> downloads)
    : q(q)
    , router(router)
    , sessionState(sessionState)
    , downloads(downloads ? std::move(downloads) : std::make_unique<DownloadManager>())
{
}

QString FlairManagerPrivate::keyOf(const QString& name, int size)
{
    return name + QLatin1Char('/') + QString::number(size);
}

void FlairManagerPrivate::loadManifest()
{
    if (manifestState != ManifestState::NotLoaded)
        return;
    const QUrl url = router ? router->flairIconUrl() : QUrl();
    if (url.isEmpty()) {
        finishWaiting(QString(), QPixmap());
        return;
    }
    manifestState = ManifestState::Loading;
    downloads->download(url, 1)->subscribe(
        this, [this](duzi::base::Reply<QByteArray>* reply) { onManifest(reply); });
}

void FlairManagerPrivate::onManifest(duzi::base::Reply<QByteArray>* reply)
{
    if (!reply->hasValue()) {
        qDebug() << "Flair manifest download failed";
        // The next request tries again.
        manifestState = ManifestState::NotLoaded;
        finishWaiting(QString(), QPixmap());
        return;
    }
    const QJsonObject icons
        = QJsonDocument::fromJson(reply->value()).object().value(QLatin1String("icons")).toObject();
    paths.clear();
    for (auto it = icons.constBegin(); it != icons.constEnd(); ++it) {
        const QJsonObject sizes = it.value().toObject();
        for (int size : { 20, 32, 64 }) {
            const QString path = sizes.value(QStringLiteral("kv_icon_%1").arg(size)).toString();
            if (!path.isEmpty())
                paths.insert(keyOf(it.key(), size), path);
        }
    }
    manifestState = ManifestState::Loaded;
    const QVector<Waiting> pending = std::exchange(waiting, {});
    for (const Waiting& w : pending) {
        if (w.reply)
            answer(w.key, w.reply);
    }
}

void FlairManagerPrivate::answer(const QString& key, duzi::base::Reply<QPixmap>* reply)
{
    const auto known = pictures.constFind(key);
    if (known != pictures.constEnd()) {
        reply->setValue(*known);
        reply->finishLater();
        return;
    }
    if (!paths.contains(key)) {
        reply->finishLater();
        return;
    }
    waiting.append({ key, reply });
    fetch(key);
}

void FlairManagerPrivate::fetch(const QString& key)
{
    if (loading.value(key))
        return;
    loading.insert(key, true);
    const QUrl url(router->assetsDomain().toString() + paths.value(key));
    downloads->download(url, 1)->subscribe(this, [this, key](duzi::base::Reply<QByteArray>* reply) {
        loading.remove(key);
        QPixmap picture;
        if (!reply->hasValue() || !picture.loadFromData(reply->value()))
            qDebug() << "Flair picture" << key << "unavailable";
        else
            pictures.insert(key, picture);
        finishWaiting(key, picture);
    });
}

// Finishes the waiting requests of one key (an empty key: all of them), without a value when the
// picture is null.
void FlairManagerPrivate::finishWaiting(const QString& key, const QPixmap& pixmap)
{
    for (auto it = waiting.begin(); it != waiting.end();) {
        if (!key.isEmpty() && it->key != key) {
            ++it;
            continue;
        }
        if (it->reply) {
            if (!pixmap.isNull())
                it->reply->setValue(pixmap);
            it->reply->finishLater();
        }
        it = waiting.erase(it);
    }
}

FlairManager::FlairManager(
    Router* router, SessionState* sessionState, std::unique_ptr<DownloadManager> downloads)
    : QObject(nullptr)
    , d(std::make_unique<FlairManagerPrivate>(this, router, sessionState, std::move(downloads)))
{
}

FlairManager::~FlairManager()
{
    // Waiting requests end without a picture rather than never.
    d->finishWaiting(QString(), QPixmap());
}

int FlairManager::iconSizeFor(const QSize& logicalSize)
{
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return iconSizeFor(logicalSize, app ? app->devicePixelRatio() : 1.0);
}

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
    auto* reply = new duzi::base::Reply<QPixmap>();
    if (flairName.isEmpty() || !d->router) {
        reply->finishLater();
        return reply;
    }
    const QString key = FlairManagerPrivate::keyOf(flairName, size);
    if (d->manifestState == FlairManagerPrivate::ManifestState::Loaded) {
        d->answer(key, reply);
        return reply;
    }
    d->waiting.append({ key, reply });
    d->loadManifest();
    return reply;
}

} // namespace core::gifts
