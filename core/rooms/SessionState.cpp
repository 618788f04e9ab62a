// The room session's room-wide state: modes and presenter, restrictions, status message,
// microphone time limit, audio-channel parameters and the notices about viewers of the own camera.

#include "core/rooms/Session.h"
#include "core/rooms/Session_p.h"

#include "core/audio/Session.h"
#include "core/rooms/Info.h"
#include "core/rooms/Member.h"
#include "core/youtube/YouTubeManager.h"
#include "domain/gateway/GiftRecords.h"
#include "domain/gateway/RoomJoinRecords.h"
#include "domain/gateway/RoomMessageRecords.h"
#include "domain/gateway/RoomVideoRecords.h"

#include <QDebug>

namespace core::rooms {

namespace {

// Compared with the mode of the join answer and of later mode changes; a value matching neither
// constant leaves both modes off.
constexpr int kPresentationMode = 1;
constexpr int kYouTubeMode = 2;

// Viewer notices: a free-tier user only learns that someone looks, others who.
constexpr int kNoticeSomeoneViewed = 5;
constexpr int kNoticeAnonymousViewed = 6;
constexpr int kNoticeMemberViewed = 7;

// Changes one flag and keeps the other bits, so calls can follow each other. With flags 5 and flag
// 4, off gives 1 and on leaves 5.
int withRestrictionFlag(int flags, int flag, bool on)
{
    return on ? (flags | flag) : (flags & ~flag);
}

} // namespace

// Copies the join answer's state without emitting signals. The presenter is taken over only in
// presentation mode; otherwise both presenter fields stay as they are.
void SessionPrivate::applyJoinRoomState(const brevont::domain::RoomJoinData& data)
{
    presentationMode = data.featuredMode == kPresentationMode;
    if (presentationMode) {
        presenterId = data.presenterId;
        presenterName = data.presenterName;
    }
    restrictionType = withRestrictionFlag(restrictionType, Session::RestrictionVideo, data.restrictionFlag2);
    restrictionType = withRestrictionFlag(restrictionType, Session::RestrictionText, data.restrictionFlag4);
    micTimerDuration = data.micTimerDuration;
}

bool Session::isPresentationMode() const
{
    return d->presentationMode;
}

bool Session::isYouTubeMode() const
{
    return d->youTubeMode;
}

std::optional<int> Session::presenterId() const
{
    return d->presenterId;
}

std::optional<QString> Session::presenterName() const
{
    return d->presenterName;
}

int Session::restrictionType() const
{
    return d->restrictionType;
}

QString Session::statusMessage() const
{
    return d->statusMessage;
}

int Session::micTimerDuration() const
{
    return d->micTimerDuration;
}

// Needs the router's switch, at most one audio channel and a positive duration. A duration of 60
// with one channel gives true, with two channels false. An unset service counts as switched off.
bool Session::isMicTimerEnabled() const
{
    const bool switchedOn = d->services.roomMicTimerEnabled && d->services.roomMicTimerEnabled();
    return switchedOn && d->audioChannelCount <= 1 && d->micTimerDuration > 0;
}

// Depends on the same channel count as isMultiAudioChannel(), which is why onRefreshRoomInfo()
// signals both together.
bool Session::isVoiceActivationModeSupported() const
{
    return d->audioChannelCount > 1;
}

bool Session::isMultiAudioChannel() const
{
    return d->audioChannelCount > 1;
}

// Presentation mode and presenter are compared with the old state and signalled only on a change,
// while the YouTube manager is told the mode on every event.
void Session::onFeaturedModeChanged(const brevont::domain::FeaturedModeChangedData& data)
{
    const bool presentation = data.mode() == kPresentationMode;
    if (presentation != d->presentationMode) {
        d->presentationMode = presentation;
        emit presentationModeChanged();
    }
    // True when a presenter appears, goes or is replaced: none to 7, 7 to none, 7 to 9. From 7 to
    // 7 is no change, even if the name differs, and the stored name then stays.
    const bool presenterChangedNow = d->presenterId.has_value() != data.presenterId.has_value()
        || (d->presenterId && data.presenterId && *d->presenterId != *data.presenterId);
    if (presenterChangedNow) {
        d->presenterId = data.presenterId;
        d->presenterName = data.presenterName;
        emit presenterChanged();
    }
    d->youTubeMode = data.mode() == kYouTubeMode;
    if (d->youTubeMode)
        d->youTubeManager->enableYouTubeMode();
    else
        d->youTubeManager->disableYouTubeMode();
}

void Session::onRestrictionTypeChange(const brevont::domain::RestrictionTypeChangeData& data)
{
    d->restrictionType = withRestrictionFlag(d->restrictionType, RestrictionVideo, data.webcamRestricted());
    d->restrictionType = withRestrictionFlag(d->restrictionType, RestrictionText, data.textRestricted());
    emit restrictionTypeChanged();
}

void Session::onStatusMessage(const brevont::domain::RoomStatusMessageData& data)
{
    d->statusMessage = data.text;
    emit statusMessageChanged();
}

// Fields missing from the record leave the current values alone.
void Session::onRefreshRoomInfo(const brevont::domain::RefreshRoomInfoData& data)
{
    if (data.profilePictureName)
        d->info->setProfilePictureName(*data.profilePictureName);
    if (data.micTimerDuration)
        d->micTimerDuration = *data.micTimerDuration;
    // The audio values count only as a complete set. If one is missing the method ends here, with
    // the picture and the time limit already updated.
    if (!data.audioParameterA || !data.audioChannelCount || !data.audioParameterB)
        return;
    d->audioParameterA = *data.audioParameterA;
    d->audioChannelCount = *data.audioChannelCount;
    d->audioParameterC = *data.audioParameterB;
    const audio::Session::AudioParameters fresh { d->audioParameterA, d->audioChannelCount,
        d->audioParameterC };
    // The audio session is set up again only if a value really differs; the two signals below go
    // out either way.
    if (!(fresh == d->audioSession->audioParameters())) {
        d->audioSession->setAudioParameters(d->audioParameterA, d->audioChannelCount, d->audioParameterC);
        d->evaluateAudioChannels();
    }
    emit multiAudioChannelStateChanged();
    emit voiceActivationModeSupportChanged();
}

void Session::onRoomAchievementChanged(const brevont::domain::RoomAchievementLevelChangedData& data)
{
    d->info->setAchievement(data.level);
}

// Goes from the general case to the specific one: camera published here, own tier, anonymous
// viewer, known member. The first case that applies decides, so at most one notice and one signal
// result.
void Session::onMemberStartedViewingYou(const brevont::domain::MemberStartedViewingYouData& data)
{
    if (!d->services.isPublishingVideoInRoom || !d->services.isPublishingVideoInRoom(d->info->id()))
        return;
    // An unset service counts as tier 0, so the viewer is not named.
    const int tier = d->services.ownServiceTier ? d->services.ownServiceTier() : 0;
    if (tier == 0 || tier == 1) {
        d->addViewerNotice(kNoticeSomeoneViewed, QString());
        emit someoneViewedYourCam();
        return;
    }
    // Ids below 1 stand for no particular user, so they are handled before the member lookup.
    if (data.userId < 1) {
        d->addViewerNotice(kNoticeAnonymousViewed, QString());
        emit anonymousViewedYourCam();
        return;
    }
    // value() gives a null pointer for an id not in the hash; such a viewer causes neither notice
    // nor signal.
    const QSharedPointer<Member> viewer = d->memberById.value(data.userId);
    if (!viewer)
        return;
    d->addViewerNotice(kNoticeMemberViewed, viewer->nickname());
    emit memberViewedYourCam(data.userId);
}

// Mutes the player only in the selected room; other sessions ignore the call.
void Session::onCallStarted()
{
    if (d->selected)
        d->youTubeManager->setPlayerMuted(true);
}

// False also when no service is set, so the caller can't tell that from a failed send.
bool Session::setNotificationLevel(int level)
{
    return d->services.updateNotificationLevel && d->services.updateNotificationLevel(id(), level);
}

// Builds a snapshot: later changes to the room info don't reach the returned record.
brevont::domain::RoomInfoModel Session::toRoomInfoModel() const
{
    const Info& i = *d->info;
    brevont::domain::RoomInfoModel r;
    r.id = i.id();
    r.name = i.name();
    r.nameColor = i.nameColor();
    r.category = i.categoryId();
    r.subcategory = i.subcategoryId();
    r.memberCount = i.memberCount();
    r.publisherCount = i.publisherCount();
    r.followerCount = i.followerCount();
    r.unreadCount = i.unreadCount();
    r.hasMentions = i.hasMentions();
    r.lastActive = i.lastActive();
    r.achievementLevel = i.achievement();
    // An owner id of 0 means no known owner, and ownerUid is then left unset.
    if (i.ownerUserId() != 0)
        r.ownerUid = i.ownerUserId();
    r.online = i.isOnline();
    r.hasNameColor = i.isPremium();
    r.locked = i.isLocked();
    r.followedByMe = i.isFollowedByMe();
    r.administered = i.isAdministeredByMe();
    r.speakersRestricted = i.isWebcamRequired();
    r.tags = i.tags();
    r.ownerNick = i.ownerName();
    r.profilePictureName = i.profilePictureName();
    r.rating = i.rating();
    r.subscription = i.payType();
    r.lastVisited = i.lastJoinedTimestamp();
    r.notificationLevel = i.notificationLevel();
    // Comes from this session, not from the room info like the other fields.
    r.joinSource = d->joinSource;
    return r;
}

} // namespace core::rooms
