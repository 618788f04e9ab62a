#pragma once

#include "domain/gifts/BigSpenderAssetsRepository.h"

#include <QHash>

#include <memory>

namespace core {
class DownloadManager;
class Router;
class SessionState;
} // namespace core

namespace brevont::data {

// The big-spender table: the adornments manifest ("big_spenders_json_url") read at every sign-in,
// with each tier's left and right adornment pictures downloaded before the table counts as ready.
class BigSpenderAssetsRepositoryImpl : public domain::BigSpenderAssetsRepository
{
    Q_OBJECT

public:
    BigSpenderAssetsRepositoryImpl(core::Router* router, core::SessionState* sessionState,
        std::unique_ptr<core::DownloadManager> downloads = nullptr);
    ~BigSpenderAssetsRepositoryImpl() override;

    bool isReady() const override;
    std::optional<domain::BigSpenderAssets> assets(domain::BigSpenderTier tier) const override;

    // Downloads the manifest and the pictures again.
    void reload();

    // The manifest's tiers, picture bytes empty; names that are not numbers end the list.
    static QHash<int, domain::BigSpenderAssets> parseManifest(const QByteArray& body);

private:
    void onManifest(const QByteArray& body, quint64 generation);

    core::Router* router_ = nullptr;
    std::unique_ptr<core::DownloadManager> downloads_;
    QHash<int, domain::BigSpenderAssets> table_;
    bool ready_ = false;
    // A newer load makes the answers of an older one void.
    quint64 generation_ = 0;
};

} // namespace brevont::data
