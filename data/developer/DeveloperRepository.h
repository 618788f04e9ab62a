#pragma once

#include "data/developer/DeveloperSupport.h"
#include "domain/developer/DeveloperRepository.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QColor;

namespace core {
class MyUserInfo;
class Router;
class SessionState;
} // namespace core

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace brevont::domain {
struct SecretResult;
class LocalConfigSource;
class SettingsRepository;
class UrlProcessor;
}

namespace brevont::data {

class BvlibProtocolAdjuster;
class LocalWebsocketLogger;

class DeveloperRepositoryPrivate;

// The developer options of the client over the router, the settings store and the chat-protocol
// adjuster. GUI thread only.
class DeveloperRepository : public brevont::domain::developer::DeveloperRepository
{
    Q_OBJECT

public:

    // What the repository needs from the process; main fills it, tests record through it.
    struct Environment
    {
        // Replaces the process-wide exit action (the last command wins).
        std::function<void(ExitAction)> setExitAction;
        // Asks the application to quit.
        std::function<void()> quit;
        // An OK/Cancel question titled "Brevont"; true for OK.
        std::function<bool(const QString& text)> ask;
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };
        QString applicationDirPath;
        QString applicationFilePath;
        QString appDataLocation;
        QString organizationName;
        QString applicationName;
        // Opens a written file with the desktop's default application (0 ms single shot by default).
        std::function<void(QObject* context, const QString& path)> openLocalFile;
        // Opens a URL in the desktop's browser (QDesktopServices by default).
        std::function<void(const QUrl& url)> openUrl;
        // The ids of every sticker pack the client knows (the sticker manager's by default).
        std::function<QStringList()> allStickerPackIds;
        // Signs the user out (the session controller's by default).
        std::function<void()> logout;
        // The local HTTP server's port, empty when it is not running (the core's server by default).
        std::function<std::optional<quint16>()> localServerPort;
        // Removes one secret from the system secret store (the store's by default).
        std::function<duzi::base::Reply<brevont::domain::SecretResult>*(const QString& name)> removeSecret;
        // How long clearing the settings waits for the secret store before it restarts all the same.
        int secretRemovalTimeoutMs = 5000;

        // The running application's values and a QMessageBox question.
        static Environment current(std::function<void(ExitAction)> setExitAction);
    };

    // router and settings are required; the others may be null. The chat-protocol adjuster
    // gets its randomize switches from the configuration in use at once.
    DeveloperRepository(core::Router* router, core::MyUserInfo* myUserInfo, core::SessionState* sessionState,
        std::shared_ptr<brevont::domain::SettingsRepository> settings,
        std::shared_ptr<brevont::domain::LocalConfigSource> localConfig,
        std::shared_ptr<LocalWebsocketLogger> websocketLogger,
        std::shared_ptr<BvlibProtocolAdjuster> protocolAdjuster, Environment environment,
        QObject* parent = nullptr);
    // Without a chat-protocol adjuster: the randomize and simulate switches then only reach the
    // configuration.
    DeveloperRepository(core::Router* router, core::MyUserInfo* myUserInfo, core::SessionState* sessionState,
        std::shared_ptr<brevont::domain::SettingsRepository> settings,
        std::shared_ptr<brevont::domain::LocalConfigSource> localConfig,
        std::shared_ptr<LocalWebsocketLogger> websocketLogger, Environment environment,
        QObject* parent = nullptr);
    ~DeveloperRepository() override;

    // --- configuration views
    QString serverBootstrapContents() const override;
    QString configFileContents() const override;
    QString clientDefaultsContents() const override;
    QString runtimeOverrideContents() const override;
    QString resultedConfigContents() const override;
    std::optional<QString> configFilePath() const override;
    QString configurationStatusText() const override;

    // --- runtime override
    // Merges {section: {key: value}} into the current override.
    void writeRuntimeOverride(const QString& section, const QString& key, const QJsonValue& value) override;
    void setRuntimeOverride(const QJsonObject& contents) override;
    bool saveConfigRuntimeOverride() const override;
    void setSaveConfigRuntimeOverride(bool save) override;

