#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

#include <memory>

namespace brevont::domain::manifests {
class VersionsRepository;
} // namespace brevont::domain::manifests

namespace core::animation {
class AnimationDecoder;
} // namespace core::animation

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace core {
class Router;
class SessionState;
} // namespace core

namespace core::emote {

class Sticker;
class StickerPack;
class StickerPackInfo;
class StickerManagerPrivate;

// The sticker catalogue: every pack the service offers with the path of each sticker file.
// Stickers and packs are built from the sticker image cache; missing files are fetched from the
// assets domain, one sticker or one whole pack at a time. The catalogue loads at the first
// sign-in (or the first request that needs it) and again when its address changes.
class StickerManager : public QObject
{
    Q_OBJECT

public:
    // The sticker packs manifest (core/emote/StickerManifest.h).
    class Manifest;

    using StickerReply = duzi::base::Reply<Sticker*>;
    using PackReply = duzi::base::Reply<StickerPack*>;

    // `cacheFolder` is the application's sticker cache unless given.
    StickerManager(Router* router, SessionState* sessionState,
        std::shared_ptr<core::animation::AnimationDecoder> decoder, const QString& cacheFolder = QString());
    ~StickerManager() override;

    // The versions the manifest waits for (the locator's unless set) and the folder of its cache
    // file, for tests.
    void setVersionsRepository(std::shared_ptr<brevont::domain::manifests::VersionsRepository> versions);
    void setManifestFolder(const QString& folder);

    // A new sticker from the image cache (the caller owns it), or null. Virtual for test doubles.
    virtual Sticker* stickerByName(const QString& stickerName) const;
    // Completes on a later event-loop turn: the sticker (a child of the reply), or no value for an
    // empty or unknown name or a failed download. Waits for the catalogue. Virtual for test doubles.
    virtual StickerReply* requestSticker(const QString& stickerName);
    // Completes on a later event-loop turn, with a value (the pack as a child of the reply, or null
    // when none could be built); without a value only for an empty name. Virtual for test doubles.
    virtual PackReply* requestStickerPack(const QString& packName);
    QStringList stickerPacks() const;
    QString packIdForSticker(const QString& stickerName) const;
    bool isLoaded() const;

signals:
    // The record stays valid until the catalogue is rebuilt.
    void stickerPackDownloadStarted(core::emote::StickerPackInfo* info);
    void stickerPackDownloadFinished(const QString& packName);
    // Valid during the signal only: receivers copy what they need.
    void stickerDownloaded(core::emote::Sticker* sticker);
    void packNamesReady();

private:
    friend class StickerManagerPrivate;
    std::unique_ptr<StickerManagerPrivate> d;
};

} // namespace core::emote
