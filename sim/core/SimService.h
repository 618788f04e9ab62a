#pragma once

#include "sim/core/AttributionService.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <memory>
#include <optional>

namespace sim {

class AuthKitService;
class OAuthRoutes;
class QosRecords;
class Recorder;
class World;

struct SimOptions
{
    QString fixturesPath; // world.json
    quint16 httpPort = 0; // 0 = any free port
    quint16 relayPort = 0; // 0 = any free port
    int replyDelayMs = 0; // every chat answer goes out this much later
    bool botChatter = false; // bots talk in their rooms at the fixture's pace
    // Non-empty: a client's first run opens the one-time-login page, which signs this user in.
    QString kvOtlNickname;
};

class SimServicePrivate;

// The whole simulated service: the world, the chat server behind the relay port, the REST
// server, and the recorder. The relay runs on a thread of its own and HTTP on cpp-httplib's
// threads, so starting it in a test or a GUI process never blocks that thread's event loop.
class SimService
{
public:
    SimService();
    ~SimService(); // stops
    SimService(const SimService&) = delete;
    SimService& operator=(const SimService&) = delete;

    // Loads the fixture and starts listening; false (with `error`) when either fails, and
    // then nothing keeps running.
    bool start(const SimOptions& options, QString* error);
    void stop();
    bool isRunning() const;

    quint16 httpPort() const;
    quint16 relayPort() const;
    // http://127.0.0.1:<http port>
    QString baseUrl() const;
    // The same routes over TLS on another port, with a PEM certificate and key the caller made;
    // call after start(). Its address is https://127.0.0.1:<port>, empty while it does not serve.
    bool startHttpsTwin(const QString& certPath, const QString& keyPath, QString* error);
    QString httpsBaseUrl() const;
    // "127.0.0.1:<relay port>", the value of BREVONTKV_SIM_ENDPOINT.
    QString relayEndpoint() const;
    // The client configuration file and FILE.env beside it.
    bool writeConfig(const QString& file, QString* error) const;

    Recorder& recorder();
    World& world();
    // What the client sent to the QoS engine, decoded, in order.
    QosRecords& qosRecords();
    // The analytics events the collector took, as posted.
    QVector<QByteArray> analyticsEvents() const;
    // The attribution service's and the link wrapper's requests, in arrival order.
    QVector<AttributionRequest> attributionRequests() const;
    // The identity provider behind the client's sign-in kit.
    AuthKitService& authKit();
    // One-time codes: the code waiting for an address, the next request refused, codes expired.
    QString pendingCode(const QString& address);
    void refuseNextCodeRequest();
    void setCodesExpired(bool expired);
    // A one-time login token for a fixture user ("otl NAME" on the console).
    QString mintOtlToken(const QString& nickname);
    // Two-step verification for a fixture user's password sign-in, the code it (or a change of the
    // user's two-step settings) waits for, and the challenges timing out; see ChatServer.
    bool requireTwoStep(const QString& nickname, const QString& phone);
    QString pendingTwoStepCode(const QString& nickname);
    int timeOutTwoStep(const QString& nickname);
    // The outside identity providers; null until started.
    OAuthRoutes* oauth();

