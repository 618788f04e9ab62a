/*
 * Merges defaults, server document, local file and runtime override, later ones winning, into one
 * result with a "bootstrap" and a "client" section, and serves typed getters from it. The
 * constructor builds a first result from the local sources and requests the server document once
 * the event loop runs. Its arrival rebuilds the result and emits changed; the first arrival or
 * failure also releases the work queued in the observer. Configuration getters read the current
 * result on each call, so values kept by callers go stale after changed. Getters that expand a URL
 * first withhold the login key from hosts outside the service.
 */
#include "core/router/Router.h"
#include "core/router/Router_p.h"

#include "core/router/BootstrapObserver.h"
#include "core/router/MergeJsonObjects.h"
#include "domain/RoomId.h"
#include "domain/ServerGateway.h"
#include "domain/UrlProcessor.h"
#include "domain/config/ConfigSettings.h"
#include "domain/config/LocalConfigSource.h"

#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QTimer>
#include <QRegularExpression>
#include <QUrlQuery>

#include <cmath>
#include <limits>

namespace core {
namespace {

Q_LOGGING_CATEGORY(lcRouter, "core.router")

const QString bootstrapSection = QStringLiteral("bootstrap");
const QString clientSection = QStringLiteral("client");
// Replaced in urlText and in the bootstrap endpoints. Texts read in another way, such as
// youtube_thumbnail_host, keep it as written.
const QString servicePlaceholder = QStringLiteral("[SERVICE_URL]");
// Compiled-in defaults are a few kilobytes; the bound only guards against a broken build.
constexpr qint64 maxDefaultsSize = 4 * 1024 * 1024;

// Keeps only the two sections, and only when they are objects, so a malformed source cannot
// wipe the defaults of a whole section.
QJsonObject sectionsOnly(const QJsonObject& source, const char* what)
{
    QJsonObject result;
    for (const QString& name : { bootstrapSection, clientSection }) {
        const QJsonValue value = source.value(name);
        // An absent section is passed over silently; one that is present as, say, null or a string
        // is dropped with a warning.
        if (value.isObject())
            result.insert(name, value);
        else if (!value.isUndefined())
            qCWarning(lcRouter) << "Ignoring" << name << "of the" << what << "configuration: not an object";
    }
    return result;
}

// Every failure gives an empty object, so start-up goes on with the other sources and the getters
// use their own fallbacks.
QJsonObject loadDefaults(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcRouter) << "Cannot open the default configuration" << path;
        return {};
    }
    // Checked before readAll, which would otherwise load the whole file into memory.
    if (file.size() > maxDefaultsSize) {
        qCWarning(lcRouter) << "Default configuration too large:" << path;
        return {};
    }
    QJsonParseError error {};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (!doc.isObject()) {
        qCWarning(lcRouter) << "Default configuration is not a JSON object:" << error.errorString();
        return {};
    }
    return sectionsOnly(doc.object(), "default");
}

// An integral JSON number inside int range; fallback for anything else.
int toInt(const QJsonValue& value, int fallback)
{
    // No conversion from text: the string "5" gives the fallback, not 5.
    if (!value.isDouble())
        return fallback;
    const double number = value.toDouble();
    // The range is tested while the value is still a double, because converting a double that does
    // not fit into an int is undefined behaviour.
    if (!std::isfinite(number) || number < double(std::numeric_limits<int>::min())
        || number > double(std::numeric_limits<int>::max()))
        return fallback;
    // A fraction is cut towards zero and does not cause the fallback: 2.9 gives 2 and -2.9 gives
    // -2.
    return int(std::trunc(number));
}

// Absent and null mean "not configured". A value that is present but unusable counts as 0 instead:
// 7 gives 7, while the text "7" gives 0.
std::optional<int> optionalInt(const QJsonValue& value)
{
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    return toInt(value, 0);
}

int clampAupMinutes(const QJsonValue& value, bool* clamped)
{
    *clamped = false;
    // Without a usable number the interval is 1440 minutes, one day. This does not count as
    // clamping, so callers log no warning for it.
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return 1440;
    // Compared as a double, so that a huge value such as 1e300 reaches the upper limit instead of
    // overflowing the conversion at the end.
    const double minutes = value.toDouble();
    if (minutes < Router::minAupCheckIntervalMinutes) {
        *clamped = true;
        return Router::minAupCheckIntervalMinutes;
    }
    if (minutes > Router::maxAupCheckIntervalMinutes) {
        *clamped = true;
        return Router::maxAupCheckIntervalMinutes;
    }
    return int(minutes);
}

// Gives one entry per array element, so positions are kept: [1, true, null, [2]] becomes "1",
// "true", "" and "[2]". Anything other than an array gives an empty list. Numbers are written with
// 17 significant digits, enough to restore the same double, so 0.1 comes out as
// 0.10000000000000001.
QStringList textList(const QJsonValue& value)
{
    QStringList list;
    if (!value.isArray())
        return list;
    for (const QJsonValue& element : value.toArray()) {
        if (element.isString())
            list << element.toString();
        else if (element.isBool())
            list << (element.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
        else if (element.isDouble())
            list << QString::number(element.toDouble(), 'g', 17);
        else if (element.isArray())
            list << QString::fromUtf8(QJsonDocument(element.toArray()).toJson(QJsonDocument::Compact));
        else if (element.isObject())
            list << QString::fromUtf8(QJsonDocument(element.toObject()).toJson(QJsonDocument::Compact));
        else
            list << QString();
    }
    return list;
}

// Appends and does not replace: adding ref=b to a query with ref=a leaves both. Callers test for
// an empty URL first, because an added query would make it non-empty and hide that nothing was
// configured.
QUrl withItems(QUrl url, const QList<QPair<QString, QString>>& items)
{
    QUrlQuery query(url);
    for (const auto& item : items)
        query.addQueryItem(item.first, item.second);
    url.setQuery(query);
    return url;
}

// QHostAddress parses address literals and does no name lookup, so a host name gives a null
// address.
bool isIpAddress(const QString& host)
{
    return !QHostAddress(host).isNull();
}

// The public form of a room's table id used in room page addresses.
qint64 publicRoomNumber(int tableId)
{
    // Widened to 64 bits before the arithmetic: the multiplication by 256 below leaves the signed
    // 32-bit range once b passes 8388607.
    const qint64 b = qint64(tableId) + 2000000;
    const qint64 sum = (b & 0x7f) + ((b >> 8) & 0x7f) + ((b >> 16) & 0x7f) + ((b >> 24) & 0x7f);
    // The low byte is a sum over the bytes of b, seven bits of each. Table id 1 gives b = 2000001
    // = 0x1E8481, the sum 1 + 4 + 30 + 0 = 35, and 2000001 * 256 + 35 = 512000291. The mask is
    // needed because four terms can add up to 508.
    return b * 256 + (sum & 0xff);
}

// A literal in UTC, so rebuilding the program does not change the value sent in the startup
// request.
const QDateTime& buildTime()
{
    static const QDateTime time(QDate(2025, 11, 10), QTime(6, 22, 4), Qt::UTC);
    return time;
}

} // namespace

