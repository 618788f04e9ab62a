#pragma once

#include "core/download/DownloadManager.h"

#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

namespace diduda::animation {
class Animation;
} // namespace diduda::animation

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace core::emote {

class Sticker;
class StickerManagerPrivate;

// Stickers of chat messages, played as Lottie animations. Each sticker is downloaded once per run
// from the assets host ("stickers/p/{name}.json") and kept in memory; requests that arrive while it
// downloads share that download. The sticker catalogue (packs, names, paths) is not read yet.
class StickerManager : public QObject
{
    Q_OBJECT

public:
    using StickerReply = duzi::base::Reply<Sticker*>;
    // Turns downloaded data into an animation with frames; null when the data holds none.
    using AnimationFactory = std::function<std::shared_ptr<diduda::animation::Animation>(const QByteArray&)>;
    // Whether a URL points at one of the service's own hosts.
    using HostCheck = std::function<bool(const QUrl&)>;

    // Larger files are refused before they are parsed.
    static constexpr int kMaxStickerBytes = 2 * 1024 * 1024;

    // `assetsDomain` is read at each request. `downloads` may be null (a manager of its own is made).
    StickerManager(std::function<QUrl()> assetsDomain, HostCheck isServiceUrl, AnimationFactory factory,
        std::unique_ptr<DownloadManager> downloads = nullptr);
    ~StickerManager() override;

    // A new reply without parent that completes on a later event-loop turn: with a sticker (a child of
    // the reply, released with it) or without a value when the name is empty or not a sticker name,
    // the download fails, or the data is no playable animation. A trailing ".png" of the name is
    // ignored. Virtual for test doubles.
    virtual StickerReply* requestSticker(const QString& stickerName);

private:
    std::unique_ptr<StickerManagerPrivate> d;
};

} // namespace core::emote
