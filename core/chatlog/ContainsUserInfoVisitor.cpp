/*
 * Decides for each kind of chat log entry whether it refers to the record set beforehand. Every
 * visit passes its result to answer() in the private object, which stores it and releases the
 * record; containsUserInfo() then returns it. Kinds compared by record use their sender, a gift
 * its receiver as well, and the rest answer false.
 */
#include "core/chatlog/ContainsUserInfoVisitor.h"

#include "core/chatlog/ContainsUserInfoVisitor_p.h"
#include "core/chatlog/messages/Messages.h"

namespace core::chatlog {

ContainsUserInfoVisitor::ContainsUserInfoVisitor()
    : d(std::make_unique<ContainsUserInfoVisitorPrivate>(this))
{
}

ContainsUserInfoVisitor::~ContainsUserInfoVisitor() = default;

void ContainsUserInfoVisitor::setUserInfo(std::shared_ptr<ChatlogUserInfo> userInfo)
{
    // Shared ownership keeps the record alive until the next visit, so its address cannot be
    // reused by another record before the comparison. With a null record every visit answers
    // false.
    d->userInfo = std::move(userInfo);
}

bool ContainsUserInfoVisitor::containsUserInfo() const
{
    // False before the first visit; afterwards it repeats the last answer until another visit
    // replaces it.
    return d->contains;
}

void ContainsUserInfoVisitor::visit(messages::CallInfo& message)
{
    Q_UNUSED(message);
    // The answer is given even though it is fixed: returning without it would leave the previous
    // entry's result standing and the record still held.
    d->answer(false);
}

void ContainsUserInfoVisitor::visit(messages::Deleted& message)
{
    // A deleted entry still carries its sender, so it is found like a text.
    d->answer(d->holds(message.senderInfo));
}

void ContainsUserInfoVisitor::visit(messages::Gift& message)
{
    // Either side is enough: with A set, a gift from B to A fails the first test and passes the
    // second. Both belong in one answer() call, because a second call would compare against a
    // record already released.
    d->answer(d->holds(message.senderInfo) || d->holds(message.receiverInfo));
}

void ContainsUserInfoVisitor::visit(messages::HighlightedInfo& message)
{
    Q_UNUSED(message);
    d->answer(false);
}

void ContainsUserInfoVisitor::visit(messages::HistoryCleared& message)
{
    d->answer(d->holds(message.senderInfo));
}

void ContainsUserInfoVisitor::visit(messages::Image& message)
{
    d->answer(d->holds(message.senderInfo));
}

void ContainsUserInfoVisitor::visit(messages::Loading& message)
{
    Q_UNUSED(message);
    d->answer(false);
}

void ContainsUserInfoVisitor::visit(messages::LocalWarning& message)
{
    Q_UNUSED(message);
    d->answer(false);
}

void ContainsUserInfoVisitor::visit(messages::MsgCast& message)
{
    Q_UNUSED(message);
    d->answer(false);
}

void ContainsUserInfoVisitor::visit(messages::NewDivider& message)
{
    Q_UNUSED(message);
    d->answer(false);
}

void ContainsUserInfoVisitor::visit(messages::PrivateRoomInvite& message)
{
    d->answer(d->holds(message.senderInfo));
}

void ContainsUserInfoVisitor::visit(messages::PublicRoomInvite& message)
{
    d->answer(d->holds(message.senderInfo));
}

void ContainsUserInfoVisitor::visit(messages::RoomFeed& message)
{
    Q_UNUSED(message);
    d->answer(false);
}

void ContainsUserInfoVisitor::visit(messages::RoomWelcome& message)
{
    Q_UNUSED(message);
    d->answer(false);
}

void ContainsUserInfoVisitor::visit(messages::ServerWarning& message)
{
    Q_UNUSED(message);
    d->answer(false);
}

void ContainsUserInfoVisitor::visit(messages::Sticker& message)
{
    d->answer(d->holds(message.senderInfo));
}

void ContainsUserInfoVisitor::visit(messages::Text& message)
{
    d->answer(d->holds(message.senderInfo));
}

void ContainsUserInfoVisitor::visit(messages::Timestamp& message)
{
    Q_UNUSED(message);
    d->answer(false);
}

void ContainsUserInfoVisitor::visit(messages::Unsupported& message)
{
    Q_UNUSED(message);
    d->answer(false);
}

void ContainsUserInfoVisitor::visit(messages::Whisper& message)
{
    Q_UNUSED(message);
    // Answered without looking at the entry, so a search by record does not find whispers.
    d->answer(false);
}

void ContainsUserInfoVisitor::visit(messages::YouTubeVideoInfo& message)
{
    Q_UNUSED(message);
    d->answer(false);
}

} // namespace core::chatlog
