#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <atomic>
#include <mutex>

namespace httplib {
class Server;
}

namespace sim {

class Recorder;

// The analytics collector: POST /bq/v2/core takes one JSON event per request, checks its headers
// and members (a violation otherwise) and answers with the status the word `analytics-status`
// set (200 at start).
class AnalyticsCollector
{
public:
    explicit AnalyticsCollector(Recorder& recorder);
    // The key the written client configuration gives the program for its events.
    static QString appKey();
    void installRoutes(httplib::Server& server);
    // "analytics-status CODE".
    bool setStatus(int status);
    QVector<QByteArray> events() const;

private:
    Recorder& recorder_;
    std::atomic<int> status_ { 200 };
    mutable std::mutex mutex_;
    QVector<QByteArray> events_;
};

} // namespace sim
