#pragma once

#include "core/animation/AnimationDecoder.h"
#include "core/download/DownloadManager.h"

#include <QByteArray>
#include <QObject>
#include <QPixmap>
#include <QSize>

#include <memory>

namespace diduda::animation {
class Animation;
} // namespace diduda::animation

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

class InfoManagerPrivate;

// Gift icons: the common decoding plus the default icon and the screen's scaling.
class GiftIconDecoder : public core::animation::AnimationDecoder
{
public:
    // The default gift icon at a logical size.
    virtual QPixmap defaultIcon(const QSize& size) const = 0;
    virtual QSize dpiScaled(const QSize& size) const = 0;
};

// Gift store icons, gift animation files and whether a gift has animations, by gift id. Loads the
// gift manifest after the first sign-in, again when its address changes, and keeps icons and
// animation files in disk caches.
class InfoManager : public QObject
{
    Q_OBJECT

public:
    using AnimationReply = duzi::base::Reply<std::shared_ptr<diduda::animation::Animation>>;

    // `downloads` may be null (a manager of its own is made); the cache folders are the
    // application's unless given.
    InfoManager(Router* router, SessionState* sessionState, std::shared_ptr<GiftIconDecoder> decoder,
        std::unique_ptr<DownloadManager> downloads = nullptr, const QString& imageCacheFolder = QString(),
        const QString& animationCacheFolder = QString());
    ~InfoManager() override;

    // The manifest's cache files, for tests: "<folder>/gift" and its raw copy beside it.
    void setManifestFolder(const QString& folder);
    // The versions the manifest waits for; without them the locator's.
    void setVersionsRepository(std::shared_ptr<brevont::domain::manifests::VersionsRepository> versions);
    // The wait between tries while the manifest is not loaded (500 ms).
    void setRetryInterval(int ms);

    // The gift's store icon in a picture size (`brevont::domain::PictureSize`); once the manifest
    // is loaded always with a value (the default icon when the icon cannot be had).
    AnimationReply* requestAnimation(int giftId, int pictureSize);
    // One of the gift's animation files, chosen at random; no value for an unknown gift, a gift
    // without animations, an animation the table does not locate, or a failed download.
    duzi::base::Reply<QByteArray>* requestAnimationData(int giftId);
    bool hasAnimation(int giftId) const;
    // The loaded manifest lists the gift (false before it is loaded); nothing is logged.
    bool knowsGift(int giftId) const;
    bool isLoaded() const;

private:
    std::unique_ptr<InfoManagerPrivate> d;
};

} // namespace core::gifts
