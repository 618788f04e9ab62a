/*
 * Backs the developer console: it shows the layers of the router's configuration, edits the
 * runtime override, and restarts the program with another configuration or with settings or cache
 * cleared. Configuration switches are written through `writeRuntimeOverride` and
 * `applyRuntimeOverride`, which update the router first, then the stored copy, then fetch the
 * bootstrap if nobody is signed in. Restarts are prepared as an ExitAction that `leave` hands over
 * before it quits the event loop. Dialogs, clock, browser and secret store are reached through
 * hooks in `Environment`, and the constructor fills in several of those left empty.
 */
#include "data/developer/DeveloperRepository.h"
#include "data/developer/DeveloperRepository_p.h"
#include "data/developer/VeskVersion.h"

#include "core/Core.h"
#include "core/emote/StickerManager.h"
#include "core/router/Router.h"
#include "core/session/SessionController.h"
#include "core/web/LocalServer.h"
#include "data/deeplinks/WebUrls.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "data/gateway/BvlibProtocolAdjuster.h"
#include "data/logging/LocalWebsocketLogger.h"
#include "domain/UrlProcessor.h"
#include "domain/config/LocalConfigSource.h"
#include "domain/settings/SettingsRepository.h"
#include "duzi/base/Reply.h"

#include <QColor>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QPointer>

#include <algorithm>

#include <unistd.h>

