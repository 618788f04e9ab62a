#pragma once

#include "core/chatlog/messages/Message.h"

#include <QString>

namespace core::chatlog::messages {

// A line of the room feed: joins, leaves, follows, webcam views, going live.
struct RoomFeed : Message
{
    enum class Type : qint32 {
        Joined = 0,
        Left = 1,
        JoinedAgain = 2,
        LeftAgain = 3,
        Followed = 4,
        SomeoneViewedWebcam = 5,
        AnonymousViewedWebcam = 6,
        ViewedWebcam = 7,
        NowLive = 8,
    };

    Type feedType = Type::Joined;
    // The member the line is about.
    std::optional<brevont::domain::UserId> memberId;
    std::optional<QString> userName;

    static QSharedPointer<RoomFeed> create(
        int sourceType, std::optional<brevont::domain::UserId> memberId, std::optional<QString> userName);

    RoomFeed();
    void accept(ChatlogMessageVisitor& visitor) override;
};

} // namespace core::chatlog::messages
