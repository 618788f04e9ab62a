/*
 * Stands in for the developer settings in widget tests, holding everything in memory. Switches
 * built by the two macros have no field of their own: their getters look the value up in the
 * override object, and their setters go through one write function that stores, logs and then
 * signals. Other settings are plain fields, which a test can fill beforehand and read back
 * afterwards. Assigning a field directly neither logs nor signals, so a widget that is already
 * showing learns of a change only through a setter that emits. Restart commands restart nothing;
 * they log themselves and return a prepared answer.
 */
#pragma once

// The developer repository for widget tests: the runtime override kept as one JSON object that
// every override switch writes into ({section: {key: value}}, then runtimeOverrideContentsChanged,
// as the real one reports a configuration change); the settings-store values and flags as
// fields; every command recorded in `calls`.

#include "domain/developer/DeveloperRepository.h"

#include <QColor>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QUrl>

namespace testsupport {

// The fields are public so that a test can set up any state without going through the interface.
class FakeDeveloperRepository : public brevont::domain::developer::DeveloperRepository
{
public:
    // Two levels deep: section, then key. A switch that was never written is absent here, which
    // its getter reads as false or 0.
    QJsonObject runtimeOverride;
    QString bootstrap = QStringLiteral("{}");
    QString configFile;
    QString defaults = QStringLiteral("{}");
    // No value means that there is no configuration file path, which differs from a path that is
    // empty.
    std::optional<QString> configPath;
    bool saveOverride = false;
    bool simulateSendError = false;
    QHash<QString, QStringList> endpointSets;
    QString currentEndpointSet;
    std::optional<quint16> port;
    int uid = 0;
    QString lk;
    QString ua;
    QString engine;
    // True by default, so a test about the state without a user has to clear it.
    bool currentUser = true;
    bool incomingInBlack = false;
    std::optional<QColor> textColor;
    bool debugPanel = false;
    // Answers of the questions of the restart commands.
    bool restartAnswer = false;
    // Entries are in call order and their exact text is what tests compare, so changing a format
    // string below changes what they have to expect.
    QStringList calls;

    // Safe to ask for an unknown section or key: a missing section turns into an empty object, and
    // the lookup then gives an undefined value, for which the getters' defaults apply.
    QJsonValue value(const QString& section, const QString& key) const
    {
        return runtimeOverride.value(section).toObject().value(key);
    }

    QString serverBootstrapContents() const override { return bootstrap; }
    QString configFileContents() const override { return configFile; }
    QString clientDefaultsContents() const override { return defaults; }
    // With no override this is a null string and not "{}", so a caller can tell an absent override
    // from a text.
    QString runtimeOverrideContents() const override
    {
        return runtimeOverride.isEmpty()
            ? QString()
            : QString::fromUtf8(QJsonDocument(runtimeOverride).toJson(QJsonDocument::Indented));
    }
    // The override text alone: bootstrap, configuration file and defaults are not merged in, so a
    // test should not expect their values here.
    QString resultedConfigContents() const override { return runtimeOverrideContents(); }
    std::optional<QString> configFilePath() const override { return configPath; }
    QString configurationStatusText() const override { return QStringLiteral("Developer Console"); }

