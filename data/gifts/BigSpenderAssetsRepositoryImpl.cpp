#include "data/gifts/BigSpenderAssetsRepositoryImpl.h"
#include "data/manifests/ManifestItems.h"

#include "core/download/DownloadManager.h"
#include "core/router/Router.h"
#include "core/session/SessionState.h"
#include "duzi/base/Reply.h"
#include "duzi/cache/ICache.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace brevont::data {

namespace {

const QString storedTableKey = QStringLiteral("big-spender-table");
// Kept while used at least once a month.
constexpr quint64 storedTableLifetimeSeconds = 30ull * 24 * 3600;

QJsonArray jsonTexts(const QStringList& texts)
{
    return QJsonArray::fromStringList(texts);
}

QStringList textsOf(const QJsonValue& value)
{
    QStringList texts;
    for (const QJsonValue& item : value.toArray())
        texts << item.toString();
    return texts;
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
    for (core::web::manifests::Base::Item* item : parseBigSpenderAssetsItems(body)) {
        auto* tier = static_cast<BigSpenderAssetsItem*>(item);
        tiers.insert(tier->tier, tier->assets);
        delete item;
    }
    return tiers;
}

QByteArray BigSpenderAssetsRepositoryImpl::encodeTable(const QHash<int, domain::BigSpenderAssets>& table)
{
    QJsonObject tiers;
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        const domain::BigSpenderAssets& a = it.value();
        tiers.insert(QString::number(it.key()),
            QJsonObject { { QStringLiteral("background_colors"), jsonTexts(a.backgroundColors) },
                { QStringLiteral("frame_colors"), jsonTexts(a.frameColors) },
                { QStringLiteral("friendly_name"), a.friendlyName },
                { QStringLiteral("left_url"), a.leftAdornmentUrl },
                { QStringLiteral("left"), QString::fromLatin1(a.leftAdornment.toBase64()) },
                { QStringLiteral("right_url"), a.rightAdornmentUrl },
                { QStringLiteral("right"), QString::fromLatin1(a.rightAdornment.toBase64()) } });
    }
    return QJsonDocument(QJsonObject { { QStringLiteral("tiers"), tiers } }).toJson(QJsonDocument::Compact);
}

std::optional<QHash<int, domain::BigSpenderAssets>> BigSpenderAssetsRepositoryImpl::decodeTable(
    const QByteArray& bytes)
{
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    const QJsonValue tiers = document.object().value(QLatin1String("tiers"));
    if (!tiers.isObject())
        return std::nullopt;
    QHash<int, domain::BigSpenderAssets> table;
    const QJsonObject object = tiers.toObject();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        bool isNumber = false;
        const int tier = it.key().toInt(&isNumber);
        if (!isNumber)
            return std::nullopt;
        const QJsonObject o = it.value().toObject();
        domain::BigSpenderAssets a;
        a.backgroundColors = textsOf(o.value(QLatin1String("background_colors")));
        a.frameColors = textsOf(o.value(QLatin1String("frame_colors")));
        a.friendlyName = o.value(QLatin1String("friendly_name")).toString(a.friendlyName);
        a.leftAdornmentUrl = o.value(QLatin1String("left_url")).toString();
        a.leftAdornment = QByteArray::fromBase64(o.value(QLatin1String("left")).toString().toLatin1());
        a.rightAdornmentUrl = o.value(QLatin1String("right_url")).toString();
        a.rightAdornment = QByteArray::fromBase64(o.value(QLatin1String("right")).toString().toLatin1());
        table.insert(tier, a);
    }
    return table;
}

void BigSpenderAssetsRepositoryImpl::setDiskCache(QSharedPointer<duzi::cache::ICache<QByteArray>> cache)
{
    disk_ = std::move(cache);
    if (!disk_ || ready_)
        return;
    const std::optional<QByteArray> stored = disk_->value(storedTableKey);
    const auto table = stored ? decodeTable(*stored) : std::nullopt;
    if (!table)
        return;
    table_ = *table;
    ready_ = true;
    emit changed();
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
        if (disk_)
            disk_->insert(storedTableKey, encodeTable(table_), storedTableLifetimeSeconds);
        emit changed();
    };
    // The pictures known so far, by address: one that does not come now keeps its earlier bytes.
    auto known = std::make_shared<QHash<QString, QByteArray>>();
    for (const domain::BigSpenderAssets& a : qAsConst(table_)) {
        if (!a.leftAdornment.isEmpty())
            known->insert(a.leftAdornmentUrl, a.leftAdornment);
        if (!a.rightAdornment.isEmpty())
            known->insert(a.rightAdornmentUrl, a.rightAdornment);
    }
    for (auto it = tiers->begin(); it != tiers->end(); ++it) {
        for (const bool left : { true, false }) {
            const QString address = left ? it->leftAdornmentUrl : it->rightAdornmentUrl;
            if (address.isEmpty())
                continue;
            ++*remaining;
            const int tier = it.key();
            downloads_->download(QUrl(address), 1)
                ->subscribe(this,
                    [tiers, remaining, publish, tier, left, known, address](
                        duzi::base::Reply<QByteArray>* reply) {
                        // A picture that does not come keeps the one known for its address, or
                        // leaves that side without an adornment.
                        domain::BigSpenderAssets& assets = (*tiers)[tier];
                        QByteArray& side = left ? assets.leftAdornment : assets.rightAdornment;
                        if (reply->hasValue())
                            side = reply->value();
                        else
                            side = known->value(address);
                        if (--*remaining == 0)
                            publish();
                    });
        }
    }
    if (*remaining == 0)
        publish();
}

} // namespace brevont::data
