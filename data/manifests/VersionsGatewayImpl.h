#pragma once

#include "domain/manifests/VersionsGateway.h"

#include <QString>

#include <memory>

namespace core {
class Router;
class SessionState;
} // namespace core

namespace brevont::data::manifests {

class VersionsGatewayImplPrivate;

// Ready at the first sign-in of the run, when it takes the versions manifest's address from the
// configuration. The manifest is made at the first request and keeps that address: a later
// configuration naming another one only emits changed().
class VersionsGatewayImpl : public domain::manifests::VersionsGateway
{
    Q_OBJECT

public:
    // An empty cache path keeps the manifest in the application's data folder.
    VersionsGatewayImpl(core::SessionState* sessionState, core::Router* router, const QString& cachePath = QString());
    ~VersionsGatewayImpl() override;

    bool isReady() const override;
    duzi::base::Reply<QHash<domain::manifests::Type, QByteArray>>* requestVersions() override;

private:
    friend class VersionsGatewayImplPrivate;
    std::unique_ptr<VersionsGatewayImplPrivate> d;
};

} // namespace brevont::data::manifests
