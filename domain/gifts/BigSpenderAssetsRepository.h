#pragma once

#include "domain/BigSpenderTier.h"
#include "domain/gifts/BigSpenderAssets.h"

#include <QObject>
#include <QString>

#include <optional>

namespace brevont::domain {

// The last complete table from big-spender tier to its assets, for name plates and web pages.
class BigSpenderAssetsRepository : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~BigSpenderAssetsRepository() override;

    // True once a table has been loaded; stays true.
    virtual bool isLoaded() const = 0;
    // Empty when the table does not hold the tier.
    virtual std::optional<BigSpenderAssets> assets(BigSpenderTier tier) const = 0;
    // The full addresses of the tier's adornment pictures; empty for tier 0, an unknown tier, an
    // empty path or while the assets domain is unknown.
    virtual std::optional<QString> leftAdornmentImageUrl(BigSpenderTier tier) const = 0;
    virtual std::optional<QString> rightAdornmentImageUrl(BigSpenderTier tier) const = 0;

signals:
    // After every successful load, also when the table did not change.
    void changed();
};

} // namespace brevont::domain
