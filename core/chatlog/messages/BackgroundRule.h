#pragma once

#include "core/chatlog/ChatlogUserInfo.h"
#include "core/chatlog/messages/Message.h"

namespace core::chatlog::messages {

// Texts and stickers: emphasized when the creator asks, else highlighted for top-tier senders.
inline BackgroundKind backgroundKindFor(const ChatlogUserInfo& sender, bool emphasized)
{
    if (emphasized)
        return BackgroundKind::Emphasized;
    return sender.status == 5 ? BackgroundKind::Highlighted : BackgroundKind::Regular;
}

} // namespace core::chatlog::messages
