#include "data/gateway/converters/MyUserInfoConverter.h"

#include "data/gateway/converters/ProtocolCodes.h"
#include "data/gateway/converters/WireText.h"

#include "ServerEvents.pb.h"

#include <limits>

namespace brevont::data {

namespace {

// Comma-separated ids, empty parts dropped, first occurrence kept.
QStringList uniqueIds(const QString& joined)
{
    QStringList result;
    for (const QString& part : joined.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (!result.contains(part))
            result.append(part);
    }
    return result;
}

// Server numbers scaled or shifted without overflowing an int.
int saturated(qint64 value)
{
    return int(qBound<qint64>(std::numeric_limits<int>::min(), value, std::numeric_limits<int>::max()));
}

} // namespace

domain::MyUserInfoData toMyUserInfoData(const SvrMyInfoUpdate& m, int achievementLimit)
{
    domain::MyUserInfoData d;
    d.isPartialUpdate = m.is_update();
    if (m.has_privacy_level())
        d.privacyLevel = toPrivacyLevel(text(m.privacy_level()));
    if (m.has_my_group_id() && m.my_group_id() != 0)
        d.myRoomId = domain::RoomId::fromTableId(m.my_group_id());
    if (m.has_my_room_name())
        d.myRoomName = text(m.my_room_name());
    if (m.has_nickname())
        d.nickname = text(m.nickname());
    if (m.has_big_spender_tier())
        d.profileValue = m.big_spender_tier();
    if (m.has_invite_code())
        d.inviteCode = text(m.invite_code());
    if (m.has_uid())
        d.uid = m.uid();
    if (m.has_show_room_in_status())
        d.showRoomsImIn = m.show_room_in_status();
    if (m.has_service_tier()) {
        const QString tierName = m.has_service_tier_name() ? text(m.service_tier_name()) : QString();
        d.subscriptionLevel = int(toSubscriptionLevel(int(m.service_tier()), tierName));
    }
    if (m.has_login_key())
        d.loginKey = text(m.login_key());
    if (m.has_registration_date())
        d.registrationDate = QDateTime::fromString(text(m.registration_date()), Qt::ISODate);
    if (m.has_sticker_pack_ids())
        d.stickerPackIds = uniqueIds(text(m.sticker_pack_ids()));
    if (m.has_credits())
        d.credits = m.credits();
    if (m.has_achievement_level()) {
        if (m.achievement_level() > achievementLimit)
            d.giftId = m.achievement_level();
        else
            d.achievement = m.achievement_level();
    }
    if (m.has_name_color())
        d.nameColor = QColor(text(m.name_color()));
    if (m.flair_icons_size() > 0)
        d.flairIconName = text(m.flair_icons(0).icon_name());
    if (m.has_profile_picture_hidden())
        d.pictureRemoved = m.profile_picture_hidden();
    if (m.has_profile_picture())
        d.pictureName = text(m.profile_picture());
    if (m.has_role())
        d.adminLevel = int(toAdminLevel(int(m.role())));
    if (m.has_auto_publish_webcam_default())
        d.autoPublishWebcamDefault = m.auto_publish_webcam_default();
    if (m.has_verified())
        d.verified = m.verified();
    if (m.has_adult_rooms_allowed())
        d.adultRoomsAllowed = m.adult_rooms_allowed();
    if (m.has_restricted_rooms_allowed())
        d.restrictedRoomsAllowed = m.restricted_rooms_allowed();
    if (m.has_show_ads())
        d.roomDirectoryFlag = m.show_ads();
    if (m.has_info_flags()) {
        const SvrMyInfoFlags& flags = m.info_flags();
        if (flags.has_vdf_restrictions() && flags.vdf_restrictions().has_limits_lifted())
            d.freeTierVideoLimited = !flags.vdf_restrictions().limits_lifted();
        if (flags.has_video_bar_state())
            d.videoBarMinimizedDefault
                = text(flags.video_bar_state()).compare(QLatin1String("minimized"), Qt::CaseInsensitive) == 0;
        if (flags.has_activity_window_seconds())
            d.giftHighlightSeconds = flags.activity_window_seconds();
        if (flags.has_gift_store_embedded())
            d.giftStoreEmbedded = flags.gift_store_embedded();
        if (flags.has_compact_mode_default())
            d.compactModeDefault = flags.compact_mode_default();
        if (flags.has_multi_window_mode_default())
            d.multiWindowModeDefault = flags.multi_window_mode_default();
    }
    if (m.has_two_step_enabled())
        d.twoStepVerificationEnabled = m.two_step_enabled();
    if (m.has_two_step_phone())
        d.twoStepVerificationPhone = text(m.two_step_phone());
    if (m.has_invite_batch_limit())
        d.roomInvitesPerRequestLimit = m.invite_batch_limit();
    if (m.has_invite_window_seconds())
        d.roomInvitesPeriodMs = saturated(qint64(m.invite_window_seconds()) * 1000);
    if (m.has_invite_window_limit())
        d.roomInvitesPerPeriodLimit = m.invite_window_limit();
    if (m.has_video_blur_after_seconds())
        d.videoBlurDelaySeconds = saturated(qint64(m.video_blur_after_seconds()) - 10);
    if (m.has_video_stop_after_seconds())
        d.videoStopDelaySeconds = saturated(qint64(m.video_stop_after_seconds()) - 10);
    if (m.has_web_user_agent())
        d.userAgent = text(m.web_user_agent());
    if (m.has_web_user_agent_mode())
        d.userAgentMode = m.web_user_agent_mode();
    if (m.has_qos_number())
        d.qosNumber = m.qos_number();
    if (m.has_qos_text())
        d.qosText = text(m.qos_text());
    if (m.has_int64_91())
        d.value91 = m.int64_91();
    if (m.has_bool_92())
        d.flag92 = m.bool_92();
    if (m.has_int64_93())
        d.value93 = m.int64_93();
    if (m.has_string_94())
        d.text94 = text(m.string_94());
    if (m.has_string_96())
        d.text96 = text(m.string_96());
    if (m.has_string_97())
        d.text97 = text(m.string_97());

    // A full description without a picture clears it; a removed picture wins over a name.
    if (!d.isPartialUpdate && !d.pictureName)
        d.pictureName = QString(QLatin1String(""));
    if (d.pictureRemoved.value_or(false))
        d.pictureName = QString(QLatin1String(""));
    return d;
}

} // namespace brevont::data
