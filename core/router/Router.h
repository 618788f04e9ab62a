#pragma once

#include "core/router/ConfigurationSnapshot.h"
#include "core/router/QosConfig.h"
#include "core/router/RouterEnvironment.h"
#include "domain/gateway/AudioRingBufferConfig.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace brevont::domain {
class ConfigSettings;
class LocalConfigSource;
class RoomId;
class ServerGateway;
class UrlProcessor;
} // namespace brevont::domain

namespace core {
class RouterPrivate;
} // namespace core

namespace core::helpers {
class BootstrapObserver;
} // namespace core::helpers

namespace core {

// The merged configuration: compiled-in defaults, then the server's bootstrap document (into
// "bootstrap" only), then the developer's local file, then the runtime override. Every getter
// reads the current result afresh.
//
// The service's hosts are named by one setting, "client"/"service_base_url". URL values may
// start with the placeholder "[SERVICE_URL]", which stands for that base (without a trailing
// "/"). The login key ("[LK]") is only ever filled into URLs on those hosts; elsewhere the
// query items that would carry it are dropped. The server cannot change "client", so it
// cannot move the service's hosts either.
//
// GUI thread only.
class Router : public QObject
{
    Q_OBJECT

public:
    // Any pointer may be null (tests, partial start-up): the parts that need it then do nothing.
    Router(std::shared_ptr<brevont::domain::LocalConfigSource> localConfig,
        std::shared_ptr<brevont::domain::ServerGateway> gateway,
        std::shared_ptr<brevont::domain::ConfigSettings> settings,
        std::shared_ptr<brevont::domain::UrlProcessor> urlProcessor,
        RouterEnvironment environment = RouterEnvironment::current(), QObject* parent = nullptr);
    ~Router() override;

    // Where the own nickname comes from for propsRewardsUrl (the own-user information is
    // created after the configuration).
    void setOwnNicknameProvider(std::function<QString()> provider);

    // --- operations
    void initiateBootstrapDownload();
    void setRuntimeOverride(const QJsonObject& contents);
    QJsonObject runtimeOverride() const;
    helpers::BootstrapObserver* bootstrapObserver() const;
    bool hasLocalConfig() const;
    ConfigurationSnapshot configurationSnapshot() const;
    QJsonObject resultConfiguration() const;

    // The service's base URL and whether a URL belongs to the service (login key allowed).
    QUrl serviceBaseUrl() const;
    bool isServiceUrl(const QUrl& url) const;

    // --- "client" section
    std::optional<QString> qtLogFile() const;
    int delayBetweenRoomJoinsMs() const;
    int delayBeforeFirstRoomJoinAfterReconnectMs() const;
    int roomChatlogMaxMessagesCount() const;
    bool roomMemberContextMenuServiceToolsEnabled() const;
    int roomsBrowserPaginatorChunkSize() const;
    bool needToShowTableIdInRoomBrowser() const;
    bool showFrameSize(int accountType) const;
    bool isAutoLoginAllowed() const;
    bool useMinutesInMentionsGlobalNotificationsMute() const;
    bool incompleteFeaturesEnabled() const;

    // --- "bootstrap" section: flags, numbers, texts
    // Bounded to minAupCheckIntervalMinutes..maxAupCheckIntervalMinutes so that minutes * 60000
    // fits a timer interval and a zero cannot make the checker spin.
    static constexpr int minAupCheckIntervalMinutes = 5;
    static constexpr int maxAupCheckIntervalMinutes = 35791;
    int aupCheckIntervalMinutes() const;
    qos::QosConfig qosConfig() const;
    qos::QosConfig qosSettings() const { return qosConfig(); }
    bool coloredTextV1Enabled() const;
    int maxMentionsPerMessage() const;
    bool roomMicTimerEnabled() const;
    std::optional<int> avConnectRetry() const;
    std::optional<brevont::domain::AudioRingBufferConfig> audioRingBuffer() const;
    std::optional<brevont::domain::AudioRingBufferConfig> audioRingbuffer() const
    {
        return audioRingBuffer();
    }
    bool enableVideoPublisherHud() const;
    QStringList videoDevicesBlacklist() const;
    bool topmostAfterLogin() const;
    int topmostAfterLoginDelayedSec() const;
    int idleMonitorTimeoutInSeconds() const;
    int regNagDelayBeforeFirstSec() const;
    int regNagDelayBetweenLatterSec() const;
    int regNagIdleSec() const;
    bool newRewardsEnabled() const;
    bool mainPropsBtnEnabled() const;
    bool dailyCheckInEnabled() const;
    bool showHouseAdInNonTopmostWindows() const;
    QString adsWebViewType() const;
    bool embeddedRegistration() const;
    bool embeddedRegistrationEnabled() const { return embeddedRegistration(); }
    bool showKvOtlWebpage() const;
    bool isAdultContentDisabled() const;
    int maxPasswordLength() const;
    bool waitingListReorderingEnabled() const;
    int recentUserInfoTtl() const;
    int updateNagTimerIntervalSecs() const;
    bool urlReputationServiceClientCheckEnabled() const;
    bool afDeeplinksEnabled() const;
    QString imageUploadPublicKey() const;
    QString flutterWebUrl() const;
    int protocolVersion() const;
    static constexpr int nicknameMaxLength() { return 30; }
    static constexpr int roomSearchMaxLength() { return 50; }

