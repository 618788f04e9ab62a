/*
 * Holds what the member list controller works on. The widget and both interactors are guarded
 * pointers that turn null when their objects are destroyed, so check them before use. The session
 * and mic queue are shared references, while the two model pointers are plain and start out null.
 */
#pragma once

#include <QObject>
#include <QPointer>
#include <QSharedPointer>

class QAbstractItemModel;

namespace core::rooms {
class Session;
}

namespace ui::rooms {
class RoomHost;
class RoomInteractor;
}

namespace ui::rooms::member_list {

class MicQueueProxy;
class RoomMemberListModel;
class RoomMemberListWidget;
class RoomMemberListWidgetController;

class RoomMemberListWidgetControllerPrivate : public QObject
{
public:
    RoomMemberListWidgetControllerPrivate(
        RoomMemberListWidgetController* q, QSharedPointer<core::rooms::Session> session);

    void applyRoomState();
    void applyPresentationMode();
    void hideSearch();
    void connectWidget();

    RoomMemberListWidgetController* q;
    QPointer<RoomMemberListWidget> widget;
    QSharedPointer<MicQueueProxy> micQueue;
    RoomMemberListModel* model = nullptr;
    QAbstractItemModel* listModel = nullptr;
    QSharedPointer<core::rooms::Session> session;
    QPointer<RoomHost> mainInteractor;
    QPointer<RoomInteractor> roomInteractor;
};

} // namespace ui::rooms::member_list
