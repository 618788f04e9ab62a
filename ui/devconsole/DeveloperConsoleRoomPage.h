#pragma once

#include "core/rooms/Id.h"

#include <QWidget>

#include <memory>

namespace core::rooms {
class IInfo;
} // namespace core::rooms

namespace ui::widgets {

class DeveloperConsoleRoomPagePrivate;

// The console's page of one joined room: its information object as text, the chat-history
// token, and numbered test messages sent through the room's session.
class DeveloperConsoleRoomPage : public QWidget
{
public:
    // Looks the room's session up in the room manager; a room without a session shows an
    // empty page.
    explicit DeveloperConsoleRoomPage(const core::rooms::Id& roomId, QWidget* parent = nullptr);
    ~DeveloperConsoleRoomPage() override;

private:
    std::unique_ptr<DeveloperConsoleRoomPagePrivate> d;
};

// The information text of a room, one HTML line per field; every value is escaped.
QString developerConsoleRoomInfoText(const core::rooms::IInfo& info);

} // namespace ui::widgets