    // --- "bootstrap" section: URLs
    QUrl upgradeSubscriptionUrl(const QString& ref) const;
    QUrl signUpUrl(const QString& actionSource) const;
    QUrl editProfileUrl() const;
    QUrl editMyRoomUrl() const;
    QUrl supportUrl() const;
    QUrl reportBugUrl() const;
    QUrl resetPasswordUrl() const;
    QUrl mptUrl() const;
    QUrl userFullProfileUrl(const QString& nickname) const;
    QUrl roomProfileUrl(const brevont::domain::RoomId& roomId) const;
    QUrl aboutVgiftsUrl() const;
    QUrl dailyCheckInPageUrl() const;
    QUrl dailyCheckInApiUrl() const;
    QUrl advertConfigUrl() const;
    QUrl supportSqsaUrl() const;
    QUrl roomRatingsUrl() const;
    QUrl kvOtlWebpageUrl() const;
    QUrl termsOfServiceUrl() const;
    QUrl privacyPolicyUrl() const;
    QUrl appleRedirectUrl() const;
    QUrl facebookRedirectUrl() const;
    QUrl bigSpendersLearnMoreUrl() const;
    QUrl upgradeRoomUrl(const QString& ref) const;
    QUrl etiquetteUrl() const;
    QUrl roomHistoryUrl() const;
    QUrl userMiniProfileUrl(int ownUid, int shownUid) const;
    QUrl createMyRoomUrl() const;
    QUrl discoverUrl() const;
    QUrl homeDashboardUrl() const;
    QUrl leaderboardUrl() const;
    QUrl websvcUrl() const;
    QUrl clientWebappUrl() const;
    QUrl reportRoomUrl() const;
    QUrl reportUserUrl() const;
    QUrl downloadTrackerUrl() const;
    QUrl imageUploadUrl() const;
    QUrl livesearchUrl() const;
    QUrl urlReputationServiceUrl() const;
    QUrl propsRewardsUrl() const;
    QUrl youtubePlayerUrl() const;
    QUrl linkCheckUrl(const QUrl& url) const;
    QUrl jsonFileVersions() const;
    QUrl groupImageUrlV2() const;
    QUrl privateGroupImageUrl() const;
    QUrl profileImageUrlV2() const;
    QUrl downloadBvWebpageUrl() const;
    // A URL from elsewhere (a server message) with the client's query placeholders filled in and the
    // standard query items added; a login key is kept only for the service's own hosts.
    QUrl expandServiceUrlParameters(const QUrl& url) const;
    // The signed update feed; empty means no update checks.
    QUrl aupFeedUrl() const;
    QUrl youtubeSearchVideosApiUrl() const;
    QUrl youtubeMostPopularApiUrl() const;
    // Where video thumbnails come from ("client" "youtube_thumbnail_host"); empty when not set.
    QUrl youtubeThumbnailHost() const;
    QUrl achievementsJsonUrl() const;
    QUrl flairIconUrl() const;
    QUrl stickersJsonUrl() const;
    QUrl giftIconUrl() const;
    QUrl assetsDomain() const;
    QUrl bigSpendersJsonUrl() const;
    QUrl buyCreditsUrl() const;
    QUrl buyGiftSubscriptionUrl(const QString& ref) const;
    QUrl giftSubscriptionUrl(const QString& ref) const { return buyGiftSubscriptionUrl(ref); }
    QUrl storeUrl(int kind) const;
    QUrl vgiftPageUrl(int kind) const { return storeUrl(kind); }
    QUrl backendAppUrl() const;
    QUrl branchDesktopFallbackUrl() const;
    QUrl bigQueryApiUrl() const;
    // The key the analytics collector knows this application by ("client" "analytics_app_key"),
    // in UUID form (8-4-4-4-12 hexadecimal digits); empty when not set or not of that form.
    QString analyticsAppKey() const;

signals:
    void changed();
    void initialized();
    void autoupdateIntervalMinutesChanged(int minutes);

private:
    std::unique_ptr<RouterPrivate> d;
};

} // namespace core
