#include "data/image/FaviconRepositoryImpl.h"
#include "data/image/DecodedImageSize.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPixmap>
#include <QSet>
#include <QUrl>
#include <QVector>

namespace brevont::data::image {

namespace {

// Site icons are small; anything bigger is refused unread.
constexpr int maxFaviconSide = 1024;

} // namespace

class FaviconRepositoryImplPrivate
{
public:
    bool mayFetch(const QUrl& url) const
    {
        const QString scheme = url.scheme().toLower();
        if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
            return false;
        return !isAllowedUrl || isAllowedUrl(url);
    }

    QPixmap scaled(const QImage& icon, const QSize& size) const
    {
        const double ratio = devicePixelRatio ? devicePixelRatio() : 1.0;
        const QSize pixels(qRound(size.width() * ratio), qRound(size.height() * ratio));
        QPixmap pixmap
            = QPixmap::fromImage(icon.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        pixmap.setDevicePixelRatio(ratio);
        return pixmap;
    }

    QNetworkAccessManager* network = nullptr;
    std::unique_ptr<QNetworkAccessManager> ownNetwork;
    std::function<bool(const QUrl&)> isAllowedUrl;
    std::function<double()> devicePixelRatio;
    QHash<QString, QImage> icons;
    QHash<QString, QVector<QSize>> pending;
    QSet<QString> failed;
};

QImage decodeLargestIcon(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const int count = qMax(reader.imageCount(), 1);
    QImage largest;
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !reader.jumpToImage(i))
            break;
        const QSize size = decodedImageSize(reader, bytes);
        if (!size.isValid() || size.width() > maxFaviconSide || size.height() > maxFaviconSide)
            continue;
        const QImage image = reader.read();
        if (!image.isNull() && image.width() * image.height() > largest.width() * largest.height())
            largest = image;
    }
    return largest;
}

FaviconRepositoryImpl::FaviconRepositoryImpl(QNetworkAccessManager* network,
    std::function<bool(const QUrl&)> isAllowedUrl, std::function<double()> devicePixelRatio, QObject* parent)
    : FaviconRepository(parent)
    , d(std::make_unique<FaviconRepositoryImplPrivate>())
{
    if (!network) {
        d->ownNetwork = std::make_unique<QNetworkAccessManager>();
        network = d->ownNetwork.get();
    }
    d->network = network;
    d->isAllowedUrl = std::move(isAllowedUrl);
    d->devicePixelRatio = std::move(devicePixelRatio);
}

FaviconRepositoryImpl::~FaviconRepositoryImpl() = default;

void FaviconRepositoryImpl::requestPixmap(const QString& url, const QSize& size)
{
    if (url.isEmpty() || size.isEmpty() || d->failed.contains(url))
        return;
    const auto cached = d->icons.constFind(url);
    if (cached != d->icons.constEnd()) {
        // Fetching again would bring the same file: a smaller icon is drawn larger.
        emit pixmapReady(url, d->scaled(cached.value(), size));
        return;
    }
    auto pending = d->pending.find(url);
    if (pending != d->pending.end()) {
        if (!pending->contains(size))
            pending->append(size);
        return;
    }
    const QUrl address(url);
    if (!d->mayFetch(address)) {
        d->failed.insert(url);
        return;
    }
    d->pending.insert(url, { size });
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    QNetworkReply* reply = d->network->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply, url] {
        reply->deleteLater();
        const QVector<QSize> sizes = d->pending.take(url);
        const QImage icon
            = reply->error() == QNetworkReply::NoError ? decodeLargestIcon(reply->readAll()) : QImage();
        if (icon.isNull()) {
            d->failed.insert(url);
            return;
        }
        d->icons.insert(url, icon);
        for (const QSize& size : sizes)
            emit pixmapReady(url, d->scaled(icon, size));
    });
}

} // namespace brevont::data::image
