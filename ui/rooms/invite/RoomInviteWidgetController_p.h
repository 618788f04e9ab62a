/*
 * Holds the state and the handlers behind the invite window's controller. It is a QObject so that
 * it can be the receiver of connections and timers, which end when it is destroyed.
 */
#pragma once

#include "ui/rooms/invite/RoomInviteWidgetController.h"

#include <QObject>
#include <QPointer>
#include <QVector>

namespace ui::widgets {
class InviteCodeWidgetController;
} // namespace ui::widgets

namespace ui::rooms {

class RoomInviteWidgetControllerPrivate : public QObject
{
    Q_OBJECT

public:
    explicit RoomInviteWidgetControllerPrivate(RoomInviteWidgetController* q)
        : q(q)
    {
    }

    void createInviteWindow();
    void scheduleRefresh();
    void refreshCandidates();
    void updateButtons();
    void updateRoomPicture();
    void onMembersJoined(const QVector<qint32>& userIds);
    void onInvited(const std::vector<qint32>& userIds);

    // Set from the first refresh request until the rebuild has run.
    bool refreshPending = false;
    QSharedPointer<core::rooms::Session> session;
    core::SessionController* sessionController = nullptr;
    std::shared_ptr<brevont::domain::RoomInvitesRepository> invitesRepository;
    widgets::InviteCodeWidgetController* inviteCode = nullptr;
    // Clears itself when the window is destroyed after a close, so show() knows to make a new one.
    QPointer<RoomInviteWidget> window;
    QPointer<QWidget> roomWidget;
    RoomInviteWidgetController* q;
};

} // namespace ui::rooms
