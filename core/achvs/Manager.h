#pragma once

#include "core/download/DownloadManager.h"

#include <QObject>
#include <QSharedPointer>

#include <memory>

class QByteArray;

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

class ManagerPrivate;

// Hands out the crown icon (SVG bytes) of an achievement level: the achievements manifest names
// each level's icon path under the assets domain; icons are downloaded once and kept.
class Manager : public QObject
{
    Q_OBJECT

public:
    // Without a router every request finishes without bytes. `downloads` may be null (a manager
    // of its own is made).
    explicit Manager(Router* router = nullptr, std::unique_ptr<DownloadManager> downloads = nullptr,
        QObject* parent = nullptr);
    ~Manager() override;

    // A new reply without parent; it completes later (without a value for level 0, a level the
    // manifest does not name, or a failed download) and then deletes itself.
    virtual duzi::base::Reply<QByteArray>* requestIcon(int level);

    // Icons kept across runs: one that the manifest still names by the same path is not
    // downloaded again, and without a manifest (offline) the last icon of a level is shown.
    void setDiskCache(QSharedPointer<duzi::cache::ICache<QByteArray>> cache);

private:
    std::unique_ptr<ManagerPrivate> d;
};

} // namespace core::achvs
