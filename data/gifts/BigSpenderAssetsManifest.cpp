/*
 * Gives the manifest base what is particular to big spenders: cache path, address, versions key,
 * and the parsing and creation of items.
 */
#include "data/gifts/BigSpenderAssetsManifest.h"

#include "data/manifests/ManifestItems.h"

#include <QDir>
#include <QStandardPaths>

namespace brevont::data {

BigSpenderAssetsManifest::BigSpenderAssetsManifest(const QUrl& url)
    : BigSpenderAssetsManifest(defaultCachePath(), url)
{
}

BigSpenderAssetsManifest::BigSpenderAssetsManifest(const QString& cachePath, const QUrl& url)
    : Base(cachePath, url, domain::manifests::BigSpenders)
{
    setWaitForVersions(true);
}

// Creates the folder as a side effect, so it is there before the base receives the path. A
// cachePath given by the caller gets no such preparation here.
QString BigSpenderAssetsManifest::defaultCachePath()
{
    const QString folder
        = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/cache/manifests/");
    QDir().mkpath(folder);
    return QDir::toNativeSeparators(folder + QStringLiteral("bigspender"));
}

QList<core::web::manifests::Base::Item*> BigSpenderAssetsManifest::parseItems(const QByteArray& data)
{
    return parseBigSpenderAssetsItems(data);
}

core::web::manifests::Base::Item* BigSpenderAssetsManifest::createItem()
{
    return new BigSpenderAssetsItem;
}

} // namespace brevont::data