    bool useMinutesInMentionsGlobalNotificationsMute() const override;
    void setUseMinutesInMentionsGlobalNotificationsMute(bool value) override;
    bool simulateMessagesLoadError() const override;
    void setSimulateMessagesLoadError(bool value) override;
    bool incompleteFeaturesEnabled() const override;
    void setIncompleteFeaturesEnabled(bool value) override;
    bool serverProtoLoggingEnabled() const override;
    void setServerProtoLoggingEnabled(bool value) override;
    bool coloredTextV1Enabled() const override;
    void setColoredTextV1Enabled(bool value) override;
    int roomChatlogMaxMessagesCount() const override;
    void setRoomChatlogMaxMessagesCount(int value) override;
    int aupCheckIntervalMinutes() const override;
    void setAupCheckIntervalMinutes(int value) override;
    bool needToShowTableIdInRoomBrowser() const override;
    void setNeedToShowTableIdInRoomBrowser(bool value) override;
    bool roomMemberContextMenuServiceToolsEnabled() const override;
    void setRoomMemberContextMenuServiceToolsEnabled(bool value) override;

    // --- chat-protocol adjuster: the randomize switches follow the configuration ("client" section)
    bool randomizeAchievementLevels() const override;
    void setRandomizeAchievementLevels(bool value) override;
    bool randomizeRoyalStatus() const override;
    void setRandomizeRoyalStatus(bool value) override;
    bool randomizeProStatus() const override;
    void setRandomizeProStatus(bool value) override;
    // Held by the adjuster only, off at every start; false without an adjuster.
    bool simulateMessageFailures() const;
    void setSimulateMessageFailures(bool value);
    bool simulateMessageSendError() const override { return simulateMessageFailures(); }
    void setSimulateMessageSendError(bool value) override { setSimulateMessageFailures(value); }
    bool showAllTheStickers() const override;
    // Also hands the own user every known sticker pack id (none when off).
    void setShowAllTheStickers(bool value) override;

    // --- bootstrap endpoint sets
    QHash<QString, QStringList> bootstrapEndpoints() const override;
    QString currentBootstrapEndpoints() const override;
    void setBootstrapEndpoints(const QString& name, const QStringList& endpoints) override;

    // --- configuration files
    QStringList recentConfigFiles() const override;
    QStringList foundConfigFiles() const override { return configFileCandidates(); }
    QStringList configFileCandidates() const { return brevont::data::configFileCandidates(); }
    static QStringList findConfigFiles(const QString& folder)
    {
        return brevont::data::findConfigFiles(folder);
    }

    // --- commands that restart the program; true when the restart was arranged
    bool openConfigFile(const QString& path, ConfigFileOrigin origin = ConfigFileOrigin::DeveloperConsole);
    bool restartWithConfigFile(
        const QString& path, ConfigFileOrigin origin = ConfigFileOrigin::DeveloperConsole) override
    {
        return openConfigFile(path, origin);
    }
    bool restartWithDefaultConfiguration() override;
    // Also removes every secret the client wrote to the secret store; the restart is arranged once
    // the store has answered for each, or after the environment's time-out.
    bool clearSettingsAndRestart() override;
    bool resetSettingsAndRestart() { return clearSettingsAndRestart(); }
    bool clearCacheAndRestart() override;

    // --- live log page; the path written, empty on failure
    QString showLiveLogs() override;
    QString exportLogs() { return showLiveLogs(); }
    void openFlutterWebApp() override;
    // Unchanged while no URL processor is set.
    QUrl parameterizeUrl(const QUrl& url) const override;
    void setUrlProcessor(std::shared_ptr<const brevont::domain::UrlProcessor> processor);
    std::optional<quint16> localServerPort() const override;

    // --- own user and settings
    int userId() const override;
    QString loginKey() const override;
    QString userAgent() const override;
    QString engineVersion() const override;
    bool hasCurrentUser() const override;
    bool showIncomingMessagesInBlack() const override;
    void setShowIncomingMessagesInBlack(bool value) override;
    std::optional<QColor> myTextColor() const override;
    void setMyTextColor(const std::optional<QColor>& color) override;

    // --- debug panel
    bool isDebugPanelVisible() const override;
    void setDebugPanelVisible(bool visible) override;

private:
    std::unique_ptr<DeveloperRepositoryPrivate> d;
};

} // namespace brevont::data
