#include "domain/session/MyUserInfoData.h"

namespace brevont::domain {
namespace {
template <typename T> void take(std::optional<T>& stored, const std::optional<T>& update)
{
    if (update)
        stored = update;
}
} // namespace

void mergeMyUserInfoData(MyUserInfoData& stored, const MyUserInfoData& update)
{
    stored.isPartialUpdate = update.isPartialUpdate;
    take(stored.privacyLevel, update.privacyLevel);
    take(stored.myRoomId, update.myRoomId);
    take(stored.myRoomName, update.myRoomName);
    take(stored.nickname, update.nickname);
    take(stored.profileValue, update.profileValue);
    take(stored.inviteCode, update.inviteCode);
    take(stored.uid, update.uid);
    take(stored.showRoomsImIn, update.showRoomsImIn);
    take(stored.subscriptionLevel, update.subscriptionLevel);
    take(stored.loginKey, update.loginKey);
    take(stored.registrationDate, update.registrationDate);
    take(stored.stickerPackIds, update.stickerPackIds);
    take(stored.credits, update.credits);
    take(stored.achievement, update.achievement);
    take(stored.giftId, update.giftId);
    take(stored.nameColor, update.nameColor);
    take(stored.flairIconName, update.flairIconName);
    take(stored.pictureRemoved, update.pictureRemoved);
    take(stored.pictureName, update.pictureName);
    take(stored.adminLevel, update.adminLevel);
    take(stored.autoPublishWebcamDefault, update.autoPublishWebcamDefault);
    take(stored.verified, update.verified);
    take(stored.adultRoomsAllowed, update.adultRoomsAllowed);
    take(stored.restrictedRoomsAllowed, update.restrictedRoomsAllowed);
    take(stored.roomDirectoryFlag, update.roomDirectoryFlag);
    take(stored.freeTierVideoLimited, update.freeTierVideoLimited);
    take(stored.videoBarMinimizedDefault, update.videoBarMinimizedDefault);
    take(stored.twoStepVerificationEnabled, update.twoStepVerificationEnabled);
    take(stored.twoStepVerificationPhone, update.twoStepVerificationPhone);
    take(stored.roomInvitesPerRequestLimit, update.roomInvitesPerRequestLimit);
    take(stored.roomInvitesPeriodMs, update.roomInvitesPeriodMs);
    take(stored.roomInvitesPerPeriodLimit, update.roomInvitesPerPeriodLimit);
    take(stored.videoBlurDelaySeconds, update.videoBlurDelaySeconds);
    take(stored.videoStopDelaySeconds, update.videoStopDelaySeconds);
    take(stored.giftHighlightSeconds, update.giftHighlightSeconds);
    take(stored.userAgent, update.userAgent);
    take(stored.userAgentMode, update.userAgentMode);
    take(stored.qosNumber, update.qosNumber);
    take(stored.qosText, update.qosText);
    take(stored.giftStoreEmbedded, update.giftStoreEmbedded);
    take(stored.compactModeDefault, update.compactModeDefault);
    take(stored.multiWindowModeDefault, update.multiWindowModeDefault);
    take(stored.value91, update.value91);
    take(stored.flag92, update.flag92);
    take(stored.value93, update.value93);
    take(stored.text94, update.text94);
    take(stored.text96, update.text96);
    take(stored.text97, update.text97);
}

} // namespace brevont::domain
