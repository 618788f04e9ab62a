#include "core/session/MyUserInfo.h"
#include "core/session/MyUserInfo_p.h"

#include "core/session/SessionMetaTypes.h"
#include "core/session/SessionSettings.h"
#include "domain/ServerGateway.h"
#include "domain/UrlProcessor.h"
#include "domain/gateway/GiftRecords.h"
#include "domain/session/MyRoomInfo.h"
#include "domain/session/MyUserInfoData.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace core {

using brevont::domain::MyUserInfoData;
using brevont::domain::PrivacyLevel;
using brevont::domain::UserOnlineStatus;

namespace {

const QString roomBroadcastMessage = QStringLiteral("<<room>>");
const QString clearBroadcastMessage = QStringLiteral("<<clear>>");

} // namespace

void MyUserInfoPrivate::sendStatus(const QString& message)
{
    gateway->modeChange(static_cast<UserOnlineStatus>(status), message);
}

MyUserInfo::MyUserInfo(std::shared_ptr<brevont::domain::ServerGateway> gateway,
    std::shared_ptr<SessionSettings> settings, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<MyUserInfoPrivate>())
{
    registerSessionMetaTypes();
    d->gateway = std::move(gateway);
    d->settings = std::move(settings);

    using G = brevont::domain::ServerGateway;
    connect(d->gateway.get(), &G::myInfoChanged, this, [this](const MyUserInfoData& update) {
        brevont::domain::mergeMyUserInfoData(d->record, update);
        if (update.privacyLevel)
            d->privacyLevel = update.privacyLevel;
        const bool first = !d->loaded;
        d->loaded = true;
        if (update.adultRoomsAllowed)
            emit adultRoomsAllowedChanged();
        if (update.restrictedRoomsAllowed)
            emit restrictedRoomsAllowedChanged();
        if (first)
            emit loaded();
        else
            emit reloaded();
        emit changed();
    });
    connect(d->gateway.get(), &G::onlineStatusChanged, this, [this](UserOnlineStatus status) {
        d->status = static_cast<int>(status);
        emit changed();
    });
    connect(d->gateway.get(), &G::myStatusMessageChanged, this, [this](const QString& message) {
        d->statusMessage = message;
        emit changed();
    });
    connect(d->gateway.get(), &G::myRoomInfoChanged, this,
        [this](const std::optional<brevont::domain::MyRoomInfo>& room) {
            const std::optional<brevont::domain::RoomId> previous = d->record.myRoomId;
            const bool hadRoom = previous && !previous->isEmpty();
            if (room && !room->roomId.isEmpty()) {
                d->record.myRoomId = room->roomId;
                d->record.myRoomName = room->name;
                if (!hadRoom || *previous != room->roomId)
                    emit myRoomCreated();
                emit changed();
            } else if (hadRoom) {
                d->record.myRoomId.reset();
                d->record.myRoomName.reset();
                emit myRoomDeleted(*previous);
                emit changed();
            }
        });
    connect(d->gateway.get(), &G::myPrivacyLevelChanged, this, [this](PrivacyLevel level) {
        d->privacyLevel = level;
        emit changed();
    });
    // Levels of every user pass here; only the signed-in user's own are taken.
    connect(d->gateway.get(), &G::achievementLevelChanged, this,
        [this](brevont::domain::UserId userId, const brevont::domain::Achievement& achievement,
            const brevont::domain::Gift& gift) {
            if (!d->record.uid || *d->record.uid != userId)
                return;
            d->record.achievement = achievement.value();
            d->record.giftId = gift.value();
            emit changed();
        });
}

MyUserInfo::~MyUserInfo() = default;

void MyUserInfo::setServiceUrlCheck(std::function<bool(const QUrl&)> isServiceUrl)
{
    d->isServiceUrl = std::move(isServiceUrl);
}

void MyUserInfo::reset()
{
    d->record = MyUserInfoData();
    d->loaded = false;
    d->status = static_cast<int>(UserOnlineStatus::Offline);
    d->statusMessage.clear();
    d->roomBroadcast = false;
    d->autoAway = false;
    d->privacyLevel.reset();
    emit changed();
}

