/*
 * Declares a visitor that reduces "does this entry refer to that record" to a yes or no across all
 * the entry types listed. The order for each entry is setUserInfo(), a visit, then
 * containsUserInfo().
 */
#pragma once

#include "core/chatlog/ChatlogUserInfo.h"
#include "core/chatlog/messages/ChatlogMessageVisitor.h"

#include <memory>

namespace core::chatlog {

class ContainsUserInfoVisitorPrivate;

// Tells whether an entry refers to a given sender record (by identity, not by value). Set the
// record before every entry: each visit releases it.
class ContainsUserInfoVisitor : public messages::ChatlogMessageVisitor
{
public:
    ContainsUserInfoVisitor();
    // Defined in the source file, where the private class is complete; unique_ptr cannot delete an
    // incomplete type.
    ~ContainsUserInfoVisitor() override;

    // With R set, a first entry from R answers true; visiting a second one from R without setting
    // it again answers false.
    void setUserInfo(std::shared_ptr<ChatlogUserInfo> userInfo);
    // The answer of the last visit.
    bool containsUserInfo() const;

    void visit(messages::CallInfo& message) override;
    void visit(messages::Deleted& message) override;
    void visit(messages::Gift& message) override;
    void visit(messages::HighlightedInfo& message) override;
    void visit(messages::HistoryCleared& message) override;
    void visit(messages::Image& message) override;
    void visit(messages::Loading& message) override;
    void visit(messages::LocalWarning& message) override;
    void visit(messages::MsgCast& message) override;
    void visit(messages::NewDivider& message) override;
    void visit(messages::PrivateRoomInvite& message) override;
    void visit(messages::PublicRoomInvite& message) override;
    void visit(messages::RoomFeed& message) override;
    void visit(messages::RoomWelcome& message) override;
    void visit(messages::ServerWarning& message) override;
    void visit(messages::Sticker& message) override;
    void visit(messages::Text& message) override;
    void visit(messages::Timestamp& message) override;
    void visit(messages::Unsupported& message) override;
    void visit(messages::Whisper& message) override;
    void visit(messages::YouTubeVideoInfo& message) override;

private:
    // Makes the visitor non-copyable, so no two visitors share a record or an answer.
    std::unique_ptr<ContainsUserInfoVisitorPrivate> d;
};

} // namespace core::chatlog
