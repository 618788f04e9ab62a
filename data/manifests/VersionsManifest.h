#pragma once

#include "core/web/manifests/Base.h"

namespace brevont::data::manifests {

// The versions manifest: the version text of every other manifest kind. It waits for nothing: it
// is what the others wait for.
class VersionsManifest : public core::web::manifests::Base
{
public:
    // Kept in "<app data>/cache/manifests/manifest_versions".
    explicit VersionsManifest(const QUrl& url);
    VersionsManifest(const QString& cachePath, const QUrl& url);

    static QString defaultCachePath();

protected:
    QList<Item*> parseItems(const QByteArray& data) override;
    Item* createItem() override;
};

} // namespace brevont::data::manifests
