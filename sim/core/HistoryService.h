#pragma once

#include <functional>
#include <memory>

namespace httplib {
class Server;
struct Response;
} // namespace httplib

namespace sim {

class HistoryServicePrivate;
class Recorder;
class World;

// The chat-history service: pages of 50 of the world's stored room and private-conversation lines
// (live lines, edits and deletes included), read markers and unread mentions per user, all behind
// the tokens the chat service issued. Served from the REST server's threads.
class HistoryService
{
public:
    HistoryService(World& world, Recorder& recorder);
    ~HistoryService();
    HistoryService(const HistoryService&) = delete;
    HistoryService& operator=(const HistoryService&) = delete;

    void installRoutes(httplib::Server& server);
    // The next `count` history pages are answered with HTTP 500.
    void failNextHistoryRequests(int count);
    // Every history page waits that long before it is answered (0: at once).
    void delayHistoryReplies(int milliseconds);
    // From now on every history page answers with that status (200 restores the pages), or, with
    // status 200, with an HTML body instead of JSON.
    void setPageStatus(int status);
    // Told (on the HTTP thread) when `uid` sent a read marker for the conversation with `other`.
    void setImMarkerSentHook(std::function<void(int uid, int other)> hook);
    void setHtmlPages(bool html);
    int pagesInFlight() const;
    // Asked before each read-marker send is answered; true when it answered the request itself.
    void setMarkerSendFault(std::function<bool(httplib::Response&)> fault);

private:
    std::unique_ptr<HistoryServicePrivate> d;
};

} // namespace sim
