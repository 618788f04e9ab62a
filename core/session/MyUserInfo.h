#pragma once

#include "domain/RoomId.h"
#include "domain/session/SessionEnums.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace brevont::domain {
class ServerGateway;
struct MyUserInfoData;
} // namespace brevont::domain

namespace core {

class MyUserInfoPrivate;
class Router;
class SessionSettings;

// The signed-in user's own information, folded from the gateway's updates. GUI thread only.
class MyUserInfo : public QObject
{
    Q_OBJECT

public:
    MyUserInfo(std::shared_ptr<brevont::domain::ServerGateway> gateway,
        std::shared_ptr<SessionSettings> settings, QObject* parent = nullptr);
    ~MyUserInfo() override;

    // Which URLs belong to the service (only those may carry the login key). Without it no URL
    // gets the key.
    void setServiceUrlCheck(std::function<bool(const QUrl&)> isServiceUrl);

    // Forgets everything about the user (on sign-out).
    void reset();

    bool isLoaded() const;
    int uid() const;
    QString nickname() const;
    QColor nicknameColor() const;
    std::optional<QString> profilePictureName() const;
    QString loginKey() const;
    QString userAgent() const;
    QString inviteCode() const;
    QDateTime registrationDate() const;
    bool roomFeatureFlag() const;
    int serviceTier() const;
    int accountType() const;
    bool isServiceStaff() const;
    bool isFreeTierVideoLimited() const;
    int giftHighlightSeconds() const;
    QString flairIconName() const;
    qint32 profileValue() const;
    qint32 giftBadgeValue() const;
    qint32 achievementValue() const;
    qint32 stateValue() const;
    int credits() const;
    brevont::domain::RoomId myRoomId() const;
    QString myRoomName() const;
    int status() const;
    QString statusMessage() const;
    bool isRoomBroadcast() const;
    bool isAutoAway() const;
    bool adsEnabled() const;
    bool roomDirectoryFlag() const;
    bool videoBarMinimizedDefault() const;
    bool autoPublishWebcamInRoom() const;
    bool autoPublishWebcamUndecided() const;
    bool shouldAskAutoPublishWebcam() const;
    int restrictedVideoBlurDelaySec() const;
    int restrictedVideoStopDelaySec() const;
    // Whether the service has sent the two delays above.
    bool hasRestrictedVideoDelays() const;
    bool showFrameSize(const Router& router) const;
    bool adultRoomsAllowed() const;
    bool restrictedRoomsAllowed() const;
    brevont::domain::PrivacyLevel privacyLevel() const;
    bool giftStoreWindowFlag() const;
    bool twoStepVerificationEnabled() const;
    QString twoStepVerificationPhone() const;
    QStringList stickerPackIds() const;

    // The URL with the login key put in: every query item whose value is "[LK]" gets the key,
    // or "lk" is added when none had it. Only for the service's own hosts; elsewhere the "[LK]"
    // items are dropped. Unchanged when there is no key.
    QUrl urlWithLoginKey(const QUrl& url) const;

    void setStatus(int status);
    void setStatusMessage(const QString& message);
    void setRoomBroadcast(bool on);
    void setAutoAway(bool autoAway);
    void setPrivacyLevel(brevont::domain::PrivacyLevel level);
    void setStickerPackIds(const QStringList& ids);

signals:
    void changed();
    void loaded();
    void reloaded();
    void adultRoomsAllowedChanged();
    void restrictedRoomsAllowedChanged();
    // The own room now exists; its id and name are readable.
    void myRoomCreated();
    void myRoomDeleted(const brevont::domain::RoomId& id);

private:
    std::unique_ptr<MyUserInfoPrivate> d;
};

} // namespace core
