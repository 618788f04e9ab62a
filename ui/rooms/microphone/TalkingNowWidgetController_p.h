#pragma once

#include "ui/rooms/microphone/TalkingNowWidgetController.h"

#include <QMap>
#include <QPoint>

namespace core::rooms {
class IMember;
class MicTimerController;
} // namespace core::rooms

namespace ui::rooms {

class RoomHost;
class TalkerWidget;

// Camera state of a talker row: 2 restricted, 1 viewed now, 0 publishing, 3 no camera.
int talkerCameraState(const core::rooms::IMember& member);

class TalkingNowWidgetControllerPrivate : public QObject
{
    Q_OBJECT

public:
    TalkingNowWidgetControllerPrivate(
        TalkingNowWidgetController* q, QSharedPointer<core::rooms::Session> session);
    ~TalkingNowWidgetControllerPrivate() override;

    void onConnected();
    void onDisconnected();
    void onTalkerAdded(int userId);
    void onTalkerRemoved(int userId);
    void onQueueChanged();

    void createTalkerWidgetsForCurrentTalkers();
    // Null for a user the session does not know as a member.
    TalkerWidget* createTalkerWidget(int userId);
    // A row already there for the user leaves first, so the strip never shows one member twice.
    void addTalkerRow(int userId);
    void updateRestrictButtons(TalkerWidget* row, int userId);
    void onTalkerClicked(int userId);
    void showTalkerContextMenu(int userId, const QPoint& position);

    TalkingNowWidgetController* q;
    QPointer<TalkingNowWidget> widget;
    // Guarded: the strip deletes its rows when the room widget goes first.
    QMap<int, QPointer<TalkerWidget>> talkers;
    QSharedPointer<core::rooms::Session> session;
    core::rooms::MicTimerController* micTimer = nullptr;
    QPointer<RoomHost> mainInteractor;
    QPointer<RoomInteractor> roomInteractor;
};

} // namespace ui::rooms