namespace brevont::data {

namespace {
Q_LOGGING_CATEGORY(lcDeveloperRepository, "data.developer")

const QString kTitle = QStringLiteral("Brevont");
const QString kPortPlaceholder = QStringLiteral("{LOCAL_WEBSOCKET_SERVER_PORT_NUMBER}");
const QString kLogsPageTemplate = QStringLiteral(":/resources/html/ws_developer_logs.html");

QString indented(const QJsonObject& object)
{
    // An empty object still gives a pair of braces, which is why callers that want an empty text
    // test `isEmpty` first.
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

// The file replaces every server endpoint, so the question says so.
QString configSwitchQuestionText(const QString& path)
{
    return QStringLiteral("The app will be restarted to use %1 config.\n"
                          "The servers the app connects to will change to the ones this file names.")
        .arg(path);
}

// A configuration file the program may be restarted with: an existing regular file of this user.
bool isUsableConfigFile(const QFileInfo& info)
{
    return info.exists() && info.isFile() && info.ownerId() == ::getuid();
}
} // namespace

DeveloperRepository::Environment DeveloperRepository::Environment::current(
    std::function<void(ExitAction)> setExitAction)
{
    // Sets the exit, quit and question hooks and the program's paths and names. The remaining
    // hooks are left for the constructor, which supplies its defaults.
    Environment env;
    env.setExitAction = std::move(setExitAction);
    env.quit = [] { QCoreApplication::quit(); };
    env.ask = [](const QString& text) {
        QMessageBox box(QMessageBox::Question, kTitle, text, QMessageBox::Ok | QMessageBox::Cancel);
        // A path in the text may come from another program: never read as markup.
        box.setTextFormat(Qt::PlainText);
        // Cancel is the default button, so pressing Enter by accident does not confirm a restart
        // or a deletion.
        box.setDefaultButton(QMessageBox::Cancel);
        return box.exec() == QMessageBox::Ok;
    };
    env.applicationDirPath = QCoreApplication::applicationDirPath();
    env.applicationFilePath = QCoreApplication::applicationFilePath();
    env.appDataLocation = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    env.organizationName = QCoreApplication::organizationName();
    env.applicationName = QCoreApplication::applicationName();
    return env;
}

QJsonObject DeveloperRepositoryPrivate::result() const
{
    return router->resultConfiguration();
}

QJsonValue DeveloperRepositoryPrivate::resultValue(const QString& section, const QString& key) const
{
    // A missing section or key ends in an undefined value rather than an error; the typed getters
    // turn that into false, 0 or an empty text.
    return result().value(section).toObject().value(key);
}

void DeveloperRepositoryPrivate::storeRuntimeOverride()
{
    // With saving switched off an empty object is stored, which wipes an override saved earlier.
    // The override in the router stays in force for this run.
    settings->setConfigRuntimeOverrideContents(
        settings->saveConfigRuntimeOverride() ? router->runtimeOverride() : QJsonObject());
}

void DeveloperRepositoryPrivate::applyRuntimeOverride(const QJsonObject& contents)
{
    // The router must come first, because `storeRuntimeOverride` reads the contents back from it.
    router->setRuntimeOverride(contents);
    storeRuntimeOverride();
    // The bootstrap is fetched at once only while signed out, and a missing session state counts
    // as signed out. `setBootstrapEndpoints` handles the signed-in case itself.
    if (!sessionState || !sessionState->isLoggedIn())
        router->initiateBootstrapDownload();
}

ExitAction DeveloperRepositoryPrivate::restart(const QStringList& arguments) const
{
    // Only builds the action; nothing restarts until it is passed to `leave`.
    return makeRestartAction(env.applicationDirPath, env.applicationFilePath, arguments);
}

void DeveloperRepositoryPrivate::leave(ExitAction action)
{
    // The action has to be in place before the event loop is told to end. `quit` returns to its
    // caller, so the code after `leave` still runs.
    if (env.setExitAction)
        env.setExitAction(std::move(action));
    if (env.quit)
        env.quit();
}

bool DeveloperRepositoryPrivate::ask(const QString& text) const
{
    // Without a hook the answer is no, so nothing that needs a confirmation goes ahead unasked.
    return env.ask && env.ask(text);
}

// Asks the secret store to remove each name and runs `then` once, either after the last answer or
// at the timeout, whichever comes first. With names "a" and "b", if only "a" is answered, "b"
// stays in `waitingFor`, is named in the warning, and `then` runs all the same.
void DeveloperRepositoryPrivate::removeSecretsThen(const QStringList& names, std::function<void()> then)
{
    if (names.isEmpty()) {
        // With nothing to remove, `then` runs before this function returns; callers must not count
        // on a delay.
        then();
        return;
    }
    // Shared by the timer and all the answers, and so kept alive until the last of them is gone.
    struct Removal
    {
        QStringList waitingFor;
        std::function<void()> then;
        QPointer<QTimer> timer;
        bool done = false;

        void finish()
        {
            // An answer can still arrive after the timeout, before the timer is deleted; the flag
            // keeps `then` from running twice.
            if (done)
                return;
            done = true;
            // Deleted later and not directly, since this may be running inside the timer's own
            // `timeout` signal.
            if (timer)
                timer->deleteLater();
            then();
        }
    };
    auto removal = std::make_shared<Removal>();
    // Filled with all names before the first request. An immediate answer for the first name
    // therefore cannot empty the list while others have not been asked for.
    removal->waitingFor = names;
    removal->then = std::move(then);
    // Owned by the repository: if that is destroyed first, the timer goes too and the timeout
    // cannot fire.
    removal->timer = new QTimer(q);
    removal->timer->setSingleShot(true);
    QObject::connect(removal->timer, &QTimer::timeout, q, [removal] {
        qCWarning(lcDeveloperRepository).noquote()
            << "The secret store did not answer for" << removal->waitingFor.join(QStringLiteral(", "))
            << "- clearing the settings all the same";
        removal->finish();
    });
    // A negative setting is raised to 0, which fires as soon as the event loop gets to it.
    removal->timer->start(std::max(0, env.secretRemovalTimeoutMs));
    for (const QString& name : names) {
        const auto answered = [removal, name](bool removed) {
            if (removal->done)
                return;
            // A failure is logged but still counts as an answer, so one stubborn secret does not
            // hold up the restart.
            if (!removed)
                qCWarning(lcDeveloperRepository).noquote() << "Could not remove the secret" << name;
            // Removes one occurrence per answer, so a name listed twice waits for two answers.
            removal->waitingFor.removeOne(name);
            if (removal->waitingFor.isEmpty())
                removal->finish();
        };
        duzi::base::Reply<domain::SecretResult>* reply = env.removeSecret ? env.removeSecret(name) : nullptr;
        // No hook or no reply object counts as a failed removal, answered on the spot.
        if (!reply) {
            answered(false);
            continue;
        }
        reply->subscribe(removal->timer, [answered](duzi::base::Reply<domain::SecretResult>* done) {
            // A reply without a value is treated as an unavailable store. A secret that was not
            // found counts as removed, as nothing of it is left.
            const auto status = done->hasValue() ? done->value().status : domain::SecretStatus::Unavailable;
            answered(status == domain::SecretStatus::Ok || status == domain::SecretStatus::NotFound);
        });
    }
}

// The form without a protocol adjuster: the randomize switches then only change the configuration,
// and message failures cannot be simulated.
DeveloperRepository::DeveloperRepository(core::Router* router, core::MyUserInfo* myUserInfo,
    core::SessionState* sessionState, std::shared_ptr<domain::SettingsRepository> settings,
    std::shared_ptr<domain::LocalConfigSource> localConfig,
    std::shared_ptr<LocalWebsocketLogger> websocketLogger, Environment environment, QObject* parent)
    : DeveloperRepository(router, myUserInfo, sessionState, std::move(settings), std::move(localConfig),
        std::move(websocketLogger), nullptr, std::move(environment), parent)
{
}

DeveloperRepository::DeveloperRepository(core::Router* router, core::MyUserInfo* myUserInfo,
    core::SessionState* sessionState, std::shared_ptr<domain::SettingsRepository> settings,
    std::shared_ptr<domain::LocalConfigSource> localConfig,
    std::shared_ptr<LocalWebsocketLogger> websocketLogger,
    std::shared_ptr<BvlibProtocolAdjuster> protocolAdjuster, Environment environment, QObject* parent)
    : brevont::domain::developer::DeveloperRepository(parent)
    , d(new DeveloperRepositoryPrivate { this, router, myUserInfo, sessionState, std::move(settings),
          std::move(localConfig), std::move(websocketLogger), std::move(protocolAdjuster),
          std::move(environment), {}, {}, false, {} })
{
    // Router and settings are required and used without a test everywhere below. User, session,
    // local configuration, logger and adjuster may be null and are tested before use.
    Q_ASSERT(d->router && d->settings);
    // Here and below a default is set only for an empty hook, so one passed in by the caller is
    // kept.
    if (!d->env.now)
        d->env.now = [] { return QDateTime::currentDateTimeUtc(); };
    if (!d->env.openLocalFile)
        d->env.openLocalFile
            = [](QObject* context, const QString& path) { openLocalFileLater(context, path, 0); };
    if (!d->env.openUrl)
        d->env.openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    if (!d->env.allStickerPackIds)
        d->env.allStickerPackIds = [] {
            core::Core* locator = core::Core::instance();
            return locator && locator->stickerManager() ? locator->stickerManager()->stickerPacks() : QStringList();
        };
    if (!d->env.logout)
        d->env.logout = [] {
            core::Core* locator = core::Core::instance();
            if (locator && locator->sessionController())
                locator->sessionController()->logout();
        };
    // The password store is created at the first removal and then kept in `d` for the next ones.
    if (!d->env.removeSecret)
        d->env.removeSecret = [this](const QString& name) {
            if (!d->passwords)
                d->passwords = std::make_unique<PasswordStore>();
            return d->passwords->remove(name);
        };
    if (!d->env.localServerPort)
        d->env.localServerPort = []() -> std::optional<quint16> {
            core::Core* locator = core::Core::instance();
            const auto server = locator ? locator->httpServer() : nullptr;
            // A server that exists but is not running gives no port, rather than a number nobody
            // listens on.
            if (!server || !server->isRunning())
                return std::nullopt;
            return server->port();
        };
    // Taken from the hook, so that `openConfigFile` later compares two times of the same clock.
    d->createdAt = d->env.now();

    // Loaded before the signals are connected and before the adjuster is set up, because the
    // switches read further down come from the resulting configuration.
    if (d->settings->saveConfigRuntimeOverride())
        d->router->setRuntimeOverride(d->settings->configRuntimeOverrideContents());

    // The signal is taken without any detail of what changed, so all three contents are announced.
    connect(d->router, &core::Router::changed, this, [this] {
        emit serverBootstrapContentsChanged();
        emit runtimeOverrideContentsChanged();
        emit resultedConfigContentsChanged();
    });
    const auto userChanged = [this] {
        emit userIdChanged();
        emit loginKeyChanged();
        emit userAgentChanged();
    };
    if (d->myUserInfo)
        connect(d->myUserInfo, &core::MyUserInfo::changed, this, userChanged);
    if (d->sessionState) {
        connect(d->sessionState, &core::SessionState::loggedOut, this, userChanged);
        // Signing out announces the configuration as well as the user values, so that open views
        // read both again.
        connect(d->sessionState, &core::SessionState::loggedOut, this, [this] {
            emit serverBootstrapContentsChanged();
            emit runtimeOverrideContentsChanged();
            emit resultedConfigContentsChanged();
        });
    }

    // The configuration in use, stored override included, decides the rewrites from the first event on.
    if (d->adjuster) {
        d->adjuster->setRandomizeAchievementLevels(randomizeAchievementLevels());
        d->adjuster->setRandomizeProStatus(randomizeProStatus());
        d->adjuster->setRandomizeRoyalStatus(randomizeRoyalStatus());
    }

    // Shown from the start if a configuration file is in use, the variable is exactly "1" ("true"
    // does not count), or override saving is on.
    d->debugPanelVisible = configFilePath().has_value()
        || qEnvironmentVariable("BREVONTKV_SHOW_DEVELOPER_CONSOLE") == QLatin1String("1")
        || d->settings->saveConfigRuntimeOverride();
}

DeveloperRepository::~DeveloperRepository() = default;

QString DeveloperRepository::serverBootstrapContents() const
{
    return indented(d->router->configurationSnapshot().serverBootstrap);
}

QString DeveloperRepository::configFileContents() const
{
    const QJsonObject file = d->router->configurationSnapshot().localFile;
    // Empty when no local file is in use, so a view can tell that from a file's contents.
    return file.isEmpty() ? QString() : indented(file);
}

QString DeveloperRepository::clientDefaultsContents() const
{
    return indented(d->router->configurationSnapshot().defaults);
}

QString DeveloperRepository::runtimeOverrideContents() const
{
    const QJsonObject runtimeOverride = d->router->runtimeOverride();
    return runtimeOverride.isEmpty() ? QString() : indented(runtimeOverride);
}

QString DeveloperRepository::resultedConfigContents() const
{
    return indented(d->result());
}

std::optional<QString> DeveloperRepository::configFilePath() const
{
    if (!d->localConfig)
        return std::nullopt;
    return d->localConfig->configFilePath();
}

QString DeveloperRepository::configurationStatusText() const
{
    // This looks at the saving switch, not at the override itself: an unsaved override is not
    // mentioned, while a saved but empty one is.
    const bool overrideOn = d->settings->saveConfigRuntimeOverride();
    if (const auto path = configFilePath()) {
        // Only the file name is shown: "/tmp/dev.json" with saving on gives "Using config file:
        // dev.json" and a second line about the override.
        QString text = QStringLiteral("Using config file: %1").arg(QFileInfo(*path).fileName());
        if (overrideOn)
            text += QStringLiteral("\nAlso using custom runtime override");
        return text;
    }
    return overrideOn ? QStringLiteral("Using custom runtime override") : QStringLiteral("Developer Console");
}

void DeveloperRepository::writeRuntimeOverride(
    const QString& section, const QString& key, const QJsonValue& value)
{
    // JSON objects are values, so the section is copied, changed and put back. Writing "b" = 5 to
    // "client" in {"client":{"a":true}} gives {"client":{"a":true,"b":5}}. A missing section is
    // created.
    QJsonObject contents = d->router->runtimeOverride();
    QJsonObject part = contents.value(section).toObject();
    part.insert(key, value);
    contents.insert(section, part);
    d->applyRuntimeOverride(contents);
}

void DeveloperRepository::setRuntimeOverride(const QJsonObject& contents)
{
    // Replaces the whole override, unlike `writeRuntimeOverride`, which keeps the other keys.
    d->applyRuntimeOverride(contents);
}

bool DeveloperRepository::saveConfigRuntimeOverride() const
{
    return d->settings->saveConfigRuntimeOverride();
}

void DeveloperRepository::setSaveConfigRuntimeOverride(bool save)
{
    // The switch must be set first, since `storeRuntimeOverride` reads it to choose between the
    // current override and an empty one.
    d->settings->setSaveConfigRuntimeOverride(save);
    d->storeRuntimeOverride();
}

// The getter reads the resulting configuration while the setter writes to the override layer. Only
// a JSON boolean counts: a missing key, the number 1 or the text "true" all read as false.
#define BREVONT_OVERRIDE_BOOL(getter, setter, section, key)                                                  \
    bool DeveloperRepository::getter() const                                                                 \
    {                                                                                                        \
        return d->resultValue(QStringLiteral(section), QStringLiteral(key)).toBool(false);                   \
    }                                                                                                        \
    void DeveloperRepository::setter(bool value)                                                             \
    {                                                                                                        \
        writeRuntimeOverride(QStringLiteral(section), QStringLiteral(key), value);                           \
    }
// As above for whole numbers: a missing key, the text "5" or the value 2.5 reads as 0.
#define BREVONT_OVERRIDE_INT(getter, setter, section, key)                                                   \
    int DeveloperRepository::getter() const                                                                  \
    {                                                                                                        \
        return d->resultValue(QStringLiteral(section), QStringLiteral(key)).toInt(0);                        \
    }                                                                                                        \
    void DeveloperRepository::setter(int value)                                                              \
    {                                                                                                        \
        writeRuntimeOverride(QStringLiteral(section), QStringLiteral(key), value);                           \
    }

// Each entry ties a getter and a setter to one section and key. Neither is checked anywhere here,
// so a misspelt key still compiles and simply reads as false or 0.
BREVONT_OVERRIDE_BOOL(useMinutesInMentionsGlobalNotificationsMute,
    setUseMinutesInMentionsGlobalNotificationsMute, "client",
    "use_minutes_in_mentions_global_notifications_mute")
BREVONT_OVERRIDE_BOOL(
    simulateMessagesLoadError, setSimulateMessagesLoadError, "client", "is_simulate_messages_load_error")
BREVONT_OVERRIDE_BOOL(
    incompleteFeaturesEnabled, setIncompleteFeaturesEnabled, "client", "incomplete_features_enabled")
BREVONT_OVERRIDE_BOOL(
    serverProtoLoggingEnabled, setServerProtoLoggingEnabled, "client", "enable_server_proto_logging")
BREVONT_OVERRIDE_BOOL(coloredTextV1Enabled, setColoredTextV1Enabled, "bootstrap", "colored_text_v1_enabled")
BREVONT_OVERRIDE_INT(
    roomChatlogMaxMessagesCount, setRoomChatlogMaxMessagesCount, "client", "room_chatlog_max_messages_count")
BREVONT_OVERRIDE_INT(
    aupCheckIntervalMinutes, setAupCheckIntervalMinutes, "bootstrap", "aup_check_interval_minutes")
BREVONT_OVERRIDE_BOOL(needToShowTableIdInRoomBrowser, setNeedToShowTableIdInRoomBrowser, "client",
    "need_to_show_table_id_in_room_browser")
BREVONT_OVERRIDE_BOOL(roomMemberContextMenuServiceToolsEnabled, setRoomMemberContextMenuServiceToolsEnabled,
    "client", "room_member_context_menu_service_tools_enabled")

// A configuration switch that the chat-protocol adjuster follows: written first, then applied.
#define BREVONT_ADJUSTER_BOOL(getter, setter, key)                                                           \
    bool DeveloperRepository::getter() const                                                                 \
    {                                                                                                        \
        return d->resultValue(QStringLiteral("client"), QStringLiteral(key)).toBool(false);                  \
    }                                                                                                        \
    void DeveloperRepository::setter(bool value)                                                             \
    {                                                                                                        \
        writeRuntimeOverride(QStringLiteral("client"), QStringLiteral(key), value);                          \
        if (d->adjuster)                                                                                     \
            d->adjuster->setter(value);                                                                      \
    }

BREVONT_ADJUSTER_BOOL(
    randomizeAchievementLevels, setRandomizeAchievementLevels, "randomize_achievement_levels")
BREVONT_ADJUSTER_BOOL(randomizeRoyalStatus, setRandomizeRoyalStatus, "randomize_royal_status")
BREVONT_ADJUSTER_BOOL(randomizeProStatus, setRandomizeProStatus, "randomize_pro_status")

#undef BREVONT_ADJUSTER_BOOL
#undef BREVONT_OVERRIDE_BOOL
#undef BREVONT_OVERRIDE_INT

bool DeveloperRepository::simulateMessageFailures() const
{
    // Held only by the adjuster and not in the configuration, so it is not saved with the
    // override. Without an adjuster it reads false and setting it does nothing.
    return d->adjuster && d->adjuster->simulateMessageFailures();
}

void DeveloperRepository::setSimulateMessageFailures(bool value)
{
    if (d->adjuster)
        d->adjuster->setSimulateMessageFailures(value);
}

bool DeveloperRepository::showAllTheStickers() const
{
    return showAllTheStickersEnabled(d->result());
}

void DeveloperRepository::setShowAllTheStickers(bool value)
{
    // Two steps: the override records the switch, then the signed-in user's pack list is replaced,
    // with all known packs when on and an empty list when off. Without a user object only the
    // override changes.
    writeRuntimeOverride(QStringLiteral("client"), QStringLiteral("show_all_the_stickers"), value);
    if (d->myUserInfo)
        d->myUserInfo->setStickerPackIds(value ? d->env.allStickerPackIds() : QStringList());
}

QHash<QString, QStringList> DeveloperRepository::bootstrapEndpoints() const
{
    QHash<QString, QStringList> sets;
    const QJsonObject all = d->resultValue(QStringLiteral("client"), QStringLiteral("bootstrap_endpoints")).toObject();
    for (auto it = all.begin(); it != all.end(); ++it) {
        // "current" holds the name of the chosen set and is not a set itself:
        // {"current":"dev","dev":[" h:1 "]} gives one set, "dev", with the trimmed entry "h:1".
        if (it.key() == QLatin1String("current"))
            continue;
        QStringList endpoints;
        for (const QJsonValue& entry : it.value().toArray())
            endpoints << entry.toString().trimmed();
        sets.insert(it.key(), endpoints);
    }
    return sets;
}

QString DeveloperRepository::currentBootstrapEndpoints() const
{
    return d->resultValue(QStringLiteral("client"), QStringLiteral("bootstrap_endpoints"))
        .toObject()
        .value(QStringLiteral("current"))
        .toString();
}

void DeveloperRepository::setBootstrapEndpoints(const QString& name, const QStringList& endpoints)
{
    // Signed in, the override below cannot fetch the new set yet (the sign-out is answered
    // later): it is fetched once the session has ended.
    QObject::disconnect(d->bootstrapAfterLogout);
    // Connected before `logout` is called, so the signal cannot be missed. The handler disconnects
    // itself, which keeps a later, ordinary sign-out from starting another download.
    if (d->sessionState && d->sessionState->isLoggedIn()) {
        d->bootstrapAfterLogout = connect(d->sessionState, &core::SessionState::loggedOut, this, [this] {
            QObject::disconnect(d->bootstrapAfterLogout);
            d->router->initiateBootstrapDownload();
        });
    }
    if (d->env.logout)
        d->env.logout();
    QJsonArray list;
    for (const QString& endpoint : endpoints)
        list.append(endpoint.trimmed());
    // Built anew, so sets that an earlier override held are dropped from it. Choosing "dev" with
    // "h:1" writes {"current":"dev","dev":["h:1"]}.
    QJsonObject sets;
    sets.insert(QStringLiteral("current"), name);
    sets.insert(name, list);
    writeRuntimeOverride(QStringLiteral("client"), QStringLiteral("bootstrap_endpoints"), sets);
}

QStringList DeveloperRepository::recentConfigFiles() const
{
    QStringList files;
    for (const QString& path : d->settings->recentlyUsedConfigFilePaths()) {
        // Skips empty, repeated and vanished files but keeps the stored order. The stored list is
        // not changed, so a file that reappears is listed again.
        if (path.isEmpty() || files.contains(path) || !QFileInfo::exists(path))
            continue;
        files << path;
    }
    return files;
}

// Checks the file, asks if needed, remembers the path and then restarts with it. False means that
// nothing was changed: the path is empty or unusable, the file is already in use, or the user
// declined.
bool DeveloperRepository::openConfigFile(const QString& path, ConfigFileOrigin origin)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (!isUsableConfigFile(info)) {
        qCWarning(lcDeveloperRepository) << "Not a usable configuration file:" << path;
        return false;
    }
    // An absolute path cannot be read as an option by the restarted program.
    const QString absolute = QDir::toNativeSeparators(info.absoluteFilePath());
    // Compared as absolute paths, so a relative and a full spelling of the same file match.
    // Symbolic links are not resolved.
    if (const auto inUse = configFilePath();
        inUse && QFileInfo(*inUse).absoluteFilePath() == info.absoluteFilePath())
        return false;

