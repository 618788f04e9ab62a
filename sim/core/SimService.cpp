/*
 * Builds, runs and tears down the simulated service: an HTTP server with its routes, and a relay
 * thread on which the chat, media and relay servers are created, used and destroyed. start() loads
 * the world, registers routes, binds HTTP and then opens the relay; shutDown() takes this apart in
 * an order that keeps handlers away from deleted objects. Calls from other threads reach the
 * relay-thread servers through onRelayThread or askChat and copy the result back. control() parses
 * a control word's argument and turns it into such calls or into settings of the HTTP-side
 * services.
 */
#include "sim/core/SimService.h"
#include "sim/core/PrivateRooms.h"
#include "sim/core/SimService_p.h"

#include "sim/common/RelayFrame.h"

#include "sim/core/ChatServer.h"
#include "sim/core/ClientConfig.h"
#include "sim/core/HistoryService.h"
#include "sim/core/Recorder.h"
#include "sim/core/RelayServer.h"
#include "sim/core/RestServer.h"
#include "sim/core/RoomAdminControlRoute.h"
#include "sim/core/RoomChatControlRoute.h"
#include "sim/core/ServiceClock.h"
#include "sim/core/SignInControlRoute.h"
#include "sim/core/World.h"
#include "sim/core/YouTubeControlRoute.h"

#include <QJsonDocument>
#include <QStringList>
#include <QThread>

#include <httplib.h>

