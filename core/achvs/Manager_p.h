#pragma once

#include "core/download/DownloadManager.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include <memory>
#include <optional>

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace duzi::cache {
template <typename T> class ICache;
} // namespace duzi::cache

namespace core {
class Router;
} // namespace core

namespace core::achvs {

class ManagerPrivate : public QObject
{
    Q_OBJECT

public:
    enum class ManifestState { NotLoaded, Loading, Loaded };

    struct Pending
    {
        int level = 0;
        QPointer<duzi::base::Reply<QByteArray>> reply;
    };

    ManagerPrivate(Router* router, std::unique_ptr<DownloadManager> downloads);

    void loadManifest();
    void onManifest(duzi::base::Reply<QByteArray>* reply);
    void answer(int level, duzi::base::Reply<QByteArray>* reply);
    void fetchIcon(int level);
    void finishWaiting(int level, const QByteArray& bytes);
    // The stored icon of a level; with a path, only when it was stored for that path.
    std::optional<QByteArray> storedIcon(int level, const QString* path) const;
    void storeIcon(int level, const QString& path, const QByteArray& bytes);

    Router* router = nullptr;
    std::unique_ptr<DownloadManager> downloads;
    ManifestState manifestState = ManifestState::NotLoaded;
    // Level → icon path, only levels with a path.
    QHash<int, QString> iconPaths;
    QHash<int, QByteArray> icons;
    // Requests waiting for the manifest or for their icon's download.
    QVector<Pending> waiting;
    QHash<int, bool> iconsLoading;
    QSharedPointer<duzi::cache::ICache<QByteArray>> disk;
};

} // namespace core::achvs
