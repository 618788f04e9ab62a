#include "core/chatlog/messages/PublicRoomInvite.h"

#include "core/Core.h"
#include "core/chatlog/messages/ChatlogMessageVisitor.h"
#include "core/rooms/IInfo.h"
#include "core/rooms/RoomBrowser.h"

#include <QTimer>

namespace core::chatlog::messages {

namespace {

using InviteReply = duzi::base::Reply<QSharedPointer<Message>>;

// Releases the prepared invitation once its room is known; a failed or empty lookup leaves it
// to the timeout, which finishes the reply without a value.
void onInviteRoomInfoReady(InviteReply* reply, const QSharedPointer<Message>& message, QTimer* timer,
    const core::rooms::RoomBrowser::InfosReply* answer)
{
    if (!answer->hasValue())
        return;
    const auto infos = answer->value();
    if (infos.isEmpty())
        return;
    // The timer may already have posted the completion; the value still goes with it, once.
    timer->stop();
    reply->setValue(message);
    reply->finishLater();
}

} // namespace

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
            infos->subscribe(reply, [reply, timer, message = QSharedPointer<Message>(entry)](auto* answer) {
                onInviteRoomInfoReady(reply, message, timer, answer);
            });
        }
    }
    timer->start(timeout);
    return reply;
}

} // namespace core::chatlog::messages
