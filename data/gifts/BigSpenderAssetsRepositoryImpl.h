#pragma once

#include "domain/gifts/BigSpenderAssetsRepository.h"

#include <memory>

namespace core {
class Router;
} // namespace core

namespace brevont::domain {
class BigSpenderAssetsGateway;
} // namespace brevont::domain

namespace brevont::data {

class BigSpenderAssetsRepositoryImplPrivate;

// The last complete big-spender table the gateway delivered, asked again whenever the gateway says
// the manifest moved. Picture addresses are "assets_domain" followed by the record's path.
class BigSpenderAssetsRepositoryImpl : public domain::BigSpenderAssetsRepository
{
    Q_OBJECT

public:
    // The gateway is not owned; it has to outlive the repository.
    explicit BigSpenderAssetsRepositoryImpl(domain::BigSpenderAssetsGateway* gateway);
    ~BigSpenderAssetsRepositoryImpl() override;

    // As start-up makes it: the assets domain read from the router now and at each of its changes.
    static std::shared_ptr<BigSpenderAssetsRepositoryImpl> create(
        domain::BigSpenderAssetsGateway* gateway, core::Router* router);

    bool isLoaded() const override;
    std::optional<domain::BigSpenderAssets> assets(domain::BigSpenderTier tier) const override;
    std::optional<QString> leftAdornmentImageUrl(domain::BigSpenderTier tier) const override;
    std::optional<QString> rightAdornmentImageUrl(domain::BigSpenderTier tier) const override;

private:
    friend class BigSpenderAssetsRepositoryImplPrivate;
    std::unique_ptr<BigSpenderAssetsRepositoryImplPrivate> d;
};

} // namespace brevont::data
