#pragma once

#include "core/download/DownloadManager.h"
#include "core/web/manifests/Base.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QPixmap;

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

namespace core::gifts {

class FlairManagerPrivate;

// Turns a flair name and a pixel size into a picture: the flair manifest, loaded after the first
// sign-in and again when its address changes, names each flair's file per size under the assets
// domain; pictures are downloaded once per address and kept on disk for a week.
class FlairManager : public QObject
{
    Q_OBJECT

public:
    // The manifest's records for an address; the reply completes later.
    using ManifestSource = std::function<core::web::manifests::Base::ItemsReply*(const QUrl& url)>;

    // `downloads` may be null (a manager of its own is made); the picture cache folder is the
    // application's unless given.
    FlairManager(Router* router, SessionState* sessionState, std::unique_ptr<DownloadManager> downloads = nullptr,
        const QString& cacheFolder = QString());
    ~FlairManager() override;

    // The manifest's cache file, for tests: "<folder>/flairs".
    void setManifestFolder(const QString& folder);
    // The versions the manifest waits for; without them the locator's.
    void setVersionsRepository(std::shared_ptr<brevont::domain::manifests::VersionsRepository> versions);
    // Where the manifest's records come from instead of a flair manifest download, for tests.
    void setManifestSource(ManifestSource source);
    // The wait between tries while the manifest is not loaded (500 ms).
    void setRetryInterval(int ms);

    // 20, 32 or 64: the logical size times the program's display ratio (the display helpers').
    static int iconSizeFor(const QSize& logicalSize);
    static int iconSizeFor(const QSize& logicalSize, double devicePixelRatio);

    // A new reply without parent; it completes later and then deletes itself: with the picture
    // (null for bytes that are no picture), or without a value for an empty name, a flair or
    // size the manifest does not name, or a failed download. Until the manifest is loaded,
    // requests the cache cannot answer wait for it.
    duzi::base::Reply<QPixmap>* requestIcon(const QString& flairName, int size);

    // The address of the flair's 64-pixel file, once the manifest names it.
    std::optional<QString> iconUrl(const QString& flairName) const;

private:
    std::unique_ptr<FlairManagerPrivate> d;
};

} // namespace core::gifts