    // True for the first 5 seconds: 4999 ms counts, 5000 ms does not. The second test covers a
    // clock set back, where the elapsed time is negative and would pass the first one.
    const bool justCreated = d->createdAt.msecsTo(d->env.now()) < 5000 && d->createdAt <= d->env.now();
    // A file from an external origin is confirmed however early it comes; others skip the question
    // just after the start.
    if (origin == ConfigFileOrigin::External || !justCreated) {
        if (!d->ask(configSwitchQuestionText(absolute)))
            return false;
    }
    // Stored only after the confirmation, and before the restart is set in motion.
    d->settings->setDeveloperConfigFilePath(absolute);
    d->leave(
        d->restart({ QStringLiteral("--bypass-runguard"), QStringLiteral("--open-brevont-file"), absolute }));
    return true;
}

bool DeveloperRepository::restartWithDefaultConfiguration()
{
    if (!d->ask(QStringLiteral("The app will be restarted with default configuration.")))
        return false;
    d->settings->setDeveloperConfigFilePath(QString());
    d->settings->setSaveConfigRuntimeOverride(false);
    // Comes after saving is switched off, so that this call empties the stored override.
    d->storeRuntimeOverride();
    d->leave(d->restart({ QStringLiteral("--bypass-runguard") }));
    return true;
}

bool DeveloperRepository::clearSettingsAndRestart()
{
    // Already confirmed; the restart follows the secret store's answers.
    if (d->clearingSettings)
        return true;
    if (!d->ask(QStringLiteral(
            "All application settings (UI settings, login info) will be removed and the app will "
            "be restarted.\nAre you sure?")))
        return false;
    // Set only after a yes, so a cancelled question can be asked again, while a repeated call
    // during the wait neither asks nor starts a second removal.
    d->clearingSettings = true;
    // Saved passwords live in the secret store, which clearing the settings does not reach. The
    // exit action runs after the event loop, where the store's answers can no longer arrive, so
    // the secrets go first.
    ExitAction action = makeClearSettingsAndRestartAction(
        d->env.organizationName, d->env.applicationName, d->restart({ QStringLiteral("--bypass-runguard") }));
    // The names are read while the settings still hold them. True is returned without waiting for
    // the store, so the program may go on running for up to the timeout.
    d->removeSecretsThen(d->settings->writtenSecretNames(), [this, action] { d->leave(action); });
    return true;
}

bool DeveloperRepository::clearCacheAndRestart()
{
    // Tested before the question, so the user is not asked to confirm something that would then be
    // refused.
    if (!isRemovableAppDataFolder(d->env.appDataLocation, d->env.organizationName, d->env.applicationName)) {
        qCWarning(lcDeveloperRepository)
            << "Refusing to clear the cache: unexpected application-data folder" << d->env.appDataLocation;
        return false;
    }
    if (!d->ask(QStringLiteral(
            "The entire cache (stickers/images/etc) will be removed and app will be restarted.\nAre "
            "you sure? ")))
        return false;
    d->leave(makeClearCacheAndRestartAction(d->env.appDataLocation, d->env.organizationName,
        d->env.applicationName, d->restart({ QStringLiteral("--bypass-runguard") })));
    return true;
}

// Starts the log server if needed, writes a page that connects to it and opens that page. Returns
// the page's path, or an empty text if any step fails, with the reason in the log.
QString DeveloperRepository::showLiveLogs()
{
    if (!d->websocketLogger) {
        qCWarning(lcDeveloperRepository) << "No log server for the live log page";
        return QString();
    }
    // Must come before the page is filled in, as the port is asked for only once the server is
    // listening.
    if (!d->websocketLogger->isListening() && !d->websocketLogger->start()) {
        qCWarning(lcDeveloperRepository) << "The live log server did not start";
        return QString();
    }
    QFile templateFile(kLogsPageTemplate);
    if (!templateFile.open(QIODevice::ReadOnly)) {
        qCWarning(lcDeveloperRepository) << "Missing live log page" << kLogsPageTemplate;
        return QString();
    }
    if (!d->tempDir.isValid()) {
        qCWarning(lcDeveloperRepository) << "No temporary folder for the live log page";
        return QString();
    }
    // The port placeholder takes the token along too: port 8123 with token "t" becomes
    // "8123/?token=t".
    QString page = QString::fromUtf8(templateFile.readAll());
    // The server accepts only clients that present the per-run token.
    page.replace(kPortPlaceholder,
        QStringLiteral("%1/?token=%2").arg(d->websocketLogger->port()).arg(d->websocketLogger->token()));

    const QString path = d->tempDir.filePath(QStringLiteral("logs.html"));
    QFile out(path);
    // Each call overwrites the same file, so the page carries the current port and token.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(page.toUtf8()) < 0) {
        qCWarning(lcDeveloperRepository) << "Cannot write" << path;
        return QString();
    }
    // Closing writes out what is still buffered, so the browser does not open a half-written page.
    out.close();
    d->env.openLocalFile(this, path);
    return path;
}