    // Common path of the macro-made setters. It signals on each call, even when the value stays
    // the same.
    void writeRuntimeOverride(const QString& section, const QString& key, const QJsonValue& value) override
    {
        // This is a copy, because QJsonObject hands out values. The changed section has to be
        // inserted again below or the write would be lost, while other keys of the section are
        // kept.
        QJsonObject part = runtimeOverride.value(section).toObject();
        part.insert(key, value);
        runtimeOverride.insert(section, part);
        // QJsonDocument takes an object or array, not a bare value, so the value is wrapped first.
        // True becomes {"v":true}; mid(5) drops {"v": and chopped(1) the closing brace, leaving
        // true. A string value keeps its quotes. The three-argument arg() fills all places in one
        // pass, so a percent sign in a value is not taken for a place marker.
        calls << QStringLiteral("write %1/%2=%3")
                     .arg(section, key,
                         QString::fromUtf8(QJsonDocument(QJsonObject { { QStringLiteral("v"), value } })
                                               .toJson(QJsonDocument::Compact))
                             .mid(5)
                             .chopped(1));
        // Comes last, so that a slot reading the contents or the call list already sees this
        // write.
        emit runtimeOverrideContentsChanged();
    }
    // Replaces the whole object, so switches written earlier and absent from the new contents fall
    // back to their defaults. The log entry does not carry the contents; they have to be checked
    // in the field.
    void setRuntimeOverride(const QJsonObject& contents) override
    {
        runtimeOverride = contents;
        calls << QStringLiteral("setRuntimeOverride");
        emit runtimeOverrideContentsChanged();
    }
    bool saveConfigRuntimeOverride() const override { return saveOverride; }
    void setSaveConfigRuntimeOverride(bool save) override
    {
        saveOverride = save;
        // A bool goes through arg() as an integer, so the entry ends in 1 or 0, not true or false
        // as in the entries of the override writes.
        calls << QStringLiteral("setSaveConfigRuntimeOverride %1").arg(save);
    }

// Makes a getter and setter pair over one section and key. Both names have to be string literals,
// because QStringLiteral needs them at compile time.
#define FAKE_DEVELOPER_BOOL(getter, setter, section, key)                                                    \
    bool getter() const override { return value(QStringLiteral(section), QStringLiteral(key)).toBool(false); } \
    void setter(bool v) override { writeRuntimeOverride(QStringLiteral(section), QStringLiteral(key), v); }
// The same for integers; a value that is missing or not a number reads as 0.
#define FAKE_DEVELOPER_INT(getter, setter, section, key)                                                     \
    int getter() const override { return value(QStringLiteral(section), QStringLiteral(key)).toInt(0); }     \
    void setter(int v) override { writeRuntimeOverride(QStringLiteral(section), QStringLiteral(key), v); }

    // For example, setAupCheckIntervalMinutes(5) stores {"bootstrap":
    // {"aup_check_interval_minutes": 5}}, logs "write bootstrap/aup_check_interval_minutes=5" and
    // signals; the getter then returns 5.
    FAKE_DEVELOPER_BOOL(useMinutesInMentionsGlobalNotificationsMute, setUseMinutesInMentionsGlobalNotificationsMute,
        "bootstrap", "use_minutes_in_mentions_global_notifications_mute")
    FAKE_DEVELOPER_BOOL(
        simulateMessagesLoadError, setSimulateMessagesLoadError, "client", "is_simulate_messages_load_error")
    FAKE_DEVELOPER_BOOL(
        incompleteFeaturesEnabled, setIncompleteFeaturesEnabled, "client", "incomplete_features_enabled")
    FAKE_DEVELOPER_BOOL(
        serverProtoLoggingEnabled, setServerProtoLoggingEnabled, "client", "enable_server_proto_logging")
    FAKE_DEVELOPER_BOOL(coloredTextV1Enabled, setColoredTextV1Enabled, "bootstrap", "colored_text_v1_enabled")
    FAKE_DEVELOPER_INT(roomChatlogMaxMessagesCount, setRoomChatlogMaxMessagesCount, "client",
        "room_chatlog_max_messages_count")
    FAKE_DEVELOPER_INT(aupCheckIntervalMinutes, setAupCheckIntervalMinutes, "bootstrap", "aup_check_interval_minutes")
    FAKE_DEVELOPER_BOOL(needToShowTableIdInRoomBrowser, setNeedToShowTableIdInRoomBrowser, "client",
        "need_to_show_table_id_in_room_browser")
    FAKE_DEVELOPER_BOOL(roomMemberContextMenuServiceToolsEnabled, setRoomMemberContextMenuServiceToolsEnabled,
        "client", "room_member_context_menu_service_tools_enabled")
    FAKE_DEVELOPER_BOOL(
        randomizeAchievementLevels, setRandomizeAchievementLevels, "client", "randomize_achievement_levels")
    FAKE_DEVELOPER_BOOL(randomizeRoyalStatus, setRandomizeRoyalStatus, "client", "randomize_royal_status")
    FAKE_DEVELOPER_BOOL(randomizeProStatus, setRandomizeProStatus, "client", "randomize_pro_status")
    FAKE_DEVELOPER_BOOL(showAllTheStickers, setShowAllTheStickers, "client", "show_all_the_stickers")
#undef FAKE_DEVELOPER_BOOL
#undef FAKE_DEVELOPER_INT

