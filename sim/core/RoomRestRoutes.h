#pragma once

#include <QHash>
#include <QJsonObject>
#include <QPair>
#include <QSet>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace sim {

class Recorder;
class World;
struct WorldRoom;
struct WorldSubcategory;

// The members and publishers the directory tells of a room.
int directoryMembersOf(const WorldRoom& room);
int directoryPublishersOf(const WorldRoom& room);

// The rooms' REST routes: the room directory (category tree, one category's counts, room lists by
// term and by subcategory, the look-up by ids), the mention search of a room and the
// abuse reports of rooms and users.
// Handlers run on the HTTP server's threads.
class RoomRestRoutes
{
public:
    RoomRestRoutes(World& world, Recorder& recorder);
    void install(httplib::Server& server);

    // The room look-up by ids answers `delayMs` late, and with no rooms while `empty`.
    void setRoomsByIds(int delayMs, bool empty);

    // Directory controls: "roomcount C S N", "dir-delay ROUTE MS", "dir-fail ROUTE [N]",
    // "tree-empty [off]", and the reports' "report check|send OUTCOME"; the answer text, "error: …"
    // when the words do not fit.
    QString control(const QString& verb, const QString& argument);
    // Mention search controls: "hold {JSON}" / "release {JSON}" with {"route":"mentionable-users",
    // "filter":"a"} hold that filter's answers until released; "mentionables TABLE N" makes N more
    // mentionable users ("mention001"…) in that room.
    QString mentionControl(const QString& verb, const QString& argument);
    // Lets every held answer go (the server is stopping).
    void releaseHeldAnswers();
    // The most ids one look-up may ask (the client's configured chunk size).
    void setChunkSize(int chunkSize);

    // Users listed per page of the mention search.
    static constexpr int mentionPageSize = 20;

private:
    int roomCountOf(int categoryId, int subcategoryId) const;
    QJsonObject subcategoryJson(int categoryId, const WorldSubcategory& sub) const;
    QJsonObject activeRooms(const httplib::Request& request, const std::function<bool(const WorldRoom&)>& match);
    bool failNext(const QString& route);
    void holdRoute(const QString& route);

    World& world_;
    Recorder& recorder_;
    mutable std::mutex mutex_;
    std::atomic<int> chunkSize_ { 25 };
    QHash<QPair<int, int>, int> roomCounts_;
    QHash<QString, int> delays_;
    QHash<QString, int> failures_;
    bool treeEmpty_ = false;
    std::atomic<int> roomsByIdsDelayMs_ { 0 };
    std::atomic<bool> roomsByIdsEmpty_ { false };
    // Waits while answers for that mention filter are held.
    void waitWhileMentionFilterHeld(const QString& filter);

    std::condition_variable heldChanged_;
    // Lower-cased filters whose mention answers are held.
    QSet<QString> heldMentionFilters_;
    bool releasingAll_ = false;
    // Table id -> made-up mentionable users.
    QHash<int, QVector<int>> extraMentionables_;
    // "reporter uid/kind/id" of every report sent.
    QSet<QString> reports_;
    // How report checks and reports are answered ("report check|send OUTCOME"); "normal" by the world.
    QString reportCheckOutcome_ = QStringLiteral("normal");
    QString reportSendOutcome_ = QStringLiteral("normal");
    // Answers a report request as the outcome set says; false for "normal".
    bool answerReportOutcome(const QString& outcome, bool send, const QString& kind, httplib::Response& response);
    void checkReportBody(const QString& kind, const httplib::Request& request);
};

} // namespace sim
