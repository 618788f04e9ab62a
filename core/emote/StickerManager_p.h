#pragma once

#include "core/download/DownloadManager.h"
#include "core/emote/StickerManager.h"

#include <QHash>
#include <QPointer>
#include <QVector>

namespace core::emote {

class ImageData;

class StickerManagerPrivate : public QObject
{
public:
    void finishDownload(const QString& key, const QByteArray* bytes);

    std::function<QUrl()> assetsDomain;
    StickerManager::HostCheck isServiceUrl;
    StickerManager::AnimationFactory animationFactory;
    std::unique_ptr<DownloadManager> downloads;
    // Decoded stickers by name, kept for the run: a log shows the same few stickers again and again.
    QHash<QString, std::shared_ptr<ImageData>> images;
    QHash<QString, QVector<QPointer<StickerManager::StickerReply>>> pending;
};

} // namespace core::emote
