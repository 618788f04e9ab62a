#include "data/manifests/VersionsGatewayImpl.h"

#include "core/router/Router.h"
#include "core/session/SessionState.h"
#include "data/manifests/ManifestItems.h"
#include "data/manifests/VersionsManifest.h"
#include "duzi/base/Reply.h"

#include <QUrl>

namespace brevont::data::manifests {

class VersionsGatewayImplPrivate : public QObject
{
public:
    void firstSignIn();
    void configurationChanged();

    VersionsGatewayImpl* owner = nullptr;
    core::SessionState* sessionState = nullptr;
    core::Router* router = nullptr;
    QString cachePath;
    QUrl versionsUrl;
    std::unique_ptr<VersionsManifest> manifest;
    QMetaObject::Connection signInConnection;
};

void VersionsGatewayImplPrivate::firstSignIn()
{
    disconnect(signInConnection);
    if (router) {
        connect(router, &core::Router::changed, this, [this] { configurationChanged(); });
        versionsUrl = router->jsonFileVersions();
    }
    emit owner->ready();
}

void VersionsGatewayImplPrivate::configurationChanged()
{
    // The first address stays: every later configuration that differs from it says so again.
    if (router->jsonFileVersions() != versionsUrl)
        emit owner->changed();
}

VersionsGatewayImpl::VersionsGatewayImpl(core::SessionState* sessionState, core::Router* router, const QString& cachePath)
    : d(std::make_unique<VersionsGatewayImplPrivate>())
{
    d->owner = this;
    d->sessionState = sessionState;
    d->router = router;
    d->cachePath = cachePath;
    if (!sessionState)
        return;
    // Made while signed in already: that sign-in counts as the first, or the manifest would be made
    // for an address never read.
    if (sessionState->isLoggedIn()) {
        d->firstSignIn();
        return;
    }
    d->signInConnection
        = connect(sessionState, &core::SessionState::loggedIn, d.get(), [this] { d->firstSignIn(); });
}

VersionsGatewayImpl::~VersionsGatewayImpl() = default;

bool VersionsGatewayImpl::isReady() const
{
    return d->sessionState && d->sessionState->isLoggedIn();
}

duzi::base::Reply<QHash<domain::manifests::Type, QByteArray>>* VersionsGatewayImpl::requestVersions()
{
    if (!d->manifest) {
        d->manifest = d->cachePath.isEmpty() ? std::make_unique<VersionsManifest>(d->versionsUrl)
                                             : std::make_unique<VersionsManifest>(d->cachePath, d->versionsUrl);
    }
    // Owned by the gateway until it answers: a quit before the manifest comes leaves nothing behind.
    auto* answer = new duzi::base::Reply<QHash<domain::manifests::Type, QByteArray>>();
    answer->setParent(d.get());
    d->manifest->requestItems()->subscribe(d.get(), [answer](core::web::manifests::Base::ItemsReply* reply) {
        const QList<core::web::manifests::Base::Item*> items = reply->value();
        if (reply->hasValue()) {
            QHash<domain::manifests::Type, QByteArray> versions;
            for (const core::web::manifests::Base::Item* item : items) {
                const auto* version = static_cast<const VersionItem*>(item);
                versions.insert(version->type(), version->content());
            }
            answer->setValue(versions);
        }
        // The receiver owns the copies the manifest hands out.
        qDeleteAll(items);
        answer->finishLater();
    });
    return answer;
}

} // namespace brevont::data::manifests
