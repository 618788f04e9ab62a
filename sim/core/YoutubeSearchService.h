#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>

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
    // The name the service knows a video by: the chart's own titles, "Video ID" for any other id.
    static QString videoTitle(const QString& videoId);

    // "TERM fail|normal|MS": searches for TERM answer 500, as usual, or after MS milliseconds.
    QString control(const QString& argument);
    // Ends the waits at once, so a stopping service is not held up.
    void endWaits();

    std::atomic_int thumbnailRequests { 0 };

private:
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    // By term: -1 fails, more than 0 waits that long.
    QHash<QString, int> terms_;
};

} // namespace sim
