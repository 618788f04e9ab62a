#pragma once

#include "core/chatlog/messages/Message.h"

#include <QString>

namespace core::chatlog::messages {

// A user started or stopped a video for the room.
struct YouTubeVideoInfo : Message
{
    enum class Action : qint32 {
        Started = 0,
        Stopped = 1,
    };

    QString userName;
    QString videoTitle;
    Action action = Action::Started;

    static QSharedPointer<YouTubeVideoInfo> create(
        const QString& userName, const QString& videoTitle, int sourceAction);

    YouTubeVideoInfo();
    void accept(ChatlogMessageVisitor& visitor) override;
};

} // namespace core::chatlog::messages
