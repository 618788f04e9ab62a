#pragma once

#include "domain/gifts/GiftStoreRepository.h"

namespace brevont::data {

// Until the gift store keeps its manifests, nothing is cached: every text is empty.
class EmptyGiftStoreRepository final : public domain::GiftStoreRepository
{
public:
    QString categoriesJson() const override { return {}; }
    QString giftsJson() const override { return {}; }
    QString giftsAssetsJson() const override { return {}; }
    QString giftsSelStsJson() const override { return {}; }
    QString categoriesSelStsJson() const override { return {}; }
};

} // namespace brevont::data
