#pragma once

#include "core/download/DownloadManager.h"

#include <QObject>

#include <memory>

class QByteArray;

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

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

private:
    std::unique_ptr<ManagerPrivate> d;
};

} // namespace core::achvs