namespace sim {

namespace {

// The buttons of "TEXT|CAPTION=URL|...": the error text for the first part that is none.
QString readButtons(const QStringList& parts, QVector<QPair<QString, QString>>& buttons)
{
    // Part 0 is the message text, so the buttons start at 1. Buttons read before a faulty part
    // stay in the list; callers drop it when an error text comes back.
    for (int i = 1; i < parts.size(); ++i) {
        const int eq = parts[i].indexOf(QLatin1Char('='));
        // The first "=" separates the two, so a URL may contain more of them: "Hello|Go=PAGE?a=b"
        // gives one button with the caption "Go" and the URL "PAGE?a=b".
        if (eq < 0)
            return QStringLiteral("error: a button is CAPTION=URL, not \"%1\"").arg(parts[i]);
        buttons.append({ parts[i].left(eq), parts[i].mid(eq + 1) });
    }
    return QString();
}

} // namespace

// Also cleans up after a failed start(), so it has to cope with parts that were never created:
// after a failed HTTP bind there is no relay thread and the whole thread block is skipped. `ads`
// and `attribution` are not reset here; the next start() replaces them.
void SimServicePrivate::shutDown()
{
    // Waits inside handlers are ended before the HTTP server is stopped. httplib joins its worker
    // threads when its listen loop ends, so a handler still waiting would hold up the stop.
    if (webServices)
        webServices->endStalls();
    youtubeSearch.endWaits();
    if (rest)
        rest->stop();
    // The HTTP server goes before the services that its route lambdas reach through `this`;
    // otherwise a late request could call into a deleted one. The relay thread still runs at this
    // point, because a handler under way may be waiting for its answer.
    rest.reset();
    history.reset();
    oauth.reset();
    signUp.reset();
    webServices.reset();
    if (thread) {
        // The three servers are destroyed on the thread that created them. unique_ptr::reset()
        // clears the pointer before it deletes the object, so a send callback that runs while the
        // relay is being destroyed finds d->relay null and sends nothing.
        onRelayThread([this] {
            relay.reset(); // first: it calls into the chat and media servers
            media.reset();
            chat.reset();
        });
        // quit() ends the event loop and wait() returns when the thread has finished. `context`
        // lives on that thread, so it is deleted from here only after the wait.
        thread->quit();
        thread->wait();
        delete context;
        context = nullptr;
        thread.reset();
    }
    running = false;
    relayPort = 0;
    httpPort = 0;
}

SimService::SimService()
    : d(std::make_unique<SimServicePrivate>())
{
}

SimService::~SimService()
{
    stop();
}

// On failure the reason is in *error, which is written without a null test. The failures up to the
// loading of the world return directly, as nothing has been built yet; the two later ones go
// through shutDown().
bool SimService::start(const SimOptions& options, QString* error)
{
    if (d->running) {
        *error = QStringLiteral("already running");
        return false;
    }
    // The calendar first: loading the world dates its conversations from now.
    readServiceClockShift();
    if (!d->world.load(options.fixturesPath, error))
        return false;

    // The servers and services held by pointer are made anew for each run. The ones held by value,
    // such as authKit, pages and analytics, live as long as the SimService and serve one run after
    // another.
    d->rest = std::make_unique<RestServer>(d->recorder, &d->world);
    d->history = std::make_unique<HistoryService>(d->world, d->recorder);
    // The lambda looks up d->history when the route function is called, not when it is added, so
    // the object must exist by the time the server installs its routes.
    d->rest->addRoutes([this](httplib::Server& server) { d->history->installRoutes(server); });
    d->rest->addRoutes([this](httplib::Server& server) { d->authKit.installRoutes(server); });
    // Routes match in the order they are added: the ad page before the pages' catch-all.
    d->ads = std::make_unique<AdService>([this] { return baseUrl(); });
    d->rest->addRoutes([this](httplib::Server& server) { d->ads->installRoutes(server); });
    // These routes include a page under /pages/, so like the ad page they must be added before
    // d->pages. The token function leads to the chat server on the relay thread.
    d->signUp = std::make_unique<SignUpService>(
        d->world, [this](const QString& name) { return mintOtlToken(name); });
    d->rest->addRoutes([this](httplib::Server& server) { d->signUp->installRoutes(server); });
    d->webServices = std::make_unique<WebServiceRoutes>(d->world, d->recorder);
    d->rest->addRoutes([this](httplib::Server& server) { d->webServices->installRoutes(server); });
    // The chat server does not exist yet when the hook is set, and HTTP is served before it does.
    // The hook therefore looks at d->chat at each call, on the relay thread, and does nothing
    // without it.
    d->history->setImMarkerSentHook([this](int uid, int other) {
        d->onRelayThread([&] {
            if (d->chat)
                d->chat->pushConversation(uid, other);
        });
    });
    d->history->setMarkerSendFault([this](httplib::Response& response) {
        return d->webServices->applyFault(QStringLiteral("marker"), response);
    });
    // Credits, gifts and packs are kept by the chat server, so each store action crosses to the
    // relay thread and copies the result back. The results start out as the answer for a missing
    // chat server: no value, an empty list, or "The store is closed." with the flag false.
    StoreActions store;
    store.credits = [this](const QString& loginKey) {
        // The optional keeps a balance of 0 apart from having no answer at all.
        std::optional<int> credits;
        d->onRelayThread([&] {
            if (d->chat)
                credits = d->chat->storeCredits(loginKey);
        });
        return credits;
    };
    // *sent is cleared before the hop, so the caller reads a definite false when there is no chat
    // server; otherwise storeBuyGift is in charge of it. buyCredits and getPack treat their flags
    // the same way.
    store.buyGift
        = [this](const QString& loginKey, int giftId, const QVector<int>& userIds, int groupId, bool* sent) {
              QString text = QStringLiteral("The store is closed.");
              *sent = false;
              d->onRelayThread([&] {
                  if (d->chat)
                      text = d->chat->storeBuyGift(loginKey, giftId, userIds, groupId, sent);
              });
              return text;
          };
    store.buyCredits = [this](const QString& loginKey, int credits, bool* bought) {
        QString text = QStringLiteral("The store is closed.");
        *bought = false;
        d->onRelayThread([&] {
            if (d->chat)
                text = d->chat->storeBuyCredits(loginKey, credits, bought);
        });
        return text;
    };
    store.reward = [this](const QString& loginKey, int credits) {
        std::optional<int> balance;
        d->onRelayThread([&] {
            if (d->chat)
                balance = d->chat->storeReward(loginKey, credits);
        });
        return balance;
    };
    store.getPack = [this](const QString& loginKey, const QString& packId, bool* owned) {
        QString text = QStringLiteral("The store is closed.");
        *owned = false;
        d->onRelayThread([&] {
            if (d->chat)
                text = d->chat->storeGetPack(loginKey, packId, owned);
        });
        return text;
    };
    store.ownedPacks = [this](const QString& loginKey) {
        QStringList packs;
        d->onRelayThread([&] {
            if (d->chat)
                packs = d->chat->storeOwnedPacks(loginKey);
        });
        return packs;
    };
    // The actions are in place before the HTTP server starts, so no page request can come in
    // without them.
    d->pages.setStoreActions(std::move(store));
    d->rest->addRoutes([this](httplib::Server& server) { d->pages.installRoutes(server); });
    d->oauth = std::make_unique<OAuthRoutes>(d->authKit, d->recorder, [this] { return baseUrl(); });
    // The visitor returns false when the URL is not the one-time-login page; the outcome of a
    // visit is in the status and body, as visitKvOtlPage() describes.
    d->oauth->setPageVisitor([this](const QString& url, const QString& origin, int* status, QString* body) {
        return d->signUp->visitKvOtlPage(url, origin, status, body);
    });
    d->rest->addRoutes([this](httplib::Server& server) { d->oauth->installRoutes(server); });
    d->rest->addRoutes([this](httplib::Server& server) { d->assetKnobs.installRoutes(server); });
    d->rest->addRoutes([this](httplib::Server& server) { d->crowns.installRoutes(server); });
    d->rest->addRoutes([this](httplib::Server& server) { d->analytics.installRoutes(server); });
    // The last function is a token test: a token counts if it is not empty and the world knows an
    // owner for it. The owner is looked up for this test alone and then dropped.
    d->attribution = std::make_unique<AttributionService>(
        d->recorder, [this] { return baseUrl(); },
        [this](const QString& token) {
            HistoryTokenOwner owner;
            return !token.isEmpty() && d->world.historyTokenOwner(token, &owner);
        });
    d->rest->addRoutes([this](httplib::Server& server) { d->attribution->installRoutes(server); });
    d->rest->addRoutes([this](httplib::Server& server) { installQosRecordRoute(server, d->qos); });
    d->rest->addRoutes(
        [this](httplib::Server& server) { d->chatImages.installRoutes(server, d->world, d->recorder); });
    d->rest->addRoutes([this](httplib::Server& server) { d->siteAssets.installRoutes(server); });
    d->rest->addRoutes(
        [this](httplib::Server& server) { d->profilePictures.installRoutes(server, d->recorder); });
    d->rest->addRoutes([this](httplib::Server& server) { d->youtubeSearch.installRoutes(server); });
    d->rest->addRoutes([this](httplib::Server& server) { installSignInControlRoute(server, *this); });
    d->rest->addRoutes([this](httplib::Server& server) { installRoomAdminControlRoute(server, *this); });
    d->rest->addRoutes([this](httplib::Server& server) { installYouTubeControlRoute(server, *this); });
    d->rest->addRoutes([this](httplib::Server& server) { installRoomChatControlRoute(server, *this); });
    // The other control words, after the exact routes above (routes match in the order added).
    d->rest->addRoutes([this](httplib::Server& server) {
        // The whole body is the argument, decoded as UTF-8, so spaces, bars and non-ASCII text
        // reach control() as sent. The pattern takes only lower-case letters and hyphens, and a
        // control word with a digit or a capital could not be reached here. The "error:" prefix of
        // an answer is what becomes status 400.
        server.Post(R"(/sim/control/([a-z-]+))", [this](const httplib::Request& req, httplib::Response& res) {
            const QString answer = control(QString::fromStdString(req.matches[1].str()),
                QString::fromUtf8(req.body.data(), static_cast<int>(req.body.size())));
            if (answer.startsWith(QLatin1String("error:")))
                res.status = 400;
            res.set_content(answer.toStdString() + "\n", "text/plain");
        });
    });
    // The document names the HTTP port, so bind first, then fill it in before any request
    // can need it (the relay is not listening yet, so no client has it).
    QString httpError;
    // A failure here happens before the relay thread exists, so shutDown() has only the HTTP side
    // to clear.
    if (!d->rest->start(options.httpPort, &httpError)) {
        *error = httpError;
        d->shutDown();
        return false;
    }
    // The port is read back from the server, because baseUrl() is built from it and the bootstrap
    // document needs the address actually bound.
    d->httpPort = d->rest->port();
    // One option does two things: a nickname puts the page into the bootstrap document and also
    // names the user it signs in. Without one, the sign-up service keeps the user it has.
    d->showKvOtlPage = !options.kvOtlNickname.isEmpty();
    if (d->showKvOtlPage)
        d->signUp->control(QStringLiteral("kv-otl"), options.kvOtlNickname);
    // The same text goes to the HTTP server here and to the chat server below, so the two cannot
    // disagree about the address.
    const QString bootstrap = QString::fromUtf8(
        QJsonDocument(bootstrapDocument(baseUrl(), d->showKvOtlPage)).toJson(QJsonDocument::Compact));
    d->rest->setBootstrapJson(bootstrap);

    // `context` has no parent because moveToThread() refuses an object that has one. It is moved
    // before the thread starts, and QThread's default run() provides the event loop that delivers
    // calls to it.
    d->thread = std::make_unique<QThread>();
    d->thread->setObjectName(QStringLiteral("sim-relay"));
    d->context = new QObject;
    d->context->moveToThread(d->thread.get());
    d->thread->start();
    bool listening = false;
    QString relayError;
    // The locals are captured by reference and read right after the call, so onRelayThread must
    // not return before the function has run.
    d->onRelayThread([&] {
        // Chat and media are made first because the relay is handed both. Their send callbacks
        // need the relay in turn, so they look at d->relay at each call and drop the payload while
        // it is null. The callbacks outlive start() and therefore capture `this` alone, not its
        // locals.
        d->chat
            = std::make_unique<ChatServer>(d->world, d->recorder, [this](int c, const std::string& payload) {
                  if (d->relay)
                      d->relay->sendChat(c, payload);
              });
        d->chat->setAuthKit(&d->authKit);
        d->chat->setBootstrapJson(bootstrap);
        d->chat->setReplyDelayMs(options.replyDelayMs);
        d->chat->setBotChatterEnabled(options.botChatter);
        d->media
            = std::make_unique<MediaServer>(d->world, d->recorder, [this](int c, const std::string& payload) {
                  if (d->relay)
                      d->relay->sendMedia(c, payload);
              });
        d->relay = std::make_unique<RelayServer>(*d->chat, d->recorder);
        d->relay->setMediaServer(d->media.get());
        d->relay->setQosRecords(&d->qos);
        // The port or the error text is fetched while still on the relay thread, so that the relay
        // object is not touched from this one.
        listening = d->relay->listen(options.relayPort);
        if (listening)
            d->relayPort = d->relay->port();
        else
            relayError = d->relay->errorString();
    });
    // By now HTTP answers and the relay thread runs, so this failure needs the full shutDown().
    if (!listening) {
        *error = QStringLiteral("cannot listen on 127.0.0.1:%1: %2").arg(options.relayPort).arg(relayError);
        d->shutDown();
        return false;
    }
    // Set last, so that a half-built service never counts as running: writeConfig() and a second
    // start() both go by this flag.
    d->running = true;
    return true;
}

// Can be called again: the second call finds neither servers nor a relay thread. The destructor
// relies on this after an explicit stop.
void SimService::stop()
{
    d->shutDown();
}

bool SimService::isRunning() const
{
    return d->running;
}

quint16 SimService::httpPort() const
{
    return d->httpPort;
}

quint16 SimService::relayPort() const
{
    return d->relayPort;
}

// The port in the address is 0 until HTTP is bound and again after a stop. This is why the ad,
// OAuth and attribution services get a function that calls this one instead of a ready string.
QString SimService::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(d->httpPort);
}