    bool simulateMessageSendError() const override { return simulateSendError; }
    // Kept in a field of its own, outside the override, so it neither shows in the override text
    // nor signals a change.
    void setSimulateMessageSendError(bool v) override
    {
        simulateSendError = v;
        calls << QStringLiteral("setSimulateMessageSendError %1").arg(v);
    }

    QHash<QString, QStringList> bootstrapEndpoints() const override { return endpointSets; }
    QString currentBootstrapEndpoints() const override { return currentEndpointSet; }
    // Logs the request and leaves the sets and the current name as they were. Name "x" with
    // endpoints "a" and "b" gives "setBootstrapEndpoints x 2 [a|b]".
    void setBootstrapEndpoints(const QString& name, const QStringList& endpoints) override
    {
        calls << QStringLiteral("setBootstrapEndpoints %1 %2 [%3]")
                     .arg(name)
                     .arg(endpoints.size())
                     .arg(endpoints.join(QLatin1Char('|')));
    }

    QStringList recentConfigFiles() const override { return {}; }
    QStringList foundConfigFiles() const override { return {}; }
    // The origin is not logged, so tests cannot tell from the list which one was passed.
    bool restartWithConfigFile(const QString& path, ConfigFileOrigin) override
    {
        calls << QStringLiteral("restartWithConfigFile %1").arg(path);
        return restartAnswer;
    }
    bool restartWithDefaultConfiguration() override
    {
        calls << QStringLiteral("restartWithDefaultConfiguration");
        return restartAnswer;
    }
    bool clearSettingsAndRestart() override
    {
        calls << QStringLiteral("clearSettingsAndRestart");
        return restartAnswer;
    }
    bool clearCacheAndRestart() override
    {
        calls << QStringLiteral("clearCacheAndRestart");
        return restartAnswer;
    }
    QString showLiveLogs() override
    {
        calls << QStringLiteral("showLiveLogs");
        return QString();
    }
    void openFlutterWebApp() override { calls << QStringLiteral("openFlutterWebApp"); }
    // Plain text replacement of each occurrence: with uid 7, "[UID]" becomes "7". The url passed
    // in is left unchanged.
    QUrl parameterizeUrl(const QUrl& url) const override
    {
        QString text = url.toString();
        text.replace(QStringLiteral("[UID]"), QString::number(uid));
        text.replace(QStringLiteral("[LK]"), lk);
        return QUrl(text);
    }
    std::optional<quint16> localServerPort() const override { return port; }

    int userId() const override { return uid; }
    QString loginKey() const override { return lk; }
    QString userAgent() const override { return ua; }
    QString engineVersion() const override { return engine; }
    bool hasCurrentUser() const override { return currentUser; }
    bool showIncomingMessagesInBlack() const override { return incomingInBlack; }
    void setShowIncomingMessagesInBlack(bool v) override
    {
        incomingInBlack = v;
        calls << QStringLiteral("setShowIncomingMessagesInBlack %1").arg(v);
    }
    std::optional<QColor> myTextColor() const override { return textColor; }
    void setMyTextColor(const std::optional<QColor>& color) override
    {
        textColor = color;
        // QColor::name() gives the form #rrggbb without alpha, so opaque red is logged as
        // "setMyTextColor #ff0000", and a cleared colour as "none".
        calls << QStringLiteral("setMyTextColor %1").arg(color ? color->name() : QStringLiteral("none"));
    }

    bool isDebugPanelVisible() const override { return debugPanel; }
    // Reported by its signal and not in `calls`, so a test has to watch the signal or the field.
    // It is emitted even when the visibility stays the same.
    void setDebugPanelVisible(bool visible) override
    {
        debugPanel = visible;
        emit debugPanelVisibilityChanged(visible);
    }
};

} // namespace testsupport
