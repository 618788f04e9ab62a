#pragma once

#include "domain/RoomId.h"
#include "domain/session/SessionEnums.h"

#include <QColor>
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <optional>

namespace brevont::domain {

// One own-user update from the server. A patch: a field is present exactly when the update
// carried it; absent fields leave the receiver's stored values alone.
struct MyUserInfoData
{
    bool isPartialUpdate = false;
    std::optional<PrivacyLevel> privacyLevel;
    std::optional<RoomId> myRoomId;
    std::optional<QString> myRoomName;
    std::optional<QString> nickname;
    std::optional<int> profileValue;
    std::optional<QString> inviteCode;
    std::optional<int> uid;
    std::optional<bool> showRoomsImIn;
    std::optional<int> subscriptionLevel; // 0 Free, 1 AdFree, 2..5 paid tiers
    std::optional<QString> loginKey;
    std::optional<QDateTime> registrationDate;
    std::optional<QStringList> stickerPackIds;
    std::optional<int> credits;
    std::optional<int> achievement;
    std::optional<int> giftId;
    std::optional<QColor> nameColor;
    std::optional<QString> flairIconName;
    std::optional<bool> pictureRemoved;
    std::optional<QString> pictureName;
    std::optional<int> adminLevel; // account type; 3 and 4 are service staff
    std::optional<bool> autoPublishWebcamDefault;
    std::optional<bool> verified;
    std::optional<bool> adultRoomsAllowed;
    std::optional<bool> restrictedRoomsAllowed;
    std::optional<bool> roomDirectoryFlag;
    std::optional<bool> freeTierVideoLimited;
    std::optional<bool> videoBarMinimizedDefault;
    std::optional<bool> twoStepVerificationEnabled;
    std::optional<QString> twoStepVerificationPhone;
    // Room invitations: at most this many per request, and per period of this many ms.
    std::optional<int> roomInvitesPerRequestLimit;
    std::optional<int> roomInvitesPeriodMs;
    std::optional<int> roomInvitesPerPeriodLimit;
    std::optional<int> videoBlurDelaySeconds;
    std::optional<int> videoStopDelaySeconds;
    std::optional<int> giftHighlightSeconds;
    // The web user agent; may hold "Windows NT <major>.<minor>", which the client replaces.
    std::optional<QString> userAgent;
    // How the web user agent is picked: 1 the user's own one first, 2 and 3 the server's.
    std::optional<int> userAgentMode;
    // Values for the start-up record of the quality-of-service log.
    std::optional<int> qosNumber;
    std::optional<QString> qosText;
    // Gift store and window defaults from the server's flag block.
    std::optional<bool> giftStoreEmbedded;
    std::optional<bool> compactModeDefault;
    std::optional<bool> multiWindowModeDefault;
    // Carried along for completeness; nothing reads them yet.
    std::optional<qint64> value91;
    std::optional<bool> flag92;
    std::optional<qint64> value93;
    std::optional<QString> text94;
    std::optional<QString> text96;
    std::optional<QString> text97;
};

// Present fields of the update replace the stored ones; absent ones leave them alone.
void mergeMyUserInfoData(MyUserInfoData& stored, const MyUserInfoData& update);

} // namespace brevont::domain

Q_DECLARE_METATYPE(brevont::domain::MyUserInfoData)