bool SimService::startHttpsTwin(const QString& certPath, const QString& keyPath, QString* error)
{
    if (!d->rest) {
        *error = QStringLiteral("not running");
        return false;
    }
    return d->rest->startHttpsTwin(certPath, keyPath, error);
}

// Empty without an HTTP server and also while the twin has no port, so callers can test the string
// alone.
QString SimService::httpsBaseUrl() const
{
    const quint16 port = d->rest ? d->rest->httpsTwinPort() : 0;
    return port ? QStringLiteral("https://127.0.0.1:%1").arg(port) : QString();
}

QString SimService::relayEndpoint() const
{
    return QStringLiteral("127.0.0.1:%1").arg(d->relayPort);
}

// The file needs both ports, and these are known only after a complete start().
bool SimService::writeConfig(const QString& file, QString* error) const
{
    if (!d->running) {
        *error = QStringLiteral("the service is not running");
        return false;
    }
    return writeClientConfiguration(file, baseUrl(), d->relayPort, error, d->showKvOtlPage);
}

Recorder& SimService::recorder()
{
    return d->recorder;
}

QosRecords& SimService::qosRecords()
{
    return d->qos;
}

QVector<QByteArray> SimService::analyticsEvents() const
{
    return d->analytics.events();
}

// Empty before the first start(). After a stop the object of the last run is still there, so its
// requests can be read until the next start().
QVector<AttributionRequest> SimService::attributionRequests() const
{
    return d->attribution ? d->attribution->requests() : QVector<AttributionRequest>();
}

World& SimService::world()
{
    return d->world;
}

AuthKitService& SimService::authKit()
{
    return d->authKit;
}

// The first argument of askChat is the answer when there is no chat server, so an empty string can
// mean either that or that no code is waiting.
QString SimService::pendingCode(const QString& address)
{
    return d->askChat(QString(), [&](ChatServer& chat) { return chat.pendingCode(address); });
}

// Handed to the sign-up service as its token function, and called there from HTTP threads. It
// waits for the relay thread, so a caller should not hold a lock of its own meanwhile.
QString SimService::mintOtlToken(const QString& nickname)
{
    return d->askChat(QString(), [&](ChatServer& chat) { return chat.mintOtlToken(nickname); });
}

// `ok` lives on this thread's stack and is written on the relay thread, so the pattern used
// throughout this file depends on onRelayThread waiting for the function. False covers a missing
// chat server as well as a refusal.
bool SimService::requireTwoStep(const QString& nickname, const QString& phone)
{
    bool ok = false;
    d->onRelayThread([&] { ok = d->chat && d->chat->requireTwoStep(nickname, phone); });
    return ok;
}

QString SimService::pendingTwoStepCode(const QString& nickname)
{
    return d->askChat(QString(), [&](ChatServer& chat) { return chat.pendingTwoStepCode(nickname); });
}

int SimService::timeOutTwoStep(const QString& nickname)
{
    return d->askChat(0, [&](ChatServer& chat) { return chat.timeOutTwoStep(nickname); });
}

void SimService::refuseNextCodeRequest()
{
    d->onRelayThread([this] {
        if (d->chat)
            d->chat->refuseNextCodeRequest();
    });
}

void SimService::setCodesExpired(bool expired)
{
    d->onRelayThread([this, expired] {
        if (d->chat)
            d->chat->setCodesExpired(expired);
    });
}

// Null before start() and after stop(). The object is deleted by the stop, so the pointer must not
// be kept across it.
OAuthRoutes* SimService::oauth()
{
    return d->oauth.get();
}

void SimService::simulateReconnect(int uid)
{
    d->onRelayThread([&] {
        if (d->chat)
            d->chat->simulateReconnect(uid);
    });
}

// The result is the number of connections broken, 0 without a relay. The "outage" control word
// passes 0 for an outage that lasts until comeBackOnline().
int SimService::goOffline(int backAfterMs)
{
    int n = 0;
    d->onRelayThread([&] { n = d->relay ? d->relay->goOffline(backAfterMs) : 0; });
    return n;
}

bool SimService::comeBackOnline()
{
    bool ok = false;
    d->onRelayThread([&] { ok = d->relay && d->relay->comeBack(); });
    return ok;
}

// Closes the connections of the chat channel alone, where goOffline() takes the relay itself away.
int SimService::dropChatConnections()
{
    int n = 0;
    d->onRelayThread(
        [&] { n = d->relay ? d->relay->closeChannel(static_cast<int>(RelayChannel::Chat)) : 0; });
    return n;
}

