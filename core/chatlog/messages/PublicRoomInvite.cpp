#include "core/chatlog/messages/PublicRoomInvite.h"

#include "core/Core.h"
#include "core/chatlog/messages/ChatlogMessageVisitor.h"
#include "core/rooms/IInfo.h"
#include "core/rooms/RoomBrowser.h"

#include <QTimer>

namespace core::chatlog::messages {

PublicRoomInvite::PublicRoomInvite()
    : Message(Message::Type::PublicRoomInvite)
{
}

void PublicRoomInvite::accept(ChatlogMessageVisitor& visitor)
{
    visitor.visit(*this);
}

duzi::base::Reply<QSharedPointer<Message>>* PublicRoomInvite::create(const brevont::domain::RoomId& roomId,
    const QString& roomName, int invitationValue, bool adult, int publisherCount, int memberCount,
    std::shared_ptr<ChatlogUserInfo> senderInfo, std::chrono::milliseconds timeout)
{
    using InviteReply = duzi::base::Reply<QSharedPointer<Message>>;
    auto* reply = new InviteReply();
    auto entry = QSharedPointer<PublicRoomInvite>::create();
    entry->roomId = roomId;
    entry->roomName = roomName;
    entry->adult = adult;
    entry->invitationValue = invitationValue;
    entry->publisherCount = publisherCount;
    entry->memberCount = memberCount;
    entry->senderId = senderInfo->userId;
    entry->senderInfo = std::move(senderInfo);

    // Owned by the reply: it goes when the reply completes.
    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, reply, [reply] { reply->finishLater(); });

    const core::Core* services = core::Core::instance();
    if (services && services->roomBrowser()) {
        auto* infos = services->roomBrowser()->roomInfos(QVector<brevont::domain::RoomId> { roomId });
        if (infos) {
            infos->subscribe(reply, [reply, timer, entry](auto* answer) {
                if (!answer->hasValue() || answer->value().isEmpty())
                    return;
                // The timer may already have posted the completion; the value still goes with it.
                timer->stop();
                reply->setValue(entry);
                reply->finishLater();
            });
        }
    }
    timer->start(timeout);
    return reply;
}

} // namespace core::chatlog::messages
