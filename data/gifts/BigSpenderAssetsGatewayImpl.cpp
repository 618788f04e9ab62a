#include "data/gifts/BigSpenderAssetsGatewayImpl.h"

#include "core/download/DownloadManager.h"
#include "core/router/Router.h"
#include "core/session/SessionState.h"
#include "data/gifts/BigSpenderAssetsManifest.h"
#include "data/manifests/ManifestItems.h"
#include "duzi/base/Reply.h"

#include <QDir>
#include <QPointer>
#include <QScopeGuard>

#include <optional>

namespace brevont::data {

namespace {

// The first attempt is the last: a picture that does not come fails the load.
constexpr int adornmentOnlyAttempt = 3;

bool needsAdornmentImage(const domain::BigSpenderAssets& assets)
{
    return (!assets.leftAdornmentUrl.isEmpty() && assets.leftAdornmentImage.isEmpty())
        || (!assets.rightAdornmentUrl.isEmpty() && assets.rightAdornmentImage.isEmpty());
}

} // namespace

class BigSpenderAssetsGatewayImplPrivate : public QObject
{
public:
    explicit BigSpenderAssetsGatewayImplPrivate(BigSpenderAssetsGatewayImpl* owner)
        : q(owner)
    {
    }

    void onLoggedIn();
    void onManifestUrlChanged();
    void onItemsReceived(core::web::manifests::Base::ItemsReply* reply, quint64 load);
    void loadNextImage();
    void downloadImage(const QString& path, bool left, quint64 load);
    void failLoad();
    void dropManifest();

