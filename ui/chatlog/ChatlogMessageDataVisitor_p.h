/*
 * Holds the state of one request between setRole, the visit and result, along with the functions
 * that supply user and settings.
 */
#pragma once

#include "ui/chatlog/ChatlogMessageDataVisitor.h"

namespace ui::chatlog {

class ChatlogMessageDataVisitorPrivate
{
public:
    using RoleFunction = std::function<QVariant(ChatlogDataRole)>;

    ChatlogMessageDataVisitorPrivate(
        ChatlogMessageDataVisitor* q, ChatlogMessageDataVisitor::Environment env);

    void resolveRole(const core::chatlog::messages::Message& message, const RoleFunction& roleFunction);

    ChatlogMessageDataVisitor* const q;
    const ChatlogMessageDataVisitor::Environment environment;
    // Until setRole is called, a visit gives an invalid variant.
    ChatlogDataRole role = itemTypeRole;
    QVariant result;
};

} // namespace ui::chatlog