// The words are tested from top to bottom and the first match returns, so a narrow test must stand
// before a wider one for the same word, as "report" does. Parsing runs on the caller's thread;
// only the work on the chat, media and relay servers crosses over. A failure must be reported with
// a text that starts with "error:", as the control route goes by it.
QString SimService::control(const QString& verb, const QString& argument)
{
    // Shared by the branches that count sessions or connections; it stays 0 when the server asked
    // for is not there.
    int n = 0;
    if (verb == QLatin1String("ads"))
        return d->ads ? d->ads->setMode(argument) : QStringLiteral("error: not running");
    if (verb == QLatin1String("assets"))
        return d->assetKnobs.control(argument);
    if (verb == QLatin1String("analytics-status")) {
        bool ok = false;
        const int status = argument.trimmed().toInt(&ok);
        // The number is passed on only if the text was one, and setStatus() can still turn it
        // down; both cases end in the usage text.
        return ok && d->analytics.setStatus(status)
            ? QStringLiteral("analytics collector answers %1").arg(status)
            : QStringLiteral("error: analytics-status CODE");
    }
    if (verb == QLatin1String("attribution-status")) {
        bool ok = false;
        const int status = argument.trimmed().toInt(&ok);
        return ok && d->attribution->setEventStatus(status)
            ? QStringLiteral("attribution events answered with %1").arg(status)
            : QStringLiteral("error: attribution-status CODE");
    }
    if (verb == QLatin1String("attribution-shortlink")) {
        return d->attribution->setShortLinkMode(argument.trimmed())
            ? QStringLiteral("short links: %1").arg(argument.trimmed())
            : QStringLiteral("error: attribution-shortlink ok|junk|fail");
    }
    if (verb == QLatin1String("qoslog")) {
        // An engine's own QoS record (type 9001) on one channel; "truncated" cuts it after the
        // first two fields.
        const QStringList words = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // An empty argument gives an empty channel, which matches no name and so ends as -1 in the
        // error below. "truncated" is found at any place in the list.
        const QString channel = words.value(0);
        const bool truncated = words.contains(QStringLiteral("truncated"));
        const int relayChannel = channel == QLatin1String("chat") ? int(RelayChannel::Chat)
            : channel == QLatin1String("audio")                   ? int(RelayChannel::Audio)
            : channel == QLatin1String("video")                   ? int(RelayChannel::Video)
                                                                  : -1;
        if (relayChannel < 0)
            return QStringLiteral("error: qoslog chat|audio|video [truncated]");
        const std::string payload = engineQosLogRecord(channel, truncated);
        d->onRelayThread([&] { n = d->relay ? d->relay->sendToChannel(relayChannel, payload) : 0; });
        return QStringLiteral("QoS record sent to %1 %2 connection(s)").arg(n).arg(channel);
    }
    if (verb == QLatin1String("buddy-negative")) {
        d->onRelayThread([&] { n = d->chat ? d->chat->pushNegativeBuddy() : 0; });
        return QStringLiteral("buddy list with uid -1 sent to %1 session(s)").arg(n);
    }
    if (verb == QLatin1String("qosrequest")) {
        d->onRelayThread([&] { n = d->chat ? d->chat->pushQosRequestInfo(argument) : 0; });
        return QStringLiteral("diagnostics request sent to %1 session(s)").arg(n);
    }
    if (verb == QLatin1String("dialog")) {
        d->onRelayThread([&] { n = d->chat ? d->chat->pushInfoDialog(argument) : 0; });
        return QStringLiteral("dialog sent to %1 session(s)").arg(n);
    }
    if (verb == QLatin1String("version")) {
        // "recurring|atsignout TEXT"
        const QString kind = argument.section(QLatin1Char(' '), 0, 0);
        // The text is everything after the first space, with its inner spaces kept: "atsignout
        // Please update" gives the kind "atsignout" and the text "Please update".
        const QString text = argument.section(QLatin1Char(' '), 1).trimmed();
        if (kind != QLatin1String("recurring") && kind != QLatin1String("atsignout"))
            return QStringLiteral("error: version recurring|atsignout TEXT");
        d->onRelayThread(
            [&] { n = d->chat ? d->chat->pushVersionCheck(kind == QLatin1String("atsignout"), text) : 0; });
        return QStringLiteral("version check sent to %1 session(s)").arg(n);
    }
    if (verb == QLatin1String("url")) {
        // "MODE URL [sson] [default-browser]"; mode 3 (slider) opens at 400 x 300.
        const QStringList words = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool numeric = false;
        const int mode = words.value(0).toInt(&numeric);
        if (!numeric || words.size() < 2)
            return QStringLiteral("error: url MODE URL [sson] [default-browser]");
        // The optional words are searched for in the whole list, so their order does not matter:
        // "3 PAGE default-browser sson" sets both flags.
        const bool sson = words.contains(QLatin1String("sson"));
        const bool browser = words.contains(QLatin1String("default-browser"));
        d->onRelayThread(
            [&] { n = d->chat ? d->chat->pushShowUrl(mode, words.at(1), sson, browser, 400, 300) : 0; });
        return QStringLiteral("page request sent to %1 session(s)").arg(n);
    }
    if (verb == QLatin1String("nag")) {
        // "URL W H TYPE"
        const QStringList words = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The argument is split at spaces, so a URL with a space in it makes five words and is
        // refused.
        if (words.size() != 4)
            return QStringLiteral("error: nag URL W H TYPE");
        d->onRelayThread([&] {
            n = d->chat ? d->chat->pushUpdateNag(
                    words.at(0), words.at(1).toInt(), words.at(2).toInt(), words.at(3).toInt())
                        : 0;
        });
        return QStringLiteral("upgrade offer sent to %1 session(s)").arg(n);
    }
    if (verb == QLatin1String("notice")) {
        // Only the first bar separates title and text: "News|a|b" has the title "News" and the
        // text "a|b". Without a bar the whole argument is the text and the title is empty.
        const int bar = argument.indexOf(QLatin1Char('|'));
        const QString title = bar < 0 ? QString() : argument.left(bar);
        const QString text = bar < 0 ? argument : argument.mid(bar + 1);
        d->onRelayThread([&] { n = d->chat ? d->chat->pushNotice(title, text) : 0; });
        return QStringLiteral("notice sent to %1 session(s)").arg(n);
    }
    if (verb == QLatin1String("page")) {
        // "TARGET [URL]": the server asks for a refresh of that embedded page.
        const QString target = argument.section(QLatin1Char(' '), 0, 0);
        const QString url = argument.section(QLatin1Char(' '), 1).trimmed();
        if (target.isEmpty())
            return QStringLiteral("error: page TARGET [URL]");
        d->onRelayThread([&] { n = d->chat ? d->chat->pushRefreshWebPage(target, url) : 0; });
        return QStringLiteral("page refresh sent to %1 session(s)").arg(n);
    }
    if (verb == QLatin1String("buttons")) {
        const QStringList parts = argument.split(QLatin1Char('|'));
        QVector<QPair<QString, QString>> buttons;
        // A single faulty button refuses the whole message, so nothing is sent for an argument
        // that is half right.
        const QString notButton = readButtons(parts, buttons);
        if (!notButton.isEmpty())
            return notButton;
        d->onRelayThread([&] { n = d->chat ? d->chat->pushButtons(parts.value(0), buttons) : 0; });
        return QStringLiteral("buttons sent to %1 session(s)").arg(n);
    }
    if (verb == QLatin1String("myinfo")) {
        return d->askChat(QStringLiteral("error: not running"),
            [&](ChatServer& chat) { return chat.pushMyInfo(argument); });
    }
    if (verb == QLatin1String("cast") || verb == QLatin1String("uncast")) {
        const QStringList parts = argument.split(QLatin1Char('|'));
        QVector<QPair<QString, QString>> buttons;
        const QString notButton = readButtons(parts, buttons);
        if (!notButton.isEmpty())
            return notButton;
        // The two words differ only in this flag; the button syntax and the push are the same.
        const bool banner = verb == QLatin1String("cast");
        d->onRelayThread([&] { n = d->chat ? d->chat->pushCast(parts.value(0), buttons, banner) : 0; });
        return QStringLiteral("%1 sent to %2 session(s)").arg(verb).arg(n);
    }
    if (verb == QLatin1String("drop"))
        return QStringLiteral("dropped %1 chat connection(s)").arg(dropChatConnections());
    if (verb == QLatin1String("drop-hold")) {
        // The hold is set before the connections are dropped. The other way round, a client that
        // reconnects at once could sign in before the hold takes effect.
        d->onRelayThread([&] {
            if (d->chat)
                d->chat->holdSignIns();
        });
        return QStringLiteral("dropped %1 chat connection(s); sign-ins wait for \"resume\"")
            .arg(dropChatConnections());
    }
    if (verb == QLatin1String("resume") || verb == QLatin1String("loginfail")) {
        const bool fail = verb == QLatin1String("loginfail");
        // Both words let the held sign-ins go; the flag decides whether they succeed or fail.
        d->onRelayThread([&] { n = d->chat ? d->chat->releaseSignIns(fail) : 0; });
        return QStringLiteral("%1 %2 waiting sign-in(s)").arg(fail ? "failed" : "resumed").arg(n);
    }
    if (verb == QLatin1String("outage")) {
        bool ok = false;
        // No argument means 0 seconds, which stands for an outage without an end. "30" becomes
        // goOffline(30000) and is announced as 30 s; "-1" and "soon" are refused.
        const int seconds = argument.trimmed().isEmpty() ? 0 : argument.trimmed().toInt(&ok);
        if (!argument.trimmed().isEmpty() && (!ok || seconds < 0))
            return QStringLiteral("error: outage takes a number of seconds, not \"%1\"").arg(argument);
        const int n = goOffline(seconds * 1000);
        return seconds > 0 ? QStringLiteral("offline for %1 s; %2 connection(s) broken").arg(seconds).arg(n)
                           : QStringLiteral("offline until \"online\"; %1 connection(s) broken").arg(n);
    }
    if (verb == QLatin1String("online"))
        return comeBackOnline() ? QStringLiteral("online") : QStringLiteral("error: the relay port is taken");
    if (verb == QLatin1String("maintenance-hold") || verb == QLatin1String("maintenance-over")) {
        const bool hold = verb == QLatin1String("maintenance-hold");
        d->onRelayThread([&] {
            if (!d->chat)
                return;
            // The state and the notice are handled in one visit to the relay thread, so no other
            // work there can come between them. The optional is set even for an empty text, so
            // "maintenance-hold" without words still holds; only "maintenance-over" clears it.
            d->chat->setMaintenance(hold ? std::optional<QString>(argument) : std::nullopt);
            n = hold ? d->chat->pushMaintenance(argument) : 0;
        });
        return hold
            ? QStringLiteral("maintenance until \"maintenance-over\"; notice sent to %1 session(s)").arg(n)
            : QStringLiteral("maintenance over");
    }
    if (verb == QLatin1String("maintenance")) {
        // Only sends the notice and leaves the held state alone, unlike "maintenance-hold".
        d->onRelayThread([&] { n = d->chat ? d->chat->pushMaintenance(argument) : 0; });
        return QStringLiteral("maintenance notice sent to %1 session(s)").arg(n);
    }
    if (verb == QLatin1String("checkin"))
        return d->pages.setCheckInMode(argument);
    if (verb == QLatin1String("fail-join")) {
        // "fail-join TABLE [text]": the room's next join is refused with the text.
        const int space = argument.indexOf(QLatin1Char(' '));
        bool numeric = false;
        // For "5001 Full tonight" the space is at index 4, so the table is 5001 and the text "Full
        // tonight". With "5001" alone the whole argument is the table and the default text
        // applies.
        const int table = argument.left(space < 0 ? argument.size() : space).toInt(&numeric);
        QString text = space < 0 ? QString() : argument.mid(space + 1).trimmed();
        if (text.isEmpty())
            text = QStringLiteral("This room is not available right now.");
        bool ok = false;
        // A table that is no number never reaches the chat server; `ok` stays false and the usage
        // text is returned, as it is when the chat server refuses the table.
        if (numeric)
            d->onRelayThread([&] { ok = d->chat && d->chat->failNextJoin(table, text); });
        return ok ? QStringLiteral("the next join of room %1 fails").arg(table)
                  : QStringLiteral("error: fail-join TABLE [text]");
    }
    if (verb == QLatin1String("mention")) {
        return d->askChat(QStringLiteral("error: not running"),
            [&](ChatServer& chat) { return chat.pushMention(argument); });
    }
    if (verb == QLatin1String("unread") || verb == QLatin1String("open")) {
        return d->askChat(QStringLiteral("error: not running"), [&](ChatServer& chat) {
            return verb == QLatin1String("unread") ? chat.pushUnreadCount(argument)
                                                   : chat.pushFollowedRoomOpened(argument);
        });
    }
    if (verb == QLatin1String("status")) {
        return d->askChat(QStringLiteral("error: not running"),
            [&](ChatServer& chat) { return chat.pushContactStatus(argument); });
    }
    // The verb is passed along because pushContactControl tells these words apart itself. A new
    // word of this family has to be added here as well, or it is never handed on.
    if (verb == QLatin1String("privacy") || verb == QLatin1String("privacy-hold")
        || verb == QLatin1String("flair") || verb == QLatin1String("crown") || verb == QLatin1String("room")
        || verb == QLatin1String("search-hold") || verb == QLatin1String("search-release")
        || verb == QLatin1String("search-delay")) {
        return d->askChat(QStringLiteral("error: not running"),
            [&](ChatServer& chat) { return chat.pushContactControl(verb, argument); });
    }
    // "report check|send OUTCOME" sets how abuse reports are answered; "report IMID ID" marks a message.
    if (verb == QLatin1String("report")
        && (argument.startsWith(QLatin1String("check")) || argument.startsWith(QLatin1String("send"))))
        return d->rest->directoryControl(verb, argument);
    // "report" arrives here only when its argument does not begin with "check" or "send"; those
    // were taken by the test above, so the order of the two must stay.
    if (verb == QLatin1String("admin-delete") || verb == QLatin1String("urlmeta")
        || verb == QLatin1String("report") || verb == QLatin1String("token")
        || verb == QLatin1String("token-fail") || verb == QLatin1String("refuse-clear")
        || verb == QLatin1String("hostile-image") || verb == QLatin1String("imgift")) {
        return d->askChat(QStringLiteral("error: not running"),
            [&](ChatServer& chat) { return chat.pushImControl(verb, argument); });
    }
    if (verb == QLatin1String("mute-silent")) {
        return d->askChat(QStringLiteral("error: not running"),
            [&](ChatServer& chat) { return chat.pushMentionMuteControl(argument); });
    }
    if (verb == QLatin1String("gift") || verb == QLatin1String("grant-pack")
        || verb == QLatin1String("revoke-pack")) {
        return d->askChat(QStringLiteral("error: not running"),
            [&](ChatServer& chat) { return chat.pushGiftControl(verb, argument); });
    }
    if (verb == QLatin1String("history-status") || verb == QLatin1String("history-body")) {
        // history-status CODE: every history page answers CODE (200 restores them);
        // history-body html|json: pages come as an HTML page with status 200, or as JSON again.
        bool numeric = false;
        const int status = argument.trimmed().toInt(&numeric);
        const bool isStatus = verb == QLatin1String("history-status");
        const QString body = argument.trimmed();
        // The two words share one test: a status must be a number from 100 to 599, a body must be
        // one of the two names. "history-status 99" and "history-body xml" are both refused with
        // their own usage text.
        if (isStatus ? !numeric || status < 100 || status > 599
                     : body != QLatin1String("html") && body != QLatin1String("json"))
            return isStatus ? QStringLiteral("error: history-status CODE")
                            : QStringLiteral("error: history-body html|json");
        if (!d->history)
            return QStringLiteral("error: not running");
        // These settings are made directly on the history service from the caller's thread,
        // without the relay thread.
        if (isStatus)
            d->history->setPageStatus(status);
        else
            d->history->setHtmlPages(body == QLatin1String("html"));
        return isStatus ? QStringLiteral("history pages answer %1").arg(status)
                        : QStringLiteral("history pages come as %1").arg(body);
    }
    if (verb == QLatin1String("callpolicy") || verb == QLatin1String("call")
        || verb == QLatin1String("call-cancel")) {
        return d->askChat(QStringLiteral("error: not running"),
            [&](ChatServer& chat) { return chat.pushCallControl(verb, argument); });
    }
    if (verb == QLatin1String("cache")) {
        return d->askChat(QStringLiteral("error: not running"),
            [&](ChatServer& chat) { return chat.pushCacheDataControl(argument); });
    }
    if (verb == QLatin1String("im") || verb == QLatin1String("crowd") || verb == QLatin1String("buddies")
        || verb == QLatin1String("recents") || verb == QLatin1String("privatecrowd")) {
        return d->askChat(QStringLiteral("error: not running"),
            [&](ChatServer& chat) { return chat.pushContactListControl(verb, argument); });
    }
    // These words belong to the HTTP side: the first four steer the room directory, while "hold",
    // "release" and "mentionables" steer the mention search.
    if (verb == QLatin1String("roomcount") || verb == QLatin1String("dir-delay")
        || verb == QLatin1String("dir-fail") || verb == QLatin1String("tree-empty")
        || verb == QLatin1String("hold") || verb == QLatin1String("release")
        || verb == QLatin1String("mentionables"))
        return d->rest->directoryControl(verb, argument);
    if (verb == QLatin1String("rest-delay") || verb == QLatin1String("rest-empty")) {
        // "rest-delay ids MS" answers the room look-up by ids late; "rest-empty ids on|off" without rooms.
        const QStringList words = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool numeric = false;
        const int value = words.value(1).toInt(&numeric);
        const bool delay = verb == QLatin1String("rest-delay");
        // The length is tested first, so words[0] and words[1] are read only when both exist. The
        // number parsed above is ignored for "rest-empty", whose second word must be "on" or
        // "off".
        const bool valid = words.size() == 2 && words[0] == QLatin1String("ids")
            && (delay ? numeric && value >= 0 && value <= 60000
                      : words[1] == QLatin1String("on") || words[1] == QLatin1String("off"));
        if (!valid)
            return delay ? QStringLiteral("error: rest-delay ids MS, MS from 0 to 60000")
                         : QStringLiteral("error: rest-empty ids on|off");
        if (delay)
            d->roomsByIdsDelayMs = value;
        else
            d->roomsByIdsEmpty = words[1] == QLatin1String("on");
        // The look-up takes both settings in one call, so each is remembered and the other is sent
        // along unchanged. After "rest-delay ids 500", "rest-empty ids on" sends 500 and true, and
        // the answer reads "500 ms late, without rooms".
        d->rest->setRoomsByIds(d->roomsByIdsDelayMs, d->roomsByIdsEmpty);
        return QStringLiteral("rooms by ids: %1 ms late%2")
            .arg(d->roomsByIdsDelayMs)
            .arg(d->roomsByIdsEmpty ? QStringLiteral(", without rooms") : QString());
    }
    if (verb == QLatin1String("rest-fail")) {
        // "getMultiUserInfoByUids N": the next N user-information requests answer HTTP 500.
        const QStringList words = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool numeric = false;
        const int count = words.value(1).toInt(&numeric);
        // A missing or misspelt request name leaves a different first word, so it is refused in
        // the same test as a bad count.
        if (words.value(0) != QLatin1String("getMultiUserInfoByUids") || !numeric || count < 0)
            return QStringLiteral("error: rest-fail getMultiUserInfoByUids N");
        d->rest->failUserInfo(count);
        return QStringLiteral("the next %1 user-information request(s) fail").arg(count);
    }
    if (verb == QLatin1String("bigroom")) {
        // "N [TABLE]": N made-up guests in that room (5001 unless named), for big member lists.
        const QStringList words = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool numeric = false;
        const int count = words.value(0).toInt(&numeric);
        WorldRoom room;
        // The room look-up comes last in the condition, so it runs only for a valid count and
        // `room` is filled whenever the test is passed. "300" alone looks up table 5001.
        if (!numeric || count < 0 || count > 100000
            || !world().roomByTable(words.size() > 1 ? words[1].toInt() : 5001, &room))
            return QStringLiteral("error: bigroom N [TABLE], N from 0 to 100000");
        // The crowd is set by the room's groupId, not by the table number in the argument, which
        // is why the room is looked up at all.
        setRoomCrowd(room.groupId, count);
        return QStringLiteral("%1 has %2 made-up guests").arg(room.name).arg(count);
    }
    if (verb == QLatin1String("live")) {
        return d->askChat(QStringLiteral("error: not running"),
            [&](ChatServer& chat) { return chat.pushWentLive(argument); });
    }
    if (verb == QLatin1String("private-fail-next")) {
        // KIND [TEXT]: the next private-room admin request of KIND is refused with TEXT.
        const QString kind = argument.section(QLatin1Char(' '), 0, 0);
        QString text = argument.section(QLatin1Char(' '), 1).trimmed();
        if (text.isEmpty())
            text = QStringLiteral("The service could not do that now.");
        // failNext() answers false for a kind it does not accept, and the usage text then names
        // the kinds. This goes to the world directly, without the relay thread.
        if (!d->world.privateRooms().failNext(kind, text))
            return QStringLiteral(
                "error: private-fail-next KIND [TEXT], KIND one of update, lockword, clear-lockword, "
                "regenerate, delete, clear-history");
        return QStringLiteral("the next %1 fails").arg(kind);
    }
    if (verb == QLatin1String("youtube-search"))
        return d->youtubeSearch.control(argument);
    // The test needs no object, so the word is recognised even when the service is stopped and
    // gets "not running" instead of "unknown control word".
    if (WebServiceRoutes::isControlWord(verb))
        return d->webServices ? d->webServices->control(verb, argument)
                              : QStringLiteral("error: not running");
    if (verb == QLatin1String("gdpr") || verb == QLatin1String("nick-delay")
        || verb == QLatin1String("nick-fail") || verb == QLatin1String("kv-otl"))
        return d->signUp ? d->signUp->control(verb, argument) : QStringLiteral("error: not running");
    if (verb == QLatin1String("signin-answer")) {
        // NAME WAY [TEXT...]
        const QString name = argument.section(QLatin1Char(' '), 0, 0);
        const QString way = argument.section(QLatin1Char(' '), 1, 1);
        // Section 2 runs to the end, so the text keeps its spaces: "bob server-text Try later"
        // gives "bob", "server-text" and "Try later".
        const QString text = argument.section(QLatin1Char(' '), 2);
        bool ok = false;
        d->onRelayThread([&] { ok = d->chat && d->chat->setSignInAnswer(name, way, text); });
        return ok ? QStringLiteral("%1's password sign-ins are answered: %2").arg(name, way)
                  : QStringLiteral("error: signin-answer NAME normal|silence|server-text TEXT|error-3");
    }
    if (verb == QLatin1String("plug") || verb == QLatin1String("unplug"))
        return plugDevices(argument.trimmed(), verb == QLatin1String("plug"));
    if (verb == QLatin1String("camfail")) {
        // [CODE]: the selected camera fails in every video engine (default 5, the camera did not start).
        bool numeric = true;
        // `numeric` starts as true because toInt is skipped for an empty argument, and the default
        // of 5 has to pass the test below.
        const int code = argument.trimmed().isEmpty() ? 5 : argument.trimmed().toInt(&numeric);
        if (!numeric || code < 0 || code > 9)
            return QStringLiteral("error: camfail [CODE], CODE from 0 to 9");
        int told = 0;
        d->onRelayThread([&] { told = d->media ? d->media->failCamera(code) : 0; });
        return QStringLiteral("camera failure %1 to %2 video engine(s)").arg(code).arg(told);
    }
    if (verb == QLatin1String("lose") || verb == QLatin1String("blurlayer")
        || verb == QLatin1String("blurstart") || verb == QLatin1String("pubdrop")) {
        // UID [REASON]: one publisher's stream event from every video engine ("lose bob 1": the
        // stream ended for the restriction; pubdrop names the publishing user). "lose bob 0 hold":
        // the stream cannot be reached again, so viewing requests go unanswered until he publishes.
        QStringList words = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // "hold" counts only as the third word and is then removed, so the rest is parsed like a
        // plain event. In "lose bob hold" it stands where the reason belongs, is no number and
        // leads to the error.
        const bool hold
            = verb == QLatin1String("lose") && words.size() == 3 && words.last() == QLatin1String("hold");
        if (hold)
            words.removeLast();
        bool numeric = false;
        // A number is taken as a uid first, and only other text is looked up as a nickname. An
        // unknown name leaves uid at 0, which the test below refuses together with a literal 0.
        int uid = words.value(0).toInt(&numeric);
        WorldUser named;
        if (!numeric && world().userByNickname(words.value(0), &named))
            uid = named.uid;
        bool reasonOk = true;
        const int reason = words.size() > 1 ? words.at(1).toInt(&reasonOk) : 0;
        // Checked after "hold" has been removed, so "lose bob 1 more" is refused while "lose bob 0
        // hold" passes.
        const bool tooMany = verb == QLatin1String("lose") && words.size() > 2;
        if (uid == 0 || !reasonOk || reason < 0 || reason > 1 || tooMany)
            return QStringLiteral("error: %1 UID|NAME%2")
                .arg(verb, verb == QLatin1String("lose") ? " [0|1] [hold]" : "");
        int told = 0;
        d->onRelayThread([&] {
            // The hold is set before the event goes out, in the same visit to the relay thread, so
            // a viewing request sent in reply to the event already meets it.
            if (hold && d->chat)
                d->chat->holdStreamViewing(uid, true);
            told = d->media ? d->media->sendStreamEvent(verb, uid, reason) : 0;
        });
        return QStringLiteral("%1 %2 to %3 video engine(s)").arg(verb).arg(uid).arg(told);
    }
    if (verb == QLatin1String("burst")) {
        // audio|video: three device-added events 300 ms apart, as one hot-plug.
        const bool video = argument.trimmed() == QLatin1String("video");
        if (!video && argument.trimmed() != QLatin1String("audio"))
            return QStringLiteral("error: burst audio|video");
        int told = 0;
        d->onRelayThread([&] { told = d->media ? d->media->plugBurst(video) : 0; });
        return QStringLiteral("three device changes to %1 %2 engine(s)").arg(told).arg(argument.trimmed());
    }
    if (verb == QLatin1String("media-raw")) {
        // CHANNEL HEX...: one engine event exactly as written, for the client's dispatch edges.
        const QString channel = argument.section(QLatin1Char(' '), 0, 0);
        // Spaces between the digits are removed, so "01 FF" and "01FF" are the same event.
        const QByteArray hex = argument.section(QLatin1Char(' '), 1).remove(QLatin1Char(' ')).toLatin1();
        const QByteArray bytes = QByteArray::fromHex(hex);
        const bool video = channel == QLatin1String("video");
        // QByteArray::fromHex() skips characters that are no hexadecimal digits instead of
        // failing, so the bytes are turned back into text and compared: "0G" becomes one byte 00,
        // which reads "00" and is refused. Both sides are upper-cased so that the case of the
        // digits does not matter.
        if ((!video && channel != QLatin1String("audio")) || hex.size() % 2 != 0
            || bytes.toHex().toUpper() != hex.toUpper())
            return QStringLiteral("error: media-raw audio|video HEX (pairs of hexadecimal digits)");
        int told = 0;
        d->onRelayThread([&] { told = d->media ? d->media->sendRawEvent(video, bytes.toStdString()) : 0; });
        return QStringLiteral("%1 bytes to %2 %3 engine(s)").arg(bytes.size()).arg(told).arg(channel);
    }
    // An empty answer means that the word is not one of videoControl()'s, and the search goes on.
    // A word handled there or in chatlogControl() must therefore always answer with some text.
    const QString videoAnswer = videoControl(verb, argument);
    if (!videoAnswer.isEmpty())
        return videoAnswer;
    const QString chatlogAnswer = chatlogControl(verb, argument);
    if (!chatlogAnswer.isEmpty())
        return chatlogAnswer;
    return QStringLiteral("error: unknown control word \"%1\"").arg(verb);
}

