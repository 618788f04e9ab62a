/*
 * Builds gift entries for the different kinds of receiver and hands them to a chat log visitor.
 * Each public factory first has newGift fill the part common to all gifts, then sets the subtype
 * and the receiver fields that go with it. Only createForRoomMember asks who is signed in; the
 * other two fix the subtype themselves. The entry's type and client id come from the Message
 * constructor.
 */
#include "core/chatlog/messages/Gift.h"

#include "core/Core.h"
#include "core/chatlog/messages/ChatlogMessageVisitor.h"
#include "core/session/MyUserInfo.h"

namespace core::chatlog::messages {

Gift::Gift()
    : Message(Message::Type::Gift)
{
}

void Gift::accept(ChatlogMessageVisitor& visitor)
{
    // The static type of *this is Gift here, and that is what selects the visitor's overload.
    visitor.visit(*this);
}

namespace {

QSharedPointer<Gift> newGift(std::optional<brevont::domain::ServerMessageId> serverMessageId,
    const QDateTime& time, brevont::domain::Gift giftId, const QString& giftName, int extraValue,
    bool extraFlag, std::shared_ptr<ChatlogUserInfo> senderInfo)
{
    auto entry = QSharedPointer<Gift>::create();
    entry->serverMessageId = serverMessageId;
    // A null time keeps the creation time that the Message constructor has already set.
    if (!time.isNull())
        entry->time = time;
    entry->giftId = giftId;
    entry->giftName = giftName;
    entry->extraValue = extraValue;
    entry->extraFlag = extraFlag;
    // The id has to be read before the next line moves the pointer away, since senderInfo is null
    // afterwards.
    entry->senderId = senderInfo->userId;
    entry->senderInfo = std::move(senderInfo);
    return entry;
}

bool isOwnUser(brevont::domain::UserId uid)
{
    // Without a core or user info nobody counts as the own user, so createForRoomMember then falls
    // back to ToUser.
    const core::Core* services = core::Core::instance();
    return services && services->myUserInfo() && services->myUserInfo()->uid() == uid;
}

} // namespace

QSharedPointer<Gift> Gift::createForRoom(std::optional<brevont::domain::ServerMessageId> serverMessageId,
    const QDateTime& time, brevont::domain::Gift giftId, const QString& giftName, int extraValue,
    bool extraFlag, const QString& text, const QString& roomName, const QColor& roomNameColor,
    brevont::domain::Achievement roomAchievement, const brevont::domain::RoomId& roomId,
    std::shared_ptr<ChatlogUserInfo> senderInfo)
{
    auto entry
        = newGift(serverMessageId, time, giftId, giftName, extraValue, extraFlag, std::move(senderInfo));
    entry->subtype = Subtype::ToRoom;
    entry->text = text;
    entry->receiverRoomName = roomName;
    entry->receiverRoomNameColor = roomNameColor;
    entry->receiverRoomAchievement = roomAchievement;
    entry->receiverRoomId = roomId;
    return entry;
}

QSharedPointer<Gift> Gift::createForUser(std::optional<brevont::domain::ServerMessageId> serverMessageId,
    const QDateTime& time, brevont::domain::Gift giftId, const QString& giftName, int extraValue,
    bool extraFlag, const QString& text, std::shared_ptr<ChatlogUserInfo> senderInfo,
    std::shared_ptr<ChatlogUserInfo> receiverInfo)
{
    auto entry
        = newGift(serverMessageId, time, giftId, giftName, extraValue, extraFlag, std::move(senderInfo));
    entry->subtype = Subtype::ToUser;
    entry->text = text;
    entry->receiverInfo = std::move(receiverInfo);
    return entry;
}

QSharedPointer<Gift> Gift::createForRoomMember(
    std::optional<brevont::domain::ServerMessageId> serverMessageId, const QDateTime& time,
    brevont::domain::Gift giftId, const QString& giftName, int extraValue, bool extraFlag,
    std::shared_ptr<ChatlogUserInfo> senderInfo, std::shared_ptr<ChatlogUserInfo> receiverInfo)
{
    auto entry
        = newGift(serverMessageId, time, giftId, giftName, extraValue, extraFlag, std::move(senderInfo));
    // Runs before the move below and needs a non-null receiver. With own uid 7, a receiver whose
    // userId is 7 gives ToMe and one with 8 gives ToUser.
    entry->subtype = isOwnUser(receiverInfo->userId) ? Subtype::ToMe : Subtype::ToUser;
    entry->receiverInfo = std::move(receiverInfo);
    return entry;
}

} // namespace core::chatlog::messages
