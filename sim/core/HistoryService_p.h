#pragma once

#include "sim/core/HistoryService.h"
#include "sim/core/World.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <mutex>
#include <optional>

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace sim {

class HistoryServicePrivate
{
public:
    // One conversation as the service keys it: "room:<group id>" or "im:<conversation key>".
    struct Conversation
    {
        QString key;
        int groupId = 0;
        quint64 imKey = 0;
    };

    HistoryServicePrivate(World& world, Recorder& recorder)
        : world(world)
        , recorder(recorder)
    {
    }

    // The caller's conversation, or nothing (and a violation and a 401) for a token the chat
    // service did not issue for it.
    std::optional<Conversation> authorize(
        const httplib::Request& req, httplib::Response& res, const QString& imKey);
    bool checkGetHeaders(const httplib::Request& req);
    QVector<WorldLine> linesOf(const Conversation& conversation) const;
    QJsonObject page(const httplib::Request& req, const Conversation& conversation, int uid);
    QJsonObject marker(const Conversation& conversation, int uid, bool withMentions);
    void setMarker(const Conversation& conversation, int uid, const QString& value);
    void markMentionsRead(const Conversation& conversation, int uid);
    bool takeFailure();
    int replyDelay();
    // Counts a history page in flight for the token; false when another one already is.
    bool startPage(const QString& token);
    void endPage(const QString& token);
    // The line a user had read up to when the world was loaded, if the fixture names one.
    std::optional<qint64> fixtureMarker(const Conversation& conversation, int uid) const;

    World& world;
    Recorder& recorder;
    std::mutex mutex; // guards the state below: handlers run on the server's threads
    QHash<QString, qint64> markers; // "<uid>/<conversation>"
    QHash<QString, qint64> mentionsRead; // "<uid>/<conversation>"
    int failuresToGo = 0;
    int replyDelayMs = 0;
    // Every page answers with this status (200: normally), and with a non-JSON body when set.
    int pageStatus = 200;
    bool htmlPages = false;
    std::function<bool(httplib::Response&)> markerSendFault;
    std::function<void(int uid, int other)> imMarkerSent;
    QHash<QString, int> pagesInFlight; // per token
};

} // namespace sim