// False stands for a missing chat server as well as for a line the chat server did not accept; the
// other bool calls below that go to the chat server work the same way.
bool SimService::say(int groupId, int uid, const QString& text)
{
    bool ok = false;
    d->onRelayThread([&] { ok = d->chat && d->chat->say(groupId, uid, text); });
    return ok;
}

void SimService::setTalker(int groupId, int uid, bool talking)
{
    d->onRelayThread([&] {
        if (d->media)
            d->media->setTalker(groupId, uid, talking);
    });
}

// An empty kind means all devices. "camera-twins" counts as cameras too and also sets the `twins`
// flag; "audio-in" selects the inputs alone, so the video count in the answer stays 0.
QString SimService::plugDevices(const QString& kind, bool plugged)
{
    const bool all = kind.isEmpty();
    const bool inputs = all || kind == QLatin1String("audio-in");
    const bool outputs = all || kind == QLatin1String("audio-out");
    const bool twins = kind == QLatin1String("camera-twins");
    const bool cameras = all || twins || kind == QLatin1String("camera");
    if (!inputs && !outputs && !cameras)
        return QStringLiteral(
            "error: plug and unplug take audio-in, audio-out, camera, camera-twins or nothing, not \"%1\"")
            .arg(kind);
    int audio = 0;
    int video = 0;
    d->onRelayThread([&] {
        if (!d->media)
            return;
        // Inputs and outputs go out in one call with a flag each, so that "all devices" is one
        // audio change and not two.
        if (inputs || outputs)
            audio = d->media->setAudioDevicesPlugged(inputs, outputs, plugged);
        if (cameras)
            video = d->media->setCamerasPlugged(plugged, twins);
    });
    return QStringLiteral("%1 %2: told %3 audio and %4 video engine(s)")
        .arg(plugged ? "plugged" : "unplugged", all ? QStringLiteral("all devices") : kind)
        .arg(audio)
        .arg(video);
}

