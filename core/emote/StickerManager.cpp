#include "core/emote/StickerManager.h"
#include "core/emote/StickerManager_p.h"

#include "core/emote/Sticker.h"
#include "duzi/base/Reply.h"

#include <QDebug>
#include <QRegularExpression>

namespace core::emote {

namespace {

// The folder of the sticker files on the assets host; it names their pack until the catalogue does.
const QString kStickerPack = QStringLiteral("p");

// Sticker names come from other users' messages and become part of a URL path: letters, digits,
// '_' and '-' only, so that no name can leave the sticker folder or add a query.
QString stickerKey(const QString& stickerName)
{
    static const QRegularExpression pattern(QStringLiteral("^([A-Za-z0-9_-]{1,64})(\\.png)?$"));
    const QRegularExpressionMatch match = pattern.match(stickerName);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

void StickerManagerPrivate::finishDownload(const QString& key, const QByteArray* bytes)
{
    std::shared_ptr<ImageData> image;
    if (!bytes) {
        qWarning() << "StickerManager: failed to download sticker" << key;
    } else if (bytes->size() > StickerManager::kMaxStickerBytes) {
        qWarning() << "StickerManager: refusing sticker" << key << "of" << bytes->size() << "bytes";
    } else {
        std::shared_ptr<diduda::animation::Animation> animation = animationFactory(*bytes);
        if (animation)
            image = std::make_shared<ImageData>(std::move(animation));
        else
            qWarning() << "StickerManager: sticker" << key << "is no playable animation";
    }
    if (image)
        images.insert(key, image);
    for (const QPointer<StickerManager::StickerReply>& waiting : pending.take(key)) {
        if (!waiting)
            continue;
        if (image)
            waiting->setValue(new Sticker(kStickerPack, key, image, waiting));
        waiting->finishLater();
    }
}

StickerManager::StickerManager(std::function<QUrl()> assetsDomain, HostCheck isServiceUrl,
    AnimationFactory factory, std::unique_ptr<DownloadManager> downloads)
    : d(std::make_unique<StickerManagerPrivate>())
{
    d->assetsDomain = std::move(assetsDomain);
    d->isServiceUrl = std::move(isServiceUrl);
    d->animationFactory = std::move(factory);
    d->downloads = downloads ? std::move(downloads) : std::make_unique<DownloadManager>();
}

StickerManager::~StickerManager()
{
    // Nobody will answer the waiting requests any more: they complete without a value.
    for (const auto& waiting : qAsConst(d->pending)) {
        for (const QPointer<StickerReply>& reply : waiting) {
            if (reply)
                reply->finishLater();
        }
    }
}

StickerManager::StickerReply* StickerManager::requestSticker(const QString& stickerName)
{
    auto* reply = new StickerReply;
    const QString key = stickerKey(stickerName);
    if (key.isEmpty()) {
        if (!stickerName.isEmpty())
            qWarning() << "StickerManager: not a sticker name:" << stickerName.left(80);
        reply->finishLater();
        return reply;
    }
    const auto kept = d->images.constFind(key);
    if (kept != d->images.constEnd()) {
        reply->setValue(new Sticker(kStickerPack, key, kept.value(), reply));
        reply->finishLater();
        return reply;
    }
    auto waiting = d->pending.find(key);
    if (waiting != d->pending.end()) {
        waiting->append(reply);
        return reply;
    }
    const QString base = d->assetsDomain ? d->assetsDomain().toString() : QString();
    const QUrl url(base + QStringLiteral("stickers/%1/%2.json").arg(kStickerPack, key));
    const bool webUrl = url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http");
    if (base.isEmpty() || !webUrl || !d->isServiceUrl || !d->isServiceUrl(url) || !d->animationFactory) {
        qWarning() << "StickerManager: no sticker source for" << key;
        reply->finishLater();
        return reply;
    }
    d->pending.insert(key, { reply });
    // One try, as for any single sticker file; the next request for it tries again.
    d->downloads->download(url, 3)->subscribe(d.get(), [this, key](duzi::base::Reply<QByteArray>* download) {
        const QByteArray bytes = download->hasValue() ? download->value() : QByteArray();
        d->finishDownload(key, download->hasValue() ? &bytes : nullptr);
    });
    return reply;
}

} // namespace core::emote
