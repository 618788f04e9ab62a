#pragma once

#include "domain/manifests/VersionsRepository.h"

#include <QByteArray>
#include <QHash>
#include <QObject>

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace brevont::domain::manifests {

// Downloads the versions manifest for the versions repository. Ready from the first sign-in of
// the run on; changed() when the configuration names another versions manifest address.
class VersionsGateway : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool isReady() const = 0;
    // Completes on a later turn of the event loop; no value when the download failed.
    virtual duzi::base::Reply<QHash<Type, QByteArray>>* requestVersions() = 0;

signals:
    void ready();
    void changed();
};

} // namespace brevont::domain::manifests
