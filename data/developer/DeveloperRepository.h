#pragma once

#include "data/developer/DeveloperSupport.h"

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

namespace brevont::domain {
class LocalConfigSource;
class SettingsRepository;
}

namespace brevont::data {

class BvlibProtocolAdjuster;
class LocalWebsocketLogger;

class DeveloperRepositoryPrivate;

// The developer options of the client: views of the configuration sources, the runtime
// override, and the commands that restart the program with another configuration.
// GUI thread only.
class DeveloperRepository : public QObject
{
    Q_OBJECT

public:
    // Where a configuration file handed to openConfigFile comes from.
    enum class ConfigFileOrigin {
        DeveloperConsole, // chosen in the console by the user
        External, // a second instance, a file-open event: always asked
    };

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
    QString serverBootstrapContents() const;
    QString configFileContents() const;
    QString clientDefaultsContents() const;
    QString runtimeOverrideContents() const;
    QString resultedConfigContents() const;
    std::optional<QString> configFilePath() const;
    QString configurationStatusText() const;

    // --- runtime override
    // Merges {section: {key: value}} into the current override.
    void writeRuntimeOverride(const QString& section, const QString& key, const QJsonValue& value);
    void setRuntimeOverride(const QJsonObject& contents);
    bool saveConfigRuntimeOverride() const;
    void setSaveConfigRuntimeOverride(bool save);

    bool useMinutesInMentionsGlobalNotificationsMute() const;
    void setUseMinutesInMentionsGlobalNotificationsMute(bool value);
    bool simulateMessagesLoadError() const;
    void setSimulateMessagesLoadError(bool value);
    bool incompleteFeaturesEnabled() const;
    void setIncompleteFeaturesEnabled(bool value);
    bool serverProtoLoggingEnabled() const;
    void setServerProtoLoggingEnabled(bool value);
    bool coloredTextV1Enabled() const;
    void setColoredTextV1Enabled(bool value);
    int roomChatlogMaxMessagesCount() const;
    void setRoomChatlogMaxMessagesCount(int value);
    int aupCheckIntervalMinutes() const;
    void setAupCheckIntervalMinutes(int value);
    bool needToShowTableIdInRoomBrowser() const;
    void setNeedToShowTableIdInRoomBrowser(bool value);
    bool roomMemberContextMenuServiceToolsEnabled() const;
    void setRoomMemberContextMenuServiceToolsEnabled(bool value);

    // --- chat-protocol adjuster: the randomize switches follow the configuration ("client" section)
    bool randomizeAchievementLevels() const;
    void setRandomizeAchievementLevels(bool value);
    bool randomizeRoyalStatus() const;
    void setRandomizeRoyalStatus(bool value);
    bool randomizeProStatus() const;
    void setRandomizeProStatus(bool value);
    // Held by the adjuster only, off at every start; false without an adjuster.
    bool simulateMessageFailures() const;
    void setSimulateMessageFailures(bool value);

    // --- configuration files
    QStringList recentConfigFiles() const;
    QStringList foundConfigFiles() const { return configFileCandidates(); }
    QStringList configFileCandidates() const { return brevont::data::configFileCandidates(); }
    static QStringList findConfigFiles(const QString& folder)
    {
        return brevont::data::findConfigFiles(folder);
    }

    // --- commands that restart the program; true when the restart was arranged
    bool openConfigFile(const QString& path, ConfigFileOrigin origin = ConfigFileOrigin::DeveloperConsole);
    bool restartWithConfigFile(
        const QString& path, ConfigFileOrigin origin = ConfigFileOrigin::DeveloperConsole)
    {
        return openConfigFile(path, origin);
    }
    bool restartWithDefaultConfiguration();
    bool clearSettingsAndRestart();
    bool resetSettingsAndRestart() { return clearSettingsAndRestart(); }
    bool clearCacheAndRestart();

    // --- live log page; the path written, empty on failure
    QString showLiveLogs();
    QString exportLogs() { return showLiveLogs(); }

    // --- own user and settings
    int userId() const;
    QString loginKey() const;
    QString userAgent() const;
    bool hasCurrentUser() const;
    bool showIncomingMessagesInBlack() const;
    void setShowIncomingMessagesInBlack(bool value);
    std::optional<QColor> myTextColor() const;
    void setMyTextColor(const std::optional<QColor>& color);

    // --- debug panel
    bool isDebugPanelVisible() const;
    void setDebugPanelVisible(bool visible);

signals:
    void userIdChanged();
    void loginKeyChanged();
    void userAgentChanged();
    void serverBootstrapContentsChanged();
    void runtimeOverrideContentsChanged();
    void resultedConfigContentsChanged();
    void debugPanelVisibilityChanged(bool visible);

private:
    std::unique_ptr<DeveloperRepositoryPrivate> d;
};

} // namespace brevont::data
