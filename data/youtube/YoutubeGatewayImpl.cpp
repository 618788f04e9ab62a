#include "data/youtube/YoutubeGatewayImpl.h"
#include "data/youtube/YoutubeGatewayImpl_p.h"

#include "core/image/DecodedImageSize.h"
#include "core/router/Router.h"
#include "duzi/base/WaitingReplies.h"

#include <QBuffer>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

Q_LOGGING_CATEGORY(lcYoutubeGateway, "data.youtube")

namespace brevont::data {

namespace {

constexpr int kThumbnailCacheCost = 256;
// Medium-quality thumbnails are 320 x 180; anything far larger is not a thumbnail.
constexpr int kMaxThumbnailSide = 4096;

// The first of a reply's TLS failure and its end settles it: the other must find nobody listening,
// since the answer it would complete may already be gone.
void stopListening(QNetworkReply* reply, QObject* listener)
{
    QObject::disconnect(reply, nullptr, listener, nullptr);
}

int httpStatusOf(QNetworkReply* reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

} // namespace

YoutubeGatewayImplPrivate::YoutubeGatewayImplPrivate(YoutubeGatewayImpl* q)
    : QObject(q)
    , q(q)
{
    thumbnailCache.setMaxCost(kThumbnailCacheCost);
}

YoutubeGatewayImplPrivate::~YoutubeGatewayImplPrivate()
{
    // Lists and thumbnails still awaited fail rather than outlive their producer unowned.
    duzi::base::failWaitingReplies(this);
}

YoutubeGatewayImplPrivate::VideosReply* YoutubeGatewayImplPrivate::requestList(const QString& query)
{
    auto* answer = new VideosReply();
    answer->setParent(this);
    QUrl url;
    if (router)
        url = query.isEmpty() ? router->youtubeMostPopularApiUrl() : router->youtubeSearchVideosApiUrl();
    if (!networkAccessManager || !url.isValid() || url.isEmpty()) {
        answer->finishLater();
        return answer;
    }
    QUrlQuery items(url);
    items.addQueryItem(QStringLiteral("part"), QStringLiteral("snippet"));
    items.addQueryItem(QStringLiteral("maxResults"), QStringLiteral("20"));
    if (!query.isEmpty()) {
        // Encoded here, so "+", "&" and "#" in the text stay part of it.
        items.addQueryItem(QStringLiteral("q"), QString::fromLatin1(QUrl::toPercentEncoding(query)));
        items.addQueryItem(QStringLiteral("type"), QStringLiteral("video"));
    } else {
        items.addQueryItem(QStringLiteral("chart"), QStringLiteral("mostPopular"));
    }
    url.setQuery(items);

    QNetworkRequest request(url);
    request.setTransferTimeout(transferTimeoutMs);
    QNetworkReply* reply = networkAccessManager->get(request);
    const QPointer<VideosReply> guarded(answer);
    connect(reply, &QNetworkReply::finished, this, [this, reply, guarded] { parseList(reply, guarded); });
    connect(reply, &QNetworkReply::sslErrors, this, [this, reply, guarded] {
        qCDebug(lcYoutubeGateway) << "videos TLS error:" << reply->errorString();
        stopListening(reply, this);
        reply->abort();
        reply->deleteLater();
        if (guarded)
            guarded->finishLater();
    });
    return answer;
}

void YoutubeGatewayImplPrivate::parseList(QNetworkReply* reply, const QPointer<VideosReply>& answer)
{
    stopListening(reply, this);
    reply->deleteLater();
    if (httpStatusOf(reply) == 200)
        qCDebug(lcYoutubeGateway) << "videos loaded";
    else
        qCDebug(lcYoutubeGateway) << "videosReply->errorString" << reply->errorString() << reply->url();
    const QJsonArray items
        = QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("items")).toArray();
    qCDebug(lcYoutubeGateway) << "videos cnt" << items.size();
    if (!answer)
        return;
    if (items.isEmpty()) {
        answer->finishLater();
        return;
    }
    VideosReply* list = answer.data();
    gathered.insert(list, {});
    for (const QJsonValue& value : items) {
        const QJsonObject item = value.toObject();
        const QString kind = item.value(QStringLiteral("kind")).toString();
        QString videoId;
        if (kind == QLatin1String("youtube#searchResult"))
            videoId = item.value(QStringLiteral("id")).toObject().value(QStringLiteral("videoId")).toString();
        else if (kind == QLatin1String("youtube#video"))
            videoId = item.value(QStringLiteral("id")).toString();
        const QString title
            = item.value(QStringLiteral("snippet")).toObject().value(QStringLiteral("title")).toString();
        duzi::base::Reply<QPixmap>* thumb = q->thumbnail(videoId);
        pendingThumbnails[list].append(thumb);
        thumb->subscribe(this, [this, list, videoId, title](duzi::base::Reply<QPixmap>* done) {
            thumbnailArrived(list, done, videoId, title);
        });
    }
}

void YoutubeGatewayImplPrivate::thumbnailArrived(
    VideosReply* list, duzi::base::Reply<QPixmap>* thumb, const QString& videoId, const QString& title)
{
    auto waiting = pendingThumbnails.find(list);
    if (waiting == pendingThumbnails.end())
        return;
    gathered[list].append({ videoId, title, thumb->hasValue() ? thumb->value() : QPixmap() });
    waiting->removeOne(thumb);
    if (!waiting->isEmpty())
        return;
    pendingThumbnails.erase(waiting);
    list->setValue(gathered.take(list));
    list->finishLater();
}

void YoutubeGatewayImplPrivate::readThumbnail(
    QNetworkReply* reply, const QPointer<duzi::base::Reply<QPixmap>>& answer, const QString& videoId)
{
    stopListening(reply, this);
    reply->deleteLater();
    if (!answer)
        return;
    if (httpStatusOf(reply) != 200) {
        qCDebug(lcYoutubeGateway) << "thumbnail:" << reply->errorString();
        answer->finishLater();
        return;
    }
    QBuffer body;
    body.setData(reply->readAll());
    body.open(QIODevice::ReadOnly);
    QImageReader reader(&body);
    // Bounded before decoding: the header decides how much memory the decoder takes, a GIF's
    // logical screen included.
    const QSize declared = core::image::decodedImageSize(reader, body.data());
    if (!declared.isValid() || declared.width() > kMaxThumbnailSide
        || declared.height() > kMaxThumbnailSide) {
        qCDebug(lcYoutubeGateway) << "thumbnail: not a picture of a usable size" << declared;
        answer->finishLater();
        return;
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        qCDebug(lcYoutubeGateway) << "thumbnail:" << reader.errorString();
        answer->finishLater();
        return;
    }
    const QPixmap picture = QPixmap::fromImage(image);
    thumbnailCache.insert(videoId, new QPixmap(picture), 1);
    answer->setValue(picture);
    answer->finishLater();
}

YoutubeGatewayImpl::YoutubeGatewayImpl(std::shared_ptr<core::Router> router)
    : d(std::make_unique<YoutubeGatewayImplPrivate>(this))
{
    d->router = std::move(router);
}

YoutubeGatewayImpl::~YoutubeGatewayImpl()
{
    // The private part is also a child; release it first so Qt does not delete it twice.
    d->setParent(nullptr);
}

void YoutubeGatewayImpl::setNetworkAccessManager(std::shared_ptr<QNetworkAccessManager> manager)
{
    d->networkAccessManager = std::move(manager);
}

domain::YoutubeGateway::VideosReply* YoutubeGatewayImpl::searchVideos(const QString& query)
{
    return d->requestList(query);
}

domain::YoutubeGateway::VideosReply* YoutubeGatewayImpl::mostPopularVideos()
{
    return d->requestList(QString());
}

duzi::base::Reply<QPixmap>* YoutubeGatewayImpl::thumbnail(const QString& videoId)
{
    auto* answer = new duzi::base::Reply<QPixmap>();
    answer->setParent(d.get());
    if (const QPixmap* cached = d->thumbnailCache.object(videoId)) {
        answer->setValue(*cached);
        answer->finishLater();
        return answer;
    }
    const QUrl host = d->router ? d->router->youtubeThumbnailHost() : QUrl();
    if (!d->networkAccessManager || videoId.isEmpty() || !host.isValid() || host.isEmpty()) {
        answer->finishLater();
        return answer;
    }
    QUrl url = host;
    // The id is one path segment, whatever it holds.
    url.setPath(
        QStringLiteral("/vi/%1/mqdefault.jpg").arg(QString::fromLatin1(QUrl::toPercentEncoding(videoId))),
        QUrl::StrictMode);
    QNetworkRequest request(url);
    request.setTransferTimeout(d->transferTimeoutMs);
    QNetworkReply* reply = d->networkAccessManager->get(request);
    const QPointer<duzi::base::Reply<QPixmap>> guarded(answer);
    connect(reply, &QNetworkReply::finished, d.get(),
        [this, reply, guarded, videoId] { d->readThumbnail(reply, guarded, videoId); });
    connect(reply, &QNetworkReply::sslErrors, d.get(), [this, reply, guarded] {
        qCDebug(lcYoutubeGateway) << "thumbnail TLS error:" << reply->errorString();
        stopListening(reply, d.get());
        reply->abort();
        reply->deleteLater();
        if (guarded)
            guarded->finishLater();
    });
    return answer;
}

} // namespace brevont::data
