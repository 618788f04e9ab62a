#include "data/gateway/BvlibGateway_p.h"
#include "data/gateway/converters/RoomFeatureConverters.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

namespace brevont::data {

namespace {

// Markers of the gift request: no room, and the whole room as the receiver.
constexpr int kNoRoom = -1;
constexpr int kWholeRoom = -99;

// Server message ids travel as decimal text; 0 when the text is not a number.
domain::ServerMessageId messageIdOf(const std::string& decimal)
{
    bool ok = false;
    const qint64 value = QByteArray::fromStdString(decimal).toLongLong(&ok, 10);
    return ok ? value : 0;
}

template <typename M> std::optional<qint32> creditsOf(const M& event)
{
    if (!event.has_vgift_credits())
        return std::nullopt;
    return event.vgift_credits();
}

void sendGift(BvlibGateway::Impl& d, int groupId, int targetUserId, int giftId, const QString& text)
{
    CliSendVGift m;
    m.set_type(Cli_SendVGift);
    m.set_group_id(groupId);
    m.set_target_uid(targetUserId);
    m.set_gift_id(giftId);
    m.set_text(utf8(text));
    d.send(m);
}

} // namespace

void BvlibGateway::sendVgift(domain::UserId receiverUserId, int giftId, const QString& text)
{
    sendGift(*d, kNoRoom, receiverUserId, giftId, text);
}

void BvlibGateway::sendVgiftToRoom(const domain::RoomId& roomId, int giftId, const QString& text)
{
    sendGift(*d, roomId.groupId(), kWholeRoom, giftId, text);
}

void BvlibGateway::sendVgiftToUserInRoom(
    const domain::RoomId& roomId, domain::UserId receiverUserId, int giftId, const QString& text)
{
    sendGift(*d, roomId.groupId(), receiverUserId, giftId, text);
}

void BvlibGateway::removeVgiftIcon(int groupId, int userId, int giftId)
{
    CliRemoveVgiftIcon m;
    m.set_type(Cli_RemoveVgiftIcon);
    m.set_group_id(groupId);
    m.set_uid(userId);
    m.set_gift_id(giftId);
    d->send(m);
}

void BvlibGateway::Impl::onSendVgiftToRoom(const Payload& payload)
{
    SvrSendVgiftToRoom m;
    if (!parse(m, payload))
        return;
    emit owner->giftToRoomReceived(domain::RoomId::fromGroupId(m.group_id()), m.vgift_id(),
        text(m.vgift_name()), m.sender_uid(), text(m.sender_nickname()), text(m.message_text()), creditsOf(m),
        messageIdOf(m.message_id()));
}

void BvlibGateway::Impl::onSendVgiftGroupNotify(const Payload& payload)
{
    SvrSendVgiftGroupNotify m;
    if (!parse(m, payload))
        return;
    emit owner->giftToUserInRoomReceived(domain::RoomId::fromGroupId(m.group_id()), m.receiver_uid(),
        text(m.receiver_nickname()), m.vgift_id(), text(m.vgift_name()), m.sender_uid(),
        text(m.sender_nickname()), creditsOf(m), messageIdOf(m.message_id()));
}

void BvlibGateway::Impl::onSendVgift(const Payload& payload)
{
    SvrSendVgift m;
    if (!parse(m, payload))
        return;
    emit owner->giftReceived(domain::RoomId::fromGroupId(m.group_id()), m.vgift_id(), text(m.vgift_name()),
        m.sender_uid(), text(m.sender_nickname()), text(m.message_text()), m.duration(), creditsOf(m),
        messageIdOf(m.message_id()));
}

void BvlibGateway::Impl::onGroupFeaturedContent(const Payload& payload)
{
    SvrGroupFeaturedContent m;
    if (!parse(m, payload))
        return;
    domain::FeaturedModeChangedData data;
    data.roomId = domain::RoomId::fromGroupId(m.group_id());
    data.featuredMode = static_cast<int>(toFeaturedMode(m.featured_content_mode()));
    if (m.has_featured_host_uid() && m.featured_host_uid() > 0)
        data.presenterId = m.featured_host_uid();
    if (m.has_featured_host_name() && !m.featured_host_name().empty())
        data.presenterName = text(m.featured_host_name());
    emit owner->featuredModeChangedReceived(data);
}

void BvlibGateway::Impl::onVgiftStatusChange(const Payload& payload)
{
    SvrVGiftStatusChange m;
    if (!parse(m, payload))
        return;
    domain::MemberVgiftStatusChangedData data;
    data.roomId = domain::RoomId::fromGroupId(m.group_id());
    data.userId = m.uid();
    data.vgiftId = m.has_vgift() ? m.vgift_id() : 0;
    emit owner->memberVgiftStatusChangedReceived(data);
}

void BvlibGateway::Impl::onSendVgiftConfirmation(const Payload& payload)
{
    SvrSendVgiftConfirmation m;
    if (!parse(m, payload))
        return;
    emit owner->giftConfirmationReceived(
        m.receiver_uid(), m.vgift_id(), creditsOf(m), messageIdOf(m.message_id()));
}

void BvlibGateway::Impl::onGroupAchievementLevelChange(const Payload& payload)
{
    SvrGroupAchievementLevelChange m;
    if (!parse(m, payload))
        return;
    domain::RoomAchievementLevelChangedData data;
    data.roomId = domain::RoomId::fromGroupId(m.group_id());
    data.level = m.achievement_level();
    emit owner->achievementLevelChangedReceived(data);
}

void BvlibGateway::Impl::onWebFileTransferV2Out(const Payload& payload)
{
    SvrWebFileTransferV2Out m;
    if (!parse(m, payload))
        return;
    // Refused uploads come back as a failure event; an answer without its upload id names nothing.
    if (m.uuid().empty())
        return;
    emit owner->imageSent(text(m.uuid()), text(m.image_url()), text(m.thumbnail_url()));
}

void BvlibGateway::Impl::onReddotSettingsChange(const Payload& payload)
{
    SvrReddotSettingsChange m;
    if (!parse(m, payload))
        return;
    domain::RestrictionTypeChangeData data;
    data.roomId = domain::RoomId::fromGroupId(m.group_id());
    data.restrictionFlag4 = m.reddot_text_mode();
    data.restrictionFlag2 = m.reddot_video_mode();
    emit owner->restrictionTypeChangeDataReceived(data);
}

} // namespace brevont::data
