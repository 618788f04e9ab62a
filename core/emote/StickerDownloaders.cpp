/*
 * Fetches sticker files through a download manager, either a single file or a whole pack. The pack
 * downloader runs strictly in sequence: requestNext() asks for one file, answered() counts and
 * delivers it, then asks for the next until all names are used up. Its counters and generation
 * number are reset or advanced by start(), so it can be run again.
 */
#include "core/emote/StickerDownloaders.h"

#include "core/emote/StickerManifest.h"
#include "duzi/base/Reply.h"

#include <QDebug>
#include <QUrl>

namespace core::emote {

namespace {

// The request option every sticker download passes: one try.
constexpr int singleStickerAttempt = 3;

} // namespace

StickerDownloader::StickerDownloader(const QString& packName, const QString& stickerName, const QString& url,
    QObject* parent, std::unique_ptr<DownloadManager> downloads)
    : QObject(parent)
    , downloads_(downloads ? std::move(downloads) : std::make_unique<DownloadManager>())
    , packName_(packName)
    , stickerName_(stickerName)
    , url_(url)
{
}

StickerDownloader::~StickerDownloader() = default;

void StickerDownloader::start()
{
    downloads_->download(QUrl(url_, QUrl::TolerantMode), singleStickerAttempt)
        ->subscribe(this, [this](duzi::base::Reply<QByteArray>* reply) {
            // A failed download and an empty body look the same to the receiver.
            emit finished(reply->hasValue() ? reply->value() : QByteArray());
        });
}

StickerPackDownloader::StickerPackDownloader(
    const StickerPackInfo* info, const QString& assetsDomain, QObject* parent, std::unique_ptr<DownloadManager> downloads)
    : QObject(parent)
    , downloads_(downloads ? std::move(downloads) : std::make_unique<DownloadManager>())
    , assetsDomain_(assetsDomain)
{
    // Without pack information the name list stays empty, and start() then finishes at once.
    if (!info)
        return;
    packName_ = info->packName();
    stickerNames_ = info->stickerNames();
    for (const QString& name : qAsConst(stickerNames_)) {
        const QString path = info->stickerPath(name);
        // A name without a path stays in `stickerNames_`, so it still counts towards the total and
        // keeps the pack from being complete.
        if (!path.isEmpty())
            paths_.insert(name, path);
    }
}

StickerPackDownloader::~StickerPackDownloader() = default;

void StickerPackDownloader::start()
{
    attempted_ = 0;
    succeeded_ = 0;
    complete_ = false;
    ++generation_;
    // A pack without stickers counts as fully downloaded.
    if (stickerNames_.isEmpty()) {
        complete_ = true;
        emit finished();
        return;
    }
    requestNext();
}

void StickerPackDownloader::requestNext()
{
    const QString name = stickerNames_.at(attempted_);
    const auto path = paths_.constFind(name);
    // A sticker without a path would fetch the bare assets domain: it counts as failed instead.
    if (path == paths_.constEnd()) {
        answered(name, nullptr);
        return;
    }
    // Captured by value, so a reply that arrives after another start() carries the old number and
    // cannot disturb the new counters.
    const int generation = generation_;
    downloads_->download(QUrl(assetsDomain_ + path.value()), singleStickerAttempt)
        ->subscribe(this, [this, name, generation](duzi::base::Reply<QByteArray>* reply) {
            if (generation != generation_)
                return;
            const QByteArray bytes = reply->hasValue() ? reply->value() : QByteArray();
            // Null means failure and is distinct from an empty body; the pointer is valid only
            // during this call.
            answered(name, reply->hasValue() ? &bytes : nullptr);
        });
}

void StickerPackDownloader::answered(const QString& name, const QByteArray* bytes)
{
    ++attempted_;
    if (!bytes) {
        qDebug().noquote() << "Error: Couldn't load the sticker: " + name;
    } else if (!bytes->isEmpty()) {
        // An empty body reaches neither branch: the sticker is not delivered and not counted as a
        // success.
        emit stickerDownloaded(packName_, name, paths_.value(name), *bytes);
        ++succeeded_;
    }
    if (attempted_ < stickerNames_.size()) {
        requestNext();
        return;
    }
    // With 5 names and 4 deliveries this is false, yet finished() is still emitted, so receivers
    // must ask isDownloaded(). The flag is set before the signal for that reason.
    complete_ = succeeded_ == stickerNames_.size();
    if (complete_)
        qDebug().noquote() << "Downloaded pack: " + packName_;
    emit finished();
}

} // namespace core::emote