int SimService::dropAudio(int groupId)
{
    int n = 0;
    d->onRelayThread([&] { n = d->media ? d->media->dropAudio(groupId) : 0; });
    return n;
}

bool SimService::editRoomLine(int groupId, qint64 messageId, const QString& text)
{
    bool ok = false;
    d->onRelayThread(
        [&] { ok = d->chat && d->chat->reviseLine(groupId, messageId, QStringLiteral("edit"), text); });
    return ok;
}

bool SimService::deleteRoomLine(int groupId, qint64 messageId, bool byAdmin)
{
    bool ok = false;
    // Edits and deletions share reviseLine() and differ in the action name. A deletion passes an
    // empty text, and the admin form only changes the name.
    const QString action = byAdmin ? QStringLiteral("adminDelete") : QStringLiteral("delete");
    d->onRelayThread([&] { ok = d->chat && d->chat->reviseLine(groupId, messageId, action, QString()); });
    return ok;
}

bool SimService::whisper(int groupId, int fromUid, int toUid, const QString& text)
{
    bool ok = false;
    d->onRelayThread([&] { ok = d->chat && d->chat->whisper(groupId, fromUid, toUid, text); });
    return ok;
}

bool SimService::sticker(int groupId, int uid, const QString& stickerName)
{
    bool ok = false;
    d->onRelayThread([&] { ok = d->chat && d->chat->sticker(groupId, uid, stickerName); });
    return ok;
}

