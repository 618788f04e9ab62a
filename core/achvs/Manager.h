#pragma once

#include "core/download/DownloadManager.h"
#include "core/web/manifests/Base.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QByteArray;

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace brevont::domain::manifests {
class VersionsRepository;
} // namespace brevont::domain::manifests

namespace core {
class Router;
class SessionState;
} // namespace core

namespace core::achvs {

class ManagerPrivate;

// Hands out the crown icon (SVG bytes) of an achievement level: the achievements manifest,
// loaded after the first sign-in and again when its address changes, names each level's icon
// path under the assets domain; icons are downloaded once per address and kept on disk for a week.
class Manager : public QObject
{
    Q_OBJECT

public:
    // The manifest's records for an address; the reply completes later.
    using ManifestSource = std::function<core::web::manifests::Base::ItemsReply*(const QUrl& url)>;

    // Without a router every request finishes without bytes. `downloads` may be null (a manager
    // of its own is made); the icon cache folder is the application's unless given.
    explicit Manager(Router* router = nullptr, SessionState* sessionState = nullptr,
        std::unique_ptr<DownloadManager> downloads = nullptr, const QString& cacheFolder = QString(),
        QObject* parent = nullptr);
    ~Manager() override;

    // The manifest's cache file, for tests: "<folder>/achievements".
    void setManifestFolder(const QString& folder);
    // The versions the manifest waits for; without them the locator's.
    void setVersionsRepository(std::shared_ptr<brevont::domain::manifests::VersionsRepository> versions);
    // Where the manifest's records come from instead of a manifest download, for tests.
    void setManifestSource(ManifestSource source);
    // The wait between tries while the manifest is not loaded (500 ms).
    void setRetryInterval(int ms);

    // A new reply without parent; it completes later and then deletes itself: with the icon's
    // bytes, or without a value for level 0, a level the manifest does not name, or a failed
    // download. Until the manifest is loaded, requests wait for it.
    virtual duzi::base::Reply<QByteArray>* requestIcon(int level);

    // The address of the level's icon, once the manifest names it.
    std::optional<QString> iconUrl(int level) const;

private:
    std::unique_ptr<ManagerPrivate> d;
};

} // namespace core::achvs
