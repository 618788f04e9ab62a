// Notices the room state and refused joins add to the room's chat log.

#include "core/rooms/Session_p.h"

#include "core/chatlog/messages/RoomFeed.h"
#include "core/chatlog/messages/ServerWarning.h"
#include "core/rooms/SystemMessagesFilter.h"

namespace core::rooms {

namespace {

// The filter's notice type for views of the own camera.
constexpr int kOwnCameraViewedNotice = 2;

} // namespace

void SessionPrivate::addViewerNotice(int kind, const QString& name)
{
    if (services.systemMessagesFilter && !services.systemMessagesFilter->isShown(kOwnCameraViewedNotice))
        return;
    addToChatlog(chatlog::messages::RoomFeed::create(kind, std::nullopt, name));
}

void SessionPrivate::addServerWarning(const QString& text)
{
    addToChatlog(chatlog::messages::ServerWarning::create(std::nullopt, text));
}

} // namespace core::rooms
