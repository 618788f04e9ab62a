/*
 * Keeps the latest table of big-spender assets in memory and answers lookups from it. Construction
 * and each change signal of the gateway lead to reload, which asks for a new table or waits for
 * the gateway to become ready. A delivered table replaces the previous one as a whole, and changed
 * is then emitted. The assets domain arrives separately, through create, and is joined to a
 * record's path at lookup time.
 */
#include "data/gifts/BigSpenderAssetsRepositoryImpl.h"

#include "core/router/Router.h"
#include "domain/gifts/BigSpenderAssetsGateway.h"
#include "duzi/base/Reply.h"

#include <QPointer>
#include <QUrl>

namespace brevont::data {

class BigSpenderAssetsRepositoryImplPrivate : public QObject
{
public:
    explicit BigSpenderAssetsRepositoryImplPrivate(BigSpenderAssetsRepositoryImpl* owner)
        : q(owner)
    {
    }

    void reload();
    void onGatewayReady();
    void onAssetsReceived(domain::BigSpenderAssetsGateway::AssetsReply* reply);
    std::optional<QString> adornmentImageUrl(domain::BigSpenderTier tier, bool left) const;

    BigSpenderAssetsRepositoryImpl* q;
    domain::BigSpenderAssetsGateway::AssetsTable table;
    // Set by the first delivered table and not reset afterwards, so it stays true when a later
    // reload fails.
    bool loaded = false;
    // Turns null when the gateway is destroyed, which makes reload do nothing.
    QPointer<domain::BigSpenderAssetsGateway> gateway;
    QUrl assetsDomain;
};

BigSpenderAssetsRepositoryImpl::BigSpenderAssetsRepositoryImpl(domain::BigSpenderAssetsGateway* gateway)
    : d(std::make_unique<BigSpenderAssetsRepositoryImplPrivate>(this))
{
    d->gateway = gateway;
    if (gateway) {
        connect(gateway, &domain::BigSpenderAssetsGateway::changed, d.get(),
            &BigSpenderAssetsRepositoryImplPrivate::reload);
    }
    d->reload();
}

BigSpenderAssetsRepositoryImpl::~BigSpenderAssetsRepositoryImpl() = default;

std::shared_ptr<BigSpenderAssetsRepositoryImpl> BigSpenderAssetsRepositoryImpl::create(
    domain::BigSpenderAssetsGateway* gateway, core::Router* router)
{
    auto repository = std::make_shared<BigSpenderAssetsRepositoryImpl>(gateway);
    if (router) {
        repository->d->assetsDomain = router->assetsDomain();
        BigSpenderAssetsRepositoryImpl* raw = repository.get();
        // The repository is the connection's context, so the connection ends with it and the raw
        // pointer cannot outlive its object. Capturing the shared pointer here would keep the
        // repository alive instead.
        connect(router, &core::Router::changed, raw, [raw, router] { raw->d->assetsDomain = router->assetsDomain(); });
    }
    return repository;
}

void BigSpenderAssetsRepositoryImplPrivate::reload()
{
    if (!gateway)
        return;
    if (!gateway->isReady()) {
        // Two changes before readiness leave two connections. The first onGatewayReady removes
        // both, and Qt skips a connection removed during the emission.
        connect(gateway, &domain::BigSpenderAssetsGateway::ready, this,
            &BigSpenderAssetsRepositoryImplPrivate::onGatewayReady);
        return;
    }
    gateway->requestAssets()->subscribe(
        this, [this](domain::BigSpenderAssetsGateway::AssetsReply* reply) { onAssetsReceived(reply); });
}

void BigSpenderAssetsRepositoryImplPrivate::onGatewayReady()
{
    // Every waiting reload at once: one request.
    disconnect(gateway, &domain::BigSpenderAssetsGateway::ready, this,
        &BigSpenderAssetsRepositoryImplPrivate::onGatewayReady);
    reload();
}

void BigSpenderAssetsRepositoryImplPrivate::onAssetsReceived(domain::BigSpenderAssetsGateway::AssetsReply* reply)
{
    // A failed load keeps the table in use.
    if (!reply->hasValue())
        return;
    // Table and flag are set before the signal, so a slot that looks up a tier already sees the
    // new data.
    table = reply->value();
    loaded = true;
    emit q->changed();
}

bool BigSpenderAssetsRepositoryImpl::isLoaded() const
{
    return d->loaded;
}

std::optional<domain::BigSpenderAssets> BigSpenderAssetsRepositoryImpl::assets(domain::BigSpenderTier tier) const
{
    const auto it = d->table.constFind(tier);
    if (it == d->table.constEnd())
        return std::nullopt;
    // A copy is returned: the caller's record stays valid when a later load replaces the table.
    return *it;
}

std::optional<QString> BigSpenderAssetsRepositoryImpl::leftAdornmentImageUrl(domain::BigSpenderTier tier) const
{
    return d->adornmentImageUrl(tier, true);
}

std::optional<QString> BigSpenderAssetsRepositoryImpl::rightAdornmentImageUrl(domain::BigSpenderTier tier) const
{
    return d->adornmentImageUrl(tier, false);
}

// Gives no address for the default tier, an unknown assets domain, a tier missing from the table
// or an empty path, so callers never get the bare domain as a picture address.
std::optional<QString> BigSpenderAssetsRepositoryImplPrivate::adornmentImageUrl(
    domain::BigSpenderTier tier, bool left) const
{
    if (tier == domain::BigSpenderTier() || assetsDomain.isEmpty())
        return std::nullopt;
    const std::optional<domain::BigSpenderAssets> record = q->assets(tier);
    if (!record)
        return std::nullopt;
    const QString& path = left ? record->leftAdornmentUrl : record->rightAdornmentUrl;
    if (path.isEmpty())
        return std::nullopt;
    // Joined as written, nothing in between: the paths are made for the domain's text.
    return assetsDomain.toString() + path;
}

} // namespace brevont::data
