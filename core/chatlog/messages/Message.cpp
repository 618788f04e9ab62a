#include "core/chatlog/messages/Message.h"

namespace core::chatlog::messages {

namespace {

// GUI thread only, like the entries themselves.
brevont::domain::ClientMessageId nextClientMessageId = 1;

} // namespace

Message::Message(Type type)
    : type(type)
    , time(QDateTime::currentDateTime())
    , clientMessageId(nextClientMessageId++)
{
}

Message::~Message() = default;

} // namespace core::chatlog::messages
