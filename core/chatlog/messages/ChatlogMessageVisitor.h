/*
 * Lets code handle chat log entries by concrete type without casts. An entry's accept() calls
 * visit(*this), and the static type of the entry there selects the overload, as CallInfo and
 * Deleted show. Every overload is pure, so a newly added kind keeps each visitor from being
 * instantiated until it handles that kind.
 */
#pragma once

namespace core::chatlog::messages {

// Declarations are enough here because visits take references; a visitor that reads an entry's
// members must include that entry's header.
struct CallInfo;
struct Deleted;
struct Gift;
struct HighlightedInfo;
struct HistoryCleared;
struct Image;
struct Loading;
struct LocalWarning;
struct MsgCast;
struct NewDivider;
struct PrivateRoomInvite;
struct PublicRoomInvite;
struct RoomFeed;
struct RoomWelcome;
struct ServerWarning;
struct Sticker;
struct Text;
struct Timestamp;
struct Unsupported;
struct Whisper;
struct YouTubeVideoInfo;

// One visit per kind, in the order of the kinds' numbers: consumers derive from it, keep their
// inputs and results in themselves and let the entry accept them.
class ChatlogMessageVisitor
{
public:
    virtual ~ChatlogMessageVisitor() = default;

    // Entries arrive non-const, so a visitor may change them.
    virtual void visit(CallInfo& message) = 0;
    virtual void visit(Deleted& message) = 0;
    virtual void visit(Gift& message) = 0;
    virtual void visit(HighlightedInfo& message) = 0;
    virtual void visit(HistoryCleared& message) = 0;
    virtual void visit(Image& message) = 0;
    virtual void visit(Loading& message) = 0;
    virtual void visit(LocalWarning& message) = 0;
    virtual void visit(MsgCast& message) = 0;
    virtual void visit(NewDivider& message) = 0;
    virtual void visit(PrivateRoomInvite& message) = 0;
    virtual void visit(PublicRoomInvite& message) = 0;
    virtual void visit(RoomFeed& message) = 0;
    virtual void visit(RoomWelcome& message) = 0;
    virtual void visit(ServerWarning& message) = 0;
    virtual void visit(Sticker& message) = 0;
    virtual void visit(Text& message) = 0;
    virtual void visit(Timestamp& message) = 0;
    virtual void visit(Unsupported& message) = 0;
    virtual void visit(Whisper& message) = 0;
    virtual void visit(YouTubeVideoInfo& message) = 0;
};

} // namespace core::chatlog::messages