bool MyUserInfo::isLoaded() const
{
    return d->loaded;
}
int MyUserInfo::uid() const
{
    return d->record.uid.value_or(0);
}
QString MyUserInfo::nickname() const
{
    return d->record.nickname.value_or(QString());
}
QColor MyUserInfo::nicknameColor() const
{
    return d->record.nameColor.value_or(QColor());
}
std::optional<QString> MyUserInfo::profilePictureName() const
{
    return d->record.pictureName;
}
QString MyUserInfo::loginKey() const
{
    return d->record.loginKey.value_or(QString());
}

QString MyUserInfo::userAgent() const
{
    // The server's mode says whether its text is used at all: 1 prefers a user agent of the
    // user's own (this client keeps none), 2 and 3 take the server's, anything else none.
    const int mode = d->record.userAgentMode.value_or(0);
    if (mode < 1 || mode > 3)
        return QString();
    QString agent = d->record.userAgent.value_or(QString());
    // The operating-system part, as a placeholder or as a Windows token, names this platform.
    static const QString platform = QStringLiteral("X11; Linux x86_64");
    agent.replace(QLatin1String("[OPERATING_SYSTEM_VERSION]"), platform);
    static const QRegularExpression windowsToken(QStringLiteral("Windows NT \\d+\\.\\d+"));
    agent.replace(windowsToken, platform);
    return agent;
}

QString MyUserInfo::inviteCode() const
{
    return d->record.inviteCode.value_or(QString());
}
QDateTime MyUserInfo::registrationDate() const
{
    return d->record.registrationDate.value_or(QDateTime());
}
bool MyUserInfo::roomFeatureFlag() const
{
    return d->record.verified.value_or(false);
}
int MyUserInfo::serviceTier() const
{
    return d->record.subscriptionLevel.value_or(0);
}

int MyUserInfo::accountType() const
{
    return d->record.adminLevel.value_or(0);
}

bool MyUserInfo::isServiceStaff() const
{
    const int type = accountType();
    return type == 3 || type == 4;
}

bool MyUserInfo::isFreeTierVideoLimited() const
{
    return serviceTier() <= 1 && d->record.freeTierVideoLimited.value_or(false);
}

int MyUserInfo::giftHighlightSeconds() const
{
    return d->record.giftHighlightSeconds.value_or(0);
}
QString MyUserInfo::flairIconName() const
{
    return d->record.flairIconName.value_or(QString());
}
qint32 MyUserInfo::profileValue() const
{
    return d->record.profileValue.value_or(0);
}
qint32 MyUserInfo::giftBadgeValue() const
{
    return d->record.giftId.value_or(0);
}
qint32 MyUserInfo::achievementValue() const
{
    return d->record.achievement.value_or(0);
}
// The record does not name the server value behind it yet.
qint32 MyUserInfo::stateValue() const
{
    return 0;
}
int MyUserInfo::credits() const
{
    return d->record.credits.value_or(0);
}
brevont::domain::RoomId MyUserInfo::myRoomId() const
{
    return d->record.myRoomId.value_or(brevont::domain::RoomId());
}
QString MyUserInfo::myRoomName() const
{
    return d->record.myRoomName.value_or(QString());
}
int MyUserInfo::status() const
{
    return d->status;
}
QString MyUserInfo::statusMessage() const
{
    return d->statusMessage;
}
bool MyUserInfo::isRoomBroadcast() const
{
    return d->roomBroadcast;
}
bool MyUserInfo::isAutoAway() const
{
    return d->autoAway;
}
bool MyUserInfo::adsEnabled() const
{
    return d->record.roomDirectoryFlag.value_or(false);
}
bool MyUserInfo::roomDirectoryFlag() const
{
    return adsEnabled();
}
bool MyUserInfo::videoBarMinimizedDefault() const
{
    return d->record.videoBarMinimizedDefault.value_or(false);
}

bool MyUserInfo::autoPublishWebcamInRoom() const
{
    if (d->settings) {
        if (const std::optional<bool> stored = d->settings->autoPublishWebcamInRoom())
            return *stored;
    }
    return d->record.autoPublishWebcamDefault.value_or(false);
}

bool MyUserInfo::autoPublishWebcamUndecided() const
{
    const bool stored = d->settings && d->settings->autoPublishWebcamInRoom().has_value();
    return !stored && d->record.autoPublishWebcamDefault.value_or(false);
}

// The record does not name the server flag that asks the question yet.
bool MyUserInfo::shouldAskAutoPublishWebcam() const
{
    return autoPublishWebcamUndecided();
}

