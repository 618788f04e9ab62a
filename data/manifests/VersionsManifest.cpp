#include "data/manifests/VersionsManifest.h"

#include "data/manifests/ManifestItems.h"

#include <QDir>
#include <QStandardPaths>

namespace brevont::data::manifests {

VersionsManifest::VersionsManifest(const QUrl& url)
    : VersionsManifest(defaultCachePath(), url)
{
}

VersionsManifest::VersionsManifest(const QString& cachePath, const QUrl& url)
    : Base(cachePath, url, domain::manifests::Versions)
{
}

QString VersionsManifest::defaultCachePath()
{
    const QString folder
        = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/cache/manifests/");
    QDir().mkpath(folder);
    return QDir::toNativeSeparators(folder + QStringLiteral("manifest_versions"));
}

QList<core::web::manifests::Base::Item*> VersionsManifest::parseItems(const QByteArray& data)
{
    return parseVersionItems(data);
}

core::web::manifests::Base::Item* VersionsManifest::createItem()
{
    return new VersionItem;
}

} // namespace brevont::data::manifests
