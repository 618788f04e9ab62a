#pragma once

#include "data/youtube/YoutubeGatewayImpl.h"

#include <QCache>
#include <QHash>
#include <QObject>
#include <QPointer>

class QNetworkReply;

namespace brevont::data {

class YoutubeGatewayImplPrivate : public QObject
{
    Q_OBJECT

public:
    using VideosReply = domain::YoutubeGateway::VideosReply;

    explicit YoutubeGatewayImplPrivate(YoutubeGatewayImpl* q);
    ~YoutubeGatewayImplPrivate() override;

    VideosReply* requestList(const QString& query);
    void parseList(QNetworkReply* reply, const QPointer<VideosReply>& answer);
    void thumbnailArrived(
        VideosReply* answer, duzi::base::Reply<QPixmap>* thumb, const QString& videoId, const QString& title);
    void readThumbnail(
        QNetworkReply* reply, const QPointer<duzi::base::Reply<QPixmap>>& answer, const QString& videoId);

    QCache<QString, QPixmap> thumbnailCache;
    std::shared_ptr<core::Router> router;
    std::shared_ptr<QNetworkAccessManager> networkAccessManager;
    QHash<VideosReply*, QVector<duzi::base::Reply<QPixmap>*>> pendingThumbnails;
    YoutubeGatewayImpl* q = nullptr;

    // The videos gathered for a list answer while its thumbnails arrive.
    QHash<VideosReply*, QVector<domain::YoutubeVideoData>> gathered;
    int transferTimeoutMs = 30000;
};

} // namespace brevont::data
