#pragma once

#include "core/web/manifests/Base.h"

namespace brevont::data {

// The big-spender adornments manifest: one item per tier, picture bytes left empty. It waits for
// the versions repository and uses its cache file while that was written for the named version.
class BigSpenderAssetsManifest : public core::web::manifests::Base
{
public:
    // Kept in "<app data>/cache/manifests/bigspender".
    explicit BigSpenderAssetsManifest(const QUrl& url);
    BigSpenderAssetsManifest(const QString& cachePath, const QUrl& url);

    static QString defaultCachePath();

protected:
    QList<Item*> parseItems(const QByteArray& data) override;
    Item* createItem() override;
};

} // namespace brevont::data
