#pragma once

#include "domain/BigSpenderTier.h"
#include "domain/gifts/BigSpenderAssets.h"

#include <QObject>

#include <optional>

namespace brevont::domain {

// The table from big-spender tier to its assets, loaded from the service's manifest.
class BigSpenderAssetsRepository : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~BigSpenderAssetsRepository() override = default;

    // True once the table has been loaded.
    virtual bool isReady() const = 0;
    // Empty when the table does not hold the tier.
    virtual std::optional<BigSpenderAssets> assets(BigSpenderTier tier) const = 0;

signals:
    // The table was (re)loaded.
    void changed();
};

} // namespace brevont::domain
