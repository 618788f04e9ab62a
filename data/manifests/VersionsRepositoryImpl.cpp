#include "data/manifests/VersionsRepositoryImpl.h"

#include "data/manifests/ManifestItems.h"

namespace brevont::data::manifests {

VersionsManifest::VersionsManifest(const QString& cachePath, const QUrl& url)
    : Base(cachePath, url, domain::manifests::Versions)
{
}

QList<core::web::manifests::Base::Item*> VersionsManifest::parseItems(const QByteArray& data)
{
    return parseVersionItems(data);
}

core::web::manifests::Base::Item* VersionsManifest::createItem()
{
    return new VersionItem;
}

VersionsRepositoryImpl::VersionsRepositoryImpl(std::unique_ptr<core::web::manifests::Base> manifest, QObject* parent)
    : VersionsRepository(parent)
    , manifest_(std::move(manifest))
{
}

VersionsRepositoryImpl::~VersionsRepositoryImpl() = default;

bool VersionsRepositoryImpl::isReady() const
{
    return ready_;
}

std::optional<QByteArray> VersionsRepositoryImpl::content(domain::manifests::Type type) const
{
    const auto it = versions_.constFind(int(type));
    if (it == versions_.constEnd())
        return std::nullopt;
    return it.value();
}

void VersionsRepositoryImpl::load()
{
    manifest_->requestItems()->subscribe(this, [this](core::web::manifests::Base::ItemsReply* reply) {
        const QList<core::web::manifests::Base::Item*> items = reply->value();
        if (items.isEmpty())
            return;
        QHash<int, QByteArray> versions;
        for (core::web::manifests::Base::Item* item : items) {
            const auto* version = static_cast<const VersionItem*>(item);
            versions.insert(version->type, version->version);
            delete item;
        }
        if (ready_ && versions == versions_)
            return;
        versions_ = versions;
        ready_ = true;
        emit changed();
    });
}

} // namespace brevont::data::manifests
