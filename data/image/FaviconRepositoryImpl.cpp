/*
 * Answers icon requests from a memory cache where it can; otherwise it downloads the file, decodes
 * its largest acceptable picture, scales that to device pixels, stores it and announces it with
 * pixmapReady. The cache and the set of running downloads are both keyed by the address text
 * exactly as requested, so a request made during a download starts nothing new and is answered by
 * that download's signal. Refused, failed and undecodable addresses end without a signal.
 */
#include "data/image/FaviconRepositoryImpl.h"
#include "core/image/DecodedImageSize.h"

#include "core/download/DownloadManager.h"
#include "duzi/base/Reply.h"
#include "duzi/cache/ExpirationController.h"
#include "duzi/cache/MemoryCache.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <QPixmap>
#include <QSet>
#include <QUrl>

namespace {

// Site icons are small; anything bigger is refused unread, and so are files of many pictures.
constexpr int maxFaviconSide = 1024;
constexpr int maxFaviconFrames = 32;
constexpr int faviconCacheEntries = 200;
// In seconds, while the check interval below is in milliseconds: 40 minutes of life, looked at
// every 10 minutes.
constexpr quint64 faviconLifetimeSeconds = 2400;
constexpr int faviconExpiryCheckMs = 600000;
// The first attempt is already the last one retried, so each request makes one try; a failed
// address is asked again at the next request.
constexpr int faviconFirstAttempt = 3;

} // namespace

namespace brevont::data::image {

QImage decodeLargestIcon(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // A format that cannot tell its number of pictures reports 0; it is still tried as a single
    // one.
    const int count = qMax(reader.imageCount(), 1);
    if (count > maxFaviconFrames)
        return {};
    QImage largest;
    for (int i = 0; i < count; ++i) {
        // The reader already stands at picture 0. A failed jump ends the search but keeps the
        // largest picture found so far.
        if (i > 0 && !reader.jumpToImage(i))
            break;
        const QSize size = core::image::decodedImageSize(reader, bytes);
        // An oversized picture is skipped without giving up the file: of 2048 x 2048 and 64 x 64,
        // the second is returned.
        if (!size.isValid() || size.width() > maxFaviconSide || size.height() > maxFaviconSide)
            continue;
        const QImage image = reader.read();
        // Strictly larger: of equally large pictures the earliest stays.
        if (!image.isNull() && qint64(image.width()) * image.height() > qint64(largest.width()) * largest.height())
            largest = image;
    }
    return largest;
}

} // namespace brevont::data::image

namespace brevont::data {

class FaviconRepositoryImplPrivate
{
public:
    bool mayFetch(const QUrl& url) const
    {
        const QString scheme = url.scheme().toLower();
        return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
    }
    double ratio() const { return devicePixelRatio ? devicePixelRatio() : 1.0; }

    std::unique_ptr<core::DownloadManager> downloads;
    QSharedPointer<duzi::cache::ICache<QPixmap>> icons;
    QSet<QString> downloading;
    std::function<double()> devicePixelRatio;
    // Declared last and so destroyed first, before the cache and the set that the download
    // callbacks subscribed with it use.
    QObject context;
};

FaviconRepositoryImpl::FaviconRepositoryImpl(std::function<double()> devicePixelRatio,
    std::unique_ptr<core::DownloadManager> downloads,
    duzi::cache::ExpirationController::Clock clock, QObject* parent)
    : FaviconRepository(parent)
    , d(std::make_unique<FaviconRepositoryImplPrivate>())
{
    d->devicePixelRatio = std::move(devicePixelRatio);
    d->downloads = downloads ? std::move(downloads) : std::make_unique<core::DownloadManager>();
    d->icons = duzi::cache::createMemoryCache<QPixmap>(faviconCacheEntries, faviconExpiryCheckMs, std::move(clock));
}

FaviconRepositoryImpl::~FaviconRepositoryImpl() = default;

void FaviconRepositoryImpl::requestFavicon(const QString& url, const QSize& size)
{
    if (url.isEmpty() || size.isEmpty())
        return;
    // A 16 x 16 icon at ratio 1.5 needs 24 x 24 pixels. The callback captures this ratio, so
    // pixels and ratio still match if the screen changes meanwhile.
    const double ratio = d->ratio();
    const QSize pixels(qRound(size.width() * ratio), qRound(size.height() * ratio));
    // Icons are stored at the size they were requested in, so one kept at 24 pixels serves a
    // request for 16, while one for 32 downloads again and replaces it.
    if (const std::optional<QPixmap> cached = d->icons->value(url); cached && cached->width() >= pixels.width()) {
        QPixmap answer = cached->scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        answer.setDevicePixelRatio(ratio);
        emit pixmapReady(url, answer);
        return;
    }
    if (d->downloading.contains(url))
        return;
    const QUrl address(url);
    if (!d->mayFetch(address))
        return;
    d->downloading.insert(url);
    d->downloads->download(address, faviconFirstAttempt)
        ->subscribe(&d->context, [this, url, pixels, ratio](duzi::base::Reply<QByteArray>* reply) {
            // Comes before the checks, so a failure clears the mark too; a mark left behind would
            // block the address for good.
            d->downloading.remove(url);
            if (!reply->hasValue())
                return;
            const QImage icon = image::decodeLargestIcon(reply->value());
            if (icon.isNull())
                return;
            QPixmap pixmap = QPixmap::fromImage(icon.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            pixmap.setDevicePixelRatio(ratio);
            d->icons->insert(url, pixmap, faviconLifetimeSeconds);
            emit pixmapReady(url, pixmap);
        });
}

} // namespace brevont::data
