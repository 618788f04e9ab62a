#include "ui/rooms/webcam/WebcamToggle.h"

#include "core/Core.h"
#include "core/rooms/Info.h"
#include "core/rooms/Manager.h"
#include "core/rooms/OwnVideoPublishing.h"
#include "core/rooms/Session.h"
#include "core/video/RoomVideoRepository.h"
#include "duzi/utils/TextUtils.h"

#include <QCoreApplication>

namespace ui::rooms {

WebcamButtonState webcamButtonState(core::rooms::Id roomId)
{
    const bool publishedHere = core::rooms::isPublishingVideoInRoom(roomId);
    const bool publishedInJoinedRoom = core::rooms::isPublishingVideoInJoinedRoom();
    core::Core* core = core::Core::instance();
    core::rooms::Manager* rooms = core ? core->roomManager() : nullptr;
    const QSharedPointer<core::rooms::Session> session = rooms ? rooms->findSession(roomId) : nullptr;
    const bool invisible = session && session->isInvisible();

    WebcamButtonState s;
    // Offered once the room is fully joined.
    s.available = session && session->isFullyJoined();
    s.enabled = !invisible && (publishedHere || !publishedInJoinedRoom);
    s.state = publishedHere || !s.enabled ? 1 : 0;
    if (publishedInJoinedRoom && !publishedHere) {
        const QSharedPointer<core::rooms::Session> publishing = core::rooms::publishingVideoSession();
        const QString name = publishing && publishing->info() ? publishing->info()->name() : QString();
        s.toolTip = QCoreApplication::translate("General", "Your cam is already shared in %1")
                        .arg(duzi::utils::displayedText(name));
    } else if (publishedHere) {
        s.toolTip = QCoreApplication::translate("General", "Your video is on.\nClick to turn your video off");
    } else {
        s.toolTip = QCoreApplication::translate("General", "Your video is off.\nClick to turn your video on");
    }
    return s;
}

void toggleWebcam(core::rooms::Id roomId)
{
    core::Core* core = core::Core::instance();
    core::video::RoomVideoRepository* videos = core ? core->roomVideoRepository() : nullptr;
    if (!videos)
        return;
    if (core::rooms::isPublishingVideoInRoom(roomId))
        videos->stopMyBroadcast(roomId);
    else
        videos->startMyBroadcast(roomId);
}

} // namespace ui::rooms
