#pragma once

#include "domain/YoutubeGateway.h"

#include <memory>

class QNetworkAccessManager;

namespace core {
class Router;
} // namespace core

namespace brevont::data {

class YoutubeGatewayImplPrivate;

// Video lists through the service's proxy endpoints of the configuration, thumbnails from the
// configured thumbnail host, the last 256 thumbnails kept in memory.
class YoutubeGatewayImpl : public domain::YoutubeGateway
{
    Q_OBJECT

public:
    explicit YoutubeGatewayImpl(std::shared_ptr<core::Router> router);
    ~YoutubeGatewayImpl() override;

    // Every request goes through it; without one every answer fails.
    void setNetworkAccessManager(std::shared_ptr<QNetworkAccessManager> manager);

    VideosReply* searchVideos(const QString& query) override;
    VideosReply* mostPopularVideos() override;
    duzi::base::Reply<QPixmap>* thumbnail(const QString& videoId) override;

private:
    std::unique_ptr<YoutubeGatewayImplPrivate> d;
};

} // namespace brevont::data