bool SimService::serverText(int groupId, const QString& text, bool welcome)
{
    bool ok = false;
    d->onRelayThread([&] { ok = d->chat && d->chat->serverText(groupId, text, welcome); });
    return ok;
}

bool SimService::giftToRoom(
    int groupId, int fromUid, int giftId, const QString& giftName, const QString& text)
{
    bool ok = false;
    d->onRelayThread([&] { ok = d->chat && d->chat->giftToRoom(groupId, fromUid, giftId, giftName, text); });
    return ok;
}

bool SimService::giftToMember(int groupId, int fromUid, int receiverUid, int giftId, const QString& giftName)
{
    bool ok = false;
    d->onRelayThread(
        [&] { ok = d->chat && d->chat->giftToMember(groupId, fromUid, receiverUid, giftId, giftName); });
    return ok;
}

// Goes to the history service on the caller's thread. Without a running service the request is
// dropped and not remembered for the next start.
void SimService::failNextHistoryRequests(int count)
{
    if (d->history)
        d->history->failNextHistoryRequests(count);
}

int SimService::historyPagesInFlight() const
{
    return d->history ? d->history->pagesInFlight() : 0;
}

bool SimService::pushYouTubeControl(int groupId, int uid, const QString& videoId, const QString& title,
    std::optional<double> position, bool paused)
{
    bool ok = false;
    d->onRelayThread(
        [&] { ok = d->chat && d->chat->pushYouTubeControl(groupId, uid, videoId, title, position, paused); });
    return ok;
}

// Counted on the relay thread like other uses of the relay, so even this const call waits for that
// thread.
int SimService::relayConnectionCount() const
{
    int n = 0;
    d->onRelayThread([&] { n = d->relay ? d->relay->connectionCount() : 0; });
    return n;
}

} // namespace sim
