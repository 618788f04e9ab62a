#pragma once

#include <QByteArray>

#include <atomic>

namespace httplib {
class Server;
} // namespace httplib

namespace sim {

// The service's video search proxy: "/client/youtube/v3/search" (q=Q, type=video; the text "empty"
// answers without "items") and "/client/youtube/v3/videos" (chart=mostPopular), each with two videos
// and one item of an unknown kind; thumbnails under "/vi/{id}/mqdefault.jpg" (a JPEG coloured by the
// id; the id "gone" is missing).
class YoutubeSearchService
{
public:
    void installRoutes(httplib::Server& server);

    static QByteArray searchAnswer(const QByteArray& query);
    static QByteArray chartAnswer();
    static QByteArray thumbnail(const QByteArray& videoId);

    std::atomic_int thumbnailRequests { 0 };
};

} // namespace sim
