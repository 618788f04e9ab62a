#pragma once

#include <QObject>
#include <QPointer>
#include <QSharedPointer>

#include <memory>

namespace core::rooms {
class Session;
}

namespace ui::rooms {
class RoomHost;
class RoomInteractor;
}

namespace ui::rooms::member_list {

class RoomMemberListModel;
class RoomMemberListWidget;
class RoomMemberListWidgetControllerPrivate;

// Feeds a room window's member list from the room session and turns its buttons and clicks into
// actions on the room.
class RoomMemberListWidgetController : public QObject
{
    Q_OBJECT

public:
    RoomMemberListWidgetController(QSharedPointer<core::rooms::Session> session, QObject* parent = nullptr);
    ~RoomMemberListWidgetController() override;

    // Null once destroyed.
    RoomMemberListWidget* widget() const;
    void setMainInteractor(QPointer<RoomHost> mainInteractor);
    void setRoomInteractor(QPointer<RoomInteractor> roomInteractor);

    // The member video to show after `userId`'s: the next publishing member in list order whose
    // camera the user does not view yet, wrapping around; 0 when there is none.
    int nextVideoUserId(int userId) const;
    RoomMemberListModel* model() const;

signals:
    void searchWidgetHidden();

private:
    std::unique_ptr<RoomMemberListWidgetControllerPrivate> d;
};

} // namespace ui::rooms::member_list
