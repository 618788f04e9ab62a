#pragma once

#include "domain/gifts/BigSpenderAssetsGateway.h"

#include <memory>

namespace core {
class Router;
class SessionState;
} // namespace core

namespace brevont::domain::manifests {
class VersionsRepository;
} // namespace brevont::domain::manifests

namespace brevont::data {

class BigSpenderAssetsGatewayImplPrivate;

// Reads "big_spenders_json_url" through the big-spender manifest at each request and downloads the
// adornment pictures below "assets_domain", one at a time, left before right. Watches the
// manifest's address from the first sign-in on.
class BigSpenderAssetsGatewayImpl : public domain::BigSpenderAssetsGateway
{
    Q_OBJECT

public:
    BigSpenderAssetsGatewayImpl(core::SessionState* sessionState, core::Router* router);
    ~BigSpenderAssetsGatewayImpl() override;

    bool isReady() const override;
    AssetsReply* requestAssets() override;

    // Where the manifest keeps its cache file ("<app data>/cache/manifests/" unless set).
    void setManifestFolder(const QString& folder);
    // The versions the manifest compares its cache with (the locator's unless set).
    void setVersionsRepository(std::shared_ptr<domain::manifests::VersionsRepository> versions);

private:
    friend class BigSpenderAssetsGatewayImplPrivate;
    std::unique_ptr<BigSpenderAssetsGatewayImplPrivate> d;
};

} // namespace brevont::data
