#pragma once

#include "core/chatlog/messages/ChatlogMessageVisitor.h"
#include "ui/chatlog/ChatlogRoles.h"

#include <QVariant>

#include <functional>
#include <memory>

namespace core::chatlog::messages {
struct Message;
} // namespace core::chatlog::messages

namespace ui::chatlog {

class ChatlogMessageDataVisitorPrivate;

// Answers one role of one entry: setRole, then the entry's accept, then result. Keeps nothing about
// entries, so every answer follows the entry and the settings as they are at that moment.
class ChatlogMessageDataVisitor : public core::chatlog::messages::ChatlogMessageVisitor
{
public:
    // What the answers depend on besides the entry; read at every request.
    struct Environment
    {
        std::function<int()> ownUserId;
        std::function<bool()> coloredTextEnabled;
        std::function<bool()> showIncomingMessagesInBlack;
    };

    // Reads the signed-in user, the bootstrap flags and the user's settings of the application.
    ChatlogMessageDataVisitor();
    explicit ChatlogMessageDataVisitor(Environment environment);
    ~ChatlogMessageDataVisitor() override;

    void setRole(ChatlogDataRole role);
    QVariant result() const;

    // setRole, accept and result in one call.
    QVariant data(core::chatlog::messages::Message& message, ChatlogDataRole role);

    void visit(core::chatlog::messages::CallInfo& message) override;
    void visit(core::chatlog::messages::Deleted& message) override;
    void visit(core::chatlog::messages::Gift& message) override;
    void visit(core::chatlog::messages::HighlightedInfo& message) override;
    void visit(core::chatlog::messages::HistoryCleared& message) override;
    void visit(core::chatlog::messages::Image& message) override;
    void visit(core::chatlog::messages::Loading& message) override;
    void visit(core::chatlog::messages::LocalWarning& message) override;
    void visit(core::chatlog::messages::MsgCast& message) override;
    void visit(core::chatlog::messages::NewDivider& message) override;
    void visit(core::chatlog::messages::PrivateRoomInvite& message) override;
    void visit(core::chatlog::messages::PublicRoomInvite& message) override;
    void visit(core::chatlog::messages::RoomFeed& message) override;
    void visit(core::chatlog::messages::RoomWelcome& message) override;
    void visit(core::chatlog::messages::ServerWarning& message) override;
    void visit(core::chatlog::messages::Sticker& message) override;
    void visit(core::chatlog::messages::Text& message) override;
    void visit(core::chatlog::messages::Timestamp& message) override;
    void visit(core::chatlog::messages::Unsupported& message) override;
    void visit(core::chatlog::messages::Whisper& message) override;
    void visit(core::chatlog::messages::YouTubeVideoInfo& message) override;

private:
    std::unique_ptr<ChatlogMessageDataVisitorPrivate> d;
};

} // namespace ui::chatlog
