#include "data/gateway/converters/MemberConverters.h"

#include "data/gateway/converters/ProtocolCodes.h"

#include "ServerEvents.pb.h"

namespace brevont::data {

domain::MemberData toMemberData(const GroupMember& m, int achievementLimit)
{
    domain::MemberData d;
    d.uid = m.uid();
    d.nickname = QString::fromStdString(m.nickname());
    d.displayName = QString::fromStdString(m.display_name());
    // An empty name gives an invalid colour, which reads as "no colour".
    if (!m.name_color().empty())
        d.nameColor = QColor(QString::fromStdString(m.name_color()));
    d.achievement = m.achievement_level();
    d.giftId = m.gift_id() > achievementLimit ? m.gift_id() : 0;
    d.adminLevel = toAdminLevel(int(m.role()));
    d.subscriptionLevel
        = toSubscriptionLevel(int(m.service_tier()), QString::fromStdString(m.service_tier_name()));
    d.micRequestTime = m.mike_request_stamp();
    // No speaking right unless the server grants one; an absent field reads as 0.
    d.isRestricted = m.mike_owner() == 0;
    d.isPublishing = m.publishing();
    d.publishingOption = m.publishes_h264();
    if (m.has_member_text_hidden())
        d.flairHidden = m.member_text_hidden();
    d.flairIconName = QString::fromStdString(m.member_text());
    d.isMuted = m.muted();
    d.clientType = m.user_kind();
    if (m.flair_icons_size() > 0)
        d.pictureName = QString::fromStdString(m.flair_icons(0).icon_name());
    if (m.has_big_spender_tier())
        d.bigSpenderTier = m.big_spender_tier();
    return d;
}

} // namespace brevont::data
