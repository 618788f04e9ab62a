#include "core/chatlog/messages/Message.h"

#include "duzi/base/Clock.h"

namespace core::chatlog::messages {

namespace {

// GUI thread only, like the entries themselves. Counted unsigned so that running past the
// largest id wraps instead of overflowing.
quint32 nextClientMessageId = 1;

} // namespace

Message::Message(Type type)
    : type(type)
    , time(duzi::base::currentDateTime())
    , clientMessageId(static_cast<brevont::domain::ClientMessageId>(nextClientMessageId++))
{
}

Message::~Message() = default;

} // namespace core::chatlog::messages
