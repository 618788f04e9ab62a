#pragma once

#include "domain/BigSpenderTier.h"
#include "domain/gifts/BigSpenderAssets.h"

#include <QHash>
#include <QObject>

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace brevont::domain {

// Tiers key the table: Qt's integer hash of the level.
inline uint qHash(BigSpenderTier tier, uint seed = 0)
{
    return ::qHash(tier.value(), seed);
}

// Reads the big-spender manifest and the adornment pictures it names into one table per request.
class BigSpenderAssetsGateway : public QObject
{
    Q_OBJECT

public:
    using AssetsTable = QHash<BigSpenderTier, BigSpenderAssets>;
    using AssetsReply = duzi::base::Reply<AssetsTable>;

    using QObject::QObject;
    ~BigSpenderAssetsGateway() override;

    // Signed in now.
    virtual bool isReady() const = 0;
    // The complete table, pictures included; no value when the manifest or a picture did not come.
    virtual AssetsReply* requestAssets() = 0;

signals:
    // Once, at the first sign-in.
    void ready();
    // The manifest's address changed: ask again.
    void changed();
};

} // namespace brevont::domain
