#include "data/gifts/BigSpenderAssetsRepositoryImpl.h"

#include "core/download/DownloadManager.h"
#include "core/router/Router.h"
#include "core/session/SessionState.h"
#include "duzi/base/Reply.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace brevont::data {

namespace {

QStringList colourTexts(const QJsonValue& value)
{
    QStringList colours;
    const QJsonObject object = value.toObject();
    // QJsonObject walks its members in name order.
    for (auto it = object.constBegin(); it != object.constEnd(); ++it)
        colours << it.value().toString();
    return colours;
}

} // namespace

BigSpenderAssetsRepositoryImpl::BigSpenderAssetsRepositoryImpl(
    core::Router* router, core::SessionState* sessionState, std::unique_ptr<core::DownloadManager> downloads)
    : router_(router)
    , downloads_(downloads ? std::move(downloads) : std::make_unique<core::DownloadManager>())
{
    if (sessionState)
        connect(sessionState, &core::SessionState::loggedIn, this, [this] { reload(); });
}

BigSpenderAssetsRepositoryImpl::~BigSpenderAssetsRepositoryImpl() = default;

bool BigSpenderAssetsRepositoryImpl::isReady() const
{
    return ready_;
}

std::optional<domain::BigSpenderAssets> BigSpenderAssetsRepositoryImpl::assets(
    domain::BigSpenderTier tier) const
{
    const auto it = table_.constFind(tier.value());
    if (it == table_.constEnd())
        return std::nullopt;
    return *it;
}

QHash<int, domain::BigSpenderAssets> BigSpenderAssetsRepositoryImpl::parseManifest(const QByteArray& body)
{
    QHash<int, domain::BigSpenderAssets> tiers;
    const QJsonObject adornments
        = QJsonDocument::fromJson(body).object().value(QLatin1String("adornments")).toObject();
    for (auto it = adornments.constBegin(); it != adornments.constEnd(); ++it) {
        bool isNumber = false;
        const int tier = it.key().toInt(&isNumber);
        if (!isNumber)
            break;
        const QJsonObject o = it.value().toObject();
        domain::BigSpenderAssets assets;
        assets.leftAdornmentUrl = o.value(QLatin1String("kv_left_adornment_url")).toString();
        assets.rightAdornmentUrl = o.value(QLatin1String("kv_right_adornment_url")).toString();
        assets.backgroundColors = colourTexts(o.value(QLatin1String("background_colors")));
        assets.frameColors = colourTexts(o.value(QLatin1String("frame_colors")));
        if (o.contains(QLatin1String("friendly_name")))
            assets.friendlyName = o.value(QLatin1String("friendly_name")).toString();
        tiers.insert(tier, assets);
    }
    return tiers;
}

void BigSpenderAssetsRepositoryImpl::reload()
{
    const quint64 generation = ++generation_;
    const QUrl url = router_ ? router_->bigSpendersJsonUrl() : QUrl();
    if (url.isEmpty())
        return;
    downloads_->download(url, 1)->subscribe(this, [this, generation](duzi::base::Reply<QByteArray>* reply) {
        if (generation != generation_)
            return;
        if (!reply->hasValue()) {
            qDebug() << "Big-spender manifest download failed";
            return;
        }
        onManifest(reply->value(), generation);
    });
}

void BigSpenderAssetsRepositoryImpl::onManifest(const QByteArray& body, quint64 generation)
{
    auto tiers = std::make_shared<QHash<int, domain::BigSpenderAssets>>(parseManifest(body));
    auto remaining = std::make_shared<int>(0);
    const auto publish = [this, tiers, generation] {
        if (generation != generation_)
            return;
        table_ = *tiers;
        ready_ = true;
        emit changed();
    };
    for (auto it = tiers->begin(); it != tiers->end(); ++it) {
        for (const bool left : { true, false }) {
            const QString address = left ? it->leftAdornmentUrl : it->rightAdornmentUrl;
            if (address.isEmpty())
                continue;
            ++*remaining;
            const int tier = it.key();
            downloads_->download(QUrl(address), 1)
                ->subscribe(
                    this, [tiers, remaining, publish, tier, left](duzi::base::Reply<QByteArray>* reply) {
                        // A picture that does not come leaves that side without an adornment.
                        if (reply->hasValue()) {
                            domain::BigSpenderAssets& assets = (*tiers)[tier];
                            (left ? assets.leftAdornment : assets.rightAdornment) = reply->value();
                        }
                        if (--*remaining == 0)
                            publish();
                    });
        }
    }
    if (*remaining == 0)
        publish();
}

} // namespace brevont::data
