/*
 * Builds entries about a video being started or stopped, translating a numeric source action into
 * the enum before a visitor sees it.
 */
#include "core/chatlog/messages/YouTubeVideoInfo.h"

#include "core/chatlog/messages/ChatlogMessageVisitor.h"

#include <QHash>

namespace core::chatlog::messages {

YouTubeVideoInfo::YouTubeVideoInfo()
    : Message(Message::Type::YouTubeVideoInfo)
{
}

void YouTubeVideoInfo::accept(ChatlogMessageVisitor& visitor)
{
    visitor.visit(*this);
}

QSharedPointer<YouTubeVideoInfo> YouTubeVideoInfo::create(
    const QString& userName, const QString& videoTitle, int sourceAction)
{
    // Codes outside this table fall back to Started below: 1 gives Stopped, while 0 and 5 both
    // give Started.
    static const QHash<int, Action> fromSource { { 0, Action::Started }, { 1, Action::Stopped } };
    auto entry = QSharedPointer<YouTubeVideoInfo>::create();
    entry->userName = userName;
    entry->videoTitle = videoTitle;
    entry->action = fromSource.value(sourceAction, Action::Started);
    return entry;
}

} // namespace core::chatlog::messages
