#pragma once

#include "duzi/base/Reply.h"

#include <QObject>
#include <QPixmap>
#include <QString>
#include <QVector>

namespace brevont::domain {

// One video found for the room's playlist.
struct YoutubeVideoData
{
    // Empty when the item had no recognised kind.
    QString videoId;
    QString title;
    // The medium-quality thumbnail; null when fetching it failed.
    QPixmap thumbnail;
};

// Finds videos through the service's proxy (a text search or the most-popular chart) and fetches
// their thumbnails. Every answer completes on a later turn of the event loop.
class YoutubeGateway : public QObject
{
    Q_OBJECT

public:
    using VideosReply = duzi::base::Reply<QVector<YoutubeVideoData>>;

    using QObject::QObject;
    ~YoutubeGateway() override = default;

    // An empty text asks for the most-popular chart.
    virtual VideosReply* searchVideos(const QString& query) = 0;
    virtual VideosReply* mostPopularVideos() = 0;
    virtual duzi::base::Reply<QPixmap>* thumbnail(const QString& videoId) = 0;
};

} // namespace brevont::domain
