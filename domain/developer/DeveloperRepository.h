#pragma once

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

class QColor;

namespace brevont::domain::developer {

// The developer options as the developer panel and console see them: the views of the
// configuration sources, the runtime override, the switches kept in it, and the commands that
// restart the program with another configuration. GUI thread only.
class DeveloperRepository : public QObject
{
    Q_OBJECT

public:
    // Where a configuration file handed to openConfigFile comes from.
    enum class ConfigFileOrigin {
        DeveloperConsole, // chosen in the console by the user
        External, // a second instance, a file-open event: always asked
    };

    using QObject::QObject;
    ~DeveloperRepository() override;

    // --- configuration views (indented JSON texts)
    virtual QString serverBootstrapContents() const = 0;
    virtual QString configFileContents() const = 0;
    virtual QString clientDefaultsContents() const = 0;
    virtual QString runtimeOverrideContents() const = 0;
    virtual QString resultedConfigContents() const = 0;
    virtual std::optional<QString> configFilePath() const = 0;
    virtual QString configurationStatusText() const = 0;

    // --- runtime override
    // Merges {section: {key: value}} into the current override.
    virtual void writeRuntimeOverride(const QString& section, const QString& key, const QJsonValue& value) = 0;
    virtual void setRuntimeOverride(const QJsonObject& contents) = 0;
    virtual bool saveConfigRuntimeOverride() const = 0;
    virtual void setSaveConfigRuntimeOverride(bool save) = 0;

    virtual bool useMinutesInMentionsGlobalNotificationsMute() const = 0;
    virtual void setUseMinutesInMentionsGlobalNotificationsMute(bool value) = 0;
    virtual bool simulateMessagesLoadError() const = 0;
    virtual void setSimulateMessagesLoadError(bool value) = 0;
    virtual bool incompleteFeaturesEnabled() const = 0;
    virtual void setIncompleteFeaturesEnabled(bool value) = 0;
    virtual bool serverProtoLoggingEnabled() const = 0;
    virtual void setServerProtoLoggingEnabled(bool value) = 0;
    virtual bool coloredTextV1Enabled() const = 0;
    virtual void setColoredTextV1Enabled(bool value) = 0;
    virtual int roomChatlogMaxMessagesCount() const = 0;
    virtual void setRoomChatlogMaxMessagesCount(int value) = 0;
    virtual int aupCheckIntervalMinutes() const = 0;
    virtual void setAupCheckIntervalMinutes(int value) = 0;
    virtual bool needToShowTableIdInRoomBrowser() const = 0;
    virtual void setNeedToShowTableIdInRoomBrowser(bool value) = 0;
    virtual bool roomMemberContextMenuServiceToolsEnabled() const = 0;
    virtual void setRoomMemberContextMenuServiceToolsEnabled(bool value) = 0;
    virtual bool randomizeAchievementLevels() const = 0;
    virtual void setRandomizeAchievementLevels(bool value) = 0;
    virtual bool randomizeRoyalStatus() const = 0;
    virtual void setRandomizeRoyalStatus(bool value) = 0;
    virtual bool randomizeProStatus() const = 0;
    virtual void setRandomizeProStatus(bool value) = 0;
    virtual bool showAllTheStickers() const = 0;
    virtual void setShowAllTheStickers(bool value) = 0;
    // A flag of the running client, never stored; off at every start.
    virtual bool simulateMessageSendError() const = 0;
    virtual void setSimulateMessageSendError(bool value) = 0;

    // --- bootstrap endpoint sets of the configuration in use ("client" / "bootstrap_endpoints")
    virtual QHash<QString, QStringList> bootstrapEndpoints() const = 0;
    virtual QString currentBootstrapEndpoints() const = 0;
    // Signs out first, then writes the chosen set into the runtime override.
    virtual void setBootstrapEndpoints(const QString& name, const QStringList& endpoints) = 0;

    // --- configuration files
    virtual QStringList recentConfigFiles() const = 0;
    virtual QStringList foundConfigFiles() const = 0;

    // --- commands that restart the program; true when the restart was arranged
    virtual bool restartWithConfigFile(
        const QString& path, ConfigFileOrigin origin = ConfigFileOrigin::DeveloperConsole)
        = 0;
    virtual bool restartWithDefaultConfiguration() = 0;
    virtual bool clearSettingsAndRestart() = 0;
    virtual bool clearCacheAndRestart() = 0;

    // --- tools
    // The live log page; the path written, empty on failure.
    virtual QString showLiveLogs() = 0;
    virtual void openFlutterWebApp() = 0;
    // The URL with the client's placeholders filled in.
    virtual QUrl parameterizeUrl(const QUrl& url) const = 0;
    // The local HTTP server's port; empty when it is not running.
    virtual std::optional<quint16> localServerPort() const = 0;

    // --- own user and settings
    virtual int userId() const = 0;
    virtual QString loginKey() const = 0;
    virtual QString userAgent() const = 0;
    // The version of the engine libraries the program was built with.
    virtual QString engineVersion() const = 0;
    virtual bool hasCurrentUser() const = 0;
    virtual bool showIncomingMessagesInBlack() const = 0;
    virtual void setShowIncomingMessagesInBlack(bool value) = 0;
    virtual std::optional<QColor> myTextColor() const = 0;
    virtual void setMyTextColor(const std::optional<QColor>& color) = 0;

    // --- developer panel
    virtual bool isDebugPanelVisible() const = 0;
    virtual void setDebugPanelVisible(bool visible) = 0;

signals:
    void userIdChanged();
    void loginKeyChanged();
    void userAgentChanged();
    void serverBootstrapContentsChanged();
    void runtimeOverrideContentsChanged();
    void resultedConfigContentsChanged();
    void debugPanelVisibilityChanged(bool visible);
};

} // namespace brevont::domain::developer