int MyUserInfo::restrictedVideoBlurDelaySec() const
{
    return d->record.videoBlurDelaySeconds.value_or(0);
}
int MyUserInfo::restrictedVideoStopDelaySec() const
{
    return d->record.videoStopDelaySeconds.value_or(-1);
}
bool MyUserInfo::hasRestrictedVideoDelays() const
{
    return d->record.videoBlurDelaySeconds.has_value() || d->record.videoStopDelaySeconds.has_value();
}
bool MyUserInfo::adultRoomsAllowed() const
{
    return d->record.adultRoomsAllowed.value_or(false);
}
bool MyUserInfo::restrictedRoomsAllowed() const
{
    return d->record.restrictedRoomsAllowed.value_or(false);
}
PrivacyLevel MyUserInfo::privacyLevel() const
{
    return d->privacyLevel.value_or(PrivacyLevel::Open);
}
bool MyUserInfo::giftStoreWindowFlag() const
{
    return false;
}
bool MyUserInfo::twoStepVerificationEnabled() const
{
    return d->record.twoStepVerificationEnabled.value_or(false);
}
QString MyUserInfo::twoStepVerificationPhone() const
{
    return d->record.twoStepVerificationPhone.value_or(QString());
}

QStringList MyUserInfo::stickerPackIds() const
{
    if (!d->stickerPackOverride.isEmpty())
        return d->stickerPackOverride;
    return d->record.stickerPackIds.value_or(QStringList());
}

QUrl MyUserInfo::urlWithLoginKey(const QUrl& url) const
{
    const QString key = loginKey();
    if (key.isEmpty())
        return url;
    const bool own = d->isServiceUrl && d->isServiceUrl(url);

    // Work on the encoded form so that a key holding '+', '&' or '=' survives intact.
    QUrlQuery query(url);
    auto items = query.queryItems(QUrl::FullyEncoded);
    const QString encodedKey = QString::fromLatin1(QUrl::toPercentEncoding(key));
    bool filled = false;
    for (auto it = items.begin(); it != items.end();) {
        const QString value = QUrl::fromPercentEncoding(it->second.toLatin1());
        if (value == brevont::domain::loginKeyPlaceholder) {
            if (!own) {
                it = items.erase(it);
                continue;
            }
            it->second = encodedKey;
            filled = true;
        }
        ++it;
    }
    if (own && !filled) {
        bool replaced = false;
        for (auto& item : items) {
            if (item.first == QLatin1String("lk")) {
                item.second = encodedKey;
                replaced = true;
            }
        }
        if (!replaced)
            items.append({ QStringLiteral("lk"), encodedKey });
    }
    QStringList parts;
    for (const auto& item : items)
        parts.append(item.first + QLatin1Char('=') + item.second);
    QUrl result(url);
    if (parts.isEmpty())
        result.setQuery(QString());
    else
        result.setQuery(parts.join(QLatin1Char('&')), QUrl::StrictMode);
    return result;
}

void MyUserInfo::setStatus(int status)
{
    if (status < 0 || status > 4)
        return;
    if (d->status != status) {
        d->status = status;
        emit changed();
    }
    d->sendStatus(d->roomBroadcast ? roomBroadcastMessage : d->statusMessage);
}

void MyUserInfo::setStatusMessage(const QString& message)
{
    if (d->statusMessage != message) {
        d->statusMessage = message;
        emit changed();
    }
    d->sendStatus(message);
}

void MyUserInfo::setRoomBroadcast(bool on)
{
    d->roomBroadcast = on;
    d->gateway->setShowGroupsImIn(on);
    d->sendStatus(on ? roomBroadcastMessage : clearBroadcastMessage);
    emit changed();
}

void MyUserInfo::setAutoAway(bool autoAway)
{
    if (d->autoAway == autoAway)
        return;
    if (autoAway) {
        if (d->status != static_cast<int>(UserOnlineStatus::Online))
            return;
        d->autoAway = true;
        setStatus(static_cast<int>(UserOnlineStatus::Away));
    } else {
        d->autoAway = false;
        setStatus(static_cast<int>(UserOnlineStatus::Online));
    }
}

void MyUserInfo::setPrivacyLevel(PrivacyLevel level)
{
    // The local value follows the server's answer.
    d->gateway->privacyChange(level);
}

void MyUserInfo::setStickerPackIds(const QStringList& ids)
{
    if (d->stickerPackOverride != ids)
        d->stickerPackOverride = ids;
    emit reloaded();
}

} // namespace core
