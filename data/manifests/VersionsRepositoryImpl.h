#pragma once

#include "core/web/manifests/Base.h"
#include "domain/manifests/VersionsRepository.h"

#include <QHash>

#include <memory>

namespace brevont::data::manifests {

// The versions manifest: downloaded every time it is asked for, the cache only when that fails.
class VersionsManifest : public core::web::manifests::Base
{
public:
    VersionsManifest(const QString& cachePath, const QUrl& url);

protected:
    QList<Item*> parseItems(const QByteArray& data) override;
    Item* createItem() override;
};

// The versions the versions manifest names. Ready after the first load that gave items; each
// later load that changes a version emits changed(), so the other manifests check their caches.
class VersionsRepositoryImpl : public domain::manifests::VersionsRepository
{
    Q_OBJECT

public:
    explicit VersionsRepositoryImpl(std::unique_ptr<core::web::manifests::Base> manifest, QObject* parent = nullptr);
    ~VersionsRepositoryImpl() override;

    bool isReady() const override;
    std::optional<QByteArray> content(domain::manifests::Type type) const override;

    // Loads the versions manifest again.
    void load();

private:
    std::unique_ptr<core::web::manifests::Base> manifest_;
    QHash<int, QByteArray> versions_;
    bool ready_ = false;
};

} // namespace brevont::data::manifests
