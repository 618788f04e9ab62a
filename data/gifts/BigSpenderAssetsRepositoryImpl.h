#pragma once

#include "domain/gifts/BigSpenderAssetsRepository.h"

#include <QHash>
#include <QSharedPointer>

#include <memory>

namespace core {
class DownloadManager;
class Router;
class SessionState;
} // namespace core

namespace duzi::cache {
template <typename T> class ICache;
} // namespace duzi::cache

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
    // The last table loaded, kept across runs: ready from the start, and a picture that does not
    // come keeps the one stored for its address.
    void setDiskCache(QSharedPointer<duzi::cache::ICache<QByteArray>> cache);

    // The manifest's tiers, picture bytes empty; names that are not numbers end the list.
    static QHash<int, domain::BigSpenderAssets> parseManifest(const QByteArray& body);
    // The table with its pictures, as stored on disk, and back.
    static QByteArray encodeTable(const QHash<int, domain::BigSpenderAssets>& table);
    static std::optional<QHash<int, domain::BigSpenderAssets>> decodeTable(const QByteArray& bytes);

private:
    void onManifest(const QByteArray& body, quint64 generation);

    core::Router* router_ = nullptr;
    std::unique_ptr<core::DownloadManager> downloads_;
    QHash<int, domain::BigSpenderAssets> table_;
    bool ready_ = false;
    // A newer load makes the answers of an older one void.
    quint64 generation_ = 0;
    QSharedPointer<duzi::cache::ICache<QByteArray>> disk_;
};

} // namespace brevont::data
