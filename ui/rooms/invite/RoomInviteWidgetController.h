#pragma once

#include <QObject>
#include <QSharedPointer>

#include <memory>

class QWidget;

namespace brevont::domain {
class RoomInvitesRepository;
} // namespace brevont::domain
namespace core {
class SessionController;
} // namespace core
namespace core::rooms {
class Session;
} // namespace core::rooms

namespace ui::rooms {

class RoomInviteWidget;
class RoomInviteWidgetControllerPrivate;

// The "Invite zuls to Room" window of one room: the contacts who can be invited now (present, not
// blocked, not in the room), the room's link block and the invitations within the service's limits.
class RoomInviteWidgetController : public QObject
{
    Q_OBJECT

public:
    RoomInviteWidgetController(const QSharedPointer<core::rooms::Session>& session,
        core::SessionController* sessionController,
        std::shared_ptr<brevont::domain::RoomInvitesRepository> invitesRepository);
    ~RoomInviteWidgetController() override;

    // The room's widget: a new window opens centred on the window that holds it.
    void setRoomWidget(QWidget* room);
    // Opens the window (made when there is none), refreshes it and brings it to the front.
    void show();
    void closeWindow();
    // The open window, or null.
    RoomInviteWidget* window() const;

signals:
    void addZulsRequested();

private:
    std::unique_ptr<RoomInviteWidgetControllerPrivate> d;
};

} // namespace ui::rooms