void DeveloperRepository::openFlutterWebApp()
{
    d->env.openUrl(flutterWebAppUrl());
}

QUrl DeveloperRepository::parameterizeUrl(const QUrl& url) const
{
    // Without a processor the address comes back unchanged, placeholders included.
    return d->urlProcessor ? d->urlProcessor->process(url) : url;
}

void DeveloperRepository::setUrlProcessor(std::shared_ptr<const brevont::domain::UrlProcessor> processor)
{
    d->urlProcessor = std::move(processor);
}

std::optional<quint16> DeveloperRepository::localServerPort() const
{
    return d->env.localServerPort();
}

int DeveloperRepository::userId() const
{
    // 0 stands for no user object; `userIdChanged` tells when to read it again.
    return d->myUserInfo ? d->myUserInfo->uid() : 0;
}

QString DeveloperRepository::loginKey() const
{
    // Read from the user object at each call and not kept here, so no old key outlives a sign-out
    // in this class.
    return d->myUserInfo ? d->myUserInfo->loginKey() : QString();
}

QString DeveloperRepository::userAgent() const
{
    return d->myUserInfo ? d->myUserInfo->userAgent() : QString();
}

QString DeveloperRepository::engineVersion() const
{
    return veskVersion();
}

bool DeveloperRepository::hasCurrentUser() const
{
    return d->settings->hasCurrentUser();
}

bool DeveloperRepository::showIncomingMessagesInBlack() const
{
    return d->settings->showIncomingMessagesInBlack();
}

void DeveloperRepository::setShowIncomingMessagesInBlack(bool value)
{
    // Goes straight to the settings: no override is written, no bootstrap fetched and no signal
    // sent from here.
    d->settings->setShowIncomingMessagesInBlack(value);
}

std::optional<QColor> DeveloperRepository::myTextColor() const
{
    return d->settings->myTextColor();
}

void DeveloperRepository::setMyTextColor(const std::optional<QColor>& color)
{
    d->settings->setMyTextColor(color);
}

bool DeveloperRepository::isDebugPanelVisible() const
{
    return d->debugPanelVisible;
}

void DeveloperRepository::setDebugPanelVisible(bool visible)
{
    d->debugPanelVisible = visible;
    // Sent on every call, even when the value is the same. The choice is not stored, so the next
    // start works it out again in the constructor.
    emit debugPanelVisibilityChanged(visible);
}

} // namespace brevont::data