    // Runs on the relay thread and waits for it: drive the chat side from a test or console.
    void simulateReconnect(int uid);
    // Breaks every chat connection, as an outage of the service would; returns how many.
    int dropChatConnections();
    // The whole relay goes away (no connection is taken, every engine's breaks), as when the
    // service is killed; `backAfterMs` > 0 brings it back on the same port that much later.
    // Also the control words "outage SECONDS" and "online".
    int goOffline(int backAfterMs = 0);
    bool comeBackOnline();
    bool say(int groupId, int uid, const QString& text);
    // Edits or deletes a stored room line and tells the room's members, as a room admin tool would.
    bool editRoomLine(int groupId, qint64 messageId, const QString& text);
    bool deleteRoomLine(int groupId, qint64 messageId, bool byAdmin);
    // Room events from others (ChatServer has the details).
    bool whisper(int groupId, int fromUid, int toUid, const QString& text);
    bool sticker(int groupId, int uid, const QString& stickerName);
    bool serverText(int groupId, const QString& text, bool welcome);
    bool giftToRoom(int groupId, int fromUid, int giftId, const QString& giftName, const QString& text);
    bool giftToMember(int groupId, int fromUid, int receiverUid, int giftId, const QString& giftName);
    // The next `count` chat-history pages fail with HTTP 500.
    void failNextHistoryRequests(int count = 1);
    // History pages being answered right now, over every token.
    int historyPagesInFlight() const;
    int relayConnectionCount() const;
    // A YouTube control record relayed to a room's members (by group id) as if admin `uid` had
    // sent it; an empty video id stops the video. Also the control word POST /sim/control/youtube.
    bool pushYouTubeControl(int groupId, int uid, const QString& videoId, const QString& title,
        std::optional<double> position, bool paused);
    // The control words (also POST /sim/control/<verb> with the argument as body): "dialog TEXT",
    // "notice TITLE|TEXT", "buttons TEXT|CAPTION=URL|...", "version recurring|atsignout TEXT" (the
    // client-version check), "url MODE URL [sson] [default-browser]" (a page request: 1 default,
    // 2 hidden, 3 slider), "nag URL W H TYPE" (the upgrade offer: 1 new window, 2 browser), "drop" (every
    // chat connection breaks), "drop-hold" (a drop whose reconnection waits for "resume", or fails with
    // "loginfail"), "maintenance TEXT" (every session ends with the server-maintenance notice),
    // "maintenance-hold TEXT" (the same, and sign-ins are refused for maintenance with TEXT until
    // "maintenance-over"), "outage SECONDS" (the relay goes away for that long; 0: until "online"),
    // "checkin locked|unlocked|absent|500|again" (the daily check-in's answer; "again" undoes
    // today's check-ins),
    // "ads ok|fail|notjson|badformat|noadult|norotation|nourl|rotation0" (the ad configuration),
    // "signin-answer NAME normal|silence|server-text TEXT|error-3" (how NAME's password sign-ins
    // are answered), "gdpr on|off", "nick-delay NAME MS", "nick-fail NAME [on|off]" and
    // "kv-otl NAME" (see SignUpService), "qosrequest ITEMS" (the diagnostics reports wanted, as
    // the service writes them: "qtdiag;dxdiag").
    // What it did, or an error starting with "error:".
    QString control(const QString& verb, const QString& argument);
    // The chat-log words of `control` (history-fail, history-delay, say, whisper, gift, feed,
    // edit-fail, delete-fail, yt, invite); empty for any other word.
    QString chatlogControl(const QString& verb, const QString& argument);
    // The camera words of `control`: "publish UID|NAME on|off [h264] [TABLE]",
    // "webcamrestrict on|off [TABLE]", "move UID|NAME", "size UID|NAME W H"; empty for any other.
    QString videoControl(const QString& verb, const QString& argument);
    // The audio side: a world user starts or stops talking in a room; a room's voice drops.
    void setTalker(int groupId, int uid, bool talking);
    int dropAudio(int groupId);
    // "audio-in", "audio-out", "camera", "camera-twins" (two cameras of one name) or empty for
    // all: the engines' devices go or come back.
    QString plugDevices(const QString& kind, bool plugged);
    // The engine hears `uid` speak into a closed microphone in the room.
    int talkWhileMuted(int groupId, int uid);
    // A room admin's actions (ChatServer): removal ("ban", "bounce", "kick"), microphone rights,
    // admin mute, featured mode, microphone time limit.
    bool removeFromRoom(int groupId, int uid, const QString& action, const QString& adminName = QString(),
        const QString& message = QString());
    bool restrictMember(int groupId, int uid, bool restricted);
    bool adminMute(int groupId, int uid, const QString& adminName);
    // A member of the room joins the microphone queue (or leaves it).
    bool pushMicRequest(int groupId, int uid, bool asking);
    // A member's flair, crown, recent gift or big-spender tier changes (ChatServer::pushMemberBadge).
    bool pushMemberBadge(int groupId, int uid, const QString& badge, int number, const QString& icon = QString());
    bool setFeaturedMode(int groupId, int mode, int presenterUid = 0);
    bool setMicTimer(int groupId, int seconds);
    bool setTextRestriction(int groupId, bool restricted);
    // Fills a room with made-up guests, so the next join gets a member list of that size.
    bool setRoomCrowd(int groupId, int count);

private:
    std::unique_ptr<SimServicePrivate> d;
};

} // namespace sim
