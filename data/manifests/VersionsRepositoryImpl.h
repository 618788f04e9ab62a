#pragma once

#include "domain/manifests/VersionsGateway.h"
#include "domain/manifests/VersionsRepository.h"

#include <memory>

namespace brevont::data::manifests {

class VersionsRepositoryImplPrivate;

// The versions the versions manifest names. Ready after the first answer that came; every later
// answer replaces them and emits changed(), equal or not, so the waiting manifests check their
// caches again. A failed answer changes nothing: the manifest keeps trying on its own.
class VersionsRepositoryImpl : public domain::manifests::VersionsRepository
{
    Q_OBJECT

public:
    explicit VersionsRepositoryImpl(std::unique_ptr<domain::manifests::VersionsGateway> gateway, QObject* parent = nullptr);
    ~VersionsRepositoryImpl() override;

    bool isReady() const override;
    std::optional<QByteArray> content(domain::manifests::Type type) const override;

private:
    friend class VersionsRepositoryImplPrivate;
    std::unique_ptr<VersionsRepositoryImplPrivate> d;
};

} // namespace brevont::data::manifests
