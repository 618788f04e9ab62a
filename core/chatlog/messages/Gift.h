/*
 * Declares the gift entry as one flat structure for all receivers, where subtype tells which
 * receiver fields are filled. A room gift carries the receiverRoom fields and leaves receiverInfo
 * null, while a gift to a person does the reverse. The static factories keep that pairing; an
 * entry made by the constructor alone has subtype None and no receiver.
 */
#pragma once

#include "core/chatlog/ChatlogUserInfo.h"
#include "core/chatlog/messages/Message.h"
#include "domain/RoomId.h"
#include "domain/gateway/GiftRecords.h"

#include <QColor>
#include <QString>

#include <memory>

namespace core::chatlog::messages {

// A gift to a room, to a user, or to the signed-in user.
struct Gift : Message
{
    enum class Subtype : qint32 {
        None = 0,
        ToRoom = 1,
        ToUser = 2,
        ToMe = 3,
    };

    Subtype subtype = Subtype::None;
    // Stays empty for gifts made by createForRoomMember, which takes no text.
    QString text;
    std::shared_ptr<ChatlogUserInfo> senderInfo;
    std::shared_ptr<ChatlogUserInfo> receiverInfo;
    // The four room fields are set together by createForRoom and then hold a value even when the
    // room name is empty.
    std::optional<QString> receiverRoomName;
    std::optional<QColor> receiverRoomNameColor;
    std::optional<brevont::domain::Achievement> receiverRoomAchievement;
    std::optional<brevont::domain::RoomId> receiverRoomId;
    brevont::domain::Gift giftId;
    QString giftName;
    // Copied from the creator; no row reads them.
    int extraValue = 0;
    bool extraFlag = false;

    // The sender records must not be null.
    static QSharedPointer<Gift> createForRoom(std::optional<brevont::domain::ServerMessageId> serverMessageId,
        const QDateTime& time, brevont::domain::Gift giftId, const QString& giftName, int extraValue,
        bool extraFlag, const QString& text, const QString& roomName, const QColor& roomNameColor,
        brevont::domain::Achievement roomAchievement, const brevont::domain::RoomId& roomId,
        std::shared_ptr<ChatlogUserInfo> senderInfo);
    // Gives ToUser even when the receiver is the signed-in user; only createForRoomMember makes
    // that check.
    static QSharedPointer<Gift> createForUser(std::optional<brevont::domain::ServerMessageId> serverMessageId,
        const QDateTime& time, brevont::domain::Gift giftId, const QString& giftName, int extraValue,
        bool extraFlag, const QString& text, std::shared_ptr<ChatlogUserInfo> senderInfo,
        std::shared_ptr<ChatlogUserInfo> receiverInfo);
    // ToMe when the receiver is the signed-in user, else ToUser.
    static QSharedPointer<Gift> createForRoomMember(
        std::optional<brevont::domain::ServerMessageId> serverMessageId, const QDateTime& time,
        brevont::domain::Gift giftId, const QString& giftName, int extraValue, bool extraFlag,
        std::shared_ptr<ChatlogUserInfo> senderInfo, std::shared_ptr<ChatlogUserInfo> receiverInfo);

    Gift();
    void accept(ChatlogMessageVisitor& visitor) override;
};

} // namespace core::chatlog::messages