    core::SessionState* sessionState = nullptr;
    core::Router* router = nullptr;
    core::DownloadManager downloadManager;
    domain::BigSpenderAssetsGateway::AssetsTable assets;
    QPointer<domain::BigSpenderAssetsGateway::AssetsReply> pendingReply;
    // The tier whose pictures are being fetched, as a key: the table may be rebuilt meanwhile.
    std::optional<domain::BigSpenderTier> current;
    QUrl manifestUrl;
    BigSpenderAssetsManifest* manifest = nullptr;
    // Each request's number; answers of an older request are dropped.
    quint64 load = 0;
    QString manifestFolder;
    std::shared_ptr<domain::manifests::VersionsRepository> versions;
    BigSpenderAssetsGatewayImpl* q;
};

BigSpenderAssetsGatewayImpl::BigSpenderAssetsGatewayImpl(core::SessionState* sessionState, core::Router* router)
    : d(std::make_unique<BigSpenderAssetsGatewayImplPrivate>(this))
{
    d->sessionState = sessionState;
    d->router = router;
    if (sessionState) {
        connect(sessionState, &core::SessionState::loggedIn, d.get(),
            &BigSpenderAssetsGatewayImplPrivate::onLoggedIn);
    }
}

BigSpenderAssetsGatewayImpl::~BigSpenderAssetsGatewayImpl()
{
    // A reply still waiting completes without a value rather than never.
    if (d->pendingReply)
        d->pendingReply->finishLater();
    delete d->manifest;
}

bool BigSpenderAssetsGatewayImpl::isReady() const
{
    return d->sessionState && d->sessionState->isLoggedIn();
}

void BigSpenderAssetsGatewayImpl::setManifestFolder(const QString& folder)
{
    d->manifestFolder = folder;
}

void BigSpenderAssetsGatewayImpl::setVersionsRepository(
    std::shared_ptr<domain::manifests::VersionsRepository> versions)
{
    d->versions = std::move(versions);
}

void BigSpenderAssetsGatewayImplPrivate::onLoggedIn()
{
    disconnect(sessionState, &core::SessionState::loggedIn, this, &BigSpenderAssetsGatewayImplPrivate::onLoggedIn);
    if (router)
        connect(router, &core::Router::changed, this, &BigSpenderAssetsGatewayImplPrivate::onManifestUrlChanged);
    manifestUrl = router ? router->bigSpendersJsonUrl() : QUrl();
    emit q->ready();
}

void BigSpenderAssetsGatewayImplPrivate::onManifestUrlChanged()
{
    const QUrl url = router->bigSpendersJsonUrl();
    if (url == manifestUrl)
        return;
    manifestUrl = url;
    emit q->changed();
}

domain::BigSpenderAssetsGateway::AssetsReply* BigSpenderAssetsGatewayImpl::requestAssets()
{
    // A request still running is superseded: its reply ends now, without a value.
    if (d->pendingReply)
        d->pendingReply->finishLater();
    const quint64 load = ++d->load;
    auto* reply = new AssetsReply();
    d->pendingReply = reply;
    d->dropManifest();
    if (d->manifestUrl.isEmpty()) {
        // Nothing to read before the first sign-in names the manifest.
        reply->finishLater();
        return reply;
    }
    d->manifest = d->manifestFolder.isEmpty()
        ? new BigSpenderAssetsManifest(d->manifestUrl)
        : new BigSpenderAssetsManifest(
            QDir(d->manifestFolder).filePath(QStringLiteral("bigspender")), d->manifestUrl);
    if (d->versions)
        d->manifest->setVersionsRepository(d->versions);
    d->manifest->requestItems()->subscribe(this, [this, load](core::web::manifests::Base::ItemsReply* items) {
        d->onItemsReceived(items, load);
    });
    return reply;
}

void BigSpenderAssetsGatewayImplPrivate::onItemsReceived(core::web::manifests::Base::ItemsReply* reply, quint64 forLoad)
{
    // The items are ours once delivered, kept or not.
    const QList<core::web::manifests::Base::Item*> items = reply->value();
    const auto release = qScopeGuard([&items] { qDeleteAll(items); });
    if (forLoad != load || !pendingReply)
        return;
    if (!reply->hasValue()) {
        failLoad();
        return;
    }
    assets.clear();
    current.reset();
    for (const core::web::manifests::Base::Item* item : items) {
        if (const auto* tier = dynamic_cast<const BigSpenderAssetsItem*>(item))
            assets.insert(domain::BigSpenderTier(tier->tier), tier->assets);
    }
    loadNextImage();
}

void BigSpenderAssetsGatewayImplPrivate::loadNextImage()
{
    std::optional<domain::BigSpenderTier> needing;
    for (auto it = assets.cbegin(); it != assets.cend(); ++it) {
        if (needsAdornmentImage(it.value())) {
            needing = it.key();
            break;
        }
    }
    if (!needing) {
        pendingReply->setValue(assets);
        pendingReply->finishLater();
        pendingReply = nullptr;
        dropManifest();
        return;
    }
    if (!current || !assets.contains(*current) || !needsAdornmentImage(assets.value(*current)))
        current = needing;
    const domain::BigSpenderAssets& record = assets[*current];
    if (!record.leftAdornmentUrl.isEmpty() && record.leftAdornmentImage.isEmpty())
        downloadImage(record.leftAdornmentUrl, true, load);
    else
        downloadImage(record.rightAdornmentUrl, false, load);
}

void BigSpenderAssetsGatewayImplPrivate::downloadImage(const QString& path, bool left, quint64 forLoad)
{
    // The path is appended as it is: the manifest's paths are written for the domain's text.
    const QUrl url(router->assetsDomain().toString() + path);
    const domain::BigSpenderTier tier = *current;
    downloadManager.download(url, adornmentOnlyAttempt)
        ->subscribe(this, [this, tier, left, forLoad](duzi::base::Reply<QByteArray>* reply) {
            if (forLoad != load || !pendingReply)
                return;
            // An empty body is no picture: taken as one, the record would be asked for again and
            // again.
            if (current != tier || !reply->hasValue() || reply->value().isEmpty()) {
                failLoad();
                return;
            }
            domain::BigSpenderAssets& record = assets[tier];
            (left ? record.leftAdornmentImage : record.rightAdornmentImage) = reply->value();
            loadNextImage();
        });
}

void BigSpenderAssetsGatewayImplPrivate::failLoad()
{
    pendingReply->finishLater();
    pendingReply = nullptr;
}

void BigSpenderAssetsGatewayImplPrivate::dropManifest()
{
    // Possibly from inside its own reply's handler: it goes once that has returned.
    if (manifest)
        manifest->deleteLater();
    manifest = nullptr;
}

} // namespace brevont::data
