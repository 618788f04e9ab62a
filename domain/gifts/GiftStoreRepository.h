#pragma once

#include <QString>

namespace brevont::domain {

// The gift store manifests kept in the local cache, as the texts the web application reads.
// Called from the local HTTP server's worker threads: implementations must be thread-safe.
class GiftStoreRepository
{
public:
    virtual ~GiftStoreRepository() = default;
    // Each is empty while its manifest is not cached.
    virtual QString categoriesJson() const = 0;
    virtual QString giftsJson() const = 0;
    virtual QString giftsAssetsJson() const = 0;
    virtual QString giftsSelStsJson() const = 0;
    virtual QString categoriesSelStsJson() const = 0;
};

} // namespace brevont::domain