// A missing section becomes an empty object, so looking up an unknown section or key gives an
// undefined value and no error. The converters above then turn that into their fallback.
QJsonObject RouterPrivate::section(const QString& name) const
{
    return result.value(name).toObject();
}

QJsonValue RouterPrivate::value(const QString& sectionName, const QString& key) const
{
    return section(sectionName).value(key);
}

QJsonValue RouterPrivate::boot(const QString& key) const
{
    return value(bootstrapSection, key);
}

QJsonValue RouterPrivate::client(const QString& key) const
{
    return value(clientSection, key);
}

// Strict about the type: 1, "true" and null are not booleans and give the fallback.
bool RouterPrivate::flag(const QJsonValue& v, bool fallback) const
{
    return v.isBool() ? v.toBool() : fallback;
}

// Numbers and booleans are not turned into text; anything but a string gives a null string.
QString RouterPrivate::text(const QJsonValue& v) const
{
    return v.isString() ? v.toString() : QString();
}

QString RouterPrivate::serviceBase() const
{
    QString base = text(client(QStringLiteral("service_base_url"))).trimmed();
    // Trailing slashes go, so that "[SERVICE_URL]/help" expands with a single slash between the
    // two parts.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

// The service address is looked up on each call, so an override of service_base_url takes effect
// at once in every URL built from it. With no base configured the placeholder simply vanishes and
// "[SERVICE_URL]/help" becomes "/help", which has no host.
QString RouterPrivate::urlText(const QString& key) const
{
    QString t = text(boot(key)).trimmed();
    if (t.contains(servicePlaceholder))
        t.replace(servicePlaceholder, serviceBase());
    return t;
}

// Fills in the service address only. The login key check and the URL processor belong to expand,
// so a getter that returns this result directly leaves other placeholders in place.
QUrl RouterPrivate::plainUrl(const QString& key) const
{
    const QString t = urlText(key);
    return t.isEmpty() ? QUrl() : QUrl(t, QUrl::TolerantMode);
}

QUrl RouterPrivate::expand(QUrl url) const
{
    if (url.isEmpty())
        return url;
    // Has to come before the processor: the check looks for the placeholder itself and could not
    // recognise a key that had already been filled in.
    if (!q->isServiceUrl(url))
        url = withoutLoginKey(url);
    // Without a processor the URL is returned with its placeholders, but the login key rule above
    // has still been applied.
    return urlProcessor ? urlProcessor->process(url) : url;
}

QUrl RouterPrivate::expandedUrl(const QString& key) const
{
    return expand(plainUrl(key));
}

QUrl RouterPrivate::withoutLoginKey(QUrl url)
{
    QUrlQuery query(url);
    bool dropped = false;
    // A copy of the items, so removing from the query inside the loop does not disturb the
    // iteration.
    const auto items = query.queryItems(QUrl::PrettyDecoded);
    for (const auto& item : items) {
        if (item.second == brevont::domain::loginKeyPlaceholder) {
            // Removes every item of that name, so a second item with the same name and an ordinary
            // value goes as well.
            query.removeAllQueryItems(item.first);
            dropped = true;
        }
    }
    // The query is written back only after a removal, so that other URLs keep the exact form they
    // came in.
    if (dropped) {
        qCInfo(lcRouter) << "Login key withheld from a URL outside the service's hosts:" << url.host();
        url.setQuery(query);
    }
    return url;
}

// Starts again from the four sources instead of patching the last result, so a value hidden by a
// higher source returns when that source drops it. With qos_level 30 in the defaults, 20 from the
// server and 10 in the override the result is 10, and 20 once the override is emptied.
void RouterPrivate::recompute()
{
    // The server document is the content of the "bootstrap" section, not a pair of sections, so it
    // is wrapped here and cannot change "client" values.
    QJsonObject merged = mergeJsonObjects(defaults, QJsonObject { { bootstrapSection, serverBootstrap } });
    merged = mergeJsonObjects(merged, localFile);
    merged = mergeJsonObjects(merged, runtimeOverride);
    // toObject makes sure both sections exist as objects, even when no source supplied them.
    result = QJsonObject { { bootstrapSection, merged.value(bootstrapSection).toObject() },
        { clientSection, merged.value(clientSection).toObject() } };
}

// Emits only when the interval differs from the one last announced. The comparison comes before
// the warning, so a value that stays out of range is not logged again with each new document.
void RouterPrivate::announceAupMinutes()
{
    bool clamped = false;
    const int minutes = clampAupMinutes(boot(QStringLiteral("aup_check_interval_minutes")), &clamped);
    if (minutes == lastAupMinutes)
        return;
    if (clamped)
        qCWarning(lcRouter) << "aup_check_interval_minutes out of range, using" << minutes;
    lastAupMinutes = minutes;
    emit q->autoupdateIntervalMinutesChanged(minutes);
}

void RouterPrivate::markInitialized()
{
    if (initializedEmitted)
        return;
    // Set before the calls below, so a nested call made by a queued action or a slot returns at
    // once.
    initializedEmitted = true;
    // The queued work runs before the signal, so slots connected to initialized find it done.
    observer->setBootstrapped();
    emit q->initialized();
}

void RouterPrivate::onBootstrapReceived(const QJsonObject& document, bool fromCache)
{
    // For one request a cached document may be followed by a fresh one, and both are applied. In
    // the opposite order the cached one is dropped, as it would undo newer values. The mark lasts
    // until the next request clears it.
    if (fromCache && freshDocumentForCurrentRequest) {
        qCInfo(lcRouter) << "Ignoring a cached bootstrap document: a fresh one is in use";
        return;
    }
    if (!fromCache)
        freshDocumentForCurrentRequest = true;
    qCInfo(lcRouter) << "Bootstrap document received, from cache:" << fromCache;
    bootstrapReceived = true;
    // Replaces the earlier document whole: a key that the new one leaves out falls back to the
    // defaults, not to the earlier server value.
    serverBootstrap = document;
    // Has to precede the signals, because slots of changed and initialized call the getters and
    // would otherwise read the old result.
    recompute();
    emit q->changed();
    markInitialized();
    announceAupMinutes();
}

void RouterPrivate::onBootstrapFailure(int httpCode, int curlCode, const QString& message)
{
    qCWarning(lcRouter) << "Bootstrap download failed: http" << httpCode << "curl" << curlCode << message;
    // Once a document is in use or initialized has been sent, a later failed download changes
    // nothing and listeners hear nothing of it.
    if (bootstrapReceived || initializedEmitted)
        return;
    // Without a document the client still has to come up (and show the error): carry on
    // with what it has.
    emit q->changed();
    markInitialized();
    announceAupMinutes();
}

Router::Router(std::shared_ptr<brevont::domain::LocalConfigSource> localConfig,
    std::shared_ptr<brevont::domain::ServerGateway> gateway,
    std::shared_ptr<brevont::domain::ConfigSettings> settings,
    std::shared_ptr<brevont::domain::UrlProcessor> urlProcessor, RouterEnvironment environment,
    QObject* parent)
    : QObject(parent)
    , d(std::make_unique<RouterPrivate>())
{
    // Set first, because the private part emits signals and checks service URLs through this
    // pointer.
    d->q = this;
    d->localConfig = std::move(localConfig);
    d->gateway = std::move(gateway);
    d->settings = std::move(settings);
    d->urlProcessor = std::move(urlProcessor);
    d->environment = std::move(environment);
    // A child of the router, which therefore deletes it.
    d->observer = new helpers::BootstrapObserver(this);

    d->defaults = loadDefaults(d->environment.defaultsPath);
    if (d->localConfig) {
        // The whole contents are kept for the snapshot and for hasLocalConfig; only the two
        // sections take part in the merge.
        d->localFileContents = d->localConfig->contents();
        d->localFile = sectionsOnly(d->localFileContents, "local file");
    }
    // A stored override counts only while the setting to save it is on.
    if (d->settings && d->settings->saveConfigRuntimeOverride())
        d->runtimeOverride = sectionsOnly(d->settings->configRuntimeOverrideContents(), "saved override");
    d->recompute();
    bool clamped = false;
    // Recorded without a signal: the first result is already readable, and a server document with
    // the same interval then causes no announcement.
    d->lastAupMinutes = clampAupMinutes(d->boot(QStringLiteral("aup_check_interval_minutes")), &clamped);
    if (clamped)
        qCWarning(lcRouter) << "aup_check_interval_minutes out of range, using" << d->lastAupMinutes;

    if (d->gateway) {
        // With the router as context object Qt drops the connection when the router is destroyed,
        // so the shared gateway may outlive it.
        connect(d->gateway.get(), &brevont::domain::ServerGateway::bootstrapReceived, this,
            [this](const QJsonObject& document, bool fromCache) {
                d->onBootstrapReceived(document, fromCache);
            });
        connect(d->gateway.get(), &brevont::domain::ServerGateway::bootstrapLoadFailureDetails, this,
            [this](int httpCode, int curlCode, const QString& message) {
                d->onBootstrapFailure(httpCode, curlCode, message);
            });
    }
    // After the rest of start-up has connected to the gateway's bootstrap signals.
    QTimer::singleShot(0, this, &Router::initiateBootstrapDownload);
}

// Defined here, where RouterPrivate is a complete type, as deleting it requires.
Router::~Router() = default;

// The provider is called each time propsRewardsUrl builds its address, so a changed nickname shows
// up without a further call here. Without a provider the nickname is empty.
void Router::setOwnNicknameProvider(std::function<QString()> provider)
{
    d->ownNickname = std::move(provider);
}

void Router::initiateBootstrapDownload()
{
    if (!d->gateway) {
        qCWarning(lcRouter) << "No chat gateway: bootstrap download not started";
        return;
    }
    brevont::domain::StartupDataRequest request;
    request.platform = 0;
    request.appVersion = d->environment.appVersion;

    // "current" names the list to use: {"current": "live", "live": ["a", "b"], "test": ["c"]}
    // gives a and b. This comes from the "client" section, which the server document cannot alter.
    const QJsonObject endpoints = d->client(QStringLiteral("bootstrap_endpoints")).toObject();
    const QString current = endpoints.value(QStringLiteral("current")).toString();
    for (QString endpoint : textList(endpoints.value(current))) {
        endpoint = endpoint.trimmed();
        endpoint.replace(servicePlaceholder, d->serviceBase());
        if (!endpoint.isEmpty())
            request.bootstrapEndpoints << endpoint;
    }
    // Only a warning: the request is still sent, with an empty list.
    if (request.bootstrapEndpoints.isEmpty())
        qCWarning(lcRouter) << "No bootstrap endpoints configured under" << current;

    request.buildNumber = d->environment.appVersion.section(QLatin1Char('.'), 3, 3);
    if (d->settings)
        request.installId = d->settings->installId();
    request.buildTime = buildTime();
    request.protoLogging = d->flag(d->client(QStringLiteral("enable_server_proto_logging")));
    request.protos = textList(d->boot(QStringLiteral("protos")));
    request.secureProtos = textList(d->boot(QStringLiteral("secure_protos")));
    request.osName = d->environment.osName;
    request.cpuArchitecture = d->environment.cpuArchitecture;
    if (d->settings) {
        const QString advc = d->settings->advc();
        const QString refc = d->settings->refc();
        // Present whenever stored, even empty (it then counts as 0).
        if (!advc.isNull())
            request.advc = advc;
        if (!refc.isNull())
            request.refc = refc;
    }
    // Stays unset when not configured, which keeps that case apart from a configured 0.
    request.serverPingerIntervalMs = optionalInt(d->client(QStringLiteral("server_pinger_interval_ms")));
    // Left alone when absent or null. A value that is present but not a string is passed as an
    // empty string.
    const QJsonValue historyWs = d->boot(QStringLiteral("room_history_ws"));
    if (!historyWs.isUndefined() && !historyWs.isNull())
        request.roomHistoryWs = historyWs.toString();

    // Cleared before the request goes out: clearing it afterwards could wipe the mark of a fresh
    // document delivered during the call.
    d->freshDocumentForCurrentRequest = false;
    qCDebug(lcRouter) << "Requesting the bootstrap document from" << request.bootstrapEndpoints;
    d->gateway->startupData(request);
}

// Takes the place of the whole earlier override and is not merged into it, so an empty object
// removes the override. Nothing is saved here. changed is emitted even when the result is the same
// as before, the interval signal only when the interval differs.
void Router::setRuntimeOverride(const QJsonObject& contents)
{
    d->runtimeOverride = sectionsOnly(contents, "runtime override");
    d->recompute();
    emit changed();
    d->announceAupMinutes();
}

QJsonObject Router::runtimeOverride() const
{
    return d->runtimeOverride;
}

helpers::BootstrapObserver* Router::bootstrapObserver() const
{
    return d->observer;
}

// Judged by the raw contents, so a local file with neither section still counts, and still turns
// auto-login off.
bool Router::hasLocalConfig() const
{
    return !d->localFileContents.isEmpty();
}

ConfigurationSnapshot Router::configurationSnapshot() const
{
    // Filled by position, so the order must match the fields of ConfigurationSnapshot. All five
    // have the same type, and the compiler would not notice a swap.
    return { d->defaults, d->serverBootstrap, d->localFileContents, d->runtimeOverride, d->result };
}

QJsonObject Router::resultConfiguration() const
{
    return d->result;
}

// Strict parsing leaves a malformed base address invalid instead of correcting it, and
// isServiceUrl then accepts no URL at all.
QUrl Router::serviceBaseUrl() const
{
    return QUrl(d->serviceBase(), QUrl::StrictMode);
}

// Decides which URLs may carry the login key, so loosening a test here widens the set of hosts
// that can receive it.
bool Router::isServiceUrl(const QUrl& url) const
{
    const QUrl base = serviceBaseUrl();
    const QString baseHost = base.host().toLower();
    const QString host = url.host().toLower();
    if (!base.isValid() || baseHost.isEmpty() || host.isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    // https is always accepted, http only when the configured base address itself uses http.
    if (scheme != QLatin1String("https")
        && !(scheme == QLatin1String("http") && base.scheme() == QLatin1String("http")))
        return false;
    // A base without a port matches any port. With one, a URL that names no port counts as 443 or
    // 80 according to its scheme, so a base with port 443 matches an https URL without a port.
    if (host == baseHost)
        return base.port() == -1 || url.port(scheme == QLatin1String("https") ? 443 : 80) == base.port();
    // The dot in front makes this match whole labels: for the base host "svc", "a.svc" passes and
    // "xsvc" does not. An IP address has no subdomains, so there only equality counts.
    return !isIpAddress(baseHost) && host.endsWith(QLatin1Char('.') + baseHost);
}

// --- "client" section

std::optional<QString> Router::qtLogFile() const
{
    // An empty path is treated like a missing one.
    const QString path = d->text(d->client(QStringLiteral("qt_log_file")));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

int Router::delayBetweenRoomJoinsMs() const
{
    // As in the other getters built on toInt, the fallback replaces only a missing or unusable
    // value. A configured 0 or negative number is passed on as it is.
    return toInt(d->client(QStringLiteral("delay_between_room_joins_ms")), 4000);
}

int Router::delayBeforeFirstRoomJoinAfterReconnectMs() const
{
    return toInt(d->client(QStringLiteral("delay_before_first_room_join_after_reconnect_ms")), 2000);
}

int Router::roomChatlogMaxMessagesCount() const
{
    return toInt(d->client(QStringLiteral("room_chatlog_max_messages_count")), 500);
}

bool Router::roomMemberContextMenuServiceToolsEnabled() const
{
    return d->flag(d->client(QStringLiteral("room_member_context_menu_service_tools_enabled")));
}

int Router::roomsBrowserPaginatorChunkSize() const
{
    return toInt(d->client(QStringLiteral("rooms_browser_paginator_chunk_size")), 0);
}

bool Router::needToShowTableIdInRoomBrowser() const
{
    return d->flag(d->client(QStringLiteral("need_to_show_table_id_in_room_browser")));
}

// Account types 3 and 4 get true whatever the configuration says; the flag decides for the others.
bool Router::showFrameSize(int accountType) const
{
    return accountType == 3 || accountType == 4 || d->flag(d->client(QStringLiteral("show_frame_size")));
}

// The first source with an opinion decides. A local configuration file forbids auto-login
// outright, then a configured "autologin" value counts, and the user's saved setting is asked only
// when that is absent or null.
bool Router::isAutoLoginAllowed() const
{
    if (hasLocalConfig())
        return false;
    const QJsonValue value = d->client(QStringLiteral("autologin"));
    // toBool does not convert, so a configured 1 or "true" means false and the saved setting is
    // not consulted.
    if (!value.isUndefined() && !value.isNull())
        return value.toBool();
    return d->settings && d->settings->autoLoginEnabled();
}

bool Router::useMinutesInMentionsGlobalNotificationsMute() const
{
    const QString key = QStringLiteral("use_minutes_in_mentions_global_notifications_mute");
    const QJsonValue local = d->client(key);
    // A boolean in "client" wins even when it is false, so a local false beats a true from the
    // server. Any other type there is ignored.
    return local.isBool() ? local.toBool() : d->flag(d->boot(key));
}

bool Router::incompleteFeaturesEnabled() const
{
    const QString key = QStringLiteral("incomplete_features_enabled");
    const QJsonValue local = d->client(key);
    // Same precedence as for the mute setting: "client" first, "bootstrap" only when that holds no
    // boolean.
    return local.isBool() ? local.toBool() : d->flag(d->boot(key));
}

// --- "bootstrap" section: flags, numbers, texts

int Router::aupCheckIntervalMinutes() const
{
    // The clamp is not logged here, since a getter would repeat the warning on every call; the
    // constructor and announceAupMinutes report it.
    bool clamped = false;
    return clampAupMinutes(d->boot(QStringLiteral("aup_check_interval_minutes")), &clamped);
}

qos::QosConfig Router::qosConfig() const
{
    qos::QosConfig config;
    config.url = d->urlText(QStringLiteral("qos_url"));
    // Each fallback is the field's own initial value, so the defaults are kept in one place, the
    // QosConfig struct.
    config.level = toInt(d->boot(QStringLiteral("qos_level")), config.level);
    config.retryMax = toInt(d->boot(QStringLiteral("qos_retry_max")), config.retryMax);
    config.flushTimeoutOnExitMs
        = toInt(d->boot(QStringLiteral("qos_flush_timeout_on_exit_ms")), config.flushTimeoutOnExitMs);
    config.connectTimeout = optionalInt(d->boot(QStringLiteral("qos_curlopt_connecttimeout")));
    return config;
}

bool Router::coloredTextV1Enabled() const
{
    return d->flag(d->boot(QStringLiteral("colored_text_v1_enabled")));
}

int Router::maxMentionsPerMessage() const
{
    return toInt(d->boot(QStringLiteral("max_mentions_per_message")), 5);
}

bool Router::roomMicTimerEnabled() const
{
    return d->flag(d->boot(QStringLiteral("room_mic_timer_enabled")));
}

std::optional<int> Router::avConnectRetry() const
{
    return optionalInt(d->boot(QStringLiteral("av_connect_retry")));
}

// An absent or null entry gives no configuration at all, while a present one gives a configuration
// in which only the listed fields are set: {"gap_max_ms": 100} fills gapMaxMs and leaves the other
// six empty. A field given as text becomes 0 through optionalInt.
std::optional<brevont::domain::AudioRingBufferConfig> Router::audioRingBuffer() const
{
    const QJsonValue value = d->boot(QStringLiteral("audio_ringbuffer"));
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const auto item = [&object](const char* key) { return optionalInt(object.value(QLatin1String(key))); };
    brevont::domain::AudioRingBufferConfig config;
    config.bufferSize = item("buffer_size");
    config.lowWatermark = item("low_watermark");
    config.highWatermark = item("high_watermark");
    config.adjustUpMs = item("adjust_up_ms");
    config.gapMaxMs = item("gap_max_ms");
    config.gapMinSamples = item("gap_min_samples");
    config.gapMinGpm = item("gap_min_gpm");
    return config;
}

bool Router::enableVideoPublisherHud() const
{
    return d->flag(d->boot(QStringLiteral("enable_video_publisher_hud")));
}

QStringList Router::videoDevicesBlacklist() const
{
    return textList(d->boot(QStringLiteral("video_devices_blacklist")));
}

bool Router::topmostAfterLogin() const
{
    return d->flag(d->boot(QStringLiteral("topmost_after_login")));
}

int Router::topmostAfterLoginDelayedSec() const
{
    return toInt(d->boot(QStringLiteral("topmost_after_login_delayed_sec")), 0);
}

int Router::idleMonitorTimeoutInSeconds() const
{
    return toInt(d->boot(QStringLiteral("idle_monitor_timeout_in_seconds")), 600);
}

int Router::regNagDelayBeforeFirstSec() const
{
    return toInt(d->boot(QStringLiteral("reg_nag_delay_before_first_sec")), 0);
}

int Router::regNagDelayBetweenLatterSec() const
{
    return toInt(d->boot(QStringLiteral("reg_nag_delay_between_latter_sec")), 0);
}

int Router::regNagIdleSec() const
{
    return toInt(d->boot(QStringLiteral("reg_nag_idle_sec")), 0);
}

bool Router::newRewardsEnabled() const
{
    return d->flag(d->boot(QStringLiteral("new_rewards_enabled")));
}

bool Router::mainPropsBtnEnabled() const
{
    return d->flag(d->boot(QStringLiteral("main_props_btn_enabled")));
}

bool Router::dailyCheckInEnabled() const
{
    return d->flag(d->boot(QStringLiteral("daily_check_in_enabled")));
}

bool Router::showHouseAdInNonTopmostWindows() const
{
    return d->flag(d->boot(QStringLiteral("show_house_ad_in_non_topmost_windows")));
}

QString Router::adsWebViewType() const
{
    return d->text(d->boot(QStringLiteral("ads_web_view_type")));
}

bool Router::embeddedRegistration() const
{
    // The installer's word can only switch this on; without it the configuration decides.
    if (d->environment.installerOptions.contains(QStringLiteral("client_registration")))
        return true;
    return d->flag(d->boot(QStringLiteral("embedded_registration")));
}

bool Router::showKvOtlWebpage() const
{
    // The opposite of embeddedRegistration: here the installer's word can only switch the page
    // off, also against a true from the server.
    if (d->environment.installerOptions.contains(QStringLiteral("disable_installation_web_request")))
        return false;
    return d->flag(d->boot(QStringLiteral("show_kv_otl_webpage")));
}

// Decided by the installer's word alone; no configuration key can change it.
bool Router::isAdultContentDisabled() const
{
    return d->environment.installerOptions.contains(QStringLiteral("disable_adult_content"));
}

int Router::maxPasswordLength() const
{
    return toInt(d->boot(QStringLiteral("max_password_len")), 25);
}

bool Router::waitingListReorderingEnabled() const
{
    return d->flag(d->boot(QStringLiteral("waiting_list_reordering_enabled")));
}

int Router::recentUserInfoTtl() const
{
    return toInt(d->boot(QStringLiteral("recent_user_info_ttl")), 3600);
}

int Router::updateNagTimerIntervalSecs() const
{
    return toInt(d->boot(QStringLiteral("update_nag_timer_interval_secs")), 14400);
}

bool Router::urlReputationServiceClientCheckEnabled() const
{
    return d->flag(d->boot(QStringLiteral("url_reputation_service_client_check_enabled")));
}

bool Router::afDeeplinksEnabled() const
{
    return d->flag(d->boot(QStringLiteral("af_deeplinks_enabled")));
}

QString Router::imageUploadPublicKey() const
{
    return d->text(d->boot(QStringLiteral("qvrmo_jgehlm_biixfo_ucz_k8")));
}

QString Router::flutterWebUrl() const
{
    return d->urlText(QStringLiteral("brevont_flutter_web_url"));
}

int Router::protocolVersion() const
{
    // 0 stands for having no gateway.
    return d->gateway ? d->gateway->protocolVersion() : 0;
}

// --- "bootstrap" section: URLs

QUrl Router::upgradeSubscriptionUrl(const QString& ref) const
{
    const QUrl url = d->plainUrl(QStringLiteral("upgrade_subscription_url"));
    if (url.isEmpty())
        return url;
    // The items are added before expand, so the complete address goes through the login key check
    // and the processor.
    return d->expand(withItems(url,
        { { QStringLiteral("ref"), ref }, { QStringLiteral("src"), QStringLiteral("zulplus") },
            { QStringLiteral("utm_source"), QStringLiteral("fromClient") },
            { QStringLiteral("utm_medium"), QStringLiteral("referral") } }));
}

QUrl Router::signUpUrl(const QString& actionSource) const
{
    const QUrl url = d->expandedUrl(QStringLiteral("sign_up_url"));
    if (url.isEmpty() || actionSource.isEmpty())
        return url;
    // Added after the expansion, so the processor does not see this text. An empty source adds no
    // item at all.
    return withItems(url, { { QStringLiteral("actionSource"), actionSource } });
}

QUrl Router::editProfileUrl() const
{
    return d->expandedUrl(QStringLiteral("edit_profile_url"));
}
QUrl Router::editMyRoomUrl() const
{
    return d->expandedUrl(QStringLiteral("edit_my_room_url"));
}
QUrl Router::supportUrl() const
{
    return d->expandedUrl(QStringLiteral("support_url"));
}
QUrl Router::reportBugUrl() const
{
    return d->expandedUrl(QStringLiteral("report_bug_url"));
}
QUrl Router::resetPasswordUrl() const
{
    return d->expandedUrl(QStringLiteral("reset_password_url"));
}
QUrl Router::mptUrl() const
{
    return d->expandedUrl(QStringLiteral("mpt_url"));
}

QUrl Router::userFullProfileUrl(const QString& nickname) const
{
    // Handled as text until the nickname is in: the tolerant parser would take "%1" for a stray
    // percent sign and encode it. A plain replace is used because QString::arg could also react to
    // escapes such as "%20" in the template.
    QString t = d->urlText(QStringLiteral("user_fullprofile_url"));
    if (t.isEmpty())
        return {};
    // The nickname is data: encoded so that "&", "#" or "/" in it cannot change the address.
    t.replace(QStringLiteral("%1"), QString::fromLatin1(QUrl::toPercentEncoding(nickname)));
    return d->expand(withItems(QUrl(t, QUrl::TolerantMode),
        { { QStringLiteral("utm_source"), QStringLiteral("fromClient") },
            { QStringLiteral("utm_medium"), QStringLiteral("referral") } }));
}

QUrl Router::roomProfileUrl(const brevont::domain::RoomId& roomId) const
{
    QString t = d->urlText(QStringLiteral("room_profile_url"));
    if (t.isEmpty())
        return {};
    // The public number goes into the address, not the table id: for table id 1, "%1" becomes
    // 512000291.
    t.replace(QStringLiteral("%1"), QString::number(publicRoomNumber(roomId.tableId())));
    return d->expand(QUrl(t, QUrl::TolerantMode));
}

QUrl Router::aboutVgiftsUrl() const
{
    return d->expandedUrl(QStringLiteral("about_vgifts_url"));
}
QUrl Router::dailyCheckInPageUrl() const
{
    return d->expandedUrl(QStringLiteral("daily_check_in_page_url"));
}
QUrl Router::dailyCheckInApiUrl() const
{
    return d->expandedUrl(QStringLiteral("daily_check_in_api_url"));
}
QUrl Router::advertConfigUrl() const
{
    return d->expandedUrl(QStringLiteral("advert_config_url"));
}
QUrl Router::supportSqsaUrl() const
{
    return d->expandedUrl(QStringLiteral("support_sqsa_url"));
}
QUrl Router::roomRatingsUrl() const
{
    return d->expandedUrl(QStringLiteral("room_ratings_url"));
}
QUrl Router::kvOtlWebpageUrl() const
{
    return d->expandedUrl(QStringLiteral("kv_otl_webpage"));
}
QUrl Router::termsOfServiceUrl() const
{
    return d->expandedUrl(QStringLiteral("terms_of_service_url"));
}
QUrl Router::privacyPolicyUrl() const
{
    // Not passed through expand, like the other getters that return plainUrl directly: only the
    // service address is filled in.
    return d->plainUrl(QStringLiteral("privacy_policy_url"));
}
QUrl Router::appleRedirectUrl() const
{
    return d->plainUrl(QStringLiteral("apple_redirect_url"));
}
QUrl Router::facebookRedirectUrl() const
{
    return d->plainUrl(QStringLiteral("facebook_redirect_url"));
}
QUrl Router::bigSpendersLearnMoreUrl() const
{
    return d->plainUrl(QStringLiteral("big_spenders_learn_more_url"));
}

QUrl Router::upgradeRoomUrl(const QString& ref) const
{
    const QUrl url = d->plainUrl(QStringLiteral("upgrade_room_url"));
    if (url.isEmpty())
        return url;
    return d->expand(withItems(url, { { QStringLiteral("ref"), ref } }));
}

QUrl Router::etiquetteUrl() const
{
    return d->expandedUrl(QStringLiteral("etiquette_url"));
}

QUrl Router::roomHistoryUrl() const
{
    // Makes the address look unconfigured, so callers take the same path as when no history URL
    // exists.
    if (d->flag(d->client(QStringLiteral("is_simulate_messages_load_error"))))
        return {};
    return d->plainUrl(QStringLiteral("room_history_url"));
}

QUrl Router::userMiniProfileUrl(int ownUid, int shownUid) const
{
    const QUrl url = d->plainUrl(QStringLiteral("user_miniprofile_url"));
    if (url.isEmpty())
        return url;
    // "Uid" is the user being shown and "myUid" the one asking; both are plain ints, so a swap
    // would compile. The login key goes in as a placeholder, which expand removes again when the
    // address is outside the service's hosts.
    return d->expand(withItems(url,
        { { QStringLiteral("Uid"), QString::number(shownUid) },
            { QStringLiteral("myUid"), QString::number(ownUid) },
            { QStringLiteral("cv"), QStringLiteral("606") }, { QStringLiteral("psts"), QStringLiteral("N") },
            { QStringLiteral("lk"), brevont::domain::loginKeyPlaceholder } }));
}

QUrl Router::createMyRoomUrl() const
{
    QUrl url = d->plainUrl(QStringLiteral("create_my_room_url"));
    if (url.isEmpty())
        return url;
    const QUrlQuery query(url);
    bool hasLk = false;
    // Compared without regard to case, so an address that already has "LK" keeps its own value and
    // does not get a second item.
    for (const auto& item : query.queryItems())
        hasLk = hasLk || item.first.compare(QLatin1String("lk"), Qt::CaseInsensitive) == 0;
    if (!hasLk)
        url = withItems(url, { { QStringLiteral("lk"), brevont::domain::loginKeyPlaceholder } });
    return d->expand(url);
}

QUrl Router::discoverUrl() const
{
    return d->expandedUrl(QStringLiteral("discover_url"));
}
QUrl Router::homeDashboardUrl() const
{
    return d->expandedUrl(QStringLiteral("home_dashboard_url"));
}
QUrl Router::leaderboardUrl() const
{
    return d->expandedUrl(QStringLiteral("leaderboard_url"));
}

QUrl Router::websvcUrl() const
{
    QString t = d->urlText(QStringLiteral("websvc_url"));
    if (t.isEmpty())
        return {};
    // The slash matters to callers that resolve relative paths: "x" against "a/b" gives "a/x",
    // against "a/b/" it gives "a/b/x".
    if (!t.endsWith(QLatin1Char('/')))
        t += QLatin1Char('/');
    return QUrl(t, QUrl::TolerantMode);
}

QUrl Router::clientWebappUrl() const
{
    QString t = d->urlText(QStringLiteral("client_webapp_url"));
    if (t.isEmpty())
        return {};
    // Makes "app" and "app/" both end up as "app/client/".
    if (!t.endsWith(QLatin1Char('/')))
        t += QLatin1Char('/');
    return QUrl(t + QStringLiteral("client/"), QUrl::TolerantMode);
}

QUrl Router::reportRoomUrl() const
{
    return d->expandedUrl(QStringLiteral("report_room_url"));
}
QUrl Router::reportUserUrl() const
{
    return d->expandedUrl(QStringLiteral("report_user_url"));
}
QUrl Router::downloadTrackerUrl() const
{
    return d->expandedUrl(QStringLiteral("download_tracker_url"));
}
QUrl Router::imageUploadUrl() const
{
    return d->plainUrl(QStringLiteral("image_upload_url"));
}
QUrl Router::livesearchUrl() const
{
    return d->plainUrl(QStringLiteral("livesearch_url"));
}
QUrl Router::urlReputationServiceUrl() const
{
    return d->plainUrl(QStringLiteral("url_reputation_service_url"));
}

QUrl Router::propsRewardsUrl() const
{
    const QUrl url = d->expandedUrl(QStringLiteral("props_rewards_url"));
    if (url.isEmpty())
        return url;
    // The nickname goes in after the expansion, so the processor never sees it. Percent-encoding
    // turns "a b&c" into "a%20b%26c", and the parse at the end keeps such valid escapes, so the
    // "&" stays part of the value.
    QString t = url.toString(QUrl::FullyEncoded);
    const QString nickname = d->ownNickname ? d->ownNickname() : QString();
    t.replace(QStringLiteral("[NICKNAME]"), QString::fromLatin1(QUrl::toPercentEncoding(nickname)));
    // The placeholder may sit anywhere in the text, also percent-encoded by the parse above.
    t.replace(QStringLiteral("%5BNICKNAME%5D"), QString::fromLatin1(QUrl::toPercentEncoding(nickname)));
    return QUrl(t, QUrl::TolerantMode);
}

QUrl Router::youtubePlayerUrl() const
{
    const QUrl url = d->plainUrl(QStringLiteral("youtube_player_url"));
    // A qrc address points to a resource inside the program and has no host, so there is nothing
    // to expand or withhold.
    if (url.scheme().compare(QLatin1String("qrc"), Qt::CaseInsensitive) == 0)
        return url;
    return d->expand(url);
}

// Links with the "brevont" scheme are returned unwrapped. Others become a value inside the
// configured address: "x?a=1" goes in as "x%3Fa%3D1". With no linkcheck_url configured the result
// is an empty URL, not the link itself.
QUrl Router::linkCheckUrl(const QUrl& url) const
{
    if (url.scheme().compare(QLatin1String("brevont"), Qt::CaseInsensitive) == 0)
        return url;
    QString t = d->urlText(QStringLiteral("linkcheck_url"));
    // Encoded, so the checked link's own "&" and "#" stay inside the one query value.
    t.replace(QStringLiteral("[URL]"), QString::fromLatin1(QUrl::toPercentEncoding(url.toString())));
    return QUrl(t, QUrl::TolerantMode);
}

QUrl Router::jsonFileVersions() const
{
    return d->plainUrl(QStringLiteral("json_file_versions"));
}
QUrl Router::groupImageUrlV2() const
{
    return d->plainUrl(QStringLiteral("group_image_url_v2"));
}
QUrl Router::privateGroupImageUrl() const
{
    return d->plainUrl(QStringLiteral("private_group_image_url"));
}
QUrl Router::profileImageUrlV2() const
{
    return d->plainUrl(QStringLiteral("profile_image_url_v2"));
}
QUrl Router::downloadBvWebpageUrl() const
{
    return d->expandedUrl(QStringLiteral("download_bv_webpage_url"));
}

// Puts a URL supplied by the caller through the same steps as the configured ones: the login key
// is withheld from foreign hosts, then the processor runs.
QUrl Router::expandServiceUrlParameters(const QUrl& url) const
{
    return d->expand(url);
}
QUrl Router::aupFeedUrl() const
{
    return d->expandedUrl(QStringLiteral("aup_feed_url"));
}
QUrl Router::youtubeSearchVideosApiUrl() const
{
    return d->expandedUrl(QStringLiteral("youtube_search_videos_api_url"));
}
QUrl Router::youtubeMostPopularApiUrl() const
{
    return d->expandedUrl(QStringLiteral("youtube_most_popular_api_url"));
}

QUrl Router::youtubeThumbnailHost() const
{
    // Read straight from "client" and parsed strictly: the service placeholder is not replaced,
    // and a malformed host gives an invalid URL instead of a corrected one.
    const QString host = d->text(d->client(QStringLiteral("youtube_thumbnail_host"))).trimmed();
    return host.isEmpty() ? QUrl() : QUrl(host, QUrl::StrictMode);
}
QUrl Router::achievementsJsonUrl() const
{
    return d->expandedUrl(QStringLiteral("achievements_json_url"));
}
QUrl Router::flairIconUrl() const
{
    return d->expandedUrl(QStringLiteral("flair_icon_url"));
}
QUrl Router::stickersJsonUrl() const
{
    return d->expandedUrl(QStringLiteral("stickers_json_url"));
}
QUrl Router::giftIconUrl() const
{
    return d->expandedUrl(QStringLiteral("gift_icon_url"));
}
QUrl Router::assetsDomain() const
{
    return d->plainUrl(QStringLiteral("assets_domain"));
}
QUrl Router::bigSpendersJsonUrl() const
{
    return d->plainUrl(QStringLiteral("big_spenders_json_url"));
}
QUrl Router::buyCreditsUrl() const
{
    return d->expandedUrl(QStringLiteral("buy_credits_url"));
}

QUrl Router::buyGiftSubscriptionUrl(const QString& ref) const
{
    // Without a ref there is no address at all, unlike upgradeRoomUrl, which adds the item even
    // when it is empty.
    if (ref.isEmpty())
        return {};
    const QUrl url = d->expandedUrl(QStringLiteral("buy_vgift_sub"));
    if (url.isEmpty())
        return url;
    return withItems(url, { { QStringLiteral("ref"), ref } });
}

QUrl Router::storeUrl(int kind) const
{
    // The kinds are bare numbers agreed with the callers, each bound to one configuration key. An
    // unknown kind gives an empty URL, the same as a key that is not configured.
    switch (kind) {
    case 0:
        return d->expandedUrl(QStringLiteral("vgifts"));
    case 1:
        return d->expandedUrl(QStringLiteral("get_sticker_self"));
    case 2:
        return d->expandedUrl(QStringLiteral("received_vgift_info"));
    default:
        return {};
    }
}

QUrl Router::backendAppUrl() const
{
    return d->plainUrl(QStringLiteral("backend_app_url"));
}
QUrl Router::branchDesktopFallbackUrl() const
{
    return d->plainUrl(QStringLiteral("branch_desktop_fallback_url"));
}
QUrl Router::bigQueryApiUrl() const
{
    return d->plainUrl(QStringLiteral("big_query_api_url"));
}

QString Router::analyticsAppKey() const
{
    static const QRegularExpression uuidForm(QStringLiteral(
        "^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$"));
    const QString key = d->text(d->client(QStringLiteral("analytics_app_key"))).trimmed();
    // Accepts only the plain 8-4-4-4-12 form in hexadecimal. A key in braces or of another length
    // is treated as missing and gives an empty string, without a warning. The pattern is anchored
    // at both ends, which is why the text is trimmed first.
    return uuidForm.match(key).hasMatch() ? key : QString();
}

} // namespace core
